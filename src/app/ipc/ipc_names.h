#pragma once
// Where the single-instance channel keeps its lock file and socket, and what
// they are called. Both lie in a folder only the user can enter, so no other
// user can take the channel's place or listen in: $XDG_RUNTIME_DIR when it
// is such a folder, else the folder ".vornik-ipc" in the home folder.
#include <sys/types.h>

#include <string>
#include <vector>

#include "base/wide_string.h"

struct TIPCNames {
    std::string folder;       // with a trailing "/"
    std::string lockFile;     // folder + "." + base name + ".lock"
    std::string socketFile;   // folder + "." + base name + ".sock"
};

// The fall-back folder's name in the home folder.
inline constexpr const char* ipcHomeFolderName = ".vornik-ipc";

// The IPC identifier, "-" and the user name made an identifier. A "/" or a
// control character of the identifier becomes "_", so the name stays one
// file name inside its folder.
std::string ipcBaseName(const TWideString& ipcId, const TWideString& user);

// Whether the path is a folder itself (not a link to one), owned by uid,
// that no other user may read, write or enter; reason says why not.
bool isPrivateFolder(const std::string& folder, uid_t uid, std::string& reason);

// The channel's folder, with a trailing "/": runtimeDir when it is an
// absolute private folder, else the fall-back folder in home (made with
// mode 0700 when missing) when that is private. Empty when neither will do;
// each refusal appends its text to notes.
std::string chooseIPCFolder(const std::string& runtimeDir, const std::string& home, uid_t uid,
                            std::vector<std::string>& notes);

TIPCNames makeIPCNames(const std::string& folder, const std::string& baseName);
