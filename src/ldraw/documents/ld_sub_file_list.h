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
#include <unordered_set>

#include "base/owning_array.h"
#include "base/wide_string.h"

class TLDSubFile;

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

    // The first sub-file in order with that name; null when none.
    TLDSubFile* find(const TWideString& name) const;
    // Indexes a listed sub-file under its new name; nothing for one that is
    // not listed (a sub-file names itself before it joins its file).
    void nameChanged(TLDSubFile* subFile);

private:
    static std::wstring keyOf(const TWideString& name);
    void indexUnder(TLDSubFile* subFile, std::wstring key);
    void unindex(TLDSubFile* subFile);

    // Every listed sub-file under its name's key; several only where names
    // repeat, which a document may do until its sub-files are renamed (all
    // of a document's sub-files share the empty name while it is split up,
    // so taking one out of its name must not search the others).
    std::unordered_map<std::wstring, std::unordered_set<TLDSubFile*>> byName;
    std::unordered_map<const TLDSubFile*, std::wstring> keys;
};
