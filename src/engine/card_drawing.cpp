#include "engine/card_drawing.h"

#include <memory>
#include <unordered_map>

#include "engine/card.h"
#include "engine/picture_dll.h"
#include "engine/scale.h"
#include "platform/canvas.h"
#include "platform/debug_log.h"
#include "platform/messages.h"
#include "platform/picture_library.h"

std::int32_t SuitsInPlay = 4;
const std::int32_t FiveSuitBitmapBase[5] = {0, 100, 400, 500, 600};
float DrawScale = 0.0f;
std::int32_t DrawWidth = 0;
std::int32_t DrawHeight = 0;
bool StretchCards = false;

namespace {
std::unique_ptr<PICTURE_LIBRARY> &FaceLibrarySlot()
{
    static std::unique_ptr<PICTURE_LIBRARY> library;
    return library;
}

// The pictures at the drawn card size, so that a card is drawn as a plain copy. Each picture is
// scaled once for a size and kept until the size or its library changes: the faces by bitmap id
// (they all come from the card-face library), the back in a slot of its own that a new current
// back replaces. A picture that already has the card size is kept as it is.
struct SIZED_PICTURES {
    int width = -1;
    int height = -1;
    std::unordered_map<int, QImage> faces; // by bitmap id
    qint64 backKey = 0;
    QImage back;

    void Clear()
    {
        faces.clear();
        backKey = 0;
        back = QImage();
    }

    // Starts over when the card size differs from the one the pictures were made for.
    void UseSize(int w, int h)
    {
        if (w != width || h != height) {
            Clear();
            width = w;
            height = h;
        }
    }

    const QImage *Face(int id) const
    {
        const auto found = faces.find(id);
        return found == faces.end() ? nullptr : &found->second;
    }

    const QImage &AddFace(int id, const QImage &picture)
    {
        return faces.insert_or_assign(id, StretchPicture(picture, width, height)).first->second;
    }

    const QImage &Back(const QImage &picture)
    {
        const qint64 key = picture.cacheKey();
        if (backKey != key || back.isNull()) {
            back = StretchPicture(picture, width, height);
            backKey = key;
        }
        return back;
    }
};

SIZED_PICTURES &SizedPictures()
{
    static SIZED_PICTURES pictures;
    return pictures;
}

// The board drawings under way, and whether the one under way has found no card-face library.
struct DRAWING_STATE {
    int depth = 0;
    bool faceLibraryMissing = false;
};

DRAWING_STATE &Drawing()
{
    static DRAWING_STATE state;
    return state;
}
} // namespace

BOARD_DRAWING::BOARD_DRAWING()
{
    if (Drawing().depth++ == 0)
        Drawing().faceLibraryMissing = false;
}

BOARD_DRAWING::~BOARD_DRAWING()
{
    if (--Drawing().depth == 0)
        Drawing().faceLibraryMissing = false;
}

PICTURE_LIBRARY *CardFaceLibrary()
{
    return FaceLibrarySlot().get();
}

void ReleaseCardFaceLibrary()
{
    FaceLibrarySlot().reset();
    SizedPictures().faces.clear();
}

int FaceBitmapId(int rank, int suit)
{
    if (SuitsInPlay == 4)
        return suit * 100 + rank + 1;
    if (suit < 0 || suit >= 5)
        return 0;
    return FiveSuitBitmapBase[suit] + rank + 1;
}

QImage CARD::GetBitmap() const
{
    if (!faceUp)
        return CardBacks.GetBitmap();
    if (rank < RANK_ACE || rank > RANK_KING || suit < 0 || suit >= MAX_SUITS)
        return QImage();
    int id = FaceBitmapId(rank, suit);
    auto &library = FaceLibrarySlot();
    if (!library) {
        DRAWING_STATE &drawing = Drawing();
        if (drawing.faceLibraryMissing)
            return QImage(); // this drawing has said so already
        library = PICTURE_LIBRARY::Open(CARD_FACE_LIBRARY_NAME);
        if (!library) {
            // Marked before the message: its box runs the event loop.
            drawing.faceLibraryMissing = drawing.depth > 0;
            ShowMessage(CARD_FACE_LIBRARY_NAME, "Can't Find");
            return QImage();
        }
    }
    if (id <= 0 || id > 0xFFFF)
        return QImage();
    return library->LoadBitmap(static_cast<std::uint16_t>(id));
}

void CARD::SetDrawScale(float scale, bool stretch)
{
    DrawScale = scale;
    StretchCards = stretch;
    if (scale == 1.0f) {
        DrawWidth = CARD_WIDTH;
        DrawHeight = CARD_HEIGHT;
    } else {
        DrawWidth = Scaled(CARD_WIDTH, scale);
        DrawHeight = Scaled(CARD_HEIGHT, scale);
    }
}

namespace {
// The picture Draw copies for the card, or null when it has none: when pictures are stretched,
// the picture at the card size, kept from draw to draw; else the picture as it is, held in held.
const QImage *PictureToCopy(const CARD &card, QImage &held)
{
    if (StretchCards) {
        SIZED_PICTURES &sized = SizedPictures();
        sized.UseSize(DrawWidth, DrawHeight);
        // A face already sized is drawn without asking the library again. Only a real card has
        // a face, and the id of any other could be a real card's.
        const bool realFace = card.faceUp && card.rank >= RANK_ACE && card.rank <= RANK_KING && card.suit >= 0 &&
                              card.suit < MAX_SUITS;
        const int id = realFace ? FaceBitmapId(card.rank, card.suit) : 0;
        if (const QImage *sizedFace = realFace && FaceLibrarySlot() ? sized.Face(id) : nullptr)
            return sizedFace;
        held = card.GetBitmap();
        if (held.isNull())
            return nullptr;
        return card.faceUp ? &sized.AddFace(id, held) : &sized.Back(held);
    }
    held = card.GetBitmap();
    return held.isNull() ? nullptr : &held;
}
} // namespace

bool CARD::Draw(CANVAS &canvas, int x, int y) const
{
    if (Matches(BLANK_CARD))
        return false;
    QImage held;
    const QImage *picture = PictureToCopy(*this, held);
    if (!picture)
        return false;
    const int right = x + DrawWidth, bottom = y + DrawHeight;
    if (StretchCards && DebugMode) {
        DebugLog().LogRect("rr", x, y, right, bottom);
        DebugLog().LogHex("card_bitmap", static_cast<unsigned>(GetBitmap().cacheKey()));
    }
    canvas.CopyRect(x, y, right, bottom, *picture, 0, 0, DrawWidth, DrawHeight);
    if (selected) {
        COPY_MODE previous = canvas.CopyMode();
        canvas.SetCopyMode(COPY_DEST_INVERT);
        canvas.CopyRect(x, y, right, bottom, *picture, 0, 0, DrawWidth, DrawHeight);
        canvas.SetCopyMode(previous);
    }
    return true;
}

bool CARD::DrawsWholeArea() const
{
    if (Matches(BLANK_CARD) || DrawWidth <= 0 || DrawHeight <= 0)
        return false;
    // Asking for a face must not open the face library: Draw does that, and tells when it can't.
    if (faceUp && !FaceLibrarySlot())
        return false;
    QImage held;
    const QImage *picture = PictureToCopy(*this, held);
    return picture && picture->width() >= DrawWidth && picture->height() >= DrawHeight;
}

void CARD::DrawBlank(CANVAS &canvas, int x, int y, bool lowerHalfOnly)
{
    if (!lowerHalfOnly && DebugMode) {
        DebugLog().LogInt("blank x", x);
        DebugLog().LogInt("y", y);
        DebugLog().LogInt("drawWidth", DrawWidth);
        DebugLog().LogInt("drawHeight", DrawHeight);
    }
    canvas.SetPenStyle(PEN_CLEAR);
    int top = lowerHalfOnly ? y + DrawHeight / 2 : y;
    canvas.Rectangle(x, top, x + DrawWidth + 1, y + DrawHeight + 1);
}

void CARD::DrawBlankTopLeft(CANVAS &canvas, int x, int y)
{
    canvas.SetPenStyle(PEN_CLEAR);
    canvas.Rectangle(x, y, x + DrawWidth / 2 + 1, y + DrawHeight / 2 + 1);
}

void CARD::DrawBlankTopRight(CANVAS &canvas, int x, int y)
{
    canvas.SetPenStyle(PEN_CLEAR);
    canvas.Rectangle(x + DrawWidth / 2, y, x + DrawWidth + 1, y + DrawHeight / 2 + 1);
}
