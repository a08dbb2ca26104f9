#include "services/SHA1.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {
namespace {

using tessaroune::SHA1;

std::string digestOf(const std::string& message, std::size_t pieceLength) {
    SHA1 sha;
    sha.addBytes("ignored", -1);
    for (std::size_t start = 0; start < message.size(); start += pieceLength) {
        sha.addBytes(&message[start], static_cast<int>(std::min(pieceLength, message.size() - start)));
    }
    const SHA1::Digest digest = sha.getDigest();
    testing::internal::CaptureStdout();
    SHA1::hexPrinter(digest.data(), static_cast<int>(digest.size()));
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::erase(printed, ' '), digest.size());
    return printed;
}

TEST(SHA1Test, GivesTheStandardsDigestsHoweverTheBytesArrive) {
    const std::pair<std::string, const char*> vectors[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1'000'000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        // The longest message whose padding fits its own block.
        {std::string(55, '\xFF'), "450732ec1ec8fc5594a29700e11c37f09622ed72"},
    };
    for (const auto& [message, expected] : vectors) {
        for (const std::size_t pieceLength : {1, 100}) EXPECT_EQ(digestOf(message, pieceLength), expected);
    }
}

}  // namespace
}  // namespace testing_support
