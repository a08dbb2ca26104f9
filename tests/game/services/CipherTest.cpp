#include <gtest/gtest.h>

#include "services/DataEncryptor.h"
#include "services/Hashids.h"

namespace tessaroune {
namespace {

using namespace std::string_literals;

// Known answers are published ones where they say so. The others come from a separate implementation.

const DataEncryptor cipher;

TEST(Cipher, GivesTheKnownAnswersBothWays) {
    struct Case {
        std::string plain;
        std::string key;
        std::string stored;
    };
    for (const auto& [plain, key, stored] : std::vector<Case>{
             {"Hello World! 你好，中国！", "1234567890",
              "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6"},  // Published.
             {"", "hNg+FerrY/tq", "AAAAAA=="},
             {"1", "hNg+FerrY/tq", "S/DQJESs5Rc="},
             {"1234", "hNg+FerrY/tq", "mFM4Gaa5S60="},
             {"12345", "hNg+FerrY/tq", "uw9OZGdOcDWLtDEy"},
             {"12345", "0123456789abcdef", "ebjvP1uAEZ+1Uoui"},
             {"12345", "0123456789abcdef and more", "ebjvP1uAEZ+1Uoui"},
         }) {
        EXPECT_EQ(cipher.encrypt(plain, key), stored);
        EXPECT_EQ(cipher.decrypt(stored, key), plain);
    }

    // Beyond 52 words a block gets the least number of cycles.
    EXPECT_TRUE(cipher.encrypt(std::string(211, 'x'), "hNg+FerrY/tq").ends_with("8msARgR3mbEvg3ITqiySLRvR"));
    EXPECT_EQ(cipher.decrypt(cipher.encrypt("a\0\xFF"s, "key"), "key"), "a\0\xFF"s);
}

TEST(Cipher, DeciphersWhatIsDamagedToNothing) {
    for (const std::string& damaged : {""s, "?!"s, "A"s, "uw9O"s, "uw9OZGdOcDWL"s, "vw9OZGdOcDWLtDEy"s,
                                       "uw9OZGdOcDWLtDEyAA"s, "uw9O\0ZGdOcDWLtDEy"s}) {
        EXPECT_EQ(cipher.decrypt(damaged, "hNg+FerrY/tq"), "") << damaged;
    }
    EXPECT_EQ(cipher.decrypt("uw9OZGdOcDWLtDEy", "another key"), "");
}

TEST(Hashids, GivesThePublishedCodes) {
    struct Case {
        std::string salt;
        std::size_t minLength;
        std::vector<std::uint64_t> numbers;
        std::string code;
    };
    for (const auto& [salt, minLength, numbers, code] : std::vector<Case>{
             {"", 0, {1, 2, 3}, "o2fXhV"},
             {"this is my salt", 0, {12345}, "NkK9"},
             {"this is my salt", 0, {683, 94108, 123, 5}, "aBMswoO2UB3Sj"},
             {"this is my salt", 8, {1}, "gB0NV05e"},
         }) {
        const Hashids hashids(salt, minLength,
                              "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890");
        EXPECT_EQ(hashids.encode(numbers), code);
        EXPECT_EQ(hashids.decode(code), numbers);
    }
}

TEST(Cipher, HashesTheHexadecimalDigitsOfAText) {
    for (const auto& [text, code, digits] : std::vector<std::array<std::string, 3>>{
             {"0", "73PNEPYJ", "0"},
             {"00fF", "4O7L2VDO", "00ff"},
             {"507f1f77-bcf8-6cd7-9943-9011ab", "2QXERBRZMM2N12MGMK6YR6ZEH2W", "507f1f77bcf86cd799439011ab"},
             {"nothing", "", ""},
         }) {
        EXPECT_EQ(cipher.toHash(text, "pepper"), code);
        EXPECT_EQ(cipher.fromHash(code, "pepper"), digits);
        EXPECT_EQ(cipher.fromHash(code, "salt"), "");
    }
    EXPECT_EQ(cipher.fromHash("not a code", "pepper"), "");
}

TEST(Cipher, ScramblesDigitsBehindALetter) {
    struct Case {
        std::string digits;
        int letterShift;
        int digitShift;
        std::string code;
    };
    for (const auto& [digits, letterShift, digitShift, code] : std::vector<Case>{
             {"0012", 0, 0, "P41"},
             {"2512345", 7, 3, "S86202"},
             {"13987654321", 25, 9, "E666666668"},
             {"070042", 26, -1, "F7616"},
         }) {
        EXPECT_EQ(cipher.toHashDigit(digits, letterShift, digitShift), code);
        EXPECT_EQ(cipher.fromHashDigit(code, letterShift, digitShift), digits);
    }

    const std::string longestThatComesBack = "25999999999";
    EXPECT_EQ(cipher.fromHashDigit(cipher.toHashDigit(longestThatComesBack, 25, 9), 25, 9),
              longestThatComesBack);

    // Other characters go through the same steps, by their distance from the digit 0, and remainders keep
    // the sign of what is divided.
    EXPECT_EQ(cipher.toHashDigit("%(y7C", 22, 7), "G388");
    EXPECT_EQ(cipher.fromHashDigit("Z-27", 25, 0), "27595");
    // "!" is 15 below the digit 0. Shifted, -14 leaves -4; swapped and added to the last digit, -3; and -31
    // gives the letter 5 before A.
    EXPECT_EQ(cipher.toHashDigit("001!", 0, 0), "<-31");
    // 1 - -15 is 16; swapped back, -15 + 10 leaves -5, and 16 + 9 leaves 5.
    EXPECT_EQ(cipher.fromHashDigit("A1!", 0, 0), "25-55");
    EXPECT_EQ(cipher.toHashDigit("12", 0, 0), "");
    EXPECT_EQ(cipher.toHashDigit("2712", 0, 0), "");
    EXPECT_EQ(cipher.fromHashDigit("A1", 0, 0), "");
}

}  // namespace
}  // namespace tessaroune
