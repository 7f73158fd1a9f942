#pragma once
// TAniControl: a set of model items that behaves as one clickable object while
// an interactive animation plays; the pointer entering, leaving, moving over
// and clicking it run the script events set on it.
#include <string>
#include <vector>

class TAnimation;
class TItemGroup;
class TLDLine;
class TLDSubFile;
struct TInputState;

class TAniControl {
public:
    // The events, by slot.
    enum TControlEventSlot : int { cesEnter = 0, cesLeave = 1, cesMove = 2, cesDown = 3, cesUp = 4, cesCount = 5 };

    explicit TAniControl(int number, TAnimation* animation = nullptr);
    TAniControl(const TAniControl&) = delete;
    TAniControl& operator=(const TAniControl&) = delete;
    // The item group goes with the control.
    virtual ~TAniControl();

    // Runs the enter (true) or leave (false) event.
    virtual void fireFocusEvent(bool entered);
    // Runs the down, up or move event of a pointer event; true when it was consumed.
    virtual bool dispatchEvent(TInputState& state);

    // Links a reference line or a model group of the animation's model; an
    // item linked already stays once. False with the reason when the item
    // is missing or lies below the model's own top level.
    bool addRefLine(TLDLine* line, const char*& message);
    bool addGroup(TItemGroup* group, const char*& message);
    // The event of that name ("enter", "leave", "move", "down", "up",
    // compared exactly) runs the function, or the method of the global table
    // when one is named; false for another name.
    bool setEvent(const std::string& event, const std::string& function, const std::string& table);
    // While the animation plays the linked items form one item group, the
    // object the view points at; a control without items gets none.
    void rebuildGroup();
    void dropGroup();
    // A new run: every event may run at its first frame.
    void resetEventFrames();

    TAnimation* const animation;   // the owner; not owned
    const int number;      // position in the animation's control list
    bool enabled = true;   // a disabled control runs no events
    TItemGroup* group = nullptr;   // the item group while the animation plays; owned by the group manager
    std::vector<TLDLine*> lines;
    std::vector<TItemGroup*> groups;
    std::string eventFunctions[cesCount];
    std::string eventTables[cesCount];
    int lastEventFrame[cesCount];

private:
    // The sub-file whose top level items may be linked; null without a session.
    TLDSubFile* ownSubFile() const;
    // The frame the animation shows now: the one an event counts as run at.
    int shownFrame() const;
};
