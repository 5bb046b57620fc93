/*
 * Names picture files by their ending and writes an image to disk. Names ending in .jpg or .jpeg
 * go through the JPEG codec at its default quality; any other name gets PNG bytes built in memory,
 * which are then written atomically.
 */
#include "raster/PictureFile.h"

#include "raster/JpegCodec.h"
#include "raster/RasterCanvas.h"
#include "script/AtomicFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <string_view>

namespace quandril {

namespace {

bool hasEnding(const QString& file, std::initializer_list<const char*> endings) {
    for (const char* ending : endings)
        if (file.endsWith(ending, Qt::CaseInsensitive)) return true;
    return false;
}

bool isJpegName(const QString& file) {
    return hasEnding(file, {".jpg", ".jpeg"});
}

} // namespace

bool isPictureName(const std::string& path) {
    // The last path part is the name, and the stem is everything before its last dot, so a bare
    // ".png" has an empty stem and is refused.
    const QString name = QString::fromStdString(path).section('/', -1);
    const QString stem = name.section('.', 0, -2);
    return hasEnding(name, {".png", ".jpg", ".jpeg"}) && !stem.isEmpty();
}

bool writePicture(const QImage& image, const std::string& path, std::string& reason) {
    if (isJpegName(QString::fromStdString(path)))
        return SaveJpegFile(fromQImage(image), path, reason);
    // The PNG is encoded fully in memory first, so a failed encode returns before the file is
    // touched.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        reason = "no picture to encode";
        return false;
    }
    return WriteFileAtomically(path, std::string_view(data.constData(), data.size()), reason);
}

} // namespace quandril
