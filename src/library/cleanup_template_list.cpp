#include "library/cleanup_template_list.h"

#include "ldraw/documents/file_cleanup_template.h"

// The base destructor can no longer reach freeObject of this class.
TCleanupTemplateList::~TCleanupTemplateList() { clear(); }

void TCleanupTemplateList::freeObject(void* object) { delete static_cast<TFileCleanupTemplate*>(object); }
