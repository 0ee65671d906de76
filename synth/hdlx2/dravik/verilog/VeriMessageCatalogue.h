// Lookup of Verilog kernel message ids by format text (the catalogue is VeriMessages.def).
// The table is a Map built on the first lookup and kept until the process ends; its keys
// and values are the program's constant texts, so every lookup of one message answers the
// same id pointer (duplicate suppression in the printer keys on that identity).
#ifndef DRAVIK_VERI_MESSAGE_CATALOGUE_H
#define DRAVIK_VERI_MESSAGE_CATALOGUE_H

class VeriMessageCatalogue {
public:
    VeriMessageCatalogue() = delete;

    // Id text ("VERI-1018") of the format, compared exactly; null for null or unknown.
    static const char *Lookup(const char *format);
    // Number of formats in the table (builds it when needed).
    static unsigned Size();
};

#endif
