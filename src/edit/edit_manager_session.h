#pragma once
// TEditManagerSession: the editing session of one sub-file: its selection and
// its grouping stamp.
#include "edit/item_group.h"

class TLDSubFile;

class TEditManagerSession {
public:
    explicit TEditManagerSession(TLDSubFile* subFile) : subFile(subFile) {}
    TEditManagerSession(const TEditManagerSession&) = delete;
    TEditManagerSession& operator=(const TEditManagerSession&) = delete;
    virtual ~TEditManagerSession() = default;

    // The group manager's membership stamp for the session.
    int getGroupingStamp() const { return groupingStamp; }

    TLDSubFile* subFile;
    TItemGroup selection;
    int operationCounter = 0;   // 0 when no operation is in progress
    int groupingStamp = 0;
};
