#pragma once
// A fixture for the editing operations: a folder library of a few parts (two
// of them each other's mirror counterpart), worker threads that load what the
// models use, an edit manager, and a GUI facade that records every message and
// answers the questions and option dialogs from queues.
#include <deque>
#include <string>
#include <vector>

#include "app/dialogs/items/item_props_record.h"
#include "app/shell/env_manager.h"
#include "edit/edit_manager.h"
#include "edit/move_sel_to_new_sf_options.h"
#include "edit/subfile_detach_options.h"
#include "edit_session_fixture.h"
#include "ldraw/lines/ld_mirror_request.h"
#include "library/ld_thread_manager.h"
#include "support/test_library.h"

namespace vornik::test {

class TOpsEnv : public TEnvManager {
public:
    bool runMessage(const TWideString& text, const TWideString&, bool) override
    {
        messages.push_back(text.toUTF8());
        return true;
    }
    int runConfirm(const TWideString&, const TWideString& text, int, bool* shiftHeld) override
    {
        questions.push_back(text.toUTF8());
        if (shiftHeld) *shiftHeld = false;
        if (answers.empty()) return answerCancel;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    using TEnvManager::runInput;
    // Each text entry takes the next queued answer; none left cancels.
    bool runInput(TWideString& text, const TWideString& message, const TWideString&) override
    {
        prompts.push_back(message.toUTF8());
        if (inputs.empty()) return false;
        text = TWideString(inputs.front(), true);
        inputs.pop_front();
        return true;
    }
    bool runMirrorOptionsDlg(TMirrorRequest& options) override
    {
        dialogs.push_back("mirror");
        if (mirrorAxis > 0) options.axis = mirrorAxis;
        return acceptOptions;
    }
    bool runMoveSel2NewSfOptionsDlg(bool& doMPD, int& placement) override
    {
        dialogs.push_back("move");
        doMPD = moveOptions.doMPD;
        placement = moveOptions.placement;
        return acceptOptions;
    }
    // Each run takes the next options; none left cancels. What it was opened
    // with is recorded.
    bool runSubfileDetachDlg(TWideString& folder, TWideString& prefix, bool& remove) override
    {
        dialogs.push_back("detach " + folder.toUTF8() + "|" + prefix.toUTF8());
        if (detachOptions.empty()) return false;
        folder = detachOptions.front().folder;
        prefix = detachOptions.front().prefix;
        remove = detachOptions.front().remove;
        detachOptions.pop_front();
        return true;
    }
    bool runCopyPasteCfgDlg(TCopyPasteOptions&, int mode) override
    {
        dialogs.push_back("copy " + std::to_string(mode));
        return acceptOptions;
    }
    // The item property dialog: what it opened with; it is discarded.
    bool runItemPropsDlg(TItemPropsRecord& record) override
    {
        itemProps.push_back(record);
        return false;
    }
    bool getClipboardText(TWideString& out) override
    {
        out = TWideString(clipboard, true);
        return !clipboard.empty();
    }
    bool clipboardHasText() override { return !clipboard.empty(); }
    void setClipboardText(const TWideString& text) override { clipboard = text.toUTF8(); }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<int> answers;
    std::vector<std::string> prompts;
    std::deque<std::string> inputs;
    std::vector<std::string> dialogs;
    std::deque<TSubfileDetachOptions> detachOptions;
    TMoveSel2NewSfOptions moveOptions;
    bool acceptOptions = true;
    int mirrorAxis = 0;   // 0 keeps the record's axis
    std::string clipboard;
    std::vector<TItemPropsRecord> itemProps;
};

// A part file of the folder library: a quad, with an optional meta line.
inline std::string partText(const std::string& name, const std::string& description, const std::string& meta = "")
{
    std::vector<std::string> lines = {"0 " + description, "0 Name: " + name, "0 !LDRAW_ORG Part UPDATE 2004-01"};
    if (!meta.empty()) lines.push_back(meta);
    lines.push_back("4 16 -40 0 -20 40 0 -20 40 0 20 -40 0 20");
    return crlfText(lines);
}

class OpsFixture : public EditSessionFixture {
protected:
    void SetUp() override
    {
        EditSessionFixture::SetUp();
        installLibrary();
        edits = std::make_unique<TEditManager>();
        useEdits = std::make_unique<TScopedGlobal<TEditManager>>(editMan, edits.get());
    }
    void TearDown() override
    {
        // Workers still loading read the edit manager's settings: they end first.
        manager.threadManager->stop();
        sessions.clear();
        useEdits.reset();
        edits.reset();
        EditSessionFixture::TearDown();
    }

    // The folder library of the small fixtures.
    virtual void installLibrary()
    {
        library.add("parts/3001.dat", partText("3001.dat", "Brick  2 x  4"));
        library.add("parts/3002.dat", partText("3002.dat", "Brick  2 x  3"));
        library.add("parts/wingl.dat", partText("wingl.dat", "Wing Left", "0 !VORNIK MIRROR_INFO [counterPart=wingr.dat]"));
        library.add("parts/wingr.dat", partText("wingr.dat", "Wing Right", "0 !VORNIK MIRROR_INFO [counterPart=wingl.dat]"));
        library.add("parts/3003.dat", crlfText({"0 ~Moved to 3002", "0 Name: 3003.dat", "0 !LDRAW_ORG Part UPDATE 2004-01",
                                                "1 16 0 -8 0 1 0 0 0 1 0 0 0 1 3002.dat"}));
        useSearchPaths({"off -> " + library.dir.path().string() + "/"}, 2);
    }

    // The model written and opened through the library, everything it uses
    // loaded, with a session on its main sub-file.
    TEditManagerSession* openModel(const std::string& name, const std::vector<std::string>& lines)
    {
        writeBytes(dir / name, crlfText(lines));
        main = openLoaded(dir / name);
        if (!main) return nullptr;
        file = main->file;
        return openSession(main);
    }
    // A library part resolved from the model, loaded.
    TLDSubFile* part(const std::string& name)
    {
        TLDSubFile* found = manager.getRefSubFile(TWideString(name, true), main, nullptr);
        manager.threadManager->waitForFileLoads();
        manager.processJobResults();
        return found;
    }
    // The lines of the model (the main sub-file or a named sub-file) as saved.
    std::vector<std::string> saved() const { return savedLines(*file); }
    // The active type 1 lines of the sub-file.
    static std::vector<TLDLine*> refs(TLDSubFile* subFile)
    {
        std::vector<TLDLine*> out;
        for (int i = 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            if (line->state == lsActive && line->isRef()) out.push_back(line);
        }
        return out;
    }
    static std::string textOf(const TLDLine* line)
    {
        TWideString text;
        line->getLineText(text, true, false);
        return text.toUTF8();
    }
    // How many steps the session's undo would take back.
    static int undoSteps(TEditManagerSession* session) { return session->undoHistory.getUndoPos() + 1; }
    void select(TEditManagerSession* session, std::initializer_list<TLDLine*> lines)
    {
        session->selection.clearSel(scrCleared);
        for (TLDLine* line : lines) session->selection.selectItem(pathOf({line}), nullptr, true, scrAdded, false);
    }

    TTestLibrary library;
    TOpsEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    std::unique_ptr<TEditManager> edits;
    std::unique_ptr<TScopedGlobal<TEditManager>> useEdits;
    TLDSubFile* main = nullptr;
    TLDFile* file = nullptr;
};

}  // namespace vornik::test
