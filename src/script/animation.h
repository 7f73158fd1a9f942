#pragma once
// TAnimation: one named animation that a script registers: its rate, length,
// playback position and interval, and the script functions it calls when it
// starts, at each frame and when it ends, the cameras and lights its start
// event builds and, in an interactive one, the controls it makes.
#include <memory>
#include <string>
#include <vector>

#include "base/light_def.h"
#include "base/wide_string.h"
#include "script/camera_def.h"
class TAniControl;
class TEditManagerSession;
class TScriptEnv;

// What a user set on an animation, kept while its script reloads.
struct TAniSavedState {
    TWideString name;
    int intervalFirst = -1;
    int intervalLast = -1;
    int fpsKind = 0;
    int fps = 0;
    bool loop = false;
};

class TAnimation {
public:
    // The script's events, by slot.
    enum TAniEventSlot : int { evStart = 0, evEnd = 1, evFrame = 2, evCount = 3 };
    // The event that runs now: runningEvent.
    enum TRunningEvent : int { reStart = 0, reEnd = 1, reFrame = 2, reNone = 3 };
    // Seconds of a new animation: interactive ones play until they are stopped.
    static constexpr int defaultLengthSecs = 5;
    static constexpr int interactiveLengthSecs = 20000000;

    explicit TAnimation(bool interactive);
    // A script's animation; its session is the script's own.
    TAnimation(const TWideString& name, bool interactive, TScriptEnv* script);
    TAnimation(const TAnimation&) = delete;
    TAnimation& operator=(const TAnimation&) = delete;
    virtual ~TAnimation();

    TScriptEnv* const script = nullptr;   // the owning script; null for one made without
    const bool interactive;  // the user points at and clicks the model while it plays
    bool active = false;     // between a successful start and the stop
    TEditManagerSession* session = nullptr;   // the session whose model it animates; not owned

    // Who set the frame rate: the default (none), the script, the user or
    // the exporter.
    enum TFpsKind : int { fkDefault = 0, fkScript = 1, fkUser = 2 };
    // The rate (rate > 0 with a kind) or, with kind 0, the manager's
    // default; at most 100. A playback interval keeps its time: its frames
    // are scaled to the new rate, and one that would shrink to a single frame
    // is dropped.
    void setFPS(int rate, int kind);
    void setLength(int seconds);
    // The event "start", "end" or "frame" (names compared exactly) runs the
    // function, or the method of the global table when one is named; false
    // for another event.
    bool setEvent(const std::string& event, const std::string& function, const std::string& table);

    // Starting (a mode other than stopped while inactive), pausing, changing
    // the sub-steps and stopping. Stopping puts back every placement and
    // visibility the events gave the model. False when the start or end event
    // failed; the animation is then stopped.
    bool setState(int mode, int newSubSteps);
    // Shows the frame and sub-step, clamped into the playback range, running
    // the frame event; true when it ran or nothing changed.
    bool setFrame(int frame, int subStep);
    // One playback tick at the speed (frames per tick, or sub-steps in slow
    // motion; negative backwards); false when playback must stop.
    bool advance(int speed, bool slowMotion);
    // Runs one of the script's functions as this animation's event; with
    // applyCamera the output camera then goes to the active view.
    bool runEvent(const std::string& function, const std::string& table, bool applyCamera = false);

    // Cameras and lights, built by the start event only (false, -1 elsewhere).
    // New cameras are advanced ones with their defaults, new lights white
    // point lights; a shorter list loses its last ones. The first camera of
    // an empty list becomes the output camera, which moves to the last one
    // when it falls off the end.
    bool setCameraCount(int count);
    // Appends a copy; its index.
    int addCamera(const TCameraDef& camera);
    // The camera applied to the view after each frame event; any time.
    bool setOutputCamera(int index);
    bool setLightCount(int count);
    int addLight(const TLightDef& light);
    // A new control with the next number; only an interactive animation
    // makes them, and only in its start event (null otherwise).
    TAniControl* newControl();
    // After a failed event or the stop: inactive, its controls gone.
    void reset();

    // Used by the session panel
    // The own rate when one was set or while playing, else the default.
    int getFPS() const;
    // fps x length in seconds.
    int getFrameCount() const;
    // The frame count - 1, but at least 1: positions are divided by it.
    int getLastFrame() const;
    // The length as minutes and seconds: "%im%02is".
    TWideString formatLength() const;
    // The time of the current frame (of frame 0 before playback): minutes,
    // seconds and the frame within its second, "1:04.12" (three digits at
    // 100 fps), with hours first for an interactive animation, "1:00:04.12";
    // while a frame has sub-steps, the sub-step after a dash, "1:04.12-3".
    TWideString formatFrameTime() const;
    // Only while active: setFrame.
    bool seek(int frame, int subStep);
    // The interval's first and last frame: both negative for none, else a
    // negative last is the animation's last frame; clamped into the
    // animation, with the last not before the first. A playing animation
    // shows a frame inside the new interval (or stops when that frame's
    // event fails). False when nothing changed; else it announces the change.
    bool setInterval(int first, int last);
    // Moves an interval to start at the frame, keeping its length and
    // staying inside the animation.
    void moveInterval(int start);
    void setLoop(bool on);
    // After a script reload: the loop, the interval and a rate the user set
    // (unless the reloaded script sets its own) come back.
    void restoreState(const TAniSavedState& saved);
    TAniSavedState savedState() const;

    TWideString name;
    TWideString hint;           // the script's own text; the menus do not show it
    int fps = 25;
    int fpsKind = fkDefault;
    int lengthSecs = 0;
    int curFrame = -1;          // -1 before playback
    int curSubStep = 0;
    int subSteps = 1;           // sub-steps per frame
    int intStart = -1;          // the playback interval's frames; both -1 for none
    int intEnd = -1;
    int runningEvent = reNone;
    bool loop = false;
    bool exporting = false;
    std::string eventFunctions[evCount];
    std::string eventTables[evCount];
    std::vector<std::unique_ptr<TCameraDef>> cameras;
    int outputCamera = -1;      // -1: none
    std::vector<std::unique_ptr<TLightDef>> lights;
    std::vector<std::unique_ptr<TAniControl>> controls;   // made by the start event

private:
    // An interactive run started: the keyboard reports monitored keys on
    // both transitions, and the controls' items become pointable groups.
    void beginInteraction();
    // The first and last frame that playback shows.
    int rangeFirst() const;
    int rangeLast() const;
    // No interval for a negative first; else both ends inside the
    // animation, the last not before the first.
    void clampInterval(int& first, int& last) const;
    // The frame shown moved into the interval.
    void showWithinInterval();
    void postChange(int channel);
    // The placements and visibility the events gave the model go back.
    void revertModel();
    // Only the start event builds cameras and lights.
    bool buildsScene() const;
    // Stopped: the cameras and lights go, and the views get their own cameras back.
    void clearScene();
    // The hoses and springs the event moved are reshaped before the frame shows.
    static void updateHandlers();
};
