// Pictures at the screen's density: a picture the program carries drawn at a higher density, shown in
// place of the file it was drawn beside as long as that file is unchanged.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <span>

namespace pellora {

// The device pixel ratio the game's pictures are made for: the application's, the highest of its
// screens'. 1 on a plain screen.
qreal PictureDensity();

// True when `fileBytes` are exactly the bytes whose SHA-256 the resource `digestResource` holds in hex.
// False when there is no such resource.
bool DrawnBeside(std::span<const std::uint8_t> fileBytes, const QString& digestResource);

// The resource picture at `resource` (BMP or PNG, as ReadResourcePicture reads it), a picture
// `layoutSize` large in layout pixels drawn at a higher density, made ready for a screen of `density`:
// as it is when it has exactly layoutSize × density pixels, otherwise scaled smoothly to that many. Its
// device pixel ratio is `density`, so that it is drawn `layoutSize` large. An 8-bit picture keeps its
// colour table unless it is scaled: converting it costs more than reading it. A null image when the
// resource is missing or unreadable.
QImage DensePicture(const QString& resource, QSize layoutSize, qreal density);

} // namespace pellora
