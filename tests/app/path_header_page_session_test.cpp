// The "Path" page of the real header dialog, opened by the editing session on
// a path part and worked by scripted answers: it shows the path's options and
// constraints, and "Accept" writes the edits into the path's CONTENT and
// PATH_LENGTH lines, while "Discard" leaves them as they were.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/listctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "flex/flex_content_registration.h"
#include "flex/flex_meta_registration.h"
#include "ldraw/documents/document_fixture.h"
#include "model_session_fixture.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"

namespace {

using Lines = std::vector<std::string>;

const Lines pathPartLines = {"0 Hose", "0 Name: hose.dat", "0 Author: Tester",
                         "0 !VORNIK CONTENT [type=path] [curveStep=1.5]",
                         "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK PATH_LENGTH [lenTarget=80mm] [partName=hose80.dat]"};

bool hasSavedLine(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class PathHeaderPageSession : public vornik::test::TModelSessionFixture<> {
protected:
    void SetUp() override
    {
        // As the program does at start-up: path parts get their handler and
        // their meta lines.
        registerFlexMetas();
        registerFlexContentHandlers();
        TModelSessionFixture::SetUp();
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        openModel("hose.dat", pathPartLines);
        edits.sfHeaderDlgShowKind = hdsNone;
        edits.defAuthor = TWideString("Tester");
    }
    bool runHeader(const std::string& answers)
    {
        script.addText(answers);
        return session->editHeader(false, false);
    }

    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
};

TEST_F(PathHeaderPageSession, AcceptWritesThePagesEditsIntoThePath)
{
    // The constraint retargeted, a second one added, and the main options.
    ASSERT_TRUE(runHeader("dialog accept pages=Path lengths=0 lenTarget=90mm newLength=1 lenTarget=120 "
                          "lenMargin=2% partName=hose120.dat looped=1 curveStep=2 displayKind=L "
                          "displayLenCor=4\n"));
    EXPECT_EQ(script.failures, 0);
    const Lines saved = vornik::test::savedLines(*file);
    // The fall-back rule and the quality are written out whatever they are.
    for (const char* line : {"0 !VORNIK CONTENT [type=path] [addFallBack=default] [quality=notSet] [looped=true] "
                             "[displayKind=L] [curveStep=2] [displayLenCor=4]",
                             "0 !VORNIK PATH_LENGTH [lenTarget=90mm] [lenMargin=5%] [partName=hose80.dat]",
                             "0 !VORNIK PATH_LENGTH [lenTarget=120] [lenMargin=2%] [partName=hose120.dat]"}) {
        EXPECT_TRUE(hasSavedLine(saved, line)) << line << "\n" << ::testing::PrintToString(saved);
    }
}

TEST_F(PathHeaderPageSession, DiscardLeavesThePathAsItWas)
{
    const Lines before = vornik::test::savedLines(*file);
    EXPECT_FALSE(runHeader("dialog discard curveStep=7 deleteLength=1\n"));
    EXPECT_EQ(vornik::test::savedLines(*file), before);
}

}  // namespace
