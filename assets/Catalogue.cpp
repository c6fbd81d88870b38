#include "assets/Catalogue.h"

#include "assets/Palette.h"
#include "assets/Pictures.h"

namespace pellora::art {

namespace {

// The main window's pictures keep the 256-colour tables they were designed with; the small icon
// keeps its sixteen.
constexpr int WindowColours = 256;
constexpr int SmallIconTable = 16;
constexpr int SmallIcon = 32;
constexpr int LargeIcon = 256;

} // namespace

std::vector<ImageFile> ImageFiles() {
    // The balls and the empty cell are drawn at full size on the board, so they keep every colour;
    // the larger pictures are stored as a paint program would save them, with a colour table, and
    // the flat game-over picture run-length encoded.
    using namespace pictures;
    std::vector<ImageFile> files;
    files.push_back({std::string(ClearFile), BmpKind::Rgb24, RenderClear});
    for (int colour = 0; colour < ColourCount; ++colour) {
        for (int frame = 1; frame <= FrameCount; ++frame) {
            files.push_back({BallFrameFile(colour, frame - 1), BmpKind::Rgb24,
                             [colour, frame](int scale) { return RenderBallFrame(colour, frame, scale); }});
        }
    }
    constexpr std::array<StatusKind, 3> statusKinds{StatusKind::Pick, StatusKind::Going, StatusKind::Picked};
    for (std::size_t status = 0; status < StatusFiles.size(); ++status) {
        files.push_back({std::string(StatusFiles[status]), BmpKind::Indexed8,
                         [kind = statusKinds[status]](int scale) { return RenderStatus(kind, scale); }});
    }
    for (WordPicture& picture : WordPictures()) {
        files.push_back({std::move(picture.name), picture.kind,
                         [render = std::move(picture.render)](int scale) { return render(scale, English()); }});
    }
    return files;
}

std::vector<WordPicture> WordPictures() {
    using namespace pictures;
    return {
        {std::string(LogoFile), BmpKind::Rgb24, RenderLogo},
        {std::string(TutorialFile), BmpKind::Indexed8, RenderTutorial},
        {std::string(GameOverFile), BmpKind::Rle8, RenderGameOver},
    };
}

std::vector<EmbeddedFile> EmbeddedFiles() {
    return {
        {"Background.bmp", WindowColours, false, {}, RenderBackground},
        {"Restart.bmp", WindowColours, false, {}, RenderRestart},
        {"Help.bmp", WindowColours, false, {}, RenderHelp},
        {"Quit.bmp", WindowColours, false, {}, RenderQuit},
        {"Icon32.png", SmallIconTable, true, SmallIconColours(), [](int) { return RenderIcon(SmallIcon); }},
        // The small icon drawn at twice the size, for the window's own icon on a dense screen.
        {"Icon64.png", SmallIconTable, true, SmallIconColours(),
         [](int) { return RenderIcon(SmallIcon, DenseScale); }},
        {"Icon256.png", 0, true, {}, [](int) { return RenderIcon(LargeIcon); }},
        {"About.png", 0, false, {}, [](int) { return RenderAbout(); }},
    };
}

} // namespace pellora::art
