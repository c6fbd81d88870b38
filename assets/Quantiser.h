// Reduces a picture to a small colour table, the same way every time.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace pellora::art {

// A picture as palette indices: `indices` holds width × height entries, rows top-down.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> indices;
};

// Median-cut quantisation of the opaque colours of `image` to at most `maxColours` (1..256).
// A picture with no more distinct colours than that keeps them exactly. Each pixel takes its
// nearest table entry, without dithering, so flat areas stay flat. The result depends only on the
// pixels: ties are broken by colour value, never by memory order.
IndexedPicture Quantise(const QImage& image, int maxColours);

// As Quantise, for pictures with transparency: pixels with alpha below one half become the last
// table entry, a fully transparent black; the others share the remaining `maxColours` − 1 entries.
// `keep` lists colours that must be in the table as they are (the few flat colours of a small
// icon, which median cut would blend away for being few pixels); they count towards `maxColours`.
IndexedPicture QuantiseWithTransparency(const QImage& image, int maxColours,
                                        const std::vector<QRgb>& keep = {});

// The indexed picture as a QImage of format Indexed8 (to save as PNG).
QImage ToIndexedImage(const IndexedPicture& indexed);

} // namespace pellora::art
