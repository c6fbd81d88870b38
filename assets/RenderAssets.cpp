// pellora_render_assets IMAGES_DIR PICTURES_DIR [LANGUAGE=CATALOGUE.qm ...]
//
// Renders every picture of the game: the BMP files the game reads from IMAGES_DIR, and the PNG and
// BMP files compiled into the program into PICTURES_DIR; in PICTURES_DIR/2x the BMP pictures drawn at
// twice the size, each picture of IMAGES_DIR with the SHA-256 of its file beside it. For each
// LANGUAGE ("de", "pt_BR") the pictures with words again, their words from the Qt catalogue given,
// as PNG in PICTURES_DIR/LANGUAGE and at twice the size in PICTURES_DIR/LANGUAGE/2x. The folders are
// created if missing. The same sources always give the same bytes, and the English files are the same
// with or without catalogues. Exits with 1 and a message on standard error on failure: a catalogue
// that does not load, a language none of whose typefaces has a letter of its words, words that fit
// their frame in no way.
#include "assets/BmpWriter.h"
#include "assets/Catalogue.h"
#include "assets/Quantiser.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>

namespace {

// 96 dots per inch, the density the main window is laid out for.
constexpr int DotsPerMetre = 3780;
// What an 8-bit BMP's colour table holds at most.
constexpr int MaxBmpColours = 256;

// With `smallest`, zlib's strongest compression; otherwise its default, which the English pictures
// were written with.
std::vector<std::uint8_t> encodePng(QImage image, bool smallest = false) {
    constexpr int StrongestCompression = 0; // Qt's "quality" for PNG: 0 compresses most
    image.setDotsPerMeterX(DotsPerMetre);
    image.setDotsPerMeterY(DotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG", smallest ? StrongestCompression : -1)) {
        throw std::runtime_error("cannot encode a PNG picture");
    }
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> hexDigest(const std::vector<std::uint8_t>& bytes) {
    const QByteArray hex =
        QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                 QCryptographicHash::Sha256)
            .toHex();
    return {hex.begin(), hex.end()};
}

struct Catalogue {
    std::string language;
    QString file;
};

// "de=/path/pellora_de.qm" → {"de", "/path/pellora_de.qm"}. A language code is letters and underscores.
Catalogue parseCatalogue(const QString& argument) {
    static const QRegularExpression form(QStringLiteral("^([A-Za-z]+(?:_[A-Za-z0-9]+)*)=(.+)$"));
    const QRegularExpressionMatch match = form.match(argument);
    if (!match.hasMatch()) {
        throw std::runtime_error("not LANGUAGE=CATALOGUE.qm: " + argument.toStdString());
    }
    return {match.captured(1).toStdString(), match.captured(2)};
}

// The pictures with words in `catalogue`'s language, at scale 1 and at DenseScale, each with a table of
// 256 colours as an 8-bit BMP file holds it: a quarter of the program's size in full colour, for a logo
// that looks the same.
void renderLanguage(const Catalogue& catalogue, const std::filesystem::path& picturesDir) {
    using namespace pellora::art;
    QTranslator translator;
    if (!translator.load(catalogue.file)) {
        throw std::runtime_error("cannot load the catalogue " + catalogue.file.toStdString());
    }
    QCoreApplication::installTranslator(&translator);
    const Language language = Translated(catalogue.language);
    QCoreApplication::removeTranslator(&translator);
    const std::filesystem::path folder = picturesDir / catalogue.language;
    const std::filesystem::path denseFolder = folder / pellora::pictures::DenseArtFolder;
    std::filesystem::create_directories(denseFolder);
    for (const WordPicture& picture : WordPictures()) {
        const std::string name = pellora::pictures::TranslatedArtName(picture.name);
        try {
            for (const auto& [scale, place] : {std::pair{1, folder}, std::pair{DenseScale, denseFolder}}) {
                WriteFile(place / name,
                          encodePng(AsStored(picture.render(scale, language), BmpKind::Indexed8), true));
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(catalogue.language + ", " + picture.name + ": " + error.what());
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s IMAGES_DIR PICTURES_DIR [LANGUAGE=CATALOGUE.qm ...]\n", argv[0]);
        return 1;
    }
    // Lettering needs the font database, which needs an application, but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        using namespace pellora::art;
        const std::filesystem::path imagesDir(argv[1]);
        const std::filesystem::path picturesDir(argv[2]);
        const std::filesystem::path denseDir = picturesDir / pellora::pictures::DenseArtFolder;
        // A wrong argument is told before anything is drawn.
        std::vector<Catalogue> catalogues;
        for (int i = 3; i < argc; ++i) {
            catalogues.push_back(parseCatalogue(QString::fromLocal8Bit(argv[i])));
            if (!QFileInfo(catalogues.back().file).isFile()) {
                throw std::runtime_error("no catalogue " + catalogues.back().file.toStdString());
            }
        }
        std::filesystem::create_directories(imagesDir);
        std::filesystem::create_directories(denseDir);
        const auto digestFile = [&](const std::string& name) {
            return denseDir / (name + std::string(pellora::pictures::DenseArtDigestSuffix));
        };
        for (const ImageFile& file : ImageFiles()) {
            const std::vector<std::uint8_t> bytes = EncodeBmp(file.render(1), file.kind);
            WriteFile(imagesDir / file.name, bytes);
            WriteFile(digestFile(file.name), hexDigest(bytes));
            WriteFile(denseDir / file.name, EncodeBmp(file.render(DenseScale), file.kind));
        }
        for (const EmbeddedFile& file : EmbeddedFiles()) {
            if (file.name.ends_with(".bmp")) {
                if (file.colours != MaxBmpColours || file.transparent) {
                    throw std::runtime_error(file.name + ": a BMP picture has 256 colours and no transparency");
                }
                WriteFile(picturesDir / file.name, EncodeBmp(file.render(1), BmpKind::Indexed8));
                WriteFile(denseDir / file.name, EncodeBmp(file.render(DenseScale), BmpKind::Indexed8));
                continue;
            }
            QImage image = file.render(1);
            if (file.colours > 0) {
                image =
                    ToIndexedImage(file.transparent ? QuantiseWithTransparency(image, file.colours, file.keep)
                                                    : Quantise(image, file.colours));
            } else {
                image =
                    image.convertToFormat(file.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            }
            WriteFile(picturesDir / file.name, encodePng(image));
        }
        for (const Catalogue& catalogue : catalogues) {
            renderLanguage(catalogue, picturesDir);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pellora_render_assets: %s\n", error.what());
        return 1;
    }
    return 0;
}
