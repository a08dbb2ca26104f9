/*
 * Keeps a large number as limbs in base 1000 or 10000, the least significant first. Addition and
 * subtraction work limb by limb, while scaling by a float goes through decimal text: `toString`,
 * long multiplication on the digits, and the assignment from text that cuts them into limbs again.
 * The base is shared by the whole process and not recorded in a number, so limbs made under one
 * base are misread under the other.
 */
#include "shell/tapping/TrillionNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/Strings.h"

namespace tessaroune {
namespace {

constexpr std::array kUnitSeparators{1000, 10000};

// clang-format off
constexpr std::array<std::array<const char*, TrillionNumber::limbCount>, 2> kUnits{{
    {"", "K", "M", "B", "T", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
     "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "aa"},
    {"", "万", "億", "兆", "京", "垓", "秭", "穰", "溝", "澗", "正", "載", "極", "恒", "河", "沙",
     "阿", "憎", "祇", "那", "由", "多", "不", "可", "思", "議", "天", "鐚", "攀", "彝", "營", "恵"},
}};
// clang-format on

struct Decimal {
    // The digits without the point: 0.7 is "07" with one place.
    std::string digits;
    std::size_t places = 0;  ///< How many of them follow the point.
};

/// A whole number in full, and any other in the fewest digits that name the same float.
Decimal toDecimal(float positive) {
    if (positive == std::floor(positive)) return {engine::format("%.0f", positive), 0};
    std::array<char, 64> buffer{};
    // The fixed format keeps out an exponent, which the digit arithmetic could not read. The
    // tiniest floats need about 45 places, which the buffer holds.
    std::string text(buffer.data(),
                     std::to_chars(buffer.begin(), buffer.end(), positive, std::chars_format::fixed).ptr);
    const std::size_t point = text.find('.');
    text.erase(point, 1);
    // With the point erased, its old position is the number of digits before it.
    return {text, text.size() - point};
}

/// Long multiplication. The product has as many digits as both factors together.
std::string multiplyDigits(std::string_view a, std::string_view b) {
    std::vector<int> columns(a.size() + b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The last two digits meet in the last column, and the first column is left free for the
        // final carry. "25" x "4" gives the columns 0, 8, 20, which the carries turn into "100".
        for (std::size_t j = 0; j < b.size(); ++j) columns[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    }
    std::string product(columns.size(), '0');
    int carry = 0;
    for (std::size_t i = columns.size(); i-- > 0;) {
        carry += columns[i];
        product[i] = static_cast<char>('0' + carry % 10);
        carry /= 10;
    }
    return product;
}

}  // namespace

int TrillionNumber::base() {
    return kUnitSeparators.at(static_cast<std::size_t>(_unitSeparatorType));
}

int TrillionNumber::digitsPerLimb() {
    return _unitSeparatorType == UnitSeparatorType::thousands ? 3 : 4;
}

TrillionNumber::TrillionNumber(std::int64_t value) {
    // A value of 0 or less leaves all limbs at 0. In base 1000, 1234567 becomes 567, 234, 1; the
    // largest 64-bit value takes seven limbs.
    for (int i = 0; value > 0; ++i, value /= base()) limbs_[i] = static_cast<int>(value % base());
}

TrillionNumber& TrillionNumber::operator=(std::string_view digits) {
    // Groups are taken from the end, so leading zeros do no harm. Digits beyond the last limb are
    // ignored, and a group that yields no number or a negative one counts as 0.
    for (int& limb : limbs_) {
        const std::size_t length = std::min<std::size_t>(digitsPerLimb(), digits.size());
        const auto group = engine::leadingInt(digits.substr(digits.size() - length));
        limb = std::max(group.value_or(0), 0);
        digits.remove_suffix(length);
    }
    return *this;
}

TrillionNumber& TrillionNumber::operator+=(const TrillionNumber& other) {
    int carry = 0;
    for (int i = 0; i < limbCount; ++i) {
        // The carry is 0 or 1, and one out of the last limb is dropped. Each limb is read before
        // it is written, so a number can be added to itself.
        const int sum = limbs_[i] + other.limbs_[i] + carry;
        limbs_[i] = sum % base();
        carry = sum / base();
    }
    return *this;
}

TrillionNumber& TrillionNumber::operator-=(const TrillionNumber& other) {
    // With the smaller case gone, no borrow is left after the last limb.
    if (*this < other) return *this = TrillionNumber();
    int borrow = 0;
    for (int i = 0; i < limbCount; ++i) {
        const int difference = limbs_[i] - other.limbs_[i] - borrow;
        borrow = difference < 0 ? 1 : 0;
        // A negative difference borrows one base from the next limb: for 1000 - 1 the lowest limb
        // becomes 999 and the next one 0.
        limbs_[i] = difference + borrow * base();
    }
    return *this;
}

TrillionNumber& TrillionNumber::operator*=(float factor) {
    if (!std::isfinite(factor) || factor <= 0) return *this = TrillionNumber();
    const Decimal decimal = toDecimal(factor);
    std::string product = multiplyDigits(toString(), decimal.digits);
    // Cutting off as many digits as the factor has places divides by that power of ten and drops
    // the fraction. For 1000 x 0.7, "1000" x "07" is "007000", cut to "00700".
    product.resize(product.size() - decimal.places);
    return *this = product;
}

float TrillionNumber::operator/(const TrillionNumber& other) const {
    const bool inThousands = _unitSeparatorType == UnitSeparatorType::thousands;
    // Both numbers are read from the same top limb, so the scale of the weights cancels out.
    // 1500000 / 2000 in base 1000 becomes 1.5e9 / 2e6 = 750.
    const int top = std::max(getLargestUnitIndex(), other.getLargestUnitIndex());
    const int limbsUsed = std::min(top + 1, inThousands ? 3 : 2);
    const auto leadingDigits = [&](const Limbs& limbs) {
        float sum = 0;
        double weight = inThousands ? 1e9 : 1e8;
        for (int k = 0; k < limbsUsed; ++k, weight /= base())
            sum = static_cast<float>(sum + limbs[top - k] * weight);
        return sum;
    };
    const float divisor = leadingDigits(other.limbs_);
    // The divisor is also 0 when it lies wholly below the limbs that were read.
    return divisor == 0 ? 0 : leadingDigits(limbs_) / divisor;
}

std::strong_ordering TrillionNumber::operator<=>(const TrillionNumber& other) const {
    // The limbs are compared from the most significant down, hence the reverse iterators.
    return std::lexicographical_compare_three_way(limbs_.rbegin(), limbs_.rend(), other.limbs_.rbegin(),
                                                  other.limbs_.rend());
}

int TrillionNumber::getLargestUnitIndex() const {
    int index = limbCount - 1;
    while (index > 0 && limbs_[index] == 0) --index;
    return index;
}

std::string TrillionNumber::getUnit(int i) {
    return kUnits.at(static_cast<std::size_t>(_unitSeparatorType)).at(i);
}

std::string TrillionNumber::toString() const {
    const int top = getLargestUnitIndex();
    std::string text = std::to_string(limbs_[top]);
    // Lower limbs need their leading zeros: 5, 0, 1 in base 1000 is "1000005", not "105".
    for (int i = top - 1; i >= 0; --i) text += engine::format("%0*d", digitsPerLimb(), limbs_[i]);
    return text;
}

std::string TrillionNumber::toStringWithUnit(int count) const {
    std::string text;
    int written = 0;
    for (int i = limbCount - 1; i >= 0 && written < std::max(count, 1); --i) {
        // Empty limbs do not use up the count: 1000234 with a count of 2 is "1M234". What lies
        // below the last written limb is cut off, not rounded.
        if (limbs_[i] == 0) continue;
        text += std::to_string(limbs_[i]) + getUnit(i);
        ++written;
    }
    return text.empty() ? "0" : text;
}

}  // namespace tessaroune
