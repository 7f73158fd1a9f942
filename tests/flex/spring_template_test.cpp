// The spring template the program ships: it loads as a spring part without a
// complaint, every meta of it is written back as the file has it, and its
// coil fills the room between its points, with solid windings at both ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flex/spring.h"
#include "flex/vnk_spring_content_meta_line.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/load_log.h"
#include "ldraw/lines/vnk_content_meta_line.h"
#include "meta_line_parsing.h"

namespace {

namespace fs = std::filesystem;

class ShippedSpringTemplate : public vornik::test::GeneratedContentTest {};

TEST_F(ShippedSpringTemplate, LoadsAsASpringWhoseMetasReadBackAndWhoseCoilFits)
{
    const fs::path file = fs::path(VORNIK_TEMPLATES_SEED_DIR) / "coil_spring.dat";
    const size_t logBefore = logText().size();
    TLDSubFile* sf = openLoaded(file);
    ASSERT_NE(sf, nullptr);
    std::vector<std::string> problems;
    for (const vornik::test::TLoadMessage& message : vornik::test::loadMessages(logText().substr(logBefore))) {
        if (message.level <= logLevelWarning) problems.push_back(message.brief());
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_EQ(sf->getDescription().toUTF8(), "Coil spring");
    auto* spring = dynamic_cast<TSpring*>(sf->contentHandler.get());
    ASSERT_NE(spring, nullptr) << "not a spring part";

    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    int metas = 0;
    for (int i = 0; i < sf->lineCount; i++) {
        const TLDLine* line = sf->getLine(i);
        // The CONTENT line is the spring's own, which knows the coil's keys.
        if (dynamic_cast<const TVNKContentMetaLine*>(line)) line = spring->getContentMeta();
        const std::string text = vornik::test::writtenText(*line);
        if (!text.starts_with("0 !VORNIK ")) continue;
        metas++;
        EXPECT_EQ(line->state, lsActive) << text;
        EXPECT_NE(std::find(lines.begin(), lines.end(), text), lines.end()) << "written differently: " << text;
    }
    spring->refreshMetas();
    EXPECT_EQ(metas, 1 + spring->points.count + spring->sections.count);

    ASSERT_TRUE(spring->prepareGeometry(nullptr));
    EXPECT_TRUE(spring->geometry.valid);
    EXPECT_TRUE(spring->geometry.fits());
    // The end windings lie solid: one and a half turns of a wire 1.5 thick.
    ASSERT_EQ(spring->geometry.sectionLengths.size(), 3u);
    EXPECT_DOUBLE_EQ(spring->geometry.sectionLengths[0], 2.25);
    EXPECT_DOUBLE_EQ(spring->geometry.sectionLengths[2], 2.25);
}

}  // namespace
