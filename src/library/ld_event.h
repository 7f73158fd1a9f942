#pragma once
// TLDEvent: the hub event of the library's and the documents' notifications
// (group 5, channels 17 to 33). The file and sub-file it names are not owned.
#include "base/event.h"

class TLDFile;
class TLDSubFile;

// Channels of the document events that files forward to their lines.
constexpr int hubChannelMainSubFileChanged = 17;
constexpr int hubChannelSubFileDeleted = 18;
constexpr int hubChannelSubFileRenamed = 19;
constexpr int hubChannelFileRenamed = 20;

class TLDEvent : public TEvent {
public:
    TLDEvent(int channel, TLDFile* file, TLDSubFile* subFile)
        : TEvent(channel), file(file), subFile(subFile) {}

    int getGroup() const override;

    TLDFile* file;
    TLDSubFile* subFile;   // null for a file rename
    TLDSubFile* otherSubFile = nullptr;   // the former main sub-file when another became main
    int locationKind = 9;   // a file rename (channel 20): the file's location kind before it; 9 none
};
