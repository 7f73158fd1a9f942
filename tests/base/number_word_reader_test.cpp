/*
 * Checks that a reader of blank-separated numbers remembers the first malformed word yet moves
 * past it, so the words behind it stay in step.
 */
#include <gtest/gtest.h>

#include "base/number_word_reader.h"

namespace {

// Reads a colour code and three coordinates, the way a line kind does.
struct TReadCase {
    const char* text;
    bool wellFormed;
    const char* badWord;
    const char* rest;   // what stands behind the words read
};

TEST(NumberWordReader, ReportsTheFirstMalformedWordAndReadsOn)
{
    // In the second row both "abc" and "inf" are bad, but only "abc" is reported. In the last row
    // the words run out, which does not count as malformed.
    const TReadCase cases[] = {
        {"4 1 -2.5 3 name.dat", true, "", "name.dat"},
        {"4 abc inf 3 name.dat", false, "abc", "name.dat"},
        {"0x10 1 2 nan", false, "nan", ""},
        {"4 1", true, "", ""},
    };
    for (const TReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        const TWideString text(c.text);
        TNumberWordReader reader(text);
        unsigned code = 0;
        float x = 0.0f;
        double y = 0.0;
        float z = 0.0f;
        reader.readUInt(code, 16);
        reader.readFloat(x, 0.0f);
        reader.readDouble(y, 0.0);
        reader.readFloat(z, 0.0f);
        EXPECT_EQ(reader.wellFormed(), c.wellFormed);
        EXPECT_EQ(reader.badWord().toUTF8(), c.badWord);
        TWideString rest = text;
        // position() already lies behind the blank after the last word read, so the rest starts
        // directly with the name.
        rest.del(0, reader.position());
        EXPECT_EQ(rest.toUTF8(), c.rest);
    }
}

}  // namespace
