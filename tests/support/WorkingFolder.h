// A fresh temporary folder made the working directory while the object lives, with helpers to write the
// files a test needs into it.
#pragma once

#include "main_window/PictureFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <string_view>

namespace pellora::testing {

// A picture file of the Images folder as WriteFile and WriteBmp take it: "Images/GO.bmp".
inline QString PictureFile(std::string_view file) {
    return QString::fromStdString(pictures::NativeFile(file).string());
}

class WorkingFolder {
public:
    WorkingFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    QString Path() const { return folder_.path(); }

    // Writes `bytes` to `relativePath` (forward slashes), making its folders.
    void WriteFile(const QString& relativePath, const QByteArray& bytes) const {
        const QString path = folder_.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    // The bytes of `relativePath` (forward slashes); none when it cannot be read.
    QByteArray ReadFile(const QString& relativePath) const {
        QFile file(folder_.filePath(relativePath));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Writes `image` as a 24-bit BMP file.
    void WriteBmp(const QString& relativePath, const QImage& image) const {
        const QString path = folder_.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
    }

    void MakeFolder(const QString& relativePath) const { QDir().mkpath(folder_.filePath(relativePath)); }

private:
    QString previous_;
    QTemporaryDir folder_;
};

// A picture of one colour.
inline QImage FilledImage(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace pellora::testing
