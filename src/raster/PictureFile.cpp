#include "raster/PictureFile.h"

#include "raster/JpegCodec.h"
#include "raster/RasterCanvas.h"

#include <QString>

namespace quandril {

bool writePicture(const QImage& image, const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (file.endsWith(".jpg", Qt::CaseInsensitive) || file.endsWith(".jpeg", Qt::CaseInsensitive)) {
        std::string error;
        return SaveJpegFile(fromQImage(image), path, error);
    }
    return image.save(file, "PNG");
}

} // namespace quandril
