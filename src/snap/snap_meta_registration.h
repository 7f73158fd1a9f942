#pragma once
// Registers the snap metas' constructors with the line factory and makes the
// sub-files' preparations gather snap info lists; called once at start-up (and
// by tests that read snap metas) before any line is parsed.
void registerSnapMetas();
