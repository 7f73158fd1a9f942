// The factory's choice of class behind "!VORNIK", with the editor's group
// membership meta registered, and that meta's lists as read and written.
#include <memory>

#include <gtest/gtest.h>

#include "edit/vnk_group_nxt_meta_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/parse_log_capture.h"
#include "ldraw/lines/vnk_unknown_meta_line.h"
#include "ldraw/lines/vornik_meta_fixture.h"
#include "ldraw/lines/vornik_meta_line.h"

namespace {

using namespace vornik::test;

TEST_F(VornikMetaTest, FactoryChoosesTheClassByTheKeywordBehindVornik)
{
    struct Case {
        const char* source;
        bool unknown;
        const char* rest;
    };
    const Case cases[] = {
        {"0 !VORNIK GROUP_NXT [ids=1]", false, "[ids=1]"},
        {"0 !vornik group_nxt", false, ""},
        {"0 !VORNIK FOO x", true, "FOO x"},
        {"0 !VORNIK   MODEL [a=1]", true, "  MODEL [a=1]"},
        {"0 !VORNIK", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        TWideString rest;
        std::unique_ptr<TLDLine> line(createLineFromText(nullptr, nullptr, TWideString(c.source), rest));
        EXPECT_EQ(dynamic_cast<TVNKUnknownMetaLine*>(line.get()) != nullptr, c.unknown);
        EXPECT_NE(dynamic_cast<TVornikMetaLine*>(line.get()), nullptr);
        EXPECT_EQ(utf8(rest), c.rest);
    }
}

TEST_F(VornikMetaTest, GroupMembershipMetaReadsAndWritesItsLists)
{
    std::unique_ptr<TLDLine> line = load("0 !VORNIK GROUP_NXT [nrs=3,4] [ids=1,2] [later=x]", &log);
    auto& meta = dynamic_cast<TVNKGroupNxtMetaLine&>(*line);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(meta.groupCount(), 2);
    EXPECT_EQ(meta.nrs[1], 4);
    meta.addGroupRef(5, 6);
    EXPECT_EQ(written(meta), "0 !VORNIK GROUP_NXT [ids=1,2,5] [nrs=3,4,6] [later=x]");
    TVNKGroupNxtMetaLine empty(nullptr, TWideString(), nullptr);
    EXPECT_EQ(written(empty), "0 !VORNIK GROUP_NXT ");
}

}  // namespace
