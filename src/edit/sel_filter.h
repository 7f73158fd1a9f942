#pragma once
// TSelFilter: the test a filtered selection command puts to each line of the
// session's model: parts, colours, sub-file, building steps, the kind of file
// a reference uses and where the library keeps it. Built by each command and
// discarded after it.
#include <memory>
#include <vector>

#include "base/grow_array.h"

class TLDLine;
class TLDrawColor;
class TLDSubFile;
class TWorkPart;

// Where the library keeps the file a reference uses (libOriginAny: anywhere).
enum TLibOrigin : int { libOriginUser = 0, libOriginOfficial = 1, libOriginUnofficial = 2, libOriginAny = 4 };

class TSelFilter {
public:
    TSelFilter();
    ~TSelFilter();

    // Whether the line, which lies in the step, passes (inverted: fails).
    bool matches(const TLDLine* line, int step) const;

    bool visibleOnly = false;
    // Null: any part; otherwise one of them must accept the line.
    std::unique_ptr<std::vector<TWorkPart>> parts;
    // Null: any colour; otherwise the line's colour must be one of them.
    std::unique_ptr<TGrowArray<TLDrawColor*>> colours;
    const TLDSubFile* subFile = nullptr;
    const TLDSubFile* missingTarget = nullptr;
    TGrowArray<int> steps;   // empty: any step
    int libraryOrigin = libOriginAny;
    bool invert = false;
    bool missing = false;
    bool unofficial = false;
    bool alias = false;
    bool moved = false;
    bool shortcut = false;
    bool physicalColour = false;

private:
    bool passes(const TLDLine* line, int step) const;
    bool referencePasses(const TLDLine* line) const;
};
