/*
 * Builds one document in memory, writes it to the temporary folder and loads it before each test,
 * so that tests can ask its sub-files questions by name. The models come first and the parts
 * follow, each part made by one helper as a FILE block. Once the load is done, the dependencies of
 * each sub-file are checked, and after that a test looks sub-files up and compares lists of them
 * by name.
 */
#pragma once
// The fixture of the header answer tests: a document of parts and sub-models
// with HINTS, MIRROR_INFO and !PREVIEW lines, loaded and checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_fixture.h"
#include "sample_lines.h"

namespace vornik::test {

using Lines = std::vector<std::string>;

inline const char* const quarterTurn = "0 0 -1 0 1 0 1 0 0";

// A part of the document: its FILE, title and type lines, then the body.
inline Lines answerPart(const std::string& name, const std::string& type, const Lines& body = {tri})
{
    // The FILE line has to come first, since it opens the sub-file that the lines after it belong
    // to.
    Lines lines = {"0 FILE " + name, "0 " + name, "0 !LDRAW_ORG " + type};
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

inline TLDSubFile* subFileOf(TLDFile* file, const char* name)
{
    TWideString text(name);
    return file->findSubFile(text);
}

class HeaderAnswersTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // loop1.ldr and loop2.ldr refer to each other, so whatever walks the references meets a
        // cycle; each also uses one part.
        Lines all = {"0 FILE main.ldr", "0 Main", ref("plain.dat"), ref("sub.ldr"),
                     "0 FILE sub.ldr", "0 Sub", ref("turned.dat"), ref("plain.dat"),
                     "0 FILE loop1.ldr", "0 Loop", ref("loop2.ldr"), ref("plain.dat"),
                     "0 FILE loop2.ldr", "0 Loop", ref("loop1.ldr"), ref("turned.dat")};
        const Lines parts[] = {
            answerPart("plain.dat", "Part"),
            answerPart("turned.dat", "Part", {"0 !VORNIK HINTS [binOri=0 0 1 0 1 0 -1 0 0]", ref("prim.dat")}),
            // The identity HINTS leaves the orientation to the !PREVIEW line.
            answerPart("previewed.dat", "Part",
                       {"0 !PREVIEW 16 5 -8 3 " + std::string(quarterTurn),
                        "0 !VORNIK HINTS [fakeSeam=no] [binOri=1 0 0 0 1 0 0 0 1]", tri}),
            answerPart("prim.dat", "Primitive"),
            answerPart("seamed.dat", "Primitive", {"0 !VORNIK HINTS [fakeSeam=yes]", tri}),
            answerPart("s01.dat", "Subpart"),
            answerPart("flex.dat", "Part Flexible_Section"),
            answerPart("mirrored.dat", "Part", {"0 !VORNIK MIRROR_INFO [posCor=0 4 -2]", tri}),
            answerPart("moved.dat", "Part", {ref("mirrored.dat")}),
        };
        for (const Lines& block : parts) all.insert(all.end(), block.begin(), block.end());
        file = loadText("answers.mpd", all);
        // main.ldr refers to blocks further down, so the check waits until the whole document is
        // loaded.
        for (TLDSubFile* subFile : file->subFiles) subFile->checkDependencies();
    }

    TLDSubFile* named(const char* name)
    {
        // EXPECT does not end the test, so an unknown name is reported and null still goes back to
        // the caller.
        TLDSubFile* subFile = subFileOf(file, name);
        EXPECT_NE(subFile, nullptr) << name;
        return subFile;
    }

    static std::vector<std::string> names(const TGrowArray<TLDSubFile*>& list)
    {
        std::vector<std::string> out;
        for (TLDSubFile* subFile : list) out.push_back(subFile->name.toUTF8());
        return out;
    }

    // Owned by the base fixture, which deletes it in TearDown.
    TLDFile* file = nullptr;
};

}  // namespace vornik::test
