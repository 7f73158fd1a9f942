#pragma once
// The notice of a file changed outside the program (channel 6): the file
// monitor offers it to the owners of watched files, and every owner that uses
// the file attaches a handler; the monitor later processes or drops them.
#include <memory>

#include "base/event.h"
#include "base/grow_array.h"
#include "base/owning_array.h"
#include "base/wide_string.h"

// The event class of the notices.
constexpr int fileChangeEventGroup = 3;
// The change kind of a notice that reports no change of its own.
constexpr int changeNone = 4;

class TFileChangeNotice;
class TLDFile;

class TFileChangeHandler {
public:
    TFileChangeHandler(int changeValue, const TWideString& path) : changeValue(changeValue), path(path) {}
    TFileChangeHandler(const TFileChangeHandler&) = delete;
    TFileChangeHandler& operator=(const TFileChangeHandler&) = delete;
    virtual ~TFileChangeHandler() = default;

    // Acts on the change once the user agreed.
    virtual void process() = 0;
    // Whether the handler's file is one of the files (the monitor drops
    // handlers of files that are being closed).
    virtual bool refersToAny(const TGrowArray<TLDFile*>& files) const = 0;

    bool active = true;
    TFileChangeNotice* notice = nullptr;   // set when attached
    int changeValue;
    TWideString path;
};

class TFileChangeNotice : public TEvent {
public:
    TFileChangeNotice(const TWideString& path, int changeValue);
    // The announcement of a scheduled change (channel 7).
    explicit TFileChangeNotice(TFileChangeHandler* scheduled);
    TFileChangeNotice(const TFileChangeNotice&) = delete;
    TFileChangeNotice& operator=(const TFileChangeNotice&) = delete;

    int getGroup() const override;
    // Takes the handler over; with askUser the user confirms before it runs.
    void addHandler(std::unique_ptr<TFileChangeHandler> handler, bool askUser);

    TWideString path;
    int changeValue;
    TOwningArray<TFileChangeHandler> handlers;
    bool askUser = false;
    TFileChangeHandler* scheduled = nullptr;   // not owned
};
