// The titles of the shell's property dialog that the metas kept as text open.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ldraw/lines/l_simple_meta_line.h"
#include "ldraw/lines/ld_lpub_meta_line.h"
#include "ldraw/lines/ld_mlcad_meta_line.h"
#include "ldraw/lines/ld_synth_meta_line.h"
#include "ldraw/lines/ld_unknown_meta_line.h"
#include "ldraw/lines/ld_unsupported_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/parse_log_capture.h"
#include "recording_env_manager.h"
#include "support/scoped_global.h"

namespace {

using namespace vornik::test;

class TextMetaTest : public ParseTest {};

TEST_F(TextMetaTest, PropertyDialogTitles)
{
    // Stands in for the shell's dialogs: it keeps each title in call order and answers as if the
    // user had accepted.
    struct TRecordingDialogs : TRecordingEnvManager {
        bool runMetaPropsDlg(TLDLine*, TEditManagerSession*, const TWideString& title) override
        {
            titles.push_back(title.toUTF8());
            return true;
        }
        std::vector<std::string> titles;
    } dialogs;
    // Must follow dialogs, so that it is destroyed first and envMan does not point at a dead
    // object.
    vornik::test::TScopedGlobal useDialogs(envMan, &dialogs);
    TLDUnknownMetaLine unknown(nullptr, TWideString(), nullptr);
    TLDUnsupportedMetaLine print(nullptr, TWideString(), nullptr, miPrint);
    TLDMLCadMetaLine mlcad(nullptr, TWideString(), nullptr);
    TLDSynthMetaLine synth(nullptr, TWideString(), nullptr);
    TLDLPubMetaLine lpub(nullptr, TWideString(), nullptr);
    TLSimpleMetaLine pause(nullptr, TWideString(), nullptr, miPause);
    // createPropertyPanel passes on the dialog's answer, so true here means that the dialog was
    // reached.
    for (TLDLine* line : std::initializer_list<TLDLine*>{&unknown, &print, &mlcad, &synth, &lpub})
        EXPECT_TRUE(line->createPropertyPanel(nullptr));
    // The titles follow the order of the loop; the unknown and the unsupported meta share the
    // general one.
    EXPECT_EQ(dialogs.titles, (std::vector<std::string>{"Meta properties", "Meta properties", "MLCad meta properties",
                                                        "LSynth meta properties", "LPub meta properties"}));
    // A pause has no properties to edit: the call returns false, and the one message counted over
    // all six calls is expected.
    EXPECT_FALSE(pause.createPropertyPanel(nullptr));
    EXPECT_EQ(dialogs.messages, 1);
}

}  // namespace
