#pragma once
// The card-back library: a picture library whose bitmap resources are the card backs, one of
// them current, with its choice kept in the settings file.

#include <cstdint>
#include <memory>
#include <string>

#include <QImage>

#include "platform/picture_library.h"

class PROFILE;

// A picture resource name: none, an integer id (0 to 65535) or an owned string. Libraries
// that number their bitmaps from 0 have a real bitmap under id 0, so id 0 is a name like any
// other; "none" is only the absence of a name.
class LPTSTR_TYPE {
public:
    void Free();
    void SetId(std::uint16_t id);
    void SetString(const std::string &name);
    void Set(const RESOURCE_NAME &name);

    bool IsNone() const { return kind == KIND_NONE; }
    bool IsId() const { return kind == KIND_ID; }
    std::uint16_t Id() const { return kind == KIND_ID ? id : 0; }
    const std::string &String() const { return name; }
    // The resource name it stands for (none gives id 0).
    RESOURCE_NAME AsResourceName() const;

    // False when either side is no name; an id equals the same id only; strings compare
    // without regard to letter case and never equal an id.
    bool Equals(const RESOURCE_NAME &other) const;
    bool Equals(const LPTSTR_TYPE &other) const { return Equals(other.AsResourceName()); }

    // An id as "#" and its decimal number (none is written as "#0" too), a string as itself.
    std::string ProfileText() const;
    void WriteProfile(PROFILE &profile, const std::string &section, const std::string &key) const;
    // False, with no name, when the value is absent, empty, or "#" with no number after it.
    bool ReadProfile(const PROFILE &profile, const std::string &section, const std::string &key);

private:
    enum KIND { KIND_NONE, KIND_ID, KIND_STRING };
    KIND kind = KIND_NONE;
    std::uint16_t id = 0;
    std::string name;
};

class PICTURE_DLL {
public:
    std::string fileName;
    std::int32_t index = 0;
    std::int32_t bitmapCount = 0;
    LPTSTR_TYPE bitmapName;

    // The current back, a null image when there is no library or no current back.
    QImage GetBitmap() const;
    bool IsLoaded() const { return library != nullptr; }
    // Where the library in force was found (working directory, beside the program or the
    // installed data directory), empty without one.
    QString LoadedPath() const { return library ? library->FilePath() : QString(); }

    void CountBitmaps();
    // Makes the i-th bitmap current; beyond the last, none is current and index is the count.
    bool SelectByIndex(int i);
    // Finds bitmapName among the bitmaps; index is then its position.
    bool FindCurrentName();

    // Loads the library. With no name and i >= 0 the i-th bitmap becomes current; with a name
    // (or, with i < 0, the name already held) that bitmap, else the first. When the library
    // cannot be loaded nothing changes and the result is false.
    bool Load(const std::string &file, int i, const LPTSTR_TYPE *name = nullptr);
    void Unload();

    void SaveSettings(PROFILE &profile, const std::string &section, const std::string &prefix) const;
    // Reads the library and back from the settings and loads them. The result is what the
    // load gave, so that the caller can fall back to the default library.
    bool LoadSettings(const PROFILE &profile, const std::string &section, const std::string &prefix);

    bool Previous();
    bool Next();

private:
    std::unique_ptr<PICTURE_LIBRARY> library;
};

// The program's card backs.
extern PICTURE_DLL CardBacks;

// The default card-back library and the back shown when the settings name none.
inline constexpr const char *DEFAULT_CARD_BACK_FILE = "cardback.dll";
inline constexpr int DEFAULT_CARD_BACK_INDEX = 1;

// Start-up: the library and back of the settings, else the default library's second back.
void LoadCardBacksAtStartUp(PICTURE_DLL &backs, const PROFILE &profile);
