#include "MessageIdTable.h"

#include "Map.h"

const char *LookupMessageId(Map *&table, const MessageIdEntry *entries, unsigned count,
                            const char *format)
{
    if (!format) return nullptr;
    if (!table) {
        table = new Map(STRING_HASH, 23);
        for (unsigned i = 0; i < count; i++) table->Insert(entries[i].format, entries[i].id);
    }
    return (const char *)table->GetValue(format);
}
