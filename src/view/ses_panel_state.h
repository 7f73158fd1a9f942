#pragma once
// What the session panel's items listen to and ask: the hub channels of the
// session, document and animation notifications, and the current session.
class TEditManagerSession;

// Interaction modes as the panel shows them.
enum TSesPanelIntMode : int { spmView = 0, spmEditNorm = 1, spmEditNest = 2, spmAni = 3, spmWaiting = 4 };

// The edit manager's current session; null without one or without an edit
// manager.
TEditManagerSession* currentPanelSession();
