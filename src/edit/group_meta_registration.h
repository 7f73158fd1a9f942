#pragma once
// Registers the group metas' constructors with the line factory; called once
// at start-up (and by tests that read group metas) before any line is parsed.
void registerGroupMetas();
