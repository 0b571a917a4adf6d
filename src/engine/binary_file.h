#pragma once
// The primitive under the program's own binary files (game files, the game list): little-endian
// integers, single bytes and length-prefixed strings.
//
// A file opened for reading is taken into memory whole, so every read is checked against what
// the file really holds: a read past the end yields zero and marks the file damaged, and a string
// length the rest of the file cannot hold is refused before anything is allocated.
// A file opened for writing collects its bytes and replaces the named file only when Close()
// succeeds, so a failed save never destroys the old file.
//
// A name given as bytes is the file's name exactly as the system holds it, whether or not it
// is valid text; a QString name is encoded as the system encodes file names.

#include <cstdint>
#include <memory>
#include <string>

class QString;
class REPLACING_FILE;

class BINARY_FILE {
public:
    BINARY_FILE();
    BINARY_FILE(const BINARY_FILE &) = delete;
    BINARY_FILE &operator=(const BINARY_FILE &) = delete;
    virtual ~BINARY_FILE();

    bool OpenRead(const QString &name);
    bool OpenRead(const std::string &name);
    bool OpenWrite(const QString &name);
    bool OpenWrite(const std::string &name);
    // Reads from bytes held in memory, as if they were a file.
    void OpenBytes(std::string bytes);

    // Closes the file. For a file opened for writing this is where the named file is replaced;
    // the result is false when any write, the flush or the rename failed (the old file is kept).
    // Destroying a file that was opened for writing and not closed discards what was written.
    bool Close();
    bool IsOpen() const { return mode != MODE_CLOSED; }

    // Writing.
    void WriteInt32(std::int32_t value);
    void WriteInt16(std::int16_t value);
    void WriteByte(std::uint8_t value);
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteBytes(const void *data, std::size_t size);
    void WriteString(const std::string &s);
    // The bytes written so far (before Close).
    const std::string &Written() const { return buffer; }

    // Raw reads of exactly the named width. At the end of the file they yield 0 and return false.
    bool ReadInt32(std::int32_t &value);
    bool ReadInt16(std::int16_t &value);
    bool ReadByte(std::uint8_t &value);
    // A string: int32 length L, then L bytes; the text ends at the first NUL among them.
    bool ReadString(std::string &s);
    // A fixed 80-byte text field of old files.
    bool ReadText80(std::string &s);
    bool Skip(std::size_t count);

    std::size_t Remaining() const { return buffer.size() - position; }
    std::size_t Position() const { return position; }
    // Whether a read met the end of the file or a length that could not be right.
    bool Damaged() const { return damaged; }
    void MarkDamaged() { damaged = true; }

    // Files larger than this are not read at all.
    static constexpr std::size_t MAX_READ_SIZE = 64u * 1024u * 1024u;

protected:
    bool ReadRaw(void *out, std::size_t count);

private:
    enum MODE { MODE_CLOSED, MODE_READ, MODE_WRITE };
    MODE mode = MODE_CLOSED;
    std::string buffer;
    std::size_t position = 0;
    bool damaged = false;
    std::unique_ptr<REPLACING_FILE> saveFile;
};

// The reader of game files, whose integers and flags are 2 bytes wide up to version 13 and
// 4 bytes wide from version 14 on.
class SIZED_INT_BINARY_FILE : public BINARY_FILE {
public:
    int intSize = 4;

    // An integer of the file's width (2 bytes are sign-extended).
    bool ReadInt(int &value);
    // A flag of the file's width; returns the number of bytes read.
    int ReadBool(bool &value);
    // One byte read as a flag.
    bool ReadByteBool(bool &value);

    // A whole number of the file's width, as it is stored: the bytes one integer takes.
    int IntBytes() const { return intSize == 2 ? 2 : 4; }
};
