#pragma once

#include <QImage>
#include <QString>

// Writes the picture as a BMP and reads the file's header back: throws unless it holds
// bitsPerPixel bits per pixel (24 for the window pictures, 4 for the 16-colour icon).
void WriteBmp(const QImage& picture, const QString& path, int bitsPerPixel);
