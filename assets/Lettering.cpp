#include "assets/Lettering.h"

#include "assets/Drawing.h"
#include "assets/Palette.h"
#include "main_window/PictureFiles.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLocale>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

namespace pellora::art {

namespace {

// More lines than this would crowd any frame of these pictures.
constexpr int MaxLines = 3;
// Wide enough for any line, so that a right-to-left line is never wrapped by the layout itself.
constexpr double UnboundedLine = 100000;
// The size at which a family's characters are looked up; coverage does not depend on it.
constexpr int ProbeSize = 20;

QString latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString translated(std::string_view source) {
    return QCoreApplication::translate("Pictures", std::string(source).c_str());
}

// True when `family` is installed and has a glyph of its own for every character of `text` that is
// drawn (spaces and invisible format characters aside).
bool hasEveryCharacter(const std::string& family, int weight, const QString& text) {
    const QRawFont raw = QRawFont::fromFont(LetteringFont(family, ProbeSize, weight));
    if (!raw.isValid() || raw.familyName() != fromUtf8(family)) {
        return false;
    }
    for (const char32_t character : text.toUcs4()) {
        if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Format) {
            continue;
        }
        if (!raw.supportsCharacter(character)) {
            return false;
        }
    }
    return true;
}

// One line's outline with its pen position at the origin. Left to right exactly as TextPath sets it;
// right to left through a layout told the direction, which orders the runs and mirrors what must be.
QPainterPath linePath(const QString& line, const QFont& font, Qt::LayoutDirection direction) {
    QPainterPath path;
    if (direction == Qt::LeftToRight) {
        path.addText(QPointF(0, 0), font, line);
        return path;
    }
    QTextLayout layout(line, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    textLine.setLineWidth(UnboundedLine);
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            path.addPath(raw.pathForGlyph(glyphs[i]).translated(positions[i]));
        }
    }
    return path;
}

// The lines set one under the other, each centred on its own ink, the block's ink centred on `centre`.
QPainterPath setLines(const QStringList& lines, const QFont& font, Qt::LayoutDirection direction,
                      QPointF centre) {
    if (lines.size() == 1) {
        const QPainterPath path = linePath(lines.front(), font, direction);
        return path.translated(centre - path.boundingRect().center());
    }
    const double pitch = QFontMetricsF(font).lineSpacing();
    QPainterPath block;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QPainterPath path = linePath(lines[i], font, direction);
        block.addPath(path.translated(-path.boundingRect().center().x(), static_cast<double>(i) * pitch));
    }
    return block.translated(centre - block.boundingRect().center());
}

// Where the text may be broken onto a new line, as the language's rules allow (between words, and
// between most characters of Japanese and Chinese).
std::vector<qsizetype> breakOpportunities(const QString& text) {
    std::vector<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
        breaks.push_back(at);
    }
    return breaks;
}

// Splits `text` into `count` lines at the breaks that make the widest line narrowest; nothing when
// there are too few breaks.
std::optional<QStringList> evenLines(const QString& text, int count, const std::vector<qsizetype>& breaks,
                                     const QFont& font, Qt::LayoutDirection direction) {
    if (count == 1) {
        return QStringList{text.trimmed()};
    }
    if (breaks.size() < static_cast<std::size_t>(count - 1)) {
        return std::nullopt;
    }
    std::map<std::pair<qsizetype, qsizetype>, double> widths;
    const auto width = [&](qsizetype from, qsizetype to) {
        const auto key = std::pair{from, to};
        if (const auto found = widths.find(key); found != widths.end()) {
            return found->second;
        }
        const QString line = text.mid(from, to - from).trimmed();
        const double measured = line.isEmpty() ? std::numeric_limits<double>::infinity()
                                               : linePath(line, font, direction).boundingRect().width();
        widths.emplace(key, measured);
        return measured;
    };
    // Every choice of count − 1 breaks, in order; the texts are short.
    std::vector<std::size_t> chosen(static_cast<std::size_t>(count - 1));
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        chosen[i] = i;
    }
    std::optional<std::vector<std::size_t>> best;
    double bestWidth = std::numeric_limits<double>::infinity();
    while (true) {
        double widest = 0;
        qsizetype from = 0;
        for (const std::size_t index : chosen) {
            widest = std::max(widest, width(from, breaks[index]));
            from = breaks[index];
        }
        widest = std::max(widest, width(from, text.size()));
        if (widest < bestWidth) {
            bestWidth = widest;
            best = chosen;
        }
        // The next combination.
        std::size_t i = chosen.size();
        while (i > 0 && chosen[i - 1] == breaks.size() - chosen.size() + i - 1) {
            --i;
        }
        if (i == 0) {
            break;
        }
        ++chosen[i - 1];
        for (std::size_t j = i; j < chosen.size(); ++j) {
            chosen[j] = chosen[j - 1] + 1;
        }
    }
    if (!best || std::isinf(bestWidth)) {
        return std::nullopt;
    }
    QStringList lines;
    qsizetype from = 0;
    for (const std::size_t index : *best) {
        lines << text.mid(from, breaks[index] - from).trimmed();
        from = breaks[index];
    }
    lines << text.mid(from).trimmed();
    return lines;
}

} // namespace

const Language& English() {
    static const Language english = [] {
        using namespace pictures;
        Language language;
        language.words = {latin(LogoHint),
                          latin(TutorialTitle),
                          {latin(TutorialSteps[0]), latin(TutorialSteps[1]), latin(TutorialSteps[2]),
                           latin(TutorialSteps[3])},
                          latin(TutorialHint),
                          latin(GameOverTitle),
                          latin(GameOverHint)};
        language.faces = {{std::string(TitleFamily)}, {std::string(TextFamily)}, Qt::LeftToRight};
        return language;
    }();
    return english;
}

Typefaces TypefacesFor(const std::string& code) {
    // Sawarabi Gothic: a small Japanese gothic (1.8 MB installed) with some 4,500 kanji.
    if (code == "ja") {
        return {{"Sawarabi Gothic"}, {"Sawarabi Gothic"}, Qt::LeftToRight};
    }
    // WenQuanYi Micro Hei: a compact sans-serif with the Chinese forms of the Han characters.
    if (code == "zh_CN") {
        return {{"WenQuanYi Micro Hei"}, {"WenQuanYi Micro Hei"}, Qt::LeftToRight};
    }
    const Qt::LayoutDirection direction = QLocale(fromUtf8(code)).textDirection();
    // URW Bookman has Latin, Greek and Cyrillic but no Hebrew or Arabic; DejaVu Sans has all of them.
    if (direction == Qt::RightToLeft) {
        return {{std::string(TextFamily)}, {std::string(TextFamily)}, direction};
    }
    return {{std::string(TitleFamily), std::string(TextFamily)}, {std::string(TextFamily)}, direction};
}

Language Translated(const std::string& code) {
    using namespace pictures;
    Language language;
    language.code = code;
    language.words = {translated(LogoHint),
                      translated(TutorialTitle),
                      {translated(TutorialSteps[0]), translated(TutorialSteps[1]), translated(TutorialSteps[2]),
                       translated(TutorialSteps[3])},
                      translated(TutorialHint),
                      translated(GameOverTitle),
                      translated(GameOverHint)};
    language.faces = TypefacesFor(code);
    return language;
}

FittedText FitText(const QString& text, const TextStyle& style, const TextFrame& frame, const Typefaces& faces) {
    const std::vector<std::string>& families = style.face == Face::Title ? faces.title : faces.text;
    const auto family = std::find_if(families.begin(), families.end(), [&](const std::string& candidate) {
        return hasEveryCharacter(candidate, style.weight, text);
    });
    if (family == families.end()) {
        throw std::runtime_error("no typeface of the language has every letter of \"" + text.toStdString() +
                                 "\"");
    }
    const std::vector<qsizetype> breaks = breakOpportunities(text);
    for (int size = static_cast<int>(std::lround(style.pixelSize)); size >= MinPixelSize; --size) {
        const QFont font = LetteringFont(*family, size, style.weight);
        for (int count = 1; count <= MaxLines; ++count) {
            const std::optional<QStringList> lines = evenLines(text, count, breaks, font, faces.direction);
            if (!lines) {
                break;
            }
            QPainterPath path =
                setLines(*lines, font, faces.direction, count == 1 ? frame.anchor : frame.box.center());
            const QRectF ink = path.boundingRect();
            if (ink.height() > frame.box.height()) {
                break;
            }
            if (frame.box.contains(ink)) {
                return {text, frame.box, std::move(path), *family, size, count};
            }
        }
    }
    throw std::runtime_error("\"" + text.toStdString() + "\" does not fit its frame even at " +
                             std::to_string(MinPixelSize) + " pixels");
}

} // namespace pellora::art
