#pragma once
// What the session panel's items listen to and ask: the hub channels of the
// session, document and animation notifications, and the current session.
class TEditManagerSession;

// Document notifications that change a session's label.
constexpr int sesPanelChannelMainSubFile = 17;
constexpr int sesPanelChannelSubFileRenamed = 19;
constexpr int sesPanelChannelFileRenamed = 20;
// Session notifications.
constexpr int sesPanelChannelLoadingStarted = 66;
constexpr int sesPanelChannelReady = 67;
constexpr int sesPanelChannelStep = 72;
constexpr int sesPanelChannelHint = 73;
constexpr int sesPanelChannelInsSubFile = 79;
constexpr int sesPanelChannelIntMode = 82;
constexpr int sesPanelChannelOption = 83;
// Animation notifications: the list and the current animation, the playback
// mode, the playback position and state, and the frames drawn.
constexpr int sesPanelChannelAniList = 128;
constexpr int sesPanelChannelAniListChanged = 129;
constexpr int sesPanelChannelCurAni = 130;
constexpr int sesPanelChannelPlayMode = 132;
constexpr int sesPanelChannelPlayPosFirst = 133;
constexpr int sesPanelChannelPlayPosLast = 136;
constexpr int sesPanelChannelAniFrame = 137;

// Interaction modes as the panel shows them.
enum TSesPanelIntMode : int { spmView = 0, spmEditNorm = 1, spmEditNest = 2, spmAni = 3, spmWaiting = 4 };

// The edit manager's current session; null without one or without an edit
// manager.
TEditManagerSession* currentPanelSession();
