#include "ldraw/documents/content_handler_registry.h"

#include <array>

#include "base/logger.h"
#include "ldraw/lines/vnk_content_meta_line.h"

namespace {

// One slot per content kind; ckNone keeps the plain handler and has none.
constexpr int contentKindCount = ckSpring + 1;

// Filled at start-up, before any document is read, and only read after.
std::array<TContentHandlerMaker, contentKindCount>& contentHandlerMakers()
{
    static std::array<TContentHandlerMaker, contentKindCount> table{};
    return table;
}

bool hasMakerSlot(int contentKind) { return contentKind > ckNone && contentKind < contentKindCount; }

}  // namespace

bool registerContentHandler(int contentKind, TContentHandlerMaker maker)
{
    if (!hasMakerSlot(contentKind) || !maker) {
        logText(nullptr, logLevelError, "A content handler was registered for an unknown content kind.");
        return false;
    }
    contentHandlerMakers()[static_cast<size_t>(contentKind)] = maker;
    return true;
}

std::unique_ptr<TContentHandler> newContentHandler(int contentKind, TLDSubFile* subFile)
{
    const TContentHandlerMaker maker =
        hasMakerSlot(contentKind) ? contentHandlerMakers()[static_cast<size_t>(contentKind)] : nullptr;
    if (maker) return maker(subFile);
    return std::make_unique<TContentHandler>(subFile);
}
