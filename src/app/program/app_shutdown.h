#pragma once
// The counterpart of appStartup, run once after the event loop ended and the
// main frame closed: the settings reach the disk while every manager exists,
// the hub goes silent, then every process-wide object is deleted and its
// pointer cleared, and the log ends. Each step tests its pointer, so a
// sequence begun from a partial start-up is safe.
void appShutdown();

// The same end for a process that ends right after: the settings reach the
// disk, the windows close and the library's workers stop as above, and the
// log ends, but the managers and what they hold are left to the system,
// which takes the memory back at once; freeing a large model and the parts
// inventory piece by piece takes a noticeable part of the close.
void appShutdownBeforeExit();
