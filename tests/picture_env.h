#pragma once
// A working directory that holds the program's card faces and backs, for tests that draw.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/card.h"
#include "engine/card_drawing.h"
#include "engine/picture_dll.h"

#ifndef CARDWRIGHT_CARD_PICTURES_DIR
#error "the directory of the program's picture libraries is not set"
#endif

class PICTURE_ENV {
public:
    PICTURE_ENV()
    {
        oldDir = QDir::currentPath();
        for (const char *lib : {"DECK.DLL", "cardback.dll"})
            QFile::copy(QString(CARDWRIGHT_CARD_PICTURES_DIR) + "/" + lib, dir.filePath(lib));
        QDir::setCurrent(dir.path());
        ReleaseCardFaceLibrary();
        SuitsInPlay = 4;
    }
    ~PICTURE_ENV()
    {
        ReleaseCardFaceLibrary();
        CardBacks.Unload();
        QDir::setCurrent(oldDir);
    }
    QString Path(const char *name) const { return dir.filePath(name); }

    // The face picture of a card, as the drawing shows it.
    static QImage Face(const CARD &card)
    {
        QImage face = card.GetBitmap();
        return face.convertToFormat(QImage::Format_RGB32);
    }

private:
    QTemporaryDir dir;
    QString oldDir;
};
