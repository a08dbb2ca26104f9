/*
 * Enciphers text for storage and turns numbers into short codes and back. The cipher and the hash
 * code lean on XXTEA, Base64 and Hashids, while the digit code is worked out here. Its two
 * directions mirror each other: the decoder undoes the encoder's steps in reverse order, so a
 * change to one must be matched in the other. Each decoding needs the key, salt or shifts that
 * were used for encoding.
 */
#include "services/DataEncryptor.h"

#include <vector>

#include "engine/core/Strings.h"
#include "services/Hashids.h"
#include "services/Xxtea.h"

namespace tessaroune {
namespace {

// Length and alphabet shape the codes together with the salt, so changing either leaves codes
// already given out unreadable.
constexpr std::size_t shortestHash = 8;
constexpr std::string_view hashAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t shortestDigitText = 3;
constexpr int letterCount = 26;
constexpr int digitCount = 10;

using Digits = std::vector<int>;

int shiftWithin(int shift, int count) {
    return shift >= 0 && shift < count ? shift : 0;
}

// In C++ a remainder or difference may be negative. One addition brings it back into range if it
// is no lower than -count: 3 - 7 gives -4, and with a count of 10 that becomes 6.
int raisedIfNegative(int value, int count) {
    return value < 0 ? value + count : value;
}

Digits digitsOf(std::string_view text) {
    Digits digits;
    for (const char character : text) digits.push_back(character - '0');
    return digits;
}

std::string textOf(const Digits& digits) {
    std::string text;
    for (const int digit : digits) text += std::to_string(digit);
    return text;
}

// Applying it twice restores the order, so both directions use it. With an odd count the last
// digit stays put: 1 2 3 becomes 2 1 3.
void swapPairs(Digits& digits) {
    for (std::size_t i = 1; i < digits.size(); i += 2) std::swap(digits[i - 1], digits[i]);
}

/// The scrambled digits as one number: a signed 32-bit one, or 0 when they are no such number.
std::int64_t numberOf(std::string_view scrambled) {
    return engine::leadingInt(scrambled).value_or(0);
}

}  // namespace

std::string DataEncryptor::encrypt(const std::string& text, const std::string& key) const {
    // The cipher yields arbitrary bytes, which Base64 turns into plain characters that a text
    // store can hold.
    return engine::encodeBase64(xxtea_encrypt(text, key));
}

std::string DataEncryptor::decrypt(const std::string& text, const std::string& key) const {
    // Whatever follows a null character is cut off before decoding; without one the whole text is
    // used.
    return xxtea_decrypt(engine::decodeBase64(text.substr(0, text.find('\0'))), key).value_or("");
}

std::string DataEncryptor::toHash(const std::string& text, const std::string& salt) const {
    return Hashids(salt, shortestHash, hashAlphabet).encodeHex(text);
}

std::string DataEncryptor::fromHash(const std::string& code, const std::string& salt) const {
    return Hashids(salt, shortestHash, hashAlphabet).decodeHex(code);
}

// Both take every character for its distance from the digit 0, so that other characters go through the
// same steps; remainders keep the sign of what is divided.

std::string DataEncryptor::toHashDigit(const std::string& digits, int letterShift, int digitShift) const {
    letterShift = shiftWithin(letterShift, letterCount);
    digitShift = shiftWithin(digitShift, digitCount);
    const Digits d = digitsOf(digits);
    // The length is checked before the first two digits are read.
    if (d.size() < shortestDigitText) return {};
    const int head = digitCount * d[0] + d[1];
    if (head > letterCount) return {};

    Digits tail(d.begin() + 2, d.end());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        // The shift grows by one with each position, so equal digits do not stay equal: with
        // digitShift 4, the tail 1 2 3 gets 4, 5 and 6 and becomes 5 7 9.
        const int shift = digitShift + static_cast<int>(i);
        tail[i] = (tail[i] + (shift >= digitCount ? shift - digitCount : shift)) % digitCount;
    }
    swapPairs(tail);
    // The last digit is added to the others but stays unchanged itself, because the decoder has to
    // read it to take it off again. After the swap, 7 5 9 becomes 6 4 9.
    for (std::size_t i = 0; i + 1 < tail.size(); ++i) tail[i] = (tail[i] + tail.back()) % digitCount;

    const std::string scrambled = textOf(tail);
    // The letter depends on the scrambled tail as well. For "05123" with shifts 3 and 4 it is (5 +
    // 3 + 649) % 26 = 7, so the code is "H649".
    const std::int64_t letter = (head + letterShift + numberOf(scrambled)) % letterCount;
    return static_cast<char>('A' + letter) + scrambled;
}

std::string DataEncryptor::fromHashDigit(const std::string& code, int letterShift, int digitShift) const {
    letterShift = shiftWithin(letterShift, letterCount);
    digitShift = shiftWithin(digitShift, digitCount);
    if (code.size() < shortestDigitText) return {};
    const std::string scrambled = code.substr(1);
    const int letter = code[0] - 'A';
    // Uses the tail while it is still scrambled, as the encoder did. For "H649" with shifts 3 and
    // 4 it is 7 - (649 + 3) % 26 = 5.
    const int head = raisedIfNegative(
        letter - static_cast<int>((numberOf(scrambled) + letterShift) % letterCount), letterCount);

    Digits tail = digitsOf(scrambled);
    for (std::size_t i = 0; i + 1 < tail.size(); ++i)
        tail[i] = raisedIfNegative(tail[i] - tail.back(), digitCount);
    swapPairs(tail);
    for (std::size_t i = 0; i < tail.size(); ++i) {
        // Adding the complement of the encoder's shift takes that shift off: for shift 4 it adds
        // 6, and 5 + 6 leaves 1.
        const int back = raisedIfNegative(digitCount - digitShift - static_cast<int>(i), digitCount);
        tail[i] = (tail[i] + back) % digitCount;
    }
    // Two places bring back a leading zero, so 5 is written as "05".
    return engine::format("%02d", head) + textOf(tail);
}

}  // namespace tessaroune
