// The application object: it creates the game's forms in order, runs the event loop with the first
// form as the main window, and ends when the main window closes.
#pragma once

#include "platform/Form.h"

#include <QApplication>
#include <memory>
#include <vector>

namespace pellora {

class Application : public QApplication {
    Q_OBJECT
public:
    // The game takes no command line: Qt is given the program's name (argv[0]) alone, so none of its own
    // options (-reverse, -style, -stylesheet, -platform, ...) changes anything; the platform's environment
    // variables still work. `argc` and `argv` are only read here.
    Application(int& argc, char** argv);
    // Destroys the forms, the last created first.
    ~Application() override;

    // Builds a form, sets `reference` to it, then runs its creation handler (a failure there is reported
    // and start-up goes on). The first form created is the main window. The application owns its forms.
    template <typename Form> Form& CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        adopt(std::move(form));
        reference->DoCreate();
        return *reference;
    }

    // Shows the main window, makes it the active window (the one that takes the keys), and dispatches
    // events until it closes. Returns at once without a main window.
    void Run();

    TForm* MainForm() const { return mainForm_; }

private:
    void adopt(std::unique_ptr<TForm> form);

    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
};

} // namespace pellora
