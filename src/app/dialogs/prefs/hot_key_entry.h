#pragma once
// THotKeyEntry: one row of the hot key dialog's working copy: an action and
// the key it will have once the dialog is accepted.
#include "app/shell/input_event.h"

class TAction;

struct THotKeyEntry {
    int group = 0;               // the hot key group of the action's list
    TAction* action = nullptr;   // not owned
    int hotKey = noHotKey;       // the working key
    bool conflict = false;       // another entry of the group has the same key
};
