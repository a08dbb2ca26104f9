#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaroune {

/// XXTEA (Corrected Block TEA) over the little-endian words of `plain`, followed by one word that holds
/// its length. The key is cut, or padded with zero bytes, to 16 bytes.
std::string xxtea_encrypt(std::string_view plain, std::string_view key);

/// Nothing when the length word does not suit the block, as with a wrong key or damaged bytes. That
/// includes the one word that the empty text becomes.
std::optional<std::string> xxtea_decrypt(std::string_view cipher, std::string_view key);

}  // namespace tessaroune
