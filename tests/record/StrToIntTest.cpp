// The record line's conversion, one row per form a hand-edited or old record file can hold.
#include "record/StrToInt.h"

#include "platform/core/Failure.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace pellora {
namespace {

struct ConversionCase {
    std::string text;
    std::optional<std::int32_t> value; // nothing: the text is rejected
};

constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();

const ConversionCase conversionCases[] = {
    {"150", 150},
    {"0", 0},
    {"00042", 42},
    {"  42", 42}, // leading blanks are skipped
    {"+7", 7},
    {"-5", -5},
    {"-0", 0},
    {"$2A", 42},
    {"$2a", 42},
    {"  $2A", 42},
    {"$7FFFFFFF", Largest},
    {"$80000000", Smallest}, // two's complement
    {"$FFFFFFFF", -1},
    {"$000000000FF", 255}, // leading zeros do not count against the 32 bits
    {"2147483647", Largest},
    {"-2147483648", Smallest},
    {"000000000002147483647", Largest},
    {"2147483648", std::nullopt},
    {"+2147483648", std::nullopt}, // the largest magnitude needs the minus sign
    {"-2147483649", std::nullopt},
    {"99999999999999999999999", std::nullopt},
    {"$100000000", std::nullopt},
    {"$1FFFFFFFF", std::nullopt},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"-$5", std::nullopt},
    {"+$5", std::nullopt},
    {"- 5", std::nullopt}, // no blank after the sign
    {"42 ", std::nullopt}, // nor after the digits
    {"1 2", std::nullopt},
    {"\t5", std::nullopt}, // only blanks are skipped, not tabs
    {"5\n", std::nullopt},
    {"$G", std::nullopt},
    {"$2A ", std::nullopt},
    {"0x2A", std::nullopt},
    {"1e3", std::nullopt},
    {"--5", std::nullopt},
    {"5-", std::nullopt},
    {"\xb9", std::nullopt}, // a byte that is a digit in some code pages
};

void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class StrToIntTable : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(StrToIntTable, ConvertsOrRejects) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(TryStrToInt(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(RecordLines, StrToIntTable, ::testing::ValuesIn(conversionCases));

TEST(StrToInt, RejectionNamesTheTextExactly) {
    EXPECT_EQ(StrToInt(" $2A"), 42);
    try {
        StrToInt(" 4 2");
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "' 4 2' is not a valid integer value");
    }
    try {
        StrToInt("");
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "'' is not a valid integer value");
    }
}

} // namespace
} // namespace pellora
