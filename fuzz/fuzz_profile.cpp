// The settings file is outside input: any bytes must read without harm, and a write must
// read back exactly and leave every other key as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/profile.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

const QString &SettingsPath()
{
    // In memory where the system offers it: every write syncs the file to its disk.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/fuzz_profile-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_profile-XXXXXX"));
    static const QString path = dir.filePath("tessel.ini");
    Check(dir.isValid());
    return path;
}

struct NAME {
    const char *section;
    const char *key;
};

// The program's own keys, in several spellings, and names that a damaged file might hold.
const NAME NAMES[] = {
    {"OPTIONS", "BACKGROUND.RED"}, {"options", "cardback.filename"}, {"Options", "CARDBACK.BITMAP"},
    {"SCREEN", "SCALE"},           {" screen ", "chop "},            {"OBJECT.DRAW", "NAME"},
    {"GAMEPLAY", "DEALWHENLOADED"}, {"A", "k"},                      {"a", "K"},
    {"", "k"},                     {"[", "x"},                       {"WINDOW", "LEFT"},
    {"bad]", "k"}, // no file can hold this section, so a write is refused
};
constexpr std::size_t NAME_COUNT = sizeof NAMES / sizeof NAMES[0];

bool SameName(std::string a, std::string b)
{
    auto normal = [](std::string s) {
        while (!s.empty() && s.front() == ' ')
            s.erase(s.begin());
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        for (char &c : s)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return s;
    };
    return normal(std::move(a)) == normal(std::move(b));
}

bool SameNames(const NAME &a, const NAME &b)
{
    return SameName(a.section, b.section) && SameName(a.key, b.key);
}

// A value that a read returns unchanged: no control characters, no blanks at either end, not
// wrapped in a pair of quotes. Bytes of 0x80 and above stay as they are.
std::string ValueFrom(const std::uint8_t *data, std::size_t size)
{
    std::string value;
    for (std::size_t i = 0; i < size && i < 40; ++i) {
        std::uint8_t byte = data[i];
        value.push_back(byte < 0x20 ? char('a' + byte % 26) : char(byte));
    }
    while (!value.empty() && value.front() == ' ')
        value.erase(value.begin());
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value.push_back('x');
    return value;
}

struct SNAPSHOT {
    bool present[NAME_COUNT];
    std::string values[NAME_COUNT];
};

SNAPSHOT ReadAll(const PROFILE &profile)
{
    SNAPSHOT snapshot;
    for (std::size_t i = 0; i < NAME_COUNT; ++i) {
        const NAME &name = NAMES[i];
        snapshot.present[i] = profile.HasKey(name.section, name.key);
        snapshot.values[i] = profile.GetString(name.section, name.key, "\x01" "absent");
        const int number = profile.GetInt(name.section, name.key, -12345);
        if (snapshot.present[i]) {
            Check(number == ParseProfileInt(snapshot.values[i]));
        } else {
            Check(number == -12345);
            Check(snapshot.values[i] == "\x01" "absent");
        }
    }
    return snapshot;
}

void CheckOthersKept(const SNAPSHOT &before, const SNAPSHOT &after, const NAME &written)
{
    for (std::size_t i = 0; i < NAME_COUNT; ++i) {
        if (SameNames(NAMES[i], written))
            continue;
        Check(before.present[i] == after.present[i]);
        Check(before.values[i] == after.values[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString &path = SettingsPath();
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    PROFILE profile(path);
    const SNAPSHOT before = ReadAll(profile);

    // The last byte chooses the key; the bytes before it make the value.
    const NAME &target = NAMES[size ? data[size - 1] % NAME_COUNT : 0];
    const std::string value = ValueFrom(data, size ? size - 1 : 0);
    const bool writable = std::string(target.section).find(']') == std::string::npos &&
                          std::string(target.key)[0] != '[';
    Check(profile.WriteString(target.section, target.key, value) == writable);
    if (!writable) {
        QFile file(path);
        Check(file.open(QIODevice::ReadOnly));
        Check(file.readAll() == QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        return 0;
    }
    Check(profile.HasKey(target.section, target.key));
    Check(profile.GetString(target.section, target.key, "") == value);
    const SNAPSHOT afterString = ReadAll(profile);
    CheckOthersKept(before, afterString, target);

    // A second write finds the key in place.
    const int number = size ? int(std::uint32_t(data[0]) * 16777619u) : -1;
    Check(profile.WriteInt(target.section, target.key, number));
    Check(profile.GetInt(target.section, target.key, 0) == number);
    CheckOthersKept(before, ReadAll(profile), target);
    return 0;
}
