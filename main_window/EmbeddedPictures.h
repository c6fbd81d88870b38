// The pictures stored with the program: the main window's background, its command pictures and its
// icon. A build without them still runs, with plain stand-ins.
#pragma once

#include <QIcon>
#include <QImage>

namespace pellora {

enum class EmbeddedPicture { Background, Restart, Help, Quit };

// The picture, or a plain stand-in of its size when the program was built without it. On a dense
// screen (PictureDensity above 1) it is drawn at twice its size and made ready for the screen's
// density (DensePicture).
QImage LoadEmbeddedPicture(EmbeddedPicture picture);

// The game's icon at every size the program carries, each picture read when a window first needs it;
// on a dense screen also the small icon drawn at twice its size.
QIcon GameIcon();

} // namespace pellora
