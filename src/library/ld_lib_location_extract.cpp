/*
 * Copies one archive entry to disk by way of memory: the whole entry is read first, so a failed
 * read leaves the destination untouched.
 */
#include "base/byte_buffer.h"
#include "base/text_helpers.h"
#include "library/ld_lib_location.h"

bool TLDLibLocation::extractEntryToFile(const TWideString& name, const TWideString& destination,
                                        TWideString& errorText) const
{
    TByteBuffer data;
    // No log context is passed; the caller gets the reason from errorText.
    if (!readZipEntry(name, data, true, nullptr, nullptr, false)) {
        errorText = TWideString(strFormat("Could not decompress data from file \"%s\".", path.toUTF8().c_str()), true);
        return false;
    }
    if (!data.saveToFile(destination)) {
        errorText =
            TWideString(strFormat("Could not open or write to file \"%s\".", destination.toUTF8().c_str()), true);
        return false;
    }
    return true;
}
