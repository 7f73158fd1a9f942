/*
 * Fills one header record from three sources: values handed in, the header lines of a sub-file, or
 * the user's defaults for new lines. A full read overwrites what the defaults set, so the defaults
 * belong after it, where they mostly fill gaps.
 */
#include "ldraw/documents/sub_file_header_props.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/new_line_defaults.h"

TSubFileHeaderProps::TSubFileHeaderProps(
    const TWideString& fileName, const TWideString& name, const TWideString& description,
    const TWideString& author, const TWideString& user, const TWideString& theme, const TWideString& category,
    const TWideString& scriptFile, const TWideString& license, const TWideString& cmdLine,
    const TLDFileTypeInfo& fileType, const TWideStringList& keywords, const TWideStringList& help,
    const THistoryList& history, int bfcCertify, bool syncName, bool userIsLDraw, bool forceLineOrder,
    bool forceScript)
    : fileName(fileName), name(name), description(description), author(author), user(user), theme(theme),
      category(category), scriptFile(scriptFile), license(license), cmdLine(cmdLine), history(history),
      bfcCertify(bfcCertify), syncName(syncName), userIsLDraw(userIsLDraw), forceLineOrder(forceLineOrder),
      forceScript(forceScript)
{
    // The parameters hide the fields of the same name, so the body has to reach the fields through
    // this. The lists start out empty here, so adding leaves just the strings handed in.
    this->fileType.assign(fileType);
    this->keywords.addStrings(keywords);
    this->help.addStrings(help);
    // Text typed into the dialog often carries stray blanks or a pasted line end.
    for (TWideString* text : {&this->fileName, &this->name, &this->description, &this->author, &this->user,
                              &this->theme, &this->category, &this->scriptFile, &this->license,
                              &this->cmdLine}) {
        text->trim();
    }
}

TSubFileHeaderProps::~TSubFileHeaderProps() = default;

void TSubFileHeaderProps::readFrom(TLDSubFile* subFile, bool authorOnly)
{
    if (authorOnly) {
        // A reused record must not carry these two over from an earlier read; its texts, lists and
        // file type do stay as they were.
        bfcCertify = 0;
        syncName = false;
    } else {
        description = subFile->getDescription();
        fileName = subFile->name;
        name = subFile->getNameLineText();
        syncName = subFile->syncNameLine;
        subFile->getFileType(fileType);
        license = subFile->getLicense();
        theme = subFile->getTheme();
        category = subFile->getCategory(true);
        subFile->getKeywords(&keywords, nullptr, true);
        subFile->getHelpTexts(help);
        // Entries of an earlier read go first, so they cannot mix with this sub-file's history.
        history.clear();
        subFile->getHistory(history);
        cmdLine = subFile->getCmdLine();
        // Applied back unread, an empty path would take the SCRIPT line out.
        scriptFile = subFile->getScriptFile();
        bfcCertify = subFile->getBfcCertify();
    }
    author = subFile->getAuthorName();
    user = subFile->getAuthorUser(userIsLDraw);
}

void TSubFileHeaderProps::applyUserDefaults(bool onlyWhenEmpty)
{
    const TNewLineDefaults* defaults = newLineDefaults();
    // Without defaults nothing changes, not even syncName.
    if (!defaults) return;
    syncName = defaults->addNameTag();
    if (license.isEmpty()) license = defaults->license();
    // Author, user and bracket flag are replaced as a set: if an author is present but the user is
    // empty, the user stays empty instead of being paired with a default name.
    if (onlyWhenEmpty && !author.isEmpty()) return;
    author = defaults->author();
    user = defaults->user();
    userIsLDraw = defaults->userIsLDraw();
}
