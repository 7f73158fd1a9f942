#pragma once
// TPath: the content handler of a generated path part (hoses, cables): it turns
// the path metas of its sub-file into LDraw geometry behind its GENERATED line.
#include "flex/content_handler.h"

class TPath : public TContentHandler {
public:
    using TContentHandler::TContentHandler;
    int getLevel() const override;
    bool hasGeneratedGeometry() const override;
    void getCaption(TWideString& out) const override;
    int getContentKind() const override;
};
