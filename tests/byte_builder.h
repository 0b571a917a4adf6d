#pragma once
// Builds the bytes of a file by hand, field by field, little-endian, so that tests can describe
// old or damaged files exactly instead of producing them with our own writer.

#include <cstdint>
#include <string>

#include "engine/binary_file.h"

class BYTES {
public:
    BYTES &i16(int v)
    {
        auto u = static_cast<std::uint16_t>(v);
        data += char(u & 0xFF);
        data += char(u >> 8);
        return *this;
    }
    BYTES &i32(std::int64_t v)
    {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            data += char((u >> (8 * i)) & 0xFF);
        return *this;
    }
    BYTES &u8(int v)
    {
        data += char(v & 0xFF);
        return *this;
    }
    // An integer of the file's width: 2 or 4 bytes.
    BYTES &iw(int width, int v) { return width == 2 ? i16(v) : i32(v); }
    BYTES &str(const std::string &s)
    {
        i32(static_cast<std::int64_t>(s.size()));
        data += s;
        return *this;
    }
    BYTES &raw(const std::string &s)
    {
        data += s;
        return *this;
    }

    const std::string &str() const { return data; }
    std::size_t size() const { return data.size(); }

    // A reader over these bytes with the given integer width.
    void OpenIn(SIZED_INT_BINARY_FILE &file, int width = 4) const
    {
        file.OpenBytes(data);
        file.intSize = width;
    }

private:
    std::string data;
};

// Reads back what a writer produced, at width 4.
inline void Reopen(const BINARY_FILE &written, SIZED_INT_BINARY_FILE &reader)
{
    reader.OpenBytes(written.Written());
    reader.intSize = 4;
}


// A kind's settings record, read back: it reads whole, and writing what was read gives the same
// bytes again. Then every record cut short fails the read.
template <class KIND>
void ExpectSettingsRecordRoundTrip(const std::string &written, int version = 23)
{
    SIZED_INT_BINARY_FILE in;
    in.OpenBytes(written);
    KIND back;
    back.dealList.Clear(); // as the base record leaves it
    ASSERT_TRUE(back.ReadSettings(in, version));
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(back.dealList.Count(), 0); // a current record holds no old deal counts
    BINARY_FILE again;
    back.WriteSettings(again);
    EXPECT_EQ(again.Written(), written);
    for (std::size_t keep = 0; keep < written.size(); ++keep) {
        SIZED_INT_BINARY_FILE cut;
        cut.OpenBytes(written.substr(0, keep));
        EXPECT_FALSE(KIND().ReadSettings(cut, version)) << keep << " of " << written.size() << " bytes";
    }
}
