#pragma once
// TColorBinView: the colour bin window, a panel docked into the layout or
// floating over it. It shows the six tab digits, the frame of its page area,
// the label of the work colour and a bar with the work colour and the most
// recently used colours. A click on a recent colour makes it the work
// colour, with CTRL or as a double click also the selection's colour; a click
// on the work colour gives it to the selection. Over the colour label the
// user types a colour number (decimal, or hex after "0x") and confirms it
// with Return, or clicks the label to enter it in a dialog. The window the
// user activated last is the colour bin's active one.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/gl/gl_dock_win.h"
#include "base/event_listener.h"
#include "base/wide_string.h"
#include "bins/color_bin_view_layout.h"
#include "bins/color_bin_view_state.h"
#include "render/gl_text.h"

class TLDrawColor;

// The prompt of the colour number dialog, also the answer to a number no
// colour has.
extern const char* const colorNumberPrompt;

class TColorBinView : public TGLDockWin, public TEventListener {
public:
    // Follows the work colour, the usage history, the colour table and the
    // hot tracking switches.
    explicit TColorBinView(bool docked);
    ~TColorBinView() override;

    // Whether the cells under the pointer light up: the window and its pages
    // follow the render manager's switch.
    static bool hotTracking();

    void releaseGL() override;
    void mouseInput(TInputState& event, int x, int y) override;
    void keyInput(TInputEvent& event) override;
    // The colour bin window menu.
    TMenuItem* getContextMenu(int x, int y) override;
    void rectChanged() override;
    // The floating rect and the current tab.
    void cfgIO(TIniKeyList& keys, bool load) override;
    // Also the group path of every tab, one line each, and the turn of each
    // tab's wheel, when it shows one.
    void layoutStateIO(TIniFile& file, TIniKeyList& keys, bool load) override;
    void pointerLeave() override;
    void setClearColor() override;
    void render() override;
    int getWinClass() const override { return wcColorBin; }
    int getWinKind() const override { return wkColorBin; }
    // Its settings and tabs are kept in the layout state.
    bool isPersistent() const override { return true; }
    int getMinWidth() const override;
    int getMinHeight() const override;
    bool usesViewport() const override { return false; }
    void activate() override;
    void beforeReleaseGL() override;
    void onEvent(TEvent* event) override;

    // Applies the typed number (ask: first lets the user edit it in the
    // number dialog); the colour of that code becomes the work colour. A
    // number that no colour has (neither defined nor a direct colour) is
    // refused with the prompt. False when nothing was applied.
    bool enterNumber(bool ask);
    // Makes the colour the work colour; with recolour also the colour of the
    // current session's selection (one undo step).
    void pickColor(TLDrawColor* colour, bool recolour);
    // The history colour a recent cell shows, null for other ids.
    TLDrawColor* recentColor(int id);
    // The status hint of an element of the window.
    TWideString getHint(int id);
    // The hint of the tab's view selection, naming the group it shows here.
    TWideString tabHint(int tab);

    // The current tab, its pages opened at the first need.
    TColorBinViewState& currentState();

    TColorBinViewLayout layout;
    std::unique_ptr<TColorBinViewState> views[colorBinTabCount];
    // The group path of each tab read from the layout state, opened when the
    // tab is first shown, and the turn of its wheel when it showed one.
    TWideString pendingPaths[colorBinTabCount];
    std::optional<double> pendingTurns[colorBinTabCount];
    TColorBinPage* shownPage = nullptr;   // what the last paint showed; not owned
    TGLText captionText;
    int hotId = colorBinNoHot;
    TWideString typedNumber;
    bool layoutDirty = true;
    uint32_t barList = 0;   // frame lines, page border and colour bar; 0 while there is none
    TGLText tabLabels[colorBinTabCount];
    TGLText colourText;
    int curView = 0;
    // The element of the last press and the recent colour it picked.
    int pressedId = colorBinNoHot;
    TLDrawColor* pressedColor = nullptr;

private:
    // The turn of the tab's wheel page, none when it shows another page.
    std::optional<double> wheelTurn(int tab) const;
    void wheelTurnsIO(TIniKeyList& keys, bool load);
    // True when the press was one of the window's own elements.
    bool pressElement(int id, const TInputState& event);
    void updateLayout();
    void buildBarList();
    void fillCell(const TRect& cell, const TLDrawColor* colour, int columns);
    void setHot(int id);
    bool newestIsWorkColor();
    void paintPage();
    // The shown page's caption, elided to the window.
    void updateCaption();
};
