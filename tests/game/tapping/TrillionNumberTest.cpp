/*
 * Checks how a very large whole number is written, compared and calculated with, once in groups of
 * three digits and once in groups of four. The grouping is static state shared by all numbers, so
 * the fixture sets it before each test body and puts thousands back afterwards. Results that do
 * not fit wrap around or become zero, and the tests pin down which.
 */
#include "shell/tapping/TrillionNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace testing_support {
namespace {

using tessaroune::TrillionNumber;
using tessaroune::UnitSeparatorType;

// Takes the digits through assignment, which also accepts more than fit.
TrillionNumber number(const std::string& digits) {
    TrillionNumber value;
    value = digits;
    return value;
}

class TrillionNumberTest : public testing::TestWithParam<UnitSeparatorType> {
protected:
    TrillionNumberTest() { TrillionNumber::init(GetParam()); }
    ~TrillionNumberTest() override { TrillionNumber::setUnitType(UnitSeparatorType::thousands); }

    const bool inThousands = GetParam() == UnitSeparatorType::thousands;
    // Both lengths make 32 full groups, 32 × 3 or 32 × 4 digits. This is the highest value that
    // fits.
    const std::string largest = std::string(inThousands ? 96 : 128, '9');
};

INSTANTIATE_TEST_SUITE_P(EachBase, TrillionNumberTest,
                         testing::Values(UnitSeparatorType::thousands, UnitSeparatorType::tenThousands));

TEST_P(TrillionNumberTest, IsWrittenInDigitsAndInUnits) {
    EXPECT_EQ(number("1234567"), 1234567);
    EXPECT_EQ(number("1234567").toStringWithUnit(2), inThousands ? "1M234K" : "123万4567");
    // Empty groups are skipped and do not use up the limit: in thousands the 5 is the fifth group,
    // yet a limit of three still shows it.
    EXPECT_EQ(number("1000000000005").toStringWithUnit(3), inThousands ? "1T5" : "1兆5");
    EXPECT_EQ(number("1000000000005").toString(), "1000000000005");
    // A limit of zero still writes the top group.
    EXPECT_EQ(number(largest).toStringWithUnit(0), inThousands ? "999aa" : "9999恵");
    EXPECT_EQ(TrillionNumber(-5).toString(), "0");
    EXPECT_EQ(TrillionNumber().toStringWithUnit(2), "0");
}

TEST_P(TrillionNumberTest, CarriesBorrowsAndStaysInItsLimbs) {
    EXPECT_EQ(TrillionNumber(999'999'999'999) + 1, 1'000'000'000'000);
    EXPECT_EQ(TrillionNumber(1'000'000'000'000) - 1, 999'999'999'999);
    // Differences stop at zero, and a negative operand counts as nothing, whereas going past the
    // largest value wraps to zero.
    EXPECT_EQ(TrillionNumber(5) - 7, 0);
    EXPECT_EQ(TrillionNumber(5) + -7, 5);
    EXPECT_EQ(number(largest) + 1, 0);
    // Only the last digits that fit are kept, so the leading 123456789 is lost.
    EXPECT_EQ(number("123456789" + largest).toString(), largest);
    // The lower group alone would mislead here: 9999 is above 0, but the higher groups, 1 and 2,
    // must decide.
    EXPECT_LT(TrillionNumber(19'999), 20'000);
    EXPECT_GT(number(largest), std::numeric_limits<std::int64_t>::max());
}

TEST_P(TrillionNumberTest, MultipliesExactly) {
    // As a float 0.7 lies just below 0.7, and cutting the raw product would give 699, yet 700 is
    // expected. A true fraction is still cut: 999.5 becomes 999. Negative factors and NaN give
    // zero, and ten times the largest value loses its top digit.
    const std::tuple<std::string, float, std::string> cases[] = {
        {"99990000", 3, "299970000"},
        {"123456789123456789123456789", 1000000, "123456789123456789123456789000000"},
        {"3", 0x1p40F, "3298534883328"},
        {"1000", 0.7F, "700"},
        {"1999", 0.5F, "999"},
        {"100000000000000000000", 1.15F, "115000000000000000000"},
        {"7", std::numeric_limits<float>::denorm_min(), "0"},
        {"1000", -2, "0"},
        {"1000", std::numeric_limits<float>::quiet_NaN(), "0"},
        {largest, 10, largest.substr(1) + "0"},
    };
    for (const auto& [digits, factor, product] : cases)
        EXPECT_EQ((number(digits) * factor).toString(), product);
}

TEST_P(TrillionNumberTest, DividesByItsTopLimbs) {
    const std::string zeros(40, '0');
    // Each operand is beyond the range of a float, so converting both before dividing would give
    // infinity over infinity.
    EXPECT_FLOAT_EQ(number("1500" + zeros) / number("600" + zeros), 2.5F);
    EXPECT_FLOAT_EQ(TrillionNumber(1) / 4, 0.25F);
    // A quotient too large for a float gives zero, as does division by zero.
    EXPECT_EQ(number("1" + zeros) / 1, 0);
    EXPECT_EQ(TrillionNumber(5) / 0, 0);
}

}  // namespace
}  // namespace testing_support
