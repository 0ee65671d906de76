/*
 * Turns kernel diagnostics into posted host messages, and applies the project's message level on
 * both the kernel and the host side. Tables expanded from .def files are checked at compile time
 * and copied into one map per message kind, which has to happen before the callback can translate
 * anything. The callback then looks the id up, reads the variadic arguments in the order the
 * builder's row dictates, and hands the built message on for location, suppression and posting.
 * The level functions work from separate id lists and do not touch the maps.
 */
#include "hdlx2_msg_handler_auto.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "DesignStack.h"
#include "LineFile.h"
#include "Set.h"
#include "cfg.h"
#include "hdb.h"
#include "hdlx2_msg_catalogue.h"
#include "hdlx2_msg_directives.h"
#include "hdlx2_utility.h"
#include "khd.h"
#include "main_env.h"
#include "msg.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

HDLX2_ID_HASH_MAP hdlx2_error_map;
HDLX2_ID_HASH_MAP hdlx2_warning_map;
HDLX2_ID_HASH_MAP hdlx2_info_map;

std::vector<std::string> level2_kernel_ignore_ids;
std::vector<std::string> level3_kernel_ignore_ids;
std::vector<std::string> debug_kernel_ignore_ids;

namespace {

constexpr const char *kSourceFile = "synth/hdlx2/hdlx2_msg_handler_auto";
constexpr const char *kNoDesign =
    "Suppression by iname won't work in kalvane_syn because the design isn't set up correctly, if you're not in a "
    "unit test something is very very wrong.";

bool s_use_linefile_entity = false;
bool s_kernel_form = false;

// ---- The data ----

struct MAP_ENTRY {
    // Taken as the first character of the stringized macro argument, so the argument E becomes
    // "E"[0], which is 'E'.
    char map;  // 'E', 'W' or 'I'
    const char *kernel_id;
    int value;
};

// Both macros append to one array, and the value tells the rows apart: a host id from the first,
// the kLogWithLocation marker from the second. HDLX2_MSG_MAP is defined again below without an
// #undef here, so the .def file has to drop its macros at its end.
constexpr MAP_ENTRY kListed[] = {
#define HDLX2_MSG_MAP(map, kernel_id, host_id, name) {#map[0], kernel_id, host_id},
#define HDLX2_MSG_MAP_TO_LOG(map, kernel_id) {#map[0], kernel_id, HDLX2_ID_HASH_MAP::kLogWithLocation},
#include "hdlx2_msg_translation.def"
};

// Each listed host id is the id of the name beside it, so that a line cannot name one message
// and give the id of another.
#define HDLX2_MSG_MAP(map, kernel_id, host_id, name) \
    static_assert(hdlx2_msg_id::name == host_id, "translation entry " kernel_id " gives the id of another message");
#include "hdlx2_msg_translation.def"

struct IGNORE_ENTRY {
    std::vector<std::string> *list;
    const char *kernel_id;
};

// Overrides the argument kinds that hdlx2_msg_case would otherwise derive from the builder's row.
struct READS_ENTRY {
    uint32_t host_id;
    const char *reads;
};

constexpr READS_ENTRY kReads[] = {
#define HDLX2_MSG_CASE_READS(host_id, reads) {host_id, reads},
#include "hdlx2_msg_translation.def"
};

// ---- Checks of the data: sizes, and no key twice in one map ----

constexpr size_t CountListed(char map, bool to_log)
{
    // Counts the rows of one map, split by whether the value is the kLogWithLocation marker.
    // Adding or removing a line in the .def file means changing the numbers asserted below.
    size_t n = 0;
    for (const MAP_ENTRY &entry : kListed)
        n += entry.map == map && (entry.value == HDLX2_ID_HASH_MAP::kLogWithLocation) == to_log ? 1 : 0;
    return n;
}
static_assert(CountListed('E', false) == 389 && CountListed('W', false) == 97 && CountListed('I', false) == 4,
              "the listed entries of the maps are 389 errors, 97 warnings and 4 infos");
static_assert(CountListed('E', true) == 0 && CountListed('W', true) == 2 && CountListed('I', true) == 11,
              "the debug-log entries of the maps are 2 warnings and 11 infos");
// The counts above see only the letters E, W and I. A row with another letter would raise the
// total past 503 and fail here.
static_assert(std::size(kListed) == 389 + 97 + 4 + 13, "an entry of an unknown map");

constexpr bool SameText(const char *a, const char *b)
{
    while (*a && *a == *b) a++, b++;
    // The loop stops at the first difference or at the end of a, so "AB" against "ABC" compares
    // the terminator with 'C' and gives false.
    return *a == *b;
}

constexpr bool ListedKeysUnique()
{
    // Compares each pair once. The same kernel id may stand in two different maps; within one map
    // the later row would silently replace the earlier one in Fill.
    for (size_t i = 0; i < std::size(kListed); i++)
        for (size_t j = i + 1; j < std::size(kListed); j++)
            if (kListed[i].map == kListed[j].map && SameText(kListed[i].kernel_id, kListed[j].kernel_id)) return false;
    return true;
}
static_assert(ListedKeysUnique(), "a kernel id listed twice in one map");

// ---- Filling ----

void Fill(HDLX2_ID_HASH_MAP &map, char kind)
{
    // The rule entries go in first so that a listed entry with the same kernel id overwrites them.
    // Nothing is cleared, and a second fill assigns the same keys again.
    for (const HDLX2_MSG_RULE_ENTRY &entry : hdlx2_msg_rule_entries(kind))
        map[entry.kernel_id] = static_cast<int>(entry.host_id);
    for (const MAP_ENTRY &entry : kListed)
        if (entry.map == kind) map[entry.kernel_id] = entry.value;
}

// ---- One message ----

// The %G text of a double as in the C locale, whatever the process's locale: the shortest of
// %E and %F at six significant digits, trailing zeros dropped, letters upper-case.
std::string FormatG(double value)
{
    char buffer[64];
    // Six significant digits keep the result far below 64 characters, so the error code is not
    // examined. 0.0000001 gives "1e-07", which the loop below turns into "1E-07".
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    std::string text(buffer, result.ptr);
    for (char &c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The text of the format applied to the arguments, read through a copy of the list so that the
// case still finds every argument.
void FormatText(std::string &out, const char *format, va_list args)
{
    out.clear();
    if (!format) return;
    if (out.capacity() < 256) out.reserve(256);
    va_list copy;
    va_copy(copy, args);
    // Opens the whole capacity as the buffer, so that a text that fits needs a single formatting
    // pass.
    out.resize(out.capacity());
    // The extra byte is the string's own terminator slot, where vsnprintf may write its null
    // character.
    const int size = std::vsnprintf(out.data(), out.size() + 1, format, copy);
    va_end(copy);
    if (size < 0) {
        out.clear();
        return;
    }
    // vsnprintf returns the full length even when it cuts the text. With room for 256 characters
    // and a result of 500, the string grows to 500 and is formatted again.
    if (static_cast<size_t>(size) > out.size()) {
        out.resize(static_cast<size_t>(size));
        // The first pass used up its copy, so the second needs a fresh one from the untouched
        // list.
        va_copy(copy, args);
        std::vsnprintf(out.data(), out.size() + 1, format, copy);
        va_end(copy);
    }
    // Trims the unused tail, since the string was opened to its full capacity before formatting.
    out.resize(static_cast<size_t>(size));
}

// The base name of a file name: what follows its last '/' or '\'.
const char *BaseName(const char *path)
{
    const char *base = path;
    // Both separators count whatever the platform: "a/b\c.v" gives "c.v", and a path without a
    // separator comes back whole.
    for (const char *p = path; *p; p++)
        if (*p == '/' || *p == '\\') base = p + 1;
    return base;
}

// The kernel's own console line of a message: "FILE(LINE): ERROR: text (ID)", errors on
// standard error, the others on standard output (all on standard error when the printer says).
void PrintKernelLine(MessageType type, const char *id, LineFileWord location, const std::string &text)
{
    std::string line;
    // Without a file name the line starts directly at the type prefix.
    if (const char *file = LineFile::GetFileName(location))
        line = std::string(file) + "(" + std::to_string(LineFile::LineNumber(location)) + "): ";
    if (const char *prefix = MessagePrinter::TypePrefix(type)) line += std::string(prefix) + " ";
    line += text;
    if (id) line += std::string(" (") + id + ")";
    line += '\n';
    FILE *out = type == MESSAGE_ERROR || MessagePrinter::ConsoleToStandardError() ? stderr : stdout;
    // Written by length and not as a format, so a percent sign in the message text stays as it is.
    std::fwrite(line.data(), 1, line.size(), out);
    std::fflush(out);
}

void DebugText(const std::string &text) { hdlx2_debug_print(MSG_D_LEVEL_2, "%s", text.c_str()); }

// Builds the message of the case from the kernel's arguments and the location text.
MSG_POST *BuildCase(const HDLX2_MSG_CASE &which, va_list args, const HDB_INSTANCE_NAME *root,
                    const std::string &location_text)
{
    constexpr size_t kMostReads = 8;
    // The texts live here until the builder returns, so a value may refer to its text instead of
    // holding a copy. The array never reallocates, unlike a growing vector.
    std::array<std::string, kMostReads> texts;
    std::vector<HDLX2_MSG_VALUE> values;
    values.reserve(which.reads.size() + 1);
    for (size_t i = 0; i < which.reads.size() && i < kMostReads; i++) {
        // The letters must follow the kernel's arguments exactly in order and type, because va_arg
        // cannot check them and a wrong letter misreads those after it. Reads of "sn" take a text
        // and then an int, and the builder gets three values with the location.
        switch (which.reads[i]) {
        case 's': {
            const char *text = va_arg(args, const char *);
            // A std::string must not be built from a null pointer, so a null argument gets a
            // visible text.
            texts[i] = text ? text : "(null)";
            values.emplace_back(texts[i]);
            break;
        }
        case 'n': values.emplace_back(static_cast<int32_t>(va_arg(args, int))); break;
        // A char passed through a variadic list arrives promoted to int, so it is read as int and
        // cut to its low byte.
        case 'c': values.emplace_back(static_cast<char>(va_arg(args, int) & 0xff)); break;
        default:  // 'g'
            texts[i] = FormatG(va_arg(args, double));
            values.emplace_back(texts[i]);
            break;
        }
    }
    values.emplace_back(location_text);
    return hdlx2_msg_build(which.row->id, which.row->kind == 'E' ? nullptr : root, values);
}

// Gives the message the location (when there is a file), asks the per-entity suppression
// unless told not to, posts the message and deletes it.
void Finish(MSG_POST *built, const char *file, unsigned line, bool ask_suppression, const std::string &entity,
            HDB_NAMESPACE *ns)
{
    // Takes ownership at once, so the message is deleted on the suppressed path as well as after
    // posting.
    std::unique_ptr<MSG_POST> message(built);
    if (file) {
        const MSG_TEXT_LOCATION_SCHEMA schema(file, static_cast<int>(line), 0);
        message->add_location(file, &schema, std::string(), std::string());
    }
    // The id comes from the built message, which is why suppression is asked only after building.
    if (ask_suppression && msg_entity_cache.is_suppressed(static_cast<int>(message->get_id()), entity, ns)) return;
    message->post();
}

}  // namespace

void hdlx2_init_kernel_ignore_lists()
{
    // The lists are filled by appending, so a second pass would double each id. One non-empty list
    // is taken as proof that all three are filled.
    if (!level2_kernel_ignore_ids.empty() || !level3_kernel_ignore_ids.empty() || !debug_kernel_ignore_ids.empty())
        return;
    // The list name is pasted into the vector's name: level2 becomes &level2_kernel_ignore_ids.
    const IGNORE_ENTRY entries[] = {
#define HDLX2_MSG_KERNEL_IGNORE(list, kernel_id) {&list##_kernel_ignore_ids, kernel_id},
#include "hdlx2_msg_translation.def"
    };
    for (const IGNORE_ENTRY &entry : entries) entry.list->emplace_back(entry.kernel_id);
}

void hdlx2_init_message_translation()
{
    hdlx2_init_kernel_ignore_lists();
    Fill(hdlx2_error_map, 'E');
    Fill(hdlx2_warning_map, 'W');
    Fill(hdlx2_info_map, 'I');
    s_use_linefile_entity = cfg_is_on("hdlx2_use_linefile_entity", false);
    // The assignments may have changed since the last run, and a new name space may live at a
    // freed one's address: the suppressions are read again.
    msg_entity_cache.reset();
}

bool hdlx2_use_linefile_entity() { return s_use_linefile_entity; }

void hdlx2_set_kernel_message_form(bool on) { s_kernel_form = on; }

HDLX2_MSG_CASE hdlx2_msg_case(uint32_t host_id)
{
    HDLX2_MSG_CASE found;
    const HDLX2_MSG_ROW *row = hdlx2_msg_find(host_id);
    if (!row || !row->has_builder()) return found;
    const std::string_view kinds(row->kinds);
    // The last kind has to be a text because BuildCase always adds the location text as the final
    // value.
    if (kinds.empty() || kinds.back() != 's') return found;
    found.row = row;
    // Kinds of "sns" give reads of "sn", the last s being the location. The view points into the
    // row's string and copies nothing.
    found.reads = kinds.substr(0, kinds.size() - 1);
    for (const READS_ENTRY &entry : kReads)
        if (entry.host_id == host_id) found.reads = entry.reads;
    return found;
}

const HDB_INSTANCE_NAME *hdlx2_design_root(HDB_NAMESPACE **ns)
{
    // Cleared first so that each early return leaves the caller a null name space.
    if (ns) *ns = nullptr;
    const KHD_DESIGN *design = KHD_ROOT::get()->get_design("");
    const KHD_MODEL *model = design ? design->get_model("names", 0) : nullptr;
    // The static_cast below is unchecked, so the type string has to confirm the model first.
    if (!model || std::strcmp(model->get_model_type_string(), HDB_MODEL::s_model_type_string) != 0) return nullptr;
    HDB_NAMESPACE *names = static_cast<const HDB_MODEL *>(model)->get_namespace();
    if (ns) *ns = names;
    return names ? names->get_root() : nullptr;
}

void hdlx2_kernel_message_callback(MessageType type, const char *id, LineFileWord location, const char *format,
                                   va_list args)
{
    // Kept between calls for their storage only; every call starts them empty. The text is
    // formatted only where it is shown (a case builds its message from the arguments), from a
    // copy of the list, so the arguments stay where a case reads them.
    static std::string location_text;
    static std::string text;
    location_text.clear();
    text.clear();
    const auto formatted = [&]() -> std::string & {
        FormatText(text, format, args);
        return text;
    };
    // Tested before any lookup, so this form needs neither filled maps nor a design.
    if (s_kernel_form) {
        PrintKernelLine(type, id, location, formatted());
        return;
    }

    const char *file = LineFile::GetAbsFileName(location);
    const unsigned line = LineFile::LineNumber(location);
    if (file) {
        location_text = BaseName(file);
        char number[16];
        number[0] = '(';
        char *end = std::to_chars(number + 1, number + sizeof number - 1, line).ptr;
        *end++ = ')';
        location_text.append(number, end);
    }

    // A design without flat-names model counts as none: its messages are still posted.
    HDB_NAMESPACE *ns = nullptr;
    const HDB_INSTANCE_NAME *root = hdlx2_design_root(&ns);
    if (!ns) DebugText(kNoDesign);

    // Used only for the suppression query; it stays empty when no current module is known.
    std::string entity;
    if (s_use_linefile_entity) {
        entity = hdlx2_entity_name_from_linefile(file);
    } else if (const char *module = DesignStack::GetCurrentModuleName()) {
        entity = module;
    }

    const HDLX2_ID_HASH_MAP *map = nullptr;
    char kind = 'E';
    switch (type) {
    case MESSAGE_ERROR:
    case MESSAGE_PROGRAM_ERROR: map = &hdlx2_error_map; break;
    case MESSAGE_WARNING:
        map = &hdlx2_warning_map;
        kind = 'W';
        break;
    case MESSAGE_INFO:
        map = &hdlx2_info_map;
        kind = 'I';
        break;
    case MESSAGE_COMMENT: DebugText(formatted()); return;
    default: {
        const std::string problem = hdlx2_safe_format("Bad Dravik message type: %d", static_cast<int>(type));
        hdlx2_internal_error(problem.c_str(), __LINE__, kSourceFile);
    }
    }

    // A null id skips the lookup and gets the generic message, just like an id the map does not
    // hold.
    if (const int *value = id ? map->find(id) : nullptr) {
        switch (*value) {
        case HDLX2_ID_HASH_MAP::kLogText: DebugText(formatted()); return;
        case HDLX2_ID_HASH_MAP::kLogWithLocation:
            // The lambda returns a reference to text, so this appends to the same string the next
            // two lines use, giving for example "... at top.v(12)".
            formatted() += " at ";
            text += location_text;
            DebugText(text);
            return;
        case HDLX2_ID_HASH_MAP::kDrop: return;
        default: break;
        }
        // Only positive values are host ids. Zero, or a negative value that is none of the
        // markers, gets an empty case and ends in the internal error below.
        const HDLX2_MSG_CASE which = *value > 0 ? hdlx2_msg_case(static_cast<uint32_t>(*value)) : HDLX2_MSG_CASE{};
        if (!which.row) {
            const std::string problem = hdlx2_safe_format("Bad Mervel ID %d for HDLX2 message ID %s found.", *value, id);
            hdlx2_internal_error(problem.c_str(), __LINE__, kSourceFile);
        }
        // This is the one place that consumes args itself, so nothing may read the arguments after
        // it.
        Finish(BuildCase(which, args, root, location_text), file, line, true, entity, ns);
        return;
    }

    // No translation: the generic message of the kind, with the location text when there is a
    // file. Untranslated errors and infos are always posted.
    namespace ids = hdlx2_msg_id;
    static constexpr uint32_t kGeneric[3][2] = {{ids::EHDLX2_GENERIC_ERROR, ids::EHDLX2_GENERIC_ERROR_WITH_LOC},
                                                {ids::WHDLX2_GENERIC_WARNING, ids::WHDLX2_GENERIC_WARNING_WITH_LOC},
                                                {ids::IHDLX2_GENERIC_INFO, ids::IHDLX2_GENERIC_INFO_WITH_LOC}};
    // The row follows the kind and the column tells whether a file is known: a warning with a file
    // picks [1][1], WHDLX2_GENERIC_WARNING_WITH_LOC.
    const uint32_t generic = kGeneric[kind == 'E' ? 0 : kind == 'W' ? 1 : 2][file ? 1 : 0];
    formatted();
    // The number of values has to match the id chosen above, since the forms with a location take
    // one text more.
    MSG_POST *message = file ? hdlx2_msg_call<MSG_POST>(generic, nullptr, text, location_text)
                             : hdlx2_msg_call<MSG_POST>(generic, nullptr, text);
    Finish(message, file, line, kind == 'W', entity, ns);
}

// ---- Message levels ----

namespace {

// The outer macro pastes the list name to pick an inner one, and only the level3 form yields an
// element here. The outer macro stays defined for the level 2 array, which swaps the inner two.
constexpr uint32_t kLevel3HostIds[] = {
#define HDLX2_MSG_LEVEL_ID(list, id) HDLX2_MSG_LEVEL_ID_##list(id)
#define HDLX2_MSG_LEVEL_ID_level3(id) id,
#define HDLX2_MSG_LEVEL_ID_level2(id)
#include "hdlx2_msg_levels.def"
#undef HDLX2_MSG_LEVEL_ID_level3
#undef HDLX2_MSG_LEVEL_ID_level2
};
constexpr uint32_t kLevel2HostIds[] = {
#define HDLX2_MSG_LEVEL_ID_level3(id)
#define HDLX2_MSG_LEVEL_ID_level2(id) id,
#include "hdlx2_msg_levels.def"
#undef HDLX2_MSG_LEVEL_ID_level3
#undef HDLX2_MSG_LEVEL_ID_level2
#undef HDLX2_MSG_LEVEL_ID
};
static_assert(std::size(kLevel3HostIds) == 20 && std::size(kLevel2HostIds) == 24,
              "the level lists hold 20 ids of level 3 and 24 of level 2");

constexpr bool LevelIdsUnique()
{
    constexpr size_t n3 = std::size(kLevel3HostIds), n = n3 + std::size(kLevel2HostIds);
    // Treats both arrays as one run of 44 ids: indexes 0 to 19 are level 3, and index 20 is
    // kLevel2HostIds[0]. An id in both lists is therefore caught too.
    auto at = [](size_t i) { return i < n3 ? kLevel3HostIds[i] : kLevel2HostIds[i - n3]; };
    for (size_t i = 0; i < n; i++)
        for (size_t j = i + 1; j < n; j++)
            if (at(i) == at(j)) return false;
    return true;
}
static_assert(LevelIdsUnique(), "a host id in the level lists twice");

void SetIgnored(const char *heading, const std::vector<std::string> &ids)
{
    if (heading) hdlx2_debug_print(MSG_D_LEVEL_3, "%s", heading);
    for (const std::string &id : ids) MessagePrinter::SetTypeOfId(id.c_str(), MESSAGE_IGNORE);
}

}  // namespace

const std::span<const uint32_t> level3_host_message_ids(kLevel3HostIds);
const std::span<const uint32_t> level2_host_message_ids(kLevel2HostIds);

void hdlx2_apply_level_message_lists(int level)
{
    MSG_REPORT *report = msg_get_default_report();
    // Everything is enabled before anything is disabled, so moving from low to high brings back
    // the ids the lower level had hidden.
    for (uint32_t id : hdlx2_msg_enable_set()) report->enable_id(id);
    // Low passes both tests and disables 44 ids, medium only the 20 of level 3, and high none.
    if (level == HDLX2_MSG_DIRECTIVES::LOW)
        for (uint32_t id : level2_host_message_ids) report->disable_id(id);
    if (level == HDLX2_MSG_DIRECTIVES::LOW || level == HDLX2_MSG_DIRECTIVES::MEDIUM)
        for (uint32_t id : level3_host_message_ids) report->disable_id(id);
}

void HDLX2_MSG_DIRECTIVES::apply_message_level()
{
    hdlx2_debug_print(MSG_D_LEVEL_3, "%s", "Refreshing message status...");
    hdlx2_debug_line(MSG_D_LEVEL_3, "Applying message level %s", level_name(level));
    // The level lists go before the directive switches, since enabling the whole set afterwards
    // could undo what a directive switched off.
    hdlx2_apply_level_message_lists(static_cast<int>(level));
    hdlx2_switch_directive_ids(on_ids, true);
    hdlx2_switch_directive_ids(off_ids, false);
}

// Works on the kernel's printer, while hdlx2_apply_level_message_lists works on the host's report.
// The ignore lists must already be filled, because an empty list silences nothing.
void HDLX2_MSG_DIRECTIVES::ignore_kernel_messages(bool debug_wanted)
{
    if (!debug_wanted) SetIgnored(nullptr, debug_kernel_ignore_ids);
    if (level == LOW || level == MEDIUM) SetIgnored("Ignore Dravik Level 3 Message", level3_kernel_ignore_ids);
    if (level == LOW) SetIgnored("Ignore Dravik Level 2 Message", level2_kernel_ignore_ids);
}
