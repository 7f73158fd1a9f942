/*
 * Supplies the default answers a plain command needs and the hot key handling shared by all
 * actions. Key texts come in two forms: the bracketed one for hints and menus, and a plain one for
 * the hot key file, which hotKeyIO reads back through str2HotKey.
 */
#include "app/shell/action.h"

#include "app/shell/hot_key.h"
#include "base/ini_key_list.h"

bool TAction::hasState() const { return false; }

void TAction::getStateText(TWideString& out) const { out += TWideString("?"); }

void TAction::subscribeStateEvents(TEventListener*) {}

bool TAction::isBuiltIn() const { return true; }

bool TAction::isEnabled() const { return true; }

bool TAction::isCurrentValue() const { return false; }

void appendNotAvailable(TWideString& hint)
{
    const TWideString sentence("Not available in this version.");
    hint = hint.isEmpty() ? sentence : hint + TWideString(" ") + sentence;
}

void TAction::setHotKey(int code)
{
    if (hotKey != code) hotKey = code;
}

void TAction::getHintWithHotKey(TWideString& out, bool withKey) const
{
    getHint(out);
    if (withKey && hotKey != noHotKey) out += TWideString(" ") + hotKey2Str(hotKey, true, true);
}

void TAction::addHotKeyStr(TWideString& text, bool append) const
{
    // The text is empty for an action without a key, which is why the append branch tests it
    // before adding a blank.
    const TWideString keyText = hotKey2Str(hotKey, true, true);
    if (!append) {
        text = keyText;
        return;
    }
    text.trim();
    if (keyText.isEmpty()) return;
    if (!text.isEmpty()) text += TWideString(" ");
    text += keyText;
}

void TAction::hotKeyIO(TIniKeyList& group, bool load)
{
    TWideString name;
    getName(name);
    if (!load) {
        group.setValue(name, hotKey2Str(hotKey, false, false));
        return;
    }
    // A key stored with an empty value means "no key", not "the default".
    const int keyIndex = group.keys.indexOf(name);
    // Looked up by index because a plain value lookup could not tell a missing name from an empty
    // value.
    hotKey = keyIndex >= 0 ? str2HotKey(group.values[keyIndex]) : getDefHotKey();
}

TWideString bool2YesNoStr(bool value) { return TWideString(value ? "Yes" : "No"); }

TWideString bool2EnabledStr(bool value) { return TWideString(value ? "Enabled" : "Disabled"); }
