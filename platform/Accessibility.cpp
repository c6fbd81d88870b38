#include "platform/Accessibility.h"

#include "platform/AccessibleCommand.h"
#include "platform/AccessibleControls.h"
#include "platform/AccessibleMemo.h"
#include "platform/AccessibleGrid.h"

#include <QAccessible>

namespace pellora {

namespace {

// Qt asks with each class name of the object's ancestry, most derived first; the object answers for
// all of them.
QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<TDrawGrid*>(object)) {
        return new AccessibleGrid(grid);
    }
    if (auto* box = qobject_cast<TEdit*>(object)) {
        return new AccessibleBox(box);
    }
    if (auto* memo = qobject_cast<TMemo*>(object)) {
        return new AccessibleMemo(memo);
    }
    if (auto* picture = qobject_cast<TImage*>(object)) {
        // Every picture: a shortcut may be given after its object is made.
        return new AccessibleCommandPicture(picture);
    }
    if (auto* form = qobject_cast<TForm*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}

void RenewAccessibleObject(QWidget* widget) {
    if (!QAccessible::isActive()) {
        return;
    }
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace pellora
