#include "snap/vnk_snap_incl_meta_line.h"

#include "base/ini_key_list.h"
#include "ldraw/lines/ld_vocabulary.h"

TVNKSnapInclMetaLine::TVNKSnapInclMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVNKSnapShapeMetaLine(file, text, subFile, miSnapIncl)
{
}

TLDLine* TVNKSnapInclMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKSnapInclMetaLine(file, TWideString(), subFile);
}

int TVNKSnapInclMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile)
{
    TWideString name = ref.name;
    list.strIO(load, TWideString("ref"), name, TWideString());
    if (load) ref.setNameText(name);
    return TVNKSnapShapeMetaLine::ioParams(list, load, log, forFile);
}

bool TVNKSnapInclMetaLine::hasIdParam() const { return false; }
bool TVNKSnapInclMetaLine::hasGroupParam() const { return false; }

void TVNKSnapInclMetaLine::handleNotification(TEvent* event) { ref.handleNotification(event); }

bool TVNKSnapInclMetaLine::isIncludable() const { return false; }
bool TVNKSnapInclMetaLine::isRef() const { return true; }
bool TVNKSnapInclMetaLine::isRefResolvable() const { return false; }
TLDSubFile* TVNKSnapInclMetaLine::getRefSubFile() const { return ref.subFile; }

void TVNKSnapInclMetaLine::setRefSubFile(TLDSubFile* newSubFile)
{
    ref.subFile = newSubFile;
    if (newSubFile) {
        ref.syncName();
    } else {
        ref.name = TWideString();
        markChanged();
    }
}

void TVNKSnapInclMetaLine::getRefNameText(const TWideString& name) { ref.setNameText(name); }

TWideString TVNKSnapInclMetaLine::getRefName() const { return ref.name; }

void TVNKSnapInclMetaLine::setRefName(TLogContext* log)
{
    if (ref.name.isEmpty()) {
        ref.subFile = nullptr;
        return;
    }
    const TWideString name = ref.name;
    ref.setName(name, log, true);
}

void TVNKSnapInclMetaLine::setRefNameQuiet(const TWideString& name)
{
    if (name.isEmpty()) {
        ref.setNameText(name);
        return;
    }
    ref.setName(name, nullptr, false);
}

void TVNKSnapInclMetaLine::resolveRef() { ref.syncName(); }
