// Format-to-id lookup for the message catalogues kept as .def lists (the persistence
// stream's and the text-based design modification's): a message's id is found by its
// format text.
#ifndef DRAVIK_MESSAGE_ID_TABLE_H
#define DRAVIK_MESSAGE_ID_TABLE_H

class Map;

// One catalogue row: the id text ("VBSR-1000") and the format.
struct MessageIdEntry {
    const char *id;
    const char *format;
};

// A row of a language's catalogue (VeriMessages.def, VhdlMessages.def): its number too.
struct NumberedMessageEntry {
    unsigned number;
    const char *id;
    const char *format;
};

// The map from format to id of a language's catalogue (STRING_HASH, made with capacity): the
// 9000 series goes in first, then the rest in the rows' order, which is the walk order of the
// map. Keys and values are the rows' constant texts.
Map *MakeNumberedMessageTable(const NumberedMessageEntry *entries, unsigned count, unsigned capacity);

// The id of the row whose format text equals format; null for any other text and for null.
// The lookup map (STRING_HASH on the formats) is made in *table on first use and lives for
// the process.
const char *LookupMessageId(Map *&table, const MessageIdEntry *entries, unsigned count,
                            const char *format);

#endif
