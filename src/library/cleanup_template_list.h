#pragma once
// TCleanupTemplateList: the named file clean-up templates, in the order they
// were added; each item's object is its TFileCleanupTemplate, owned by the
// list, so removing an item or clearing the list destroys its record.
#include "base/wide_string_list.h"

class TCleanupTemplateList : public TWideStringList {
public:
    TCleanupTemplateList() : TWideStringList(false, true, false) {}
    ~TCleanupTemplateList() override;

    void freeObject(void* object) override;
};
