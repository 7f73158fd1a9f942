#pragma once
// TStartMenu: the "Getting started" window that envMan shows centred in the
// canvas while no model is open: a new model, a file from disk, the example
// models and, when files were opened before, up to five recent files. The
// examples entry is greyed and does nothing while there are no examples.
#include <vector>

#include "app/gl/gl_win.h"
#include "base/rect.h"
#include "render/gl_text.h"

class TAction;
class TFontFace;

// Item codes: the three fixed entries, the "Recent" caption, and recent file
// n as startRecentFileBase - n.
enum TStartMenuItem : int {
    smiNone = 0,
    smiNewModel = 1,
    smiOpenFile = 2,
    smiExamples = 3,
    smiRecentCaption = -1,
    smiRecentFileBase = -2,
};

class TStartMenu : public TGLWin {
public:
    // Finds the edit manager's new-model and open-file actions.
    TStartMenu();

    void releaseGL() override;
    void paint() override;
    void render() override;
    void mouseInput(TInputState& event, int x, int y) override;
    void pointerLeave() override;
    // Always centred in the canvas, also after the canvas changed size.
    void fitRect(TRect& newRect) override;
    void canvasResized() override;
    int getLayer() const override;

    // The texts and entry rects again, and the window's size.
    void build();
    // The item code at a window-local point (y downward), smiNone for none.
    int itemAt(int x, int y) const;
    // Runs an entry; false when nothing ran.
    bool runItem(int code);
    TWideString getItemHint(int code) const;
    // An entry that can be chosen: not greyed, not outside the entries.
    bool isActive(int code) const;
    // The code of entry position p in the rect list.
    static int codeOfPosition(int position);

    bool rebuild = true;
    TAction* newModelAction = nullptr;   // not owned; null while not registered
    TAction* openFileAction = nullptr;
    TGLText captionText;
    std::vector<TGLText> itemTexts;
    std::vector<TRect> itemRects;
    int captionX = 0;
    int captionY = 6;
    int hoverItem = smiNone;
    bool examplesAvailable = false;   // the examples folder holds a model
    std::vector<TWideString> recentPaths;   // the recent files listed, in order
};
