// Pellora's entry point.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Pellora");
    window.setFixedSize(550, 402);
    window.show();
    return application.exec();
}
