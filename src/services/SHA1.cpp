/*
 * Computes a SHA-1 digest byte by byte. `append` fills a 64-byte block and runs `process` whenever
 * it is full, which folds the block into the state. `getDigest` sends the padding down the same
 * path, changing state and length, so one object yields one digest.
 */
#include "services/SHA1.h"

#include <bit>
#include <cstdio>
#include <cstring>

namespace tessaroune {
namespace {

constexpr int roundCount = 80;
constexpr int lengthFieldSize = 8;

/// The round's logical function of three state words, plus its constant.
std::uint32_t mix(int round, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Each bit of `b` selects: 1 takes the bit of `c`, 0 that of `d`.
    if (round < 20) return ((b & c) | (~b & d)) + 0x5A827999;
    if (round < 40) return (b ^ c ^ d) + 0x6ED9EBA1;
    if (round < 60) return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
    return (b ^ c ^ d) + 0xCA62C1D6;
}

}  // namespace

SHA1::~SHA1() {
    // The compiler would drop a plain memset of an object that is about to go.
    explicit_bzero(this, sizeof(*this));
}

void SHA1::addBytes(const void* data, int length) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (int i = 0; i < length; ++i) append(bytes[i]);
}

void SHA1::append(std::uint8_t byte) {
    block_[waiting_++] = byte;
    ++length_;
    if (waiting_ == blockSize) process();
}

SHA1::Digest SHA1::getDigest() {
    // Taken before the padding, because `append` counts padding bytes as well.
    const std::uint64_t bits = length_ * 8;
    // After the 3 bytes of "abc" come this byte, 52 zeros and the 8 length bytes, 64 in all. With
    // 56 or more bytes waiting, the zeros run on into a second block.
    append(0x80);
    while (waiting_ != blockSize - lengthFieldSize) append(0);
    // The highest byte goes first, and the last one completes the block, so `process` has run
    // before the state is read.
    for (int byte = lengthFieldSize - 1; byte >= 0; --byte)
        append(static_cast<std::uint8_t>(bits >> (8 * byte)));

    Digest digest{};
    for (std::size_t i = 0; i < state_.size(); ++i) storeBigEndianUint32(&digest[4 * i], state_[i]);
    return digest;
}

void SHA1::process() {
    std::array<std::uint32_t, roundCount> words{};
    for (int i = 0; i < blockSize; ++i) words[i / 4] = words[i / 4] << 8U | block_[i];
    for (int i = blockSize / 4; i < roundCount; ++i) {
        words[i] = lrot(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
    }

    auto working = state_;
    for (int round = 0; round < roundCount; ++round) {
        // The bindings name a copy, so the old values stay intact while `working` is overwritten.
        const auto [a, b, c, d, e] = working;
        working = {lrot(a, 5) + mix(round, b, c, d) + e + words[round], a, lrot(b, 30), c, d};
    }
    for (std::size_t i = 0; i < state_.size(); ++i) state_[i] += working[i];
    waiting_ = 0;
}

std::uint32_t SHA1::lrot(std::uint32_t value, int bits) {
    return std::rotl(value, bits);
}

void SHA1::storeBigEndianUint32(std::uint8_t* destination, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) destination[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

void SHA1::hexPrinter(const std::uint8_t* bytes, int length) {
    for (int i = 0; i < length; ++i) std::printf(" %02x", bytes[i]);
}

}  // namespace tessaroune
