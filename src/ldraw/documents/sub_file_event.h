#pragma once
// TSubFileEvent: a plain hub event that carries one sub-file (not owned).
#include "base/event.h"

class TLDSubFile;

class TSubFileEvent : public TEvent {
public:
    TSubFileEvent(int channel, TLDSubFile* subFile) : TEvent(channel), subFile(subFile) {}

    TLDSubFile* subFile;
};
