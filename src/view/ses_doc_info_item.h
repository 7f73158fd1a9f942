#pragma once
// TSesDocInfoItem: the document info icon in the bottom right corner of the
// edit area; while the pointer rests on it, it opens into the caption/value
// table of the session's document (the model's counts and size).
#include <memory>
#include <vector>

#include "render/gl_text.h"
#include "view/edit_ses_panel_item.h"

class TGLTexture;
class TInfoPanel;

class TSesDocInfoItem : public TEditSesPanelItem {
public:
    // Hidden until a session that wants it is current.
    explicit TSesDocInfoItem(const TRect& area);
    ~TSesDocInfoItem() override;

    void onEvent(TEvent* event) override;
    void layout() override;
    void draw() override;
    void onMouse(TInputState& event, int localX, int localY) override;
    void onPointerLeft() override;
    void onThemeApplied() override;
    void releaseGL() override;

    // A current, loaded session of a model, path or spring with docInfoWanted
    // set, outside animation mode.
    static bool isWanted();

    // One drawn row of the table: header rows have no value.
    struct TRowText {
        TGLText caption;
        TGLText value;
        bool hasValue = false;
        int y = 0;
        int captionX = 0;
        int valueX = 0;
    };

    TGLTexture* icon = nullptr;            // not owned
    std::unique_ptr<TInfoPanel> infoPanel; // rebuilt at every layout while open
    std::vector<TRowText> rowTexts;
    int panelWidth = 0;
    int panelHeight = 0;
    bool open = false;

private:
    // Rebuilds the panel's rows and measures them; the table's size.
    void measurePanel();
    void setOpen(bool value);
};
