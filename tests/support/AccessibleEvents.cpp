/*
 * Reaches the platform's accessibility through Qt's private GUI application headers and sets it
 * active or inactive directly.
 */
#include "tests/support/AccessibleEvents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace pellora::testing {

void SetAccessibilityActive(bool active) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

} // namespace pellora::testing
