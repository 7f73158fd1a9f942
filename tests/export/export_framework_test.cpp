// The export framework: a job over one frame or every frame of an animation
// under a progress dialog that can stop it, ending with one closing message;
// the question before it writes what the format cannot show; and the output
// files: the overwrite question, the temporary file renamed over the old one
// and the folders made on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/wide_string_list.h"
#include "export/export_camera_state.h"
#include "export/exporter.h"
#include "export/povray_export_options.h"
#include "support/byte_files.h"
#include "support/export_job_fakes.h"
#include "support/test_data.h"

namespace export_framework_test {

namespace fs = std::filesystem;
using vornik::test::readBytes;
using vornik::test::TempDir;
using vornik::test::TFakeExportFeedback;
using vornik::test::TFakeExportSource;

const std::string completed = "Export has completed successfully.";
const std::string cancelled = "Export was cancelled.";
const std::string failed = "Export failed.";
constexpr int placementOnly[] = {epMeshPlacement, epCount};

// A job that counts what the framework has it do and, when finishing,
// writes one text file.
class TCountingExporter : public TExporter {
public:
    TCountingExporter(const TExportOptions* options, bool forAnimation) : TExporter(options, forAnimation) {}

    using TExporter::ensureFolder;
    using TExporter::textureImageName;
    using TExporter::writeTextFile;

    std::vector<int> processed;   // the frames gathered
    int failingFrame = -1;
    int finished = 0;
    size_t statesAtFinish = 0;
    const int* supported = nullptr;

protected:
    std::string getLogName(bool) const override { return "Counting export"; }
    TWideString getCaption(bool animation) const override
    {
        return TWideString(animation ? "Animation job" : "View job");
    }
    int getExtraStepCount() const override { return 2; }
    const int* getSupportedProps() const override { return supported; }
    bool processFrame(bool& stop) override
    {
        if (!TExporter::processFrame(stop)) return false;
        if (stop) return true;
        processed.push_back(curFrame);
        return curFrame != failingFrame;
    }
    bool finish(bool&) override
    {
        finished++;
        statesAtFinish = states.size();
        return true;
    }
};

class ExportFramework : public ::testing::Test {
protected:
    ExportFramework() : path(TWideString((dir / "out" / "model.txt").string(), true)) {}

    TempDir dir;
    TPovRayExportOptions options{false};
    TWideString path;   // the job's file
    TFakeExportSource source;
    TFakeExportFeedback feedback;
};

TEST_F(ExportFramework, AJobRunsItsFramesAndEndsWithOneOutcomeMessage)
{
    struct Case {
        const char* name;
        bool forAnimation;
        bool hasAnimation;
        int frames;
        int cancelAtStep;
        int failingFrame;
        int failingSeek;
        const char* beginError;
        std::vector<int> processed;
        bool finished;
        std::vector<std::string> messages;
        const char* caption;
        int maximum;
    } cases[] = {
        {"still", false, false, 0, 0, -1, -1, "", {0}, true, {completed}, "View job", 3},
        {"animation job without an animation", true, false, 5, 0, -1, -1, "", {0}, true, {completed}, "View job", 3},
        {"animation", true, true, 4, 0, -1, -1, "", {0, 1, 2, 3}, true, {completed}, "Animation job", 6},
        {"cancelled in the third frame", true, true, 4, 3, -1, -1, "", {0, 1}, false, {cancelled}, "Animation job",
         6},
        {"cancelled still", false, false, 0, 1, -1, -1, "", {}, false, {cancelled}, "View job", 3},
        {"a frame fails", true, true, 4, 0, 1, -1, "", {0, 1}, false, {failed}, "Animation job", 6},
        {"no frames", true, true, 0, 0, -1, -1, "", {}, false, {failed}, "", 0},
        {"the animation cannot start", true, true, 4, 0, -1, -1, "The animation cannot be exported.", {}, false,
         {"The animation cannot be exported.", failed}, "", 0},
        {"a seek fails", true, true, 4, 0, -1, 2, "", {0, 1}, false, {failed}, "Animation job", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFakeExportSource caseSource;
        caseSource.hasAnimation = c.hasAnimation;
        caseSource.frames = c.frames;
        caseSource.failingSeek = c.failingSeek;
        caseSource.beginError = TWideString(c.beginError);
        TFakeExportFeedback caseFeedback;
        caseFeedback.cancelAtStep = c.cancelAtStep;
        TCountingExporter exporter(&options, c.forAnimation);
        exporter.failingFrame = c.failingFrame;

        const bool result = exporter.run(caseSource, caseFeedback, path);

        EXPECT_EQ(result, c.messages.back() != failed);
        EXPECT_EQ(exporter.processed, c.processed);
        EXPECT_EQ(exporter.finished, c.finished ? 1 : 0);
        EXPECT_EQ(caseFeedback.messages, c.messages);
        EXPECT_EQ(caseFeedback.progressTitle, c.caption);
        EXPECT_EQ(caseFeedback.progressMaximum, c.maximum);
        EXPECT_FALSE(caseFeedback.open);
        // Whatever the outcome, the animation is given back as it was.
        EXPECT_EQ(caseSource.ended, caseSource.began);
        EXPECT_EQ(caseSource.began, c.hasAnimation && c.forAnimation);
        // The walks follow what a played animation shows and hides.
        EXPECT_EQ(caseSource.gathered, static_cast<int>(c.processed.size()));
        EXPECT_EQ(caseSource.walkedAnimation, c.hasAnimation && c.forAnimation && !c.processed.empty());
    }
}

// A frame rate of the options' own plays the animation at that rate, so its
// frames are that many a second; the animation's own rate, or none, leaves
// it; an interval's frames cannot be played at another rate.
TEST_F(ExportFramework, TheOptionsFrameRateTakesThePlaceOfTheAnimationsOutsideAnInterval)
{
    const std::string intervalError = "Can not override frame rate while an interval is active.";
    struct Case {
        const char* name;
        int optionsFps;
        bool interval;
        std::vector<int> overrides;
        int processed;
        std::vector<std::string> messages;
    } cases[] = {
        {"no rate of its own", 0, false, {}, 20, {completed}},
        {"below one", -3, false, {}, 20, {completed}},
        {"the animation's own rate", 10, false, {}, 20, {completed}},
        {"twice the rate", 20, false, {20}, 40, {completed}},
        {"half the rate", 5, false, {5}, 10, {completed}},
        {"another rate with an interval", 20, true, {}, 0, {intervalError, failed}},
        {"the own rate with an interval", 10, true, {}, 20, {completed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPovRayExportOptions aniOptions(true);
        aniOptions.fps = c.optionsFps;
        TFakeExportSource caseSource;
        caseSource.hasAnimation = true;
        caseSource.fps = 10;
        caseSource.frames = 20;
        caseSource.interval = c.interval;
        TFakeExportFeedback caseFeedback;
        TCountingExporter exporter(&aniOptions, true);

        EXPECT_EQ(exporter.run(caseSource, caseFeedback, path), c.messages.back() != failed);
        EXPECT_EQ(caseSource.overrides, c.overrides);
        EXPECT_EQ(static_cast<int>(exporter.processed.size()), c.processed);
        EXPECT_EQ(caseFeedback.messages, c.messages);
        // The refusal comes before the progress dialog opens.
        EXPECT_EQ(caseFeedback.progressTitle, c.processed > 0 ? "Animation job" : "");
        // The animation gets its own rate back however the job ended.
        EXPECT_TRUE(caseSource.ended);
    }
}

TEST_F(ExportFramework, AProgressStepNamesItsFrame)
{
    source.hasAnimation = true;
    source.frames = 2;
    TCountingExporter exporter(&options, true);
    ASSERT_TRUE(exporter.run(source, feedback, path));
    EXPECT_EQ(feedback.steps,
              (std::vector<std::string>{"Starting, please wait.", "Gathering information for frame 1 of 2.",
                                        "Gathering information for frame 2 of 2."}));
}

TEST_F(ExportFramework, WhatTheFormatCannotShowIsAskedForBeforeItIsWritten)
{
    struct Case {
        const char* name;
        std::vector<double> fovs;
        const int* supported;
        std::vector<TExportFeedback::TAnswer> answers;
        bool asked;
        int finished;
        std::string message;
    } cases[] = {
        {"a changing field of view, declined", {30.0, 60.0}, placementOnly, {TExportFeedback::answerNo}, true, 0,
         cancelled},
        {"a changing field of view, accepted", {30.0, 60.0}, placementOnly, {TExportFeedback::answerYes}, true, 1,
         completed},
        {"a field of view that changes below the 7th decimal", {30.0, 30.00000001}, placementOnly, {}, false, 1,
         completed},
        {"every kind supported", {30.0, 60.0}, nullptr, {}, false, 1, completed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFakeExportSource caseSource;
        caseSource.hasAnimation = true;
        caseSource.frames = 3;
        caseSource.cameraFovs = c.fovs;
        TFakeExportFeedback caseFeedback;
        caseFeedback.answers.assign(c.answers.begin(), c.answers.end());
        TCountingExporter exporter(&options, true);
        exporter.supported = c.supported;

        EXPECT_TRUE(exporter.run(caseSource, caseFeedback, path));
        EXPECT_EQ(exporter.finished, c.finished);
        EXPECT_EQ(caseFeedback.messages, std::vector<std::string>{c.message});
        ASSERT_EQ(caseFeedback.questions.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(caseFeedback.questions[0],
                      "The export format does not support all needed properties, continue anyway?\n\n"
                      "Animated camera field of view is not supported.");
        }
    }
}

TEST_F(ExportFramework, ARunStartsFromNothingWhateverTheRunBeforeGathered)
{
    source.hasAnimation = true;
    source.frames = 3;
    TCountingExporter exporter(&options, true);
    ASSERT_TRUE(exporter.run(source, feedback, path));
    const size_t firstStates = exporter.statesAtFinish;
    source.current = 0;
    ASSERT_TRUE(exporter.run(source, feedback, path));
    // One camera and the default light, each with one record over the frames.
    EXPECT_EQ(firstStates, 2u);
    EXPECT_EQ(exporter.statesAtFinish, firstStates);
    EXPECT_TRUE(exporter.states.empty());
}

TEST_F(ExportFramework, AFileIsReplacedOnlyAfterTheQuestionAndThroughATemporaryFile)
{
    struct Case {
        const char* name;
        bool exists;
        bool ask;
        std::vector<TExportFeedback::TAnswer> answers;
        bool written;
        std::string content;
        size_t questions;
    } cases[] = {
        {"a new file", false, true, {}, true, "new\n", 0},
        {"an old file, yes", true, true, {TExportFeedback::answerYes}, true, "new\n", 1},
        {"an old file, no", true, true, {TExportFeedback::answerNo}, false, "old", 1},
        {"an old file, not asked", true, false, {}, true, "new\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const fs::path file = caseDir / "scene.txt";
        if (c.exists) std::ofstream(file) << "old";
        TFakeExportFeedback caseFeedback;
        caseFeedback.answers.assign(c.answers.begin(), c.answers.end());
        // The writers ask through the job's feedback, which only run sets.
        struct TWriting : TCountingExporter {
            using TCountingExporter::TCountingExporter;
            bool write(TExportFeedback& with, const std::string& path, bool ask)
            {
                feedback = &with;
                TWideStringList lines;
                lines.add(TWideString("new"));
                return writeTextFile(lines, path, ask);
            }
        } writer(&options, false);

        EXPECT_EQ(writer.write(caseFeedback, file.string(), c.ask), c.written);
        EXPECT_EQ(readBytes(file), c.content);
        EXPECT_TRUE(writer.errorText.isEmpty());
        EXPECT_EQ(caseFeedback.questions.size(), c.questions);
        if (c.questions) EXPECT_EQ(caseFeedback.questions[0], "File \"" + file.string() + "\" exists, overwrite?");
        // Nothing but the file itself is left in the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(caseDir.path()), fs::directory_iterator()), 1);
    }
}

TEST_F(ExportFramework, AWriteThatFailsLeavesWhatWasThereAndNoTemporaryFile)
{
    // A folder of the file's name cannot be replaced by the file.
    const fs::path taken = dir / "taken.txt";
    fs::create_directories(taken / "inside");
    struct TWriting : TCountingExporter {
        using TCountingExporter::TCountingExporter;
        bool write(const std::string& path)
        {
            TWideStringList lines;
            lines.add(TWideString("new"));
            return writeTextFile(lines, path, false);
        }
    } writer(&options, false);

    EXPECT_FALSE(writer.write(taken.string()));
    EXPECT_EQ(writer.errorText.toUTF8(), "Could not create or write \"" + taken.string() + "\"");
    EXPECT_TRUE(fs::is_directory(taken / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(ExportFramework, AFolderIsMadeWithItsParentsUnlessAFileStandsInItsWay)
{
    TCountingExporter exporter(&options, false);
    const fs::path nested = dir / "a" / "b" / "c";
    EXPECT_TRUE(exporter.ensureFolder(nested.string()));
    EXPECT_TRUE(fs::is_directory(nested));

    std::ofstream(dir / "file") << "x";
    const fs::path blocked = dir / "file" / "sub";
    EXPECT_FALSE(exporter.ensureFolder(blocked.string()));
    EXPECT_EQ(exporter.errorText.toUTF8(),
              "Could not create folder (or one of its parents) \"" + blocked.string() + "\"");
}

TEST_F(ExportFramework, AnExportWhoseFolderCannotBeMadeFailsWithTheFolderMessage)
{
    std::ofstream(dir / "file") << "x";
    path = TWideString((dir / "file" / "model.txt").string(), true);
    TCountingExporter exporter(&options, false);
    EXPECT_FALSE(exporter.run(source, feedback, path));
    const std::string folderError =
        "Could not create folder (or one of its parents) \"" + (dir / "file").string() + "\"";
    EXPECT_EQ(feedback.messages, (std::vector<std::string>{folderError, failed}));
    EXPECT_TRUE(exporter.processed.empty());
}

// The writers of the scene formats' other files, on the job's feedback.
struct TOutputWriter : TCountingExporter {
    TOutputWriter(const TExportOptions* options, TExportSource& on, TExportFeedback& with)
        : TCountingExporter(options, false)
    {
        source = &on;
        feedback = &with;
    }
    using TCountingExporter::copyFileTo;
    using TCountingExporter::writeBinaryFile;
    using TCountingExporter::writeTextureImages;
};

TEST_F(ExportFramework, BinaryFilesAndCopiesAreWrittenWholeAfterTheQuestion)
{
    TOutputWriter writer(&options, source, feedback);
    const fs::path binary = dir / "scene.bin";
    EXPECT_TRUE(writer.writeBinaryFile({{'a', 'b'}, {}, {'c'}}, binary.string(), true));
    EXPECT_EQ(readBytes(binary), "abc");

    const fs::path copy = dir / "copy.bin";
    std::ofstream(copy) << "old";
    feedback.answers = {TExportFeedback::answerNo, TExportFeedback::answerYes};
    EXPECT_FALSE(writer.copyFileTo(binary.string(), copy.string(), true));
    EXPECT_EQ(readBytes(copy), "old");
    EXPECT_TRUE(writer.errorText.isEmpty());
    EXPECT_TRUE(writer.copyFileTo(binary.string(), copy.string(), true));
    EXPECT_EQ(readBytes(copy), "abc");

    const fs::path missing = dir / "missing.bin";
    EXPECT_FALSE(writer.copyFileTo(missing.string(), (dir / "copy2.bin").string(), true));
    EXPECT_EQ(writer.errorText.toUTF8(),
              "Could not copy file \"" + missing.string() + "\" to \"" + (dir / "copy2.bin").string() + "\"");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST_F(ExportFramework, TextureImagesAreWrittenInTheirOrderUntilOneFails)
{
    const std::string names[] = {"first", "second", "third"};
    struct Case {
        const char* failing;
        std::vector<std::string> files;
        bool written;
    } cases[] = {{"", {"model-texImg0.png", "model-texImg1.png", "model-texImg2.png"}, true},
                 {"second", {"model-texImg0.png"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        TempDir caseDir;
        source.failingTexture = c.failing;
        TOutputWriter writer(&options, source, feedback);
        for (const std::string& name : names) writer.textures.push_back(&name);

        EXPECT_EQ(writer.writeTextureImages(caseDir.path().string(), "model", true), c.written);
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(caseDir.path())) {
            files.push_back(entry.path().filename().string());
        }
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, c.files);
        EXPECT_EQ(readBytes(caseDir / "model-texImg0.png"), "first");
    }
}

TEST_F(ExportFramework, TextureImagesAreNumberedWithTheDigitsOfTheLastOne)
{
    struct Case {
        int textures;
        int index;
        const char* name;
    } cases[] = {{1, 0, "model-texImg0.png"}, {10, 9, "model-texImg9.png"}, {11, 3, "model-texImg03.png"},
                 {12, 11, "model-texImg11.png"}, {101, 7, "model-texImg007.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCountingExporter exporter(&options, false);
        static int records[200];
        for (int i = 0; i < c.textures; ++i) exporter.textures.push_back(&records[i]);
        EXPECT_EQ(exporter.textureImageName("model", c.index), c.name);
    }
}

}  // namespace export_framework_test
