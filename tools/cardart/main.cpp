// cardart: draws the card faces and backs and writes them as 24-bit BMP files, with the
// resource scripts that pack them into the picture libraries and a contact sheet of the set.
//
//   cardart --out DIR --sheet FILE.png --backs N [--sheet-scale K]
//
// --backs is the number of backs the build expects; a mismatch is an error, so the build's
// list of outputs cannot drift from what is drawn.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bmp_file.h"
#include "card_backs.h"
#include "card_face.h"
#include "card_ids.h"
#include "contact_sheet.h"

using namespace cardart;

namespace {

struct Options {
    QString outDir;
    QString sheetPath;
    // Stays -1 when --backs is not given, which ParseArgs then rejects.
    int backs = -1;
    int sheetScale = 1;
};

void Usage()
{
    std::fprintf(stderr, "usage: cardart --out DIR --sheet FILE.png --backs N [--sheet-scale K]\n");
}

// Accepts text only if all of it is a decimal number within low to high; value is left alone on
// failure. Empty text and "12x" fail on the end pointer, and a number too big for long comes back
// from strtol as its limit, which the range check turns down.
bool ParseCount(const char *text, int low, int high, int &value)
{
    char *end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < low || v > high)
        return false;
    value = int(v);
    return true;
}

// Each option takes a value, so arguments are read in pairs: a name with nothing after it fails,
// as does an unknown name. When an option is repeated, the last value wins.
bool ParseArgs(int argc, char **argv, Options &opt)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value)
            return false;
        ++i;
        if (!std::strcmp(arg, "--out"))
            opt.outDir = QString::fromLocal8Bit(value);
        else if (!std::strcmp(arg, "--sheet"))
            opt.sheetPath = QString::fromLocal8Bit(value);
        else if (!std::strcmp(arg, "--backs")) {
            if (!ParseCount(value, 1, 1000, opt.backs))
                return false;
        } else if (!std::strcmp(arg, "--sheet-scale")) {
            if (!ParseCount(value, 1, 8, opt.sheetScale))
                return false;
        } else
            return false;
    }
    // The sheet scale has a usable default; the other three options must be given.
    return !opt.outDir.isEmpty() && !opt.sheetPath.isEmpty() && opt.backs > 0;
}

// The result is always false, so a caller can report and give up in one return statement.
bool Fail(const QString &what)
{
    std::fprintf(stderr, "cardart: %s\n", what.toLocal8Bit().constData());
    return false;
}

// Writes the picture as a BMP and reads it back, so a fault in the encoding stops the build
// instead of reaching the libraries.
bool WriteBmp(const QDir &dir, const QString &name, const QImage &image)
{
    const QByteArray bytes = EncodeBmp24(image);
    // Both sides are brought to RGB32 because QImage's comparison also looks at the pixel format.
    // Bytes that cannot be decoded give a null image, caught by the first test.
    const QImage back = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    if (back.isNull() || back != image.convertToFormat(QImage::Format_RGB32))
        return Fail(QStringLiteral("%1 does not read back as drawn").arg(name));
    QString error;
    if (!WriteFileAtomically(dir.filePath(name), bytes, &error))
        return Fail(QStringLiteral("cannot write %1: %2").arg(dir.filePath(name), error));
    return true;
}

bool WriteScript(const QDir &dir, const QString &name, const QByteArray &text)
{
    QString error;
    if (!WriteFileAtomically(dir.filePath(name), text, &error))
        return Fail(QStringLiteral("cannot write %1: %2").arg(dir.filePath(name), error));
    return true;
}

// For example, id 1 with the Ace of Spades gives: 1 BITMAP "spades-01.bmp". The file is named
// without a folder, as the scripts are written beside the pictures.
QByteArray ScriptLine(int id, const QString &file)
{
    return QStringLiteral("%1 BITMAP \"%2\"\n").arg(id).arg(file).toLatin1();
}

// Stops at the first failure, leaving whatever was already written in place. The count is checked
// before anything touches the disk, and the pictures are written before the scripts that name
// them.
bool Run(const Options &opt)
{
    if (opt.backs != BackCount())
        return Fail(QStringLiteral("the build expects %1 backs, but %2 are drawn").arg(opt.backs).arg(BackCount()));
    QDir dir(opt.outDir);
    if (!dir.mkpath(QStringLiteral(".")))
        return Fail(QStringLiteral("cannot create %1").arg(opt.outDir));

    // The pictures are kept in memory after being written, since the contact sheet at the end is
    // made from them.
    std::vector<std::vector<QImage>> faces(SuitCount);
    for (int s = 0; s < SuitCount; ++s)
        for (int r = 0; r < RankCount; ++r) {
            faces[s].push_back(DrawFace(Suit(s), r));
            if (!WriteBmp(dir, FaceFileName(Suit(s), r), faces[s].back()))
                return false;
        }
    std::vector<QImage> backs;
    for (int i = 0; i < BackCount(); ++i) {
        backs.push_back(DrawBack(i));
        if (!WriteBmp(dir, BackFileName(i + 1), backs.back()))
            return false;
    }

    QByteArray deck = "// Card faces, 71 x 96: four-suit ids, then the ids only five-suit decks use.\n";
    // Several ids can share a file: the Ace of Clubs is listed as 201 and as 401, both naming
    // clubs-01.bmp. In all, 91 lines refer to 65 face files.
    for (const FaceEntry &e : FaceEntries())
        deck += ScriptLine(e.id, FaceFileName(e.suit, e.rank));
    QByteArray cardback = "// Card backs, 71 x 96, in the order they are offered; the second is the default.\n";
    // Ids start at 1 while DrawBack counts from 0; the file name carries the id, so this loop and
    // the one that wrote the backs must add the same 1.
    for (int i = 0; i < BackCount(); ++i)
        cardback += ScriptLine(i + 1, BackFileName(i + 1));
    if (!WriteScript(dir, QStringLiteral("deck.rc"), deck) ||
        !WriteScript(dir, QStringLiteral("cardback.rc"), cardback))
        return false;

    // The PNG is encoded in memory first, so the sheet goes out through the same atomic write as
    // the other files and an encoding failure leaves the sheet's path untouched. That path is used
    // as given, not taken relative to the output folder.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!ContactSheet(faces, backs, opt.sheetScale).save(&buffer, "PNG"))
        return Fail(QStringLiteral("cannot encode the contact sheet"));
    QString error;
    if (!WriteFileAtomically(opt.sheetPath, png, &error))
        return Fail(QStringLiteral("cannot write %1: %2").arg(opt.sheetPath, error));
    return true;
}

} // namespace

// The exit status is 2 for bad arguments, 1 when the run fails and 0 on success.
int main(int argc, char **argv)
{
    Options opt;
    if (!ParseArgs(argc, argv, opt)) {
        Usage();
        return 2;
    }
    return Run(opt) ? 0 : 1;
}
