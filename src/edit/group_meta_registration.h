#pragma once
// Registers the group metas' constructors with the line factory and the
// upkeep of a line's GROUP_NXT meta with the line model; called once at
// start-up (and by tests that read group metas) before any line is parsed.
void registerGroupMetas();
