#include "services/Xxtea.h"

#include <cstdint>
#include <vector>

namespace tessaroune {
namespace {

using Words = std::vector<std::uint32_t>;

constexpr std::uint32_t delta = 0x9E3779B9;
constexpr std::size_t wordBytes = 4;
constexpr std::size_t keyWords = 4;

Words toWords(std::string_view bytes) {
    Words words((bytes.size() + wordBytes - 1) / wordBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        words[i / wordBytes] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * (i % wordBytes));
    }
    return words;
}

std::string toBytes(const Words& words, std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<char>(words[i / wordBytes] >> (8 * (i % wordBytes)));
    }
    return bytes;
}

Words toKey(std::string_view key) {
    Words words = toWords(key);
    words.resize(keyWords);
    return words;
}

std::uint32_t cyclesFor(const Words& block) {
    return static_cast<std::uint32_t>(6 + 52 / block.size());
}

/// What one cycle adds to the word at `p`, from its two neighbours.
std::uint32_t mix(const Words& block, std::size_t p, std::uint32_t sum, const Words& key) {
    const std::uint32_t y = block[(p + 1) % block.size()];
    const std::uint32_t z = block[(p + block.size() - 1) % block.size()];
    const std::uint32_t e = (sum >> 2) & 3;
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

}  // namespace

std::string xxtea_encrypt(std::string_view plain, std::string_view key) {
    Words block = toWords(plain);
    block.push_back(static_cast<std::uint32_t>(plain.size()));
    if (block.size() > 1) {
        const Words k = toKey(key);
        for (std::uint32_t cycle = 1; cycle <= cyclesFor(block); ++cycle) {
            for (std::size_t p = 0; p < block.size(); ++p) block[p] += mix(block, p, cycle * delta, k);
        }
    }
    return toBytes(block, block.size() * wordBytes);
}

std::optional<std::string> xxtea_decrypt(std::string_view cipher, std::string_view key) {
    Words block = toWords(cipher);
    if (block.size() < 2) return std::nullopt;

    const Words k = toKey(key);
    for (std::uint32_t cycle = cyclesFor(block); cycle > 0; --cycle) {
        for (std::size_t p = block.size(); p-- > 0;) block[p] -= mix(block, p, cycle * delta, k);
    }

    const std::size_t length = block.back();
    const std::size_t room = (block.size() - 1) * wordBytes;
    if (length > room || length + wordBytes <= room) return std::nullopt;
    return toBytes(block, length);
}

}  // namespace tessaroune
