// Reads arbitrary bytes as the game list file, then writes what was read and reads it again:
// the second reading must give the same list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/game_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // In memory where the system offers it: every save syncs the file to its disk.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/fuzz_game_list-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_game_list-XXXXXX"));
    static const std::string input = QFile::encodeName(dir.filePath("input.dat")).toStdString();
    static const std::string output = QFile::encodeName(dir.filePath("gamelist.dat")).toStdString();
    {
        QFile file(QFile::decodeName(QByteArray::fromStdString(input)));
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    GAME_LIST list;
    list.Load(input);
    if (!list.Save(output))
        return 0;
    GAME_LIST again;
    if (!again.Load(output) || again.games.Count() != list.games.Count() || again.highScoreCount != list.highScoreCount)
        std::abort();
    for (int i = 0; i < list.games.Count(); ++i)
        if (!(again.games[i] == list.games[i]))
            std::abort();
    return 0;
}
