// The main window over a board of the middle of a game, for the picture at the top of the README.
//
// It is the real window, with the real pictures, on a fixed board that shows all seven colours; a
// random start rarely does.
//
//   pellora_showcase                       shows the main window until it is closed
//   pellora_showcase --save FILE           saves the main window, as drawn, to FILE (PNG) and ends
//   pellora_showcase --tutorial FILE       the same for the tutorial window
//
// In the language the locale variables choose, as the game itself; saving works offscreen too.
#include "main_window/Unit1.h"
#include "side_windows/Unit2.h"
#include "platform/Application.h"
#include "rules/Game.h"
#include "rules/tools/BoardText.h"

#include <QCoreApplication>
#include <QStringList>
#include <string_view>

namespace {

constexpr pellora::BoardText ShowcaseBoard{
    "..5......",
    ".1...4...",
    "....33...",
    "2..3.....",
    "..3...6..",
    "......6.0",
    ".4..1.6..",
    "0.....6.2",
    "...5.....",
};
constexpr std::string_view ShowcaseScore = "86";

void placeShowcaseBoard() {
    using namespace pellora;
    placeBoard(ShowcaseBoard);
    Score = 86;
    View().SetScoreText(std::string(ShowcaseScore));
    View().RepaintBoard();
}

// The window as it is drawn, one image pixel per device pixel.
int save(QWidget& window, const QString& file) {
    window.show();
    QCoreApplication::processEvents();
    return window.grab().save(file, "PNG") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // The command line is read before the application takes it: the game reads none.
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i) {
            list << QString::fromLocal8Bit(argv[i]);
        }
        return list;
    }();
    pellora::Application application(argc, argv);
    application.CreateForm(pellora::Form1);
    placeShowcaseBoard();
    if (arguments.size() == 2 && arguments.front() == QLatin1String("--save")) {
        return save(*pellora::Form1, arguments.back());
    }
    if (arguments.size() == 2 && arguments.front() == QLatin1String("--tutorial")) {
        pellora::TForm2& splash = application.CreateForm(pellora::Form2);
        splash.Image1Click();
        return save(splash, arguments.back());
    }
    application.Run();
    return 0;
}
