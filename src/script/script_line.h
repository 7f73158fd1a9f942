#pragma once
// TScriptLine: the vnk classes "srcLine" (any line) and "refLine" (a
// reference line): a link to a line through the path of reference lines from
// the model down to it, so that placements read and written are the ones
// seen from the model.
#include <vector>

#include "script/script_link.h"

class TLDLine;
struct luaL_Reg;

class TScriptLine : public TScriptLink {
public:
    // refClass: a refLine object (else a srcLine); groupItem: taken from a
    // group or the selection.
    TScriptLine(const std::vector<TLDLine*>& path, bool refClass, bool groupItem);
    ~TScriptLine() override;

    TScriptObject* clone() const override { return new TScriptLine(path, refClass, groupItem); }
    const char* getMetaName() const override { return refClass ? refMetaName : lineMetaName; }
    const void* getLinked() const override { return path.empty() ? nullptr : path.back(); }
    const char* getLinkNeededMsg() const override;
    void handleNotification(const TEvent& event) override;

    TLDLine* line() const { return path.empty() ? nullptr : path.back(); }
    // The placement of the line as seen from the top of its path.
    TMatrix placement() const;
    // The line's own placement that shows as the given one from the path's top.
    TMatrix ownPlacement(const TMatrix& seen) const;

    static constexpr const char* lineMetaName = "vnkLine";
    static constexpr const char* refMetaName = "vnkRef";
    static const luaL_Reg lineClassFunctions[];
    static const luaL_Reg refClassFunctions[];
    static const luaL_Reg lineMethods[];
    static const luaL_Reg refMethods[];

    std::vector<TLDLine*> path;
    const bool refClass;
    bool groupItem;
};
