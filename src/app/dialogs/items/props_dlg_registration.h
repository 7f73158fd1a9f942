#pragma once
// Registers the environment's property dialogs and its message box with the
// line model; called once at start-up (and by tests that open line dialogs).
// Each runner asks the environment manager present at the time it runs.
void registerPropsDlgs();
