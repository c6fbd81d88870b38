// TPictureForm: a borderless window that is one picture in a raised panel, closed or advanced by a
// click on the picture, or by Return, Enter or Space, which click it. The splash and the game-over
// window are both made this way.
#pragma once

#include "platform/Announcer.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Panel.h"

#include <QRect>
#include <QSize>
#include <string_view>

namespace pellora {

class TPictureForm : public TForm {
    Q_OBJECT
public:
    TPanel* const Panel1;
    TImage* const Image1;

protected:
    // Builds the window hidden, borderless and centred when shown: Panel1 at `panelPlace`, and inside
    // it Image1, an empty picture stretched to 320 × 240. OnCreate runs FormCreate and a click on
    // the picture runs Image1Click.
    TPictureForm(const char* name, QSize clientSize, const QRect& panelPlace);

    virtual void FormCreate() = 0;
    virtual void Image1Click() = 0;

    // What the picture shows, in words, for screen readers: its title (also the window's name) and
    // its text. Said at once when the window is up, and each time the window is shown, followed by
    // the window's description when its owner gave one.
    // `title` is a picture's words (below); `text` is said as it is.
    void SetPictureWords(std::string_view title, const QString& text);
    // Words drawn on a picture (PictureFiles.h's texts) in the player's language.
    static QString PictureWords(std::string_view words);
    // Those words as a sentence of their own: capitalised, the language's full stop unless they end in
    // a sign of their own.
    static QString Sentence(std::string_view words);

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Return, Enter and Space without modifiers click the picture, once for each press of the key.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void announcePicture();

    // Shown, but its picture not yet said: the first window of a run comes up before the desktop's
    // accessibility bridge has started, so it is said when the window is first activated instead.
    bool pictureUnsaid_ = false;

    TAnnouncer announcer_{this};
};

} // namespace pellora
