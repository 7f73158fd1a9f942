#pragma once
// TAniManager (program term aniMan): the animations that scripts register,
// the one current for the current session, and its playback in real time.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "base/event_listener.h"
#include "base/timer.h"
#include "base/vec3f.h"
#include "base/wide_string.h"

class TActionList;
class TAniHandlerUpdates;
class TAniControl;
class TPickRay;
class TAniPlaybackTimer;
class TAnimation;
struct TAniSavedState;
class TIniFile;
class TEditManagerSession;
class TScriptEnv;

// Frame rates lie within these bounds.
constexpr int minFps = 1;
constexpr int maxFps = 100;
constexpr int defaultFps = 25;

// Playback modes.
enum TAniPlayMode : int {
    apmStopped = 0,
    apmPaused = 1,
    apmSlowMotion = 2,
    apmPlaying = 3,
    apmFast = 4
};

// What a control or key event of an interactive animation reports.
enum TAniEventKind : int {
    aekNone = 0,
    aekEnter = 1,
    aekLeave = 2,
    aekLeftDown = 3,
    aekLeftUp = 4,
    aekMove = 5,
    aekHotKey = 6,
    aekCharacter = 7
};

// The event a control or key handler answers, as its script reads it.
struct TAniEventContext {
    int kind = aekNone;             // TAniEventKind
    TAniControl* control = nullptr; // none for key events
    TInputState input;              // the pointer event of a button or move event
    TInputEvent key;                // the key event of a captured key or character
};

// The script function a captured key runs.
struct TAniKeyHandler {
    std::string function;
    std::string table;
};

// A key a script watches, and whether it is down now.
struct TMonitoredKey {
    int code = 0;   // the hot key code without modifiers
    bool down = false;
};

class TAniManager : public TEventListener {
public:
    // Frames measured by the playback watchdog.
    static constexpr int watchedFrames = 5;

    // Stores itself in the process-wide pointer aniMan.
    TAniManager();
    // Resets aniMan.
    ~TAniManager() override;
    TAniManager(const TAniManager&) = delete;
    TAniManager& operator=(const TAniManager&) = delete;

    // True while normal playback runs an active interactive animation: pointer
    // input on the model then goes to the animation's controls.
    bool isInteractiveActive() const;
    // Whether an animation is registered for the session or for every session
    // (a global script's).
    bool hasAnimations(const TEditManagerSession* session) const;
    // The frame rate of animations without their own, kept within 1..100.
    void setDefFPS(int rate);
    // Reads (load) or writes the group "animation" of main.cfg: "defFPS",
    // brought within its bounds after a read.
    void configIO(TIniFile& file, bool load);

    // The script's animation of that name (compared exactly); with create a
    // new one when there is none, which becomes its session's choice when
    // the session has none yet.
    TAnimation* findOrCreateAnimation(const TWideString& name, TScriptEnv* script, bool create, bool interactive);
    // The script's state closed: its animations stop and go.
    void removeAnimations(const TScriptEnv* script);
    // The animations of the session (its model's script's and the global ones).
    std::vector<TAnimation*> sessionAnimations(const TEditManagerSession* session) const;
    // The animations the script registered, in registration order.
    std::vector<TAnimation*> animationsOf(const TScriptEnv* script) const;
    // The current animation, re-derived when something changed since.
    TAnimation* getCurrent();
    // Makes the animation (its session's choice) current, stopping playback;
    // its session becomes the current one. With start the session goes to
    // animation mode and plays it.
    bool setCurrent(TAnimation* animation, bool start);

    // The playback state machine: stop, pause (again: resume), slow motion,
    // play and fast playback, forwards or with reverse backwards; pressing
    // slow or fast again doubles the speed. False without a current animation.
    bool setPlayMode(int newMode, bool reverse);
    // A seek on the current animation: in seconds or frames, relative to the
    // frame shown or absolute; false unless it plays.
    bool seek(int value, bool inSeconds, bool relative);
    // One playback tick: the current animation advances one step.
    void tick();

    // After each drawn frame while playback runs: the watchdog. Five frames
    // in a row slower than the rate allows stop playback with a message.
    void trackFrameTime();
    void trackFrameTime(double elapsedMs);

    // A key transition reported by the canvas while playback runs: when the
    // key (the hot key code without its modifiers) is one that scripts
    // monitor, its state is recorded and the answer is true.
    bool setMonitoredKeyState(int hotKeyCode, bool keyIsUp);
    // Watches the key (a hot key code without modifiers), up at first;
    // its position among the watched keys, from 0.
    int monitorKey(int code);
    // One byte per watched key, in order, 1 while it is down.
    std::vector<uint8_t> getMonitoredKeyStates() const;

    // The event a control or key handler answers while it runs; an absent
    // pointer or key record is kept cleared.
    void setEventContext(int kind, TAniControl* control, const TInputState* input, const TInputEvent* key);
    void clearEventContext();
    // The handler of the hot key code (noHotKey: every typed character)
    // replaces an earlier one; the code's position among the captured codes,
    // from 0.
    int captureKey(int code, const std::string& function, const std::string& table);
    // The position of the event's key among the captured codes; -1 when it
    // is not there.
    int getCurrentKeyIndex() const;
    // A captured key or character runs its handler in the current animation
    // and counts as handled; false for any other key.
    bool dispatchKey(TInputEvent& event);
    // The pointer then meets the plane instead of the model.
    void startPlaneRedirect(const TVec3f& point, const TVec3f& normal);
    void endPlaneRedirect() { redirectActive = false; }
    // While the redirect is on: where the ray meets the plane, kept as the
    // events' position; false when it misses or the redirect is off.
    bool handlePlaneRedirect(TPickRay& ray);
    // Interactive playback ended: the redirect goes off, the keyboard
    // reports one transition again, and the captured and watched keys go.
    void endInteractive();

    void onEvent(TEvent* event) override;

    // Starts, keeps or stops the playback thread for the current rate.
    void updateTimer(bool run);
    bool playbackThreadRuns() const { return timer != nullptr; }

    std::vector<std::unique_ptr<TAnimation>> animations;   // in registration order
    TAnimation* current = nullptr;  // the current animation
    TAnimation* running = nullptr;  // the animation whose event runs now
    bool dirty = true;              // current must be re-derived
    int mode = apmStopped;          // TAniPlayMode
    int savedMode = apmStopped;     // the mode a pause interrupted
    int speed = 0;                  // frames (slow motion: sub-steps) per tick; negative backwards
    int defFPS = defaultFps;        // the rate of animations without their own
    // The keys scripts monitor, in the order they asked.
    std::vector<TMonitoredKey> monitoredKeys;
    TAniEventContext eventContext;
    // Captured keys by hot key code, and the codes in the order first captured.
    std::map<int, TAniKeyHandler> captureTable;
    std::vector<int> capturedCodes;
    bool redirectActive = false;
    TVec3f redirectPoint;
    TVec3f redirectNormal;
    TVec3f redirectHit;   // the last point the pointer met the plane
    std::unique_ptr<TActionList> actions;
    // The generated parts the events changed, regenerated after each event.
    std::unique_ptr<TAniHandlerUpdates> handlerUpdates;

    // Used by the session panel
    int direction = 1;              // negative while playing backwards

private:
    // Picks the current animation: the session's choice, else its first,
    // else the first global one.
    void updateCurrent();
    // The notice names the animation it concerns.
    void postAniEvent(int channel, TAnimation* animation);
    // Around a script's reload: what the user set on its animations, and
    // which was current, are kept and given to the new ones of those names.
    void saveStates(const TScriptEnv* script);
    void restoreStates(TScriptEnv* script);

    std::unique_ptr<TAniPlaybackTimer> timer;
    // The animation each session chose (or got first).
    std::map<const TEditManagerSession*, TAnimation*> choices;
    std::vector<TAniSavedState> savedStates;
    TWideString savedCurrentName;
    double frameTimes[watchedFrames] = {};
    int framePosition = -1;         // -1: the next frame starts measuring
    TTimer frameClock;
};

// The process-wide animation manager; null while none exists.
extern TAniManager* aniMan;
