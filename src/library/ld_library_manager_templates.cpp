// The named file clean-up templates: names unique ignoring case, kept in the
// order they were added, one of them optionally the default.
#include "ldraw/documents/file_cleanup_template.h"
#include "library/ld_library_manager.h"

TWideString TLDLibraryManager::getCleanUpTemplateName(const TFileCleanupTemplate* record) const
{
    // The record is looked up by its address, not its content, so a copy of a listed template
    // yields an empty name, as does null.
    const int at = record ? cleanUpTemplates.indexOfObject(const_cast<TFileCleanupTemplate*>(record)) : -1;
    return at >= 0 ? cleanUpTemplates[at] : TWideString();
}

bool TLDLibraryManager::renameCleanUpTemplate(int index, const TWideString& newName)
{
    if (newName.isEmpty() || index < 0 || index >= cleanUpTemplates.count()) return false;
    for (int i = 0; i < cleanUpTemplates.count(); i++) {
        // The entry itself is skipped, so a rename that only changes case, "basic" to "Basic", is
        // accepted.
        if (i != index && cleanUpTemplates[i].compare(newName, true) == 0) return false;
    }
    cleanUpTemplates[index] = newName;
    return true;
}

void TLDLibraryManager::copyCleanUpTemplateNames(TWideStringList& out, bool withRecords) const
{
    for (int i = 0; i < cleanUpTemplates.count(); i++) {
        // Appends to what out already holds. The record pointers are the list's own, not copies.
        out.add(cleanUpTemplates[i], 0, withRecords ? cleanUpTemplates.getObject(i) : nullptr);
    }
}

int TLDLibraryManager::storeCleanUpTemplate(const TWideString& name, const TFileCleanupTemplate& record)
{
    // An existing template is overwritten in place: its index, record address and spelling of the
    // name stay.
    const int at = cleanUpTemplates.indexOf(name, true);
    if (at >= 0) {
        *static_cast<TFileCleanupTemplate*>(cleanUpTemplates.getObject(at)) = record;
        return at;
    }
    return cleanUpTemplates.add(name, 0, new TFileCleanupTemplate(record));
}

void TLDLibraryManager::deleteCleanUpTemplate(int index)
{
    if (index < 0 || index >= cleanUpTemplates.count()) return;
    cleanUpTemplates.del(index);
    // The default is an index and must follow the shift. With default 3, deleting 1 makes it 2,
    // deleting 3 leaves none, and deleting 5 changes nothing.
    if (index == currentCleanUpTemplate) {
        currentCleanUpTemplate = -1;
    } else if (index < currentCleanUpTemplate) {
        currentCleanUpTemplate--;
    }
}

void TLDLibraryManager::clearCleanUpTemplates()
{
    cleanUpTemplates.clear();
    // A kept index would make whichever template is added at that position the default.
    currentCleanUpTemplate = -1;
}

void TLDLibraryManager::setDefaultCleanUpTemplate(int index)
{
    // An index out of range clears the default, so a failed indexOf can be passed straight in.
    currentCleanUpTemplate = index >= 0 && index < cleanUpTemplates.count() ? index : -1;
}

const TFileCleanupTemplate* TLDLibraryManager::getDefaultCleanUpTemplate() const
{
    if (currentCleanUpTemplate < 0 || currentCleanUpTemplate >= cleanUpTemplates.count()) return nullptr;
    return static_cast<const TFileCleanupTemplate*>(cleanUpTemplates.getObject(currentCleanUpTemplate));
}
