// The small controls: picture clicks and fitting, the read-only box and the bevel's edges.
#include "platform/Bevel.h"
#include "platform/Edit.h"
#include "platform/core/Failure.h"
#include "platform/Image.h"
#include "tests/support/Printers.h"
#include "tests/support/Windows.h"
#include "tests/support/WorkingFolder.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace pellora {
namespace {

struct ClickCase {
    const char* gesture;
    std::function<void(QWidget&)> perform;
    int clicks;
};

TEST(Image, ClickIsALeftPressAndReleaseOverIt) {
    const QPoint inside(30, 30);
    const QPoint outside(90, 30);
    const ClickCase cases[] = {
        {"click", [&](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, inside); }, 1},
        {"double-click",
         [&](QWidget& w) {
             QTest::mouseClick(&w, Qt::LeftButton, {}, inside);
             QTest::mouseDClick(&w, Qt::LeftButton, {}, inside);
             QTest::mouseRelease(&w, Qt::LeftButton, {}, inside);
         },
         1},
        {"right click", [&](QWidget& w) { QTest::mouseClick(&w, Qt::RightButton, {}, inside); }, 0},
        {"middle click", [&](QWidget& w) { QTest::mouseClick(&w, Qt::MiddleButton, {}, inside); }, 0},
        {"released outside",
         [&](QWidget& w) {
             QTest::mousePress(&w, Qt::LeftButton, {}, inside);
             QTest::mouseRelease(&w, Qt::LeftButton, {}, outside);
         },
         0},
        {"release alone", [&](QWidget& w) { QTest::mouseRelease(&w, Qt::LeftButton, {}, inside); }, 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.gesture);
        TImage image(nullptr, ImageFit::OwnSize);
        image.resize(60, 60);
        int clicks = 0;
        image.OnClick = [&] { ++clicks; };
        c.perform(image);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(Image, ShowsItsPictureAtItsOwnSizeOrStretched) {
    QImage quarters(2, 2, QImage::Format_RGB32);
    quarters.setPixel(0, 0, qRgb(255, 0, 0));
    quarters.setPixel(1, 0, qRgb(0, 255, 0));
    quarters.setPixel(0, 1, qRgb(0, 0, 255));
    quarters.setPixel(1, 1, qRgb(255, 255, 0));
    QWidget holder;
    holder.resize(100, 50);
    holder.setAutoFillBackground(true);
    holder.setPalette(QPalette(Qt::black));
    TImage ownSize(&holder, ImageFit::OwnSize);
    ownSize.setGeometry(0, 0, 40, 40);
    ownSize.SetPicture(TBitmap(quarters));
    TImage stretched(&holder, ImageFit::Stretch);
    stretched.setGeometry(50, 0, 40, 40);
    stretched.SetPicture(TBitmap(quarters));

    const QImage image = testing::Grab(holder);
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(20, 20), qRgb(0, 0, 0)) << "the rest of the control shows what is behind it";
    EXPECT_EQ(image.pixel(50 + 5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(50 + 35, 5), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(50 + 5, 35), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(50 + 35, 35), qRgb(255, 255, 0));
}

TEST(Image, AFailedLoadKeepsThePictureShownBefore) {
    testing::WorkingFolder folder;
    TImage image(nullptr, ImageFit::Stretch);
    image.SetPicture(TBitmap(testing::FilledImage(320, 240, Qt::red)));
    EXPECT_THROW(image.LoadFromFile("Images\\Tutorial.bmp"), Failure);
    EXPECT_EQ(image.Picture().Image().convertToFormat(QImage::Format_RGB32),
              testing::FilledImage(320, 240, Qt::red));
}

TEST(Edit, TakesTheFocusButNoTyping) {
    QWidget window;
    auto* first = new TEdit(&window, QStringLiteral("0"));
    auto* second = new TEdit(&window, QStringLiteral("Record: 0"));
    second->move(0, 30);
    ASSERT_TRUE(testing::ShowActive(window));
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClicks(second, "12");
    QTest::keyClick(second, Qt::Key_Backspace);
    QTest::keyClick(second, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(second->Text(), QStringLiteral("Record: 0"));
    QTest::keyClick(second, Qt::Key_Tab);
    EXPECT_TRUE(first->hasFocus());
}

QFont boxFont() {
    QFont font;
    font.setFamilies({"Bookman Old Style", "URW Bookman"});
    font.setBold(true);
    font.setPixelSize(12);
    return font;
}

// The box is drawn by hand, so it is held to the read-only line edit it stands for, pixel for pixel:
// before it has ever had the focus (how the main window's boxes start, with the board focused), with
// the focus, and after it has lost it.
TEST(Edit, LooksLikeAReadOnlyLineEdit) {
    const QColor maroon(128, 0, 0);
    const QColor yellow(255, 255, 0);
    enum class Focus { Never, Has, Had };
    for (const char* text : {"0", "Record: 150", "Record:   \xe9"
                                                 "7"}) {
        for (const Focus focus : {Focus::Never, Focus::Has, Focus::Had}) {
            SCOPED_TRACE(::testing::Message() << text << ", focus " << static_cast<int>(focus));
            const auto shownAndGrabbed = [&](QWidget& shown) {
                QWidget* window = shown.window();
                // It holds the focus when the window is activated, as the board does on the main window.
                auto* focusTaker = new QWidget(window);
                focusTaker->setFocusPolicy(Qt::StrongFocus);
                focusTaker->setGeometry(0, 0, 5, 5);
                focusTaker->setFocus();
                shown.setGeometry(10, 10, 141, 22);
                shown.setFont(boxFont());
                if (!testing::ShowActive(*window)) {
                    ADD_FAILURE() << "the window never became active";
                }
                if (focus != Focus::Never) {
                    shown.setFocus();
                }
                if (focus == Focus::Had) {
                    focusTaker->setFocus();
                }
                QApplication::processEvents();
                EXPECT_EQ(shown.hasFocus(), focus == Focus::Has);
                return testing::Grab(shown);
            };
            QWidget lineEditWindow;
            auto* lineEdit = new QLineEdit(QString::fromLatin1(text), &lineEditWindow);
            lineEdit->setReadOnly(true);
            QPalette colours = lineEdit->palette();
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                colours.setColor(group, QPalette::Base, maroon);
                colours.setColor(group, QPalette::Text, yellow);
            }
            lineEdit->setPalette(colours);
            const QImage lineEditLook = shownAndGrabbed(*lineEdit);
            QWidget boxWindow;
            auto* box = new TEdit(&boxWindow, QString::fromLatin1(text));
            box->SetColors(maroon, yellow);
            EXPECT_EQ(shownAndGrabbed(*box), lineEditLook);
        }
    }
}

// Whether set before the box is first shown or after.
TEST(Edit, ShowsControlCharactersAsBlanksAndKeepsTheTextAsSet) {
    QWidget window;
    // Ctrl-Z ends a record line when it is read, so only a line feed can reach the box; any other
    // control character is held to the same rule.
    const QString text = QStringLiteral("Record: 1\n2\x1a") + QStringLiteral("3\t4");
    auto* box = new TEdit(&window, QStringLiteral("0"));
    box->SetText(text);
    ASSERT_TRUE(testing::ShowActive(window));
    EXPECT_EQ(box->Text(), text);
    EXPECT_EQ(box->text(), QStringLiteral("Record: 1 2 3\t4"));
    box->SetText(QStringLiteral("5\r"));
    EXPECT_EQ(box->Text(), QStringLiteral("5\r"));
    EXPECT_EQ(box->text(), QStringLiteral("5 "));
}

// The box starts without the focus, as on the main window, where the board has it: the click that
// brings the focus already selects.
TEST(Edit, ItsTextCanBeSelectedAndCopied) {
    QWidget window;
    auto* board = new QWidget(&window);
    board->setFocusPolicy(Qt::StrongFocus);
    board->setGeometry(0, 30, 10, 10);
    board->setFocus();
    auto* box = new TEdit(&window, QStringLiteral("Record: 150"));
    box->setGeometry(0, 0, 141, 22);
    ASSERT_TRUE(testing::ShowActive(window));
    ASSERT_TRUE(board->hasFocus());
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), QStringLiteral("Record: 150"));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Record: 150"));
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
    EXPECT_EQ(box->selectedText(), QStringLiteral("150")) << "a double click selects a word";
}

TEST(Bevel, IsDarkOnTopAndLeftAndLightOnBottomAndRight) {
    QWidget holder;
    holder.resize(30, 20);
    holder.setAutoFillBackground(true);
    holder.setPalette(QPalette(Qt::blue));
    auto* bevel = new TBevel(&holder);
    bevel->setGeometry(0, 0, 30, 20);
    const QImage image = testing::Grab(holder);
    const QRgb dark = holder.palette().color(QPalette::Dark).rgb();
    const QRgb light = holder.palette().color(QPalette::Light).rgb();
    ASSERT_NE(dark, light);
    EXPECT_EQ(image.pixel(0, 0), dark);
    EXPECT_EQ(image.pixel(15, 0), dark);
    EXPECT_EQ(image.pixel(0, 10), dark);
    EXPECT_EQ(image.pixel(29, 0), light);
    EXPECT_EQ(image.pixel(29, 10), light);
    EXPECT_EQ(image.pixel(15, 19), light);
    EXPECT_EQ(image.pixel(0, 19), light);
    EXPECT_EQ(image.pixel(15, 10), QColor(Qt::blue).rgb()) << "nothing inside";
}

} // namespace
} // namespace pellora
