// What assistive technologies see of the platform's controls: Qt is told, once per run, which
// accessible object stands for each of them.
#pragma once

class QWidget;

namespace pellora {

// Done by each control that has an accessible object of its own when it is made; only the first call
// does anything.
void InstallAccessibleInterfaces();

// Drops the accessible object Qt may have made for `widget` while its base class was being built (as
// soon as a screen reader listens, Qt makes one for every new widget), which could not yet know the
// control; the next one asked for is the control's own. For the end of a control's constructor.
void RenewAccessibleObject(QWidget* widget);

} // namespace pellora
