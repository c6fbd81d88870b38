#include "platform/AccessibleCommand.h"

#include "platform/Image.h"

namespace pellora {

AccessibleCommandPicture::AccessibleCommandPicture(TImage* picture) : AccessiblePicture(picture) {}

QStringList AccessibleCommandPicture::keyBindingsForAction(const QString& actionName) const {
    if (actionName != pressAction() || !actionNames().contains(actionName) ||
        picture()->Shortcut().isEmpty()) {
        return {};
    }
    // Qt joins the entries with ";" into the one binding the bus carries. Orca 43 says only the third
    // field, the accelerator, with a button's name; a single entry would be taken for the mnemonic's
    // path and left unsaid.
    return {QString(), QString(), AcceleratorText(picture()->Shortcut())};
}

QString AcceleratorText(const QKeySequence& keys) {
    if (keys.isEmpty()) {
        return {};
    }
    const QKeyCombination combination = keys[0];
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString text;
    const std::pair<Qt::KeyboardModifier, const char*> names[] = {
        {Qt::ControlModifier, "<Control>"},
        {Qt::ShiftModifier, "<Shift>"},
        {Qt::AltModifier, "<Alt>"},
        {Qt::MetaModifier, "<Super>"},
    };
    for (const auto& [modifier, name] : names) {
        if (modifiers.testFlag(modifier)) {
            text += QLatin1String(name);
        }
    }
    QString key = QKeySequence(combination.key()).toString(QKeySequence::PortableText);
    // The clients' key names are those of X keysyms, where a letter key is its lower-case letter.
    if (key.size() == 1) {
        key = key.toLower();
    }
    return text + key;
}

} // namespace pellora
