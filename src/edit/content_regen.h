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
// session.
class TMutationList;

// After the step was applied or undone.
void followContentRegen(const TMutationList& step);
