// The game's own pictures on a screen of any density, over the pictures the build renders: each drawn
// from the art of twice the size (at 2, pixel for pixel; at 1.25, 1.5 and 1.75, that art scaled
// smoothly), never the plain file blown up; at 1, the files themselves. A picture the player replaced or
// broke is shown as it always was, while the others keep their sharp art. The process's density comes
// from QT_SCALE_FACTOR, one ctest entry per density (CMakeLists.txt). With a catalogue installed, the
// pictures with words are the language's own drawing at the screen's density, over the build's files
// only.
#include "main_window/EmbeddedPictures.h"
#include "platform/Language.h"
#include "main_window/PictureFiles.h"
#include "main_window/StandInPictures.h"
#include "side_windows/Unit2.h"
#include "side_windows/Unit4.h"
#include "tests/main_window/MainWindowFixture.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedErrors.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace pellora::testing {
namespace {

constexpr int Pitch = TDrawGrid::Pitch;
constexpr int CellPixels = TDrawGrid::CellSize;
constexpr QSize CellSize{CellPixels, CellPixels};
constexpr QSize StatusSize{pictures::StatusPictureSize, pictures::StatusPictureSize};
constexpr QSize CommandSize{60, 60};
constexpr QSize SidePictureSize{320, 240};
// The ball of (0, 0), the cell whose screen pixels start on a whole pixel at every density.
constexpr int BallColour = 1;
// Where the art is scaled to a fractional density, what is shown is within this of the art scaled
// smoothly, on average per colour channel; the plain file blown up to the same size is at least
// BlownUpDistance off (3 to 6 for these pictures).
constexpr double ScaledArtTolerance = 0.5;
constexpr double BlownUpDistance = 2.0;
// At ratio 2, at most this share of a picture's aligned 2 × 2 blocks are one colour (0.03 for a ball,
// 0.8 for the flat game-over picture), where the plain file blown up has all of them.
constexpr double MaxOneColourBlocks = 0.9;

qreal density() {
    return qApp->devicePixelRatio();
}

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// What a widget shows, in the screen's own pixels.
QImage screenPixels(QWidget& widget) {
    QImage image = rgb(widget.grab().toImage());
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage buildFile(std::string_view file) {
    return rgb(QImage(QStringLiteral(PELLORA_IMAGES_DIR "/") + QString::fromUtf8(file.data(), file.size())));
}

QImage denseArt(std::string_view file) {
    return rgb(QImage(QString::fromStdString(pictures::DenseArtResource(file))));
}

// Each layout pixel of `layout` as `factor` × `factor` screen pixels: a picture blown up.
QImage blownUp(const QImage& layout, int factor) {
    return rgb(layout).scaled(layout.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Where `shown` differs from `expected`: their sizes, or the first pixel that differs. Nothing when
// they agree.
std::optional<std::string> difference(const QImage& shown, const QImage& expected) {
    const auto size = [](const QImage& image) {
        return std::to_string(image.width()) + " x " + std::to_string(image.height());
    };
    if (shown.size() != expected.size()) {
        return size(shown) + " pixels instead of " + size(expected);
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " is " +
                       ColourName(shown.pixel(x, y)) + " instead of " + ColourName(expected.pixel(x, y));
            }
        }
    }
    return std::nullopt;
}

// The mean difference per colour channel over the pixels both pictures have.
double meanDifference(const QImage& a, const QImage& b) {
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    double sum = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * width * height);
}

// The share of the picture's aligned 2 × 2 blocks that are one colour: all of them in a picture blown
// up from half its size.
double shareOfOneColourBlocks(const QImage& image) {
    int blocks = 0;
    int flat = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            ++blocks;
            flat +=
                p == image.pixel(x + 1, y) && p == image.pixel(x, y + 1) && p == image.pixel(x + 1, y + 1);
        }
    }
    return blocks == 0 ? 1.0 : static_cast<double>(flat) / blocks;
}

// A picture on the screen, and where it comes from.
struct Shown {
    const char* what;
    QImage screen;
    QImage file;  // the plain picture, in layout pixels
    QImage dense; // the same drawn at twice the size
};

class DenseArt : public MainWindowTest {
protected:
    DenseArt() { UseBuildPictures(); }

    // The build's own pictures in place of the fixture's flat ones.
    void UseBuildPictures() {
        for (const std::string& file : pictures::AllFiles()) {
            QFile::remove(PictureFile(file));
            QFile::copy(QStringLiteral(PELLORA_IMAGES_DIR "/") + QString::fromStdString(file),
                        PictureFile(file));
        }
    }

    void OpenWindows() {
        CreateMainWindow();
        // clang-format off
        SetBoard({"12.......",
                  ".........",
                  ".........",
                  ".........",
                  ".........",
                  ".........",
                  ".........",
                  ".........",
                  "........."});
        // clang-format on
        ASSERT_TRUE(ShowActive(*form));
        // Keyboard focus elsewhere, so that no focus rectangle lies over the cells.
        form->Edit1->setFocus();
        form->RepaintBoard();
        splash = CreateForm<TForm2>();
        gameOver = CreateForm<TForm4>();
    }

    // Cell (col, row) of the board in screen pixels, at a density that puts it on whole pixels.
    QImage Cell(int col, int row) {
        const int ratio = static_cast<int>(density());
        return screenPixels(*form->DrawGrid1)
            .copy(col * Pitch * ratio, row * Pitch * ratio, CellPixels * ratio, CellPixels * ratio);
    }

    std::unique_ptr<TForm2> splash;
    std::unique_ptr<TForm4> gameOver;
};

TEST_F(DenseArt, EachPictureIsDrawnAtTheScreensDensityFromArtOfAtLeastThatDensity) {
    OpenWindows();
    const qreal ratio = density();
    const auto cellAt00 = [&] {
        const QSize size = (QSizeF(CellSize) * ratio).toSize();
        return screenPixels(*form->DrawGrid1).copy(QRect(QPoint(0, 0), size));
    };
    const std::string ball = pictures::BallFrameFile(BallColour, 0);
    const std::string status = std::string(pictures::StatusFiles[0]);
    const auto embedded = [](const char* name) {
        return std::pair{rgb(QImage(QStringLiteral(":/pictures/") + QLatin1String(name))),
                         rgb(QImage(QString::fromStdString(pictures::DenseArtResource(name))))};
    };
    const auto [restart, denseRestart] = embedded("Restart.bmp");
    const Shown pictures[] = {
        {"a cell with a ball", cellAt00(), buildFile(ball), denseArt(ball)},
        {"the status picture", screenPixels(*form->Image1), buildFile(status), denseArt(status)},
        {"a command picture", screenPixels(*form->Image2), restart, denseRestart},
        {"the splash", screenPixels(*splash->Image1), buildFile(pictures::LogoFile),
         denseArt(pictures::LogoFile)},
        {"the game-over picture", screenPixels(*gameOver->Image1), buildFile(pictures::GameOverFile),
         denseArt(pictures::GameOverFile)},
    };
    for (const Shown& shown : pictures) {
        SCOPED_TRACE(shown.what);
        ASSERT_FALSE(shown.file.isNull());
        ASSERT_EQ(shown.dense.size(), shown.file.size() * 2) << "the art at twice the size";
        const QSize screenSize = (QSizeF(shown.file.size()) * ratio).toSize();
        EXPECT_LE(std::abs(shown.screen.width() - screenSize.width()), 1);
        EXPECT_LE(std::abs(shown.screen.height() - screenSize.height()), 1);
        if (ratio == 1.0) {
            EXPECT_EQ(difference(shown.screen, shown.file), std::nullopt) << "the file itself";
        } else if (ratio == 2.0) {
            EXPECT_EQ(difference(shown.screen, shown.dense), std::nullopt)
                << "the art of twice the size, pixel for pixel";
            EXPECT_LT(shareOfOneColourBlocks(shown.screen), MaxOneColourBlocks) << "not the file blown up";
        } else {
            const QImage scaledArt =
                shown.dense.scaled(screenSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QImage blownUpFile =
                shown.file.scaled(screenSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            EXPECT_LE(meanDifference(shown.screen, scaledArt), ScaledArtTolerance)
                << "the art of twice the size, scaled smoothly";
            EXPECT_GT(meanDifference(shown.screen, blownUpFile), BlownUpDistance) << "not the file blown up";
        }
    }
}

TEST_F(DenseArt, TheWindowIconIsDrawnAtTheScreensDensity) {
    CreateMainWindow();
    const qreal ratio = density();
    constexpr int IconSize = 32;
    const QImage shown = form->windowIcon().pixmap(QSize(IconSize, IconSize), ratio).toImage();
    const QImage expected = QImage(QStringLiteral(":/pictures/Icon32.png"));
    const QImage dense = QImage(QStringLiteral(":/pictures/Icon64.png"));
    ASSERT_EQ(dense.size(), expected.size() * 2);
    const auto argb = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    if (ratio == 1.0) {
        EXPECT_EQ(argb(shown), argb(expected));
    } else if (ratio == 2.0) {
        EXPECT_EQ(argb(shown), argb(dense));
    } else {
        EXPECT_EQ(shown.size(), QSize(IconSize, IconSize) * ratio);
    }
}

// How the player may have changed a picture file, and what the game then shows in its place.
struct Change {
    const char* name;
    std::function<void(const WorkingFolder&, const QString& file)> apply;
    const char* report; // the message, after "Cannot open file " and the path for that one; none: nullptr
    bool ownPixels;     // the file's pixels are shown; otherwise its stand-in (or nothing, where none)
};

const Change Changes[] = {
    {"another BMP picture",
     [](const WorkingFolder& folder, const QString& file) {
         const QImage build(folder.Path() + "/" + file);
         QImage own(build.size(), QImage::Format_RGB32);
         own.fill(QColor(30, 200, 90));
         folder.WriteBmp(file, own);
     },
     nullptr, true},
    // The same pixels even, only the density the header states is another: still the player's file.
    {"the same size, one byte other",
     [](const WorkingFolder& folder, const QString& file) {
         constexpr int PixelsPerMetreOffset = 14 + 24;
         QByteArray bytes = folder.ReadFile(file);
         bytes[PixelsPerMetreOffset] = static_cast<char>(bytes[PixelsPerMetreOffset] ^ 0x01);
         folder.WriteFile(file, bytes);
     },
     nullptr, true},
    {"missing",
     [](const WorkingFolder& folder, const QString& file) { QFile::remove(folder.Path() + "/" + file); },
     "Cannot open file ", false},
    {"not a BMP",
     [](const WorkingFolder& folder, const QString& file) {
         folder.WriteFile(file, "Words, not a picture.");
     },
     "Bitmap image is not valid.", false},
    {"empty", [](const WorkingFolder& folder, const QString& file) { folder.WriteFile(file, {}); }, nullptr,
     false},
};

// A picture of the player's, where the game shows it.
struct PlayerPicture {
    std::string file;
    std::function<QImage()> screen;
    std::function<QImage()> standIn; // nothing: the picture stays empty
};

TEST_F(DenseArt, APlayersPictureIsShownAsEverWhileTheOthersKeepTheirArt) {
    if (density() != 2.0) {
        GTEST_SKIP() << "at device pixel ratio 2 only";
    }
    const std::string ballFile = pictures::BallFrameFile(BallColour, 0);
    const std::string statusFile = std::string(pictures::StatusFiles[0]);
    const std::string otherBall = pictures::BallFrameFile(2, 0);
    const PlayerPicture players[] = {
        {ballFile, [this] { return Cell(0, 0); }, [] { return StandInBallFrame(BallColour, 0); }},
        {statusFile, [this] { return screenPixels(*form->Image1); },
         [] { return StandInStatus(StatusPicture::Pick); }},
        {std::string(pictures::GameOverFile), [this] { return screenPixels(*gameOver->Image1); }, nullptr},
    };
    for (const PlayerPicture& player : players) {
        for (const Change& change : Changes) {
            SCOPED_TRACE(::testing::Message() << player.file << ", " << change.name);
            CloseMainWindow();
            splash.reset();
            gameOver.reset();
            ResetGame();
            UseFixedDraws();
            UseBuildPictures();
            change.apply(folder, PictureFile(player.file));
            const QByteArray fileBytes = folder.ReadFile(PictureFile(player.file));
            RecordedErrors errors;
            OpenWindows();

            QStringList reports;
            if (change.report != nullptr) {
                const std::string report = change.report;
                reports << QString::fromStdString(
                    report == "Cannot open file " ? report + pictures::Spelled(player.file) + "." : report);
            }
            EXPECT_EQ(errors.Texts(), reports) << "the same message as on a plain screen";

            const QImage screen = player.screen();
            if (change.ownPixels) {
                EXPECT_EQ(difference(screen, blownUp(QImage::fromData(fileBytes, "BMP"), 2)), std::nullopt)
                    << "the file's own pixels";
            } else if (player.standIn) {
                EXPECT_EQ(difference(screen, blownUp(player.standIn(), 2)), std::nullopt) << "the stand-in";
            } else {
                EXPECT_TRUE(gameOver->Image1->Picture().Empty());
            }
            // Every other picture: its art of twice the size.
            if (player.file != ballFile) {
                EXPECT_EQ(difference(Cell(0, 0), denseArt(ballFile)), std::nullopt);
            }
            EXPECT_EQ(difference(Cell(1, 0), denseArt(otherBall)), std::nullopt);
            EXPECT_EQ(difference(Cell(4, 4), denseArt(pictures::ClearFile)), std::nullopt);
            if (player.file != statusFile) {
                EXPECT_EQ(difference(screenPixels(*form->Image1), denseArt(statusFile)), std::nullopt);
            }
            EXPECT_EQ(difference(screenPixels(*splash->Image1), denseArt(pictures::LogoFile)), std::nullopt);
        }
    }
}

// A language the build draws its pictures in: the first of its catalogues.
QString buildLanguage() {
    return QString::fromUtf8(PELLORA_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts).value(0);
}

QImage translatedArt(const QString& language, std::string_view file, bool dense) {
    return rgb(QImage(QString::fromStdString(pictures::TranslatedArtResource(language.toStdString(), file, dense))));
}

class TranslatedArt : public DenseArt {
protected:
    void SetUp() override {
        language = buildLanguage();
        if (language.isEmpty()) {
            GTEST_SKIP() << "the build has no catalogue";
        }
        ASSERT_TRUE(InstallCatalogue(language));
    }
    void TearDown() override { InstallCatalogue({}); }

    // What is expected on this screen of the language's drawing of `file`: at 1 its plain drawing, at 2
    // its dense one, between them the dense one scaled smoothly.
    static void ExpectLanguagesPicture(const QImage& screen, std::string_view file, const QString& language) {
        const qreal ratio = density();
        const QImage plain = translatedArt(language, file, false);
        const QImage dense = translatedArt(language, file, true);
        ASSERT_EQ(plain.size(), SidePictureSize);
        ASSERT_EQ(dense.size(), SidePictureSize * 2);
        ASSERT_NE(difference(plain, buildFile(file)), std::nullopt) << "words other than the English";
        if (ratio == 1.0) {
            EXPECT_EQ(difference(screen, plain), std::nullopt) << "the language's drawing";
        } else if (ratio == 2.0) {
            EXPECT_EQ(difference(screen, dense), std::nullopt) << "the language's drawing at twice the size";
        } else {
            const QSize screenSize = (QSizeF(SidePictureSize) * ratio).toSize();
            EXPECT_LE(meanDifference(screen, dense.scaled(screenSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
                      ScaledArtTolerance);
        }
    }

    QString language;
};

TEST_F(TranslatedArt, TheSplashTutorialAndGameOverShowTheLanguagesDrawingAtTheScreensDensity) {
    OpenWindows();
    {
        SCOPED_TRACE("the splash");
        ExpectLanguagesPicture(screenPixels(*splash->Image1), pictures::LogoFile, language);
    }
    QTest::mouseClick(splash->Image1, Qt::LeftButton);
    {
        SCOPED_TRACE("the tutorial");
        ExpectLanguagesPicture(screenPixels(*splash->Image1), pictures::TutorialFile, language);
    }
    {
        SCOPED_TRACE("the game-over picture");
        ExpectLanguagesPicture(screenPixels(*gameOver->Image1), pictures::GameOverFile, language);
    }
    // The pictures without words are the same in every language.
    if (density() == 2.0) {
        EXPECT_EQ(difference(Cell(4, 4), denseArt(pictures::ClearFile)), std::nullopt);
    }
}

TEST_F(TranslatedArt, APlayersOwnPictureIsShownAsItIsInAnyLanguage) {
    const std::string logo(pictures::LogoFile);
    Changes[0].apply(folder, PictureFile(logo));
    const QImage own = rgb(QImage::fromData(folder.ReadFile(PictureFile(logo)), "BMP"));
    OpenWindows();
    const qreal ratio = density();
    const QImage expected =
        ratio == 1.0 ? own : own.scaled((QSizeF(own.size()) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(difference(screenPixels(*splash->Image1), expected), std::nullopt) << "the player's own pixels";
    SCOPED_TRACE("the game-over picture, still the build's");
    ExpectLanguagesPicture(screenPixels(*gameOver->Image1), pictures::GameOverFile, language);
}

} // namespace
} // namespace pellora::testing
