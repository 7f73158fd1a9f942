#pragma once
// TSrcWinActionList: the source window commands as the edit manager keeps
// them: the twelve window commands and the eight scroll commands in one
// owning, registered list whose keys are stored under "srcWinHotKeys".
#include "app/shell/action_list.h"

class TSrcWinActionList : public TActionList {
public:
    TSrcWinActionList();
    int getHotKeyGroup() const override;
};
