// The words on the pictures in every language: which typefaces draw a language, and how a text is set
// in the frame the picture gives it, wrapped or made smaller where a translation is longer than the
// English it was designed for.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <array>
#include <string>
#include <vector>

namespace pellora::art {

// The typefaces a language's words are drawn in, each list tried in order for every text: the first
// family that has every character of the text draws it. The families are named, never left to the
// font configuration's fallback, so that a build draws the same pixels on every machine.
struct Typefaces {
    std::vector<std::string> title; // the large gold lettering
    std::vector<std::string> text;  // captions and hints
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

// The words the splash, tutorial and game-over pictures carry (the title "Pellora" and the "+10" of
// the tutorial are the same in every language).
struct PictureWords {
    QString logoHint;
    QString tutorialTitle;
    std::array<QString, 4> tutorialSteps;
    QString tutorialHint;
    QString gameOverTitle;
    QString gameOverHint;
};

struct Language {
    std::string code; // empty for English, else the catalogue's code: "de", "pt_BR", "he"
    PictureWords words;
    Typefaces faces;
};

// English: the words as written, in the families the pictures were designed with.
const Language& English();

// The typefaces for the catalogue `code`: Japanese and Simplified Chinese in a font of their own
// script (their Han characters take different forms), Hebrew right to left in a family that has it,
// every other language in the English families, with a fallback for letters the title face lacks.
Typefaces TypefacesFor(const std::string& code);

// The language `code` with its words as the installed translators give them (context "Pictures").
Language Translated(const std::string& code);

enum class Face { Title, Text };

// How a text is designed to be set: its face, weight (QFont::Weight) and size.
struct TextStyle {
    Face face;
    int weight;
    double pixelSize;
};

// Where a text goes: the room its letters have, and the point a single line's ink is centred on (the
// place the English words were designed for).
struct TextFrame {
    QRectF box;
    QPointF anchor;
};

// A text set in its frame, ready to draw.
struct FittedText {
    QString text;
    QRectF frame;      // the room it had
    QPainterPath path; // the letters' outline
    std::string family;
    int pixelSize = 0;
    int lines = 0;
};

// The smallest size a text is set in; below it a text is refused.
inline constexpr int MinPixelSize = 6;

// Sets `text` in `frame`: on one line at the style's size, its ink centred on the anchor, when that
// fits (exactly as TextPath sets it, so English keeps its place to the pixel); else at that size on as
// many lines as the box has room for, broken where the language allows a line break, the lines as even
// as they can be, the block centred in the box; else the same a pixel smaller, and so on down to
// MinPixelSize. The ink never leaves the box. Throws std::runtime_error, naming the text, when none of
// the language's families has every character of it or it fits in no way.
FittedText FitText(const QString& text, const TextStyle& style, const TextFrame& frame, const Typefaces& faces);

} // namespace pellora::art
