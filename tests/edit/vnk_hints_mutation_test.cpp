// The HINTS meta's undoable record swap, an editor's mutation.
#include <gtest/gtest.h>

#include "edit/hints_mutation.h"
#include "ldraw/lines/line_test_doubles.h"
#include "ldraw/lines/parse_log_capture.h"
#include "ldraw/lines/vnk_hints_meta_line.h"

using namespace vornik::test;

namespace {

TEST(HintsMeta, MutationSwapsWholeRecords)
{
    TTestDocument doc;
    auto* meta = doc.add(new TVNKHintsMetaLine(&doc.file, TWideString(), doc.subFile));
    THintsInfo record;
    record.fakeSeam = htsNo;
    THintsMutation mutation(nullptr, meta, record);
    mutation.apply();
    EXPECT_EQ(written(*meta), "0 !VORNIK HINTS [fakeSeam=no]");
    EXPECT_TRUE(mutation.undo());
    EXPECT_EQ(written(*meta), "0 !VORNIK HINTS ");
}

}  // namespace
