// The two faces of the help window: a small plain sans for its text and button, and a wide heavy
// display face for its two headings.
#pragma once

#include <QFont>

namespace pellora {

// "MS Sans Serif" where it is installed; otherwise a free sans of about its width.
QFont HelpWindowFont(int pixelSize);

// "Wide Latin" where it is installed, as it is; otherwise a free bold serif stretched wide to stand
// in for it, whose line at 18 pixels is as high as the headings were laid out for.
QFont HelpHeadingFont(int pixelSize);

} // namespace pellora
