// What assistive technologies see of a TImage with a shortcut: the picture's own accessible object,
// with the keys that click it told as the shortcut of its Press, so that a screen reader says them with
// the button's name ("Restart, Ctrl+N").
#pragma once

#include "platform/AccessibleControls.h"

#include <QKeySequence>

namespace pellora {

class AccessibleCommandPicture : public AccessiblePicture {
public:
    explicit AccessibleCommandPicture(TImage* picture);

    // For Press with a shortcut: three entries, as AT-SPI's key binding has three fields (mnemonic,
    // menu path, accelerator), the last the shortcut in AcceleratorText's notation. Otherwise none.
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TImage* picture() const { return static_cast<TImage*>(widget()); }
};

// The first key combination of `keys` in the notation AT-SPI clients parse as an accelerator:
// modifiers in angle brackets, then the key, a letter in lower case ("<Control>n", "F1"). Empty keys:
// an empty text.
QString AcceleratorText(const QKeySequence& keys);

} // namespace pellora
