#include "script/ani_control.h"

// The events are script functions; a control on which no script set one has
// nothing to run and lets every pointer event pass.
void TAniControl::fireFocusEvent(bool) {}

bool TAniControl::dispatchEvent(TInputState&) { return false; }
