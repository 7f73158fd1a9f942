// The single-instance channel piece by piece: the request bytes on the wire,
// the names and the private folder of the lock and the socket, the lock
// file, and a server and a client in one process answering the requests a
// later start sends, with the refusals the running copy makes.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ipc/instance_lock.h"
#include "app/ipc/instance_request_handler.h"
#include "app/ipc/ipc_client.h"
#include "app/ipc/ipc_names.h"
#include "app/ipc/ipc_request.h"
#include "app/ipc/ipc_server.h"
#include "app/ipc/single_instance.h"
#include "app/shell/env_manager.h"
#include "base/wide_string_list.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::TScopedGlobal;

// Appending one char at a time keeps zero bytes, which a string built from a plain literal would
// lose.
std::string bytesOf(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values) bytes += static_cast<char>(value);
    return bytes;
}

// A body with the header that announces its size.
std::string framed(const std::string& body)
{
    // The size goes in front as four bytes, the highest first: a body of 9 bytes gets 0, 0, 0, 9.
    // No limit is checked, so the tests can build bodies that the encoder itself would refuse.
    const auto size = static_cast<uint32_t>(body.size());
    return bytesOf({static_cast<int>(size >> 24), static_cast<int>((size >> 16) & 0xff),
                    static_cast<int>((size >> 8) & 0xff), static_cast<int>(size & 0xff)}) +
           body;
}

TEST(IPCRequest, TheShowRequestOnTheWire)
{
    std::string bytes;
    // The length 23 is spelled out in the expected text because the string would otherwise end at
    // the zero after the topic. With its 4 header bytes the request is 27 bytes long.
    ASSERT_TRUE(encodeIPCRequest(TIPCRequest{ipcTopic, ipcShowRequest}, bytes));
    // 13 bytes of topic, its zero, 8 bytes of data and their zero.
    EXPECT_EQ(bytes, bytesOf({0, 0, 0, 23}) + std::string("Vornik-IPC-V1\0::SHOW::\0", 23));
}

TEST(IPCRequest, EncodingRefusesWhatTheOtherSideWouldRefuse)
{
    // The full-length path is the slash plus one character less than the limit, so it fits
    // exactly; the one that is too long has a single character more. Zeros are refused inside both
    // parts because zeros are what separates them on the wire.
    const struct {
        const char* name;
        TIPCRequest request;
        bool encoded;
    } cases[] = {
        {"a full-length path", {ipcTopic, "/" + std::string(ipcMaxDataSize - 1, 'a')}, true},
        {"an empty name", {ipcTopic, ""}, true},
        {"a path one byte too long", {ipcTopic, "/" + std::string(ipcMaxDataSize, 'a')}, false},
        {"a topic too long", {std::string(ipcMaxTopicSize + 1, 't'), "x"}, false},
        {"a zero inside the data", {ipcTopic, std::string("a\0b.ldr", 7)}, false},
        {"a zero inside the topic", {std::string("a\0b", 3), "x"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker text: a refused request must leave the caller's buffer as it was, not half
        // filled.
        std::string bytes = "untouched";
        EXPECT_EQ(encodeIPCRequest(c.request, bytes), c.encoded);
        if (!c.encoded) {
            EXPECT_EQ(bytes, "untouched");
            continue;
        }
        // What was encoded is read back, so the two directions are checked against each other,
        // including that decoding uses up the whole buffer.
        TIPCRequest back;
        size_t used = 0;
        ASSERT_EQ(decodeIPCRequest(bytes, back, used), idrComplete);
        EXPECT_EQ(back.topic, c.request.topic);
        EXPECT_EQ(back.data, c.request.data);
        EXPECT_EQ(used, bytes.size());
    }
}

TEST(IPCRequest, DecodingTellsCompleteFromUnfinishedOversizedAndMalformed)
{
    std::string show;
    ASSERT_TRUE(encodeIPCRequest(TIPCRequest{ipcTopic, ipcShowRequest}, show));
    // In the case with two requests the buffer holds 27 + 6 bytes. The decoder must report 27 as
    // used, so the caller can keep the 6 that begin the next request. Oversized is judged from the
    // header alone: four bytes that announce 0x7fffffff are refused at once rather than waited on
    // as incomplete. Malformed covers bodies that are complete but do not have exactly two zeros,
    // one after the topic and one at the end.
    const struct {
        const char* name;
        std::string buffer;
        TIPCDecodeResult result;
        size_t used;
    } cases[] = {
        {"nothing yet", "", idrIncomplete, 0},
        {"half a header", bytesOf({0, 0}), idrIncomplete, 0},
        {"a header without its body", show.substr(0, ipcHeaderSize), idrIncomplete, 0},
        {"the body cut short", show.substr(0, show.size() - 1), idrIncomplete, 0},
        {"one request followed by the start of the next", show + show.substr(0, 6), idrComplete, show.size()},
        {"a huge size is refused before its body comes", bytesOf({0x7f, 0xff, 0xff, 0xff}), idrOversized, 0},
        {"one byte over the largest body", bytesOf({0, 0, 0x10, 0x43}), idrOversized, 0},
        {"a topic beyond its limit inside an allowed body",
         framed(std::string(ipcMaxTopicSize + 1, 't') + std::string(1, '\0') + "x" + std::string(1, '\0')),
         idrOversized, 0},
        {"an empty body", framed(""), idrMalformed, 0},
        {"no zero at all", framed("topicdata"), idrMalformed, 0},
        {"the data without its zero", framed(std::string("topic\0data", 10)), idrMalformed, 0},
        {"a third zero inside the data", framed(std::string("topic\0da\0ta\0", 12)), idrMalformed, 0},
        {"only a zero", framed(std::string(1, '\0')), idrMalformed, 0},
    };
    // Ties the header bytes 0x10, 0x43 in the table to the real limit: 0x1043 is 4163, so the
    // largest body is 4162 bytes. If the limit changes, this stops the test until the table is
    // adapted.
    ASSERT_EQ(ipcMaxBodySize + 1, 0x1043u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TIPCRequest request;
        size_t used = 0;
        EXPECT_EQ(decodeIPCRequest(c.buffer, request, used), c.result);
        // The used count is compared for complete requests only; for the other results no value is
        // demanded.
        if (c.result == idrComplete) {
            EXPECT_EQ(used, c.used);
        }
    }
}

TEST(IPCNames, BaseNameAndFilesStayOneNameInTheirFolder)
{
    // The two parts follow different rules. In the user name the dot becomes an underscore, so "jo
    // hn.d" gives "jo_hn_d". In the identifier dots stay and the slashes are replaced, so
    // "../../etc/x" gives ".._.._etc_x", one file name that can no longer climb out of its folder.
    const struct {
        const char* name;
        const char* ipcId;
        const char* user;
        std::string baseName;
    } cases[] = {
        {"the default identifier", "VornikIPC", "user1", "VornikIPC-user1"},
        {"no user name", "VornikIPC", "", "VornikIPC-"},
        {"a user name made an identifier", "VornikIPC", "jo hn.d", "VornikIPC-jo_hn_d"},
        {"an identifier with folders", "../../etc/x", "u", ".._.._etc_x-u"},
        {"an identifier with a line feed", "a\nb", "u", "a_b-u"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ipcBaseName(TWideString(c.ipcId, true), TWideString(c.user, false)), c.baseName);
    }
    // The folder has to end in a slash, as the names are simply put behind it with a leading dot.
    const TIPCNames names = makeIPCNames("/run/user/7/", "VornikIPC-user1");
    EXPECT_EQ(names.lockFile, "/run/user/7/.VornikIPC-user1.lock");
    EXPECT_EQ(names.socketFile, "/run/user/7/.VornikIPC-user1.sock");
}

TEST(IPCNames, OnlyAFolderOfTheUserThatNoOneElseMayEnterIsUsed)
{
    vornik::test::TempDir temp;
    const fs::path privateDir = temp / "private";
    const fs::path openDir = temp / "open";
    const fs::path groupDir = temp / "group";
    fs::create_directories(privateDir);
    fs::create_directories(openDir);
    fs::create_directories(groupDir);
    // The modes are set with chmod because those of newly created folders depend on the umask of
    // whoever runs the tests.
    chmod(privateDir.c_str(), 0700);
    chmod(openDir.c_str(), 0755);
    // 0710 gives the group the right to enter but not to list; that alone must be enough for a
    // refusal.
    chmod(groupDir.c_str(), 0710);
    // The target would be accepted by itself, so a refusal can only be due to the link.
    fs::create_directory_symlink(privateDir, temp / "link");
    vornik::test::writeBytes(temp / "file", "x");
    const uid_t me = getuid();
    // The owner is passed in as a number, so a foreign folder is played by asking for the next
    // user id, without a second account.
    const struct {
        const char* name;
        fs::path folder;
        uid_t uid;
        const char* refusal;   // null: accepted
    } cases[] = {
        {"a private folder", privateDir, me, nullptr},
        {"a private folder with its slash", privateDir.string() + "/", me, nullptr},
        {"a folder others may enter", openDir, me, "may be entered by other users"},
        {"a folder the group may enter", groupDir, me, "may be entered by other users"},
        {"a folder of another owner", privateDir, me + 1, "belongs to another user"},
        {"a link to a private folder", temp / "link", me, "is not a folder"},
        {"a file", temp / "file", me, "is not a folder"},
        {"nothing there", temp / "missing", me, "cannot be examined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reason;
        EXPECT_EQ(isPrivateFolder(c.folder.string(), c.uid, reason), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_NE(reason.find(c.refusal), std::string::npos) << reason;
        }
    }
}

TEST(IPCNames, TheRuntimeFolderWhenPrivateElseAPrivateFolderInTheHome)
{
    const uid_t me = getuid();
    // The runtime folder comes first and the home folder is only the fall-back. When both are
    // refused, as for another user's id, the answer is an empty string.
    const struct {
        const char* name;
        const char* runtime;        // "private", "open", "relative" or ""
        mode_t homeFolderMode;      // of an existing fall-back folder; 0: none there
        uid_t uid;
        const char* chosen;         // "runtime", "home" or "" (none)
        const char* note;           // expected among the notes; null: no notes
    } cases[] = {
        {"a private runtime folder", "private", 0, me, "runtime", nullptr},
        {"no runtime folder: the home one is made", "", 0, me, "home", nullptr},
        {"a runtime folder others may enter", "open", 0, me, "home", "XDG_RUNTIME_DIR"},
        {"a relative runtime folder", "relative", 0, me, "home", "is not an absolute path"},
        {"the home folder's one made open by someone", "", 0755, me, "", "may be entered by other users"},
        {"the home folder's one kept private", "", 0700, me, "home", nullptr},
        {"folders of another user", "private", 0, me + 1, "", "belongs to another user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, as the fall-back folder made in one case would otherwise be
        // found by the next.
        vornik::test::TempDir temp;
        const fs::path home = temp / "home";
        fs::create_directories(home);
        const fs::path runtime = temp / "runtime";
        fs::create_directories(runtime);
        chmod(runtime.c_str(), std::string(c.runtime) == "open" ? 0755 : 0700);
        const fs::path homeFolder = home / ipcHomeFolderName;
        // With mode 0 the fall-back folder is left missing, so that chooseIPCFolder has to make
        // it.
        if (c.homeFolderMode != 0) {
            fs::create_directories(homeFolder);
            chmod(homeFolder.c_str(), c.homeFolderMode);
        }
        std::string runtimeText;
        if (std::string(c.runtime) == "relative") {
            runtimeText = "run/user";
        } else if (*c.runtime) {
            runtimeText = runtime.string();
        }
        std::vector<std::string> notes;
        const std::string chosen = chooseIPCFolder(runtimeText, home.string(), c.uid, notes);
        // The chosen folder ends in a slash, the form makeIPCNames needs.
        const std::string expected = std::string(c.chosen) == "runtime" ? runtime.string() + "/"
                                     : std::string(c.chosen) == "home"  ? homeFolder.string() + "/"
                                                                         : std::string();
        EXPECT_EQ(chosen, expected);
        // Whether just made or found in place, the folder in the home must end up with mode 0700.
        if (std::string(c.chosen) == "home") {
            struct stat info {};
            ASSERT_EQ(stat(homeFolder.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u);
        }
        if (!c.note) {
            // The text after << is evaluated only when the check fails, that is when there is a
            // note, so front() is not called on an empty list.
            EXPECT_TRUE(notes.empty()) << notes.front();
            continue;
        }
        bool found = false;
        for (const std::string& note : notes) found = found || note.find(c.note) != std::string::npos;
        EXPECT_TRUE(found) << (notes.empty() ? std::string("no notes") : notes.front());
    }
}

TEST(InstanceLock, OneHolderAtATimeAndTheFileGoesWithIt)
{
    vornik::test::TempDir temp;
    const std::string path = (temp / ".VornikIPC-u.lock").string();
    {
        // The block ends the lives of both locks, so that the file's removal can be checked after
        // it.
        TInstanceLock first(path);
        ASSERT_TRUE(first.held());
        EXPECT_FALSE(first.anotherRunning());
        // The file tells who holds it.
        EXPECT_EQ(vornik::test::readBytes(path), std::to_string(getpid()) + "\n");
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        // Both locks are in one process, so the conflict must arise between two openings of the
        // file. Locks that belong to a whole process, as the POSIX fcntl record locks do, would
        // let the second one in.
        TInstanceLock second(path);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.anotherRunning());
        // The second one leaves the holder's file alone.
    }
    EXPECT_FALSE(fs::exists(path));
    // A file left behind by a copy that ended without removing it is taken over.
    vornik::test::writeBytes(path, "12345\n");
    // The file's presence and the number in it say nothing: whether a copy is running depends on
    // the lock alone.
    TInstanceLock later(path);
    EXPECT_TRUE(later.held());
}

TEST(InstanceLock, ALinkInPlaceOfTheFileIsNotFollowed)
{
    vornik::test::TempDir temp;
    const fs::path target = temp / "target";
    vornik::test::writeBytes(target, "keep");
    const fs::path path = temp / ".VornikIPC-u.lock";
    fs::create_symlink(target, path);
    TInstanceLock lock(path.string());
    EXPECT_FALSE(lock.held());
    // A lock that could not be tried is not the same as one held by somebody else. A caller must
    // look at failure() too before it concludes that another copy is running.
    EXPECT_FALSE(lock.anotherRunning());
    EXPECT_NE(lock.failure().find("cannot open the lock file"), std::string::npos) << lock.failure();
    // The holder's process number would be written to the file, so unchanged content shows that
    // the link was not followed.
    EXPECT_EQ(vornik::test::readBytes(target), "keep");
}

// The running copy's envMan, recording the names it hands on as names of
// its own command line (what that routing does with a name, a missing file
// among them, the drop tests show).
class TNameRoutingEnv : public TEnvManager {
public:
    // Names that came as a drop are marked. The tests expect the bare names, so they also check
    // that the request handler passes isDrop as false.
    bool dropFiles(const TWideStringList& names, bool isDrop) override
    {
        for (int i = 0; i < names.count(); i++) routed.push_back((isDrop ? "dropped " : "") + names[i].toUTF8());
        return true;
    }
    std::vector<std::string> routed;
};

// A running copy in this process: envMan recording what it routes, the
// program's request handler behind a server on a socket of a scratch folder,
// and its log in a file.
class IPCChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log opens before the server is made, so the server's lines are in it from the start.
        ASSERT_TRUE(log.open(TWideString(logPath.string().c_str(), true)));
        std::string reason;
        ASSERT_TRUE(server.create(socketPath, reason)) << reason;
    }

    // Connects, sends the requests on the topic, lets the server answer once
    // and collects the answers.
    std::vector<bool> ask(const std::vector<std::string>& data, const std::string& topic = ipcTopic)
    {
        // Client and server share this one thread. The connection and the requests wait in the
        // system's socket queue until serve() picks them up, so connecting and sending must not
        // depend on the server answering meanwhile.
        TIPCClient client;
        std::string reason;
        EXPECT_TRUE(client.connect(socketPath, getuid(), reason)) << reason;
        for (const std::string& item : data) EXPECT_TRUE(client.execute(topic, item));
        server.serve();
        std::vector<bool> answers;
        // The result is not looked at here. If the connection ends early the list is shorter,
        // which the callers notice when they compare it.
        client.collectAnswers(answerWaitMs, answers);
        return answers;
    }

    // Sends raw bytes on a connection of its own, lets the server read them
    // and gives what came back.
    std::string askRaw(const std::string& bytes)
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must fit into sun_path, 108 bytes with its closing zero on Linux.
        std::strcpy(address.sun_path, socketPath.c_str());
        EXPECT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // MSG_NOSIGNAL turns a closed connection into an error result; without it the signal would
        // end the whole test program.
        EXPECT_EQ(send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
        server.serve();
        char reply[16];
        // The server has already had its turn, so an answer is either there or will not come, and
        // waiting for one would hang the test.
        const ssize_t got = recv(fd, reply, sizeof reply, MSG_DONTWAIT);
        close(fd);
        // A closed connection (0) and nothing to read (-1) both give an empty string.
        return got > 0 ? std::string(reply, static_cast<size_t>(got)) : std::string();
    }

    std::string logText() { return vornik::test::readBytes(logPath); }

    static constexpr int answerWaitMs = 5000;
    // The order of the members matters. The paths are built from temp, and the server keeps using
    // the handler and the environment, so it is declared last and goes first.
    vornik::test::TempDir temp;
    fs::path logPath = temp / "log.txt";
    std::string socketPath = (temp / ".VornikIPC-u.sock").string();
    vornik::test::TScopedLog log;
    TNameRoutingEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TInstanceRequestHandler handler;
    TIPCServer server{handler, getuid()};
};

TEST_F(IPCChannelTest, ShowAndLDrawNamesAreCarriedOutOtherNamesAndTopicsRefused)
{
    // Names must be absolute and end in .ldr, .mpd or .dat in either case. The name with a line
    // feed is logged with "?" in its place, so a request cannot start a log line of its own. The
    // topic is compared exactly, including upper and lower case.
    const struct {
        const char* name;
        std::string topic;
        std::string data;
        bool done;
        const char* logLine;
    } cases[] = {
        {"the show request", ipcTopic, ipcShowRequest, true,
         "Another Vornik instance wants to bring us to the foreground."},
        {"a model", ipcTopic, "/m/a.ldr", true, "Another Vornik instance wants us to open \"/m/a.ldr\"."},
        {"an extension in capitals", ipcTopic, "/m/B.MPD", true, "wants us to open \"/m/B.MPD\"."},
        {"a part file", ipcTopic, "/m/x.Dat", true, "wants us to open \"/m/x.Dat\"."},
        {"a text file", ipcTopic, "/m/notes.txt", false,
         "Refusing to open \"/m/notes.txt\" for another Vornik instance, it is not an absolute LDraw file name."},
        {"a script", ipcTopic, "/m/run.lua", false, "Refusing to open \"/m/run.lua\""},
        {"a relative name", ipcTopic, "a.ldr", false, "Refusing to open \"a.ldr\""},
        {"an empty name", ipcTopic, "", false, "Refusing to open \"\""},
        {"a name with a line feed", ipcTopic, "/m/x\n00001 | forged.ldr", false,
         "Refusing to open \"/m/x?00001 | forged.ldr\""},
        {"another topic", "Vornik-IPC-V2", "/m/a.ldr", false, "| Error    | IPC request | Unkown service name, ignoring request."},
        {"the topic in other case", "vornik-ipc-v1", ipcShowRequest, false, "Unkown service name, ignoring request."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log grows over all cases, but the routed names start afresh so that each case is
        // compared with its own name only.
        env.routed.clear();
        const std::vector<bool> answers = ask({c.data}, c.topic);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.done);
        EXPECT_NE(logText().find(c.logLine), std::string::npos) << logText();
        // The show request is carried out too, but it must not hand on a name.
        const bool opens = c.done && c.data != ipcShowRequest;
        EXPECT_EQ(env.routed, opens ? std::vector<std::string>{c.data} : std::vector<std::string>{});
    }
    // Each request is a section of its own that ends when it was judged.
    EXPECT_NE(logText().find("| Progress | IPC request | done."), std::string::npos);
}

TEST_F(IPCChannelTest, SeveralNamesOpenInTheirOrderAfterEveryAnswerWasGiven)
{
    const std::vector<bool> answers = ask({ipcShowRequest, "/m/a.ldr", "/m/notes.txt", "/m/b.mpd"});
    // The answers come in the order of the requests, and the refused text file does not keep the
    // model behind it from being opened.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(env.routed, (std::vector<std::string>{"/m/a.ldr", "/m/b.mpd"}));
    // The asking copy has closed its end: the next round lets the connection go.
    server.serve();
    EXPECT_EQ(server.connectionCount(), 0u);
}

TEST_F(IPCChannelTest, AFloodOfRequestsIsTakenInPortionsInItsOrder)
{
    TIPCClient client;
    std::string reason;
    ASSERT_TRUE(client.connect(socketPath, getuid(), reason)) << reason;
    std::vector<std::string> names;
    for (int i = 0; i < 20; i++) {
        // Each name is a little over 4000 bytes, still within the limit for one request, and the
        // twenty together come to about 80000 bytes.
        names.push_back("/" + std::string(4000, 'a') + std::to_string(i) + ".ldr");
        ASSERT_TRUE(client.execute(ipcTopic, names.back()));
    }
    // One idle round does not take them all, so the GUI thread goes on.
    server.serve();
    // The two checks belong together: one round must make progress, yet leave something for later.
    EXPECT_LT(env.routed.size(), names.size());
    EXPECT_FALSE(env.routed.empty());
    // The number of rounds is limited, so a server that gets stuck fails the comparison below
    // instead of looping for ever.
    for (int round = 0; round < 20 && env.routed.size() < names.size(); round++) server.serve();
    EXPECT_EQ(env.routed, names);
    std::vector<bool> answers;
    EXPECT_TRUE(client.collectAnswers(answerWaitMs, answers));
    EXPECT_EQ(answers, std::vector<bool>(names.size(), true));
}

TEST_F(IPCChannelTest, WithoutEnvManNothingIsDone)
{
    // Hides the fixture's environment until the end of the test. The requests are still answered,
    // with a refusal, so the asking copy is not left waiting.
    TScopedGlobal<TEnvManager> noEnv{envMan, nullptr};
    EXPECT_EQ(ask({ipcShowRequest, "/m/a.ldr"}), (std::vector<bool>{false, false}));
    EXPECT_TRUE(env.routed.empty());
}

TEST_F(IPCChannelTest, OversizedAndMalformedRequestsAreRefusedAndEndTheConnection)
{
    std::string valid;
    ASSERT_TRUE(encodeIPCRequest(TIPCRequest{ipcTopic, "/m/a.ldr"}, valid));
    // The first case sends one byte of a body announced as 2147483647 bytes, so the refusal must
    // come without waiting for the rest. The last one puts a valid request behind the bad one:
    // after a malformed body the stream is given up, not searched for the next header.
    const struct {
        const char* name;
        std::string bytes;
        const char* logLine;
    } cases[] = {
        {"a body of two gigabytes announced", bytesOf({0x7f, 0xff, 0xff, 0xff}) + "x",
         "IPC request too large, refusing it and closing the connection."},
        {"a body just over the limit", framed(std::string(ipcMaxBodySize + 1, 'a')),
         "IPC request too large, refusing it and closing the connection."},
        {"a body without zeros, then a valid request", framed("topicdata") + valid,
         "IPC request malformed, refusing it and closing the connection."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly one refusal byte: a second byte would mean that the valid request at the end had
        // been answered too.
        EXPECT_EQ(askRaw(c.bytes), std::string(1, ipcReplyRefused));
        EXPECT_NE(logText().find(c.logLine), std::string::npos);
        EXPECT_EQ(server.connectionCount(), 0u);
    }
    // What followed the refused request was not taken for a request.
    EXPECT_TRUE(env.routed.empty());
}

TEST_F(IPCChannelTest, AConnectionOfAnotherUserIsRefused)
{
    // The server is told to expect the next user id, so this process itself plays the stranger.
    TIPCServer strictServer(handler, getuid() + 1);
    const std::string strictPath = (temp / "strict.sock").string();
    std::string reason;
    ASSERT_TRUE(strictServer.create(strictPath, reason)) << reason;
    TIPCClient client;
    // The client expects the real user and is content with the server, so the refusal that follows
    // is the server's.
    ASSERT_TRUE(client.connect(strictPath, getuid(), reason)) << reason;
    ASSERT_TRUE(client.execute(ipcTopic, "/m/a.ldr"));
    strictServer.serve();
    std::vector<bool> answers;
    // The connection is closed without a reply byte, so no answers are collected, not even a
    // refusal.
    EXPECT_FALSE(client.collectAnswers(answerWaitMs, answers));
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(env.routed.empty());
    EXPECT_NE(logText().find("IPC connection of user " + std::to_string(getuid()) + " refused, only user " +
                             std::to_string(getuid() + 1) + " may connect."),
              std::string::npos);
}

TEST_F(IPCChannelTest, TheClientRefusesAServerOfAnotherUserAndAMissingOne)
{
    // In the first case something does listen at the path, and it is the client that turns away
    // because the owner is not the expected one. The last path, with 201 characters, is longer
    // than a socket address can hold and must be refused, not cut short.
    const struct {
        const char* name;
        std::string path;
        uid_t expected;
        const char* reason;
    } cases[] = {
        {"served by another user", socketPath, getuid() + 1, "is served by another user"},
        {"nothing serves there", (temp / "none.sock").string(), getuid(), "nothing answers at"},
        {"a path too long for a socket", "/" + std::string(200, 's'), getuid(), "is too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TIPCClient client;
        std::string reason;
        EXPECT_FALSE(client.connect(c.path, c.expected, reason));
        EXPECT_FALSE(client.connected());
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

TEST_F(IPCChannelTest, ANameWhoseAnswerCannotBeDeliveredIsNotOpened)
{
    {
        // The block ends the client, which closes its end while the request still waits unread in
        // the server's queue.
        TIPCClient client;
        std::string reason;
        ASSERT_TRUE(client.connect(socketPath, getuid(), reason)) << reason;
        ASSERT_TRUE(client.execute(ipcTopic, "/m/a.ldr"));
        // The asking copy gave up before the running one got to its request.
    }
    server.serve();
    // Names are handed on only once their answers are delivered. Otherwise the asking copy, having
    // had no answer, could report a file as not opened that the running one has opened after all.
    EXPECT_TRUE(env.routed.empty());
    EXPECT_NE(logText().find("The asking Vornik instance is gone, dropping its request."), std::string::npos);
}

TEST_F(IPCChannelTest, TheServerGoesWithItsSocketFile)
{
    {
        // A second server may share the fixture's handler, as it has a socket file of its own.
        TIPCServer other(handler, getuid());
        std::string reason;
        const std::string path = (temp / "other.sock").string();
        ASSERT_TRUE(other.create(path, reason)) << reason;
        EXPECT_TRUE(fs::exists(path));
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    EXPECT_FALSE(fs::exists(temp / "other.sock"));
    // A socket file left behind by a copy that crashed is replaced.
    const std::string path = (temp / "left.sock").string();
    // Closing a bound socket does not remove its file, so this leaves behind just what a crash
    // would. Binding to an existing path fails, so create() has to clear the old file away first.
    const int crashed = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(crashed, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(crashed);
    ASSERT_TRUE(fs::exists(path));
    TIPCServer replacing(handler, getuid());
    std::string reason;
    EXPECT_TRUE(replacing.create(path, reason)) << reason;
    TIPCClient client;
    // A file at the path proves little, as the old one was there too; a connection shows that the
    // new server is listening.
    EXPECT_TRUE(client.connect(path, getuid(), reason)) << reason;
}

TEST(SingleInstanceHandOver, WhatTheUserIsToldWhenAHandOverFails)
{
    TWideStringList names;
    names.add(TWideString("/m/a.ldr"));
    names.add(TWideString("/m/notes.txt"));
    TWideStringList none;
    // The report is built from up to two parts: the trouble with the running copy, then the names
    // that were not opened. Without a connection only "cannot be reached" is told, although the
    // show request went unanswered as well.
    const struct {
        const char* name;
        bool connected;
        bool shown;
        const TWideStringList& notOpened;
        std::string report;
    } cases[] = {
        {"all went well", true, true, none, ""},
        {"the running copy cannot be reached", false, false, names,
         "Vornik is already running but cannot be reached (why).\nThe running Vornik did not open:\n/m/a.ldr\n"
         "/m/notes.txt"},
        {"the running copy did not answer", true, false, none, "Vornik is already running but did not answer."},
        {"a name was refused", true, true, names, "The running Vornik did not open:\n/m/a.ldr\n/m/notes.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(handOverReport(c.connected, "why", c.shown, c.notOpened), c.report);
    }
    // Without a connection nothing is sent and every name stays unopened.
    bool shown = true;
    // shown starts as true, so the check below proves that the call sets it to false and does not
    // merely leave it alone.
    TWideStringList notOpened;
    EXPECT_FALSE(sendToRunningInstance(nullptr, names, shown, notOpened));
    EXPECT_FALSE(shown);
    EXPECT_EQ(notOpened.count(), 2);
}

}  // namespace
