// Save as on a real model: the whole document is written under the new name,
// also when nothing in it was changed, and LeoCAD reads the written file with
// the pieces the model places.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell/env_manager.h"
#include "app/shell/save_name_test.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/leocad_check.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::readBytes;
using vornik::test::TScopedGlobal;

// The save dialog answers with one name, put to the dialog's name test.
class TSaveAsEnv : public TEnvManager {
public:
    bool runFileSaveDlg(const TWideString&, const TWideString&, TWideString& path, TSaveNameTest* test) override
    {
        const TWideString candidate(name, true);
        if (test && !test->accept(candidate)) return false;
        path = candidate;
        return true;
    }
    std::string name;
};

class FileCommandsRealDataTest : public vornik::test::DocumentFixture {
protected:
    TSaveAsEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TEditManager edit;
    TScopedGlobal<TEditManager> useEdit{editMan, &edit};
};

TEST_F(FileCommandsRealDataTest, SaveAsWritesTheWholeUnchangedModelUnderItsNewName)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::filesystem::path original = dir / "truck.mpd";
    std::filesystem::copy_file(dataDir / "models" / "889-1-RadarTruck.mpd", original);
    const int parts = vornik::test::countPlacedParts(readBytes(original));
    TLDFile* file = load(original);
    TEditManagerSession* session = edit.newSession(file->subFiles[0], false);
    const std::filesystem::path copy = dir / "truck-copy.mpd";
    env.name = copy.string();

    ASSERT_TRUE(edit.saveSessionFile(session, true, nullptr));
    ASSERT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(file->fileName.toUTF8(), "truck-copy.mpd");
    EXPECT_EQ(vornik::test::countPlacedParts(readBytes(copy)), parts);
    EXPECT_FALSE(file->needsSave);

    const std::string unavailable = vornik::test::leoCadUnavailable();
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
    const std::filesystem::path library = dataDir / "ldraw" / "complete.zip";
    EXPECT_EQ(vornik::test::leoCadPieceCount(dir.path(), library, copy), parts) << readBytes(dir / "leocad.log");
}

}  // namespace
