#pragma once
// A Windows module (DLL or EXE, 32- or 64-bit) read as data only: its bitmap resources are
// listed and decoded into images. Nothing of the module is ever run. Every offset and size
// read from the file is checked against the file, so a damaged or hostile module gives "no
// library" or "no bitmap", never a crash or a read outside the file.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>

// A resource name: an integer id (0 to 65535) or a string.
struct RESOURCE_NAME {
    bool isId = false;
    std::uint16_t id = 0;
    std::string name; // as stored in the module (UTF-16 turned to Latin-1), when !isId
};

class PICTURE_LIBRARY {
public:
    // Finds the file (see FindLibraryFile) and reads it. Null when it is not found, cannot be
    // read, or is not a well-formed module. A name given as bytes is the file's name as the
    // system holds it, whether or not it is valid text (a name from the settings file); a
    // QString name is encoded as the system encodes file names.
    static std::unique_ptr<PICTURE_LIBRARY> Open(const std::string &fileName);
    static std::unique_ptr<PICTURE_LIBRARY> Open(const char *fileName) { return Open(std::string(fileName)); }
    static std::unique_ptr<PICTURE_LIBRARY> Open(const QString &fileName);
    // Reads a module held in memory. Null when it is not a well-formed module; a module whose
    // sections run past the end of the file (one cut short) is not.
    static std::unique_ptr<PICTURE_LIBRARY> FromBytes(const QByteArray &bytes);

    // Every bitmap resource (type 2), id 0 included, in the order the module's directory
    // stores them, which is the order the system enumerates them (a linker stores named
    // entries first, sorted without case, then ids ascending). A bitmap whose directory entry
    // is damaged is left out; one whose data lies outside the file is listed and loads as a
    // null image.
    const std::vector<RESOURCE_NAME> &Bitmaps() const { return bitmaps; }

    // The bitmap of that id or name (names compared without case), decoded from its DIB; a
    // null image when there is none or it cannot be decoded.
    QImage LoadBitmap(std::uint16_t id) const;
    QImage LoadBitmap(const std::string &name) const;
    QImage LoadBitmap(const RESOURCE_NAME &name) const;

    // Where it was found, as text.
    const QString &FilePath() const { return path; }

private:
    PICTURE_LIBRARY() = default;
    struct ENTRY {
        RESOURCE_NAME name;
        std::uint32_t offset = 0; // of the resource data in the file
        std::uint32_t size = 0;
    };
    const ENTRY *Find(const RESOURCE_NAME &name) const;

    QByteArray data;
    QString path;
    std::vector<RESOURCE_NAME> bitmaps;
    std::vector<ENTRY> entries; // same order as bitmaps
    mutable std::vector<std::optional<QImage>> decoded; // by entry, once asked for
};

// Decodes a DIB as stored in a bitmap resource (a BITMAPINFOHEADER or BITMAPCOREHEADER, the
// colour table, then the pixels; 1, 4, 8, 16, 24 and 32 bits, bottom-up or top-down, BI_RGB or
// BI_BITFIELDS, and 4- or 8-bit run-length pixels). Null image on any inconsistency.
QImage DecodeDib(const char *bytes, std::size_t size);

// Finds a library file without regard to case: in the working directory, then beside the
// executable, then in the installed data directory. A name with a directory part is looked up
// in that directory only. Empty when not found. Names that are both text compare as text;
// any other pair byte for byte, ASCII letters without regard to case, so that a name in an
// 8-bit code page is found by its own bytes.
QString FindLibraryFile(const QString &fileName);
