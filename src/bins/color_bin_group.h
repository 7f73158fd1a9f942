#pragma once
// TColorBinGroup: one node of the colour bin's tree and one ".cbg" group file:
// a titled list of entries. The kinds (TColorBinGroupKind) derive from it; the
// colour bin manager owns every group, groups never own each other.
#include <memory>

#include "base/owning_array.h"
#include "base/wide_string.h"
#include "bins/color_bin_item.h"

class TColorBinGroupFile;
class TColorBinNamedLinkItem;
class TColorBinPage;
class TColorBinViewState;
class TLogContext;

class TColorBinGroup {
public:
    TColorBinGroup(const TWideString& name, TColorBinNamedLinkItem* bin, int kind);
    TColorBinGroup(const TColorBinGroup&) = delete;
    TColorBinGroup& operator=(const TColorBinGroup&) = delete;
    virtual ~TColorBinGroup();

    // The options of the kind in the file's "options" (and its line groups).
    virtual bool optionsIO(TColorBinGroupFile& file, bool load, TLogContext* log);
    // The entry of one "items" line; null skips the line.
    virtual std::unique_ptr<TColorBinItem> newItemFromText(const TWideString& text);
    virtual bool readItems(TColorBinGroupFile& file, TLogContext* log);
    // One line per persistent entry; no "items" group without one.
    virtual bool writeItems(TColorBinGroupFile& file, TLogContext* log);
    virtual void sortItems() {}
    // Whether "items" is read from and written to the file.
    virtual bool loadsItems() const { return true; }
    virtual bool savesItems() const { return true; }
    // Recomputes entries the kind computes.
    virtual void updateContent() {}
    // Called before the entries are shown.
    virtual void ensureContent() {}
    // The page that shows the group on the tab; null for kinds that have no
    // page yet.
    virtual std::unique_ptr<TColorBinPage> newPage(TColorBinViewState& state);

    // Reads the group from its file; a group read whole is not modified.
    bool load(TColorBinGroupFile& file, TLogContext* log);
    // Writes the group into the file, "kind" first.
    bool save(TColorBinGroupFile& file, TLogContext* log);
    // "caption" and "description".
    bool propsIO(TColorBinGroupFile& file, bool load);
    // Deletes every entry; marks the group modified when its entries are saved.
    void clearItems();
    // The identity of a group: its bin and its name, A-Z in any case.
    bool isNamed(const TWideString& otherName, const TColorBinNamedLinkItem* otherBin) const;

    TColorBinNamedLinkItem* bin;   // the system root's entry of the bin; null for the root itself
    int kind;                      // TColorBinGroupKind
    bool modified = true;          // differs from its file
    TWideString name;              // the file name without ".cbg"
    TWideString caption;
    TWideString description;       // hint of the links to the group
    TOwningArray<TColorBinItem> items;
};
