#pragma once
// TPartBinPartItem: a part or template of the library, optionally in a colour
// and with a count. It keeps its texts as copies (from the sub-file or the
// inventory entry), never a pointer into an inventory; the sub-file it
// resolved to is a cache that closing files drop.
#include <cstdint>
#include <memory>

#include "base/wide_string_list.h"
#include "bins/part_bin_item.h"
#include "bins/part_bin_item_flags.h"
#include "bins/part_bin_use_rec.h"
#include "bins/part_bin_vocabulary.h"

struct TPartBinEntry;

class TPartBinPartItem : public TPartBinItem {
public:
    // From a name (item lines, favourites, history): looked up when needed.
    TPartBinPartItem(TPartBinGroup* owner, const TWideString& partName, unsigned colorCode, int sourceInv,
                     int64_t timeStamp);
    // From a sub-file, cached at once and named after it.
    TPartBinPartItem(TPartBinGroup* owner, TLDSubFile* subFile, unsigned colorCode, int sourceInv, int64_t timeStamp);
    // From an inventory entry: its texts are taken at once.
    TPartBinPartItem(TPartBinGroup* owner, const TPartBinEntry& entry, unsigned colorCode, int sourceInv);

    void itemIO(TIniKeyList& keys, bool load) override;
    bool setName(const TWideString& text) override;
    TWideString getName() const override;
    void dropSubFiles(const TGrowArray<TLDFile*>& files, int& counter) override;
    void fileMoved(const TLDFile* file, bool wasTemplate, int& counter) override;
    void subFileChanged(TLDSubFile* changed) override;
    TWideString getDescription() override;
    bool hasColor() const override { return colorCode != partBinNoColorCode; }
    unsigned getColorCode() const override { return colorCode; }
    void getExportRow(int& count, unsigned& colorCode, TWideString& outName, TWideString& description) override;
    TLDSubFile* getSubFile() override { return subFile ? subFile : resolveSubFile(true); }
    TLDSubFile* knownSubFile() override { return resolveSubFile(false); }

    // The cached keyword list (case-folded), file type text and flags.
    const TWideStringList& getKeywords();
    const TWideString& getFileTypeText();
    const TPartBinItemFlags& getFlags();
    // The library's sub-file of the name; with load a file found on disk is
    // opened. The answer is cached.
    TLDSubFile* resolveSubFile(bool load);
    // The name as the cached sub-file gives it, else the stored one.
    void resolveName();
    TLDSubFile* cachedSubFile() const { return subFile; }
    // The label of the part in hints: an edited sub-file's own list label,
    // another sub-file's state text with the colour, else the stored name.
    void getListLabel(TWideString& out) const;
    // The kind of template the cell flags: its CONTENT line's quality, or
    // plain "Templ"; empty while the sub-file is not loaded.
    TWideString getTemplateLabel() const;

    unsigned colorCode = partBinNoColorCode;   // 16 (and, for bill-of-materials entries, 24) is none
    int count = 0;
    int sourceInv = pbsiParts;
    int64_t timeStamp = 0;

protected:
    // Fills the cached texts from the sub-file when it is loaded, else once
    // from the inventory entry of the name.
    void updateInfo();
    void takeEntryTexts(const TPartBinEntry& entry);

private:
    // Forgets the cached sub-file and what was read of it; counts it.
    void letGoOfSubFile(int& counter);

    TLDSubFile* subFile = nullptr;   // cache, not owned
    bool textsKnown = false;
    bool textsFromSubFile = false;
    TWideString description;
    TWideString fileTypeText;
    TWideStringList keywords;
    TPartBinItemFlags flags;
};
