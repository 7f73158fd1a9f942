#pragma once
// TLDAvatarList: the avatars by lower-cased category, sorted and compared
// case-sensitively; the list owns its TLDAvatar records.
#include "base/wide_string_list.h"

class TLDAvatar;

class TLDAvatarList : public TWideStringList {
public:
    TLDAvatarList();
    ~TLDAvatarList() override;
    TLDAvatarList(const TLDAvatarList&) = delete;
    TLDAvatarList& operator=(const TLDAvatarList&) = delete;

    void freeObject(void* object) override;
    // The record stored under exactly that key; null when there is none.
    TLDAvatar* find(const TWideString& key) const;
};
