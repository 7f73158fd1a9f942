/*
 * Picks a folder that only the given user can enter and builds the channel's file names inside it.
 * chooseIPCFolder tries the runtime folder first and the home folder second, putting both through
 * isPrivateFolder, and gathers the reasons for refusals in notes. Its result ends in a slash,
 * which makeIPCNames relies on when it joins names by plain concatenation.
 */
#include "app/ipc/ipc_names.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr mode_t ipcFolderMode = S_IRWXU;
constexpr mode_t ipcOthersAccess = S_IRWXG | S_IRWXO;
constexpr wchar_t ipcFirstPrintable = L' ';

std::string withSlash(const std::string& folder)
{
    return !folder.empty() && folder.back() == '/' ? folder : folder + "/";
}

}  // namespace

std::string ipcBaseName(const TWideString& ipcId, const TWideString& user)
{
    TWideString id;
    for (int i = 0; i < ipcId.length(); i++) {
        const wchar_t c = ipcId[i];
        // The test for c >= 0 matters where wchar_t is signed: negative values are kept, not taken
        // for control characters. An identifier "a/b" becomes "a_b".
        id += c == L'/' || (c >= 0 && c < ipcFirstPrintable) ? L'_' : c;
    }
    TWideString userPart = user;
    userPart.makeIdent();
    return (id + TWideString("-") + userPart).toUTF8();
}

bool isPrivateFolder(const std::string& folder, uid_t uid, std::string& reason)
{
    struct stat info {};
    // Trailing slashes are dropped because lstat on "link/" would follow the link and examine its
    // target. A lone "/" is kept.
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (lstat(path.c_str(), &info) != 0) {
        reason = "\"" + folder + "\" cannot be examined: " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        reason = "\"" + folder + "\" is not a folder";
        return false;
    }
    if (info.st_uid != uid) {
        reason = "\"" + folder + "\" belongs to another user";
        return false;
    }
    // Any group or other permission bit refuses the folder: mode 0700 passes, 0750 does not.
    if ((info.st_mode & ipcOthersAccess) != 0) {
        reason = "\"" + folder + "\" may be entered by other users";
        return false;
    }
    return true;
}

std::string chooseIPCFolder(const std::string& runtimeDir, const std::string& home, uid_t uid,
                            std::vector<std::string>& notes)
{
    std::string reason;
    if (!runtimeDir.empty()) {
        if (runtimeDir.front() != '/') {
            notes.push_back("XDG_RUNTIME_DIR \"" + runtimeDir + "\" is not an absolute path");
        } else if (isPrivateFolder(runtimeDir, uid, reason)) {
            return withSlash(runtimeDir);
        } else {
            notes.push_back("XDG_RUNTIME_DIR " + reason);
        }
    }
    if (home.empty() || home.front() != '/') {
        notes.push_back("there is no home folder to keep the single-instance files in");
        return {};
    }
    const std::string fallBack = withSlash(home) + ipcHomeFolderName;
    // A folder that already exists is no failure here, but it may have another owner, wider
    // permissions or be a link, so the check below applies to it as well.
    if (mkdir(fallBack.c_str(), ipcFolderMode) != 0 && errno != EEXIST) {
        notes.push_back("\"" + fallBack + "\" cannot be made: " + std::strerror(errno));
        return {};
    }
    if (!isPrivateFolder(fallBack, uid, reason)) {
        notes.push_back(reason);
        return {};
    }
    return withSlash(fallBack);
}

TIPCNames makeIPCNames(const std::string& folder, const std::string& baseName)
{
    // The folder "/run/x/" with base name "app-joe" gives "/run/x/.app-joe.lock" and
    // "/run/x/.app-joe.sock".
    return TIPCNames{folder, folder + "." + baseName + ".lock", folder + "." + baseName + ".sock"};
}
