#include "VeriMessageCatalogue.h"

#include "Map.h"

namespace {

struct CatalogueEntry {
    unsigned number;
    const char *id;
    const char *format;
};

constexpr CatalogueEntry kCatalogue[] = {
#define VERI_MSG(number, format) {number, "VERI-" #number, format},
#include "VeriMessages.def"
#undef VERI_MSG
};

// Sized so that the table never grows for the catalogue's entries.
constexpr unsigned kTableCapacity = 1973;

Map *_message_table = nullptr;

Map *MessageTable()
{
    if (_message_table) return _message_table;
    _message_table = new Map(STRING_HASH, kTableCapacity);
    // The 9000 series goes in first, then the rest in increasing order: that is the walk
    // order of the table.
    for (const CatalogueEntry &entry : kCatalogue) {
        if (entry.number >= 9000) _message_table->Insert(entry.format, entry.id);
    }
    for (const CatalogueEntry &entry : kCatalogue) {
        if (entry.number < 9000) _message_table->Insert(entry.format, entry.id);
    }
    return _message_table;
}

} // namespace

const char *VeriMessageCatalogue::Lookup(const char *format)
{
    if (!format) return nullptr;
    return static_cast<const char *>(MessageTable()->GetValue(format));
}

unsigned VeriMessageCatalogue::Size()
{
    return MessageTable()->Size();
}
