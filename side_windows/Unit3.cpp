#include "side_windows/Unit3.h"

#include "platform/FittedFont.h"
#include "platform/Language.h"
#include "platform/ResourcePicture.h"

#include "side_windows/HelpFonts.h"
#include "side_windows/HelpTexts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QStyle>

namespace pellora {

TForm3* Form3 = nullptr;

namespace {

constexpr char Caption[] = QT_TRANSLATE_NOOP("Help", "Help / About authors");
constexpr char AboutHeading[] = QT_TRANSLATE_NOOP("Help", "About authors:");
constexpr char HelpHeading[] = QT_TRANSLATE_NOOP("Help", "Help for the game:");
const QString AboutPicture = QStringLiteral(":/pictures/About.png");

// Where the window opens on the screen; a place on the screen, so it is not scaled with the window.
constexpr QPoint DesignedPosition{311, 131};

// The layout at the design density.
constexpr QSize ClientSize{350, 422};
constexpr int WindowFontPixels = 13;
constexpr int HeadingFontPixels = 18;
constexpr QPoint Label1Place{4, -2};
constexpr QPoint Label2Place{2, 142};
constexpr QRect Image1Place{233, 19, 109, 121};
constexpr QRect BitBtn1Place{119, 392, 113, 26};
constexpr QRect Memo1Place{0, 20, 228, 119};
constexpr QRect Memo2Place{0, 167, 345, 219};

// A build without the artwork still gets a picture of the right proportions beside the about text.
constexpr QSize StandInPictureSize{120, 138};
constexpr QRgb StandInPictureColour = 0xFFC8C8C8;

int primaryScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 0 : qRound(screen->logicalDotsPerInchY());
}

QString translated(const char* text) {
    return QCoreApplication::translate("Help", text);
}

QImage aboutPicture() {
    QImage picture = ReadResourcePicture(AboutPicture);
    if (picture.isNull()) {
        picture = QImage(StandInPictureSize, QImage::Format_RGB32);
        picture.fill(StandInPictureColour);
    }
    return picture;
}

} // namespace

TForm3::TForm3() : TForm3(primaryScreenDpi()) {}

TForm3::TForm3(int logicalDpi) : TForm(ClientSize, FormBorder::Dialog), logicalDpi_(logicalDpi) {
    setObjectName(QStringLiteral("Form3"));
    SetCaption(translated(Caption));
    SetDesignedPosition(DesignedPosition);
}

void TForm3::setVisible(bool visible) {
    if (visible) {
        Build();
    }
    TForm::setVisible(visible);
}

void TForm3::Build() {
    if (Memo2 != nullptr) {
        return;
    }
    fitToScreen();
    makeControls();
    layOut();
    fillIn();
    mirrorForRightToLeft();
}

void TForm3::mirrorForRightToLeft() {
    if (CatalogueDirection() != Qt::RightToLeft) {
        return;
    }
    // A language written right to left reads the window from its right: the headings and their texts
    // start there, the picture stands on the left, and the labels and boxes align to the right.
    setLayoutDirection(Qt::RightToLeft);
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->setGeometry(QStyle::visualRect(Qt::RightToLeft, rect(), child->geometry()));
    }
}

void TForm3::fitToScreen() {
    const QFont windowFont = HelpWindowFont(FontPixelsAt(WindowFontPixels, logicalDpi_));
    scale_ = HelpWindowScale(logicalDpi_, QFontMetrics(windowFont).height());
    setFont(windowFont);
    setFixedSize(scale_.Apply(ClientSize));
}

void TForm3::makeControls() {
    Label1 = new TLabel(this);
    Label2 = new TLabel(this);
    Image1 = new TImage(this, ImageFit::Stretch);
    BitBtn1 = new TBitBtn(this, ModalResult::Ok);
    Memo1 = new TMemo(this);
    Memo2 = new TMemo(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Image1->setObjectName(QStringLiteral("Image1"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo2->setObjectName(QStringLiteral("Memo2"));
}

void TForm3::layOut() {
    const QFont headingFont = HelpHeadingFont(scale_.Apply(HeadingFontPixels));
    // A heading in another language may be longer than the English one its place was made for: it
    // gets the rest of the window's width. The English headings keep their font as it is.
    const auto headingFontFor = [&](const char* heading, QPoint place) {
        return CatalogueLanguage().isEmpty()
                   ? headingFont
                   : FittedFont(headingFont, translated(heading), width() - scale_.Apply(place).x());
    };
    Label1->SetFont(headingFontFor(AboutHeading, Label1Place));
    Label2->SetFont(headingFontFor(HelpHeading, Label2Place));
    Label1->move(scale_.Apply(Label1Place));
    Label2->move(scale_.Apply(Label2Place));
    Image1->setGeometry(scale_.Apply(Image1Place));
    BitBtn1->setGeometry(scale_.Apply(BitBtn1Place));
    Memo1->setGeometry(scale_.Apply(Memo1Place));
    Memo2->setGeometry(scale_.Apply(Memo2Place));

    BitBtn1->SetDefault(true);
    setTabOrder(BitBtn1, Memo1);
    setTabOrder(Memo1, Memo2);
    // Set once, here: later showings keep whatever control the player left the focus on.
    BitBtn1->setFocus();
}

void TForm3::fillIn() {
    Label1->SetCaption(translated(AboutHeading));
    Label2->SetCaption(translated(HelpHeading));
    // A screen reader reaches the text boxes by Tab, past their headings.
    Memo1->setAccessibleName(translated(AboutHeading));
    Memo2->setAccessibleName(translated(HelpHeading));
    Image1->SetPicture(TBitmap(aboutPicture()));
    Memo1->SetLines(translated(AboutText).split(QLatin1Char('\n')));
    Memo2->SetLines(translated(HelpText).split(QLatin1Char('\n')));
}

} // namespace pellora
