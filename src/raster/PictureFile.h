#pragma once
#include <QImage>
#include <string>

namespace quandril {

// Writes the picture as PNG or, for .jpg/.jpeg, as JPEG with quality 100.
bool writePicture(const QImage& image, const std::string& path);

} // namespace quandril
