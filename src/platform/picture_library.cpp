#include "platform/picture_library.h"

#include <algorithm>
#include <bit>
#include <optional>

#include <cstdlib>

#include <QCoreApplication>
#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include "platform/bounded_read.h"
#include "platform/file_names.h"

namespace {

// Little-endian reads from a byte range. Every read is preceded by a Has() check by the caller;
// offsets and lengths are 64-bit so that no sum of two 32-bit fields can wrap.
class VIEW {
public:
    VIEW(const char *bytes, std::uint64_t size)
        : p(reinterpret_cast<const unsigned char *>(bytes)), n(bytes ? size : 0) {}
    std::uint64_t Size() const { return n; }
    bool Has(std::uint64_t offset, std::uint64_t length) const
    {
        return offset <= n && length <= n - offset;
    }
    std::uint8_t U8(std::uint64_t offset) const { return p[offset]; }
    std::uint16_t U16(std::uint64_t offset) const
    {
        return std::uint16_t(p[offset] | p[offset + 1] << 8);
    }
    std::uint32_t U32(std::uint64_t offset) const
    {
        return std::uint32_t(p[offset]) | std::uint32_t(p[offset + 1]) << 8
               | std::uint32_t(p[offset + 2]) << 16 | std::uint32_t(p[offset + 3]) << 24;
    }

private:
    const unsigned char *p;
    std::uint64_t n;
};

// ---------------------------------------------------------------------------------------------
// The module: headers, sections, and the mapping of relative virtual addresses to the file.

constexpr std::uint32_t RT_BITMAP = 2;
constexpr std::uint32_t HIGH_BIT = 0x80000000u;
constexpr std::uint64_t DIRECTORY_SIZE = 16;
constexpr std::uint64_t DIRECTORY_ENTRY_SIZE = 8;
constexpr std::uint64_t DATA_ENTRY_SIZE = 16;

struct SECTION {
    std::uint32_t virtualAddress = 0;
    std::uint64_t fileOffset = 0;
    std::uint64_t fileSize = 0; // the part of the raw data that really lies in the file
};

struct MODULE_IMAGE {
    std::vector<SECTION> sections;
    std::uint32_t resourceRva = 0;
    std::uint32_t resourceSize = 0;

    // The file offset of rva and how many bytes of its section follow it in the file.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> Map(std::uint32_t rva) const
    {
        for (const SECTION &s : sections) {
            if (rva >= s.virtualAddress && rva - s.virtualAddress < s.fileSize) {
                const std::uint64_t into = rva - s.virtualAddress;
                return std::make_pair(s.fileOffset + into, s.fileSize - into);
            }
        }
        return std::nullopt;
    }
};

// Reads the MZ and PE headers and the section table. Null when they are not well formed.
std::optional<MODULE_IMAGE> ReadHeaders(const VIEW &file)
{
    if (!file.Has(0, 64) || file.U16(0) != 0x5A4D) // "MZ"
        return std::nullopt;
    const std::uint64_t pe = file.U32(0x3C);
    constexpr std::uint64_t COFF_SIZE = 20;
    if (!file.Has(pe, 4 + COFF_SIZE) || file.U32(pe) != 0x00004550) // "PE\0\0"
        return std::nullopt;
    const std::uint64_t coff = pe + 4;
    const std::uint16_t sectionCount = file.U16(coff + 2);
    const std::uint16_t optionalSize = file.U16(coff + 16);
    const std::uint64_t optional = coff + COFF_SIZE;
    if (!file.Has(optional, optionalSize) || optionalSize < 2)
        return std::nullopt;

    std::uint64_t countField = 0, directories = 0;
    switch (file.U16(optional)) {
    case 0x10B: countField = 92; directories = 96; break;   // PE32
    case 0x20B: countField = 108; directories = 112; break; // PE32+
    default: return std::nullopt;
    }
    if (optionalSize < directories)
        return std::nullopt;

    MODULE_IMAGE image;
    const std::uint32_t directoryCount = file.U32(optional + countField);
    const std::uint64_t resourceEntry = directories + 2 * 8;
    if (directoryCount > 2 && resourceEntry + 8 <= optionalSize) {
        image.resourceRva = file.U32(optional + resourceEntry);
        image.resourceSize = file.U32(optional + resourceEntry + 4);
    }

    const std::uint64_t table = optional + optionalSize;
    constexpr std::uint64_t SECTION_SIZE = 40;
    if (!file.Has(table, sectionCount * SECTION_SIZE))
        return std::nullopt;
    image.sections.reserve(sectionCount);
    for (std::uint64_t i = 0; i < sectionCount; ++i) {
        const std::uint64_t at = table + i * SECTION_SIZE;
        SECTION s;
        s.virtualAddress = file.U32(at + 12);
        const std::uint64_t rawSize = file.U32(at + 16);
        s.fileOffset = file.U32(at + 20);
        // A module whose sections run past the end of the file was cut short or is damaged:
        // it is not a library, whatever part of it is still there.
        if (rawSize != 0 && !file.Has(s.fileOffset, rawSize))
            return std::nullopt;
        s.fileSize = rawSize;
        image.sections.push_back(s);
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// The resource directory: type -> name -> language, offsets relative to its start.

class RESOURCE_TREE {
public:
    RESOURCE_TREE(const VIEW &file, std::uint64_t base, std::uint64_t length)
        : file(file), base(base), length(length)
    {
    }

    struct DIRECTORY {
        std::uint64_t firstEntry = 0; // relative to the tree
        std::uint32_t count = 0;
    };
    struct DIRECTORY_ENTRY {
        std::uint32_t name = 0;
        std::uint32_t target = 0;
    };

    bool Has(std::uint64_t offset, std::uint64_t size) const
    {
        return offset <= length && size <= length - offset;
    }

    std::optional<DIRECTORY> Directory(std::uint64_t offset) const
    {
        if (!Has(offset, DIRECTORY_SIZE))
            return std::nullopt;
        DIRECTORY d;
        d.firstEntry = offset + DIRECTORY_SIZE;
        d.count = std::uint32_t(file.U16(base + offset + 12)) + file.U16(base + offset + 14);
        if (!Has(d.firstEntry, d.count * DIRECTORY_ENTRY_SIZE))
            return std::nullopt;
        return d;
    }

    DIRECTORY_ENTRY Entry(const DIRECTORY &d, std::uint32_t i) const
    {
        const std::uint64_t at = base + d.firstEntry + i * DIRECTORY_ENTRY_SIZE;
        return {file.U32(at), file.U32(at + 4)};
    }

    // A length-prefixed UTF-16LE name, as Latin-1; it ends early at a NUL, as the system's copy
    // of it does. Its characters are taken from budget; a name the budget cannot pay for sets
    // overBudget.
    std::optional<std::string> Name(std::uint64_t offset, std::uint64_t &budget,
                                    bool &overBudget) const
    {
        if (!Has(offset, 2))
            return std::nullopt;
        const std::uint16_t count = file.U16(base + offset);
        if (!Has(offset + 2, std::uint64_t(count) * 2))
            return std::nullopt;
        if (count > budget) {
            overBudget = true;
            return std::nullopt;
        }
        budget -= count;
        std::string out;
        out.reserve(count);
        const std::uint64_t chars = base + offset + 2;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint16_t c = file.U16(chars + 2 * i);
            if (c == 0)
                break;
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < count) {
                const std::uint16_t low = file.U16(chars + 2 * (i + 1));
                if (low >= 0xDC00 && low < 0xE000)
                    ++i; // one character beyond Latin-1, one '?'
            }
            out.push_back(c <= 0xFF ? char(c) : '?');
        }
        return out;
    }

    // The resource data entry at offset: the data's RVA and size.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> DataEntry(std::uint64_t offset) const
    {
        if (!Has(offset, DATA_ENTRY_SIZE))
            return std::nullopt;
        return std::make_pair(file.U32(base + offset), file.U32(base + offset + 4));
    }

private:
    VIEW file;
    std::uint64_t base;
    std::uint64_t length;
};

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool SameName(const std::string &a, const std::string &b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(),
                         [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

// "#123" names the integer id 123, as the system reads a name passed to its resource calls.
std::optional<std::uint16_t> NumberedName(const std::string &name)
{
    if (name.size() < 2 || name.size() > 6 || name[0] != '#')
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return std::nullopt;
        value = value * 10 + std::uint32_t(name[i] - '0');
    }
    if (value == 0 || value > 0xFFFF)
        return std::nullopt;
    return std::uint16_t(value);
}

// ---------------------------------------------------------------------------------------------
// DIB decoding.

// Far beyond any card picture. The pixel limit matters for run-length pictures, whose skipped
// pixels need no data at all: a few bytes could otherwise ask for a gigabyte.
constexpr std::int64_t MAX_SIDE = 16384;
constexpr std::int64_t MAX_PIXELS = std::int64_t(1) << 24;
constexpr QRgb BLACK = 0xFF000000u;

enum : std::uint32_t {
    BI_RGB = 0,
    BI_RLE8 = 1,
    BI_RLE4 = 2,
    BI_BITFIELDS = 3,
    BI_ALPHABITFIELDS = 6,
};

// One colour channel of a bit-field pixel, widened to 8 bits by repeating its bits.
class CHANNEL {
public:
    bool Set(std::uint32_t mask)
    {
        this->mask = mask;
        if (mask == 0)
            return true;
        shift = std::countr_zero(mask);
        width = std::popcount(mask);
        // A mask must be one run of bits.
        return (mask >> shift) == (width == 32 ? 0xFFFFFFFFu : (1u << width) - 1);
    }
    std::uint32_t Get(std::uint32_t pixel) const
    {
        if (mask == 0)
            return 0;
        const std::uint32_t v = (pixel & mask) >> shift;
        if (width >= 8)
            return v >> (width - 8);
        std::uint32_t out = 0;
        int filled = 0;
        while (filled < 8) {
            out = out << width | v;
            filled += width;
        }
        return out >> (filled - 8);
    }

private:
    std::uint32_t mask = 0;
    int shift = 0;
    int width = 0;
};

struct DIB_LAYOUT {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    unsigned bits = 0;
    std::uint32_t compression = BI_RGB;
    std::uint32_t masks[3] = {0, 0, 0}; // red, green, blue, for 16 and 32 bits
    std::uint64_t pixels = 0; // offset of the pixel data
    std::vector<QRgb> colours; // 1 << bits entries for palette pictures; black past the table
};

std::optional<DIB_LAYOUT> ReadLayout(const VIEW &dib)
{
    if (!dib.Has(0, 4))
        return std::nullopt;
    const std::uint32_t headerSize = dib.U32(0);
    DIB_LAYOUT l;
    std::uint64_t tableEntries = 0;
    std::uint64_t entrySize = 4;
    std::uint16_t planes = 0;

    if (headerSize == 12) { // BITMAPCOREHEADER: unsigned sides, always bottom-up
        if (!dib.Has(0, 12))
            return std::nullopt;
        l.width = dib.U16(4);
        l.height = dib.U16(6);
        planes = dib.U16(8);
        l.bits = dib.U16(10);
        if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 24)
            return std::nullopt;
        entrySize = 3;
        tableEntries = l.bits <= 8 ? std::uint64_t(1) << l.bits : 0;
        l.pixels = 12;
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108
               || headerSize == 124) { // BITMAPINFOHEADER and its later extensions
        if (!dib.Has(0, headerSize))
            return std::nullopt;
        l.width = std::int32_t(dib.U32(4));
        const std::int64_t height = std::int32_t(dib.U32(8));
        l.topDown = height < 0;
        l.height = height < 0 ? -height : height;
        planes = dib.U16(12);
        l.bits = dib.U16(14);
        l.compression = dib.U32(16);
        const std::uint32_t coloursUsed = dib.U32(32);
        l.pixels = headerSize;

        switch (l.compression) {
        case BI_RGB:
            if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 16 && l.bits != 24
                && l.bits != 32)
                return std::nullopt;
            break;
        case BI_RLE8:
        case BI_RLE4:
            if (l.bits != (l.compression == BI_RLE8 ? 8u : 4u) || l.topDown)
                return std::nullopt;
            break;
        case BI_BITFIELDS:
        case BI_ALPHABITFIELDS: {
            if (l.bits != 16 && l.bits != 32)
                return std::nullopt;
            // The later headers hold the masks; after the plain header they follow it.
            const std::uint64_t maskCount = l.compression == BI_BITFIELDS ? 3 : 4;
            if (headerSize == 40) {
                if (!dib.Has(40, maskCount * 4))
                    return std::nullopt;
                l.pixels += maskCount * 4;
            }
            for (std::uint64_t i = 0; i < 3; ++i)
                l.masks[i] = dib.U32(40 + 4 * i);
            break;
        }
        default: // JPEG, PNG and anything newer
            return std::nullopt;
        }
        // The colour table: for palette pictures biClrUsed entries (0: all of them); for the
        // others an optional table that only precedes the pixels.
        if (l.bits <= 8)
            tableEntries = coloursUsed == 0 ? std::uint64_t(1) << l.bits : coloursUsed;
        else
            tableEntries = coloursUsed;
        if (l.compression == BI_RGB && l.bits == 16) {
            l.masks[0] = 0x7C00; l.masks[1] = 0x03E0; l.masks[2] = 0x001F;
        } else if (l.compression == BI_RGB && l.bits == 32) {
            l.masks[0] = 0xFF0000; l.masks[1] = 0x00FF00; l.masks[2] = 0x0000FF;
        }
        for (std::uint32_t mask : l.masks) {
            if (!CHANNEL().Set(mask))
                return std::nullopt;
        }
    } else {
        return std::nullopt;
    }

    if (planes != 1 || l.width <= 0 || l.height <= 0 || l.width > MAX_SIDE
        || l.height > MAX_SIDE || l.width * l.height > MAX_PIXELS)
        return std::nullopt;
    const std::uint64_t table = l.pixels;
    if (!dib.Has(table, tableEntries * entrySize))
        return std::nullopt;
    l.pixels += tableEntries * entrySize;

    if (l.bits <= 8) {
        l.colours.assign(std::size_t(1) << l.bits, BLACK);
        const std::uint64_t used = std::min<std::uint64_t>(tableEntries, l.colours.size());
        for (std::uint64_t i = 0; i < used; ++i) {
            const std::uint64_t at = table + i * entrySize;
            l.colours[i] = qRgb(dib.U8(at + 2), dib.U8(at + 1), dib.U8(at));
        }
    }
    return l;
}

void DecodeRows(const VIEW &dib, const DIB_LAYOUT &l, std::uint64_t stride, QImage &image)
{
    CHANNEL red, green, blue;
    red.Set(l.masks[0]);
    green.Set(l.masks[1]);
    blue.Set(l.masks[2]);
    for (std::int64_t row = 0; row < l.height; ++row) {
        const std::uint64_t src = l.pixels + std::uint64_t(row) * stride;
        const int y = int(l.topDown ? row : l.height - 1 - row);
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (std::int64_t x = 0; x < l.width; ++x) {
            const std::uint64_t ux = std::uint64_t(x);
            switch (l.bits) {
            case 1: out[x] = l.colours[(dib.U8(src + ux / 8) >> (7 - ux % 8)) & 1]; break;
            case 4: out[x] = l.colours[(dib.U8(src + ux / 2) >> (ux % 2 ? 0 : 4)) & 15]; break;
            case 8: out[x] = l.colours[dib.U8(src + ux)]; break;
            case 24: {
                const std::uint64_t at = src + 3 * ux;
                out[x] = qRgb(dib.U8(at + 2), dib.U8(at + 1), dib.U8(at));
                break;
            }
            default: {
                const std::uint32_t v = l.bits == 16 ? dib.U16(src + 2 * ux) : dib.U32(src + 4 * ux);
                out[x] = qRgb(int(red.Get(v)), int(green.Get(v)), int(blue.Get(v)));
                break;
            }
            }
        }
    }
}

// Run-length pixels (always bottom-up). Runs that pass the end of a row are cut off; pixels the
// stream skips or never reaches stay black; a stream that ends early keeps what it drew.
void DecodeRle(const VIEW &dib, const DIB_LAYOUT &l, QImage &image)
{
    const bool four = l.compression == BI_RLE4;
    std::int64_t x = 0, y = 0; // y counts rows from the bottom
    auto put = [&](unsigned index) {
        if (x < l.width && y < l.height)
            reinterpret_cast<QRgb *>(image.scanLine(int(l.height - 1 - y)))[x] = l.colours[index];
        ++x;
    };
    std::uint64_t at = l.pixels;
    while (y < l.height && dib.Has(at, 2)) {
        const unsigned count = dib.U8(at), value = dib.U8(at + 1);
        at += 2;
        if (count > 0) { // a run of one index, or of two alternating ones
            for (unsigned i = 0; i < count && x < l.width; ++i)
                put(four ? (i % 2 ? value & 15 : value >> 4) : value);
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // delta
            if (!dib.Has(at, 2))
                break;
            x += dib.U8(at);
            y += dib.U8(at + 1);
            at += 2;
        } else { // absolute: value pixels, padded to a 16-bit boundary
            const std::uint64_t bytes = four ? (value + 1) / 2 : value;
            const std::uint64_t padded = (bytes + 1) & ~std::uint64_t(1);
            if (!dib.Has(at, padded))
                break;
            for (unsigned i = 0; i < value && x < l.width; ++i) {
                const unsigned b = dib.U8(at + (four ? i / 2 : i));
                put(four ? (i % 2 ? b & 15 : b >> 4) : b);
            }
            at += padded;
        }
    }
}

constexpr qint64 MAX_LIBRARY_FILE = qint64(64) << 20;

bool IsRegularFile(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The path without links, "." or "..", as the system names it.
std::string CanonicalPath(const std::string &path)
{
    char *resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;
    std::string canonical(resolved);
    std::free(resolved);
    return canonical;
}

std::string InDirectory(const std::string &dir, const std::string &name)
{
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// A file in dir whose name equals fileName without regard to case; an exact match first, then
// the first of the others in byte order.
std::string FindInDirectory(const std::string &dir, const std::string &fileName)
{
    if (dir.empty() || fileName.empty() || fileName.find('\0') != std::string::npos ||
        dir.find('\0') != std::string::npos)
        return {};
    const std::string exact = InDirectory(dir, fileName);
    if (IsRegularFile(exact))
        return CanonicalPath(exact);
    const std::string wanted = FileNameKey(fileName);
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (const dirent *entry = readdir(d)) {
            const std::string name = entry->d_name;
            if (name != "." && name != ".." && FileNameKey(name) == wanted)
                names.push_back(name);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    for (const std::string &name : names) {
        const std::string path = InDirectory(dir, name);
        if (IsRegularFile(path))
            return CanonicalPath(path);
    }
    return {};
}

std::string FindLibraryPath(std::string name)
{
    // Names written on Windows may use backslashes.
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        return FindInDirectory(slash == 0 ? std::string("/") : name.substr(0, slash), name.substr(slash + 1));
    std::vector<std::string> dirs{"."};
    if (QCoreApplication::instance())
        dirs.push_back(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    dirs.push_back(CARDWRIGHT_DATA_DIR);
    for (const std::string &dir : dirs) {
        std::string found = FindInDirectory(dir, name);
        if (!found.empty())
            return found;
    }
    return {};
}

} // namespace

// -------------------------------------------------------------------------------------------------

std::unique_ptr<PICTURE_LIBRARY> PICTURE_LIBRARY::FromBytes(const QByteArray &bytes)
{
    const VIEW file(bytes.constData(), std::uint64_t(bytes.size()));
    const std::optional<MODULE_IMAGE> image = ReadHeaders(file);
    if (!image)
        return nullptr;

    std::unique_ptr<PICTURE_LIBRARY> library(new PICTURE_LIBRARY);
    library->data = bytes;
    if (image->resourceRva == 0 || image->resourceSize == 0)
        return library; // a module without resources: a library with no bitmaps

    // The directory is read within its section, whatever size the header gives it.
    const auto where = image->Map(image->resourceRva);
    if (!where)
        return nullptr;
    const RESOURCE_TREE tree(file, where->first, where->second);

    const auto root = tree.Directory(0);
    if (!root)
        return nullptr;
    std::optional<RESOURCE_TREE::DIRECTORY> types;
    for (std::uint32_t i = 0; i < root->count && !types; ++i) {
        const RESOURCE_TREE::DIRECTORY_ENTRY e = tree.Entry(*root, i);
        if (e.name != RT_BITMAP)
            continue;
        if (!(e.target & HIGH_BIT))
            return nullptr;
        types = tree.Directory(e.target & ~HIGH_BIT);
        if (!types)
            return nullptr;
    }
    if (!types)
        return library; // no bitmaps

    // Real names never share their characters, so a directory whose names add up to more
    // characters than the file has bytes is hostile.
    std::uint64_t nameBudget = file.Size();
    bool overBudget = false;
    std::vector<ENTRY> found;
    for (std::uint32_t i = 0; i < types->count; ++i) {
        const RESOURCE_TREE::DIRECTORY_ENTRY e = tree.Entry(*types, i);
        ENTRY entry;
        if (e.name & HIGH_BIT) {
            std::optional<std::string> name = tree.Name(e.name & ~HIGH_BIT, nameBudget, overBudget);
            if (overBudget)
                return nullptr;
            if (!name)
                continue;
            entry.name.name = std::move(*name);
        } else {
            if (e.name > 0xFFFF)
                continue;
            entry.name.isId = true;
            entry.name.id = std::uint16_t(e.name);
        }
        // The name's language directory; its first entry is the one taken. The tree has a
        // fixed depth, so a directory that points back at itself or at a parent ends here.
        if (!(e.target & HIGH_BIT))
            continue;
        const auto languages = tree.Directory(e.target & ~HIGH_BIT);
        if (!languages || languages->count == 0)
            continue;
        const RESOURCE_TREE::DIRECTORY_ENTRY first = tree.Entry(*languages, 0);
        if (first.target & HIGH_BIT)
            continue;
        const auto dataEntry = tree.DataEntry(first.target);
        if (!dataEntry)
            continue;
        // Data outside the file keeps its place in the list and decodes to a null image.
        const auto at = image->Map(dataEntry->first);
        if (at && dataEntry->second <= at->second && at->first <= 0xFFFFFFFFu) {
            entry.offset = std::uint32_t(at->first);
            entry.size = dataEntry->second;
        }
        found.push_back(std::move(entry));
    }

    // The directory's own order, as the system enumerates it.
    library->bitmaps.reserve(found.size());
    for (const ENTRY &e : found)
        library->bitmaps.push_back(e.name);
    library->entries = std::move(found);
    return library;
}

std::unique_ptr<PICTURE_LIBRARY> PICTURE_LIBRARY::Open(const QString &fileName)
{
    return Open(QFile::encodeName(fileName).toStdString());
}

std::unique_ptr<PICTURE_LIBRARY> PICTURE_LIBRARY::Open(const std::string &fileName)
{
    const std::string found = FindLibraryPath(fileName);
    if (found.empty())
        return nullptr;
    // Exactly the file's size, read through the one reader of outside files.
    std::string bytes;
    if (ReadRegularFile(found, std::size_t(MAX_LIBRARY_FILE), bytes) != READ_FILE_OK || bytes.empty())
        return nullptr;
    std::unique_ptr<PICTURE_LIBRARY> library = FromBytes(QByteArray::fromStdString(bytes));
    if (library)
        library->path = QFile::decodeName(QByteArray::fromStdString(found));
    return library;
}

const PICTURE_LIBRARY::ENTRY *PICTURE_LIBRARY::Find(const RESOURCE_NAME &name) const
{
    if (!name.isId) {
        if (const std::optional<std::uint16_t> id = NumberedName(name.name))
            return Find(RESOURCE_NAME{true, *id, {}});
    }
    for (const ENTRY &e : entries) {
        if (e.name.isId != name.isId)
            continue;
        if (name.isId ? e.name.id == name.id : SameName(e.name.name, name.name))
            return &e;
    }
    return nullptr;
}

QImage PICTURE_LIBRARY::LoadBitmap(std::uint16_t id) const
{
    return LoadBitmap(RESOURCE_NAME{true, id, {}});
}

QImage PICTURE_LIBRARY::LoadBitmap(const std::string &name) const
{
    return LoadBitmap(RESOURCE_NAME{false, 0, name});
}

QImage PICTURE_LIBRARY::LoadBitmap(const RESOURCE_NAME &name) const
{
    const ENTRY *e = Find(name);
    if (!e || e->size == 0)
        return {};
    // Each picture is decoded once and then shared: the board draws the same faces over and
    // over. The entry was checked against the file when the library was read.
    const std::size_t index = std::size_t(e - entries.data());
    if (decoded.size() != entries.size())
        decoded.assign(entries.size(), std::nullopt);
    if (!decoded[index])
        decoded[index] = DecodeDib(data.constData() + e->offset, e->size);
    return *decoded[index];
}

QImage DecodeDib(const char *bytes, std::size_t size)
{
    const VIEW dib(bytes, size);
    const std::optional<DIB_LAYOUT> layout = ReadLayout(dib);
    if (!layout)
        return {};
    const DIB_LAYOUT &l = *layout;
    const bool rle = l.compression == BI_RLE8 || l.compression == BI_RLE4;
    const std::uint64_t stride = (std::uint64_t(l.width) * l.bits + 31) / 32 * 4;
    if (!rle && !dib.Has(l.pixels, stride * std::uint64_t(l.height)))
        return {};

    QImage image(int(l.width), int(l.height), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    if (rle) {
        image.fill(BLACK);
        DecodeRle(dib, l, image);
    } else {
        DecodeRows(dib, l, stride, image);
    }
    return image;
}

QString FindLibraryFile(const QString &fileName)
{
    const std::string found = FindLibraryPath(QFile::encodeName(fileName).toStdString());
    return found.empty() ? QString() : QFile::decodeName(QByteArray::fromStdString(found));
}
