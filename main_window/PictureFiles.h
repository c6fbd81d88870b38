// The picture files of the Images folder: their names, the ball colours' tokens and the sizes the
// game gives the pictures before it loads them. The renderer writes these files, the windows read
// them, the build lists them and the tests check them, all from this one list.
#pragma once

#include "platform/core/CellGeometry.h"
#include "platform/core/Paths.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The marker lupdate reads, spelled as Qt spells it, so that this list stays free of Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace pellora::pictures {

// The game spells every path with a backslash, exactly so in its messages.
inline constexpr std::string_view ImagesFolder = "Images\\";

inline constexpr std::string_view ClearFile = "Clear.bmp";
// Pick, Going, Picked: the order of the rules' StatusPicture.
inline constexpr std::array<std::string_view, 3> StatusFiles{"F-Pick.bmp", "F-going.bmp", "F-Picked.bmp"};
inline constexpr std::string_view LogoFile = "LOgo.bmp";
inline constexpr std::string_view TutorialFile = "Tutorial.bmp";
inline constexpr std::string_view GameOverFile = "GO.bmp";

// Each colour's part of its frames' file names, colour 0 to 6; the letter case is the game's own.
inline constexpr std::array<std::string_view, 7> BallColourTokens{"bl", "red", "yel", "gr",
                                                                  "ci", "Blu", "Vi"};
inline constexpr int BallColours = static_cast<int>(BallColourTokens.size());

// The small symbol printed on each ball, so that colours never have to be told apart by hue alone:
// drawn on the pictures and named in words for screen readers.
enum class BallMark { Ring, Heart, Star, Plus, Diamond, Moon, Triangle };
// Colour 0 to 6.
inline constexpr std::array<BallMark, BallColours> BallMarks{
    BallMark::Ring, BallMark::Heart, BallMark::Star, BallMark::Plus,
    BallMark::Diamond, BallMark::Moon, BallMark::Triangle};
// What a person calls each colour, colour 0 to 6, and each mark, in BallMark's order.
inline constexpr std::array<std::string_view, BallColours> BallColourNames{
    "blue", "red", "yellow", "green", "cyan", "dark blue", "violet"};
inline constexpr std::array<std::string_view, 7> BallMarkNames{"ring",    "heart", "star",    "plus",
                                                               "diamond", "moon",  "triangle"};
inline constexpr int FramesPerBall = 3;

// The words printed on the splash, tutorial and game-over pictures, which their windows also give
// screen readers.
// Each is translated in the context "Pictures" (the game's name, the logo's title, is not).
inline constexpr std::string_view LogoTitle = "Pellora";
inline constexpr std::string_view LogoHint = QT_TRANSLATE_NOOP("Pictures", "click to continue");
inline constexpr std::string_view TutorialTitle = QT_TRANSLATE_NOOP("Pictures", "How to play");
inline constexpr std::array<std::string_view, 4> TutorialSteps{
    QT_TRANSLATE_NOOP("Pictures", "Click a ball"), QT_TRANSLATE_NOOP("Pictures", "Click where it goes"),
    QT_TRANSLATE_NOOP("Pictures", "Five in a row: score!"), QT_TRANSLATE_NOOP("Pictures", "No line? 3 new balls")};
inline constexpr std::string_view TutorialHint = QT_TRANSLATE_NOOP("Pictures", "click to play");
inline constexpr std::string_view GameOverTitle = QT_TRANSLATE_NOOP("Pictures", "Game over");
inline constexpr std::string_view GameOverHint = QT_TRANSLATE_NOOP("Pictures", "click for a new game");

// The sizes the pictures of the set are made at before their files are read: a cell picture fills
// its cell.
inline constexpr int CellPictureSize = CellPixels;
inline constexpr int StatusPictureSize = 150;

// "B-", the colour's token, "-", frame + 1, ".bmp": `color` 0..6, `frame` 0..2. Throws
// std::out_of_range for a colour outside 0..6.
inline std::string BallFrameFile(int color, int frame) {
    return "B-" + std::string(BallColourTokens.at(static_cast<std::size_t>(color))) + "-" +
           std::to_string(frame + 1) + ".bmp";
}

// A file of the folder as the game spells its path: "Images\Clear.bmp".
inline std::string Spelled(std::string_view file) {
    return std::string(ImagesFolder) + std::string(file);
}

// The same file as the file system names it: "Images/Clear.bmp".
inline std::filesystem::path NativeFile(std::string_view file) {
    return NativePath(Spelled(file));
}

// The program carries every picture of the folder, and the main window's stored pictures, also drawn
// at twice their size for dense screens: under ":/pictures/2x/" by the same name. Beside each picture
// of the folder lies the SHA-256 of the very file it was drawn with ("Clear.bmp.sha256", in hex), so
// that a picture the player replaced is never swapped for the program's.
inline constexpr std::string_view DenseArtFolder = "2x";
inline constexpr std::string_view DenseArtDigestSuffix = ".sha256";
inline constexpr int DenseArtScale = 2;

// ":/pictures/2x/Clear.bmp" for "Clear.bmp".
inline std::string DenseArtResource(std::string_view file) {
    return ":/pictures/" + std::string(DenseArtFolder) + "/" + std::string(file);
}

// ":/pictures/2x/Clear.bmp.sha256" for "Clear.bmp".
inline std::string DenseArtDigestResource(std::string_view file) {
    return DenseArtResource(file) + std::string(DenseArtDigestSuffix);
}

// Every picture file of the folder, 28 of them: the empty cell, the ball frames colour by colour,
// the status pictures, then the splash, tutorial and game-over pictures.
inline std::vector<std::string> AllFiles() {
    std::vector<std::string> files{std::string(ClearFile)};
    for (int color = 0; color < BallColours; ++color) {
        for (int frame = 0; frame < FramesPerBall; ++frame) {
            files.push_back(BallFrameFile(color, frame));
        }
    }
    for (const std::string_view status : StatusFiles) {
        files.emplace_back(status);
    }
    for (const std::string_view picture : {LogoFile, TutorialFile, GameOverFile}) {
        files.emplace_back(picture);
    }
    return files;
}

} // namespace pellora::pictures
