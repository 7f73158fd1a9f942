#pragma once
// TLDSubFileList: the sub-files of one file, in document order, owned by the
// list, with an index of their names. A reference line names its target
// sub-file; with a search through the list for every reference, loading a
// document of thousands of sub-files took time that grew with the square of
// their number.
//
// Names match ignoring case (A-Z) and with either path separator standing for
// the other: a reference line always writes "\", while packed documents name
// their parts "parts/3001.dat". The index follows every sub-file added or
// taken out; whoever changes a listed sub-file's name calls nameChanged.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/owning_array.h"
#include "base/wide_string.h"

class TLDSubFile;

// The sub-files indexed under one name key: nearly always one, several only
// where names repeat.
struct TLDSubFileNameHolders {
    TLDSubFile* lead = nullptr;
    std::vector<TLDSubFile*> others;
};

// Where a sub-file stands in its list's name index, kept by the list in the
// sub-file itself: renaming or taking out one of a hundred thousand sub-files
// then costs no search of a table of them.
struct TLDSubFileIndexEntry {
    bool listed = false;
    // The holders of its key; null while its name is empty, which is never
    // indexed (all of a document's sub-files share the empty name while it is
    // split up).
    std::pair<const std::wstring, TLDSubFileNameHolders>* holders = nullptr;
    // 0: the holders' lead, k: their others[k - 1].
    int slot = 0;
};

class TLDSubFileList : private TOwningArray<TLDSubFile> {
    using TBase = TOwningArray<TLDSubFile>;

public:
    TLDSubFileList() = default;
    // Deletes the sub-files still listed while their name index still stands.
    ~TLDSubFileList() override;

    using TBase::begin;
    using TBase::count;
    using TBase::end;
    using TBase::indexOf;
    using TBase::isEmpty;
    // Moves the sub-file at `from` to `to`, the others keeping their order.
    using TBase::move;
    using TBase::operator[];
    // The sub-files as a plain array, for code that takes one.
    using TBase::pointers;

    // Appends the sub-file under its present name; answers it.
    TLDSubFile* add(std::unique_ptr<TLDSubFile> subFile);
    // Takes the sub-file out and hands it to the caller; null when it is not
    // listed.
    std::unique_ptr<TLDSubFile> take(TLDSubFile* subFile);

    // Room for that many sub-files, in the list and in its name index.
    void reserve(int count);
    // The first sub-file in order with that name; null when none.
    TLDSubFile* find(const TWideString& name) const;
    // Indexes a listed sub-file under its new name; nothing for one that is
    // not listed (a sub-file names itself before it joins its file).
    void nameChanged(TLDSubFile* subFile);

private:
    static std::wstring keyOf(const TWideString& name);
    void indexUnder(TLDSubFile* subFile, std::wstring key);
    void unindex(TLDSubFile* subFile);
    static TLDSubFile*& holderAt(TLDSubFileNameHolders& holders, int slot);

    // Every listed sub-file with a name under its name's key; several only
    // where names repeat, which a document may do until its sub-files are
    // renamed. Its nodes stay put as the table grows, so the sub-files point
    // at them.
    std::unordered_map<std::wstring, TLDSubFileNameHolders> byName;
};
