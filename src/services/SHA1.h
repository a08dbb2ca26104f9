#pragma once

#include <array>
#include <cstdint>

namespace tessaroune {

/// The SHA-1 digest of FIPS 180-4, over bytes that arrive in pieces. It is a checksum: SHA-1 no longer
/// withstands an attacker.
class SHA1 {
public:
    using Digest = std::array<std::uint8_t, 20>;

    /// Wipes the state and the buffered bytes.
    ~SHA1();

    /// A length of 0 or less adds nothing.
    void addBytes(const void* data, int length);

    /// Finishes the computation: nothing is added or asked for afterwards.
    Digest getDigest();

    static std::uint32_t lrot(std::uint32_t value, int bits);
    static void storeBigEndianUint32(std::uint8_t* destination, std::uint32_t value);

    /// Writes each byte to the standard output as a space and two hexadecimal digits.
    static void hexPrinter(const std::uint8_t* bytes, int length);

private:
    static constexpr int blockSize = 64;

    void append(std::uint8_t byte);
    void process();

    std::array<std::uint32_t, 5> state_{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::array<std::uint8_t, blockSize> block_{};
    int waiting_ = 0;
    std::uint64_t length_ = 0;
};

}  // namespace tessaroune
