// Records written by hand or by older versions of the game use all of these forms, so the rules are
// kept exactly, down to the blanks: only leading ones were ever skipped.
#include "record/StrToInt.h"

#include "platform/core/Failure.h"

#include <string>

namespace pellora {
namespace {

constexpr char Blank = ' ';
constexpr char HexMark = '$';
constexpr std::uint32_t DecimalBase = 10;
constexpr std::uint32_t HexBase = 16;
constexpr std::uint32_t FirstLetterDigit = 10;                     // the value of "A"
constexpr std::uint64_t LargestMagnitude = std::uint64_t{1} << 31; // of -2147483648
// A hexadecimal value above this would not take one more digit within 32 bits.
constexpr std::uint32_t HexLimitBeforeDigit = 0x0FFFFFFF;

std::optional<std::uint32_t> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint32_t>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint32_t>(c - 'A' + FirstLetterDigit);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint32_t>(c - 'a' + FirstLetterDigit);
    }
    return std::nullopt;
}

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<std::int32_t> hexValue(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : digits) {
        const auto digit = hexDigit(c);
        if (!digit || value > HexLimitBeforeDigit) {
            return std::nullopt;
        }
        value = value * HexBase + *digit;
    }
    // Two's complement, as the bits of the value say.
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> decimalValue(std::string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    const std::uint64_t limit = negative ? LargestMagnitude : LargestMagnitude - 1;
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        if (!isDecimalDigit(c)) {
            return std::nullopt;
        }
        // Checked at every digit, so that a line of millions of digits cannot overflow the sum.
        magnitude = magnitude * DecimalBase + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(first);
    switch (text.front()) {
    case '-':
        return decimalValue(text.substr(1), true);
    case '+':
        return decimalValue(text.substr(1), false);
    case HexMark:
        return hexValue(text.substr(1));
    default:
        return decimalValue(text, false);
    }
}

std::string NotAnIntegerMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

std::int32_t StrToInt(std::string_view text) {
    const auto value = TryStrToInt(text);
    if (!value) {
        throw Failure(NotAnIntegerMessage(text));
    }
    return *value;
}

} // namespace pellora
