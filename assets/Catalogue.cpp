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
    std::vector<ImageFile> files;
    files.push_back({"Clear.bmp", BmpKind::Rgb24, RenderClear});
    for (int colour = 0; colour < ColourCount; ++colour) {
        for (int frame = 1; frame <= FrameCount; ++frame) {
            files.push_back({"B-" + std::string(BallStyles[static_cast<std::size_t>(colour)].token) + "-" +
                                 std::to_string(frame) + ".bmp",
                             BmpKind::Rgb24, [colour, frame] { return RenderBallFrame(colour, frame); }});
        }
    }
    files.push_back({"F-Pick.bmp", BmpKind::Indexed8, [] { return RenderStatus(StatusKind::Pick); }});
    files.push_back({"F-going.bmp", BmpKind::Indexed8, [] { return RenderStatus(StatusKind::Going); }});
    files.push_back({"F-Picked.bmp", BmpKind::Indexed8, [] { return RenderStatus(StatusKind::Picked); }});
    files.push_back({"LOgo.bmp", BmpKind::Rgb24, RenderLogo});
    files.push_back({"Tutorial.bmp", BmpKind::Indexed8, RenderTutorial});
    files.push_back({"GO.bmp", BmpKind::Rle8, RenderGameOver});
    return files;
}

std::vector<EmbeddedFile> EmbeddedFiles() {
    return {
        {"Background.bmp", WindowColours, false, {}, RenderBackground},
        {"Restart.bmp", WindowColours, false, {}, RenderRestart},
        {"Help.bmp", WindowColours, false, {}, RenderHelp},
        {"Quit.bmp", WindowColours, false, {}, RenderQuit},
        {"Icon32.png", SmallIconTable, true, SmallIconColours(), [] { return RenderIcon(SmallIcon); }},
        {"Icon256.png", 0, true, {}, [] { return RenderIcon(LargeIcon); }},
        {"About.png", 0, false, {}, RenderAbout},
    };
}

} // namespace pellora::art
