// The OpenGL image export over the framework: one picture for a view, one
// numbered picture per animation frame, each rendered with the options' edges
// and anti-aliasing into buffers made before the first, asked for before an
// old one is replaced, and written through a temporary file, so a failed
// picture leaves nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "export/opengl_export_options.h"
#include "export/opengl_exporter.h"
#include "support/byte_files.h"
#include "support/export_job_fakes.h"
#include "support/test_data.h"

namespace opengl_exporter_test {

namespace fs = std::filesystem;
using vornik::test::readBytes;
using vornik::test::TempDir;
using vornik::test::TFakeExportFeedback;
using vornik::test::TFakeExportSource;

// Runs TOpenGLExporter with a fake source in place of the view or animation and a fake feedback in
// place of the user, then compares the files on disk with what the fakes recorded. The fake
// picture is a text naming its frame, size and samples, so a file's content tells what was
// rendered into it. Looping tests make a new source, feedback and exporter for each case, so no
// record carries over. run returns true for a cancelled export as well, so the messages have to
// tell the two apart. Names are sorted because a directory is listed in no fixed order.
std::vector<std::string> folderNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test its own temporary folder and a job path two folders below it. Neither of those
// folders is made here, so a picture found there shows that the exporter made them.
class OpenGLExporter : public ::testing::Test {
protected:
    OpenGLExporter()
    {
        options.width = 320;
        options.height = 200;
        path = TWideString((folder / "shot.png").string(), true);
    }

    // Has to stay before folder, whose initializer uses it: members are initialized in the order
    // they are declared.
    TempDir dir;
    fs::path folder = dir / "pictures" / "new";
    TOpenGLExportOptions options{false};
    TWideString path;   // the job's file
    TFakeExportSource source;
    TFakeExportFeedback feedback;
};

TEST_F(OpenGLExporter, PictureNamesFollowTheJobAndThePaddingOfTheLastFrame)
{
    // The number is padded to the width of the last frame's number, which is frames - 1: 10 frames
    // end at 9 and need one digit, 11 end at 10 and need two, and 250 end at 249, so frame 7
    // becomes 007. Only an animation job numbers its files. A missing extension is added, and
    // ".PNG" comes out as ".png".
    struct Case {
        const char* fileName;
        bool forAnimation;
        int frame;
        int frames;
        const char* expected;
    } cases[] = {{"/d/shot.png", false, 0, 1, "/d/shot.png"},  {"/d/shot", false, 0, 1, "/d/shot.png"},
                 {"/d/shot.PNG", true, 0, 1, "/d/shot-0.png"}, {"/d/shot.png", true, 9, 10, "/d/shot-9.png"},
                 {"/d/shot.png", true, 0, 11, "/d/shot-00.png"}, {"/d/shot.png", true, 10, 11, "/d/shot-10.png"},
                 {"/d/shot.png", true, 7, 250, "/d/shot-007.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(TOpenGLExporter::pngFileName(c.fileName, c.forAnimation, c.frame, c.frames), c.expected);
    }
}

TEST_F(OpenGLExporter, AViewOrAnAnimationWritesOnePicturePerFrameIntoAFolderMadeForThem)
{
    // In the second case the job is for an animation but the source has none: one picture is still
    // written, numbered because the name follows the job, while the caption follows the source.
    struct Case {
        const char* name;
        bool forAnimation;
        bool hasAnimation;
        int frames;
        std::vector<std::string> files;
        const char* caption;
    } cases[] = {
        {"view", false, false, 0, {"shot.png"}, "OpenGL view export"},
        {"animation job without an animation", true, false, 0, {"shot-0.png"}, "OpenGL view export"},
        {"ten frames", true, true, 10,
         {"shot-0.png", "shot-1.png", "shot-2.png", "shot-3.png", "shot-4.png", "shot-5.png", "shot-6.png",
          "shot-7.png", "shot-8.png", "shot-9.png"},
         "OpenGL animation export"},
        {"eleven frames", true, true, 11,
         {"shot-00.png", "shot-01.png", "shot-02.png", "shot-03.png", "shot-04.png", "shot-05.png", "shot-06.png",
          "shot-07.png", "shot-08.png", "shot-09.png", "shot-10.png"},
         "OpenGL animation export"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the files of the case before would be counted too, and the exporter would
        // not have to make the folder again.
        fs::remove_all(dir / "pictures");
        TFakeExportSource caseSource;
        caseSource.hasAnimation = c.hasAnimation;
        caseSource.frames = c.frames;
        caseSource.samples = 4;
        TFakeExportFeedback caseFeedback;
        TOpenGLExporter exporter(options, c.forAnimation);

        EXPECT_TRUE(exporter.run(caseSource, caseFeedback, path));
        EXPECT_EQ(folderNames(folder), c.files);
        EXPECT_EQ(caseFeedback.progressTitle, c.caption);
        EXPECT_EQ(caseFeedback.messages, std::vector<std::string>{"Export has completed successfully."});
        // Frames count from 0, so the last of eleven files must hold frame 10; this ties the order
        // of rendering to the order of the names.
        EXPECT_EQ(readBytes(folder / c.files.back()),
                  "frame " + std::to_string(c.files.size() - 1) + " 320x200 samples 4");
    }
}

// The user stops the export as the progress dialog announces a picture: that
// picture is still written, then the export ends.
TEST_F(OpenGLExporter, AStopWritesThePictureItCameAtAndNoMore)
{
    // cancelAtStep counts from 1 and frames from 0: a stop at step 3 comes at frame 2, which makes
    // shot-2.png the last file.
    struct Case {
        const char* name;
        bool forAnimation;
        int frames;
        int cancelAtStep;
        std::vector<std::string> files;
        const char* lastStep;
    } cases[] = {
        {"a view", false, 0, 1, {"shot.png"}, "Generating and writing PNG image 1 of 1."},
        {"the third of five frames", true, 5, 3, {"shot-0.png", "shot-1.png", "shot-2.png"},
         "Generating and writing PNG image 3 of 5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "pictures");
        TFakeExportSource caseSource;
        caseSource.hasAnimation = c.forAnimation;
        caseSource.frames = c.frames;
        TFakeExportFeedback caseFeedback;
        caseFeedback.cancelAtStep = c.cancelAtStep;
        TOpenGLExporter exporter(options, c.forAnimation);

        // A stop by the user is no failure, so the result is true and only the message differs.
        EXPECT_TRUE(exporter.run(caseSource, caseFeedback, path));
        EXPECT_EQ(folderNames(folder), c.files);
        EXPECT_EQ(caseFeedback.messages, std::vector<std::string>{"Export was cancelled."});
        EXPECT_TRUE(caseFeedback.filled);
        // The last step announced is the one the stop came at, so the exporter did not go on to
        // announce another picture.
        EXPECT_EQ(caseFeedback.steps.back(), c.lastStep);
        EXPECT_EQ(readBytes(folder / c.files.back()),
                  "frame " + std::to_string(c.files.size() - 1) + " 320x200 samples 0");
    }
}

TEST_F(OpenGLExporter, ThePictureIsMadeAsTheOptionsAreWhenTheJobRuns)
{
    // The options dialog runs between the job's making and its run; a size
    // out of bounds is held to them. The edges and the anti-aliasing are the
    // options', and the multisampling the one of their anti-alias kind.
    TOpenGLExporter exporter(options, false);
    // The exporter already exists here and was given 320x200. The new values can reach the picture
    // only if it reads the caller's options during run, so those options have to outlive it.
    options.width = 64;
    // Lies below the lower bound and is raised to minSize, while the width of 64 is kept as it is.
    options.height = 0;
    options.renEdges = TOpenGLExportDlgRecord::edgesNearby;
    options.aaKind = TOpenGLExportDlgRecord::aaEdges;
    // The top byte does not reach the picture: 0xFF123456 arrives as the background 0x123456.
    options.bgColor = 0xFF123456;
    source.samples = 8;
    EXPECT_TRUE(exporter.run(source, feedback, path));
    EXPECT_EQ(readBytes(folder / "shot.png"), "frame 0 64x" + std::to_string(TOpenGLExportOptions::minSize) +
                                                  " samples 8");
    // The source is asked for the sample count by anti-alias kind, and the 8 it answers with is
    // the number in the picture's text above.
    EXPECT_EQ(source.askedAAKind, TOpenGLExportDlgRecord::aaEdges);
    EXPECT_EQ(source.picture.edges, TOpenGLExportDlgRecord::edgesNearby);
    EXPECT_EQ(source.picture.aaKind, TOpenGLExportDlgRecord::aaEdges);
    EXPECT_EQ(source.picture.background, 0x123456u);
    // Its buffers go with the job.
    EXPECT_FALSE(source.pictureOpen);
}

// Without the off-screen buffers nothing can be drawn: the export says why it
// failed before it makes a folder or asks about a file.
TEST_F(OpenGLExporter, APictureWhoseBuffersCannotBeMadeFailsBeforeAnyFile)
{
    for (const bool forAnimation : {false, true}) {
        SCOPED_TRACE(forAnimation ? "animation" : "view");
        TFakeExportSource caseSource;
        caseSource.hasAnimation = forAnimation;
        caseSource.frames = 3;
        caseSource.pictureOpens = false;
        TFakeExportFeedback caseFeedback;
        TOpenGLExporter exporter(options, forAnimation);
        EXPECT_FALSE(exporter.run(caseSource, caseFeedback, path));
        // The reason comes first and the general closing message second; both are part of what is
        // expected.
        EXPECT_EQ(caseFeedback.messages,
                  (std::vector<std::string>{
                      "Export failed, could not initialize OpenGL dependencies, see log for more info.",
                      "Export failed."}));
        EXPECT_TRUE(caseFeedback.questions.empty());
        EXPECT_TRUE(caseSource.rendered.empty());
        EXPECT_FALSE(fs::exists(folder));
    }
}

TEST_F(OpenGLExporter, AnOldPictureIsReplacedOnlyOnYes)
{
    struct Case {
        TExportFeedback::TAnswer answer;
        std::string content;
        std::string message;
    } cases[] = {{TExportFeedback::answerYes, "frame 0 320x200 samples 0", "Export has completed successfully."},
                 {TExportFeedback::answerNo, "old", "Export was cancelled."},
                 {TExportFeedback::answerCancel, "old", "Export was cancelled."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + " " + std::to_string(c.answer));
        fs::create_directories(folder);
        // Opening the stream truncates the file, so each case starts from "old" even after the
        // first one has replaced it.
        std::ofstream(folder / "shot.png") << "old";
        TFakeExportSource caseSource;
        TFakeExportFeedback caseFeedback;
        caseFeedback.answers = {c.answer};
        TOpenGLExporter exporter(options, false);

        // True for all three answers: declining to overwrite ends the export without making it a
        // failure.
        EXPECT_TRUE(exporter.run(caseSource, caseFeedback, path));
        EXPECT_EQ(readBytes(folder / "shot.png"), c.content);
        EXPECT_EQ(caseFeedback.questions,
                  std::vector<std::string>{"File \"" + (folder / "shot.png").string() + "\" exists, overwrite?"});
        // The question offers a cancel beside yes and no even though there is just one picture to
        // ask about.
        EXPECT_EQ(caseFeedback.questionsWithCancel, std::vector<bool>{true});
        EXPECT_EQ(caseFeedback.messages, std::vector<std::string>{c.message});
        // Also shows that no temporary file stays behind, whether the picture was replaced or
        // kept.
        EXPECT_EQ(folderNames(folder), std::vector<std::string>{"shot.png"});
    }
}

TEST_F(OpenGLExporter, APictureThatCannotBeWrittenFailsAndLeavesNoFile)
{
    source.hasAnimation = true;
    source.frames = 3;
    // Counts from 0, so the middle one of the three pictures fails, with one before it and one
    // after.
    source.failingRender = 1;
    TOpenGLExporter exporter(options, true);
    EXPECT_FALSE(exporter.run(source, feedback, path));
    const std::string failedPath = (folder / "shot-1.png").string();
    EXPECT_EQ(feedback.messages,
              (std::vector<std::string>{"Could not create or write \"" + failedPath + "\"", "Export failed."}));
    // The picture finished before the failure stays, the failed one leaves neither a part nor a
    // temporary file, and the third is not written any more.
    EXPECT_EQ(folderNames(folder), std::vector<std::string>{"shot-0.png"});
}

}  // namespace opengl_exporter_test
