// pellora_bench_window: the figures of the window side that need no screen, each next to a baseline
// measured in the same run. Run it from the build folder, which holds Images, with
// QT_QPA_PLATFORM=offscreen, or in a real X server with QT_QPA_PLATFORM=xcb, where each repaint is
// timed until the server has put it on the screen. Prints figures only; it never fails on speed.
//
//   pellora_bench_window [runs]    (default 200)
//
// 1. Loading the picture set: the game's PictureSet::CreateAndLoad (the empty cell, the 21 ball
//    frames and the 3 status pictures read from Images), and the bare decoding of the same files by
//    the game's BMP decoder into pixmaps, against Qt's BMP reader on the same files.
//    Goal: under 10 ms.
// 2. A full repaint of the board: RepaintBoard of the shown main window on a crowded board, every
//    one of the 81 cells drawn from the model, against the least such a repaint can cost, 81
//    pixmaps drawn with QPainter on an offscreen image. Goal: under 1 ms. In an X server the repaint
//    is timed until the server has answered a request sent after it, so the figure holds the copy of
//    the board to the server and the server's own drawing.
#include "main_window/PictureFiles.h"
#include "main_window/PictureSet.h"
#include "main_window/Unit1.h"
#include "platform/core/BmpDecoder.h"
#include "platform/core/CellGeometry.h"
#include "platform/core/Random.h"
#include "rules/Game.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DefaultRuns = 200;
constexpr double PictureSetGoalMilliseconds = 10.0;
constexpr double RepaintGoalMilliseconds = 1.0;
constexpr auto ExposeTimeout = std::chrono::seconds(10);

std::string nativeFile(std::string_view file) {
    return pellora::pictures::NativeFile(file).string();
}

// The files of the picture set, in the order the game loads them.
std::vector<std::string> pictureSetFiles() {
    using namespace pellora::pictures;
    std::vector<std::string> files{nativeFile(ClearFile)};
    for (const std::string_view status : StatusFiles) {
        files.push_back(nativeFile(status));
    }
    for (int color = 0; color < BallColours; ++color) {
        for (int frame = 0; frame < FramesPerBall; ++frame) {
            files.push_back(nativeFile(BallFrameFile(color, frame)));
        }
    }
    return files;
}

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The median of `runs` timings of `operation`.
double medianMilliseconds(int runs, const std::function<void()>& operation) {
    std::vector<double> timings;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        operation();
        timings.push_back(milliseconds(Clock::now() - start));
    }
    std::sort(timings.begin(), timings.end());
    return timings[timings.size() / 2];
}

void printFigure(const char* what, double figure, double baseline, double goal) {
    std::printf("  %-44s %8.3f ms   baseline %8.3f ms   ratio %5.2f   goal < %.0f ms\n", what, figure,
                baseline, figure / baseline, goal);
}

QByteArray readFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(1);
    }
    return file.readAll();
}

// The game's way: the bytes read, decoded by its own decoder, made into a pixmap.
QPixmap decodeWithOurDecoder(const std::string& path) {
    const QByteArray bytes = readFile(path);
    const pellora::DecodedBitmap bitmap = pellora::DecodeBmp(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
    for (int row = 0; row < bitmap.height; ++row) {
        std::memcpy(image.scanLine(row), bitmap.pixels.data() + static_cast<std::size_t>(row) * bitmap.width,
                    static_cast<std::size_t>(bitmap.width) * sizeof(std::uint32_t));
    }
    return QPixmap::fromImage(image);
}

QPixmap decodeWithQt(const std::string& path) {
    return QPixmap::fromImage(QImage(QString::fromStdString(path), "BMP"));
}

double gamePictureSetMilliseconds(int runs) {
    return medianMilliseconds(runs, [] {
        pellora::PictureSet pictures;
        pictures.CreateAndLoad();
    });
}

// The X server the program draws on, or none offscreen.
xcb_connection_t* xServer() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Returns once the X server has handled everything sent to it before; at once without one.
void waitForXServer() {
    if (xcb_connection_t* connection = xServer()) {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}

// The main window made as the game makes it (its creation reads the record and the pictures from
// Images), shown offscreen over a board with balls on two cells in three.
double gameRepaintMilliseconds(int runs) {
    constexpr std::uint32_t BoardSeed = 6;
    constexpr int BallsOnBoard = 54;
    pellora::RandSeed(BoardSeed);
    auto form = std::make_unique<pellora::TForm1>();
    form->DoCreate();
    form->show();
    for (int ball = pellora::BallsAtStart; ball < BallsOnBoard; ++ball) {
        pellora::AddRandomBall();
    }
    const Clock::time_point deadline = Clock::now() + ExposeTimeout;
    while (!form->windowHandle()->isExposed() && Clock::now() < deadline) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    QApplication::processEvents();
    const double figure = medianMilliseconds(runs, [&] {
        form->RepaintBoard();
        waitForXServer();
    });
    form->close();
    form.reset();
    pellora::ResetGame();
    return figure;
}

void benchPictureSet(int runs) {
    const std::vector<std::string> files = pictureSetFiles();
    std::printf("Loading the picture set (%zu files), median of %d runs:\n", files.size(), runs);
    std::vector<QPixmap> pixmaps;
    const double qt = medianMilliseconds(runs, [&] {
        pixmaps.clear();
        for (const std::string& file : files) {
            pixmaps.push_back(decodeWithQt(file));
        }
    });
    const double ours = medianMilliseconds(runs, [&] {
        pixmaps.clear();
        for (const std::string& file : files) {
            pixmaps.push_back(decodeWithOurDecoder(file));
        }
    });
    printFigure("the game's picture set (CreateAndLoad)", gamePictureSetMilliseconds(runs), qt,
                PictureSetGoalMilliseconds);
    printFigure("the same files by our decoder to pixmaps", ours, qt, PictureSetGoalMilliseconds);
    std::printf("  baseline: Qt's BMP reader on the same files, to pixmaps\n");
}

void benchRepaint(int runs) {
    std::printf("\nA full repaint of the board (81 cells), median of %d runs:\n", runs);
    std::array<QPixmap, pellora::ColorCount + 1> cellPictures;
    for (std::size_t i = 0; i < cellPictures.size(); ++i) {
        cellPictures[i] = QPixmap(pellora::CellPixels, pellora::CellPixels);
        cellPictures[i].fill(QColor::fromHsv(static_cast<int>(i) * 45, 200, 220));
    }
    const int side = pellora::BoardSize * pellora::CellPitch - 1;
    QImage surface(side, side, QImage::Format_ARGB32_Premultiplied);
    const double baseline = medianMilliseconds(runs, [&] {
        QPainter painter(&surface);
        painter.fillRect(surface.rect(), Qt::black);
        for (int col = 0; col < pellora::BoardSize; ++col) {
            for (int row = 0; row < pellora::BoardSize; ++row) {
                painter.drawPixmap(col * pellora::CellPitch, row * pellora::CellPitch,
                                   cellPictures[static_cast<std::size_t>(col + row) % cellPictures.size()]);
            }
        }
    });
    printFigure(xServer() != nullptr ? "RepaintBoard, on the X server's screen" : "RepaintBoard, offscreen",
                gameRepaintMilliseconds(runs), baseline, RepaintGoalMilliseconds);
    std::printf("  baseline: 81 pixmaps of 40 x 40 drawn with QPainter on an offscreen image\n");
}

int runsFrom(int argc, char** argv) {
    if (argc < 2) {
        return DefaultRuns;
    }
    char* end = nullptr;
    const long runs = std::strtol(argv[1], &end, 10);
    if (*end != '\0' || runs < 1 || runs > 1'000'000) {
        std::fprintf(stderr, "usage: %s [runs]\n", argv[0]);
        std::exit(2);
    }
    return static_cast<int>(runs);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = runsFrom(argc, argv);
    QApplication application(argc, argv);
    // The main window's creation would stop at an error box without them.
    if (!QFile::exists(QString::fromStdString(nativeFile(pellora::pictures::ClearFile))) ||
        !QFile::exists("Images/Rec.txt")) {
        std::fprintf(
            stderr, "no Images folder with the pictures and the record here: run it from the build folder\n");
        return 1;
    }
    benchPictureSet(runs);
    benchRepaint(runs);
    return 0;
}
