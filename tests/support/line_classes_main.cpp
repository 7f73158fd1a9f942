// Main of the test programs over the line model: the line classes are
// registered as the program's start-up registers them, then GoogleTest runs.
#include <gtest/gtest.h>

#include "support/line_classes.h"

int main(int argc, char** argv)
{
    vornik::test::registerLineClasses();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
