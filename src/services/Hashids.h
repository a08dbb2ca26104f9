#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaroune {

/// The Hashids algorithm: short, reversible codes for lists of numbers. It disguises; it does not protect.
class Hashids {
public:
    /// `alphabet` has at least 16 characters, all different.
    Hashids(std::string salt, std::size_t minLength, std::string_view alphabet);

    std::string encode(const std::vector<std::uint64_t>& numbers) const;

    /// Empty for a code that `encode` would not have made.
    std::vector<std::uint64_t> decode(std::string_view code) const;

    /// Characters that are not hexadecimal digits are skipped.
    std::string encodeHex(std::string_view text) const;

    /// In lower case.
    std::string decodeHex(std::string_view code) const;

private:
    void shuffleForNextNumber(std::string& alphabet, char lottery) const;
    std::string padded(std::string code, std::string alphabet, std::size_t checksum) const;

    std::string salt_;
    std::size_t minLength_;
    std::string alphabet_;
    std::string separators_;
    std::string guards_;
};

}  // namespace tessaroune
