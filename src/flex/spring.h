#pragma once
// TSpring: the content handler of a generated spring part. So far it answers
// constants only (its level, caption and content kind, and that it has
// generated geometry): it does not yet turn the spring metas of its sub-file
// into geometry, so the lines behind its GENERATED line stay as read.
#include "ldraw/documents/content_handler.h"

class TSpring : public TContentHandler {
public:
    using TContentHandler::TContentHandler;
    int getLevel() const override;
    bool hasGeneratedGeometry() const override;
    void getCaption(TWideString& out) const override;
    int getContentKind() const override;
    int getEndGroupBase() const override;
};
