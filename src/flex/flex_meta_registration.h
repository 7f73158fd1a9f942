#pragma once
// Registers the flexible parts' meta lines with the line factory.
void registerFlexMetas();
