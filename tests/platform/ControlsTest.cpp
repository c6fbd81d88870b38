// The small controls: picture clicks, keys and fitting, the read-only box and the bevel's edges.
#include "platform/AccessibleCommand.h"
#include "platform/Bevel.h"
#include "platform/Edit.h"
#include "platform/FocusRect.h"
#include "platform/Image.h"
#include "platform/core/Failure.h"
#include "tests/support/Printers.h"
#include "tests/support/Windows.h"
#include "tests/support/WorkingFolder.h"

#include <QAccessible>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace pellora {
namespace {

// A mouse gesture on the picture and how many OnClick calls it must give.
struct ClickCase {
    const char* gesture;
    std::function<void(QWidget&)> perform;
    int clicks;
};

TEST(Image, ClickIsALeftPressAndReleaseOverIt) {
    // `outside` lies beyond the 60-pixel-wide image.
    const QPoint inside(30, 30);
    const QPoint outside(90, 30);
    const ClickCase cases[] = {
        {"click", [&](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, inside); }, 1},
        {"double-click",
         [&](QWidget& w) {
             // A click, then a double-click event, then a release: only one click is expected, so
             // the double-click event and the release after it must not count again.
             QTest::mouseClick(&w, Qt::LeftButton, {}, inside);
             QTest::mouseDClick(&w, Qt::LeftButton, {}, inside);
             QTest::mouseRelease(&w, Qt::LeftButton, {}, inside);
         },
         1},
        {"right click", [&](QWidget& w) { QTest::mouseClick(&w, Qt::RightButton, {}, inside); }, 0},
        {"middle click", [&](QWidget& w) { QTest::mouseClick(&w, Qt::MiddleButton, {}, inside); }, 0},
        {"released outside",
         [&](QWidget& w) {
             // Pressed inside and released outside, which must give no click.
             QTest::mousePress(&w, Qt::LeftButton, {}, inside);
             QTest::mouseRelease(&w, Qt::LeftButton, {}, outside);
         },
         0},
        {"release alone", [&](QWidget& w) { QTest::mouseRelease(&w, Qt::LeftButton, {}, inside); }, 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.gesture);
        // A fresh image for each case, never shown; the test events are sent straight to it.
        TImage image(nullptr, ImageFit::OwnSize);
        image.resize(60, 60);
        int clicks = 0;
        image.OnClick = [&] { ++clicks; };
        c.perform(image);
        EXPECT_EQ(clicks, c.clicks);
    }
}

// A window with a box that has the focus, a command picture and a plain picture.
struct CommandWindow {
    // Three children side by side in one window: the box, then the command picture, then the plain
    // picture.
    CommandWindow() {
        window.resize(200, 100);
        box->setGeometry(0, 0, 60, 22);
        command->setGeometry(70, 10, 60, 60);
        plain->setGeometry(140, 10, 50, 50);
        QImage grey(60, 60, QImage::Format_RGB32);
        grey.fill(QColor(90, 100, 110));
        command->SetPicture(TBitmap(grey));
        plain->SetPicture(TBitmap(grey.copy(0, 0, 50, 50)));
        // Only the command is made a button; the plain picture keeps the default, which the tests
        // show takes no focus.
        command->SetButton(true);
        // Separate counters let the tests tell which picture was clicked.
        command->OnClick = [this] { ++clicks; };
        plain->OnClick = [this] { ++plainClicks; };
    }

    QWidget window;
    // The box is created first and the command second, so Tab moves from the box to the command.
    QLineEdit* box = new QLineEdit(&window);
    TImage* command = new TImage(&window, ImageFit::OwnSize);
    TImage* plain = new TImage(&window, ImageFit::OwnSize);
    int clicks = 0;
    int plainClicks = 0;
};

TEST(Image, ACommandIsReachedByTabAloneAndShowsItsFocusOnlyWhileItHasIt) {
    CommandWindow w;
    // Asserted because focus and key handling need an active window.
    ASSERT_TRUE(testing::ShowActive(w.window));
    w.box->setFocus();
    // The reference look, taken while the focus is in the box.
    const QImage unfocused = testing::Grab(*w.command);

    QTest::mouseClick(w.command, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(w.clicks, 1);
    // A click counts, but it leaves the focus in the box, and the command looks as it did before.
    EXPECT_TRUE(w.box->hasFocus()) << "a click leaves the focus where it was";
    EXPECT_EQ(testing::Grab(*w.command), unfocused);

    QTest::keyClick(w.box, Qt::Key_Tab);
    ASSERT_TRUE(w.command->hasFocus());
    const QImage focused = testing::Grab(*w.command);
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            // The frame is the outer FocusFrameWidth pixels on each side of the command.
            const bool frame = x < FocusFrameWidth || y < FocusFrameWidth ||
                               x >= focused.width() - FocusFrameWidth ||
                               y >= focused.height() - FocusFrameWidth;
            // Inside the frame every pixel must match the unfocused look. On the frame the pixels
            // form a checkerboard: black where x + y is even and white where it is odd, so (0, 0)
            // is black and (1, 0) is white.
            const QRgb expected = !frame             ? unfocused.pixel(x, y)
                                  : (x + y) % 2 == 0 ? qRgb(0, 0, 0)
                                                     : qRgb(255, 255, 255);
            ASSERT_EQ(focused.pixel(x, y), expected) << x << "," << y;
        }
    }
    // Tab from the command wraps back to the box, skipping the plain picture.
    QTest::keyClick(w.command, Qt::Key_Tab);
    EXPECT_TRUE(w.box->hasFocus()) << "the plain picture takes no focus";
    EXPECT_EQ(testing::Grab(*w.command), unfocused);
    EXPECT_EQ(w.plain->focusPolicy(), Qt::NoFocus);
}

TEST(Image, SpaceReturnOrEnterOnAFocusedCommandClickItOncePerPress) {
    struct KeyCase {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        int clicks;
    };
    // Only plain presses count: a repeat, Ctrl or Alt held down, or any other key gives no click;
    // Enter is the keypad key, hence KeypadModifier.
    const KeyCase cases[] = {
        {"Space", Qt::Key_Space, {}, false, 1},
        {"Return", Qt::Key_Return, {}, false, 1},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, false, 1},
        {"a held Return repeating", Qt::Key_Return, {}, true, 0},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false, 0},
        {"Alt+Space", Qt::Key_Space, Qt::AltModifier, false, 0},
        {"a letter", Qt::Key_A, {}, false, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        CommandWindow w;
        ASSERT_TRUE(testing::ShowActive(w.window));
        // Given the focus with a tab reason, as when it is reached by Tab.
        w.command->setFocus(Qt::TabFocusReason);
        // The event is built by hand so that the auto-repeat flag and the modifiers reach the
        // command exactly as the case gives them.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(), c.autoRepeat);
        QApplication::sendEvent(w.command, &press);
        EXPECT_EQ(w.clicks, c.clicks);
    }
}

TEST(Image, ItsShortcutClicksItWhereverTheFocusIsInItsWindowAndIsToldAsItsPressKeys) {
    CommandWindow w;
    // Ctrl+N is bound to the command alone.
    w.command->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    ASSERT_TRUE(testing::ShowActive(w.window));
    w.box->setFocus();
    // Sent to the box: the shortcut must work while another widget in the window has the focus.
    QTest::keyClick(w.box, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w.clicks, 1);
    w.command->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.command, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w.clicks, 2);
    // N alone and Alt+N do not match Ctrl+N, so the count stays at 2, and the plain picture is
    // never clicked.
    QTest::keyClick(w.box, Qt::Key_N);
    QTest::keyClick(w.box, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(w.clicks, 2);
    EXPECT_EQ(w.plainClicks, 0);

    // The key bindings of the press action, as the picture's accessibility interface reports them.
    const auto bindings = [](TImage* picture) {
        return QAccessible::queryAccessibleInterface(picture)->actionInterface()->keyBindingsForAction(
            QAccessibleActionInterface::pressAction());
    };
    // Three fields, as the bus carries them; screen readers say the third with the button's name.
    EXPECT_EQ(bindings(w.command), (QStringList{QString(), QString(), QStringLiteral("<Control>n")}));
    // A picture with no shortcut, and a command whose shortcut has been cleared, report no
    // bindings at all rather than three empty fields.
    EXPECT_EQ(bindings(w.plain), QStringList{});
    w.command->SetShortcut(QKeySequence());
    EXPECT_EQ(bindings(w.command), QStringList{});
}

TEST(Image, ShortcutsAreToldInTheNotationScreenReadersParse) {
    const struct {
        QKeySequence keys;
        const char* text;
    } cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), "<Control>n"},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), "<Control>q"},
        {QKeySequence(Qt::Key_F1), "F1"},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "<Control><Shift>z"},
        {QKeySequence(Qt::ALT | Qt::Key_F4), "<Alt>F4"},
        {QKeySequence(), ""},
    };
    for (const auto& c : cases) {
        // Each modifier in angle brackets, in the order Control, Shift, Alt; a letter key in lower
        // case; a named key by its name; an empty sequence gives an empty text.
        EXPECT_EQ(AcceleratorText(c.keys), QString::fromLatin1(c.text)) << c.text;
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
    // Own size draws the 2 by 2 picture in the control's top-left corner and nothing else; Stretch
    // scales it to fill the 40 by 40 control, 20 pixels for each quarter.
    TImage ownSize(&holder, ImageFit::OwnSize);
    ownSize.setGeometry(0, 0, 40, 40);
    ownSize.SetPicture(TBitmap(quarters));
    TImage stretched(&holder, ImageFit::Stretch);
    stretched.setGeometry(50, 0, 40, 40);
    stretched.SetPicture(TBitmap(quarters));

    const QImage image = testing::Grab(holder);
    // (1, 1) is the bottom-right pixel of the unscaled picture.
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(20, 20), qRgb(0, 0, 0)) << "the rest of the control shows what is behind it";
    // Points 5 pixels in from each corner of the stretched control fall inside each 20-pixel
    // quarter.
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
    // Converted first, since the stored format may differ from that of the source image.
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
    // Typing, Backspace and pasting must all leave the text as it was.
    QTest::keyClicks(second, "12");
    QTest::keyClick(second, Qt::Key_Backspace);
    QTest::keyClick(second, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(second->Text(), QStringLiteral("Record: 0"));
    // Tab from the second box, the last in the tab order, goes round to the first.
    QTest::keyClick(second, Qt::Key_Tab);
    EXPECT_TRUE(first->hasFocus());
}

QFont boxFont() {
    QFont font;
    // Either family, whichever the system has.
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
    // The literal is split so that the 7 is not read as part of the \xe9 escape; fromLatin1 turns
    // that byte into one non-ASCII character.
    for (const char* text : {"0", "Record: 150", "Record:   \xe9"
                                                 "7"}) {
        for (const Focus focus : {Focus::Never, Focus::Has, Focus::Had}) {
            SCOPED_TRACE(::testing::Message() << text << ", focus " << static_cast<int>(focus));
            // Gives either widget the same window setup, geometry and font, sets the focus state
            // for the case and grabs it, so both widgets are captured in the same way.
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
                // Had: the box is focused and then the focus moves away, so its look after losing
                // the focus is checked.
                if (focus == Focus::Had) {
                    focusTaker->setFocus();
                }
                // Lets the focus changes and repaints finish before the grab.
                QApplication::processEvents();
                EXPECT_EQ(shown.hasFocus(), focus == Focus::Has);
                return testing::Grab(shown);
            };
            QWidget lineEditWindow;
            auto* lineEdit = new QLineEdit(QString::fromLatin1(text), &lineEditWindow);
            lineEdit->setReadOnly(true);
            QPalette colours = lineEdit->palette();
            // Sets both the active and inactive groups, so the colours hold whether or not the
            // window is active.
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                colours.setColor(group, QPalette::Base, maroon);
                colours.setColor(group, QPalette::Text, yellow);
            }
            lineEdit->setPalette(colours);
            const QImage lineEditLook = shownAndGrabbed(*lineEdit);
            QWidget boxWindow;
            auto* box = new TEdit(&boxWindow, QString::fromLatin1(text));
            // The same maroon base and yellow text that the line edit was given.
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
    // Set before the box is first shown; the second SetText below comes after it is shown, so both
    // orders are covered.
    box->SetText(text);
    ASSERT_TRUE(testing::ShowActive(window));
    EXPECT_EQ(box->Text(), text);
    // text() is what is shown: the line feed and Ctrl-Z become spaces and the tab is kept, while
    // Text() returns the text exactly as set.
    EXPECT_EQ(box->text(), QStringLiteral("Record: 1 2 3\t4"));
    box->SetText(QStringLiteral("5\r"));
    EXPECT_EQ(box->Text(), QStringLiteral("5\r"));
    // A carriage return also shows as a blank.
    EXPECT_EQ(box->text(), QStringLiteral("5 "));
}

// The box starts without the focus, as on the main window, where the board has it: the click that
// brings the focus already selects.
TEST(Edit, ItsTextCanBeSelectedAndCopied) {
    QWidget window;
    auto* board = new QWidget(&window);
    // The board holds the focus when the window is activated, as it does on the main window.
    board->setFocusPolicy(Qt::StrongFocus);
    board->setGeometry(0, 30, 10, 10);
    board->setFocus();
    auto* box = new TEdit(&window, QStringLiteral("Record: 150"));
    box->setGeometry(0, 0, 141, 22);
    ASSERT_TRUE(testing::ShowActive(window));
    ASSERT_TRUE(board->hasFocus());
    // One click must both move the focus into the box and leave it ready for Ctrl+A to select
    // everything.
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), QStringLiteral("Record: 150"));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Record: 150"));
    // A double click 8 pixels from the right edge lands in the last word.
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
    EXPECT_EQ(box->selectedText(), QStringLiteral("150")) << "a double click selects a word";
}

TEST(Bevel, IsDarkOnTopAndLeftAndLightOnBottomAndRight) {
    QWidget holder;
    holder.resize(30, 20);
    holder.setAutoFillBackground(true);
    holder.setPalette(QPalette(Qt::blue));
    // The bevel covers the whole holder.
    auto* bevel = new TBevel(&holder);
    bevel->setGeometry(0, 0, 30, 20);
    const QImage image = testing::Grab(holder);
    const QRgb dark = holder.palette().color(QPalette::Dark).rgb();
    const QRgb light = holder.palette().color(QPalette::Light).rgb();
    // The two colours must differ, or the checks could not tell the edges apart.
    ASSERT_NE(dark, light);
    // The top row and left column are dark, and the right column and bottom row are light; (0, 19)
    // being light means the bottom edge takes the bottom-left corner, and (29, 0) being light
    // means the right edge takes the top-right corner.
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
