#pragma once
// How a sub-file's reference upkeep (TLDSubFile::remapRefs) records the new
// targets of its lines as one undoable step instead of pointing the lines at
// them at once. The records and the step are the editor's, so the editor
// registers the recorder at start-up; the documents hand the step on without
// knowing it.
class TLDLine;
class TLDSubFile;
class TMutationList;

// Adds to the step the record that points the line (a reference or a TEXMAP
// line) at the target.
using TRefNameRecorder = void (*)(TMutationList* step, TLDLine* line, TLDSubFile* target);

// Sets the recorder (one slot, filled at start-up by the editor).
void registerRefNameRecorder(TRefNameRecorder recorder);
// Records the new target through the registered recorder; nothing without one
// (there is then no editor, and so no step either).
void recordRefName(TMutationList* step, TLDLine* line, TLDSubFile* target);
