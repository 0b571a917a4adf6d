#pragma once
// Reference files recorded from the program as it is: what it writes, compared byte for byte, and
// what it draws, compared pixel for pixel. They live in tests/fixtures/golden; a run with
// CARDWRIGHT_RECORD_GOLDEN=1 writes them afresh from the program instead of comparing.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <string>

#ifndef CARDWRIGHT_GOLDEN_DIR
#error "the directory of the reference files is not set"
#endif

inline bool RecordingGolden()
{
    return qEnvironmentVariable("CARDWRIGHT_RECORD_GOLDEN") == QLatin1String("1");
}

inline QString GoldenPath(const std::string &name)
{
    return QString(CARDWRIGHT_GOLDEN_DIR) + "/" + QString::fromStdString(name);
}

// Where a run that differs leaves what it made, to be looked at beside the reference.
inline QString GoldenMismatchPath(const std::string &name)
{
    return QDir::temp().filePath("cardwright-golden-now-" + QString::fromStdString(name));
}

namespace golden_detail {
inline std::string Hex(unsigned char c)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", c);
    return text;
}

inline std::string ByteAt(const std::string &bytes, std::size_t at)
{
    return at < bytes.size() ? Hex(static_cast<unsigned char>(bytes[at])) : std::string("the end");
}

inline std::string Pixel(QRgb p)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", unsigned(p & 0xFFFFFF));
    return text;
}
} // namespace golden_detail

// The bytes equal the reference file of the name (recorded instead, when recording).
inline void ExpectGoldenBytes(const std::string &name, const std::string &bytes)
{
    const QString path = GoldenPath(name);
    if (RecordingGolden()) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        out.write(bytes.data(), qint64(bytes.size()));
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly))
        << "no reference file " << path.toStdString() << " (CARDWRIGHT_RECORD_GOLDEN=1 records it)";
    const std::string expected = in.readAll().toStdString();
    if (bytes == expected)
        return;
    const std::size_t at =
        std::size_t(std::mismatch(expected.begin(), expected.end(), bytes.begin(), bytes.end()).first - expected.begin());
    QFile now(GoldenMismatchPath(name));
    if (now.open(QIODevice::WriteOnly))
        now.write(bytes.data(), qint64(bytes.size()));
    ADD_FAILURE() << path.toStdString() << ": the first difference is at byte " << at << " (0x" << std::hex << at
                  << std::dec << "): the reference has " << golden_detail::ByteAt(expected, at) << ", the program wrote "
                  << golden_detail::ByteAt(bytes, at) << "; " << expected.size() << " bytes recorded, " << bytes.size()
                  << " written, kept in " << now.fileName().toStdString();
}

// The picture equals the reference PNG of the name, pixel for pixel (recorded instead, when
// recording).
inline void ExpectGoldenImage(const std::string &name, const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QString path = GoldenPath(name);
    if (RecordingGolden()) {
        ASSERT_TRUE(image.save(path, "PNG", 0)) << path.toStdString();
        return;
    }
    QImage expected(path);
    ASSERT_FALSE(expected.isNull()) << "no reference picture " << path.toStdString()
                                    << " (CARDWRIGHT_RECORD_GOLDEN=1 records it)";
    expected = expected.convertToFormat(QImage::Format_RGB32);
    if (expected == image)
        return;
    const QString now = GoldenMismatchPath(name);
    image.save(now, "PNG");
    if (expected.size() != image.size()) {
        ADD_FAILURE() << path.toStdString() << ": the reference is " << expected.width() << " x " << expected.height()
                      << ", the drawing " << image.width() << " x " << image.height() << ", kept in "
                      << now.toStdString();
        return;
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (expected.pixel(x, y) != image.pixel(x, y)) {
                ADD_FAILURE() << path.toStdString() << ": the first differing pixel is (" << x << ", " << y
                              << "): the reference has " << golden_detail::Pixel(expected.pixel(x, y))
                              << ", the drawing " << golden_detail::Pixel(image.pixel(x, y)) << ", kept in "
                              << now.toStdString();
                return;
            }
}
