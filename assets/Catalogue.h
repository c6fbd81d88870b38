// Which file each picture is written to, and in which form.
#pragma once

#include "assets/BmpWriter.h"
#include "assets/Lettering.h"
#include "main_window/PictureFiles.h"

#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace pellora::art {

// Draws a picture with `scale` pixels for each of its layout pixels (see Pictures.h).
using Render = std::function<QImage(int scale)>;

// The density of the second set of pictures, for screens of a device pixel ratio above 1.
inline constexpr int DenseScale = pictures::DenseArtScale;

// A picture the game reads from its Images folder at run time. Its file is drawn at scale 1; the
// program also carries it drawn at DenseScale, stored in the same form.
struct ImageFile {
    std::string name;
    BmpKind kind;
    Render render;
};

// A picture compiled into the program, written as PNG, or as an uncompressed 8-bit BMP when its name
// ends in ".bmp": the main window's pictures, which are read while the game starts, and read several
// times faster from BMP than from PNG. A BMP picture is also carried drawn at DenseScale.
struct EmbeddedFile {
    std::string name;
    int colours; // the size of its colour table; 0 keeps full colour
    bool transparent;
    std::vector<QRgb> keep; // colours the table must hold exactly
    Render render;
};

// Draws a picture with its words in a language, `scale` as for Render.
using RenderInLanguage = std::function<QImage(int scale, const Language& language)>;

// A picture of the Images folder with words on it (pictures::WordPictureFiles), which the program also
// carries drawn in each language it has a catalogue for.
struct WordPicture {
    std::string name;
    BmpKind kind;
    RenderInLanguage render;
};

// The 28 files of the Images folder, in the order of pictures::AllFiles(), in English.
std::vector<ImageFile> ImageFiles();
// The pictures with words, in the order of pictures::WordPictureFiles.
std::vector<WordPicture> WordPictures();
// The pictures compiled into the program.
std::vector<EmbeddedFile> EmbeddedFiles();

} // namespace pellora::art
