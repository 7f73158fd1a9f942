#pragma once
// A small multi-part document whose references form a chain, for the tests of
// line paths and of hot line objects:
//
//   main.ldr:  0 FILE main.ldr
//              0 Main model
//              1 4 10 0 0 1 0 0 0 1 0 0 0 1 sub.ldr          (red, moved along x)
//   sub.ldr:   0 FILE sub.ldr
//              0 Sub model
//              1 16 0 20 0 0 0 1 0 1 0 -1 0 0 leaf.ldr       (inherits, turned about y)
//   leaf.ldr:  0 FILE leaf.ldr
//              0 Leaf model
//              1 2 0 0 5 1 0 0 0 1 0 0 0 1 3001.dat          (green brick)
//              0 // a plain comment
//
// The path [main ref, sub ref, leaf ref] addresses the brick.
#include <string>

#include <gtest/gtest.h>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/line_path.h"
#include "library/ld_library_manager.h"
#include "line_test_doubles.h"
#include "support/scoped_global.h"

namespace vornik::test {

// A point placed by a matrix, and a point compared with its expected place.
inline TVec3d place(const TMatrix& m, const TVec3d& p)
{
    TVec3d out = p;
    out.transform(m);
    return out;
}

inline void expectNear(const TVec3d& actual, const TVec3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// The twelve numbers of a type-1 line applied to a point as LDraw defines them
// (x' = a x + b y + c z + x0 ...), independent of TMatrix.
inline TVec3d applyLDraw(const double (&n)[12], const TVec3d& p)
{
    return {n[3] * p.x + n[4] * p.y + n[5] * p.z + n[0], n[6] * p.x + n[7] * p.y + n[8] * p.z + n[1],
            n[9] * p.x + n[10] * p.y + n[11] * p.z + n[2]};
}

inline constexpr double mainPlacement[12] = {10, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
inline constexpr double subPlacement[12] = {0, 20, 0, 0, 0, 1, 0, 1, 0, -1, 0, 0};
inline constexpr double leafPlacement[12] = {0, 0, 5, 1, 0, 0, 0, 1, 0, 0, 0, 1};

// Owns a library manager for the colours and the part placeholder; the
// document's references are resolved against it.
class TRefChain {
public:
    TRefChain()
    {
        file.isMPD = true;
        main = file.mainNamed("main.ldr");
        main->fileLine = add("0 FILE main.ldr");
        main->updatePathDepsCore();
        add("0 Main model");
        mainRef = static_cast<TLDRefLine*>(add("1 4 10 0 0 1 0 0 0 1 0 0 0 1 sub.ldr"));
        sub = file.addBlock("sub.ldr");
        add("0 Sub model");
        subRef = static_cast<TLDRefLine*>(add("1 16 0 20 0 0 0 1 0 1 0 -1 0 0 leaf.ldr"));
        leaf = file.addBlock("leaf.ldr");
        add("0 Leaf model");
        leafRef = static_cast<TLDRefLine*>(add("1 2 0 0 5 1 0 0 0 1 0 0 0 1 3001.dat"));
        leafComment = add("0 // a plain comment");
        for (TLDRefLine* ref : {mainRef, subRef, leafRef}) ref->setRefName(nullptr);
        for (TLDSubFile* subFile : {main, sub, leaf}) subFile->headerInfo.update();
        brick = leafRef->getRefSubFile();
    }
    TRefChain(const TRefChain&) = delete;
    TRefChain& operator=(const TRefChain&) = delete;

    // The path [main ref, sub ref, leaf ref] or a part of it.
    TLinePath pathTo(TLDLine* last) const
    {
        TLinePath path;
        for (TLDLine* line : {static_cast<TLDLine*>(mainRef), static_cast<TLDLine*>(subRef),
                              static_cast<TLDLine*>(leafRef)}) {
            path.add(line);
            if (line == last) return path;
        }
        path.add(last);
        return path;
    }
    TLinePath fullPath() const { return pathTo(leafRef); }

    TLDLibraryManager library;
    TTestFile file{"chain.mpd"};
    TLDSubFile* main;
    TLDSubFile* sub;
    TLDSubFile* leaf;
    TLDSubFile* brick = nullptr;   // the missing-part placeholder of 3001.dat
    TLDRefLine* mainRef;
    TLDRefLine* subRef;
    TLDRefLine* leafRef;
    TLDLine* leafComment;
    // Set before the constructor resolves the chain, put back first.
    vornik::test::TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};

    // Reads a line into the last sub-file (the leaf once the chain is built);
    // references are resolved.
    TLDLine* add(const char* text)
    {
        TWideString rest;
        TLDLine* line = createLineFromText(&file, nullptr, TWideString(text), rest);
        line->parseText(rest, false, nullptr);
        file.appendLine(line);
        if (brick) line->setRefName(nullptr);
        return line;
    }
};

}  // namespace vornik::test
