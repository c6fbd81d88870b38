// The application object: the first form it creates is the main window, and the loop ends when that
// window closes.
#include "platform/Application.h"

#include "platform/core/Failure.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedErrors.h"
#include "tests/support/Windows.h"

#include <gtest/gtest.h>

namespace pellora {
namespace {

// A form whose creation handler records whether the application had already stored it in the
// static reference before running the handler, then throws so that its creation fails.
class Recorded : public TForm {
public:
    Recorded() : TForm(QSize(120, 80), FormBorder::Dialog) {
        OnCreate = [this] {
            referenceSetBeforeCreation = self == this;
            throw Failure("Images\\LOgo.bmp is broken");
        };
    }
    // CreateForm takes this by reference and fills it in; the handler compares it with this.
    static inline Recorded* self = nullptr;
    bool referenceSetBeforeCreation = false;
};

class Side : public TForm {
public:
    Side() : TForm(QSize(60, 60), FormBorder::None) {}
};

TEST(Application, RunsTheFirstFormCreatedAsMainWindowUntilItCloses) {
    auto& application = *static_cast<Application*>(QCoreApplication::instance());
    testing::RecordedErrors errors;
    // Recorded is created first, so it must become the main form even though its OnCreate threw;
    // the Side form is still created after it.
    Recorded& main = application.CreateForm(Recorded::self);
    Side* side = nullptr;
    application.CreateForm(side);

    EXPECT_EQ(application.MainForm(), &main);
    EXPECT_TRUE(main.referenceSetBeforeCreation);
    // The recorded text ends with a full stop that the thrown message lacks.
    EXPECT_EQ(errors.Texts(), QStringList{"Images\\LOgo.bmp is broken."})
        << "creation goes on after a failure";

    bool mainShown = false;
    // Runs once Run has started the loop, so it sees the main form after Run has shown it; closing
    // that form must end Run.
    testing::WhenLoopTurns([&] {
        mainShown = main.isVisible();
        main.Close();
    });
    application.Run();
    EXPECT_TRUE(mainShown);
    EXPECT_FALSE(main.isVisible());
}

} // namespace
} // namespace pellora
