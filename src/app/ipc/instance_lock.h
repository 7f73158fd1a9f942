#pragma once
// TInstanceLock: the lock file of the single-instance channel. The first copy
// takes an exclusive lock on the file and writes its process id into it; the
// kernel drops the lock when that process ends in any way, so a file left by
// a copy that crashed never blocks a later start.
#include <string>

class TInstanceLock {
public:
    // Opens (making it, readable by the user only) the file and tries to take
    // its lock without waiting.
    explicit TInstanceLock(const std::string& path);
    // Releases the lock and, when it was held, removes the file.
    ~TInstanceLock();
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    // This object holds the lock.
    bool held() const { return heldLock; }
    // Another process holds the lock: another copy runs.
    bool anotherRunning() const { return otherHolds; }
    // Why the file could not be used when neither is true.
    const std::string& failure() const { return failureText; }

private:
    // One try: opens the file and takes its lock; false when the file was
    // replaced meanwhile and the try must be repeated.
    bool tryLock();

    std::string path;
    int fd = -1;
    bool heldLock = false;
    bool otherHolds = false;
    std::string failureText;
};
