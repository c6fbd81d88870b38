#include "side_windows/Unit4.h"

#include <QRect>
#include <QSize>

namespace pellora {

TForm4* Form4 = nullptr;

namespace {

constexpr QSize ClientSize{330, 251};
constexpr QRect PanelPlace{4, 2, 325, 246};
constexpr QRect ImagePlace{2, 2, 320, 240};

constexpr const char* GameOverFile = "Images\\GO.bmp";

} // namespace

TForm4::TForm4()
    : TForm(ClientSize, FormBorder::None), Panel1(new TPanel(this)),
      Image1(new TImage(Panel1, ImageFit::Stretch)) {
    setObjectName(QStringLiteral("Form4"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Panel1->setGeometry(PanelPlace);
    Image1->setGeometry(ImagePlace);
    OnCreate = [this] { FormCreate(); };
    Image1->OnClick = [this] { Image1Click(); };
}

void TForm4::FormCreate() {
    Image1->LoadFromFile(GameOverFile);
}

void TForm4::Image1Click() {
    Close();
}

} // namespace pellora
