/*
 * Reduces a picture to a small colour table by median cut and maps each pixel to one table entry.
 * quantise first counts every opaque colour in a std::map, so the colour list comes out sorted by
 * value. tableFor then puts the kept colours first and either copies every colour as it is or
 * splits boxes of the list until it has the budget, averaging each box into one entry. Each pixel
 * is matched to the entry at the least weighted distance, and that choice is cached per colour;
 * transparent pixels take the index just after the opaque entries. ToIndexedImage copies the
 * result into an Indexed8 QImage.
 */
#include "assets/Quantiser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace pellora::art {

namespace {

// The most entries an 8-bit index can address; quantise refuses more.
constexpr int MaxTableSize = 256;
// With transparency kept, alpha below this counts as transparent; anything from 128 up is treated
// as opaque, with its alpha forced to 255.
constexpr int OpaqueAlphaThreshold = 128;

// One distinct colour and the number of pixels that have it.
struct ColourCount {
    QRgb rgb = 0;
    std::uint64_t count = 0;
};

// A box of the median cut: a run [begin, end) of the colour list.
struct Box {
    // Indices into the colour list; the boxes never overlap and together cover it.
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Axis 0 is red, 1 is green and any other value is blue.
int channel(QRgb rgb, int axis) {
    switch (axis) {
    case 0:
        return qRed(rgb);
    case 1:
        return qGreen(rgb);
    default:
        return qBlue(rgb);
    }
}

// longestRange is already multiplied by its axis weight; population is the box's pixel total.
struct BoxShape {
    int longestAxis = 0;
    int longestRange = 0;
    std::uint64_t population = 0;
};

// One pass finds each channel's least and greatest value and sums the pixel counts; the weighted
// spreads are then compared.
BoxShape shapeOf(const std::vector<ColourCount>& colours, const Box& box) {
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    BoxShape shape;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], channel(colours[i].rgb, axis));
            high[axis] = std::max(high[axis], channel(colours[i].rgb, axis));
        }
        shape.population += colours[i].count;
    }
    // Green weighs most and blue least, as the eye sees differences; ties go to the lower axis.
    constexpr std::array<int, 3> axisWeight{3, 4, 2};
    // A strict > from zero means a box of one colour keeps axis 0 and range 0; red spread 40 (×3 =
    // 120) beats green spread 30 (×4 = 120) because ties keep the lower axis.
    for (int axis = 0; axis < 3; ++axis) {
        const int range = (high[axis] - low[axis]) * axisWeight[axis];
        if (range > shape.longestRange) {
            shape.longestRange = range;
            shape.longestAxis = axis;
        }
    }
    return shape;
}

// Splits `box` at the median pixel along its longest axis; false when it holds a single colour.
bool split(std::vector<ColourCount>& colours, const Box& box, Box& lower, Box& upper) {
    // A run of fewer than two colours cannot be cut; tableFor skips such boxes before calling.
    if (box.end - box.begin < 2) {
        return false;
    }
    const int axis = shapeOf(colours, box).longestAxis;
    // Only the box's own run is sorted, so the other boxes stay intact; equal channels are ordered
    // by the whole colour, making the order independent of any earlier sort.
    std::sort(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
              colours.begin() + static_cast<std::ptrdiff_t>(box.end),
              [axis](const ColourCount& a, const ColourCount& b) {
                  const int ca = channel(a.rgb, axis);
                  const int cb = channel(b.rgb, axis);
                  return ca != cb ? ca < cb : a.rgb < b.rgb;
              });
    std::uint64_t total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        total += colours[i].count;
    }
    std::uint64_t running = 0;
    // The cut starts at begin + 1 and the loop stops before the last entry, so both halves are
    // never empty. Counts 1, 1, 6 (total 8) never reach half and give cut = begin + 2; counts 5,
    // 1, 1 (total 7) stop at once with the heavy colour alone below.
    std::size_t cut = box.begin + 1;
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        running += colours[i].count;
        cut = i + 1;
        if (2 * running >= total) {
            break;
        }
    }
    lower = {box.begin, cut};
    upper = {cut, box.end};
    return true;
}

// Averages the box weighted by pixel count; every box reaching here holds at least one counted
// colour, so count is not zero.
QRgb meanOf(const std::vector<ColourCount>& colours, const Box& box) {
    std::array<std::uint64_t, 3> sum{0, 0, 0};
    std::uint64_t count = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            sum[axis] += static_cast<std::uint64_t>(channel(colours[i].rgb, axis)) * colours[i].count;
        }
        count += colours[i].count;
    }
    // Adding half the count rounds to nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3.
    const auto mean = [&](int axis) { return static_cast<int>((sum[axis] + count / 2) / count); };
    return qRgb(mean(0), mean(1), mean(2));
}

// Squared difference with the same 3, 4, 2 weights as the axis choice; the largest value, 9 ×
// 255², fits an int.
int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// The kept colours come first, forced opaque so they compare equal to image colours.
std::vector<QRgb> tableFor(std::vector<ColourCount> colours, int maxColours, const std::vector<QRgb>& keep) {
    std::vector<QRgb> table;
    for (QRgb rgb : keep) {
        table.push_back(rgb | 0xff000000u);
    }
    // The kept colours count against the budget; quantise's check keeps what is left at zero or
    // more.
    maxColours -= static_cast<int>(keep.size());
    // When every colour fits, they are kept exactly; sorting and removing duplicates drops an
    // image colour that is also a kept one.
    if (colours.size() <= static_cast<std::size_t>(std::max(maxColours, 0))) {
        for (const ColourCount& c : colours) {
            table.push_back(c.rgb);
        }
        std::sort(table.begin(), table.end());
        table.erase(std::unique(table.begin(), table.end()), table.end());
        return table;
    }
    // All colours start in one box.
    std::vector<Box> boxes{{0, colours.size()}};
    while (static_cast<int>(boxes.size()) < maxColours) {
        // Split where the most pixels meet the widest spread of colour.
        std::size_t best = boxes.size();
        std::uint64_t bestScore = 0;
        // Score is pixels times weighted spread; the first splittable box is taken even at score
        // zero, and an equal score keeps the earlier box.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].end - boxes[i].begin < 2) {
                continue;
            }
            const BoxShape shape = shapeOf(colours, boxes[i]);
            const std::uint64_t score = shape.population * static_cast<std::uint64_t>(shape.longestRange);
            if (best == boxes.size() || score > bestScore) {
                best = i;
                bestScore = score;
            }
        }
        // Every box holds a single colour, so the table ends up shorter than the budget.
        if (best == boxes.size()) {
            break;
        }
        Box lower;
        Box upper;
        // best always has at least two entries here, so split cannot fail; the lower half takes
        // the old place and the upper is appended, keeping the order fixed.
        split(colours, boxes[best], lower, upper);
        boxes[best] = lower;
        boxes.push_back(upper);
    }
    // With a budget of zero left after the kept colours, no averages are added and pixels map to
    // the kept colours only.
    if (maxColours > 0) {
        for (const Box& box : boxes) {
            table.push_back(meanOf(colours, box));
        }
    }
    // The table is ordered by value and may be shorter than the budget once duplicate averages or
    // kept colours merge.
    std::sort(table.begin(), table.end());
    table.erase(std::unique(table.begin(), table.end()), table.end());
    return table;
}

// reserved counts the kept colours plus the slot for transparency.
IndexedPicture quantise(const QImage& source, int maxColours, bool keepTransparency,
                        const std::vector<QRgb>& keep) {
    const int reserved = static_cast<int>(keep.size()) + (keepTransparency ? 1 : 0);
    // Bad arguments throw before any pixel is read.
    if (maxColours < 1 || maxColours > MaxTableSize || reserved > maxColours) {
        throw std::invalid_argument("a colour table holds 1 to 256 colours");
    }
    // Converting to ARGB32 lets each row be read as an array of QRgb.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // Without keepTransparency no pixel is transparent and every alpha is simply dropped.
    const auto isTransparent = [&](QRgb pixel) {
        return keepTransparency && qAlpha(pixel) < OpaqueAlphaThreshold;
    };

    // Alpha is forced to 255, so a half-transparent pixel shares its entry with the opaque pixel
    // of the same colour.
    std::map<QRgb, std::uint64_t> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!isTransparent(line[x])) {
                ++histogram[line[x] | 0xff000000u];
            }
        }
    }
    std::vector<ColourCount> colours;
    colours.reserve(histogram.size());
    for (const auto& [rgb, count] : histogram) {
        colours.push_back({rgb, count});
    }

    IndexedPicture result;
    result.width = image.width();
    result.height = image.height();
    // One slot is held back for the transparent entry.
    result.palette = tableFor(std::move(colours), keepTransparency ? maxColours - 1 : maxColours, keep);
    const std::size_t opaqueCount = result.palette.size();
    // The transparent entry's index equals the number of opaque entries, which is at most 255 when
    // transparency is kept.
    const auto transparentIndex = static_cast<std::uint8_t>(opaqueCount);
    if (keepTransparency) {
        result.palette.push_back(qRgba(0, 0, 0, 0));
    }

    // Caches each distinct colour's entry so the linear search runs once per colour, not once per
    // pixel.
    std::unordered_map<QRgb, std::uint8_t> nearest;
    result.indices.reserve(static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.height));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (isTransparent(line[x])) {
                result.indices.push_back(transparentIndex);
                continue;
            }
            const QRgb rgb = line[x] | 0xff000000u;
            auto found = nearest.find(rgb);
            if (found == nearest.end()) {
                // A strict < keeps the lowest index on a tie, the smaller colour value in the
                // sorted table; a pixel reaching here guarantees at least one opaque entry.
                std::size_t best = 0;
                for (std::size_t i = 1; i < opaqueCount; ++i) {
                    if (distance(rgb, result.palette[i]) < distance(rgb, result.palette[best])) {
                        best = i;
                    }
                }
                found = nearest.emplace(rgb, static_cast<std::uint8_t>(best)).first;
            }
            result.indices.push_back(found->second);
        }
    }
    return result;
}

} // namespace

// Every pixel counts as opaque: alpha is ignored.
IndexedPicture Quantise(const QImage& image, int maxColours) {
    return quantise(image, maxColours, false, {});
}

// Forwards keep unchanged.
IndexedPicture QuantiseWithTransparency(const QImage& image, int maxColours, const std::vector<QRgb>& keep) {
    return quantise(image, maxColours, true, keep);
}

// Rows are copied one at a time because a QImage scan line is padded to a multiple of four bytes,
// while indices holds exactly width entries per row.
QImage ToIndexedImage(const IndexedPicture& indexed) {
    QImage image(indexed.width, indexed.height, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(indexed.palette.begin(), indexed.palette.end()));
    for (int y = 0; y < indexed.height; ++y) {
        std::copy_n(indexed.indices.begin() + static_cast<std::ptrdiff_t>(y) * indexed.width, indexed.width,
                    image.scanLine(y));
    }
    return image;
}

} // namespace pellora::art
