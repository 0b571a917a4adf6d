/*
 * Turns file name bytes into display text and into comparison keys, by two separate routes.
 * Display text goes through the file system's encoding, while a key depends only on whether the
 * bytes decode as UTF-8. Nothing is kept between calls.
 */
#include "platform/file_names.h"

#include <QByteArray>
#include <QChar>
#include <QFile>
#include <QStringDecoder>

namespace {
char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool IsUtf8(const std::string &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decoder.hasError();
}
} // namespace

QString ShownFileName(const std::string &bytes)
{
    const QByteArray raw = QByteArray::fromStdString(bytes);
    const QString decoded = QFile::decodeName(raw);
    // Encoding back must give the same bytes; otherwise the decoding lost something and the text
    // would misname the file.
    if (QFile::encodeName(decoded) == raw)
        return decoded;
    return QString::fromLatin1(raw);
}

std::string FileNameForMessage(const std::string &bytes)
{
    return ShownFileName(bytes).toStdString();
}

std::string FileNameKey(const std::string &name)
{
    std::string key;
    if (!IsUtf8(name)) {
        key.reserve(1 + name.size());
        key.push_back('B');
        for (char c : name)
            key.push_back(LowerAscii(c));
        return key;
    }
    const QString text = QString::fromUtf8(name.data(), qsizetype(name.size()));
    key.reserve(1 + 4 * std::size_t(text.size()));
    key.push_back('T');
    char16_t last = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        char32_t point = unit;
        // The high half has already gone into the key by itself; the low half adds the whole
        // folded character. D801 DC00 and D801 DC28 both give D801, then 10428.
        if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(last))
            point = QChar::surrogateToUcs4(last, unit);
        last = unit;
        const char32_t folded = QChar::toCaseFolded(point);
        // Four bytes per unit, lowest first: 'A' becomes 61 00 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            key.push_back(char((folded >> shift) & 0xFF));
    }
    return key;
}
