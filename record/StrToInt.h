// Text to integer, by the rules the record file has always been read with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pellora {

// The 32-bit integer `text` spells, or nothing when it spells none:
// - leading blanks (character 32 only) are skipped; nothing else is skipped anywhere;
// - then either decimal digits with an optional "+" or "-" right before them, in -2147483648 ..
//   2147483647;
// - or "$" and hexadecimal digits (either case) up to 32 bits, leading zeros free, where
//   80000000..FFFFFFFF stand for the negative numbers of two's complement ("$FFFFFFFF" is -1);
//   no sign may come before the "$";
// - at least one digit, and nothing after the digits, not even a blank.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// "'<text>' is not a valid integer value": what the player reads about a text that spells no integer.
std::string NotAnIntegerMessage(std::string_view text);

// TryStrToInt's value; throws Failure(NotAnIntegerMessage(text)) when there is none.
std::int32_t StrToInt(std::string_view text);

} // namespace pellora
