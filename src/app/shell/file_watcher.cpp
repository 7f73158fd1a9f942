#include "app/shell/file_watcher.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

// What a watch asks the kernel for: no deletions, no reads, and a change
// only once the writer closed the file, not at each of its writes.
constexpr uint32_t watchMask = IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_ATTRIB | IN_ONLYDIR;
// Room for many events per read; each is a header and a name.
constexpr size_t readBufferSize = 64 * 1024;

int kindOf(uint32_t mask)
{
    if (mask & IN_CREATE) return fckCreate;
    if (mask & IN_CLOSE_WRITE) return fckChange;
    if (mask & IN_MOVED_TO) return fckRename;
    if (mask & IN_ATTRIB) return fckAttrib;
    return fckNone;
}

std::string withSlash(const std::string& folder)
{
    if (!folder.empty() && folder.back() == '/') return folder;
    return folder + "/";
}

}  // namespace

TFileWatcher::TFileWatcher() : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

TFileWatcher::~TFileWatcher()
{
    if (fd >= 0) close(fd);
}

bool TFileWatcher::add(const std::string& folder)
{
    if (fd < 0 || folder.empty()) return false;
    const std::string key = withSlash(folder);
    const int wd = inotify_add_watch(fd, key.c_str(), watchMask);
    if (wd < 0) return false;
    auto found = folders.find(key);
    if (found != folders.end()) return true;
    folders[key] = wd;
    TWatch& watch = watches[wd];
    // Two spellings of one folder share the kernel's watch; the first names it.
    if (watch.refs == 0) watch.folder = key;
    watch.refs++;
    return true;
}

bool TFileWatcher::remove(const std::string& folder)
{
    auto found = folders.find(withSlash(folder));
    if (found == folders.end()) return false;
    const int wd = found->second;
    folders.erase(found);
    auto watch = watches.find(wd);
    if (watch != watches.end() && --watch->second.refs <= 0) {
        watches.erase(watch);
        inotify_rm_watch(fd, wd);
    }
    return true;
}

void TFileWatcher::forgetDescriptor(int wd)
{
    watches.erase(wd);
    for (auto it = folders.begin(); it != folders.end();) {
        it = it->second == wd ? folders.erase(it) : std::next(it);
    }
}

bool TFileWatcher::drain(std::vector<TWatchedChange>& out)
{
    bool overflow = false;
    if (fd < 0) return true;
    while (readBatch(out, overflow)) {
    }
    return !overflow;
}

bool TFileWatcher::readBatch(std::vector<TWatchedChange>& out, bool& overflow)
{
    alignas(inotify_event) static thread_local std::array<char, readBufferSize> buffer;
    const ssize_t length = read(fd, buffer.data(), buffer.size());
    if (length <= 0) return length < 0 && errno == EINTR;
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if (event->mask & IN_Q_OVERFLOW) {
            overflow = true;
            continue;
        }
        // The folder itself went away (or was unwatched): its descriptor is free.
        if (event->mask & IN_IGNORED) {
            forgetDescriptor(event->wd);
            continue;
        }
        const int kind = kindOf(event->mask);
        auto watch = watches.find(event->wd);
        if (kind == fckNone || watch == watches.end() || event->len == 0) continue;
        std::string path = watch->second.folder + event->name;
        if (!out.empty() && out.back().kind == kind && out.back().path == path) continue;
        out.push_back(TWatchedChange{kind, std::move(path)});
    }
    return true;
}
