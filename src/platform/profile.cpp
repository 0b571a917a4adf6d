#include "platform/profile.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/messages.h"
#include "platform/replace_file.h"

namespace {

// A settings file is a few hundred bytes; anything far larger is not one of ours and is
// neither read nor rewritten.
constexpr qint64 MAX_PROFILE_SIZE = 16 * 1024 * 1024;

const char UTF8_BOM[] = "\xEF\xBB\xBF";
constexpr std::size_t UTF8_BOM_SIZE = 3;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool SameName(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

// [begin, end) of text without the blanks at either end.
std::pair<std::size_t, std::size_t> TrimRange(const std::string &text, std::size_t begin, std::size_t end)
{
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return {begin, end};
}

std::string Trimmed(const std::string &text)
{
    auto [begin, end] = TrimRange(text, 0, text.size());
    return text.substr(begin, end - begin);
}

enum LINE_KIND { LINE_OTHER, LINE_BLANK, LINE_SECTION, LINE_KEY };

struct LINE {
    LINE_KIND kind = LINE_OTHER;
    std::size_t textEnd = 0;    // end of the line's text, before its line end
    std::size_t next = 0;       // start of the next line (textEnd when the file ends here)
    std::string name;           // trimmed section or key name
    std::size_t valueBegin = 0; // the stretch a write replaces
    std::size_t valueEnd = 0;
    std::string value; // trimmed, one pair of surrounding double quotes removed
};

// The first c in [begin, end), or end. Searches stop at the line's end, so that a file of
// many lines costs no more than its length.
std::size_t FindInLine(const std::string &text, std::size_t begin, std::size_t end, char c)
{
    for (std::size_t i = begin; i < end; ++i)
        if (text[i] == c)
            return i;
    return end;
}

LINE ParseLine(const std::string &text, std::size_t begin, std::size_t end)
{
    LINE line;
    auto [first, last] = TrimRange(text, begin, end);
    if (first == last) {
        line.kind = LINE_BLANK;
        return line;
    }
    if (text[first] == ';')
        return line;
    if (text[first] == '[') {
        std::size_t close = FindInLine(text, first + 1, last, ']');
        if (close == last)
            return line;
        auto [nameBegin, nameEnd] = TrimRange(text, first + 1, close);
        line.kind = LINE_SECTION;
        line.name = text.substr(nameBegin, nameEnd - nameBegin);
        return line;
    }
    std::size_t equals = FindInLine(text, first, last, '=');
    if (equals == last)
        return line;
    auto [keyBegin, keyEnd] = TrimRange(text, first, equals);
    if (keyBegin == keyEnd)
        return line;
    line.kind = LINE_KEY;
    line.name = text.substr(keyBegin, keyEnd - keyBegin);
    auto [valueBegin, valueEnd] = TrimRange(text, equals + 1, end);
    if (valueBegin == valueEnd) {
        // An empty value: a write replaces whatever blanks follow the '='.
        line.valueBegin = equals + 1;
        line.valueEnd = end;
        return line;
    }
    line.valueBegin = valueBegin;
    line.valueEnd = valueEnd;
    if (valueEnd - valueBegin >= 2 && text[valueBegin] == '"' && text[valueEnd - 1] == '"') {
        ++valueBegin;
        --valueEnd;
    }
    line.value = text.substr(valueBegin, valueEnd - valueBegin);
    return line;
}

// The file's text, read one line at a time (line ends "\n" or "\r\n"; a leading UTF-8 byte
// order mark belongs to no name). Nothing per line is kept, so memory stays that of the text.
struct PROFILE_TEXT {
    std::string text;
    std::string lineEnd = "\n"; // the file's style, taken from its first line end
    std::size_t firstLine = 0;

    explicit PROFILE_TEXT(std::string bytes) : text(std::move(bytes))
    {
        if (text.compare(0, UTF8_BOM_SIZE, UTF8_BOM) == 0)
            firstLine = UTF8_BOM_SIZE;
        std::size_t newline = text.find('\n');
        if (newline != std::string::npos && newline > firstLine && text[newline - 1] == '\r')
            lineEnd = "\r\n";
    }

    bool Empty() const { return text.size() <= firstLine; }

    // The line starting at start (< text.size()).
    LINE LineAt(std::size_t start) const
    {
        std::size_t newline = text.find('\n', start);
        std::size_t end = newline == std::string::npos ? text.size() : newline;
        std::size_t next = newline == std::string::npos ? text.size() : newline + 1;
        if (newline != std::string::npos && end > start && text[end - 1] == '\r')
            --end;
        LINE line = ParseLine(text, start, end);
        line.textEnd = end;
        line.next = next;
        return line;
    }

    // True when the file's last line holds nothing but blanks.
    bool LastLineBlank() const
    {
        std::size_t end = text.size();
        if (end > firstLine && text[end - 1] == '\n')
            --end;
        std::size_t begin = text.rfind('\n', end == 0 ? 0 : end - 1);
        begin = (begin == std::string::npos || begin >= end) ? firstLine : begin + 1;
        auto [first, last] = TrimRange(text, std::max(begin, firstLine), end);
        return first == last;
    }
};

// Where a section and a key lie in the file: the first section of that name, and in it the
// first key of that name.
struct LOOKUP {
    bool sectionFound = false;
    std::optional<LINE> key;
    LINE lastOfSection; // the section's last line that is not blank (at least its header)
};

LOOKUP Find(const PROFILE_TEXT &file, const std::string &section, const std::string &key)
{
    LOOKUP result;
    for (std::size_t start = file.firstLine; start < file.text.size();) {
        LINE line = file.LineAt(start);
        start = line.next;
        if (!result.sectionFound) {
            if (line.kind == LINE_SECTION && SameName(line.name, section)) {
                result.sectionFound = true;
                result.lastOfSection = std::move(line);
            }
            continue;
        }
        if (line.kind == LINE_SECTION)
            break;
        if (line.kind == LINE_KEY && SameName(line.name, key)) {
            result.key = std::move(line);
            break;
        }
        if (line.kind != LINE_BLANK)
            result.lastOfSection = std::move(line);
    }
    return result;
}

enum READ_RESULT { READ_OK, READ_ABSENT, READ_FAILED };

READ_RESULT ReadProfileFile(const QString &path, std::string &bytes)
{
    bytes.clear();
    QFileInfo info(path);
    if (!info.exists())
        return READ_ABSENT;
    // A directory, a pipe or a device is no settings file (and opening a pipe would block).
    if (!info.isFile() || info.size() > MAX_PROFILE_SIZE)
        return READ_FAILED;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return READ_FAILED;
    // Read in pieces, so that the buffer grows with what the file holds, up to the limit.
    QByteArray data;
    data.reserve(qsizetype(info.size()));
    char piece[16384];
    for (;;) {
        const qint64 got = file.read(piece, qint64(sizeof piece));
        if (got < 0 || data.size() + got > MAX_PROFILE_SIZE)
            return READ_FAILED;
        if (got == 0)
            break;
        data.append(piece, qsizetype(got));
    }
    bytes.assign(data.constData(), std::size_t(data.size()));
    return READ_OK;
}

bool HasLineBreak(const std::string &text)
{
    return text.find('\n') != std::string::npos || text.find('\r') != std::string::npos;
}

// Names and values that the file could not hold as one line of their kind.
bool CanWrite(const std::string &section, const std::string &key, const std::string &value)
{
    if (HasLineBreak(section) || section.find(']') != std::string::npos)
        return false;
    if (key.empty() || HasLineBreak(key) || key.find('=') != std::string::npos || key[0] == ';' || key[0] == '[')
        return false;
    return !HasLineBreak(value);
}

} // namespace

PROFILE::PROFILE(QString path) : path(std::move(path)) {}

// Reads never create the file, and a file that cannot be read is treated as absent.
static std::optional<std::string> ValueIn(std::string bytes, const std::string &section, const std::string &key)
{
    LOOKUP found = Find(PROFILE_TEXT(std::move(bytes)), Trimmed(section), Trimmed(key));
    if (!found.key)
        return std::nullopt;
    return std::move(found.key->value);
}

bool PROFILE::Text(std::string &bytes) const
{
    if (gathered) {
        bytes = gatheredText;
        return true;
    }
    return ReadProfileFile(path, bytes) == READ_OK;
}

int PROFILE::GetInt(const std::string &section, const std::string &key, int defaultValue) const
{
    std::string bytes;
    std::optional<std::string> value = Text(bytes) ? ValueIn(std::move(bytes), section, key) : std::nullopt;
    return value ? ParseProfileInt(*value) : defaultValue;
}

std::string PROFILE::GetString(const std::string &section, const std::string &key,
                               const std::string &defaultValue) const
{
    std::string bytes;
    std::optional<std::string> value = Text(bytes) ? ValueIn(std::move(bytes), section, key) : std::nullopt;
    return value ? std::move(*value) : defaultValue;
}

bool PROFILE::HasKey(const std::string &section, const std::string &key) const
{
    std::string bytes;
    return Text(bytes) && ValueIn(std::move(bytes), section, key).has_value();
}

bool PROFILE::WriteString(const std::string &section, const std::string &key, const std::string &value)
{
    // Once a gathered write failed, nothing of the command is written.
    const bool written = !(gathering && gatherFailed) && Write(section, key, value);
    if (!written) {
        writeFailed = true;
        gatherFailed = gathering;
    }
    return written;
}

bool PROFILE::Write(const std::string &section, const std::string &key, const std::string &value)
{
    const std::string sectionName = Trimmed(section);
    const std::string keyName = Trimmed(key);
    if (!CanWrite(sectionName, keyName, value))
        return false;

    std::string bytes;
    if (gathered)
        bytes = gatheredText;
    else if (ReadProfileFile(path, bytes) == READ_FAILED)
        return false; // never replace a file that could not be read
    const PROFILE_TEXT file(std::move(bytes));
    const std::string &text = file.text;
    const std::string &lineEnd = file.lineEnd;
    const LOOKUP found = Find(file, sectionName, keyName);
    std::string result;
    result.reserve(text.size() + sectionName.size() + keyName.size() + value.size() + 8);

    if (found.key) {
        // In place: only the value changes; the key's spelling and the line end stay.
        result.append(text, 0, found.key->valueBegin);
        result.append(value);
        result.append(text, found.key->valueEnd, std::string::npos);
    } else if (found.sectionFound) {
        const LINE &after = found.lastOfSection;
        result.append(text, 0, after.next);
        if (after.next == after.textEnd)
            result.append(lineEnd); // the file ended without a line end
        result.append(keyName).append("=").append(value).append(lineEnd);
        result.append(text, after.next, std::string::npos);
    } else {
        result = text;
        if (!file.Empty()) {
            if (result.back() != '\n')
                result.append(lineEnd);
            if (!file.LastLineBlank())
                result.append(lineEnd); // a blank line between sections
        }
        result.append("[").append(sectionName).append("]").append(lineEnd);
        result.append(keyName).append("=").append(value).append(lineEnd);
    }

    if (gathering) {
        gatheredText = std::move(result);
        gathered = true;
        return true;
    }
    return ReplaceFile(QFile::encodeName(path).toStdString(), result);
}

void PROFILE::BeginWrites()
{
    gathering = true;
    gatherFailed = false;
    gathered = false;
    gatheredText.clear();
}

bool PROFILE::CommitWrites()
{
    const bool failed = gatherFailed, any = gathered;
    std::string text = std::move(gatheredText);
    gathering = gatherFailed = gathered = false;
    gatheredText.clear();
    if (failed)
        return false; // noted already
    if (!any || ReplaceFile(QFile::encodeName(path).toStdString(), text))
        return true;
    writeFailed = true;
    return false;
}

bool PROFILE::WriteInt(const std::string &section, const std::string &key, int value)
{
    return WriteString(section, key, std::to_string(value));
}

void PROFILE::ReportFailedWrites()
{
    if (!writeFailed)
        return;
    writeFailed = false;
    // The name as the program knows it: the bare name in the working directory.
    const QString shown = QDir::current().relativeFilePath(path);
    ShowMessage(shown.toStdString(), CANT_WRITE_FILE);
}

PROFILE SettingsFile()
{
    return PROFILE(QDir::current().absoluteFilePath(QString::fromLatin1(SETTINGS_FILE_NAME)));
}

int ParseProfileInt(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size() && (IsBlank(text[i]) || text[i] == '\n'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Unsigned arithmetic wraps modulo 2^32 without undefined behaviour; the conversion back
    // to int is two's complement.
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + std::uint32_t(text[i] - '0');
    if (negative)
        value = 0u - value;
    return static_cast<int>(static_cast<std::int32_t>(value));
}
