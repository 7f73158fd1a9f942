#pragma once
// Registers what the line model asks of the editor: the user's defaults for
// new lines (read from editMan's settings while an editor runs), the undo
// step that gives a MIRROR_INFO meta a new record, the records of lines
// that a sub-file's reference upkeep points at new targets, and the undo step
// of a generated block rewritten before a save. Called once at start-up
// (and by the tests' line classes) before any line is made.
void registerEditorLineHooks();
