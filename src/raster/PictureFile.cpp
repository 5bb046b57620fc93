#include "raster/PictureFile.h"

#include "raster/JpegCodec.h"
#include "raster/RasterCanvas.h"
#include "script/AtomicFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <string_view>

namespace quandril {

namespace {

bool isJpegName(const QString& file) {
    return file.endsWith(".jpg", Qt::CaseInsensitive) ||
           file.endsWith(".jpeg", Qt::CaseInsensitive);
}

} // namespace

bool writePicture(const QImage& image, const std::string& path, std::string& reason) {
    if (isJpegName(QString::fromStdString(path)))
        return SaveJpegFile(fromQImage(image), path, reason);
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
