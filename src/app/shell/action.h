#pragma once
// TAction: one user command. Menus, hot keys and scripts find an action by its
// name or number and run it; the menu shows its caption, hint and, when it has
// one, its state next to the caption.
#include "app/shell/input_event.h"
#include "base/wide_string.h"

class TEventListener;
class TIniKeyList;

class TAction {
public:
    TAction() = default;
    TAction(const TAction&) = delete;
    TAction& operator=(const TAction&) = delete;

    // Runs the command. step is 1 from hot keys and menus; other values step
    // cyclic settings backwards or by more. Answers whether the command ran.
    virtual bool execute(int step) = 0;
    virtual ~TAction() = default;
    // The program-wide number: the provider's base plus index.
    virtual int getId() const = 0;
    // The identifier, owner, underscore, verb and object ("envMan_exit").
    virtual void getName(TWideString& out) const = 0;
    virtual int getDefHotKey() const = 0;
    virtual void getCaption(TWideString& out) const = 0;
    // One line for the status bar and tool tips.
    virtual void getHint(TWideString& out) const = 0;
    // The category the hot key dialog groups the action under.
    virtual void getCategory(TWideString& out) const = 0;
    virtual bool hasState() const;
    // The state shown next to the caption; the base appends "?".
    virtual void getStateText(TWideString& out) const;
    // Subscribes the listener (a menu item) to the hub channel that announces
    // changes of the state; the base has no such channel.
    virtual void subscribeStateEvents(TEventListener* listener);
    // A command that sets one of several values (a mode, a plane): whether
    // its value is the one in use; the base answers false.
    virtual bool isCurrentValue() const;
    // False only for actions that scripts add.
    virtual bool isBuiltIn() const;
    virtual bool isEnabled() const;

    void setHotKey(int code);
    // The hint, followed with withKey and a key set by a blank and the key
    // text in brackets and lower case ("... [ctrl+space]").
    void getHintWithHotKey(TWideString& out, bool withKey) const;
    // append: the text is trimmed and, when there is a key, the bracketed
    // lower-case key text follows (after a blank unless the text is empty).
    // Otherwise the text becomes that key text, or empty without a key.
    void addHotKeyStr(TWideString& text, bool append) const;
    // The action's key under its name in the group of the hot key file.
    // Loading a missing name gives the default key; an empty value keeps the
    // action without a key, so saving writes one for an action without a key.
    void hotKeyIO(TIniKeyList& group, bool load);

    int hotKey = noHotKey;
    int index = 0;   // the action's number within its provider
};

// The sentence a greyed command's hint ends with while the dialog it opens is
// not part of the program: appended after a blank, or the whole hint when
// there is none.
void appendNotAvailable(TWideString& hint);

// The state texts of toggle actions.
TWideString bool2YesNoStr(bool value);
TWideString bool2EnabledStr(bool value);
