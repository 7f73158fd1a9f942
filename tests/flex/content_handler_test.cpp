// What the plain content handler and the generator handlers answer the
// documents: only handlers that generate content take pasted lines.
#include <gtest/gtest.h>

#include "flex/path.h"
#include "flex/spring.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"

TEST(ContentHandler, OnlyGeneratorsTakePastedLines)
{
    TContentHandler plain(nullptr);
    TPath path(nullptr);
    TSpring spring(nullptr);
    EXPECT_EQ(plain.getLevel(), slNone);
    EXPECT_FALSE(plain.canPasteInto());
    EXPECT_FALSE(plain.isGeneratorKind());
    EXPECT_TRUE(plain.canAddLine(nullptr, false, nullptr));
    EXPECT_TRUE(path.canPasteInto() && path.isGeneratorKind());
    EXPECT_TRUE(spring.canPasteInto() && spring.isGeneratorKind());
    bool plainContent = true;
    plain.hasPlainContent(plainContent);
    EXPECT_FALSE(plainContent);
}
