#pragma once
// TPartBinItem: one entry of a part bin group, owned by it: a part, a link to
// a child group, a bill-of-materials entry or a line kind. Items name what
// they stand for; whatever they resolve in the library is a cache that the
// group drops when the files close, so no item outlives a file it points into.
#include "base/grow_array.h"
#include "base/wide_string.h"

class TIniKeyList;
class TLDFile;
class TLDSubFile;
class TPartBinGroup;

enum TPartBinItemKind : int { pbikPart = 1, pbikGroup = 2, pbikBom = 3, pbikTool = 4 };

class TPartBinItem {
public:
    TPartBinItem(TPartBinGroup* owner, int itemKind) : owner(owner), itemKind(itemKind) {}
    TPartBinItem(const TPartBinItem&) = delete;
    TPartBinItem& operator=(const TPartBinItem&) = delete;
    virtual ~TPartBinItem() = default;

    // Reads or writes the item's keys of its line in the group file.
    virtual void itemIO(TIniKeyList& keys, bool load);
    // Takes the name part of an item line; false when the item refuses it.
    virtual bool setName(const TWideString& text) = 0;
    // The name written to the group file.
    virtual TWideString getName() const { return name; }
    // Forgets what lies in the closing files; counts the items that let go.
    virtual void dropSubFiles(const TGrowArray<TLDFile*>& files, int& counter);
    // A file got a new name or place; an item showing it as a template lets
    // go of it (counted): the template it stands for is still where it was.
    virtual void fileMoved(const TLDFile* file, bool wasTemplate, int& counter) {}
    // The header of the sub-file changed.
    virtual void subFileChanged(TLDSubFile* subFile);
    virtual int getSortId() { return 0; }
    virtual TWideString getNameText() const { return name; }
    virtual TWideString getDescription() { return getNameText(); }
    virtual bool hasColor() const { return false; }
    // The item's colour code, 16 for none.
    virtual unsigned getColorCode() const;
    // Compares the colour codes (16 for none; 0 for an item that is no part).
    int compareColor(const TPartBinItem& other) const;
    // Whether the item can stand for its group in a link cell.
    virtual bool canRepresent() { return true; }
    // The item whose preview shows this item.
    virtual TPartBinItem* getPreviewItem() { return this; }
    // What a part list export writes for the item.
    virtual void getExportRow(int& count, unsigned& colorCode, TWideString& outName, TWideString& description);
    // The sub-file, resolved (and loaded) through the library when not cached.
    virtual TLDSubFile* getSubFile() { return nullptr; }
    // The sub-file the item shows when the library knows it already; loads nothing.
    virtual TLDSubFile* knownSubFile() { return nullptr; }

    bool isPartItem() const { return itemKind == pbikPart || itemKind == pbikBom; }

    TPartBinGroup* owner;   // not owned
    int itemKind;
    TWideString name;
};
