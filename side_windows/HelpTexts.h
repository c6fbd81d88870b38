// The words of the help window: who made the game, and how it is played, each a text of lines
// separated by "\n", the help window's two text boxes' contents.
//
// Every line is kept exactly as it is shown, blanks at either end included: the help text lines up
// its score table and its closing wish with leading blanks, and its last line is two blanks. The
// English texts are the game's own, as they were first written; a translation is the translator's own
// text, lines and all (the boxes wrap a line too long for them).
#pragma once

#include <QtGlobal>

namespace pellora {

inline constexpr char AboutText[] = QT_TRANSLATE_NOOP("Help",
    "Pellora was made on the\n"
    "2nd of June 2000 by the\n"
    "Marrowlight team.\n"
    "Written in a C++ development\n"
    "environment; pictures made\n"
    "with a 3D-modelling program\n"
    "and an image editor.\n"
    "More projects are under way.\n"
    "Play Pellora and win!\n"
    "Good luck!");

inline constexpr char HelpText[] = QT_TRANSLATE_NOOP("Help",
    "     When you start game on the plaing groun appear \n"
    "five balls. After every moving of balls on the plaing\n"
    "ground appeare three balls of random color and in \n"
    "random place. The main idea of this game is to\n"
    " create lines of 5 or more balls with similar color.\n"
    "Lines cood be horizontal, vertical, or dioganal. \n"
    "     When you create a line it destroys and your score\n"
    "raises. If you destroy two lines during one turn you\n"
    "receive increased in three times score of this both \n"
    "lines. Thease are scores for line of:\n"
    "               -5 balls-----score 10;\n"
    "               -6 balls-----score 12;\n"
    "               -7 balls-----score 18;\n"
    "               -8 balls-----score 28;\n"
    "               -9 balls-----score 42;\n"
    "     If plaing ground is full you lose your game. In case \n"
    "your score is more then the record it saves. You \n"
    "have to make the hiest record! Play this game , \n"
    "enjoy and win!\n"
    "                                   Good luck!\n"
    "  ");

} // namespace pellora
