/*
 * Keeps a whole file as one byte buffer with a read position and a mode. Opening for reading fills
 * the buffer at once, and the number reads then take their bytes through ReadRaw, which checks the
 * remaining length. The write methods append to the buffer through WriteBytes, and Close hands it
 * to the replacing file in one piece. Each open first closes what was open before, so one object
 * can serve several files in turn.
 */
#include "engine/binary_file.h"

#include <QFile>
#include <QString>

#include <cstring>

#include "platform/bounded_read.h"
#include "platform/replace_file.h"

BINARY_FILE::BINARY_FILE() = default;

// The replacing file cancels itself when it was not committed.
BINARY_FILE::~BINARY_FILE() = default;

bool BINARY_FILE::OpenRead(const QString &name)
{
    return OpenRead(QFile::encodeName(name).toStdString());
}

bool BINARY_FILE::OpenWrite(const QString &name)
{
    return OpenWrite(QFile::encodeName(name).toStdString());
}

bool BINARY_FILE::OpenRead(const std::string &name)
{
    Close();
    std::string data;
    if (ReadRegularFile(name, MAX_READ_SIZE, data) != READ_FILE_OK)
        return false;
    OpenBytes(std::move(data));
    return true;
}

void BINARY_FILE::OpenBytes(std::string bytes)
{
    Close();
    buffer = std::move(bytes);
    position = 0;
    damaged = false;
    mode = MODE_READ;
}

bool BINARY_FILE::OpenWrite(const std::string &name)
{
    Close();
    if (name.empty() || name.find('\0') != std::string::npos)
        return false;
    auto file = std::make_unique<REPLACING_FILE>(name);
    if (!file->Open())
        return false;
    saveFile = std::move(file);
    buffer.clear();
    position = 0;
    damaged = false;
    mode = MODE_WRITE;
    return true;
}

bool BINARY_FILE::Close()
{
    bool ok = true;
    // Commit runs only after Write succeeded; otherwise the reset below destroys the uncommitted
    // file and so cancels it. Closing a file opened for reading, or one already closed, returns
    // true.
    if (mode == MODE_WRITE && saveFile)
        ok = saveFile->Write(buffer) && saveFile->Commit();
    saveFile.reset();
    mode = MODE_CLOSED;
    buffer.clear();
    position = 0;
    return ok;
}

void BINARY_FILE::WriteBytes(const void *data, std::size_t size)
{
    buffer.append(static_cast<const char *>(data), size);
}

void BINARY_FILE::WriteInt32(std::int32_t value)
{
    std::uint32_t v = static_cast<std::uint32_t>(value);
    // Shifting puts the low byte first on any machine: 258 is stored as 2, 1, 0, 0.
    unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    WriteBytes(bytes, 4);
}

void BINARY_FILE::WriteInt16(std::int16_t value)
{
    std::uint16_t v = static_cast<std::uint16_t>(value);
    unsigned char bytes[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    WriteBytes(bytes, 2);
}

void BINARY_FILE::WriteByte(std::uint8_t value)
{
    WriteBytes(&value, 1);
}

void BINARY_FILE::WriteString(const std::string &s)
{
    WriteInt32(static_cast<std::int32_t>(s.size()));
    WriteBytes(s.data(), s.size());
}

bool BINARY_FILE::ReadRaw(void *out, std::size_t count)
{
    // Comparing with Remaining avoids the sum position + count, which could wrap. On failure the
    // position goes to the end, so later reads of one byte or more fail too, and a caller may test
    // just the last of several reads.
    if (mode != MODE_READ || Remaining() < count) {
        std::memset(out, 0, count);
        position = buffer.size();
        damaged = true;
        return false;
    }
    std::memcpy(out, buffer.data() + position, count);
    position += count;
    return true;
}

bool BINARY_FILE::Skip(std::size_t count)
{
    if (mode != MODE_READ || Remaining() < count) {
        position = buffer.size();
        damaged = true;
        return false;
    }
    position += count;
    return true;
}

bool BINARY_FILE::ReadInt32(std::int32_t &value)
{
    unsigned char b[4];
    bool ok = ReadRaw(b, 4);
    // Each byte is widened to unsigned before its shift, as a promoted int could not hold 255 <<
    // 24. Four bytes of 255 give -1.
    value = static_cast<std::int32_t>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 |
                                      std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24);
    return ok;
}

bool BINARY_FILE::ReadInt16(std::int16_t &value)
{
    unsigned char b[2];
    bool ok = ReadRaw(b, 2);
    value = static_cast<std::int16_t>(std::uint16_t(b[0] | b[1] << 8));
    return ok;
}

bool BINARY_FILE::ReadByte(std::uint8_t &value)
{
    return ReadRaw(&value, 1);
}

bool BINARY_FILE::ReadString(std::string &s)
{
    s.clear();
    std::int32_t length = 0;
    if (!ReadInt32(length))
        return false;
    if (length < 0 || std::size_t(length) > Remaining()) {
        // A length the rest of the file cannot hold: nothing more of this file can be trusted.
        position = buffer.size();
        damaged = true;
        return false;
    }
    const char *start = buffer.data() + position;
    // The position moves by the full length even when the text is shorter: for 5 bytes holding a,
    // b, NUL, c, d the string is ab and the next read starts after d.
    s.assign(start, strnlen(start, std::size_t(length)));
    position += std::size_t(length);
    return true;
}

bool BINARY_FILE::ReadText80(std::string &s)
{
    char field[80];
    bool ok = ReadRaw(field, sizeof field);
    s.assign(field, strnlen(field, sizeof field));
    return ok;
}

bool SIZED_INT_BINARY_FILE::ReadInt(int &value)
{
    if (IntBytes() == 2) {
        std::int16_t v;
        bool ok = ReadInt16(v);
        value = v;
        return ok;
    }
    std::int32_t v;
    bool ok = ReadInt32(v);
    value = v;
    return ok;
}

int SIZED_INT_BINARY_FILE::ReadBool(bool &value)
{
    int v;
    ReadInt(v);
    value = v != 0;
    // This is the width even when the read failed, so failure shows in Damaged() instead.
    return IntBytes();
}

bool SIZED_INT_BINARY_FILE::ReadByteBool(bool &value)
{
    std::uint8_t b;
    bool ok = ReadByte(b);
    value = b != 0;
    return ok;
}
