/*
 * Checks how colour codes become colour records: decoding codes that carry their own colour, the
 * hint text of a record, the sorted table a manager keeps, and references that look their record
 * up in it. The first three tests run without a manager. Those on ManagedTest put one in libMan,
 * through which resolve() and the settings functions reach the table. Records are compared by
 * pointer, since a code is to have one record however many references or threads ask for it.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "base/ini_key_list.h"
#include "library/color_ref_settings.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "library/ldraw_color_ref.h"
#include "support/scoped_global.h"

namespace {

// A library manager in the process-wide pointer for one test.
class ManagedTest : public ::testing::Test {
protected:
    // Declared before useManager because members are destroyed in reverse order: the global's
    // scope ends while the manager still exists.
    TLDLibraryManager manager;
    vornik::test::TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
};

TEST(LDrawColor, DecodesDirectColourCodes)
{
    struct Case {
        unsigned code;
        int origin;
        float r, g, b, a;
    };
    // 0x2 and 0x3 carry RRGGBB, 0x3 with alpha 0.75. 0x4 mixes two colours of three hex digits:
    // F00 and F0F add up to 30, 0 and 15, each out of 30. 0x5 takes just the first three digits,
    // 0x6 just the last three, and 0x7 neither, hence alpha 0.
    const Case cases[] = {
        {16, TLDrawColor::inherited, 0.75f, 0.75f, 0.75f, 1},
        {0x2FF8000, TLDrawColor::decoded, 1, 128 / 255.0f, 0, 1},
        {0x3FF8000, TLDrawColor::decoded, 1, 128 / 255.0f, 0, 0.75f},
        {0x4F00F0F, TLDrawColor::decoded, 30 / 30.0f, 0, 15 / 30.0f, 1},
        {0x5F0F000, TLDrawColor::decoded, 1, 0, 1, 0.75f},
        {0x6000F0F, TLDrawColor::decoded, 1, 0, 1, 0.75f},
        {0x7123456, TLDrawColor::decoded, 0, 0, 0, 0},
        {12345, TLDrawColor::missing, 0.3f, 0.3f, 0.3f, 1},
    };
    for (const Case& c : cases) {
        TLDrawColor color;
        color.decode(c.code);
        EXPECT_EQ(color.code, c.code);
        EXPECT_EQ(color.origin, c.origin) << std::hex << c.code;
        EXPECT_FLOAT_EQ(color.mainRGBA[0], c.r) << std::hex << c.code;
        EXPECT_FLOAT_EQ(color.mainRGBA[1], c.g) << std::hex << c.code;
        EXPECT_FLOAT_EQ(color.mainRGBA[2], c.b) << std::hex << c.code;
        EXPECT_FLOAT_EQ(color.mainRGBA[3], c.a) << std::hex << c.code;
    }
}

TEST(LDrawColor, HintTexts)
{
    struct Case {
        unsigned code;
        const wchar_t* name;
        int finish;
        const wchar_t* hint;
    };
    // Finish 0 reads P and finish 1 reads C, with "T/" in front at alpha 0.75. Decoded codes
    // appear in hex, and a missing one gets no letter.
    const Case cases[] = {
        {4, L"Red", 0, L"Red (4, P)"},
        {0x2FF0000, nullptr, 0, L"Decoded (0x2FF0000, P)"},
        {0x3FF0000, nullptr, 0, L"Decoded (0x3FF0000, T/P)"},
        {99999, nullptr, 0, L"MISSING (99999)"},
        {383, L"Chrome Silver", 1, L"Chrome Silver (383, C)"},
    };
    for (const Case& c : cases) {
        TLDrawColor color;
        color.decode(c.code);
        if (c.name) {
            color.name = TWideString(c.name);
            color.origin = TLDrawColor::ldConfig;
            color.mainRGBA[3] = 1;
            color.finish = c.finish;
        }
        TWideString hint;
        color.getHint(hint);
        EXPECT_EQ(hint.text, c.hint);
    }
}

TEST(LDrawColorRef, StaysUnresolvedWithoutAManager)
{
    // A precondition: a manager left in the global by another test would give the reference a
    // record.
    ASSERT_EQ(libMan, nullptr);
    TLDrawColorRef ref(4);
    ref.resolve();
    EXPECT_EQ(ref.color, nullptr);
}

TEST_F(ManagedTest, ResolveFindsOrCreatesOneRecordPerCode)
{
    TLDrawColorRef a(4), b(4), inherited(24);
    a.resolve();
    b.resolve();
    inherited.resolve();
    ASSERT_NE(a.color, nullptr);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.color->code, 4u);
    // Code 24 gets no record even with a manager, unlike 4.
    EXPECT_EQ(inherited.color, nullptr);

    EXPECT_EQ(libMan->getColor(99, false), nullptr);
    // Asked for out of order, so the sorted result below comes from the insertion and not from the
    // calls.
    for (int code : {0x2000001, 1, 99, 7}) {
        libMan->getColor(code, true);
    }
    std::vector<unsigned> codes;
    for (const TLDrawColor* color : libMan->colorTable) {
        codes.push_back(color->code);
    }
    // Code 16 is there from the start.
    EXPECT_EQ(codes, (std::vector<unsigned>{1, 4, 7, 16, 99, 0x2000001}));

    auto made = std::make_unique<TLDrawColor>();
    made->decode(50);
    TLDrawColor* defined = nullptr;
    {
        // insertColorSorted is called with colorMutex held by the caller; the block releases it
        // before the lookups below.
        std::lock_guard lock(libMan->colorMutex);
        defined = libMan->insertColorSorted(std::move(made));
    }
    EXPECT_EQ(libMan->getColor(50, false), defined);
    // 50 belongs between 16 and 99: after 1, 4, 7 and 16 it lands at index 4, and 16 stays at 3.
    EXPECT_EQ(libMan->colorTable[4], defined);
    EXPECT_EQ(libMan->getInheritedColor(), libMan->colorTable[3]);
}

TEST_F(ManagedTest, WorkerThreadsShareTheRecords)
{
    std::vector<std::thread> threads;
    std::vector<TLDrawColor*> seen(8);
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop goes on changing it. Each thread writes just its
        // own element of seen, so the vector needs no lock.
        threads.emplace_back([t, &seen] {
            for (int code = 0; code < 200; ++code) {
                TLDrawColorRef ref(code);
                ref.resolve();
                if (code == 123) {
                    seen[t] = ref.color;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // 16 has its record from the start, 24 none.
    EXPECT_EQ(libMan->colorTable.count, 199);
    // Read after the joins; equal pointers mean the threads racing for code 123 ended up with one
    // record.
    for (TLDrawColor* color : seen) {
        EXPECT_EQ(color, seen[0]);
    }
}

TEST_F(ManagedTest, SettingsKeysResolveTheReadCode)
{
    TIniKeyList keys;
    keys.addKeyValueLine(TWideString("work=4"));
    keys.addKeyValueLine(TWideString("bad=x"));
    TLDrawColorRef ref;
    colorNrIO(keys, true, TWideString("work"), ref, 16);
    EXPECT_EQ(ref.code, 4);
    ASSERT_NE(ref.color, nullptr);
    EXPECT_EQ(ref.color->code, 4u);

    const TLDrawColorRef def(71);
    // "x" is no number, so the default's code replaces the 4 read before. def itself was not
    // resolved, yet ref must come out with the record of 71.
    colorIO(keys, true, TWideString("bad"), ref, def);
    EXPECT_EQ(ref.code, 71);
    EXPECT_EQ(ref.color->code, 71u);

    // A reference that was never resolved is resolved even when its code was read unchanged.
    TLDrawColorRef fresh(4);
    colorNrIO(keys, true, TWideString("work"), fresh, 16);
    EXPECT_NE(fresh.color, nullptr);

    keys.skipDefaults = true;
    colorIO(keys, false, TWideString("saved"), ref, def);
    EXPECT_EQ(keys.getValue(TWideString("saved"), TWideString("x")).text, L"");
    // Differs from the default 16, so it is written despite skipDefaults, and in decimal:
    // 0x2FF0000 is 50266112.
    ref.code = 0x2FF0000;
    colorNrIO(keys, false, TWideString("saved"), ref, 16);
    EXPECT_EQ(keys.getValue(TWideString("saved"), TWideString()).text, L"50266112");
}

}  // namespace
