// The game file: a header with the game's own settings, the deck record and the piles. Save
// writes the current version; Load reads every version from the oldest one still supported,
// converting the older layouts as it goes.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "engine/binary_file.h"
#include "engine/pile_factory.h"
#include "engine/solitaire_game.h"
#include "platform/file_names.h"
#include "platform/messages.h"

namespace {

constexpr int SAVE_VERSION = 23;
constexpr int OLDEST_VERSION = 3;

constexpr const char *CANT_OPEN = "Can't Open Save File";
constexpr const char *FILE_SAVED = "File Saved";
constexpr const char *TOO_OLD = "Unsupported OLD version.";
constexpr const char *TOO_NEW = "need newer version of program to load";
constexpr const char *DAMAGED = "Damaged game file";
constexpr const char *CANT_LOAD_OBJECT = "Can't load object";

// Integers and flags are 2 bytes wide up to version 13, 4 bytes from version 14 on.
int IntWidth(int version)
{
    return version >= 14 ? 4 : 2;
}

// The fewest bytes one pile can take in a file of that version: its kind code and the base
// part of its record (a kind's own record may be empty in the oldest files).
std::size_t SmallestPile(int version)
{
    const std::size_t w = std::size_t(IntWidth(version));
    std::size_t bytes = w + 9 * w; // kind code, location, visibleCount, grow, onlyTopCardVisible
    if (version >= 4)
        bytes += w; // fillFrom
    if (version >= 11)
        bytes += w; // overlapped
    if (version >= 13)
        bytes += w; // acceptFromStock
    if (version >= 17)
        bytes += 4 + (version >= 18 ? 1 : 0); // deal-list count and kingsToBottom
    if (version >= 21)
        bytes += 1; // allCardsAvailable
    return bytes;
}

// A text of the header: a string from version 20, a fixed 80-byte field before.
void ReadText(SIZED_INT_BINARY_FILE &file, int version, std::string &text)
{
    if (version >= 20)
        file.ReadString(text);
    else
        file.ReadText80(text);
}

// A flag of the header: one byte from version 20, a flag of the file's width before.
void ReadFlag(SIZED_INT_BINARY_FILE &file, int version, bool &flag)
{
    if (version >= 20)
        file.ReadByteBool(flag);
    else
        file.ReadBool(flag);
}

} // namespace

void SOLITAIRE_GAME::Write(BINARY_FILE &file) const
{
    file.WriteInt16(SAVE_VERSION);
    file.WriteString(description);
    file.WriteString(rulesHelpFile);
    file.WriteString(rulesHelpEntry);
    file.WriteByte(extraFlag);
    file.WriteBool(allCardsToWin);
    file.WriteInt32(cardsToWin);
    file.WriteBool(mustPlayFromStock);
    deck.Write(file);
    file.WriteInt32(objects.Count());
    for (const SOLITAIRE_OBJECT *pile : objects) {
        file.WriteInt32(static_cast<signed char>(pile->Kind()));
        pile->WriteRecord(file);
    }
}

bool SOLITAIRE_GAME::Save()
{
    BINARY_FILE file;
    if (!file.OpenWrite(fileName)) {
        ShowMessage(FileNameForMessage(fileName), CANT_OPEN);
        return false;
    }
    return SaveTo(file);
}

bool SOLITAIRE_GAME::SaveTo(BINARY_FILE &file)
{
    bool saved = file.IsOpen();
    if (saved) {
        try {
            Write(file);
        } catch (const std::bad_alloc &) {
            // Not closed: the half-made save is abandoned and the old file stays.
            saved = false;
        }
    }
    // Only a file that reached the disk counts; until then the old file is untouched.
    if (saved)
        saved = file.Close();
    if (!saved) {
        ShowMessage(FileNameForMessage(fileName), CANT_OPEN);
        return false;
    }
    ShowMessage(FileNameForMessage(fileName), FILE_SAVED);
    modified = false;
    return true;
}

bool SOLITAIRE_GAME::Load(const std::string &name)
{
    fileName = name;
    SIZED_INT_BINARY_FILE file;
    if (!file.OpenRead(fileName)) {
        ShowMessage(FileNameForMessage(fileName), CANT_OPEN);
        return false;
    }
    if (!Read(file))
        return false;
    ResetPlayState();
    return true;
}

bool SOLITAIRE_GAME::Read(SIZED_INT_BINARY_FILE &file)
{
    // A file cut short or holding a length or count it cannot hold stops the load here; what
    // was read before stays in the game.
    const auto damaged = [this] {
        ShowMessage(FileNameForMessage(fileName), DAMAGED);
        return false;
    };

    std::int16_t stored;
    file.ReadInt16(stored);
    if (file.Damaged())
        return damaged();
    const int version = stored;
    file.intSize = IntWidth(version);
    if (version < OLDEST_VERSION) {
        ShowMessage(FileNameForMessage(fileName), TOO_OLD);
        return false;
    }
    if (version > SAVE_VERSION) {
        ShowMessage(FileNameForMessage(fileName), TOO_NEW);
        return false;
    }

    // The header: each field is stored only when it was read whole.
    std::string text;
    ReadText(file, version, text);
    if (file.Damaged())
        return damaged();
    description = text;

    if (version >= 9) {
        ReadText(file, version, text);
        if (file.Damaged())
            return damaged();
        rulesHelpFile = text;
        ReadText(file, version, text);
        if (file.Damaged())
            return damaged();
        rulesHelpEntry = text;
    } else {
        rulesHelpFile.clear();
        rulesHelpEntry.clear();
    }

    bool flag;
    if (version >= 20) {
        // A byte that nothing reads: kept as stored.
        file.ReadByte(extraFlag);
    } else {
        file.ReadBool(flag);
        extraFlag = flag ? 1 : 0;
    }
    if (file.Damaged())
        return damaged();

    if (version >= 16) {
        ReadFlag(file, version, flag);
        if (file.Damaged())
            return damaged();
        allCardsToWin = flag;
        std::int32_t count;
        file.ReadInt32(count);
        if (file.Damaged())
            return damaged();
        cardsToWin = count;
    } else {
        allCardsToWin = true; // cardsToWin keeps the new game's value
    }

    mustPlayFromStock = false;
    if (version >= 22) {
        file.ReadByteBool(flag);
        if (file.Damaged())
            return damaged();
        mustPlayFromStock = flag;
    }

    DECK readDeck = deck;
    readDeck.Read(file);
    if (file.Damaged())
        return damaged();
    deck = readDeck;

    int piles;
    file.ReadInt(piles);
    if (file.Damaged())
        return damaged();
    // A count the rest of the file cannot hold is refused before anything is made of it.
    if (piles > 0 && std::size_t(piles) > file.Remaining() / SmallestPile(version)) {
        file.MarkDamaged();
        return damaged();
    }

    for (int i = 0; i < piles; ++i) {
        int code;
        file.ReadInt(code);
        if (file.Damaged())
            return damaged();
        std::unique_ptr<SOLITAIRE_OBJECT> pile = CreateObject(this, static_cast<char>(code & 0xFF));
        if (!pile) {
            ShowMessage(CANT_LOAD_OBJECT, std::string());
            return false;
        }
        if (!pile->ReadRecord(file, version))
            return damaged(); // the pile read only in part is not kept
        // The stored size gives way to the one the display settings make.
        pile->RecalcSize();
        pile->ApplyScale();
        AddObject(std::move(pile));
    }

    modified = false;
    return true;
}
