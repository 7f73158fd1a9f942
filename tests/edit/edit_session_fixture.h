#pragma once
// A fixture for tests of editing sessions on small documents: the document
// fixture's temporary folder, library manager and hub, a group manager, an
// editing session on a loaded file's main sub-file, and a recorder of the
// editing channels (groups, selection, hidden items, undo steps).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/event_listener.h"
#include "base/log_main_context.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "edit/item_group_event.h"
#include "edit/mutation_list.h"
#include "edit/mutation_list_event.h"
#include "edit/selection_change_event.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/lines/line_path.h"
#include "library/ld_event.h"
#include "support/scoped_global.h"

namespace vornik::test {

// What the editing channels carried, in order.
class TEditEventRecorder : public TEventListener {
public:
    struct TEntry {
        int channel;
        bool applied;   // undo steps
        int reason;     // selection changes
        const void* source;   // the step or the group
    };
    void onEvent(TEvent* event) override
    {
        TEntry entry{event->channel, false, -1, nullptr};
        if (auto* step = dynamic_cast<TMutationListEvent*>(event)) {
            entry.applied = step->applied;
            entry.source = step->step;
        } else if (auto* selection = dynamic_cast<TSelectionChangeEvent*>(event)) {
            entry.reason = selection->reason;
            entry.source = selection->group;
        } else if (auto* group = dynamic_cast<TItemGroupEvent*>(event)) {
            entry.source = group->group;
        }
        entries.push_back(entry);
    }
    std::vector<int> channels() const
    {
        std::vector<int> out;
        for (const TEntry& entry : entries) out.push_back(entry.channel);
        return out;
    }
    // The reasons of the selection changes, in order.
    std::vector<int> reasons() const
    {
        std::vector<int> out;
        for (const TEntry& entry : entries) {
            if (entry.channel == hubChannelSelectionChanged) out.push_back(entry.reason);
        }
        return out;
    }
    std::vector<TEntry> entries;
};

class EditSessionFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        for (int channel = hubChannelChangeSubFileTouched; channel <= hubChannelChangeScriptBatch; channel++)
            hub.subscribe(&recorder, channel);
        for (int channel : {hubChannelGroupContent, hubChannelGroupDissolved, hubChannelGroupRetired,
                            hubChannelSelectionChanged, hubChannelHiddenItems}) {
            hub.subscribe(&recorder, channel);
        }
        logContext = std::make_unique<TLogMainContext>();
        useLogContext = std::make_unique<TScopedGlobal<TLogMainContext>>(logMainContext, logContext.get());
        groups = std::make_unique<TGroupManager>();
        useGroups = std::make_unique<TScopedGlobal<TGroupManager>>(groupMan, groups.get());
    }
    void TearDown() override
    {
        // Workers still loading read the group manager: they end first. Then
        // sessions and groups, which point into the documents.
        manager.threadManager->stop();
        sessions.clear();
        useGroups.reset();
        groups.reset();
        useLogContext.reset();
        logContext.reset();
        DocumentFixture::TearDown();
    }

    // An editing session on the sub-file.
    TEditManagerSession* openSession(TLDSubFile* subFile)
    {
        sessions.push_back(std::make_unique<TEditManagerSession>(subFile));
        subFile->session = sessions.back().get();
        // The document is loaded already: the session stops waiting and edits.
        sessions.back()->setWaiting(false, false);
        return sessions.back().get();
    }

    // What the library announces before it closes the file.
    void announceClosing(TLDFile* file)
    {
        TGrowArray<TLDFile*> closing;
        closing.add(file);
        TLDEvent closed(hubChannelFilesClosing, nullptr, nullptr);
        closed.fileList = &closing;
        hub.post(&closed);
    }
    // The n-th type 1 line of the sub-file.
    static TLDLine* nthRef(TLDSubFile* subFile, int n)
    {
        for (int i = 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            if (line->state == lsActive && line->isRef() && n-- == 0) return line;
        }
        return nullptr;
    }
    static TLinePath pathOf(std::initializer_list<TLDLine*> lines)
    {
        TLinePath path;
        for (TLDLine* line : lines) path.add(line);
        return path;
    }

    // Messages without a context of their own go to the main context.
    std::unique_ptr<TLogMainContext> logContext;
    std::unique_ptr<TScopedGlobal<TLogMainContext>> useLogContext;
    std::unique_ptr<TGroupManager> groups;
    std::unique_ptr<TScopedGlobal<TGroupManager>> useGroups;
    std::vector<std::unique_ptr<TEditManagerSession>> sessions;
    TEditEventRecorder recorder;
};

}  // namespace vornik::test
