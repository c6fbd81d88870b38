// TBitBtn: the OK button, with the style's OK glyph. Clicking it ends its form's modal showing with its
// modal result, then runs OnClick.
#pragma once

#include "platform/ModalResult.h"

#include <QPushButton>
#include <functional>

namespace pellora {

class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    // `parent` must be inside a TForm for the modal result to reach it.
    TBitBtn(QWidget* parent, ModalResult result);

    // The default button: Enter presses it wherever the focus is in its form.
    void SetDefault(bool on) { setDefault(on); }

    std::function<void()> OnClick;

private:
    void onClicked();

    ModalResult result_;
};

} // namespace pellora
