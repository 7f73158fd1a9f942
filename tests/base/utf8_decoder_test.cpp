#include "base/utf8_decoder.h"

#include <gtest/gtest.h>

#include <random>

#include "base/wide_string.h"

namespace {

std::wstring decodeWhole(const std::string& bytes)
{
    std::wstring out;
    TUTF8Decoder::decode(bytes.data(), bytes.size(), out);
    return out;
}

TEST(Utf8Decoder, ByteByByteReportsCompletedCharacters)
{
    TUTF8Decoder d;
    std::wstring out;
    EXPECT_TRUE(d.isReady());
    d.feed(0xE2, out);
    d.feed(0x82, out);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(d.isReady());
    d.feed(0xAC, out);
    EXPECT_EQ(out, std::wstring(1, 0x20AC));
    EXPECT_TRUE(d.isReady());

    // An interrupted sequence gives its bytes back and the new byte is read afresh.
    out.clear();
    d.feed(0xF0, out);
    d.feed(0x9F, out);
    d.feed(0xC3, out);
    EXPECT_EQ(out, std::wstring(L"\u00F0\u009F"));
    d.feed(0xA9, out);
    EXPECT_EQ(out, std::wstring(L"\u00F0\u009F\u00E9"));
}

TEST(Utf8Decoder, FlushGivesPendingBytesBack)
{
    TUTF8Decoder d;
    std::wstring out;
    d.feed("ab\xE2\x82", 4, out);
    EXPECT_EQ(out, L"ab");
    d.flush(out);
    EXPECT_EQ(out, std::wstring(L"ab\u00E2\u0082"));
    EXPECT_TRUE(d.isReady());
    // Fresh afterwards: a continuation byte alone is a stray byte.
    out.clear();
    d.feed("\xAC", 1, out);
    EXPECT_EQ(out, std::wstring(L"\u00AC"));
}

TEST(Utf8Decoder, SequenceSplitAcrossBlocks)
{
    const std::string text = "x\xF0\x9F\x98\x80y\xE2\x82\xACz";
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        for (size_t cut2 = cut; cut2 <= text.size(); ++cut2) {
            TUTF8Decoder d;
            std::wstring out;
            d.feed(text.data(), cut, out);
            d.feed(text.data() + cut, cut2 - cut, out);
            d.feed(text.data() + cut2, text.size() - cut2, out);
            d.flush(out);
            EXPECT_EQ(out, std::wstring(L"x\U0001F600y\u20ACz")) << cut << " " << cut2;
        }
    }
}

// Random bytes (biased towards UTF-8 lead and continuation bytes): every way
// of feeding gives the same text, and encoding it then decoding it again is
// stable, so no input is lost or garbled on a second save.
TEST(Utf8Decoder, FeedingStylesAgreeOnRandomInput)
{
    std::mt19937 rng(12345);
    const unsigned char interesting[] = {'a', ' ', 0x80, 0xBF, 0xC2, 0xC3, 0xDF, 0xE0, 0xE2,
                                         0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0xA0, 0x9F, 0x8F};
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(rng() % 24, '\0');
        for (char& b : bytes) {
            b = static_cast<char>(rng() % 3 == 0 ? rng() % 256
                                                 : interesting[rng() % sizeof interesting]);
        }
        const std::wstring whole = decodeWhole(bytes);

        TUTF8Decoder single;
        std::wstring byByte;
        for (const char b : bytes) single.feed(static_cast<unsigned char>(b), byByte);
        single.flush(byByte);
        ASSERT_EQ(byByte, whole);

        TUTF8Decoder chunked;
        std::wstring inChunks;
        for (size_t i = 0; i < bytes.size();) {
            const size_t n = std::min<size_t>(1 + rng() % 5, bytes.size() - i);
            chunked.feed(bytes.data() + i, n, inChunks);
            i += n;
        }
        chunked.flush(inChunks);
        ASSERT_EQ(inChunks, whole);

        const std::string encoded = TWideString(whole).toUTF8();
        ASSERT_EQ(decodeWhole(encoded), whole);
        // Never more characters than bytes.
        ASSERT_LE(whole.size(), bytes.size());
    }
}

// Every valid code point (outside the surrogates) survives encode + decode.
TEST(Utf8Decoder, AllCodePointsRoundTrip)
{
    std::wstring all;
    for (wchar_t c = 1; c <= 0x10FFFF; ++c) {
        if (c < 0xD800 || c > 0xDFFF) all += c;
    }
    const std::string utf8 = TWideString(all).toUTF8();
    EXPECT_EQ(decodeWhole(utf8), all);
}

}  // namespace
