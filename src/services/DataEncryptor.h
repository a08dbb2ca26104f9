#pragma once

#include <string>

#include "engine/core/Singleton.h"

namespace tessaroune {

/// The cipher of the stored values, and two reversible codes for numbers.
class DataEncryptor : public engine::Singleton<DataEncryptor> {
public:
    /// XXTEA, then Base64.
    std::string encrypt(const std::string& text, const std::string& key) const;
    /// The empty text when it cannot be deciphered.
    std::string decrypt(const std::string& text, const std::string& key) const;

    /// A code of at least 8 digits and capitals for the hexadecimal digits in `text`.
    std::string toHash(const std::string& text, const std::string& salt) const;
    /// The digits in lower case; empty for a code that was not made with this salt.
    std::string fromHash(const std::string& code, const std::string& salt) const;

    /// Turns the first two digits, 00 to 25, into a capital and scrambles the two or more that follow.
    /// A letter shift outside 0..25 or a digit shift outside 0..9 counts as 0.
    std::string toHashDigit(const std::string& digits, int letterShift, int digitShift) const;
    std::string fromHashDigit(const std::string& code, int letterShift, int digitShift) const;
};

}  // namespace tessaroune
