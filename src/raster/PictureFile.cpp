#include "raster/PictureFile.h"

#include <QString>

namespace quandril {

bool writePicture(const QImage& image, const std::string& path) {
    const QString file = QString::fromStdString(path);
    const bool jpeg = file.endsWith(".jpg", Qt::CaseInsensitive) ||
                      file.endsWith(".jpeg", Qt::CaseInsensitive);
    return image.save(file, jpeg ? "JPG" : "PNG", jpeg ? 100 : -1);
}

} // namespace quandril
