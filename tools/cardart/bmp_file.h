#pragma once
// 24-bit Windows bitmap files, the form a resource compiler takes for a BITMAP resource.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace cardart {

// The file's bytes: file header, BITMAPINFOHEADER, then bottom-up BGR rows padded to four
// bytes. Empty for a null image.
QByteArray EncodeBmp24(const QImage &image);

// Writes through a temporary file renamed into place; false (and the old file kept) on failure.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error);

} // namespace cardart
