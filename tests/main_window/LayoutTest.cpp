// The main window's layout: where each component stands, in which order, and with which settings.
#include "main_window/EmbeddedPictures.h"
#include "tests/main_window/MainWindowFixture.h"
#include "tests/support/Printers.h"

#include <QFontInfo>
#include <QHelpEvent>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <utility>

namespace pellora::testing {
namespace {

using MainWindowLayout = MainWindowTest;

// children() lists a parent's widgets in stacking order, back first, and raise or lower reorders
// it; comparing that list with the table checks each rectangle and also that Image5 lies at the
// back and Edit2 at the front.
TEST_F(MainWindowLayout, EveryComponentStandsAtItsPlaceBackToFront) {
    CreateMainWindow();
    struct Component {
        const char* name;
        QWidget* widget;
        QRect rect;
    };
    // Image5 covers the whole 550 × 402 window, the size WindowAndBoxesHaveTheirSettings expects;
    // the 371 pixel board sits inside Bevel1, and the status picture and the boxes sit inside
    // Bevel2.
    const Component components[] = {
        {"Image5", form->Image5, {0, 0, 550, 402}},   {"Bevel1", form->Bevel1, {5, 8, 381, 384}},
        {"Bevel2", form->Bevel2, {389, 8, 158, 384}}, {"Image1", form->Image1, {393, 53, 150, 150}},
        {"Image2", form->Image2, {400, 255, 60, 60}}, {"Image3", form->Image3, {474, 255, 60, 60}},
        {"Image4", form->Image4, {399, 322, 60, 60}}, {"DrawGrid1", form->DrawGrid1, {10, 15, 371, 371}},
        {"Edit1", form->Edit1, {393, 18, 148, 22}},   {"Edit2", form->Edit2, {396, 207, 141, 22}},
    };
    QList<QWidget*> backToFront;
    for (QObject* child : form->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            backToFront << widget;
        }
    }
    // Equal counts mean no widget child exists beyond these ten, so a new component must be added
    // to the table at its stacking place.
    ASSERT_EQ(backToFront.size(), std::size(components));
    for (std::size_t index = 0; index < std::size(components); ++index) {
        const Component& component = components[index];
        SCOPED_TRACE(component.name);
        EXPECT_EQ(component.widget->geometry(), component.rect);
        EXPECT_EQ(backToFront[static_cast<qsizetype>(index)], component.widget);
    }
}

TEST_F(MainWindowLayout, PicturesAndBoxesCarryNamesForScreenReaders) {
    CreateMainWindow();
    // Each command picture and each box is named as a screen reader would announce it; Image1,
    // Image5 and the bevels are not checked here.
    const std::pair<QWidget*, QString> named[] = {
        {form->DrawGrid1, "Board"}, {form->Image2, "Restart"}, {form->Image3, "Help"},
        {form->Image4, "Quit"},     {form->Edit1, "Score"},    {form->Edit2, "Record"},
    };
    for (const auto& [widget, name] : named) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(widget->accessibleName(), name);
    }
}

// The screen where `widget` stands, as the window system shows it: every window over it included.
QImage screenAt(const QWidget& widget) {
    // Window 0 grabs the screen itself rather than the widget's own painting, so a tooltip or
    // another window lying over the area shows in the image.
    const QRect area(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    return widget.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// The visible top-level widgets, in the order Qt returns them; a comparison before and after
// catches any window that opened.
QList<QWidget*> shownWindows() {
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            shown << window;
        }
    }
    return shown;
}

TEST_F(MainWindowLayout, OnlyTheCommandPicturesShowATooltipWhereTheMouseRests) {
    CreateMainWindow();
    ASSERT_TRUE(ShowActive(*form));
    const struct {
        const char* place;
        QWidget* widget;
        QPoint at;
        const char* tooltip; // nullptr: none
    } places[] = {
        {"a cell", form->DrawGrid1, {20, 20}, nullptr},
        {"a grid line", form->DrawGrid1, {40, 100}, nullptr},
        {"the margin beyond the cells", form->DrawGrid1, {369, 369}, nullptr},
        {"the score box", form->Edit1, {10, 10}, nullptr},
        {"the record box", form->Edit2, {10, 10}, nullptr},
        {"restart", form->Image2, {30, 30}, "Restart"},
        {"help", form->Image3, {30, 30}, "Help"},
        {"quit", form->Image4, {30, 30}, "Quit"},
    };
    // The points are in each widget's own coordinates; the grid's 371 × 371 size puts (369, 369)
    // two pixels from its far corner.
    for (const auto& place : places) {
        SCOPED_TRACE(place.place);
        const QList<QWidget*> windowsBefore = shownWindows();
        const QImage boardBefore = screenAt(*form->DrawGrid1);
        // The mouse comes to rest there; once it has rested for the tooltip delay, Qt asks the widget
        // under it for a tooltip with this event.
        QTest::mouseMove(form->windowHandle(), place.widget->mapTo(form.get(), place.at));
        // Sending the ToolTip help event directly stands for the delay having passed, so the test
        // does not wait on Qt's timer.
        QHelpEvent rested(QEvent::ToolTip, place.at, place.widget->mapToGlobal(place.at));
        QApplication::sendEvent(place.widget, &rested);
        // Processing events lets a tooltip, or any window the event caused, actually show before
        // it is checked.
        QCoreApplication::processEvents();

        if (place.tooltip == nullptr) {
            EXPECT_FALSE(QToolTip::isVisible());
            EXPECT_EQ(shownWindows(), windowsBefore) << "no window opened";
            EXPECT_TRUE(screenAt(*form->DrawGrid1) == boardBefore) << "no pixel of the board changed";
        } else {
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), QString::fromLatin1(place.tooltip));
        }
    }
    // Hiding the tooltip keeps the last one, Quit's, from lingering into the next test.
    QToolTip::hideText();
}

TEST_F(MainWindowLayout, WindowAndBoxesHaveTheirSettings) {
    CreateMainWindow();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pellora"));
    EXPECT_EQ(form->size(), QSize(550, 402));
    EXPECT_FALSE(form->windowIcon().isNull());

    EXPECT_EQ(form->DrawGrid1->ColCount(), 9);
    EXPECT_EQ(form->DrawGrid1->RowCount(), 9);
    EXPECT_FALSE(form->DrawGrid1->DefaultDrawing()) << "FormCreate switches it off";
    // Tab order runs from the board to the score box and then to the record box.
    EXPECT_EQ(form->DrawGrid1->nextInFocusChain(), form->Edit1);
    EXPECT_EQ(form->Edit1->nextInFocusChain(), form->Edit2);
    EXPECT_EQ(form->Timer1->Interval(), std::chrono::milliseconds(100));
    EXPECT_EQ(form->Timer2->Interval(), std::chrono::milliseconds(100));

    // Both boxes share one look: the font asked for lists the original family first and its free
    // look-alike second, with yellow text on a dark red base.
    for (TEdit* box : {form->Edit1, form->Edit2}) {
        SCOPED_TRACE(box == form->Edit1 ? "Edit1" : "Edit2");
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(box->font().families(), (QStringList{"Bookman Old Style", "URW Bookman"}));
        EXPECT_TRUE(box->font().bold());
        EXPECT_EQ(box->font().pixelSize(), 12);
        EXPECT_EQ(box->palette().color(QPalette::Inactive, QPalette::Base), QColor(128, 0, 0));
        EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Text), QColor(255, 255, 0));
    }
    EXPECT_EQ(form->Edit1->Text(), QStringLiteral("0"));
    EXPECT_EQ(form->Edit2->Text(), QStringLiteral("Record: 150"));
    // The free look-alike stands in where the original font is missing.
    const QString family = QFontInfo(form->Edit1->font()).family();
    // startsWith leaves room for whatever the font system adds after the family name it resolved.
    EXPECT_TRUE(family.startsWith("Bookman Old Style") || family.startsWith("URW Bookman"))
        << family.toStdString();

    // The wall and the status picture are stretched to their rectangles; the 60 × 60 command
    // pictures are shown at their own size, which matches their widgets.
    EXPECT_EQ(form->Image5->Fit(), ImageFit::Stretch);
    EXPECT_EQ(form->Image1->Fit(), ImageFit::Stretch);
    for (TImage* command : {form->Image2, form->Image3, form->Image4}) {
        EXPECT_EQ(command->Fit(), ImageFit::OwnSize);
    }
}

// The stone wall and the command pictures are put in place when the window first shows: they are
// there, at their places and pixel for pixel, from the first paint on.
TEST_F(MainWindowLayout, ShowsTheStoneWallAndTheCommandPicturesFromItsFirstShowing) {
    CreateMainWindow();
    ASSERT_TRUE(ShowActive(*form));
    // A pixel of each that no other component covers: the stone wall's top-left corner, where its
    // stretching starts, and the middle of each command picture.
    const struct {
        TImage* image;
        EmbeddedPicture picture;
        QSize size;
        QPoint seen;
    } pictures[] = {
        {form->Image5, EmbeddedPicture::Background, {500, 339}, {0, 0}},
        {form->Image2, EmbeddedPicture::Restart, {60, 60}, {30, 30}},
        {form->Image3, EmbeddedPicture::Help, {60, 60}, {30, 30}},
        {form->Image4, EmbeddedPicture::Quit, {60, 60}, {30, 30}},
    };
    const QImage window = Grab(*form);
    for (const auto& shown : pictures) {
        SCOPED_TRACE(shown.image->accessibleName().toStdString());
        const QImage embedded = LoadEmbeddedPicture(shown.picture).convertToFormat(QImage::Format_RGB32);
        // The wall's picture is 500 × 339 against a 550 × 402 widget, so only its top-left pixel
        // is sure to keep its offset after stretching, while the command pictures fill their
        // widgets exactly.
        EXPECT_EQ(shown.image->Picture().Image().size(), shown.size);
        EXPECT_EQ(shown.image->Picture().Image().convertToFormat(QImage::Format_RGB32), embedded);
        // The offset within the widget is added to the widget's place in the form to find that
        // picture's pixel in the window grab.
        EXPECT_EQ(window.pixel(shown.image->geometry().topLeft() + shown.seen), embedded.pixel(shown.seen));
    }
}

} // namespace
} // namespace pellora::testing
