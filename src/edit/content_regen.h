#pragma once
// How a generated part (a path or a spring) follows the undo steps of its
// editing session: a step that changes the part's own lines refreshes it as
// the session's regeneration mode says. "In background after major change"
// drops its meshes, so that a worker lays it out again; "Directly after major
// change" only marks it; "Directly on any change" leaves undo steps to the
// direct changes; "Manual" does nothing. A refresh makes the next save write
// the part's generated block anew and counts the file as changed.
class TMutationList;

// After the step was applied or undone.
void followContentRegen(const TMutationList& step);
