#pragma once
// TAniManager (program term aniMan): the animations and their playback state.
#include <map>

class TAnimation;
class TIniFile;
class TEditManagerSession;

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

class TAniManager {
public:
    // Stores itself in the process-wide pointer aniMan.
    TAniManager();
    // Resets aniMan.
    virtual ~TAniManager();
    TAniManager(const TAniManager&) = delete;
    TAniManager& operator=(const TAniManager&) = delete;

    // True while normal playback runs an active interactive animation: pointer
    // input on the model then goes to the animation's controls.
    bool isInteractiveActive() const;
    // Whether an animation is registered for the session.
    bool hasAnimations(const TEditManagerSession* session) const;
    // The frame rate of animations without their own, kept within 1..100.
    void setDefFPS(int rate);
    // Reads (load) or writes the group "animation" of main.cfg: "defFPS",
    // brought within its bounds after a read.
    void configIO(TIniFile& file, bool load);
    // Mode 0 stops playback; reverse plays backwards.
    void setPlayMode(int newMode, bool reverse);

    // After each drawn frame while there is a current animation. For now it
    // counts the frames; playback timing builds on the count.
    void trackFrameTime() { framesDrawn++; }

    // A key transition reported by the canvas while playback runs: when the
    // key (the hot key code without its modifiers) is one that scripts
    // monitor, its state is recorded and the answer is true.
    bool setMonitoredKeyState(int hotKeyCode, bool keyIsUp);

    TAnimation* current = nullptr;  // the current animation; not owned here
    long framesDrawn = 0;           // frames drawn while an animation was current
    int mode = apmStopped;          // TAniPlayMode
    int defFPS = defaultFps;        // the rate of animations without their own
    bool reversed = false;          // playback runs backwards
    // The keys scripts monitor (hot key codes without modifiers) and whether
    // each is up now.
    std::map<int, bool> monitoredKeyUp;

    // Used by the session panel
    int direction = 1;              // negative while playing backwards
};

// The process-wide animation manager; null while none exists.
extern TAniManager* aniMan;
