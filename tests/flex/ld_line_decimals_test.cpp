// The decimals a line is written with, by the level of its sub-file, the
// generated parts of paths and springs included.
#include <gtest/gtest.h>

#include "flex/path.h"
#include "flex/spring.h"
#include "ldraw/lines/line_test_doubles.h"

using namespace vornik::test;

namespace {

TEST(LDLine, DecimalCountFollowsSubFileLevel)
{
    struct Case {
        const char* name;
        bool isData;
        bool isPartLevel;
        int handlerKind;   // skPath or skSpring for a generated part, else 0
        int forFile;
    } cases[] = {
        {"model", false, false, 0, 6}, {"part", false, true, 0, 8}, {"path", false, false, skPath, 8},
        {"spring", false, false, skSpring, 8}, {"part-level data", true, true, 0, 8},
        {"model-level data", true, false, 0, 6},
    };
    for (const Case& c : cases) {
        TTestDocument doc;
        doc.subFile->isData = c.isData;
        doc.subFile->isPartLevel = c.isPartLevel;
        if (c.handlerKind == skPath) doc.subFile->contentHandler = std::make_unique<TPath>(doc.subFile);
        if (c.handlerKind == skSpring) doc.subFile->contentHandler = std::make_unique<TSpring>(doc.subFile);
        TLDLine* line = doc.addMeta();
        EXPECT_EQ(line->getDecimalCount(true), c.forFile) << c.name;
        EXPECT_EQ(line->getDecimalCount(false), 8);
    }
}

}  // namespace
