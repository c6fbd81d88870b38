// Which file each picture is written to, and in which form.
#pragma once

#include "assets/BmpWriter.h"

#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace pellora::art {

// A picture the game reads from its Images folder at run time.
struct ImageFile {
    std::string name;
    BmpKind kind;
    std::function<QImage()> render;
};

// A picture compiled into the program, written as PNG, or as an uncompressed 8-bit BMP when its name
// ends in ".bmp": the main window's pictures, which are read while the game starts, and read several
// times faster from BMP than from PNG.
struct EmbeddedFile {
    std::string name;
    int colours; // the size of its colour table; 0 keeps full colour
    bool transparent;
    std::vector<QRgb> keep; // colours the table must hold exactly
    std::function<QImage()> render;
};

// The 28 files of the Images folder, in the order of pictures::AllFiles().
std::vector<ImageFile> ImageFiles();
// The pictures compiled into the program.
std::vector<EmbeddedFile> EmbeddedFiles();

} // namespace pellora::art
