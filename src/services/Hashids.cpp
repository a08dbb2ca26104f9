/*
 * Turns lists of numbers into text codes and back. The constructor divides the alphabet, stirred
 * by the salt, into three sets that share no character: digits, separators and guards. Encoding
 * writes a lottery character, then each number in an alphabet reshuffled from the one before, and
 * pads a short code. Decoding strips the guards and repeats the same shuffles in the same order,
 * so a change to the shuffles or the shares makes codes already given out unreadable.
 */
#include "services/Hashids.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cmath>
#include <iterator>

#include "engine/core/Strings.h"

namespace tessaroune {
namespace {

constexpr std::string_view standardSeparators = "cfhistuCFHISTU";
constexpr double lettersPerSeparator = 3.5;
constexpr double lettersPerGuard = 12;
// With the 1 in front a group has at most 13 hexadecimal digits, or 52 bits, which a 64-bit number
// holds.
constexpr std::size_t hexDigitsPerNumber = 12;

std::size_t codeOf(char character) {
    return static_cast<unsigned char>(character);
}

bool has(std::string_view set, char character) {
    return set.find(character) != std::string_view::npos;
}

// A permutation fixed by the salt. The index is taken modulo i, so a letter swaps with one before
// it. For "abc" and the salt "x", whose code is 120, the swaps are 2 with 0 and 1 with 0, giving
// "bca".
std::string shuffled(std::string letters, std::string_view salt) {
    // An empty salt would divide by zero, and with no letters the first index would wrap around.
    if (salt.empty() || letters.empty()) return letters;
    std::size_t sum = 0;
    for (std::size_t i = letters.size() - 1, v = 0; i > 0; --i, v = (v + 1) % salt.size()) {
        sum += codeOf(salt[v]);
        std::swap(letters[i], letters[(codeOf(salt[v]) + v + sum) % i]);
    }
    return letters;
}

std::size_t shareOf(const std::string& letters, double lettersForEach) {
    return static_cast<std::size_t>(std::ceil(static_cast<double>(letters.size()) / lettersForEach));
}

std::string takeFront(std::string& letters, std::size_t count) {
    std::string front = letters.substr(0, count);
    letters.erase(0, count);
    return front;
}

// Puts the most significant digit first: 5 in the alphabet "abc" is "bc". The loop runs once even
// for 0, which thus gets a digit too.
std::string spell(std::uint64_t number, const std::string& alphabet) {
    std::string digits;
    do {
        digits.insert(digits.begin(), alphabet[number % alphabet.size()]);
        number /= alphabet.size();
    } while (number > 0);
    return digits;
}

std::vector<std::string_view> splitAtAny(std::string_view text, std::string_view marks) {
    std::vector<std::string_view> pieces;
    for (auto at = text.find_first_of(marks); at != std::string_view::npos; at = text.find_first_of(marks)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace

Hashids::Hashids(std::string salt, std::size_t minLength, std::string_view alphabet)
    : salt_(std::move(salt)), minLength_(minLength) {
    std::ranges::copy_if(standardSeparators, std::back_inserter(separators_),
                         [&](char c) { return has(alphabet, c); });
    std::ranges::copy_if(alphabet, std::back_inserter(alphabet_),
                         [&](char c) { return !has(separators_, c); });
    separators_ = shuffled(separators_, salt_);
    // Sixteen characters with no standard separator among them want 16 / 3.5, rounded up to 5,
    // from the front of the alphabet. Of the 11 left, one becomes the guard.
    if (const auto wanted = shareOf(alphabet_, lettersPerSeparator); wanted > separators_.size()) {
        separators_ += takeFront(alphabet_, wanted - separators_.size());
    }
    alphabet_ = shuffled(alphabet_, salt_);
    guards_ = takeFront(alphabet_, shareOf(alphabet_, lettersPerGuard));
}

std::string Hashids::encode(const std::vector<std::uint64_t>& numbers) const {
    if (numbers.empty()) return {};
    std::size_t checksum = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) checksum += numbers[i] % (i + 100);

    std::string alphabet = alphabet_;
    const char lottery = alphabet[checksum % alphabet.size()];
    std::string code(1, lottery);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        shuffleForNextNumber(alphabet, lottery);
        const std::string digits = spell(numbers[i], alphabet);
        code += digits;
        if (i + 1 < numbers.size())
            code += separators_[numbers[i] % (codeOf(digits[0]) + i) % separators_.size()];
    }
    return padded(code, alphabet, checksum);
}

std::vector<std::uint64_t> Hashids::decode(std::string_view code) const {
    const auto guarded = splitAtAny(code, guards_);
    // A first guard goes in front and a second one behind, so two or three pieces mean that the
    // core is the second. A single piece has no guards.
    const std::string_view core = guarded[guarded.size() == 2 || guarded.size() == 3 ? 1 : 0];
    if (core.empty()) return {};

    std::vector<std::uint64_t> numbers;
    std::string alphabet = alphabet_;
    for (const std::string_view digits : splitAtAny(core.substr(1), separators_)) {
        shuffleForNextNumber(alphabet, core[0]);
        std::uint64_t number = 0;
        for (const char digit : digits) number = number * alphabet.size() + alphabet.find(digit);
        numbers.push_back(number);
    }
    // This also refuses foreign characters and numbers that wrapped around.
    if (encode(numbers) != code) return {};
    return numbers;
}

std::string Hashids::encodeHex(std::string_view text) const {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits),
                         [](unsigned char c) { return std::isxdigit(c) != 0; });
    std::vector<std::uint64_t> numbers;
    for (std::size_t at = 0; at < digits.size(); at += hexDigitsPerNumber) {
        // The 1 in front keeps a group's leading zeros.
        numbers.push_back(std::stoull('1' + digits.substr(at, hexDigitsPerNumber), nullptr, 16));
    }
    return encode(numbers);
}

std::string Hashids::decodeHex(std::string_view code) const {
    std::string text;
    for (const std::uint64_t number : decode(code)) text += engine::format("%" PRIx64, number).substr(1);
    return text;
}

void Hashids::shuffleForNextNumber(std::string& alphabet, char lottery) const {
    // The key is cut to the alphabet's length: with 44 letters and a salt of 10 characters it is
    // the lottery, the salt and 33 letters.
    alphabet = shuffled(alphabet, (lottery + salt_ + alphabet).substr(0, alphabet.size()));
}

std::string Hashids::padded(std::string code, std::string alphabet, std::size_t checksum) const {
    const auto guardFor = [&](char character) {
        return guards_[(checksum + codeOf(character)) % guards_.size()];
    };
    if (code.size() < minLength_) code.insert(code.begin(), guardFor(code[0]));
    // The guard in front has moved the code by one, so index 2 is the first digit of the first
    // number.
    if (code.size() < minLength_) code += guardFor(code[2]);

    const std::size_t half = alphabet.size() / 2;
    while (code.size() < minLength_) {
        alphabet = shuffled(alphabet, alphabet);
        code.insert(0, alphabet, half).append(alphabet, 0, half);
        // The surplus is smaller than the alphabet just added and is cut from both ends, so the
        // guards stay. With 44 letters and a minimum of 60, a code of 10 grows to 54, then to 98,
        // and loses 19 at either end.
        if (code.size() > minLength_) code = code.substr((code.size() - minLength_) / 2, minLength_);
    }
    return code;
}

}  // namespace tessaroune
