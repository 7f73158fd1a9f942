/*
 * Holds one section's windings and proportion, and corrects them both on reading and when set from
 * outside. The wire colour is not stored here: getting or setting it goes through the sub-file's
 * spring to that spring's CONTENT line, so a change made on one section shows on its siblings. The
 * list number is assigned from outside and serves the info text.
 */
#include "flex/vnk_spring_section_meta_line.h"

#include <cstdlib>

#include "base/ini_key_list.h"
#include "base/text_helpers.h"
#include "flex/spring.h"
#include "flex/vnk_spring_content_meta_line.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ldraw_color.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/lines/info_line_sink.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"

TVNKSpringSectionMetaLine::TVNKSpringSectionMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVornikMetaLine(file, text, subFile, miSpringSection, false)
{
}

// Defined here rather than in the header, where TRenderData is only declared; the unique_ptr needs
// the complete type to delete the mesh.
TVNKSpringSectionMetaLine::~TVNKSpringSectionMetaLine() = default;

TLDLine* TVNKSpringSectionMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKSpringSectionMetaLine(file, TWideString(), subFile);
}

TWideString TVNKSpringSectionMetaLine::getMetaKeyword() const { return keywordText(kwSpringSection); }

int TVNKSpringSectionMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext*, bool forFile)
{
    const int decimals = getDecimalCount(forFile);
    list.doubleIO(load, TWideString("windingCnt"), props.windingCnt, TSpringSectionProps::defaultWindings, decimals,
                  true, true);
    list.doubleIO(load, TWideString("proportion"), props.proportion, TSpringSectionProps::defaultProportion,
                  decimals, true, true);
    if (load) props.fixValues();
    return 1;
}

int TVNKSpringSectionMetaLine::getItemKind() const { return ikSpringSection; }

void TVNKSpringSectionMetaLine::getDescription(TWideString& out) const { out = TWideString("Spring section meta."); }

int TVNKSpringSectionMetaLine::getHotKind() const { return hkSpringSection; }
bool TVNKSpringSectionMetaLine::isHotTrackable() const { return true; }
bool TVNKSpringSectionMetaLine::isPlaceable() const { return true; }
bool TVNKSpringSectionMetaLine::isModelRef() const { return false; }
bool TVNKSpringSectionMetaLine::isFlexShapeItem() const { return true; }

namespace {

// Null when the line has no sub-file or the sub-file's handler is not a spring; the spring's own
// result is passed on as it is, so callers must check for null.
TVNKSpringContentMetaLine* springContentOf(const TLDLine& line)
{
    auto* spring = line.subFile ? dynamic_cast<TSpring*>(line.subFile->contentHandler.get()) : nullptr;
    return spring ? spring->getContentMeta() : nullptr;
}

}  // namespace

void TVNKSpringSectionMetaLine::setListIndex(int index, bool isLast)
{
    // Adding 1 before negating keeps the sign usable for index 0: a sole section gets -1, while
    // index 2 gives 3, or -3 when last.
    listNumber = isLast ? -(index + 1) : index + 1;
}

bool TVNKSpringSectionMetaLine::infoTextNeedsPlacement() const { return false; }

void TVNKSpringSectionMetaLine::writeInfoText(TInfoLineSink& panel)
{
    constexpr int shownDecimals = 6;
    // The sign only marks the last section, so it is dropped for display.
    panel.addLine(TWideString(strFormat("  NR=%i", std::abs(listNumber)), true));
    panel.addLine(TWideString("PROP=") + TWideString(props.proportion, shownDecimals, false, true));
    panel.addLine(TWideString(" WND=") + TWideString(props.windingCnt, shownDecimals, false, true));
}

TLDrawColor* TVNKSpringSectionMetaLine::getColour() const
{
    const TVNKSpringContentMetaLine* content = springContentOf(*this);
    return content ? content->props.wCol.color : nullptr;
}

void TVNKSpringSectionMetaLine::setColour(TLDrawColor* colour, bool quiet)
{
    TVNKSpringContentMetaLine* content = springContentOf(*this);
    if (!content) return;
    // A null colour falls back to the code of a default-constructed reference.
    content->props.wCol = TLDrawColorRef(colour ? static_cast<int>(colour->code) : TLDrawColorRef().code);
    // Resolved at once because getColour reads the reference's colour pointer, not its code.
    content->props.wCol.resolve();
    // The CONTENT line is marked, not this section, since that is the line whose stored text
    // changes.
    if (!quiet) content->markChanged();
}

bool TVNKSpringSectionMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}

void TVNKSpringSectionMetaLine::setProps(const TSpringSectionProps& values)
{
    props = values;
    // Corrected before the notification, so listeners do not see values out of range.
    props.fixValues();
    markChanged();
    notifySubFileChanged(true);
}
