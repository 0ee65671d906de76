/*
 * Records macro activity while Verilog is read: the reader's callbacks find a usage record by
 * source file and macro name and append events to it, with the values and arguments that belong to
 * them. Definitions from project assignments enter the same records through a parsed "FILE:LINE"
 * origin instead of a reader location. The map belongs to the host and may be null, in which case
 * nothing is recorded.
 */
#include "hdlx2_macro_callback_handler.h"

#include <cstdint>

#include "hdb.h"
#include "hdlx2_utility.h"
#include "main_env.h"
#include "msg.h"
#include "msg_debug.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

namespace {

constexpr const char *kSourceFile = "synth/hdlx2/hdlx2_macro_callback_handler";

std::string OrEmpty(const char *text) { return text ? text : ""; }

// The usage of the macro in the location's file; null for text of a protected region, which
// names only its file.
BASEX_MACRO_USAGE *UsageAt(BASEX_MACRO_USAGE_MAP *usage, const char *name, LineFileWord location, int line_of_check,
                           unsigned *line)
{
    if (!location) MSG_INTERNAL_ERROR::report("lf", "HDLX2", kSourceFile, line_of_check);
    if (LineFile::IsFileOnly(location) || !usage) return nullptr;
    *line = LineFile::LineNumber(location);
    return &(*usage)[OrEmpty(LineFile::GetAbsFileName(location))][OrEmpty(name)];
}

// Event codes are 0 for a definition, 1 for a reference and 2 for an undefinition. Each definition
// adds one 0 event and one definitions entry together, so the two stay paired by order of arrival.
void AddDefinition(BASEX_MACRO_USAGE &usage, const char *value, const char *formals, unsigned line)
{
    usage.events.emplace_back(0, line);
    usage.definitions.emplace_back(OrEmpty(value), OrEmpty(formals));
    usage.definition_lines.insert(line);
}

}  // namespace

// Clears whatever handler is registered at that moment, so a replacement has to be registered
// after this object is gone.
HDLX2_MACRO_CALLBACK_HANDLER::~HDLX2_MACRO_CALLBACK_HANDLER() { veri_file::RegisterMacroCallBackHandler(nullptr); }

void HDLX2_MACRO_CALLBACK_HANDLER::MacroDefined(const char *name, const char *value, const char *formals,
                                                LineFileWord location)
{
    unsigned line = 0;
    BASEX_MACRO_USAGE *usage = UsageAt(m_macro_usage, name, location, 102, &line);
    // The check is per file, name and line, so a second definition of the same macro on one line
    // is dropped even if its value differs.
    if (!usage || usage->definition_lines.count(line)) return;  // once per line (a file read twice)
    AddDefinition(*usage, value, formals, line);
}

void HDLX2_MACRO_CALLBACK_HANDLER::MacroUndefined(const char *name, LineFileWord location)
{
    unsigned line = 0;
    BASEX_MACRO_USAGE *usage = UsageAt(m_macro_usage, name, location, 127, &line);
    if (usage) usage->events.emplace_back(2, line);
}

void HDLX2_MACRO_CALLBACK_HANDLER::MacroReferenced(const char *name, const char *arguments, unsigned /*in_conditional*/,
                                                   unsigned evaluated, LineFileWord location)
{
    // Leaves before the location is looked at, so a zero location here raises no internal error.
    if (!evaluated) return;  // a test in skipped text
    unsigned line = 0;
    BASEX_MACRO_USAGE *usage = UsageAt(m_macro_usage, name, location, 149, &line);
    if (!usage) return;
    // The command line is asked first, so a macro known both ways gets 1; 0 means defined
    // otherwise, 2 not defined at this point.
    const int state = veri_file::IsCmdLineMacro(name) ? 1 : veri_file::IsDefinedMacro(name) ? 0 : 2;
    usage->events.emplace_back(1, line);
    usage->references.push_back(BASEX_MACRO_REFERENCE{OrEmpty(veri_file::GetMacroValue(name)), OrEmpty(arguments), state});
}

void HDLX2_MACRO_CALLBACK_HANDLER::record_assignment_definition(const char *name, const char *value,
                                                                const char *formals, const HDB_ASSIGNMENT *assignment)
{
    if (!assignment || !m_macro_usage) return;
    const auto origin = parse_assignment_origin(assignment->get_info_origin_str());
    if (!origin) return;
    // Adds without the once-per-line check, but enters the line in the set, so a later
    // MacroDefined for the same file, name and line is ignored.
    AddDefinition((*m_macro_usage)[origin->first][OrEmpty(name)], value, formals, origin->second);
}

std::optional<std::pair<std::string, unsigned>> parse_assignment_origin(const std::string &origin)
{
    // The last colon is used because a path may hold others: "C:/p/a.v:12" gives "C:/p/a.v" and
    // 12.
    const std::string::size_type colon = origin.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == origin.size()) return std::nullopt;
    // The line as an unsigned 32-bit decimal: leading blanks and a sign taken, the number
    // ending at the first other character.
    const std::string number = origin.substr(colon + 1);
    size_t i = number.find_first_not_of(" \t\n\v\f\r");
    bool negative = false;
    if (i != std::string::npos && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
    uint64_t magnitude = 0;
    size_t digits = 0;
    bool too_large = false;
    for (; i != std::string::npos && i < number.size() && number[i] >= '0' && number[i] <= '9'; i++, digits++) {
        magnitude = magnitude * 10 + static_cast<uint64_t>(number[i] - '0');
        // Holding the value at 2^32 keeps the 64-bit product from wrapping however many digits
        // follow.
        if (magnitude > 0xFFFFFFFFull) too_large = true, magnitude = 0xFFFFFFFFull + 1;
    }
    if (digits == 0 || too_large) {
        if (hdlx2_debug_log_is_on()) {
            const std::string reason = digits == 0 ? "invalid stoul argument" : "stoul argument out of range";
            std::string text;
            if (!hdlx2_try_format(text, "Failed to parse assignment location: {}", fmt::make_format_args(reason)))
                hdlx2_format_fallback(text, "Failed to parse assignment location: {}", 1, fmt::make_format_args(reason));
            msg_local_vdebug_no_checking_impl("HDLX2", "%s", text.c_str());
        }
        return std::nullopt;
    }
    // A minus sign wraps modulo 2^32, so "-1" gives 4294967295.
    const uint32_t line = negative ? static_cast<uint32_t>(0u - static_cast<uint32_t>(magnitude))
                                   : static_cast<uint32_t>(magnitude);
    return std::make_pair(origin.substr(0, colon), static_cast<unsigned>(line));
}

bool hdlx2_debug_log_is_on()
{
    // The message system must be up before its debug settings are asked, hence the order of the
    // tests.
    if (!msg_initialized() || !MSG_D::debug_messages_enabled(nullptr)) return false;
    return MSG_D(nullptr).is_enabled("HDLX2", MSG_D_LEVEL_2);
}
