#pragma once
// TWideStringList: a list of owned TWideString items with an optional parallel
// array of object pointers, a sorted mode with binary search, and a per-line
// hook (loadLine) through which text files are read.
//
// Items are held by pointer, so inserting, moving and sorting never copy text.
// The objects are not owned by the base list: a removed item's object goes to
// freeObject, which subclasses override when they own their objects.
#include <cstdint>
#include <string>

#include "base/grow_array.h"
#include "base/text_chunk_state.h"
#include "base/wide_string.h"

class TWideStringList {
public:
    bool sorted;      // add inserts at the binary-search position, indexOf searches binarily
    bool useObjects;  // objects has one entry per item
    bool ignoreCase;  // case rule of the default compareItems
    TGrowArray<TWideString*> items;
    TGrowArray<void*> objects;

    explicit TWideStringList(bool sorted = false, bool useObjects = false, bool ignoreCase = false);
    TWideStringList(const TWideStringList&) = delete;
    TWideStringList& operator=(const TWideStringList&) = delete;

    // Called by the text loaders for every line; false stops the loading.
    // The default adds the line.
    virtual bool loadLine(const TWideString& line);
    // Order for sorting and binary search: 0 for the same object, otherwise the
    // three-way comparison with the list's ignoreCase.
    virtual int compareItems(const TWideString& a, const TWideString& b) const;
    // Releases the object of a removed item; the base list does nothing.
    virtual void freeObject(void* object);
    virtual ~TWideStringList();

    int count() const { return items.count; }
    bool isEmpty() const { return items.count <= 0; }
    TWideString& operator[](int index) { return *items[index]; }
    const TWideString& operator[](int index) const { return *items[index]; }
    // The object of the item; null without objects or for an index out of range.
    void* getObject(int index) const;

    // --- adding (caseMode: > 0 upper, < 0 lower, 0 unchanged; applied to the new item) ---
    // Sorted lists insert before the first equal item; others append. An object
    // given to a list without objects switches useObjects on.
    int add(const TWideString& text, int caseMode = 0, void* object = nullptr);
    // Clears sorted; the index is clamped to 0..count, a negative index appends.
    int insert(int index, const TWideString& text, int caseMode = 0, void* object = nullptr);
    // Adds only when indexOf (ignore-case off) does not find the text (before
    // the case change); returns the index of the found or the added item.
    int addUnique(const TWideString& text, int caseMode = 0, void* object = nullptr);
    void addStrings(const TWideStringList& other, int caseMode = 0);
    void addUniqueStrings(const TWideStringList& other, int caseMode = 0);
    // The object is a newly allocated int64_t owned by this list's freeObject.
    int addWithTime(const TWideString& text, int64_t time);
    int addWithCurTime(const TWideString& text);
    // Clears, then adds the first n items of the other (all when n < 0) with
    // their objects, each preceded by the prefix.
    void assignFrom(const TWideStringList& other, int n = -1, const TWideString& prefix = TWideString());
    // Deletes from the end or adds the filler until the count is n; true when it changed.
    bool setCount(int n, const TWideString& filler = TWideString(), void* object = nullptr);
    // Adds to target: the items at the indices (without objects) when indices is
    // given; else with objects every item whose object is the given one; else,
    // without a given object, every item.
    void copyTo(void* object, TWideStringList& target, const TGrowArray<int>* indices) const;

    // --- removing (a removed item's non-null object goes to freeObject) ---
    // The index must be valid.
    void delCore(int index);
    // Nothing for an index out of range.
    void del(int index);
    void delByObject(void* object, bool all);
    void delStrings(const TWideStringList& other);
    void delEmptyTail();
    void clear();
    // Room for count items in all, so that adding up to that many never
    // regrows the list (for lists whose length is known before they fill).
    void reserve(int count);
    void clearObjects();
    void setUseObjects(bool on);

    // --- searching ---
    // Sorted lists search binarily with compareItems (ic is not used).
    int indexOf(const TWideString& text, bool ic = false) const;
    // position: the first index whose item does not compare below the text (-1
    // for an empty or unsorted list); result: whether an equal item was met.
    bool findSorted(const TWideString& text, int& position) const;
    // The first item whose text matches and whose object is the given one (any
    // object when null is given); -1 when an object is given to a list without objects.
    int indexOfWithObject(const TWideString& text, void* object, bool ic = false) const;
    int indexOfObject(void* object) const;
    int indexOfSuffix(const TWideString& suffix) const;
    void* objectOf(const TWideString& text) const;
    bool sameAs(const TWideStringList& other, bool ic, bool withObjects) const;

    // --- ordering ---
    // Callers set sorted and run quickSort(0, count - 1) on a non-empty list.
    void quickSort(int first, int last);
    void swap(int i, int j);
    void move(int from, int to);
    void setCase(int caseMode);

    // --- text ---
    void join(TWideString& out, const TWideString& separator, bool trim = false, int caseMode = 0) const;
    // One item per line, separated by line feeds; with append even the first
    // written item is preceded by a line feed.
    void toText(TWideString& out, bool trim = false, int caseMode = 0, bool keepEmpty = true,
                bool append = false) const;
    // Cuts at every occurrence of the separator. An empty separator takes the
    // whole text as one part.
    void split(const TWideString& text, const TWideString& separator, bool trim = false, int caseMode = 0,
               bool keepEmpty = false, bool append = false);
    // As split, with lines ending at LF, CR or CR LF.
    void setText(const TWideString& text, bool trim = false, int caseMode = 0, bool keepEmpty = false,
                 bool append = false);
    // The longest prefix shared by at least minCount items, of at least
    // minLength characters, cut from the first item of the best run.
    bool commonPrefix(TWideString& out, int minCount, int minLength) const;

    // --- files (UTF-8, or UTF-16 after its byte order mark; a UTF-8 BOM is
    // skipped; lines end at LF, CR or CR LF; each line decoded afresh) ---
    // False only when the file cannot be opened.
    bool loadFromFile(const TWideString& fileName);
    void loadFromBuffer(const void* bytes, int length);
    // Splits a chunk of a byte stream into lines handed to loadLine. The state
    // carries the encoding and the unfinished line from chunk to chunk (start
    // each stream with a fresh one); each line is decoded on its own, so a
    // broken sequence never reaches into the next line. continueLoading turns
    // false when loadLine asked to stop.
    void parseTextChunk(const unsigned char* bytes, int length, TTextChunkState& state, bool lastChunk,
                        bool& continueLoading);
    // Every item in UTF-8 followed by the line end (also after the last); a
    // BOM only before a first item that starts with U+FEFF, so that it reads
    // back the same. Written to a temporary file that replaces the old one only when
    // every byte was written, so a failure leaves the old file as it was.
    bool saveToFile(const TWideString& fileName, const char* lineEnd = "\n") const;

    // --- folders ---
    // Clears, then collects the sub-folders of the folder (itself first with
    // includeSelf and without nameOnly).
    void loadSubDirs(const TWideString& folder, bool recursive = false, bool nameOnly = false,
                     bool includeSelf = false, bool trailingSlash = false);

private:
    int addCore(int index, const TWideString& text, int caseMode, void* object);
    void deliverLine(TTextChunkState& state, bool& continueLoading);
    void parseUTF8Chunk(const unsigned char* bytes, int length, TTextChunkState& state, bool& continueLoading);
    void parseUTF16Chunk(const unsigned char* bytes, int length, TTextChunkState& state, bool& continueLoading);
};
