/*
 * Carries a cylinder's values between the line's members, its key list and the properties record.
 * The sections, a row of shape, radius and length, travel as one text in both of the latter:
 * writeSecs makes it and readSecs parses and checks it. A fault found there ends up in the line's
 * state, which ioParams consults before it reads the grid.
 */
#include "snap/vnk_snap_cyl_meta_line.h"

#include "base/ini_key_list.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "snap/snap_cyl_props.h"

namespace {

constexpr int secsDecimals = 2;
constexpr int wordsPerSection = 3;
constexpr TSnapCylSection defaultSection = {ssRound, 6, 4};

// The first problem of the sections, with its message and line state; null
// when all can be used.
const char* sectionProblem(const std::vector<TSnapCylSection>& sections, int& lineState)
{
    // Stops at the first faulty section and leaves lineState alone when there is none.
    const size_t count = sections.size();
    for (size_t i = 0; i < count; ++i) {
        const TSnapCylSection& section = sections[i];
        if (section.shape < 0 || section.shape >= ssCount) {
            lineState = lsUnusable;
            return "Unknown shape in secs parameter, skipping line.";
        }
        // A lock section borrows from its neighbour, so that neighbour must exist and not be a
        // lock section itself. Testing for the end first keeps the index within the list; the test
        // for the previous section does the same at the front.
        if (section.shape == ssLockNext && (i + 1 == count || isLockSection(sections[i + 1].shape))) {
            lineState = lsMalformed;
            return "The lock 'sample next' shape needs a succeeding normal shaped section, will not use line.";
        }
        if (section.shape == ssLockPrev && (i == 0 || isLockSection(sections[i - 1].shape))) {
            lineState = lsMalformed;
            return "The lock 'sample previous' shape needs a preceding normal shaped section, will not use line.";
        }
        // Written as a negated comparison so that a NaN fails as well as zero, which readSecs puts
        // in for missing numbers.
        if (!(section.radius > 0) || !(section.length > 0)) {
            lineState = lsUnusable;
            return "Invalid radius or length information in secs parameter, will not use line.";
        }
    }
    return nullptr;
}

}  // namespace

TVNKSnapCylMetaLine::TVNKSnapCylMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVNKSnapScalableMetaLine(file, text, subFile, miSnapCyl)
{
}

TLDLine* TVNKSnapCylMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    auto* line = new TVNKSnapCylMetaLine(file, TWideString(), subFile);
    // A new line starts with one round section of radius 6 and length 4 rather than with none.
    line->setDefaultSecs();
    return line;
}

int TVNKSnapCylMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile)
{
    ioCommonParams(list, load);
    snapEnumIO(list, load, "gender", gender, snapGenderNames, sgCount, sgMale, false, false);
    snapEnumIO(list, load, "caps", caps, snapCapsNames, scCount, scOne, true, false);
    if (load) {
        readSecs(list.getValue(TWideString("secs"), TWideString()), log);
    } else {
        list.setValue(TWideString("secs"), writeSecs());
    }
    list.boolIO(load, TWideString("center"), center, false);
    list.boolIO(load, TWideString("slide"), slide, false);
    placementIO(list, load, forFile);
    if (!load) {
        grid.gridIO(list, false, nullptr);
    } else if (state != lsUnusable) {
        grid.gridIO(list, true, log);
        // A repeating grid switches scaling off, whatever scale kind was set before.
        if (grid.repeats()) scaleKind = sskNone;
    }
    return 1;
}

TWideString TVNKSnapCylMetaLine::writeSecs() const
{
    TWideString out;
    for (const TSnapCylSection& section : sections) {
        if (!out.isEmpty()) out += TWideString("   ");
        out += snapCode(snapSectionShapeNames, ssCount, section.shape);
        out += L' ';
        out += snapSizeText(section.radius, secsDecimals);
        out += L' ';
        out += snapSizeText(section.length, secsDecimals);
    }
    return out;
}

// Takes the words in threes. Seven words give three sections, the last with radius and length 0,
// which the check then rejects. Faulty sections stay in the list; only the state marks them.
void TVNKSnapCylMetaLine::readSecs(const TWideString& text, TLogContext* log)
{
    sections.clear();
    const std::vector<TWideString> words = snapWords(text);
    auto number = [&words](size_t i) { return i < words.size() ? words[i].toDouble(0.0) : 0.0; };
    for (size_t i = 0; i < words.size(); i += wordsPerSection) {
        sections.push_back({words[i].indexIn(snapSectionShapeNames, ssCount, ssCount, true), number(i + 1),
                            number(i + 2)});
    }
    // Empty text is no error: it gets a warning and the default section, and the state stays as it
    // was.
    if (sections.empty()) {
        logSnapWarning(log, "Line has no section information, using default dummy values.");
        setDefaultSecs();
        return;
    }
    int lineState = state;
    const char* problem = sectionProblem(sections, lineState);
    if (!problem) return;
    state = lineState;
    logSnapError(log, problem);
}

// Appends without clearing, so the list should be empty beforehand, as it is in readSecs.
void TVNKSnapCylMetaLine::setDefaultSecs() { sections.push_back(defaultSection); }

std::unique_ptr<TSnapMetaProps> TVNKSnapCylMetaLine::createProps(bool fromLine) const
{
    auto props = std::make_unique<TSnapCylProps>();
    fillScalableProps(*props, fromLine);
    if (!fromLine) return props;
    props->gender = gender;
    props->caps = caps;
    props->center = center;
    props->slide = slide;
    props->grid = grid;
    // The record holds the sections as text, with sizes formatted as in the file, so applyProps
    // parses and checks them just as loading does.
    props->secs = writeSecs();
    return props;
}

bool TVNKSnapCylMetaLine::applyProps(const TSnapMetaProps& props)
{
    const auto* values = dynamic_cast<const TSnapCylProps*>(&props);
    if (!values || !TVNKSnapScalableMetaLine::applyProps(props)) return false;
    gender = values->gender;
    caps = values->caps;
    center = values->center;
    slide = values->slide;
    grid = values->grid;
    // Comes after the refusal above, so a rejected record cannot disturb the sections.
    readSecs(values->secs, nullptr);
    return true;
}
