// The path part templates the program ships: each loads as a path part
// without a complaint, every meta of it is written back as the file has it,
// its caps and skins find their donor parts in the official library, and
// the length the template is shipped with is one of its own length choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flex/cap_props.h"
#include "flex/path.h"
#include "flex/path_length_fit.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_content_meta_line.h"
#include "flex/vnk_path_length_meta_line.h"
#include "flex/vnk_path_point_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/load_log.h"
#include "ldraw/lines/vnk_content_meta_line.h"
#include "meta_line_parsing.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::writtenText;

const fs::path templatesDir = VORNIK_TEMPLATES_SEED_DIR;

struct TShippedTemplate {
    const char* file;
    const char* description;
    const char* capPart;
    const char* skinPart;
    const char* shippedLength;  // the part name of the length it is shipped with, empty for any length
};

const TShippedTemplate shipped[] = {
    {"flexible_hose.dat", "Flexible hose", "u9053.dat", "77.dat", "76348.dat"},
    {"ribbed_tube.dat", "Ribbed tube", "71944k01.dat", "71944k02.dat", "71944.dat"},
    {"cable.dat", "Cable", "342.dat", "343.dat", ""},
};

// The lines of a file as they stand, without their line ends.
std::vector<std::string> fileLines(const fs::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class ShippedPathTemplates : public vornik::test::GeneratedContentTest {};

TEST_F(ShippedPathTemplates, LoadAsPathPartsWhoseMetasReadBackAndWhoseDonorsAreOfficialParts)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    useSearchPaths({"off -> " + (data / "ldraw" / "complete.zip").string()}, 3);
    for (const TShippedTemplate& t : shipped) {
        SCOPED_TRACE(t.file);
        const size_t logBefore = logText().size();
        TLDSubFile* sf = openLoaded(templatesDir / t.file);
        ASSERT_NE(sf, nullptr);
        std::vector<std::string> problems;
        for (const vornik::test::TLoadMessage& message : vornik::test::loadMessages(logText().substr(logBefore))) {
            if (message.level <= logLevelWarning) problems.push_back(message.brief());
        }
        EXPECT_EQ(problems, std::vector<std::string>{});
        EXPECT_EQ(sf->getDescription().toUTF8(), t.description);
        auto* path = dynamic_cast<TPath*>(sf->contentHandler.get());
        ASSERT_NE(path, nullptr) << "not a path part";
        path->refreshMetas();

        // Every meta is active and written back exactly as the file has it.
        const std::vector<std::string> lines = fileLines(templatesDir / t.file);
        int metas = 0;
        for (int i = 0; i < sf->lineCount; i++) {
            // The CONTENT line is the path's own, which knows the path's keys.
            const TLDLine* line = sf->getLine(i);
            if (dynamic_cast<const TVNKContentMetaLine*>(line)) line = path->getContentMeta();
            const std::string text = writtenText(*line);
            if (!text.starts_with("0 !VORNIK ")) continue;
            metas++;
            EXPECT_EQ(line->state, lsActive) << text;
            EXPECT_NE(std::find(lines.begin(), lines.end(), text), lines.end()) << "written differently: " << text;
        }
        EXPECT_EQ(metas, 1 + path->points.count + path->caps.count + path->skins.count + path->lengthMetas.count);

        ASSERT_EQ(path->points.count, 2);
        ASSERT_EQ(path->caps.count, 2);
        ASSERT_EQ(path->skins.count, 1);
        // One cap at each end, each of an official part.
        std::vector<TPathCapSpec> caps;
        for (TVNKPathCapMetaLine* cap : path->caps) {
            TPathCapProps props;
            cap->getProps(props);
            caps.push_back({props.group, props.extraLen});
            EXPECT_EQ(cap->getRefName().toUTF8(), t.capPart);
            TLDSubFile* donor = cap->getRefSubFile();
            ASSERT_NE(donor, nullptr);
            EXPECT_NE(donor->state.load(), sfMissing) << t.capPart;
            EXPECT_EQ(donor->file->locationKind, lkOffLibParts) << t.capPart;
        }
        EXPECT_NE(caps[0].group, caps[1].group);
        TVNKPathSkinMetaLine* skin = path->skins[0];
        EXPECT_EQ(skin->getRefName().toUTF8(), t.skinPart);
        ASSERT_NE(skin->getRefSubFile(), nullptr);
        EXPECT_NE(skin->getRefSubFile()->state.load(), sfMissing) << t.skinPart;
        EXPECT_EQ(skin->getRefSubFile()->file->locationKind, lkOffLibParts) << t.skinPart;

        // The straight path between the two points with its ends' extras
        // chooses the constraint the template is shipped with.
        const TMatrix& first = path->points[0]->posOri;
        const TMatrix& last = path->points[1]->posOri;
        const double straight =
            std::hypot(last[12] - first[12], last[13] - first[13], last[14] - first[14]);
        std::vector<TPathLengthSpec> specs;
        for (TVNKPathLengthMetaLine* length : path->lengthMetas) specs.push_back(length->spec());
        TPathStatus status;
        const TPathLengthChoice choice =
            selectLengthConstraint(specs, straight, pathLengthExtras(caps, pldMm, 0).total(), status);
        if (*t.shippedLength) {
            ASSERT_GE(choice.index, 0);
            EXPECT_EQ(path->lengthMetas[choice.index]->props.partName.toUTF8(), t.shippedLength);
            EXPECT_DOUBLE_EQ(choice.targetLength, straight) << "the shipped length fits as it is";
        } else {
            EXPECT_EQ(choice.index, -1);
        }
        // Every named length is a part of the official library.
        for (TVNKPathLengthMetaLine* length : path->lengthMetas) {
            TLDSubFile* part = manager.getSubFile(length->props.partName, TWideString(), nullptr, nullptr, false, false);
            EXPECT_NE(part, nullptr) << length->props.partName.toUTF8();
        }
    }
}

}  // namespace
