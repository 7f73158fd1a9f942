#pragma once
// TViewEditorViews: the views' answers to the editor below them: the
// editor's windows and views are the views' classes, which this reaches
// directly.
#include "edit/editor_views.h"

class TViewEditorViews : public TEditorViews {
public:
    // Installs the one implementation; start-up calls it before the editor is built.
    static void install();

    void equipEditor(TEditManager& editor) override;
    void redraw(TEditWin* win) override;
    TEditView* currentView(const TEditWin* win) const override;
    TEditManagerSession* sessionOf(const TEditView* view) const override;
    int editPlaneOf(const TEditView* view) const override;
    void scriptEditPlane(TEditView* view, int plane) override;
    void viewStateIO(TEditView* view, TWideString& text, bool load) override;
    void getViewOri(TEditView* view, TMatrix& out, bool inverse) override;
    bool is3DView(const TEditView* view) const override;
    bool turnView(TEditView* view, const TMatrix& ori) override;
    const TGLViewTransform& viewTransformOf(const TEditView* view) const override;
    bool beginMoveDrag(TEditView* view, TInputState& state, bool tellUser) override;
    void redrawView(TEditView* view) override;
    bool applyCamera(TEditView* view, TCameraDef& camera) override;
    void storeCamera(TEditView* view, TCameraDef& camera) override;
    void restoreCameras(TEditWin* win) override;
    TSrcWin* addSrcWin(bool docked, bool moveToMouse) override;
    bool closeSrcWin(TSrcWin* win) override;
    void announceActiveSrcWin(TSrcWin* before, TSrcWin* after) override;
};
