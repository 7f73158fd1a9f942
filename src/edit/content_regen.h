#pragma once
// How a generated part (a path or a spring) follows the undo steps of the
// editing sessions: a step that changes the part's own lines refreshes it as
// its session's regeneration mode says. "In background after major change"
// drops its meshes, so that a worker lays it out again; "Directly after major
// change" only marks it; "Directly on any change" leaves undo steps to the
// direct changes; "Manual" does nothing. A refresh makes the next save write
// the part's generated block anew and counts the file as changed.
// A step that changes a sub-file the part is made from (a path's donor or
// cap part, however deep in its references), taken in another session, is
// not one of the part's own steps: "Directly on any change" refreshes the
// part for it too, and a part without a session is refreshed as in a new
// session. In "Manual" the part keeps its shape, and its own copy of what it
// is made of, until the user regenerates it.
class TMutationList;
class TLDSubFile;

// After the step was applied or undone.
void followContentRegen(const TMutationList& step);
// Whether the part's session keeps it as it is until the user regenerates it.
bool holdsGeneratedShape(const TLDSubFile* part);
// The user's regeneration of the sub-file, or of every sub-file of its file:
// each is prepared anew, its generated parts from what they are made of as
// it stands now, and the next save writes the result. False when one of them
// was not ready.
bool regenerateContent(TLDSubFile* subFile, bool recursive);
