#pragma once
// TLDEvent: the hub event of the library's and the documents' notifications
// (group 5, channels 17 to 33). The file and sub-file it names are not owned.
#include <vector>

#include "base/event.h"
#include "base/grow_array.h"

class TGLTexture;
class TLDFile;
class TLDSubFile;

// The event group of the documents' notifications.
constexpr int ldEventGroup = 5;

// "No location kind" and "no detail" of an event that names none.
constexpr int ldEventNoLocationKind = 9;
constexpr int ldEventNoDetail = 17;

class TLDEvent : public TEvent {
public:
    TLDEvent(int channel, TLDFile* file, TLDSubFile* subFile)
        : TEvent(channel), file(file), subFile(subFile) {}
    TLDEvent(int channel, TLDFile* file, int locationKind)
        : TEvent(channel), file(file), subFile(nullptr), locationKind(locationKind) {}

    int getGroup() const override;

    TLDFile* file;
    TLDSubFile* subFile;   // null for a file rename
    TLDSubFile* otherSubFile = nullptr;   // the former main sub-file when another became main
    // Channel 25: the files being closed.
    const TGrowArray<TLDFile*>* fileList = nullptr;
    // Channel 20: the file's location kind before it moved.
    int locationKind = ldEventNoLocationKind;
    // Channel 27: the number of the library setting that changed.
    int detail = ldEventNoDetail;
    // Channel 29: the textures released (for comparison only) or reloaded.
    const std::vector<const TGLTexture*>* textureList = nullptr;
};
