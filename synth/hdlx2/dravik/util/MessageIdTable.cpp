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

Map *MakeNumberedMessageTable(const NumberedMessageEntry *entries, unsigned count, unsigned capacity)
{
    Map *table = new Map(STRING_HASH, capacity);
    for (unsigned i = 0; i < count; i++)
        if (entries[i].number >= 9000) table->Insert(entries[i].format, entries[i].id);
    for (unsigned i = 0; i < count; i++)
        if (entries[i].number < 9000) table->Insert(entries[i].format, entries[i].id);
    return table;
}
