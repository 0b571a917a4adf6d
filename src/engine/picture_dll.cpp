/*
 * Opens a picture library and keeps one of its bitmaps current, both by position and by resource
 * name. The name is what the settings store, and the position is found again from it after
 * loading. Load counts the bitmaps first, then picks by index or by name. Stepping back and forth
 * goes through SelectByIndex, which keeps index and name in step.
 */
#include "engine/picture_dll.h"

#include <cctype>

#include "platform/profile.h"

PICTURE_DLL CardBacks;

namespace {
bool SameTextIgnoringCase(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    // toupper takes only values in the unsigned char range, so each byte is cast before the call.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

void LPTSTR_TYPE::Free()
{
    kind = KIND_NONE;
    id = 0;
    name.clear();
}

void LPTSTR_TYPE::SetId(std::uint16_t value)
{
    Free();
    kind = KIND_ID;
    id = value;
}

void LPTSTR_TYPE::SetString(const std::string &value)
{
    Free();
    kind = KIND_STRING;
    name = value;
}

void LPTSTR_TYPE::Set(const RESOURCE_NAME &value)
{
    if (value.isId)
        SetId(value.id);
    else
        SetString(value.name);
}

RESOURCE_NAME LPTSTR_TYPE::AsResourceName() const
{
    RESOURCE_NAME r;
    // No name comes out as id 0, just like a real id 0, so a caller that must tell them apart asks
    // IsNone first, as GetBitmap does.
    r.isId = kind != KIND_STRING;
    r.id = Id();
    if (kind == KIND_STRING)
        r.name = name;
    return r;
}

bool LPTSTR_TYPE::Equals(const RESOURCE_NAME &other) const
{
    switch (kind) {
    case KIND_NONE:
        return false;
    case KIND_ID:
        return other.isId && other.id == id;
    case KIND_STRING:
        return !other.isId && SameTextIgnoringCase(name, other.name);
    }
    return false;
}

std::string LPTSTR_TYPE::ProfileText() const
{
    if (kind == KIND_STRING)
        return name;
    return "#" + std::to_string(unsigned(Id()));
}

void LPTSTR_TYPE::WriteProfile(PROFILE &profile, const std::string &section, const std::string &key) const
{
    profile.WriteString(section, key, ProfileText());
}

bool LPTSTR_TYPE::ReadProfile(const PROFILE &profile, const std::string &section, const std::string &key)
{
    Free();
    std::string value = profile.GetString(section, key, "");
    if (value.empty())
        return false;
    if (value[0] != '#') {
        SetString(value);
        return true;
    }
    // "#" and a decimal number, read as a formatted scan would: blanks, a sign, digits.
    std::size_t i = 1;
    while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i])))
        ++i;
    std::size_t signAt = i;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        ++i;
    if (i >= value.size() || !std::isdigit(static_cast<unsigned char>(value[i])))
        return false; // "#" with no number names nothing
    // The substring starts at the sign, past the blanks. The cast keeps the low 16 bits, so a
    // parsed 65537 becomes id 1.
    SetId(static_cast<std::uint16_t>(ParseProfileInt(value.substr(signAt))));
    return true;
}

QImage PICTURE_DLL::GetBitmap() const
{
    if (!library || bitmapName.IsNone())
        return QImage();
    return library->LoadBitmap(bitmapName.AsResourceName());
}

void PICTURE_DLL::CountBitmaps()
{
    bitmapCount = library ? static_cast<std::int32_t>(library->Bitmaps().size()) : 0;
}

// Drops the old name before looking, so a failed choice leaves no name and GetBitmap gives a null
// image. With 5 bitmaps, an i of 7 or -1 leaves index at 5, from which Previous steps back to 4.
bool PICTURE_DLL::SelectByIndex(int i)
{
    if (!library)
        return false;
    bitmapName.Free();
    const auto &names = library->Bitmaps();
    if (i >= 0 && std::size_t(i) < names.size()) {
        index = i;
        bitmapName.Set(names[std::size_t(i)]);
        return true;
    }
    index = static_cast<std::int32_t>(names.size());
    return false;
}

bool PICTURE_DLL::FindCurrentName()
{
    if (!library || bitmapName.IsNone())
        return false;
    const auto &names = library->Bitmaps();
    index = 0;
    while (std::size_t(index) < names.size() && !bitmapName.Equals(names[std::size_t(index)]))
        ++index;
    // Without a match index stops at the size of the list. The comparison holds only once
    // CountBitmaps has run for this library, which Load sees to.
    return index < bitmapCount;
}

bool PICTURE_DLL::Load(const std::string &file, int i, const LPTSTR_TYPE *name)
{
    auto lib = PICTURE_LIBRARY::Open(file); // the name as stored: bytes
    // The new library is held apart until it has opened, so a failure leaves the one in force
    // untouched.
    if (!lib)
        return false;
    library = std::move(lib);
    fileName = file;
    index = i;
    CountBitmaps();
    if (!name && i >= 0)
        return SelectByIndex(i);
    if (name)
        bitmapName = *name;
    if (FindCurrentName())
        return true;
    // A library without bitmaps ends here with false, yet it stays loaded with no back current.
    return SelectByIndex(0);
}

// Only the library goes; the file name, back name, index and count stay, so SaveSettings still
// writes the choice.
void PICTURE_DLL::Unload()
{
    library.reset();
}

void PICTURE_DLL::SaveSettings(PROFILE &profile, const std::string &section, const std::string &prefix) const
{
    profile.WriteString(section, prefix + ".FILENAME", fileName);
    bitmapName.WriteProfile(profile, section, prefix + ".BITMAP");
}

bool PICTURE_DLL::LoadSettings(const PROFILE &profile, const std::string &section, const std::string &prefix)
{
    std::string file = profile.GetString(section, prefix + ".FILENAME", "");
    if (file.empty())
        return false;
    if (!bitmapName.ReadProfile(profile, section, prefix + ".BITMAP"))
        return false;
    // The -1 makes Load search for the name just read instead of taking a position.
    return Load(file, -1);
}

bool PICTURE_DLL::Previous()
{
    if (index <= 0)
        return false;
    return SelectByIndex(index - 1);
}

bool PICTURE_DLL::Next()
{
    if (index >= bitmapCount - 1)
        return false;
    return SelectByIndex(index + 1);
}

void LoadCardBacksAtStartUp(PICTURE_DLL &backs, const PROFILE &profile)
{
    // An index with no name makes Load pick by position, ignoring any name a failed LoadSettings
    // left behind.
    if (!backs.LoadSettings(profile, "OPTIONS", "CARDBACK"))
        backs.Load(DEFAULT_CARD_BACK_FILE, DEFAULT_CARD_BACK_INDEX);
}
