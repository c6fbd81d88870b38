// A second reading of the record line's rules, written from their description and deliberately
// unlike the game's code (it counts significant digits instead of watching a running sum), so that
// the fuzzers can hold the two against each other on any bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace pellora::fuzzing {

// How many bytes of `bytes` its first line takes: everything before the first CR or Ctrl-Z.
inline std::size_t ReferenceLineLength(std::string_view bytes) {
    std::size_t length = 0;
    while (length < bytes.size() && bytes[length] != '\r' && bytes[length] != '\x1a') {
        ++length;
    }
    return length;
}

// The first line as the record reads it: no more than the read limit of it, and whether there was
// more.
struct ReferenceLine {
    std::string_view text;
    bool cut = false;
};

inline ReferenceLine ReferenceFirstLine(std::string_view bytes, std::size_t readLimit) {
    const std::size_t length = ReferenceLineLength(bytes);
    if (length > readLimit) {
        return {bytes.substr(0, readLimit), true};
    }
    return {bytes.substr(0, length), false};
}

// What the record box shows of that line: all of it when it is short and whole, otherwise its
// first `shownLength` bytes and the marker.
inline std::string ReferenceShown(const ReferenceLine& line, std::size_t shownLength,
                                  std::string_view marker) {
    if (!line.cut && line.text.size() <= shownLength) {
        return std::string(line.text);
    }
    std::string shown(line.text.substr(0, shownLength));
    shown += marker;
    return shown;
}

namespace detail {

inline constexpr int DecimalBase = 10;
inline constexpr int HexBase = 16;
inline constexpr int FirstLetterDigit = 10;
// Significant digits that can still fit in 32 bits: eight hexadecimal ones are 32 bits exactly;
// ten decimal ones hold every 32-bit magnitude, and the range is checked after.
inline constexpr std::size_t MaxHexDigits = 8;
inline constexpr std::size_t MaxDecimalDigits = 10;

inline int digitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'z') {
        value = c - 'a' + FirstLetterDigit;
    } else if (c >= 'A' && c <= 'Z') {
        value = c - 'A' + FirstLetterDigit;
    }
    return value < base ? value : -1;
}

// The digits' value when every character is a digit of `base`, there is at least one, and the value
// has at most `maxSignificant` significant digits; otherwise nothing.
inline std::optional<std::uint64_t> digitsValue(std::string_view digits, int base,
                                                std::size_t maxSignificant) {
    if (digits.empty()) {
        return std::nullopt;
    }
    for (const char c : digits) {
        if (digitValue(c, base) < 0) {
            return std::nullopt;
        }
    }
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    const std::string_view significant =
        firstNonZero == std::string_view::npos ? std::string_view{} : digits.substr(firstNonZero);
    if (significant.size() > maxSignificant) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : significant) {
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digitValue(c, base));
    }
    return value;
}

} // namespace detail

// The 32-bit value a record line spells, or nothing.
inline std::optional<std::int32_t> ReferenceValue(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    if (at == text.size()) {
        return std::nullopt;
    }
    if (text[at] == '$') {
        const auto bits = detail::digitsValue(text.substr(at + 1), detail::HexBase, detail::MaxHexDigits);
        if (!bits) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*bits));
    }
    bool negative = false;
    if (text[at] == '-' || text[at] == '+') {
        negative = text[at] == '-';
        ++at;
    }
    const auto magnitude =
        detail::digitsValue(text.substr(at), detail::DecimalBase, detail::MaxDecimalDigits);
    if (!magnitude) {
        return std::nullopt;
    }
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(*magnitude) : static_cast<std::int64_t>(*magnitude);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace pellora::fuzzing
