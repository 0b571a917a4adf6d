#include "platform/file_names.h"

#include <QByteArray>
#include <QFile>

QString ShownFileName(const std::string &bytes)
{
    const QByteArray raw = QByteArray::fromStdString(bytes);
    const QString decoded = QFile::decodeName(raw);
    if (QFile::encodeName(decoded) == raw)
        return decoded;
    return QString::fromLatin1(raw);
}

std::string FileNameForMessage(const std::string &bytes)
{
    return ShownFileName(bytes).toStdString();
}
