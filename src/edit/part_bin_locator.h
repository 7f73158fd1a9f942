#pragma once
// Where the editing sessions ask the part bin to show a part: the bins lie
// above the sessions, so the part bin window puts its locate here while it
// is the active one and takes it away when it goes.
class TLDSubFile;

// True when the part bin holds the sub-file and shows it.
using TPartBinLocator = bool (*)(TLDSubFile* subFile);

// Null while no part bin window can locate.
extern TPartBinLocator partBinLocator;

constexpr char partNotInBinText[] = "Part \"%s\" is not present in the partBin";
