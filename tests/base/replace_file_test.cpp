// Replacing a file through a temporary file: a failed write says why (the
// errno of the call that failed), and the temporary files that a killed
// writer left beside the file go with the next write, while names of any
// other form, and those of a writer still running, stay.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/replace_file.h"
#include "support/byte_files.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::readBytes;
using vornik::test::TempDir;
using vornik::test::writeBytes;

// A file size limit, and how many times as much a writer tries to write.
constexpr size_t smallFileLimit = 4096;
constexpr int blocksOverLimit = 4;

bool writeText(std::FILE* file) { return std::fputs("new", file) >= 0; }

// The id of a process that has ended: no process runs under it.
long endedPid()
{
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(ReplaceFile, AFailedWriteLeavesTheReasonInErrno)
{
    TempDir dir;
    fs::create_directory(dir / "folder");
    struct Case {
        const char* name;
        std::string path;
        bool (*write)(std::FILE*);
        int error;
    };
    const Case cases[] = {
        {"folder missing", (dir / "missing" / "x.ldr").string(), writeText, ENOENT},
        // Not even the super-user may create files here.
        {"folder refusing new files", "/sys/kernel/x.ldr", writeText, EACCES},
        {"a folder in the file's place", (dir / "folder").string(), writeText, EISDIR},
        {"the writer gives up", (dir / "kept.ldr").string(), [](std::FILE*) { return false; }, EIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errno = 0;
        EXPECT_FALSE(replaceFileContents(c.path, c.write));
        EXPECT_EQ(errno, c.error);
    }
    // A write that fails on the way to the disk, as a full disk does: here
    // the file size limit, whose signal is ignored, refuses the bytes.
    {
        struct rlimit old {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        struct rlimit small = old;
        small.rlim_cur = smallFileLimit;
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        errno = 0;
        const bool written = replaceFileContents((dir / "kept.ldr").string(), [](std::FILE* file) {
            const std::string block(smallFileLimit, 'x');
            for (int i = 0; i < blocksOverLimit; i++) std::fwrite(block.data(), 1, block.size(), file);
            return true;
        });
        const int error = errno;
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(written);
        EXPECT_EQ(error, EFBIG);
    }
    EXPECT_FALSE(fs::exists(dir / "kept.ldr"));
    // Nothing of the failed writes is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(ReplaceFile, StaleTemporaryFilesOfTheFileGoWithTheNextWrite)
{
    TempDir dir;
    const fs::path target = dir / "model.ldr";
    writeBytes(target, "old");
    const std::string ended = std::to_string(endedPid());
    const std::string running = std::to_string(getppid());
    const std::string own = std::to_string(getpid());
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {"model.ldr.tmp-" + ended + "-3-0", true},
        {"model.ldr.tmp-" + ended + "-12-15", true},
        // This process's own, left by an earlier process of the same id.
        {"model.ldr.tmp-" + own + "-999-0", true},
        // A writer that still runs may be writing it now.
        {"model.ldr.tmp-" + running + "-3-0", false},
        // Not exactly the writer's form.
        {"model.ldr.tmp-" + ended + "-3", false},
        {"model.ldr.tmp-" + ended + "-3-0-1", false},
        {"model.ldr.tmp-" + ended + "-3-0x", false},
        {"model.ldr.tmp--3-0", false},
        {"model.ldr.tmp-" + ended + "-3-0.bak", false},
        {"model.ldr.TMP-" + ended + "-3-0", false},
        {"xmodel.ldr.tmp-" + ended + "-3-0", false},
        {"model.ldr.tmp-99999999999999999999-3-0", false},
        // Another file's.
        {"other.ldr.tmp-" + ended + "-3-0", false},
        {"model.tmp-" + ended + "-3-0", false},
    };
    for (const Case& c : cases) writeBytes(dir / c.name, "partial");
    // A folder of that name is nobody's temporary file.
    fs::create_directory(dir / ("model.ldr.tmp-" + ended + "-4-0"));

    ASSERT_TRUE(replaceFileContents(target.string(), writeText));
    EXPECT_EQ(readBytes(target), "new");
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / ("model.ldr.tmp-" + ended + "-4-0")));

    // Asked on its own, as a file is opened, it finds nothing more to remove.
    EXPECT_EQ(removeStaleTemporaries(target.string()), 0);
    writeBytes(dir / ("model.ldr.tmp-" + ended + "-5-1"), "partial");
    EXPECT_EQ(removeStaleTemporaries(target.string()), 1);
    EXPECT_FALSE(fs::exists(dir / ("model.ldr.tmp-" + ended + "-5-1")));
    EXPECT_EQ(readBytes(target), "new");
}

}  // namespace
