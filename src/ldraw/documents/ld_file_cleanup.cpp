#include <string>

#include "base/text_helpers.h"

#include "base/event_hub.h"
#include "base/path_utils.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/file_cleanup_template.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "library/ld_event.h"

namespace {

// A sub-file name taken apart: the folder part (up to and including the last
// "/"), the base name and the extension (with its dot).
struct TNameParts {
    explicit TNameParts(const TWideString& name)
    {
        folder = extractFileDir(name, true);
        splitExtension(name.subStr(folder.length()), base, extension);
    }
    TWideString folder;
    TWideString base;
    TWideString extension;
};

// The position behind the last "\" or "/" of the text (0 without either).
int lastComponentStart(const TWideString& text) { return text.findLastOf(TWideString("\\/")) + 1; }

// Swaps the prefixes at the start of the last component of the base name.
void swapPrefix(TWideString& base, const TWideString& prefixDel, const TWideString& prefixAdd)
{
    if (!prefixDel.isEmpty()) base.delAt(prefixDel, lastComponentStart(base));
    base.insertWithSep(prefixAdd, TWideString(), lastComponentStart(base));
}

// The renamed name; a name given out before in this run (ignoring case) gets
// "-1", "-2" ... in front of its extension.
TWideString uniqueCleanupName(const TNameParts& parts, TWideStringList& givenOut)
{
    TWideString candidate = parts.folder + parts.base + parts.extension;
    for (int k = 1; givenOut.indexOf(candidate, true) >= 0; k++) {
        candidate = parts.folder + parts.base + TWideString("-" + std::to_string(k), false) + parts.extension;
    }
    givenOut.add(candidate);
    return candidate;
}

// The description a name gives: the text behind its first " - ", else all of it.
TWideString descriptionOfName(const TWideString& base)
{
    const TWideString separator(" - ");
    const int at = base.find(separator);
    TWideString description = at >= 0 ? base.subStr(at + separator.length()) : base;
    description.trim();
    return description;
}

// The parts that the document's sub-files use directly, thinned to what may be
// copied, then everything those use.
void collectEmbedCandidates(TLDFile* file, TGrowArray<TLDSubFile*>& used)
{
    for (TLDSubFile* subFile : file->subFiles) subFile->collectUsedParts(used, false, 0, false, 0, true);
    // A model of another file stays a reference: nothing used only by it is copied.
    dropForeignUserModels(used, file);
    collectUsedPartsOfAll(used);
}

void embedUsedParts(TLDFile* file, const TFileCleanupTemplate& options)
{
    TGrowArray<TLDSubFile*> used;
    collectEmbedCandidates(file, used);
    TWideStringList textures;
    filterEmbeddable(used, file, textures, false, options.embedUnOffParts, options.embedOffParts);
    TGrowArray<TLDSubFile*> newParts;
    TGrowArray<TLDSubFile*> newImages;
    // Each embedding logs its own failures; the references are remapped to
    // whatever copies were made.
    file->embedSubFiles(used, newParts, TWideString());
    file->embedDataFiles(textures, newImages, TWideString());
    file->remapRefs(used, newParts, textures, newImages, nullptr);
}

struct THeaderPass {
    explicit THeaderPass(const TFileCleanupTemplate& options)
        : rename(!options.prefixDel.isEmpty() || !options.prefixAdd.isEmpty()),
          order(options.forceLineOrder || options.syncName || options.syncDescr),
          author(!options.author.isEmpty() || !options.user.isEmpty()),
          license(!options.license.isEmpty())
    {
    }
    bool any() const { return rename || order || author || license; }

    bool rename;
    bool order;
    bool author;
    bool license;
};

// The sub-file's name after the prefix swap; parts gets the swapped base.
TWideString renamedSubFile(const TFileCleanupTemplate& options, TNameParts& parts, TWideStringList& givenOut)
{
    swapPrefix(parts.base, options.prefixDel, options.prefixAdd);
    return uniqueCleanupName(parts, givenOut);
}

void cleanHeader(TLDSubFile* subFile, const TFileCleanupTemplate& options, const THeaderPass& pass,
                 TWideStringList& givenOut)
{
    TSubFileHeaderProps props;
    props.readFrom(subFile, false);
    if (pass.rename || options.syncDescr) {
        TNameParts parts(subFile->name);
        if (pass.rename) props.fileName = renamedSubFile(options, parts, givenOut);
        if (options.syncDescr) props.description = descriptionOfName(parts.base);
    }
    if (pass.order) {
        props.forceLineOrder = options.forceLineOrder;
        props.syncName = options.syncName;
    }
    if (pass.author && (options.forceAuthor || (props.author.isEmpty() && props.user.isEmpty()))) {
        props.author = options.author;
        props.user = options.user;
        props.userIsLDraw = options.userIsLDraw;
    }
    if (pass.license && (options.froceLicense || props.license.isEmpty())) props.license = options.license;
    subFile->applyHeaderProps(&props, false);
}

}  // namespace

bool TLDFile::cleanUp(const TFileCleanupTemplate& options)
{
    if (!loaded) return false;
    if (options.subtMov || options.subtAlias || options.subtCol) {
        for (TLDSubFile* subFile : subFiles) subFile->replaceRedirects(options.subtMov, options.subtAlias, options.subtCol);
    }
    removeUnusedSubFiles(options.sfDel);
    if (options.embedUnOffParts || options.embedOffParts) embedUsedParts(this, options);

    const THeaderPass pass(options);
    if (pass.any()) {
        TGrowArray<TLDSubFile*> present;
        copySubFileList(present);
        TWideStringList givenOut;
        for (TLDSubFile* subFile : present) cleanHeader(subFile, options, pass, givenOut);
    }
    TLDEvent event(hubChannelFileCleanedUp, nullptr, nullptr);
    if (eventHub) eventHub->post(&event);
    return true;
}

namespace {

const char* const subFileDelTexts[] = {"", "Remove every sub-file the main sub-file does not use",
                                       "Remove the embedded parts nothing uses", "Remove every embedded part"};

void describeLine(TWideStringList& out, const std::string& text) { out.add(TWideString(text, true)); }

// "where missing" or "in every sub-file", as the force flag says.
const char* whereText(bool force) { return force ? "in every sub-file" : "where a sub-file has none"; }

void describeHeaders(const TFileCleanupTemplate& options, const THeaderPass& pass, TWideStringList& out)
{
    if (options.forceLineOrder) describeLine(out, "Put the header lines of every sub-file in the official order");
    if (options.syncName) describeLine(out, "Make the name line of every sub-file match its file name");
    if (options.syncDescr) describeLine(out, "Make the description of every sub-file follow its file name");
    if (pass.author) {
        std::string who = options.author.toUTF8();
        if (!options.user.isEmpty()) {
            const std::string user = options.user.toUTF8();
            who += options.userIsLDraw ? " [" + user + "]" : " " + user;
        }
        describeLine(out, strFormat("Set the author \"%s\" %s", who.c_str(), whereText(options.forceAuthor)));
    }
    if (pass.license) {
        describeLine(out, strFormat("Set the licence \"%s\" %s", options.license.toUTF8().c_str(),
                                    whereText(options.froceLicense)));
    }
}

}  // namespace

void TLDFile::describeCleanUp(const TFileCleanupTemplate& options, TWideStringList& out) const
{
    if (!loaded) return;
    if (options.subtMov) describeLine(out, "Replace the moved parts by their new parts");
    if (options.subtAlias) describeLine(out, "Replace the alias parts by the parts they stand for");
    if (options.subtCol) describeLine(out, "Replace the coloured parts by their plain parts");
    if (options.sfDel > csdNone && options.sfDel <= csdEmbParts) describeLine(out, subFileDelTexts[options.sfDel]);
    if (options.embedUnOffParts) describeLine(out, "Embed the unofficial parts the model uses");
    if (options.embedOffParts) describeLine(out, "Embed the official parts the model uses");
    const THeaderPass pass(options);
    if (pass.rename) {
        TGrowArray<TLDSubFile*> present;
        copySubFileList(present);
        TWideStringList givenOut;
        for (const TLDSubFile* subFile : present) {
            TNameParts parts(subFile->name);
            const TWideString renamed = renamedSubFile(options, parts, givenOut);
            if (renamed == subFile->name) continue;
            describeLine(out, strFormat("Rename \"%s\" to \"%s\"", subFile->name.toUTF8().c_str(),
                                        renamed.toUTF8().c_str()));
        }
    }
    describeHeaders(options, pass, out);
}
