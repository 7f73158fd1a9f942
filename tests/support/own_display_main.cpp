// Main of the test programs whose tests send real input to a display: each
// run of the program (CTest runs one test per run) gets an X server of its
// own, so that these tests run side by side. Listing the tests needs none.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "support/own_display.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<vornik::test::TOwnDisplay> display;
    if (!::testing::GTEST_FLAG(list_tests)) {
        display = std::make_unique<vornik::test::TOwnDisplay>();
        // On a shared display these tests would disturb each other.
        if (!display->isRunning()) {
            std::fputs("Xvfb did not start: the tests need an X server of their own.\n", stderr);
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
