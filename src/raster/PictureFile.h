#pragma once
#include <QImage>
#include <string>

namespace quandril {

// Whether the name ends in one of the picture formats: .png, .jpg or .jpeg
// (any case), with a name before the ending.
bool isPictureName(const std::string& path);

// Writes the picture as PNG or, for .jpg/.jpeg, as JPEG with quality 100.
// The file is replaced whole or not at all; false with the reason in the
// system's words.
bool writePicture(const QImage& image, const std::string& path, std::string& reason);

} // namespace quandril
