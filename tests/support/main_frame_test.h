#pragma once
// A test with the toolkit up and a main frame for the dialogs to open on
// (needs the test display).
#include <gtest/gtest.h>

#include "app/shell/main_frame.h"
#include "support/toolkit_app.h"

namespace vornik::test {

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
        mainFrame = frame;
    }
    void TearDown() override
    {
        mainFrame = nullptr;
        delete frame;
    }

    TMainFrame* frame = nullptr;
};

}  // namespace vornik::test
