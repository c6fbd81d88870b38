#include "side_windows/Unit2.h"

#include <QRect>
#include <QSize>

namespace pellora {

TForm2* Form2 = nullptr;

namespace {

constexpr QSize ClientSize{331, 251};
constexpr QRect PanelPlace{4, 2, 327, 247};
constexpr QRect ImagePlace{2, 2, 320, 240};

constexpr const char* LogoFile = "Images\\LOgo.bmp";
constexpr const char* TutorialFile = "Images\\Tutorial.bmp";

constexpr std::int32_t TutorialClick = 1;
constexpr std::int32_t ClosingClick = 2;

} // namespace

TForm2::TForm2()
    : TForm(ClientSize, FormBorder::None), Panel1(new TPanel(this)),
      Image1(new TImage(Panel1, ImageFit::Stretch)) {
    setObjectName(QStringLiteral("Form2"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Panel1->setGeometry(PanelPlace);
    Image1->setGeometry(ImagePlace);
    OnCreate = [this] { FormCreate(); };
    Image1->OnClick = [this] { Image1Click(); };
}

void TForm2::FormCreate() {
    ClickCount = 0;
    Image1->LoadFromFile(LogoFile);
}

void TForm2::Image1Click() {
    // Counted before the load, so that a tutorial that fails to load cannot keep the splash open.
    ++ClickCount;
    if (ClickCount == TutorialClick) {
        Image1->LoadFromFile(TutorialFile);
    }
    if (ClickCount == ClosingClick) {
        Close();
    }
}

} // namespace pellora
