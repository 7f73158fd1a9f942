#include "app/action.h"

bool TAction::hasState() const { return false; }

void TAction::getStateText(TWideString& out) const { out += TWideString("?"); }

void TAction::subscribeStateEvents(TEventListener*) {}

bool TAction::isBuiltIn() const { return true; }

bool TAction::isEnabled() const { return true; }

void TAction::setHotKey(int code) { hotKey = code; }

TWideString bool2YesNoStr(bool value) { return TWideString(value ? "Yes" : "No"); }

TWideString bool2EnabledStr(bool value) { return TWideString(value ? "Enabled" : "Disabled"); }
