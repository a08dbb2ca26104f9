#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaroune {

enum class UnitSeparatorType {
    thousands = 0,     ///< Base 1000: K, M, B ...
    tenThousands = 1,  ///< Base 10000: 万, 億, 兆 ...
};

/// A whole number from 0 to far beyond 64 bits, in 32 limbs. What does not fit them is dropped, and what
/// would be negative is 0.
class TrillionNumber {
public:
    static constexpr int limbCount = 32;
    using Limbs = std::array<int, limbCount>;

    /// The base of every number in the process. Existing numbers are not converted, so set it first.
    static void init(UnitSeparatorType type) { setUnitType(type); }
    static void setUnitType(UnitSeparatorType type) { _unitSeparatorType = type; }

    TrillionNumber() = default;
    /// Implicit, so that every operator also takes a plain integer.
    TrillionNumber(std::int64_t value);

    TrillionNumber& operator=(std::int64_t value) { return *this = TrillionNumber(value); }
    TrillionNumber& operator=(std::string_view digits);

    TrillionNumber& operator+=(const TrillionNumber& other);
    TrillionNumber& operator-=(const TrillionNumber& other);

    /// The factor counts as the decimal that it was written as, and the exact product is cut to a whole
    /// number: 1000 x 0.7 is 700, although the nearest float lies just below 0.7.
    TrillionNumber& operator*=(float factor);

    TrillionNumber operator+(const TrillionNumber& other) const { return TrillionNumber(*this) += other; }
    TrillionNumber operator-(const TrillionNumber& other) const { return TrillionNumber(*this) -= other; }
    TrillionNumber operator*(float factor) const { return TrillionNumber(*this) *= factor; }

    /// The ratio of the top eight or nine digits; 0 when either number has none of them.
    float operator/(const TrillionNumber& other) const;

    std::strong_ordering operator<=>(const TrillionNumber& other) const;
    bool operator==(const TrillionNumber& other) const = default;

    /// The highest limb above 0, or 0.
    int getLargestUnitIndex() const;

    /// The least significant first.
    const Limbs& getValues() const { return limbs_; }
    int getValue(int i) const { return limbs_.at(i); }
    static std::string getUnit(int i);

    std::string toString() const;

    /// The `count` highest limbs above 0, each with its unit, as in "1M234K".
    std::string toStringWithUnit(int count) const;

private:
    static int base();
    static int digitsPerLimb();

    static inline UnitSeparatorType _unitSeparatorType = UnitSeparatorType::thousands;

    Limbs limbs_{};
};

}  // namespace tessaroune
