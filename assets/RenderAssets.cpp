// pellora_render_assets IMAGES_DIR PICTURES_DIR
//
// Renders every picture of the game: the BMP files the game reads from IMAGES_DIR, and the PNG and
// BMP files compiled into the program into PICTURES_DIR. Both folders are created if missing. The same
// sources always give the same bytes. Exits with 1 and a message on standard error on failure.
#include "assets/BmpWriter.h"
#include "assets/Catalogue.h"
#include "assets/Quantiser.h"

#include <QBuffer>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>

namespace {

// 96 dots per inch, the density the main window is laid out for.
constexpr int DotsPerMetre = 3780;
// What an 8-bit BMP's colour table holds at most.
constexpr int MaxBmpColours = 256;

std::vector<std::uint8_t> encodePng(QImage image) {
    image.setDotsPerMeterX(DotsPerMetre);
    image.setDotsPerMeterY(DotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw std::runtime_error("cannot encode a PNG picture");
    }
    return {bytes.begin(), bytes.end()};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IMAGES_DIR PICTURES_DIR\n", argv[0]);
        return 1;
    }
    // Lettering needs the font database, which needs an application, but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        using namespace pellora::art;
        const std::filesystem::path imagesDir(argv[1]);
        const std::filesystem::path picturesDir(argv[2]);
        std::filesystem::create_directories(imagesDir);
        std::filesystem::create_directories(picturesDir);
        for (const ImageFile& file : ImageFiles()) {
            WriteFile(imagesDir / file.name, EncodeBmp(file.render(), file.kind));
        }
        for (const EmbeddedFile& file : EmbeddedFiles()) {
            if (file.name.ends_with(".bmp")) {
                if (file.colours != MaxBmpColours || file.transparent) {
                    throw std::runtime_error(file.name + ": a BMP picture has 256 colours and no transparency");
                }
                WriteFile(picturesDir / file.name, EncodeBmp(file.render(), BmpKind::Indexed8));
                continue;
            }
            QImage image = file.render();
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
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pellora_render_assets: %s\n", error.what());
        return 1;
    }
    return 0;
}
