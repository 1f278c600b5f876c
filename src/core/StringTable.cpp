/*
 * Serves names from a table of fixed-width entries, which has to be unscrambled in place before
 * the first lookup.
 */
#include "src/core/StringTable.h"

#include "engine/base/Log.h"

#include <cstring>

// The table compiled in from the generated source: stored bytes are the names minus kOffset.
namespace string_table_data
{
extern const unsigned char kOffset;
extern unsigned char bytes[];
} // namespace string_table_data

namespace
{
bool unscrambled = false;
}

void unscrambleStringTable()
{
    // A second pass would add the offset again and spoil every name.
    if (unscrambled)
        return;
    unsigned char* bytes = string_table_data::bytes;
    for (int i = 0; i < kStringTableBytes; ++i)
        bytes[i] = (unsigned char)(bytes[i] + string_table_data::kOffset);
    unscrambled = true;
}

bool isStringTableUnscrambled()
{
    return unscrambled;
}

std::string getTableString(int n)
{
    if (n < 0 || n >= kStringTableEntries)
    {
        ENG_LOGW("string table: no entry %d", n);
        return {};
    }
    if (!unscrambled)
    {
        eng::logOnce("string-table-scrambled", eng::LogLevel::Error, "string table read before it was unscrambled");
        return {};
    }
    // Entry 2 starts at byte 128. The length is capped at 64, so a name that fills its slot
    // without a NUL does not run into the next entry.
    const char* entry = reinterpret_cast<const char*>(string_table_data::bytes) + n * kStringTableEntryBytes;
    return std::string(entry, strnlen(entry, kStringTableEntryBytes));
}
