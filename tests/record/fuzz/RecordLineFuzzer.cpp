// libFuzzer entry for the record's first line: where the line ends (FindLineEnd) and what number it
// spells (TryStrToInt, StrToInt), held against the second reading in ReferenceRecord.h. The input
// is tried whole, as a line of any bytes, and cut at its line end, as ReadRecord would see it.
#include "ReferenceRecord.h"
#include "platform/core/Failure.h"
#include "platform/core/TextFile.h"
#include "record/StrToInt.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkConversion(std::string_view text) {
    const auto value = pellora::TryStrToInt(text);
    require(value == pellora::fuzzing::ReferenceValue(text));
    try {
        const std::int32_t converted = pellora::StrToInt(text);
        require(value.has_value() && converted == *value);
    } catch (const pellora::Failure& failure) {
        require(!value.has_value());
        require(failure.Message() == "'" + std::string(text) + "' is not a valid integer value");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t lineLength = pellora::fuzzing::ReferenceLineLength(bytes);
    const std::size_t lineEnd = pellora::FindLineEnd(bytes);
    require(lineLength == size ? lineEnd == std::string_view::npos : lineEnd == lineLength);

    checkConversion(bytes);
    if (lineLength != size) {
        checkConversion(bytes.substr(0, lineLength));
    }
    return 0;
}
