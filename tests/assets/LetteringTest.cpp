// The words on the pictures in every language: each text inside its frame in every catalogue of the
// build, English at its designed size and place, wrapping before shrinking, right to left where the
// language is written so, a named typeface for every letter; and the pictures the build carries in
// each language, pixel for pixel what an 8-bit BMP file would show.
#include "assets/BmpWriter.h"
#include "assets/Catalogue.h"
#include "assets/Lettering.h"
#include "assets/Pictures.h"
#include "main_window/PictureFiles.h"

#include <QCoreApplication>
#include <QFont>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellora::art {
namespace {

QStringList buildLanguages() {
    return QString::fromUtf8(PELLORA_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The build's catalogue of `code`, installed while it lives.
class InstalledCatalogue {
public:
    explicit InstalledCatalogue(const QString& code) {
        loaded_ = translator_.load(QStringLiteral(PELLORA_CATALOGUE_DIR "/pellora_") + code + ".qm");
        QCoreApplication::installTranslator(&translator_);
    }
    ~InstalledCatalogue() { QCoreApplication::removeTranslator(&translator_); }
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;
    bool Loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

std::vector<FittedText> allLettering(const Language& language) {
    std::vector<FittedText> all;
    for (auto lettering : {LogoLettering, TutorialLettering, GameOverLettering}) {
        const std::vector<FittedText> texts = lettering(language);
        all.insert(all.end(), texts.begin(), texts.end());
    }
    return all;
}

TEST(Lettering, EnglishIsSetOnOneLineAtTheSizesThePicturesWereDrawnWith) {
    // The hint, the tutorial's title, its four steps, its hint, the game-over title and its hint.
    const std::vector<int> designed{10, 21, 11, 11, 11, 11, 10, 50, 10};
    const std::vector<FittedText> english = allLettering(English());
    ASSERT_EQ(english.size(), designed.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        SCOPED_TRACE(english[i].text.toStdString());
        EXPECT_EQ(english[i].lines, 1);
        EXPECT_EQ(english[i].pixelSize, designed[i]);
        EXPECT_TRUE(english[i].frame.contains(english[i].path.boundingRect()));
    }
}

TEST(Lettering, EveryLanguageOfTheBuildFitsEachTextInsideItsFrameInTheLanguagesOwnTypeface) {
    const QStringList languages = buildLanguages();
    if (languages.isEmpty()) {
        GTEST_SKIP() << "the build has no catalogue";
    }
    const std::vector<FittedText> english = allLettering(English());
    for (const QString& code : languages) {
        SCOPED_TRACE(code.toStdString());
        const InstalledCatalogue catalogue(code);
        ASSERT_TRUE(catalogue.Loaded());
        const Language language = Translated(code.toStdString());
        std::vector<FittedText> texts;
        ASSERT_NO_THROW(texts = allLettering(language));
        ASSERT_EQ(texts.size(), english.size());
        int translated = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const FittedText& text = texts[i];
            SCOPED_TRACE(text.text.toStdString());
            translated += text.text != english[i].text;
            EXPECT_FALSE(text.path.isEmpty());
            EXPECT_EQ(text.frame, english[i].frame);
            EXPECT_TRUE(text.frame.contains(text.path.boundingRect()))
                << "ink outside its frame at " << text.pixelSize << " pixels on " << text.lines << " lines";
            EXPECT_GE(text.pixelSize, MinPixelSize);
            // Only the test language, with letters made up to catch what escapes, may need a fallback.
            if (code != QLatin1String("en_XA")) {
                const Typefaces& faces = language.faces;
                const std::string& own = (i == 1 || i == 7) ? faces.title.front() : faces.text.front();
                EXPECT_EQ(text.family, own);
            }
        }
        EXPECT_GT(translated, 0) << "words from the catalogue";
    }
}

// One frame for the behaviour of fitting: a caption's size in a box of a given height.
struct FitCase {
    const char* name;
    QString text;
    std::string language;
    double boxHeight;
    int lines;      // expected
    bool designed;  // set at its designed size
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) {
    return out << c.name;
}

constexpr double BoxWidth = 120;
constexpr TextStyle Caption{Face::Text, QFont::Bold, 11};

class Fitting : public testing::TestWithParam<FitCase> {};

TEST_P(Fitting, WrapsWhereTheFrameHasRoomThenShrinks) {
    const FitCase& c = GetParam();
    const QRectF box(0, 0, BoxWidth, c.boxHeight);
    const FittedText fitted = FitText(c.text, Caption, {box, box.center()}, TypefacesFor(c.language));
    EXPECT_EQ(fitted.lines, c.lines);
    EXPECT_EQ(fitted.pixelSize == 11, c.designed) << fitted.pixelSize << " pixels";
    EXPECT_TRUE(box.contains(fitted.path.boundingRect()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fitting,
    testing::Values(FitCase{"FitsAsDesigned", "Click a ball", "", 16, 1, true},
                    FitCase{"WrapsInATallBox", "Klicke, wohin die Kugel rollen soll", "de", 40, 2, true},
                    FitCase{"ThreeLinesWhenTwoAreTooWide",
                            "Klicke auf das Feld, wohin die Kugel rollen soll", "de", 60, 3, true},
                    FitCase{"ShrinksInALowBox", "Klicke, wohin sie soll", "de", 12, 1, false},
                    FitCase{"JapaneseWrapsWithoutSpaces", QStringLiteral("並ばなければ新しいボールが3つ"), "ja",
                            40, 2, true},
                    FitCase{"HebrewWraps", QStringLiteral("אין שורה? שלושה כדורים חדשים"), "he", 40, 2, true}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(Lettering, RefusesWhatNoTypefaceDrawsOrNoSizeFits) {
    const QRectF box(0, 0, BoxWidth, 16);
    EXPECT_THROW(FitText(QStringLiteral("遊び方"), Caption, {box, box.center()}, English().faces),
                 std::runtime_error)
        << "Latin faces have no kanji";
    const QRectF tiny(0, 0, 20, 6);
    EXPECT_THROW(FitText("Unbreakablewordthatnevernarrows", Caption, {tiny, tiny.center()}, English().faces),
                 std::runtime_error);
}

// The leftmost shape of the text's outline, as a box.
QRectF leftmostShape(const QPainterPath& path) {
    QRectF leftmost;
    for (const QPolygonF& shape : path.toSubpathPolygons()) {
        const QRectF box = shape.boundingRect();
        if (leftmost.isNull() || box.left() < leftmost.left()) {
            leftmost = box;
        }
    }
    return leftmost;
}

// Set right to left, a Hebrew sentence that begins with a Latin name ends, full stop and all, on the
// left; guessed from its first letter, the whole line would run left to right.
TEST(Lettering, HebrewIsSetRightToLeft) {
    const QRectF box(0, 0, BoxWidth, 16);
    const QString sentence = QStringLiteral("Pellora שלום.");
    const FittedText hebrew = FitText(sentence, Caption, {box, box.center()}, TypefacesFor("he"));
    const QRectF dot = leftmostShape(hebrew.path);
    EXPECT_LT(dot.height(), 3.0) << "the full stop first from the left";
    Typefaces leftToRight = TypefacesFor("he");
    leftToRight.direction = Qt::LeftToRight;
    const FittedText wrong = FitText(sentence, Caption, {box, box.center()}, leftToRight);
    EXPECT_GT(leftmostShape(wrong.path).height(), 3.0) << "set left to right, a letter comes first";
}

// The build's pictures in each language are exactly the pixels of an 8-bit BMP file of the picture,
// drawn from the same words, at both sizes.
TEST(TranslatedPictures, AreThePixelsOfAnEightBitBmpFile) {
    const QStringList languages = buildLanguages();
    if (languages.isEmpty()) {
        GTEST_SKIP() << "the build has no catalogue";
    }
    const QString code = languages.front();
    const InstalledCatalogue catalogue(code);
    ASSERT_TRUE(catalogue.Loaded());
    const Language language = Translated(code.toStdString());
    for (const WordPicture& picture : WordPictures()) {
        for (const int scale : {1, DenseScale}) {
            SCOPED_TRACE(picture.name + " at " + std::to_string(scale));
            const std::vector<std::uint8_t> bmp = EncodeBmp(picture.render(scale, language), BmpKind::Indexed8);
            const QImage expected =
                QImage::fromData(bmp.data(), static_cast<int>(bmp.size()), "BMP").convertToFormat(QImage::Format_RGB32);
            const QString carried = QStringLiteral(PELLORA_PICTURES_DIR "/") + code + "/" +
                                    (scale == 1 ? QString() : QStringLiteral("2x/")) +
                                    QString::fromStdString(pictures::TranslatedArtName(picture.name));
            const QImage shown = QImage(carried, "PNG").convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(shown.size(), QSize(320, 240) * scale);
            EXPECT_TRUE(shown == expected);
        }
    }
}

} // namespace
} // namespace pellora::art
