// TBitmap: one picture of the game, read from a Windows BMP file or made in memory.
#pragma once

#include <QImage>
#include <QPoint>
#include <string>

class QPainter;

namespace pellora {

// The program's own drawing of a picture file, carried by the program (Qt resources), to stand in for
// the file while the file is exactly the one it was drawn beside.
struct DenseArt {
    std::string picture; // drawn at a higher density: its resource path
    std::string digest;  // the resource holding the SHA-256 of the file it was drawn beside, in hex
    std::string plain;   // drawn at the file's own density (its words in the player's language); empty:
                         // on a plain screen the file itself is shown
};

class TBitmap {
public:
    // An empty picture: 0 × 0, draws nothing.
    TBitmap() = default;
    explicit TBitmap(QImage image);

    // Makes it a blank (white) picture of that size, dropping what it showed.
    void SetSize(int width, int height);

    // Replaces the picture with the BMP file at `spelledPath`, a path as the game spells it
    // ("Images\Clear.bmp"). A file of 0 bytes gives an empty picture. On failure the picture is left as
    // it was and a Failure is thrown: "Cannot open file " and the path as spelled when the file cannot be
    // opened or is no regular file (a folder, a FIFO, a device: refused at once, never waited on); the
    // decoder's message when its content is not a sound BMP.
    void LoadFromFile(const std::string& spelledPath);
    // As LoadFromFile(spelledPath); then, when the file's bytes are exactly those `art` was drawn
    // beside, the picture becomes `art`'s at the screen's density (DensePicture): on a screen whose
    // device pixel ratio (PictureDensity) is above 1 its `picture`, the same size in layout pixels,
    // sharp; on a plain screen its `plain` drawing, when it has one. A file that differs in any byte, a
    // failure, an empty file, or art the program lacks: as LoadFromFile. On a plain screen without a
    // `plain` drawing nothing more is read or hashed than the file.
    void LoadFromFile(const std::string& spelledPath, const DenseArt& art);

    // Replaces the picture with a copy of `image`, made opaque like every BMP picture. An image with a
    // colour table keeps it (see Compact).
    void Assign(const QImage& image);

    // Keeps the picture with a table of its colours, one byte a pixel, when it has 256 colours or
    // fewer; otherwise leaves it as it is. It shows exactly the same pixels in a quarter of the
    // memory, but draws several times slower: for pictures drawn now and then (the status picture,
    // the windows' pictures), never for the board's cells.
    void Compact();
    // True once Compact has run on the picture as it is now (copies carry it along), so that nobody
    // scans the same pixels twice.
    bool Compacted() const { return compacted_; }

    // Draws the picture with its top-left corner at `topLeft`, at its own size, through `painter` (and
    // so within its clip). An empty picture draws nothing.
    void Draw(QPainter& painter, QPoint topLeft) const;

    // Its size in layout pixels; a picture at a screen's density has more pixels than that (Image()).
    int Width() const { return qRound(image_.deviceIndependentSize().width()); }
    int Height() const { return qRound(image_.deviceIndependentSize().height()); }
    bool Empty() const { return image_.isNull(); }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    bool compacted_ = false;
};

} // namespace pellora
