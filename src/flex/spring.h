#pragma once
// TSpring: the content handler of a generated spring part: it turns the spring
// metas of its sub-file into LDraw geometry behind its GENERATED line.
#include "flex/content_handler.h"

class TSpring : public TContentHandler {
public:
    using TContentHandler::TContentHandler;
    int getLevel() const override;
    bool hasGeneratedGeometry() const override;
    void getCaption(TWideString& out) const override;
    int getContentKind() const override;
};
