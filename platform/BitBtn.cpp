#include "platform/BitBtn.h"

#include "platform/Form.h"
#include "platform/Guarded.h"

#include <QStyle>

namespace pellora {

TBitBtn::TBitBtn(QWidget* parent, ModalResult result) : QPushButton(parent), result_(result) {
    setText(QStringLiteral("OK"));
    setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(this, &QPushButton::clicked, this, &TBitBtn::onClicked);
}

void TBitBtn::onClicked() {
    RunGuarded([this] {
        if (OnClick) {
            OnClick();
        }
    });
    if (result_ == ModalResult::None) {
        return;
    }
    if (auto* form = qobject_cast<TForm*>(window())) {
        form->SetModalResult(result_);
    }
}

} // namespace pellora
