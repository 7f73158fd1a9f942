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
