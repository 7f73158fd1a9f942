#include "edit/header_props_mutation.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_header_props.h"

std::unique_ptr<TSubFileHeaderProps> copyHeaderProps(const TSubFileHeaderProps& p)
{
    return std::make_unique<TSubFileHeaderProps>(p.fileName, p.name, p.description, p.author, p.user, p.theme,
                                                 p.category, p.scriptFile, p.license, p.cmdLine, p.fileType, p.keywords,
                                                 p.help, p.history, p.bfcCertify, p.syncName, p.userIsLDraw,
                                                 p.forceLineOrder, p.forceScript);
}

namespace {

bool sameHistory(const THistoryList& a, const THistoryList& b)
{
    if (a.count() != b.count()) return false;
    for (int i = 0; i < a.count(); i++) {
        // The bracket style is part of what the line says.
        if (a[i].compare(b[i]) != 0 || a[i].userIsLDraw != b[i].userIsLDraw) return false;
    }
    return true;
}

bool sameHeader(const TSubFileHeaderProps& a, const TSubFileHeaderProps& b)
{
    const TWideString TSubFileHeaderProps::*texts[] = {
        &TSubFileHeaderProps::fileName, &TSubFileHeaderProps::name,       &TSubFileHeaderProps::description,
        &TSubFileHeaderProps::author,   &TSubFileHeaderProps::user,       &TSubFileHeaderProps::theme,
        &TSubFileHeaderProps::category, &TSubFileHeaderProps::scriptFile, &TSubFileHeaderProps::license,
        &TSubFileHeaderProps::cmdLine};
    for (auto text : texts) {
        if (!(a.*text == b.*text)) return false;
    }
    return a.fileType.equals(b.fileType) && a.keywords.sameAs(b.keywords, false, false) &&
           a.help.sameAs(b.help, false, false) && sameHistory(a.history, b.history) && a.bfcCertify == b.bfcCertify &&
           a.syncName == b.syncName && a.userIsLDraw == b.userIsLDraw;
}

}  // namespace

THeaderPropsMutation::THeaderPropsMutation(TLDSubFile* subFile, const TSubFileHeaderProps& props)
    : subFile(subFile), oldProps(std::make_unique<TSubFileHeaderProps>()), newProps(copyHeaderProps(props))
{
    oldProps->readFrom(subFile, false);
}

THeaderPropsMutation::~THeaderPropsMutation() = default;

void THeaderPropsMutation::apply() { subFile->applyHeaderProps(newProps.get(), false); }

bool THeaderPropsMutation::undo() { return subFile->applyHeaderProps(oldProps.get(), false); }

bool THeaderPropsMutation::concernsAnyFile(const TGrowArray<TLDFile*>& files) const
{
    return files.indexOf(subFile->file) >= 0;
}

bool THeaderPropsMutation::changedNothing() const
{
    // Official order may have moved lines whose texts stay.
    if (newProps->forceLineOrder) return false;
    TSubFileHeaderProps now;
    now.readFrom(subFile, false);
    return sameHeader(now, *oldProps);
}
