/*
 * Gives metas that name a part their colour and reference handling. The reference work is passed
 * on to the part member, while the colour is kept as a bare code and looked up in the library on
 * request.
 */
#include "flex/vnk_ref_meta_line.h"

#include "base/ini_key_list.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

constexpr int inheritedCode = 16;

}  // namespace

TVNKRefMetaLine::TVNKRefMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId)
    : TVornikMetaLine(file, text, subFile, metaId, false)
{
}

bool TVNKRefMetaLine::hasColour() const { return true; }

// Null means the colour is inherited or there is no library manager.
TLDrawColor* TVNKRefMetaLine::getColour() const
{
    if (!libMan || isInheritedCode(static_cast<unsigned>(colourCode))) return nullptr;
    return libMan->getColor(colourCode, true);
}

// A null colour is stored as 16, so a line with code 24 becomes 16 when getColour's result is
// passed back.
void TVNKRefMetaLine::setColour(TLDrawColor* colour, bool quiet)
{
    colourCode = colour ? static_cast<int>(colour->code) : inheritedCode;
    if (!quiet) markChanged();
}

void TVNKRefMetaLine::handleNotification(TEvent* event) { part.handleNotification(event); }
bool TVNKRefMetaLine::isRef() const { return true; }
TLDSubFile* TVNKRefMetaLine::getRefSubFile() const { return part.subFile; }
void TVNKRefMetaLine::setRefSubFile(TLDSubFile* newSubFile) { part.setSubFile(newSubFile, false); }
void TVNKRefMetaLine::getRefNameText(const TWideString& name) { part.setNameText(name); }
TWideString TVNKRefMetaLine::getRefName() const { return part.name; }

void TVNKRefMetaLine::setRefName(TLogContext* log)
{
    if (part.name.isEmpty()) return;
    // Copied so that setName is not handed a reference to the member it may be changing.
    const TWideString name = part.name;
    part.setName(name, log, true);
}

void TVNKRefMetaLine::setRefNameQuiet(const TWideString& name) { part.setName(name, nullptr, false); }
void TVNKRefMetaLine::resolveRef() { part.syncName(); }

void TVNKRefMetaLine::ioPartName(TIniKeyList& list, bool load, const char* key)
{
    if (!load) part.syncName();
    TWideString name = part.name;
    list.strIO(load, TWideString(key), name, name);
    if (load) part.setNameText(name);
}
