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

// Channels of the document events that files forward to their lines.
constexpr int hubChannelMainSubFileChanged = 17;
constexpr int hubChannelSubFileDeleted = 18;
constexpr int hubChannelSubFileRenamed = 19;
constexpr int hubChannelFileRenamed = 20;
// A sub-file's header changed.
constexpr int hubChannelHeaderChanged = 21;
constexpr int hubChannelRecentFiles = 24;
constexpr int hubChannelFilesClosing = 25;
constexpr int hubChannelLibrarySetting = 27;
constexpr int hubChannelDataSubFileChanged = 28;
constexpr int hubChannelTexturesReleased = 29;
// A file clean-up ran (the event names no file).
constexpr int hubChannelFileCleanedUp = 30;
constexpr int hubChannelLDConfigApplied = 31;
// The material list was updated: the colour records changed their values.
constexpr int hubChannelLibraryContent = 32;
constexpr int hubChannelAvatarList = 33;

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
