// libFuzzer entry for ReadRecord on a real file: any bytes as "Images\Rec.txt" must give their first
// line as read (cut to what the box shows) and the number that line spells; for a line that spells
// none, RecordValue fails with the conversion message naming the shown line. A line longer than the
// read limit spells no number. CloseRecordFile must then let everything go, and nothing but the
// record may be left in the folder. The line rule, the cut and the number come from the second
// reading in ReferenceRecord.h. Inputs longer than the file's buffer make lines that cross its
// refills and the read limit (run with -max_len above RecordLineLimit).
#include "ReferenceRecord.h"
#include "platform/core/Failure.h"
#include "record/Record.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::filesystem::path scratch;

void removeScratch() {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(scratch, ignored);
}

bool onlyTheRecordLeft() {
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator("Images")) {
        if (entry.path().filename() != "Rec.txt") {
            return false;
        }
        ++entries;
    }
    return entries == 1;
}

} // namespace

// The record is found relative to the working directory, so every run works in a folder of its own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pellora-fuzz-XXXXXX").string();
    require(::mkdtemp(pattern.data()) != nullptr);
    scratch = pattern;
    std::filesystem::current_path(scratch);
    std::filesystem::create_directory("Images");
    std::atexit(removeScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream file("Images/Rec.txt", std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        require(static_cast<bool>(file.flush()));
    }

    // Any bytes in a regular file make a first line: a read that throws ends the run as a finding.
    const pellora::RecordLine read = pellora::ReadRecord();
    pellora::CloseRecordFile();
    std::optional<std::int32_t> taken;
    std::optional<std::string> failure;
    try {
        taken = pellora::RecordValue(read);
    } catch (const pellora::Failure& caught) {
        failure = caught.Message();
    }

    const auto line = pellora::fuzzing::ReferenceFirstLine(bytes, pellora::RecordLineLimit);
    const std::string shown =
        pellora::fuzzing::ReferenceShown(line, pellora::ShownLineLength, pellora::CutMarker);
    require(read.shown == shown);
    const auto value = line.cut ? std::nullopt : pellora::fuzzing::ReferenceValue(line.text);
    require(read.value == value);
    if (value) {
        require(taken == value && !failure);
    } else {
        require(failure == "'" + shown + "' is not a valid integer value");
    }
    require(pellora::RecFile.Mode() == pellora::TextFileMode::Closed);
    require(onlyTheRecordLeft());
    return 0;
}
