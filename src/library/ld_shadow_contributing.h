#pragma once
// The "CONTRIBUTING.md" of a folder shadow library keeps two tables by hand
// and program: the snap "ID's" and "Groups" that its files use, one row per
// name ("- **name**: description"). These operations rewrite the tables from
// the names in use, keeping the descriptions written by hand.
#include "base/grow_array.h"
#include "base/wide_string.h"

class TLDShadowLibrary;
class TWideStringList;

// Rewrites both tables of the file at the path; every step reports into the
// message list. False, leaving the file as it was, when it is missing,
// unreadable, lacks a section or cannot be written.
bool updateContributingFile(const TLDShadowLibrary& shadow, const TWideString& path, TWideStringList& messages);

// Rewrites the table of one section in the lines: the section starts at the
// first line that ends with its name, its table at the third line after that
// and runs to the next line that begins with "#". missing grows by the rows
// left without a description. False, with nothing changed, without the section.
bool updateContributingSection(const TWideString& sectionName, TWideStringList& lines, const TWideStringList& names,
                               int& missing);

// The group and ID name indices of the snap metas in the open files whose
// shadow library is this one, each once, in order of first use. Waits for the
// file loads first.
void collectShadowSnapIndices(const TLDShadowLibrary& shadow, TGrowArray<int>& groups, TGrowArray<int>& ids);
