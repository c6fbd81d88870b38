// libFuzzer entry for ReadRecord on a real file: any bytes as "Images\Rec.txt" must show their
// first line as read (cut to what the box shows), then either set BestScore to the number that line
// spells or fail with the conversion message naming the shown line and leave BestScore alone; a line
// longer than the read limit spells no number. CloseRecordFile must then let everything go, and
// nothing but the record may be left in the folder. The line rule, the cut and the number come from
// the second reading in ReferenceRecord.h. Inputs longer than the file's buffer make lines that cross
// its refills and the read limit (run with -max_len above RecordLineLimit).
#include "ReferenceRecord.h"
#include "platform/core/Failure.h"
#include "record/Record.h"
#include "rules/Game.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Set before each read, to see that a failed read left BestScore alone.
constexpr std::int32_t UntouchedBest = -77;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Remembers what the record box was told to show.
class RecordBox final : public pellora::GameView {
public:
    void RepaintBoard() override {}
    void DrawCellPicture(std::int32_t, std::int32_t, const pellora::TBitmap*) override {}
    void SetScoreText(const std::string&) override {}
    void SetRecordText(const std::string& text) override { texts.push_back(text); }
    void SetStatusPicture(pellora::StatusPicture) override {}
    void ShowGameOver() override {}
    bool SaveRecord(std::int32_t) override { return true; }

    std::vector<std::string> texts;
};

RecordBox box;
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
    pellora::SetView(&box);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream file("Images/Rec.txt", std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        require(static_cast<bool>(file.flush()));
    }
    box.texts.clear();
    pellora::BestScore = UntouchedBest;

    std::optional<std::string> failure;
    try {
        pellora::ReadRecord();
    } catch (const pellora::Failure& caught) {
        failure = caught.Message();
    }
    pellora::CloseRecordFile();

    const auto line = pellora::fuzzing::ReferenceFirstLine(bytes, pellora::RecordLineLimit);
    const std::string shown =
        pellora::fuzzing::ReferenceShown(line, pellora::ShownLineLength, pellora::CutMarker);
    require(box.texts.size() == 1 && box.texts.front() == shown);
    const auto value = line.cut ? std::nullopt : pellora::fuzzing::ReferenceValue(line.text);
    if (value) {
        require(!failure && pellora::BestScore == *value);
    } else {
        require(failure == "'" + shown + "' is not a valid integer value");
        require(pellora::BestScore == UntouchedBest);
    }
    require(pellora::RecFile.Mode() == pellora::TextFileMode::Closed);
    require(onlyTheRecordLeft());
    return 0;
}
