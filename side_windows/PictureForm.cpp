#include "side_windows/PictureForm.h"

namespace pellora {

namespace {

constexpr QRect ImagePlace{2, 2, 320, 240};

} // namespace

TPictureForm::TPictureForm(const char* name, QSize clientSize, const QRect& panelPlace)
    : TForm(clientSize, FormBorder::None), Panel1(new TPanel(this)),
      Image1(new TImage(Panel1, ImageFit::Stretch)) {
    setObjectName(QString::fromLatin1(name));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Panel1->setGeometry(panelPlace);
    Image1->setGeometry(ImagePlace);
    // Virtual calls reach the window's own handlers: they run only after construction has finished.
    OnCreate = [this] { FormCreate(); };
    Image1->OnClick = [this] { Image1Click(); };
}

} // namespace pellora
