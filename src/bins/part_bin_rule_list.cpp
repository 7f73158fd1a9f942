/*
 * Builds filter rules from text lines, writes them back and runs a candidate through them in list
 * order. parseLine reads type and kind, createRule picks the class for the list's context, and the
 * new rule reads the rest of the line itself. evaluate then combines the single answers by rule
 * type, so the order of the lines is part of their meaning. Parsing problems cost at most the line
 * concerned, as readLines goes on with the next one.
 */
#include "bins/part_bin_rule_list.h"

#include "base/log_main_context.h"
#include "base/logger.h"
#include "base/wide_string_list.h"
#include "bins/part_bin_rule_all.h"
#include "bins/part_bin_rule_bom_item_kind.h"
#include "bins/part_bin_rule_cat_all.h"
#include "bins/part_bin_rule_cat_category.h"
#include "bins/part_bin_rule_category.h"
#include "bins/part_bin_rule_current.h"
#include "bins/part_bin_rule_description.h"
#include "bins/part_bin_rule_flags.h"
#include "bins/part_bin_rule_keyword.h"
#include "bins/part_bin_rule_lib_name.h"
#include "bins/part_bin_rule_loc_kind.h"
#include "bins/part_bin_rule_part_name.h"
#include "bins/part_bin_rule_ses_kind.h"
#include "bins/part_bin_rule_usage_all.h"
#include "bins/part_bin_rule_vocabulary.h"

namespace {

// Does not check log for null; the callers do that first.
void warn(TLogContext* log, const char* format, const TWideString& word)
{
    if (logAdmits(logLevelWarning)) logMsg(log, logLevelWarning, format, word.toUTF8().c_str());
}

}  // namespace

// The owner is handed on to usage-context rules only. With a null owner TPartBinCurrentRule
// matches nothing.
TPartBinRuleList::TPartBinRuleList(int context, TPartBinUsageOwner* owner) : context(context), owner(owner) {}

TPartBinRuleList::~TPartBinRuleList() = default;

// The first matching exclude, static or effective keep rule ends the walk; an include only sets
// the default for the end. Take an entry that matches all of include, keep, exclude: in that order
// keep returns true before exclude is reached, while with exclude ahead of keep the result is
// false. An empty list gives false.
bool TPartBinRuleList::evaluate(const TPartBinRuleCandidate& candidate) const
{
    bool included = false;
    for (const TPartBinFilterRule* rule : rules) {
        switch (rule->type) {
        case frtInclude:
            // Once something is included, further include rules could change nothing, so they are
            // not tested.
            if (!included) included = rule->matches(candidate);
            break;
        case frtExclude:
            if (rule->matches(candidate)) return false;
            break;
        case frtKeep:
            // Keep protects only what an earlier include let in; ahead of the includes it has no
            // effect.
            if (included && rule->matches(candidate)) return true;
            break;
        case frtStatic:
            if (rule->matches(candidate)) return true;
            break;
        default:
            break;
        }
    }
    return included;
}

// Gives the category rules of which an entry must match at least one to pass, so a caller can
// narrow the entries down beforehand. An empty result means that no such limit can be given, or
// that there is no include rule. Exclude and keep rules are passed over because they never let in
// an entry that no include matched. The pointers refer to rules of this list, which readLines
// clears.
std::vector<const TPartBinCategoryRule*> TPartBinRuleList::onlyCategoryIncludes() const
{
    std::vector<const TPartBinCategoryRule*> includes;
    // Needed for the cast below too: only in the part context does createRule make a
    // TPartBinCategoryRule for frkCategory.
    if (context != frcPart) return includes;
    for (const TPartBinFilterRule* rule : rules) {
        // A static rule lets entries in without any include, so the categories no longer limit the
        // result.
        if (rule->type == frtStatic) return {};
        if (rule->type != frtInclude) continue;
        // A negated category rule, or an include of another kind, can match entries outside the
        // named categories.
        if (rule->kind != frkCategory || rule->negate) return {};
        includes.push_back(static_cast<const TPartBinCategoryRule*>(rule));
    }
    return includes;
}

// Cuts the type and kind off the caller's line, which is changed by it, and adds the rule to the
// end of the list. Returns the rule, still owned by the list, or null when no rule was added.
TPartBinFilterRule* TPartBinRuleList::parseLine(TWideString& line, TLogContext* log)
{
    // Part rules are read from group files, whose problems the log must show;
    // the other contexts' readers ask for warnings by handing a log.
    if (!log && context == frcPart) log = logMainContext;
    TWideString word;
    line.cutWord(word);
    const int type = word.indexIn(filterRuleTypeNames, filterRuleTypeCount, frtNone, true);
    if (type == frtNone) {
        if (log) warn(log, "Unknown filter rule type \"%s\".", word);
        return nullptr;
    }
    line.cutWord(word);
    // The mark belongs to the kind's word and must go before the lookup, which knows the bare
    // names only.
    const bool negate = word.startsWith("!");
    if (negate) word.del(0, 1);
    const int kind = word.indexIn(filterRuleKindNames, filterRuleKindCount, frkNone, true);
    if (kind == frkNone || !isRuleKindAllowed(context, kind)) {
        if (log) warn(log, "Unknown filter rule kind \"%s\".", word);
        return nullptr;
    }
    std::unique_ptr<TPartBinFilterRule> rule = createRule(kind);
    // Reached when isRuleKindAllowed admits a kind that createRule does not build for this
    // context; a new kind has to be added to both.
    if (!rule) {
        logOutOfSync("TPartBinRuleList::parseLine");
        return nullptr;
    }
    rule->type = type;
    rule->negate = negate;
    // The rule stays even when its parameters could not be read.
    rule->io(true, line, log);
    // Taken before the move, which leaves rule empty.
    TPartBinFilterRule* added = rule.get();
    rules.add(std::move(rule));
    return added;
}

void TPartBinRuleList::readLines(const TWideStringList& lines, TLogContext* log)
{
    rules.clear();
    for (int i = 0; i < lines.count(); i++) {
        // A copy, because parseLine cuts words off the line it gets and lines is const.
        TWideString line = lines[i];
        parseLine(line, log);
    }
}

void TPartBinRuleList::writeLines(TWideStringList& out) const
{
    // Written in list order, on which the result of evaluate depends.
    for (TPartBinFilterRule* rule : rules) out.add(rule->writeLine());
}

// Warns about rules that counted uses cannot serve: those of kind frkAll and current rules over
// the whole file. It returns at the first one, so a call gives at most one warning.
void TPartBinRuleList::warnOfUncountedRules(bool countsUses, TLogContext* log) const
{
    if (!log || !countsUses) return;
    for (const TPartBinFilterRule* rule : rules) {
        const auto* current = dynamic_cast<const TPartBinCurrentRule*>(rule);
        if (rule->kind == frkAll || (current && current->area == fraFile)) {
            if (logAdmits(logLevelWarning)) {
                logMsg(log, logLevelWarning,
                       "One or more rules are multiple session depended while the use of showColors and / or "
                       "showCounts is requested. This is not supported as statistics are only available for the "
                       "current session. As a result the group content might not be as expected.");
            }
            return;
        }
    }
}

// The context is chosen first because one kind code stands for different classes: frkAll has three
// and frkCategory two. A pair without a class gives null.
std::unique_ptr<TPartBinFilterRule> TPartBinRuleList::createRule(int kind) const
{
    switch (context) {
    case frcPart:
        switch (kind) {
        case frkAll: return std::make_unique<TPartBinAllRule>();
        case frkPartName: return std::make_unique<TPartBinPartNameRule>();
        case frkCategory: return std::make_unique<TPartBinCategoryRule>();
        case frkDescription: return std::make_unique<TPartBinDescriptionRule>();
        case frkKeyword: return std::make_unique<TPartBinKeywordRule>();
        case frkLocKind: return std::make_unique<TPartBinLocKindRule>();
        case frkLibName: return std::make_unique<TPartBinLibNameRule>();
        case frkFlags: return std::make_unique<TPartBinFlagsRule>();
        default: return nullptr;
        }
    case frcCategory:
        switch (kind) {
        case frkAll: return std::make_unique<TPartBinCatAllRule>();
        case frkCategory: return std::make_unique<TPartBinCatCategoryRule>();
        default: return nullptr;
        }
    case frcUsage:
        switch (kind) {
        case frkAll: return std::make_unique<TPartBinUsageAllRule>(owner);
        case frkBomItemKind: return std::make_unique<TPartBinBomItemKindRule>(owner);
        case frkSesKind: return std::make_unique<TPartBinSesKindRule>(owner);
        case frkCurrent: return std::make_unique<TPartBinCurrentRule>(owner);
        default: return nullptr;
        }
    default:
        return nullptr;
    }
}
