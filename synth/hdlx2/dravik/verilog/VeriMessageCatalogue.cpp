#include "VeriMessageCatalogue.h"

#include "Map.h"
#include "MessageIdTable.h"

namespace {

constexpr NumberedMessageEntry kCatalogue[] = {
#define VERI_MSG(number, format) {number, "VERI-" #number, format},
#include "VeriMessages.def"
#undef VERI_MSG
};

// Sized so that the table never grows for the catalogue's entries.
constexpr unsigned kTableCapacity = 1973;

Map *_message_table = nullptr;

Map *MessageTable()
{
    if (!_message_table)
        _message_table = MakeNumberedMessageTable(kCatalogue, sizeof kCatalogue / sizeof kCatalogue[0], kTableCapacity);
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
