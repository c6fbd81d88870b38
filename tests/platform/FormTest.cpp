// TForm: its frame, size and place, and its modal showing.
#include "platform/Form.h"

#include "platform/BitBtn.h"
#include "platform/Timer.h"
#include "tests/support/Windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace pellora {
namespace {

// Equal minimum and maximum sizes are what hold the 550 × 402 size fixed; the flags give a title
// bar, system menu and close button, but no minimise or maximise.
TEST(Form, HasAFixedClientSizeAndADialogFrameWithoutMinimiseOrMaximise) {
    TForm form(QSize(550, 402), FormBorder::Dialog);
    EXPECT_EQ(form.size(), QSize(550, 402));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));

    const TForm borderless(QSize(331, 251), FormBorder::None);
    EXPECT_TRUE(borderless.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(Form, IsCentredOnTheScreenUnlessItHasADesignedPlace) {
    TForm centred(QSize(550, 402), FormBorder::Dialog);
    centred.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame rectangle, title bar included, is measured against the screen's available area,
    // and a total offset of up to 2 pixels lets each axis round by one.
    EXPECT_LE((centred.frameGeometry().center() - screen.center()).manhattanLength(), 2);

    TForm placed(QSize(350, 422), FormBorder::Dialog);
    // A designed position set before show() wins over centring, so pos() must equal it exactly.
    placed.SetDesignedPosition(QPoint(311, 131));
    placed.show();
    EXPECT_EQ(placed.pos(), QPoint(311, 131));
}

// how names the case in traces, close runs inside the modal loop, and result is what ShowModal
// must then return.
struct ModalCase {
    const char* how;
    std::function<void(TForm&, TBitBtn&)> close;
    ModalResult result;
};

TEST(Form, AModalShowingWaitsUntilTheFormClosesAndReturnsHow) {
    const ModalCase cases[] = {
        {"closed", [](TForm& form, TBitBtn&) { form.Close(); }, ModalResult::Cancel},
        {"a result set", [](TForm& form, TBitBtn&) { form.SetModalResult(ModalResult::Ok); },
         ModalResult::Ok},
        {"the OK button clicked", [](TForm&, TBitBtn& ok) { QTest::mouseClick(&ok, Qt::LeftButton); },
         ModalResult::Ok},
        {"Enter on the form", [](TForm& form, TBitBtn&) { QTest::keyClick(&form, Qt::Key_Return); },
         ModalResult::Ok},
    };
    for (const ModalCase& c : cases) {
        SCOPED_TRACE(c.how);
        TForm form(QSize(200, 100), FormBorder::Dialog);
        auto* ok = new TBitBtn(&form, ModalResult::Ok);
        ok->SetDefault(true);
        int closeHandlerRuns = 0;
        form.OnClose = [&] { ++closeHandlerRuns; };
        bool shownModally = false;
        // Runs once the modal loop is turning: it first records whether the form was then visible
        // and the active modal widget, and only after that closes it.
        testing::WhenLoopTurns([&] {
            shownModally = form.isVisible() && QApplication::activeModalWidget() == &form;
            c.close(form, *ok);
        });
        EXPECT_EQ(form.ShowModal(), c.result);
        EXPECT_TRUE(shownModally);
        EXPECT_FALSE(form.isVisible());
        // Every way of closing, by result or by button included, must run OnClose once and no
        // more.
        EXPECT_EQ(closeHandlerRuns, 1);
    }
}

TEST(Form, ItsModalLoopGoesOnDispatchingTimerTicks) {
    // The tick setting applies to the timers made while it holds, so this timer runs on its own;
    // an interval of 0 fires it on each turn of the loop.
    TTimer::SetManualTicks(false);
    TTimer timer(nullptr);
    TTimer::SetManualTicks(true);
    timer.SetInterval(std::chrono::milliseconds(0));
    TForm form(QSize(200, 100), FormBorder::None);
    int ticks = 0;
    timer.OnTimer = [&] {
        if (++ticks == 3) {
            form.Close();
        }
    };
    // Only the timer's third tick closes the form, so Cancel and a count of exactly 3 show that
    // the modal loop kept dispatching its ticks.
    EXPECT_EQ(form.ShowModal(), ModalResult::Cancel);
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace pellora
