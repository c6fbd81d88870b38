// The main window's layout: every place, size, colour and text its components are built with, in
// layout pixels (Qt scales the whole window on screens of other densities). The texts are English,
// each translated in the context "MainWindow" where it is shown (MainWindowWords).
#pragma once

#include "rules/Game.h"

#include <QColor>
#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <array>

namespace pellora::Unit1Layout {

inline constexpr char Caption[] = "Pellora";
inline constexpr QSize ClientSize{550, 402};

// Back to front: the pictures and frames first, the grid and the boxes above them all.
inline constexpr QRect Image5Rect{0, 0, 550, 402}; // the stone wall, stretched
inline constexpr QRect Bevel1Rect{5, 8, 381, 384};
inline constexpr QRect Bevel2Rect{389, 8, 158, 384};
inline constexpr QRect Image1Rect{393, 53, 150, 150}; // the status picture, stretched
inline constexpr QRect Image2Rect{400, 255, 60, 60};  // restart, at its own size
inline constexpr QRect Image3Rect{474, 255, 60, 60};  // help
inline constexpr QRect Image4Rect{399, 322, 60, 60};  // quit
inline constexpr QRect DrawGrid1Rect{10, 15, 371, 371};
inline constexpr QRect Edit1Rect{393, 18, 148, 22};
inline constexpr QRect Edit2Rect{396, 207, 141, 22};

inline constexpr int BoardCells = BoardSize; // a grid cell for every cell of the rules' board
inline constexpr QColor Maroon{128, 0, 0};
inline constexpr QColor BoxTextColour{255, 255, 0};
// The boxes' font: the first family the system has, bold, 12 pixels high.
inline constexpr std::array<const char*, 2> BoxFontFamilies{"Bookman Old Style", "URW Bookman"};
inline constexpr int BoxFontPixels = 12;

inline constexpr char ScoreLayoutText[] = "0";
inline constexpr char RecordTextPrefix[] = QT_TRANSLATE_NOOP("MainWindow", "Record: ");
inline constexpr char RecordLayoutText[] = QT_TRANSLATE_NOOP("MainWindow", "Record: 0");

// What screen readers call the controls; the command pictures' tooltips say the same.
inline constexpr char BoardName[] = QT_TRANSLATE_NOOP("MainWindow", "Board");
inline constexpr char RestartName[] = QT_TRANSLATE_NOOP("MainWindow", "Restart");
inline constexpr char HelpName[] = QT_TRANSLATE_NOOP("MainWindow", "Help");
inline constexpr char QuitName[] = QT_TRANSLATE_NOOP("MainWindow", "Quit");
inline constexpr char ScoreName[] = QT_TRANSLATE_NOOP("MainWindow", "Score");
inline constexpr char RecordName[] = QT_TRANSLATE_NOOP("MainWindow", "Record");
// The status picture in words, in StatusPicture's order: Pick, Going, Picked.
inline constexpr std::array<const char*, 3> StatusNames{QT_TRANSLATE_NOOP("MainWindow", "Pick a ball"),
                                                        QT_TRANSLATE_NOOP("MainWindow", "Ball moving"),
                                                        QT_TRANSLATE_NOOP("MainWindow", "Ball picked")};

// `text`, one of the texts above, in the player's language.
inline QString MainWindowWords(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace pellora::Unit1Layout
