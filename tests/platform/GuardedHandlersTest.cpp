// Every handler the layer calls runs at the edge of its event: a failure it throws becomes one error
// report, and the layer goes on.
#include "platform/BitBtn.h"
#include "platform/DrawGrid.h"
#include "platform/core/Failure.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Timer.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedErrors.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace pellora {
namespace {

// The report adds a full stop to this message, so the test expects "Broken handler.".
void failingHandler() {
    throw Failure("Broken handler");
}

// raise builds its control as a local, so the control is gone before the reports are read.
struct EdgeCase {
    const char* event;
    std::function<void()> raise; // builds the control, gives it failingHandler and raises the event
};

TEST(EventEdges, ReportAFailingHandlerOnceAndGoOn) {
    const EdgeCase cases[] = {
        {"form creation",
         [] {
             TForm form(QSize(50, 50), FormBorder::Dialog);
             form.OnCreate = failingHandler;
             // DoCreate is called directly to raise the creation event.
             form.DoCreate();
         }},
        {"form close",
         [] {
             TForm form(QSize(50, 50), FormBorder::Dialog);
             form.OnClose = failingHandler;
             form.show();
             form.Close();
             EXPECT_FALSE(form.isVisible()) << "a failing close handler must not keep the form open";
         }},
        {"timer tick",
         [] {
             TTimer timer(nullptr);
             timer.OnTimer = failingHandler;
             // Tick raises one tick at once, without waiting on the interval.
             timer.Tick();
         }},
        {"cell selection by mouse",
         [] {
             TDrawGrid grid(nullptr, 9, 9);
             grid.resize(371, 371);
             grid.OnSelectCell = [](int, int, bool&) { failingHandler(); };
             // The click at (60, 60) here and Right in the next case both ask for a cell other
             // than the current one, yet the throwing OnSelectCell must leave the grid at {0, 0}.
             QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(60, 60));
             EXPECT_EQ(grid.CurrentCell(), (GridCell{0, 0})) << "a failed selection moves nothing";
         }},
        {"cell selection by key",
         [] {
             TDrawGrid grid(nullptr, 9, 9);
             grid.resize(371, 371);
             grid.OnSelectCell = [](int, int, bool&) { failingHandler(); };
             QTest::keyClick(&grid, Qt::Key_Right);
             EXPECT_EQ(grid.CurrentCell(), (GridCell{0, 0}));
         }},
        {"cell painting",
         [] {
             TDrawGrid grid(nullptr, 9, 9);
             grid.resize(371, 371);
             grid.OnDrawCell = [](int, int, const QRect&, GridDrawState) { failingHandler(); };
             grid.Refresh();
             // Delivers what Refresh posted, so any painting it asked for, and with it the
             // handler's throw, happens inside this case before the check.
             QCoreApplication::sendPostedEvents();
         }},
        {"picture click",
         [] {
             TImage image(nullptr, ImageFit::OwnSize);
             image.resize(60, 60);
             image.OnClick = failingHandler;
             QTest::mouseClick(&image, Qt::LeftButton);
         }},
        {"button click",
         [] {
             TBitBtn button(nullptr, ModalResult::None);
             button.OnClick = failingHandler;
             button.click();
         }},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.event);
        // A fresh recorder for each case, so the reports of each case are counted on their own.
        testing::RecordedErrors errors;
        c.raise();
        // Exactly one report, and reaching this line at all means the throw did not escape the
        // event.
        EXPECT_EQ(errors.Texts(), QStringList{"Broken handler."});
    }
}

} // namespace
} // namespace pellora
