#pragma once
// TPath: the content handler of a generated path part (hoses, cables). So far
// it answers constants only (its level, caption and content kind, that it has
// generated geometry, and which end groups it keeps): it does not yet turn the path metas of its
// sub-file into geometry, so the lines behind its GENERATED line stay as read.
#include "ldraw/documents/content_handler.h"

class TPath : public TContentHandler {
public:
    using TContentHandler::TContentHandler;
    int getLevel() const override;
    bool hasGeneratedGeometry() const override;
    void getCaption(TWideString& out) const override;
    int getContentKind() const override;
    int getEndGroupBase() const override;
};
