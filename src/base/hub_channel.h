#pragma once
// Every channel of the event hub, named once. Each entry says what its events
// carry: the event class (its group, see hubChannelGroups in event_hub.cpp)
// and what the payload means there. A channel no one posts on has no entry.
// scripts/check_includes.py refuses a channel number written anywhere else.

// Channels 0..140.
constexpr int hubChannelCount = 141;

enum THubChannel : int {
    // Never dispatched as a channel; a container undo step, which only holds
    // nested steps, posts nothing on it.
    hubChannelNone = 0,
    // Every event posted immediately, whatever its channel.
    hubChannelAll = 1,

    // The application (plain events unless said otherwise).
    hubChannelIdleTick = 2,          // posted by the hub itself at every idle tick
    hubChannelStartupDone = 3,       // once, on the first idle tick after the main frame was shown
    hubChannelEnvSetting = 4,        // TOptionEvent: an environment setting changed, its code
    hubChannelThemeApplied = 5,      // the GUI theme's colours and fonts were applied

    // Files changed outside the program (TFileChangeNotice).
    hubChannelFileChangeOffered = 6,    // a watched file changed: owners attach their handlers
    hubChannelFileChangeScheduled = 7,  // a claimed change was scheduled: its handler, no path

    // TSubFileEvent: a sub-file's render data changed.
    hubChannelRenderDataChanged = 8,

    // envMan (TEnvManEvent, one value whose meaning belongs to the channel).
    hubChannelLayoutChanged = 9,     // the docking layout was laid out again
    hubChannelBusyText = 10,         // a busy message appeared or went
    hubChannelAppActivated = 11,     // the application became active again
    hubChannelEnvManSetting = 12,    // an envMan setting changed, or the edit area was zoomed
    // TGLWinEvent: two OpenGL-drawn windows.
    hubChannelHotWinChanged = 13,    // the window under the pointer changed: the old one, the new one
    hubChannelDragStarted = 14,      // an object drag started over the second window
    hubChannelDragDropped = 15,      // a dragged object was dropped on the second window

    // TRenderSettingEvent: a render setting changed, its number.
    hubChannelRenderSetting = 16,

    // Documents and library (TLDEvent: file, sub-file and a detail).
    hubChannelMainSubFileChanged = 17,  // another sub-file became the file's main one
    hubChannelSubFileDeleted = 18,      // a sub-file was deleted
    hubChannelSubFileRenamed = 19,      // a sub-file of a multi-part document was renamed
    hubChannelFileRenamed = 20,         // a file was renamed or moved: its former location kind
    hubChannelHeaderChanged = 21,       // a sub-file's header changed
    hubChannelReprepareStarted = 22,    // a sub-file's render data is prepared again
    hubChannelRedrawViews = 23,         // flexible content regenerated (a live path point step too)
    hubChannelRecentFiles = 24,         // the recent file list changed
    hubChannelFilesClosing = 25,        // files are being closed: their list
    hubChannelRenderDataDropped = 26,   // a sub-file dropped its render data
    hubChannelLibrarySetting = 27,      // a library setting changed: its number
    hubChannelDataSubFileChanged = 28,  // the lines of a sub-file changed
    hubChannelTexturesReleased = 29,    // textures were released or reloaded: their list
    hubChannelFileCleanedUp = 30,       // a file clean-up ran (no file named)
    hubChannelLDConfigApplied = 31,     // the colour definitions were applied
    hubChannelMaterialList = 32,        // the material list was updated: colour records changed
    hubChannelAvatarList = 33,          // the avatar list was rebuilt

    // TContentHandlerEvent: a generated part's meta lines changed; regenerate.
    hubChannelContentRegen = 34,
    // TOptionEvent: a common option changed.
    hubChannelCommonOption = 35,
    // TMenuOptionEvent: a menu option changed.
    hubChannelMenuOption = 36,

    // Groups (TItemGroupEvent: the group and a detail).
    hubChannelGroupContent = 37,     // the content of the group changed
    hubChannelGroupDissolved = 38,   // the group is being dissolved
    hubChannelGroupExpanded = 39,    // a nested group was expanded into the selection
    hubChannelGroupName = 41,        // the name changed: the old name
    hubChannelGroupLayers = 42,      // the layer mask changed: the new mask
    hubChannelGroupRetired = 43,     // the group manager retires the group
    // TSelectionChangeEvent.
    hubChannelSelectionChanged = 44,  // the selection changed: its reason
    hubChannelSelectMissing = 45,     // asks a selection to take the references to a missing file
    // The hidden items of a session changed (a plain event).
    hubChannelHiddenItems = 46,

    // The colour bin (TColorBinEvent).
    hubChannelColorFavorites = 47,     // the favourite colours changed
    hubChannelColorHistory = 48,       // the colour usage history changed
    hubChannelColorBinGroup = 49,      // the entries of a colour bin group changed
    hubChannelColorBinActiveView = 50, // another colour bin window (or none) is the active one

    // The part bin (TPartBinEvent, TPartBinWinEvent, TPartBinGroupEvent).
    hubChannelPartBinSyncBegins = 51,     // a background re-sync of the bin begins
    hubChannelPartBinSyncEnds = 52,       // the re-sync is done
    hubChannelPartBinFavorites = 53,      // the favourites changed: action and sub-file
    hubChannelPartBinHistory = 54,        // the history changed: action and sub-file
    hubChannelPartBinActiveWin = 55,      // another part bin window is the active one
    hubChannelPartBinGroupProps = 56,     // a group's properties changed
    hubChannelPartBinWinIndication = 57,  // a window's labels or help changed: the window and a kind
    hubChannelPartBinWinViewTab = 58,     // a window switched its view tab
    hubChannelPartBinGroupContent = 59,   // a group's content changed: the group

    // Work part and colour (TWorkPartEvent).
    hubChannelWorkPart = 60,    // the work part changed: the new one and the caller's flag
    hubChannelWorkColor = 61,   // the work colour changed: the new colour
    hubChannelPartUsed = 62,    // a part was used: its descriptor and colour
    hubChannelColorUsed = 63,   // a colour was applied to lines
    // TEditSettingEvent.
    hubChannelActiveEditWin = 64,  // the active editing window changed (a plain event)
    hubChannelEditSetting = 65,    // an edit setting changed: its code

    // Session state (TSessionEvent: the session, a second session, values).
    hubChannelSessionWaiting = 66,       // the session started waiting for its file
    hubChannelSessionReady = 67,         // the session became ready
    hubChannelCurSessionChanged = 68,    // the current session changed: the new one, the previous one
    hubChannelSessionCreated = 69,       // a session was created
    hubChannelSessionClosed = 70,        // a session closed: the current one, the closed one
    hubChannelCurSessionChanging = 71,   // the current session is about to change: the one left
    hubChannelSessionStep = 72,          // the building step changed: old, new, asked by the user
    hubChannelSessionHint = 73,          // the session's hint text changed
    hubChannelSessionPickMode = 74,      // the pick mode changed: old, new
    hubChannelSelGridPlacement = 75,     // the selection grid's placement changed
    hubChannelEditGrid = 76,             // the editing grid changed
    hubChannelSteppingSelected = 77,     // another stepping preset was chosen
    hubChannelWorkPlacement = 78,        // the work placement changed
    hubChannelInsertSubFile = 79,        // the sub-file that insertions go into changed
    hubChannelNestingExclusions = 80,    // the nesting exclusions (hidden lines) changed
    hubChannelHotIntObj = 81,            // the hot interaction object changed: its item path
    hubChannelIntMode = 82,              // the interaction mode changed
    hubChannelSessionOption = 83,        // a session option changed: its code
    hubChannelGroupingLayer = 84,        // the grouping layer changed

    // Edit views (TEditViewEvent: the view whose option changed).
    hubChannelViewPerspective = 85,
    hubChannelViewEditPlane = 86,
    hubChannelViewKbEditMode = 87,
    hubChannelViewPartSnapping = 88,
    hubChannelViewStepRotation = 89,
    hubChannelViewRotationControl = 90,
    hubChannelViewAutoEditPlane = 91,
    hubChannelViewSelInfoFlags = 92,
    hubChannelViewExportFrame = 93,
    hubChannelViewCompass = 94,

    // Undo steps (TMutationListEvent: the step, done or undone), one channel
    // for each kind of change a step makes.
    hubChannelChangeSubFileTouched = 95,  // no records: the session's sub-file was touched
    hubChannelChangeLinesInserted = 96,
    hubChannelChangeLinesRemoved = 97,
    hubChannelChangePlacement = 98,
    hubChannelChangeRefName = 99,         // a reference's file name
    hubChannelChangeColour = 100,
    hubChannelChangeLinesAdded = 101,     // lines added by a step of another kind, followed as 96
    hubChannelChangeLinesReplaced = 102,  // lines replaced by copies, moved to another step or place
    hubChannelChangeSelCentre = 103,
    hubChannelChangePathPoint = 104,
    hubChannelChangePathCap = 105,
    hubChannelChangePathAnchor = 106,
    hubChannelChangePathSkin = 107,
    hubChannelChangeGroupCentre = 108,
    hubChannelChangeGroupProps = 109,
    hubChannelChangeSpringPoint = 110,
    hubChannelChangeSpringSection = 111,
    hubChannelChangeSpringCap = 112,
    hubChannelChangeSpringAnchor = 113,
    hubChannelChangeLineProps = 114,      // a line's properties edited in its property dialog
    hubChannelChangeGeoLineProps = 115,   // a geometry line's properties
    hubChannelChangeSnapMeta = 116,
    hubChannelChangeScriptBatch = 117,    // the changes of one script event

    // Windows (TSrcWinEvent).
    hubChannelActiveSrcWin = 118,   // the active source window changed
    hubChannelSrcWinOption = 119,   // a source window's option changed: the window and the option

    // Scripts (TScriptEvent: the environment; for 120 the SCRIPT meta and a flag).
    hubChannelScriptSourceChanged = 120,  // the source of a model's SCRIPT meta changed
    hubChannelScriptRunGlobal = 121,      // after a script function call
    hubChannelScriptRunLocal = 122,       // after a script file's main chunk run
    hubChannelScriptEnvCreated = 123,
    hubChannelScriptEnvRemoved = 124,
    hubChannelScriptStateClosed = 125,    // what the script registered goes with it
    hubChannelScriptRestarting = 126,
    hubChannelScriptRestarted = 127,

    // Animations (TAniEvent on 128 to 137: the animation it concerns).
    hubChannelAniCreated = 128,
    hubChannelAniRemoved = 129,
    hubChannelCurAniChanged = 130,
    hubChannelPlaybackTick = 131,      // posted from the playback thread
    hubChannelPlayMode = 132,          // the play mode was set: the mode before
    hubChannelAniFrame = 133,
    hubChannelAniInterval = 134,
    hubChannelAniFrameRate = 135,
    hubChannelAniLength = 136,
    hubChannelAniLoop = 137,
    hubChannelAniControlLayer = 138,   // the session switched to or from the controls' grouping layer

    // Macros (TMacroEvent: the macro).
    hubChannelMacroAdded = 139,
    hubChannelMacroRemoving = 140
};
