#include "side_windows/PictureForm.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QStringList>
#include <string>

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

QString TPictureForm::PictureWords(std::string_view words) {
    return QCoreApplication::translate("Pictures", std::string(words).c_str());
}

void TPictureForm::SetPictureWords(std::string_view title, const QString& text) {
    const QString name = PictureWords(title);
    setAccessibleName(name);
    Image1->setAccessibleName(name);
    Image1->setAccessibleDescription(text);
    if (isVisible()) {
        announcePicture();
    }
}

QString TPictureForm::Sentence(std::string_view words) {
    QString sentence = PictureWords(words);
    if (sentence.isEmpty()) {
        return sentence;
    }
    sentence[0] = sentence[0].toUpper();
    // The full stop of the player's language ("。" in Japanese), the one the turn's sentences end with.
    return sentence.back().isLetterOrNumber() ? QCoreApplication::translate("Spoken", "%1.").arg(sentence)
                                              : sentence;
}

void TPictureForm::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // Said once the event loop turns, after the screen reader has heard of the new window.
    pictureUnsaid_ = true;
    announcePicture();
}

void TPictureForm::changeEvent(QEvent* event) {
    TForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && pictureUnsaid_) {
        announcePicture();
    }
}

void TPictureForm::keyPressEvent(QKeyEvent* event) {
    if (!IsClickKey(*event)) {
        TForm::keyPressEvent(event);
        return;
    }
    // A key held down repeats: the splash would run through the tutorial unread.
    if (!event->isAutoRepeat()) {
        Image1->Click();
    }
}

void TPictureForm::announcePicture() {
    QStringList sentence{Image1->accessibleName()};
    if (!accessibleDescription().isEmpty()) {
        sentence << accessibleDescription();
    }
    sentence << Image1->accessibleDescription();
    sentence.removeAll(QString());
    // Nobody listens yet at the start of a run: the bridge switches accessibility on a moment later.
    if (QAccessible::isActive()) {
        pictureUnsaid_ = false;
        announcer_.Announce(sentence.join(QStringLiteral(". ")));
    }
}

} // namespace pellora
