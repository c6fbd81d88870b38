// The files the renderer writes: names, sizes and kinds of BMP, loading with the game's decoder,
// how far apart the balls look, the pulse, determinism, the English files the same with catalogues or
// without, and the record file script.
#include "ColourMeasure.h"
#include "main_window/PictureFiles.h"
#include "platform/core/BmpDecoder.h"

#include <QCryptographicHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Shrunk to half its size, the art of twice the size is within this of the plain picture on average per
// colour channel (edges drawn at either size differ a little); and at most this share of its 2 × 2
// blocks are one colour, where a blow-up has all.
constexpr double MaxShrunkArtDifference = 4.0;
constexpr double MaxOneColourBlocks = 0.9;

constexpr int BiRgb = 0;
constexpr int BiRle8 = 1;

namespace pictures = pellora::pictures;
constexpr int Cell = pictures::CellPictureSize;
constexpr int Status = pictures::StatusPictureSize;

std::string token(int colour) {
    return std::string(pictures::BallColourTokens.at(static_cast<std::size_t>(colour)));
}

Bytes readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::uint32_t le(const Bytes& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

// Runs the renderer into two fresh folders, with the catalogues given as LANGUAGE=FILE; returns its
// exit code, with its messages on failure.
int render(const QString& images, const QString& pictures, QString& messages, const QStringList& catalogues = {}) {
    QProcess tool;
    tool.start(QStringLiteral(PELLORA_RENDER_TOOL), QStringList{images, pictures} + catalogues);
    tool.waitForFinished(120000);
    messages = QString::fromLocal8Bit(tool.readAllStandardError());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

// The build's own rendering: the Images folder the game runs with.
class Rendered : public testing::Test {
protected:
    static QString images() { return QStringLiteral(PELLORA_IMAGES_DIR); }
    static fs::path image(const std::string& name) { return fs::path(images().toStdString()) / name; }

    static pellora::DecodedBitmap decode(const std::string& name) {
        const Bytes bytes = readFile(image(name));
        return pellora::DecodeBmp(bytes);
    }
};

struct ExpectedFile {
    std::string name;
    int width;
    int height;
    int bitsPerPixel;
    int compression;
};

std::ostream& operator<<(std::ostream& out, const ExpectedFile& file) {
    return out << file.name;
}

std::vector<ExpectedFile> imageFiles() {
    std::vector<ExpectedFile> files{{std::string(pictures::ClearFile), Cell, Cell, 24, BiRgb}};
    for (int colour = 0; colour < pictures::BallColours; ++colour) {
        for (int frame = 0; frame < pictures::FramesPerBall; ++frame) {
            files.push_back({pictures::BallFrameFile(colour, frame), Cell, Cell, 24, BiRgb});
        }
    }
    for (const std::string_view status : pictures::StatusFiles) {
        files.push_back({std::string(status), Status, Status, 8, BiRgb});
    }
    files.push_back({std::string(pictures::LogoFile), 320, 240, 24, BiRgb});
    files.push_back({std::string(pictures::TutorialFile), 320, 240, 8, BiRgb});
    files.push_back({std::string(pictures::GameOverFile), 320, 240, 8, BiRle8});
    return files;
}

TEST_F(Rendered, WritesExactlyTheGamesFileNames) {
    std::set<std::string> expected;
    for (const ExpectedFile& file : imageFiles()) {
        expected.insert(file.name);
    }
    // Listing the folder, not opening by name, so that a wrong letter case shows. The record file
    // lives there too, but it is the build's, not the renderer's.
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(images().toStdString())) {
        written.insert(entry.path().filename().string());
    }
    written.erase("Rec.txt");
    EXPECT_EQ(written, expected);
    EXPECT_EQ(expected.size(), 28u);
}

class RenderedFile : public Rendered, public testing::WithParamInterface<ExpectedFile> {};

TEST_P(RenderedFile, IsAWindowsBmpOfItsKindAndSize) {
    const ExpectedFile& file = GetParam();
    const Bytes bytes = readFile(image(file.name));
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(le(bytes, 2, 4), bytes.size()) << "file size field";
    EXPECT_EQ(le(bytes, 14, 4), 40u) << "information header size";
    EXPECT_EQ(static_cast<std::int32_t>(le(bytes, 18, 4)), file.width);
    EXPECT_EQ(static_cast<std::int32_t>(le(bytes, 22, 4)), file.height) << "bottom-up rows";
    EXPECT_EQ(le(bytes, 26, 2), 1u) << "planes";
    EXPECT_EQ(le(bytes, 28, 2), static_cast<std::uint32_t>(file.bitsPerPixel));
    EXPECT_EQ(le(bytes, 30, 4), static_cast<std::uint32_t>(file.compression));
    const std::uint32_t tableSize = le(bytes, 46, 4);
    if (file.bitsPerPixel == 8) {
        EXPECT_GE(tableSize, 2u);
        EXPECT_LE(tableSize, 256u);
    } else {
        EXPECT_EQ(tableSize, 0u);
    }
    const std::uint32_t pixelOffset = le(bytes, 10, 4);
    EXPECT_EQ(pixelOffset, 54u + 4u * tableSize);
    EXPECT_EQ(le(bytes, 34, 4), bytes.size() - pixelOffset) << "image size field";
}

TEST_P(RenderedFile, LoadsWithTheGamesDecoderAsWithQt) {
    const ExpectedFile& file = GetParam();
    pellora::DecodedBitmap decoded;
    ASSERT_NO_THROW(decoded = decode(file.name));
    ASSERT_EQ(decoded.width, file.width);
    ASSERT_EQ(decoded.height, file.height);
    // Qt's own reader is the second opinion: both must see the same pixels.
    const QImage qt =
        QImage(QString::fromStdString(image(file.name).string())).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(qt.size(), QSize(file.width, file.height));
    int differing = 0;
    for (int y = 0; y < file.height; ++y) {
        for (int x = 0; x < file.width; ++x) {
            differing += decoded.pixels[static_cast<std::size_t>(y * file.width + x)] != qt.pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Images, RenderedFile, testing::ValuesIn(imageFiles()),
                         [](const testing::TestParamInfo<ExpectedFile>& info) {
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// The same picture drawn at twice the size for dense screens: stored in the same form, shrunk back it
// is the plain file's picture, yet it is no blow-up of it; beside it the SHA-256 of the plain file.
TEST_P(RenderedFile, HasArtOfTwiceTheSizeFromTheSameDrawing) {
    const ExpectedFile& file = GetParam();
    const fs::path dense = fs::path(PELLORA_PICTURES_DIR) / pictures::DenseArtFolder / file.name;
    const Bytes bytes = readFile(dense);
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(static_cast<std::int32_t>(le(bytes, 18, 4)), 2 * file.width);
    EXPECT_EQ(static_cast<std::int32_t>(le(bytes, 22, 4)), 2 * file.height);
    EXPECT_EQ(le(bytes, 28, 2), static_cast<std::uint32_t>(file.bitsPerPixel));
    EXPECT_EQ(le(bytes, 30, 4), static_cast<std::uint32_t>(file.compression));

    const QImage plain =
        QImage(QString::fromStdString(image(file.name).string())).convertToFormat(QImage::Format_RGB32);
    const QImage art = QImage(QString::fromStdString(dense.string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(art.size(), plain.size() * 2);
    double difference = 0;
    int oneColourBlocks = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const std::array<QRgb, 4> block{art.pixel(2 * x, 2 * y), art.pixel(2 * x + 1, 2 * y),
                                            art.pixel(2 * x, 2 * y + 1), art.pixel(2 * x + 1, 2 * y + 1)};
            oneColourBlocks += std::all_of(block.begin(), block.end(), [&](QRgb p) { return p == block[0]; });
            for (const int shift : {16, 8, 0}) {
                const auto channel = [shift](QRgb p) { return static_cast<int>((p >> shift) & 0xFFu); };
                int sum = 0;
                for (const QRgb p : block) {
                    sum += channel(p);
                }
                difference += std::abs(sum / 4.0 - channel(plain.pixel(x, y)));
            }
        }
    }
    const int pixels = plain.width() * plain.height();
    EXPECT_LT(difference / (3.0 * pixels), MaxShrunkArtDifference) << "the same picture";
    EXPECT_LT(static_cast<double>(oneColourBlocks) / pixels, MaxOneColourBlocks) << "not a blow-up";

    const auto asBytes = [](const Bytes& data) {
        return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    };
    const Bytes digest = readFile(fs::path(dense).concat(pictures::DenseArtDigestSuffix));
    EXPECT_EQ(
        asBytes(digest),
        QCryptographicHash::hash(asBytes(readFile(image(file.name))), QCryptographicHash::Sha256).toHex());
}

TEST_F(Rendered, RunLengthEncodingPaysOffForTheFlatPicture) {
    const std::size_t uncompressed = 54 + 4 * 256 + 320 * 240;
    EXPECT_LT(readFile(image(std::string(pictures::GameOverFile))).size(), uncompressed / 2);
}

// The colour measure: the mean sRGB colour of the ball's disc, radius 12 around its centre (the
// whole visible face, its mark and highlight included, none of the tile), in CIE L*a*b*.
constexpr double DiscCentreX = 20.0;
constexpr double DiscCentreY = 20.5;
constexpr double DiscRadius = 12.0;
// Clear margins: ΔE76 of 2.3 is a just-noticeable difference; balls must differ by far more in
// colour, and in lightness alone by enough to tell them apart in greyscale.
constexpr double MinDeltaE = 25.0;
constexpr double MinDeltaL = 7.0;

TEST_F(Rendered, RestingBallsDifferClearlyInColourAndLightness) {
    std::vector<pellora::test::Lab> colours;
    for (int colour = 0; colour < pictures::BallColours; ++colour) {
        const pellora::DecodedBitmap ball = decode(pictures::BallFrameFile(colour, 0));
        const pellora::test::Lab lab = pellora::test::ToLab(
            pellora::test::MeanOfDisc(ball.pixels, ball.width, DiscCentreX, DiscCentreY, DiscRadius));
        std::cout << "  " << token(colour) << ": L* " << lab.l << ", a* " << lab.a << ", b* " << lab.b
                  << "\n";
        colours.push_back(lab);
    }
    for (int i = 0; i < pictures::BallColours; ++i) {
        for (int j = i + 1; j < pictures::BallColours; ++j) {
            SCOPED_TRACE(token(i) + " against " + token(j));
            const double deltaE = pellora::test::DeltaE76(colours[i], colours[j]);
            const double deltaL = std::abs(colours[i].l - colours[j].l);
            std::cout << "  " << token(i) << "/" << token(j) << ": dE76 " << deltaE << ", dL* " << deltaL
                      << "\n";
            EXPECT_GE(deltaE, MinDeltaE);
            EXPECT_GE(deltaL, MinDeltaL);
        }
    }
}

// The mean difference of two frames, per channel and pixel, 0..255.
double meanDifference(const pellora::DecodedBitmap& a, const pellora::DecodedBitmap& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            sum += std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xff) -
                            static_cast<int>((b.pixels[i] >> shift) & 0xff));
        }
    }
    return sum / (3.0 * static_cast<double>(a.pixels.size()));
}

TEST_F(Rendered, EachColoursFramesMakeAVisiblePulse) {
    // A mean change of 10 of 255 per channel and pixel: far more than a one-pixel nudge of the ball.
    constexpr double MinFrameChange = 10.0;
    for (int colour = 0; colour < pictures::BallColours; ++colour) {
        SCOPED_TRACE(token(colour));
        const auto first = decode(pictures::BallFrameFile(colour, 0));
        const auto second = decode(pictures::BallFrameFile(colour, 1));
        const auto third = decode(pictures::BallFrameFile(colour, 2));
        const double rising = meanDifference(first, second);
        const double landing = meanDifference(second, third);
        const double settling = meanDifference(third, first);
        std::cout << "  " << token(colour) << ": frame changes " << rising << ", " << landing << ", "
                  << settling << "\n";
        EXPECT_GE(rising, MinFrameChange);
        EXPECT_GE(landing, MinFrameChange);
        EXPECT_GE(settling, MinFrameChange);
    }
}

TEST_F(Rendered, RestingBallsStandOnTheEmptyTile) {
    // Frame 1 is drawn over the empty cell: where the ball and its shadow are not, the pixels are the
    // tile's.
    const auto clear = decode(std::string(pictures::ClearFile));
    constexpr int Last = Cell - 2;
    for (int colour = 0; colour < pictures::BallColours; ++colour) {
        SCOPED_TRACE(token(colour));
        const auto ball = decode(pictures::BallFrameFile(colour, 0));
        for (const auto& [x, y] :
             {std::pair{1, 1}, std::pair{Last, 1}, std::pair{1, Last}, std::pair{Last, Last}}) {
            EXPECT_EQ(ball.pixels[static_cast<std::size_t>(y * Cell + x)],
                      clear.pixels[static_cast<std::size_t>(y * Cell + x)]);
        }
    }
}

TEST(RenderTool, RenderingTwiceGivesIdenticalBytes) {
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    for (const QTemporaryDir* folder : {&first, &second}) {
        QString messages;
        ASSERT_EQ(render(folder->filePath("Images"), folder->filePath("pictures"), messages), 0)
            << messages.toStdString();
    }
    int compared = 0;
    for (const char* sub : {"Images", "pictures"}) {
        const fs::path one = fs::path(first.path().toStdString()) / sub;
        const fs::path two = fs::path(second.path().toStdString()) / sub;
        for (const auto& entry : fs::recursive_directory_iterator(one)) {
            if (entry.is_directory()) {
                continue;
            }
            const fs::path relative = fs::relative(entry.path(), one);
            SCOPED_TRACE(relative.string());
            const Bytes bytes = readFile(entry.path());
            EXPECT_FALSE(bytes.empty());
            EXPECT_TRUE(bytes == readFile(two / relative));
            ++compared;
        }
    }
    // The Images folder; the embedded pictures; in 2x each picture of Images with its file's digest,
    // and the four window pictures.
    EXPECT_EQ(compared, 28 + 8 + 2 * 28 + 4);
}

TEST(RenderTool, TheEnglishFilesAreTheSameWithCatalogues) {
    const QStringList languages = QString::fromUtf8(PELLORA_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (languages.isEmpty()) {
        GTEST_SKIP() << "the build has no catalogue";
    }
    QStringList catalogues;
    for (const QString& language : languages) {
        catalogues << language + QStringLiteral("=" PELLORA_CATALOGUE_DIR "/pellora_") + language + ".qm";
    }
    QTemporaryDir english;
    QTemporaryDir translated;
    ASSERT_TRUE(english.isValid() && translated.isValid());
    QString messages;
    ASSERT_EQ(render(english.filePath("Images"), english.filePath("pictures"), messages), 0) << messages.toStdString();
    ASSERT_EQ(render(translated.filePath("Images"), translated.filePath("pictures"), messages, catalogues), 0)
        << messages.toStdString();
    const fs::path one(english.path().toStdString());
    const fs::path two(translated.path().toStdString());
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(one)) {
        if (entry.is_directory()) {
            continue;
        }
        const fs::path relative = fs::relative(entry.path(), one);
        SCOPED_TRACE(relative.string());
        EXPECT_TRUE(readFile(entry.path()) == readFile(two / relative));
        ++compared;
    }
    EXPECT_EQ(compared, 28 + 8 + 2 * 28 + 4);
    int translatedFiles = 0;
    for (const auto& entry : fs::recursive_directory_iterator(two)) {
        translatedFiles += entry.is_regular_file() && entry.path().extension() == ".png" &&
                           entry.path().parent_path() != two / "pictures";
    }
    // Each language's three pictures with words, at both sizes.
    EXPECT_EQ(translatedFiles, 6 * languages.size());
}

TEST(RenderTool, RefusesWrongArgumentsWithAMessage) {
    QProcess tool;
    tool.start(QStringLiteral(PELLORA_RENDER_TOOL), {QStringLiteral("only-one-folder")});
    tool.waitForFinished(60000);
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_TRUE(tool.readAllStandardError().contains("usage"));
    for (const QString& catalogue : {QStringLiteral("de"), QStringLiteral("de=/no/such/catalogue.qm")}) {
        QTemporaryDir folder;
        QString messages;
        EXPECT_EQ(render(folder.filePath("Images"), folder.filePath("pictures"), messages, {catalogue}), 1);
        EXPECT_TRUE(messages.contains("catalogue", Qt::CaseInsensitive)) << messages.toStdString();
    }
}

// The record file script, against a folder with or without a record in it.
struct RecordCase {
    const char* label;
    bool present;
    std::string before; // the file's content when present
    std::string after;
};

std::ostream& operator<<(std::ostream& out, const RecordCase& c) {
    return out << c.label;
}

class RecordScript : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordScript, WritesARecordOnlyWhenThereIsNone) {
    const RecordCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const fs::path record = fs::path(folder.path().toStdString()) / "Images" / "Rec.txt";
    if (c.present) {
        fs::create_directories(record.parent_path());
        std::ofstream(record, std::ios::binary) << c.before;
    }
    QProcess cmake;
    cmake.start(QStringLiteral(PELLORA_CMAKE), {QString::fromStdString("-DRECORD_FILE=" + record.string()),
                                                QStringLiteral("-P"), QStringLiteral(PELLORA_RECORD_SCRIPT)});
    ASSERT_TRUE(cmake.waitForFinished(60000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
    const Bytes content = readFile(record);
    EXPECT_EQ(std::string(content.begin(), content.end()), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordScript,
    testing::Values(RecordCase{"FreshBuild", false, "", "0\r\n"},
                    RecordCase{"PlayersRecordKept", true, "1234\r\n", "1234\r\n"},
                    RecordCase{"ZeroRecordKept", true, "0\r\n", "0\r\n"},
                    // Even a file the game would refuse is the player's business, not the build's.
                    RecordCase{"EmptyFileKept", true, "", ""},
                    RecordCase{"OddContentKept", true, "77 points\n", "77 points\n"}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.label); });

} // namespace
