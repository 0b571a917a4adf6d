// Picture libraries and the bitmaps in them come from outside: any bytes must read without
// harm, list their bitmaps, and decode to a null image or a sane one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QByteArray>
#include <QImage>

#include "platform/picture_library.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckImage(const QImage &image)
{
    if (image.isNull())
        return;
    Check(image.format() == QImage::Format_RGB32);
    Check(image.width() >= 1 && image.width() <= 16384);
    Check(image.height() >= 1 && image.height() <= 16384);
}

// Every listed bitmap can be decoded; a module listing very many of them would only repeat
// the same work, so the decoding stops after this many.
constexpr std::size_t MAX_DECODED = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A copy of exactly the input's size, so a read past the end shows.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    CheckImage(DecodeDib(bytes.constData(), std::size_t(bytes.size())));

    const std::unique_ptr<PICTURE_LIBRARY> library = PICTURE_LIBRARY::FromBytes(bytes);
    if (!library)
        return 0;

    const std::vector<RESOURCE_NAME> &names = library->Bitmaps();
    for (std::size_t i = 0; i < names.size() && i < MAX_DECODED; ++i) {
        const QImage image = library->LoadBitmap(names[i]);
        CheckImage(image);
        // The same bitmap by the other ways of naming it.
        if (names[i].isId) {
            Check(library->LoadBitmap(names[i].id).size() == image.size());
            if (names[i].id != 0) // "#0" names no id
                Check(library->LoadBitmap("#" + std::to_string(names[i].id)).size() == image.size());
        } else {
            CheckImage(library->LoadBitmap(names[i].name));
        }
    }
    CheckImage(library->LoadBitmap(std::uint16_t(1)));
    CheckImage(library->LoadBitmap(std::string("apple")));
    return 0;
}
