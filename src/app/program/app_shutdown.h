#pragma once
// The counterpart of appStartup, run once after the event loop ended and the
// main frame closed: the settings reach the disk while every manager exists,
// the hub goes silent, then every process-wide object is deleted and its
// pointer cleared, and the log ends. Each step tests its pointer, so a
// sequence begun from a partial start-up is safe.
void appShutdown();
