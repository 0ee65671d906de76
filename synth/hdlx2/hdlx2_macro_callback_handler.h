// The observer of the Verilog reader's macro events: each definition, undefinition and use of
// a macro goes, by source file and macro name, into the host's macro-usage record; the macro
// definitions that come from project assignments go there too, at their origin in the project.
#ifndef HDLX2_MACRO_CALLBACK_HANDLER_H
#define HDLX2_MACRO_CALLBACK_HANDLER_H

#include <optional>
#include <string>
#include <utility>

#include "basex.h"
#include "veri_file.h"

class HDB_ASSIGNMENT;

class HDLX2_MACRO_CALLBACK_HANDLER : public MacroCallBackHandler {
public:
    explicit HDLX2_MACRO_CALLBACK_HANDLER(BASEX_MACRO_USAGE_MAP *macro_usage) : m_macro_usage(macro_usage) {}
    // Unregisters the reader's handler.
    ~HDLX2_MACRO_CALLBACK_HANDLER() override;

    void MacroDefined(const char *name, const char *value, const char *formals, LineFileWord location) override;
    void MacroUndefined(const char *name, LineFileWord location) override;
    void MacroReferenced(const char *name, const char *arguments, unsigned in_conditional, unsigned evaluated,
                         LineFileWord location) override;

    // A definition from a project assignment, recorded at the assignment's origin.
    void record_assignment_definition(const char *name, const char *value, const char *formals,
                                      const HDB_ASSIGNMENT *assignment);

private:
    BASEX_MACRO_USAGE_MAP *m_macro_usage;
};

// "FILE:LINE" split at its last ':'; nothing when there is no line number after it.
std::optional<std::pair<std::string, unsigned>> parse_assignment_origin(const std::string &origin);

#endif
