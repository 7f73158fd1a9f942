#pragma once
// What the session panel tests share: a loaded two-step model with its
// editing session made current, a part sub-file, and the managers the panel
// reads (environment with registered test actions, render manager, fonts,
// theme, edit and animation managers).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/session_host.h"
#include "base/event.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/document_fixture.h"
#include "menu/menu_fixture.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "support/scoped_global.h"

namespace vornik::test {

class SesPanelFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        env.setCanvasSize(canvasWidth, canvasHeight);
        render.platformUsable = true;
        TLDFile* file = loadText("model.mpd", {"0 FILE main.ldr", "0 Main", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                               "0 STEP", "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 brick.dat", "0 STEP",
                                               "1 2 0 -48 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                               "0 FILE brick.dat", "0 Brick", "0 Name: brick.dat",
                                               "0 !LDRAW_ORG Part", "4 16 -20 0 -10 20 0 -10 20 0 10 -20 0 10"});
        for (TLDSubFile* sub : file->subFiles) sub->checkDependencies();
        model = file->subFiles[0];
        part = file->subFiles[1];
        model->state = sfReady;
        part->state = sfReady;
        useEdits = std::make_unique<TScopedGlobal<TEditManager>>(editMan, &edits);
        session = edits.newSession(model, false);
        session->updateEditLevel();
    }
    void TearDown() override
    {
        // Sessions go before the documents they edit.
        while (edits.sessions.count > 0) edits.closeSession(edits.sessions[0]);
        useEdits.reset();
        DocumentFixture::TearDown();
    }
    // Posts a payload-less notification on the channel.
    void post(int channel)
    {
        TEvent event(channel);
        hub.post(&event);
    }
    void makeCurrent(TEditManagerSession* current)
    {
        edits.curSession = current;
        post(hubChannelCurSessionChanged);
    }

    static constexpr int canvasWidth = 800;
    static constexpr int canvasHeight = 600;
    // The edit area the panel lies over.
    static constexpr int areaWidth = 600;
    static constexpr int areaHeight = 400;

    TMenuTestEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TRenderManager render;
    TScopedGlobal<TRenderManager> useRender{renMan, &render};
    TFontManager fonts;
    TScopedGlobal<TFontManager> useFonts{fontMan, &fonts};
    TGuiTheme theme;
    TScopedGlobal<TGuiTheme> useTheme{guiTheme, &theme};
    TAniManager animations;
    TScopedGlobal<TAniManager> useAnimations{aniMan, &animations};
    TActionList actions{true, true};
    TEditManager edits;
    std::unique_ptr<TScopedGlobal<TEditManager>> useEdits;
    TLDSubFile* model = nullptr;
    TLDSubFile* part = nullptr;
    TEditManagerSession* session = nullptr;
};

}  // namespace vornik::test
