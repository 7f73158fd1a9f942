#pragma once
// TEnvManAction: one of envMan's own commands (ids 10000 + index): the about
// box, reloading the GUI colours, leaving the program, the title bar and hint
// bar switches, the docking lock, hot tracking, the log level, the edit area
// zoom and the rendering switches. The texts and default keys of every index are in one
// table, so that the hot key file, the menus and scripts see the same ones.
#include "app/shell/text_table_action.h"

// The indexes of envMan's own actions.
enum TEnvManActionIndex : int {
    emaAboutDlg = 0,
    emaReloadColors = 2,
    emaExit = 3,
    emaFlipUseAbsFileNameInTitleBar = 4,
    emaFlipLockDocking = 5,
    emaFlipSrcWinHotTracking = 6,
    emaToggleLogLevel = 7,
    emaFlipZoomEditArea = 8,
    emaFlipHideMainTitleBar = 9,
    emaFlipSmallHintFont = 10,
    emaFlipGlobalHotTracking = 11,
    emaFlipUseVBO = 12,
    emaToggleFrameRenderMethod = 13,
    emaToggleMSAASampleCnt = 14,
};
// The id base of envMan's own actions.
constexpr int envManActionBase = 10000;
// The actions from this index on show a state.
constexpr int envManFirstStateAction = emaFlipUseAbsFileNameInTitleBar;

class TEnvManAction : public TTextTableAction {
public:
    // index: a TEnvManActionIndex.
    explicit TEnvManAction(int index);

    bool execute(int step) override;
    bool hasState() const override;
    void getStateText(TWideString& out) const override;
    void subscribeStateEvents(TEventListener* listener) override;
    bool isEnabled() const override;
};

// The indexes of envMan's own actions, in list order.
extern const int envManActionIndexes[];
extern const int envManActionCount;
