#pragma once
// Small models for the render helper's tests: a main model that places parts
// of the same document, the parts prepared on the test's thread and set ready
// as the GUI thread does after a preparation job.
#include <string>
#include <vector>

#include "ldraw/documents/document_fixture.h"
#include "edit/ld_sub_file_render_helper.h"
#include "library/ld_job_result.h"

namespace vornik::test {

// "1 <colour> x y z <identity> <name>"
inline std::string placeAt(const std::string& colour, double x, double y, double z, const std::string& name)
{
    return "1 " + colour + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) +
           " 1 0 0 0 1 0 0 0 1 " + name;
}

// A flat square part of half size h in the z = 0 plane with an edge line
// along its bottom and a conditional line upright beside it, two units off
// its right side (outside the face, so that no depth test decides it).
inline std::vector<std::string> squarePart(const std::string& name, int h, const std::string& faceColour = "16")
{
    const std::string s = std::to_string(h);
    const std::string m = "-" + s;
    const std::string beside = std::to_string(h + 2);
    return {"0 FILE " + name,
            "0 " + name,
            "0 Name: " + name,
            "0 !LDRAW_ORG Part",
            "4 " + faceColour + " " + m + " " + m + " 0 " + s + " " + m + " 0 " + s + " " + s + " 0 " + m + " " + s + " 0",
            "2 24 " + m + " " + m + " 0 " + s + " " + m + " 0",
            "5 24 " + beside + " " + m + " 0 " + beside + " " + s + " 0 " + s + " 0 1 " + s + " 0 -1"};
}

inline std::vector<std::string> joined(std::vector<std::vector<std::string>> blocks)
{
    std::vector<std::string> all;
    for (const auto& block : blocks) all.insert(all.end(), block.begin(), block.end());
    return all;
}

class RenderHelperFixture : public DocumentFixture {
protected:
    // Loads the document; every part-level sub-file is prepared and set
    // ready, every other sub-file set ready.
    TLDSubFile* loadModel(const std::vector<std::string>& lines)
    {
        doc = loadText("model.mpd", lines);
        for (TLDSubFile* subFile : doc->subFiles) {
            if (subFile->isPartLevel) { EXPECT_TRUE(subFile->prepData()); }
            subFile->state = sfReady;
        }
        return doc->subFiles[0];
    }
    TLDSubFile* named(const std::string& name) const
    {
        for (TLDSubFile* subFile : doc->subFiles) {
            if (subFile->name.toUTF8() == name) return subFile;
        }
        return nullptr;
    }
    // The preparation requests waiting in the library's job results.
    int prepRequests(const TLDSubFile* subFile)
    {
        int n = 0;
        for (const TLDJobResult* result : manager.jobResults) {
            if (result->kind == jrPrepRequest && result->subFile == subFile) n++;
        }
        return n;
    }

    TLDFile* doc = nullptr;
};

}  // namespace vornik::test
