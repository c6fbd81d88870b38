// An icon made of pictures stored with the program, each read only when a window asks for it and not
// kept afterwards.
//
// Reading the large picture costs about a millisecond, and the only window with an icon is the main
// window, which shows after the splash: made at start-up, the icon would hold up the splash. The
// window system keeps its own copy of a window's icon once it has been given it.
#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <vector>

namespace pellora {

struct ResourceIconPicture {
    QString resourcePath; // a PNG picture, as ReadResourcePicture reads it
    QSize size;           // its size, known without reading it
};

// The icon offers exactly the given sizes. A request for another size gets the smallest picture at
// least that large, scaled down smoothly, or else the largest. A picture that cannot be read draws
// nothing. Every mode and state shows the same pictures.
QIcon ResourceIcon(std::vector<ResourceIconPicture> pictures);

} // namespace pellora
