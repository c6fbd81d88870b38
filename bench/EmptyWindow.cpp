// pellora_empty_window: the baseline of the start-up and idle figures: the least a Qt Widgets
// program can be, a shown empty window of the main window's size.
//
//   pellora_empty_window [--timers]
//
// With --timers it also runs two 100 ms timers whose handlers do nothing, as the main window's do
// while no ball is picked or moving.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

constexpr int Width = 550;
constexpr int Height = 402;
constexpr int TickMilliseconds = 100;

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty");
    window.setFixedSize(Width, Height);
    QTimer first;
    QTimer second;
    if (argc > 1 && std::strcmp(argv[1], "--timers") == 0) {
        QObject::connect(&first, &QTimer::timeout, [] {});
        QObject::connect(&second, &QTimer::timeout, [] {});
        first.start(TickMilliseconds);
        second.start(TickMilliseconds);
    }
    window.show();
    return application.exec();
}
