#pragma once
// TActionList: the actions of one provider (a manager or a window). An owning
// list deletes its actions; an owning list asked to register also enters
// itself and its actions in envMan's registry, so that menus, hot keys and
// scripts find them.
#include "base/grow_array.h"
#include "base/wide_string.h"

class TAction;
class TEnvManager;
class TIniFile;
struct TInputEvent;

class TActionList {
public:
    // A registered list keeps the registry it joined (the process-wide
    // envMan unless given), so that it leaves that one again even when the
    // process-wide pointer has moved on meanwhile.
    TActionList(bool ownsItems, bool registerList);
    TActionList(bool ownsItems, bool registerList, TEnvManager* registry);
    TActionList(const TActionList&) = delete;
    TActionList& operator=(const TActionList&) = delete;
    // A registered list leaves the registry before its actions are deleted.
    virtual ~TActionList();
    // The group under which the list's hot keys are stored: the global group
    // (0) for owning lists, none for others.
    virtual int getHotKeyGroup() const;

    int count() const { return actions.count; }
    TAction* operator[](int index) const { return actions[index]; }

    // Appends; a registered list enters the action in the registry too.
    void add(TAction* action);
    // Appends every action of the other list.
    void appendAll(const TActionList& other);
    // Appends every action of the other list and, when only this list is
    // registered, enters them in the registry.
    void addAll(const TActionList& other);
    // Out-of-range indexes do nothing; an owning list deletes the action.
    void removeAt(int index);
    // An owning list deletes every action; the list is empty afterwards.
    void clear();
    // The first action whose getId is id, or null.
    TAction* findById(int id) const;
    // The position of the action at or after start, or -1.
    int indexOf(const TAction* action, int start) const;
    // Every action's hot key becomes its default.
    void resetHotKeys();
    // Tries, in list order, every enabled action whose hot key is the event's:
    // the first whose execute(1) answers true ends the search and marks the
    // event handled. A code without a key does nothing.
    void handleHotKey(TInputEvent& event);
    // handleHotKey unless the event is handled already.
    void dispatchHotKey(TInputEvent& event);
    // The name of the list's group in the hot key file; empty when its keys
    // are not stored.
    TWideString getHotKeyGroupName() const;
    // Reads or writes every action's key in the list's group of the file
    // (made when missing); nothing for a list whose keys are not stored.
    // Saved keys are sorted by name.
    void hotKeysIO(TIniFile& file, bool load);

    TGrowArray<TAction*> actions;
    bool ownsItems;
    bool registered;   // only an owning list that was asked to register
    TEnvManager* registry = nullptr;   // the envMan the list registered with

private:
    // Takes the action out of the registry and, for an owning list, deletes it.
    void release(TAction* action);
};
