// Writes the classic games that the tests build in code as game files, so that they can be
// opened with Edit > Load and played: one .tsl file per game in the directory given.
#include <cstdio>
#include <string>

#include <QDir>

#include "classic_games.h"

namespace {
template <class GAME>
bool Write(const QString &dir, const char *name, const char *description)
{
    GAME built;
    built.game.description = description;
    built.game.fileName = QDir(dir).filePath(QString(name) + ".tsl").toStdString();
    if (!built.game.Save()) {
        std::fprintf(stderr, "could not write %s\n", built.game.fileName.c_str());
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "could not make %s\n", argv[1]);
        return 1;
    }
    bool ok = Write<KLONDIKE>(dir, "klondike", "Klondike");
    ok &= Write<FREECELL>(dir, "freecell", "FreeCell");
    ok &= Write<CANFIELD>(dir, "canfield", "Canfield");
    ok &= Write<PYRAMID_GAME>(dir, "pyramid", "Pyramid");
    return ok ? 0 : 1;
}
