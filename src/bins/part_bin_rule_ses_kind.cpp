/*
 * Compares the level at which a session edits a used sub-file with the level named in the rule
 * line. test asks the current session link at each call, so its answer follows the sessions as
 * they are then.
 */
#include "bins/part_bin_rule_ses_kind.h"

#include "bins/part_bin_rule_text.h"
#include "bins/part_bin_rule_vocabulary.h"
#include "edit/edit_vocabulary.h"
#include "ldraw/documents/sub_file_session_link.h"

namespace {

// The level at which the session showing the sub-file edits it; slNone when
// no session shows it.
int sessionLevelOf(const TLDSubFile& subFile)
{
    TSubFileSessionLink* link = TSubFileSessionLink::current();
    // Without a current link the level is slNone too, even for a sub-file that has a session.
    return subFile.session && link ? link->editLevel(subFile.session) : slNone;
}

}  // namespace

TPartBinSesKindRule::TPartBinSesKindRule(TPartBinUsageOwner* owner) : TPartBinUsageRule(frkSesKind, owner) {}

void TPartBinSesKindRule::io(bool load, TWideString& text, TLogContext*)
{
    if (load) {
        // A missing or unknown word keeps the present value, which in a new rule is slNone.
        documentKind = readRuleWord(text.getWord(), docKindCodeNames, docKindCount, documentKind);
    } else {
        writeRuleWord(text, documentKind, docKindCodeNames, docKindCount);
    }
}

bool TPartBinSesKindRule::test(const TPartBinRuleCandidate& candidate) const
{
    const TLDSubFile* subFile = candidate.usage ? candidate.usage->subFile : nullptr;
    return subFile && sessionLevelOf(*subFile) == documentKind;
}
