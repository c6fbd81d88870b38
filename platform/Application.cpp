#include "platform/Application.h"

namespace pellora {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Only the main window ends the program; a side window closing last must not.
    setQuitOnLastWindowClosed(false);
}

Application::~Application() {
    while (!forms_.empty()) {
        forms_.pop_back();
    }
}

void Application::adopt(std::unique_ptr<TForm> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
        // exit() ends every running loop, nested ones too, and closes no other window on its way.
        connect(mainForm_, &TForm::Closed, this, [] { QCoreApplication::exit(0); });
    }
    forms_.push_back(std::move(form));
}

void Application::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    mainForm_->show();
    exec();
}

} // namespace pellora
