// The words of the help window: who made the game, and how it is played.
//
// Every line is kept exactly as it is shown, blanks at either end included: the help text lines up
// its score table and its closing wish with leading blanks, and its last line is two blanks.
#pragma once

#include <array>
#include <string_view>

namespace pellora {

inline constexpr int AboutLineCount = 10;
inline constexpr int HelpLineCount = 21;

inline constexpr std::array<std::string_view, AboutLineCount> AboutLines{
    "Pellora was made on the",    "2nd of June 2000 by the",
    "Marrowlight team.",          "Written in a C++ development",
    "environment; pictures made", "with a 3D-modelling program",
    "and an image editor.",       "More projects are under way.",
    "Play Pellora and win!",      "Good luck!",
};

inline constexpr std::array<std::string_view, HelpLineCount> HelpLines{
    "     When you start game on the plaing groun appear ",
    "five balls. After every moving of balls on the plaing",
    "ground appeare three balls of random color and in ",
    "random place. The main idea of this game is to",
    " create lines of 5 or more balls with similar color.",
    "Lines cood be horizontal, vertical, or dioganal. ",
    "     When you create a line it destroys and your score",
    "raises. If you destroy two lines during one turn you",
    "receive increased in three times score of this both ",
    "lines. Thease are scores for line of:",
    "               -5 balls-----score 10;",
    "               -6 balls-----score 12;",
    "               -7 balls-----score 18;",
    "               -8 balls-----score 28;",
    "               -9 balls-----score 42;",
    "     If plaing ground is full you lose your game. In case ",
    "your score is more then the record it saves. You ",
    "have to make the hiest record! Play this game , ",
    "enjoy and win!",
    "                                   Good luck!",
    "  ",
};

} // namespace pellora
