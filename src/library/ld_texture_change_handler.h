#pragma once
// TLDTextureChangeHandler: the texture cache's claim on a changed image file;
// processing it notes the file for the next reload of changed textures.
#include "base/file_change_notice.h"

class TLDTextureChangeHandler : public TFileChangeHandler {
public:
    using TFileChangeHandler::TFileChangeHandler;

    void process() override;
    // A texture belongs to no file.
    bool refersToAny(const TGrowArray<TLDFile*>& files) const override;
};
