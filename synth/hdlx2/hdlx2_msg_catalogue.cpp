// The table of the catalogue's rows, the checks that stop the build on a malformed row, the
// tables generated from the rows, the registration of the ids with the host at load, and the
// engine every builder calls. It needs only the host's headers, so that a check of the rows
// compiles it on its own.
#include "hdlx2_msg_catalogue.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hdb.h"
#include "hut.h"
#include "main_env.h"

namespace {

constexpr const char *kSourceFile = "synth/hdlx2/hdlx2_msg_catalogue";

// ---- Rows ----

// What a row's flags add up to: a weight per flag, each field wide enough to tell a flag
// given twice.
constexpr unsigned kNoinstWeight = 1;
constexpr unsigned kLocfirstWeight = 4;
constexpr unsigned kLevelWeight = 16;
#define HDLX2_MSG_WEIGHT_noinst +kNoinstWeight
#define HDLX2_MSG_WEIGHT_locfirst +kLocfirstWeight
#define HDLX2_MSG_WEIGHT_level(n) +kLevelWeight
#define HDLX2_MSG_LEVELOF_noinst
#define HDLX2_MSG_LEVELOF_locfirst
#define HDLX2_MSG_LEVELOF_level(n) +(n)
#define HDLX2_MSG_KIND_s "s"
#define HDLX2_MSG_KIND_n "n"
#define HDLX2_MSG_KIND_c "c"
#define HDLX2_MSG_WEIGHTS(flags) (0 HDLX2_PP_EACH(HDLX2_MSG_WEIGHT_, flags))
#define HDLX2_MSG_LEVEL(flags) (0 HDLX2_PP_EACH(HDLX2_MSG_LEVELOF_, flags))
#define HDLX2_MSG_KINDS(kinds) ("" HDLX2_PP_EACH(HDLX2_MSG_KIND_, kinds))

constexpr unsigned FlagBits(unsigned weights)
{
    return ((weights / kNoinstWeight) % 4 ? HDLX2_MSG_NOINST : 0u) |
           ((weights / kLocfirstWeight) % 4 ? HDLX2_MSG_LOCFIRST : 0u);
}

constexpr HDLX2_MSG_ROW kRows[] = {
#define HDLX2_MSG(id, kind, name, kinds, flags, text)                                                       \
    {id,   #kind[0], #name, HDLX2_MSG_KINDS(kinds), FlagBits(HDLX2_MSG_WEIGHTS(flags)), HDLX2_MSG_LEVEL(flags), \
     text "/" #name, sizeof(text) - 1},
#define HDLX2_MSG_ID(id, kind, name) {id, #kind[0], #name, "", 0, 0, nullptr, 0},
#include "hdlx2_msg_catalogue.def"
#undef HDLX2_MSG
#undef HDLX2_MSG_ID
};

// ---- Checks of the rows ----

// What can be wrong with a row, found in one pass over its text.
enum ROW_PROBLEM : unsigned {
    kBadName = 1u << 0,       // not the kind's letter, "HDLX2_" and more
    kBadKind = 1u << 1,       // an argument kind other than s, n, c
    kFlagTwice = 1u << 2,
    kBadFlags = 1u << 3,      // noinst on an error, locfirst without a text last, a level below 1
    kMalformed = 1u << 4,     // "%", digits and "!" that make no placeholder
    kNoArgument = 1u << 5,    // a placeholder beyond the arguments
    kGap = 1u << 6,           // an argument that no placeholder takes
    kDisagree = 1u << 7,      // a placeholder's conversion that is not for its argument's kind
    kBadNumbered = 1u << 8,   // "_UNCONVERTED" in a name not of the kernel-numbered form
    kOutOfOrder = 1u << 9,    // an id below that of the row before
    kIdTwice = 1u << 10,      // the id of the row before
    kBuilderToo = 1u << 11,   // the id of the row before, one of the two without builder
};

// A name with "_UNCONVERTED": the kind's letter, "HDLX2_", the kernel family (VERI, VHDL or
// VDB), "_", the kernel message's number (1 to 5 digits, no leading 0) and "_UNCONVERTED",
// then nothing (the naming rule's form) or "_ERROR" on an error, "_W" on a warning.
struct KERNEL_NAME {
    bool numbered = false;  // "_UNCONVERTED" in the name
    bool broken = false;
    bool rule = false;      // of the naming rule's form
    std::string_view family;
    std::string_view number;
};

constexpr KERNEL_NAME ReadKernelName(std::string_view name)
{
    KERNEL_NAME kernel;
    const size_t at = name.find("_UNCONVERTED");
    if (at == std::string_view::npos) return kernel;
    kernel.numbered = true;
    kernel.broken = true;
    if (at < 7 || name.substr(1, 6) != "HDLX2_") return kernel;
    const std::string_view body = name.substr(7, at - 7);
    const size_t underscore = body.find('_');
    if (underscore == std::string_view::npos) return kernel;
    kernel.family = body.substr(0, underscore);
    kernel.number = body.substr(underscore + 1);
    if (kernel.family != "VERI" && kernel.family != "VHDL" && kernel.family != "VDB") return kernel;
    if (kernel.number.empty() || kernel.number.size() > 5 || kernel.number[0] == '0') return kernel;
    for (char c : kernel.number)
        if (c < '0' || c > '9') return kernel;
    const std::string_view suffix = name.substr(at + 12);
    kernel.rule = suffix.empty();
    kernel.broken = !(suffix.empty() || (suffix == "_ERROR" && name[0] == 'E') || (suffix == "_W" && name[0] == 'W'));
    return kernel;
}

constexpr bool KindIsKnown(std::string_view kind) { return kind == "E" || kind == "W" || kind == "I"; }

constexpr unsigned NameProblems(std::string_view name, std::string_view kind, bool may_be_empty)
{
    if (!KindIsKnown(kind)) return kBadName;
    if (may_be_empty && name.empty()) return 0;
    if (name.size() <= 7 || name[0] != kind[0] || name.substr(1, 6) != "HDLX2_") return kBadName;
    return ReadKernelName(name).broken ? unsigned{kBadNumbered} : 0u;
}

// The placeholders are read as the message service reads them: "%", up to nine digits, "!",
// a conversion letter, "!". In a text that puts the location first, %1 takes the last argument.
constexpr unsigned TextProblems(std::string_view text, std::string_view kinds, bool locfirst)
{
    unsigned problems = 0;
    unsigned used = 0;  // bit n-1: placeholder n seen
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != '%') continue;
        size_t j = i + 1;
        unsigned number = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i < 10) number = number * 10 + (text[j++] - '0');
        if (j == i + 1 || j >= text.size() || text[j] != '!') continue;  // plain text
        const char conversion = j + 1 < text.size() ? text[j + 1] : 0;
        const bool known = conversion == 's' || conversion == 'd' || conversion == 'u' || conversion == 'x' || conversion == 'c';
        if (!known || j + 2 >= text.size() || text[j + 2] != '!') {
            problems |= kMalformed;
            continue;
        }
        i = j + 2;
        if (number < 1 || number > kinds.size()) {
            problems |= kNoArgument;
            continue;
        }
        used |= 1u << (number - 1);
        const char kind = !locfirst ? kinds[number - 1] : number == 1 ? kinds.back() : kinds[number - 2];
        if (kind != (conversion == 's' ? 's' : conversion == 'c' ? 'c' : 'n')) problems |= kDisagree;
    }
    if (used != (1u << kinds.size()) - 1) problems |= kGap;
    return problems;
}

constexpr unsigned RowProblems(std::string_view name, std::string_view kind, std::string_view kinds, unsigned weights,
                               int level, std::string_view text)
{
    unsigned problems = NameProblems(name, kind, false);
    for (char k : kinds)
        if (k != 's' && k != 'n' && k != 'c') problems |= kBadKind;
    if (kinds.size() > 8) problems |= kBadKind;
    if ((weights / kNoinstWeight) % 4 > 1 || (weights / kLocfirstWeight) % 4 > 1 || (weights / kLevelWeight) % 4 > 1)
        problems |= kFlagTwice;
    const unsigned bits = FlagBits(weights);
    const bool locfirst = bits & HDLX2_MSG_LOCFIRST;
    if ((bits & HDLX2_MSG_NOINST) && kind == "E") problems |= kBadFlags;
    if (locfirst && (kinds.empty() || kinds.back() != 's')) problems |= kBadFlags;
    if ((weights / kLevelWeight) % 4 == 0 ? level != 0 : level < 1) problems |= kBadFlags;
    if (problems & (kBadKind | kBadFlags)) return problems;
    return problems | TextProblems(text, kinds, locfirst);
}

// Against the row before: ids rise, each once. The rows are counted from the first one, by the
// counter each row's check reads once.
constexpr int kFirstRowCount = __COUNTER__ + 1;
constexpr unsigned OrderProblems(int index)
{
    if (index < 1 || static_cast<size_t>(index) >= std::size(kRows)) return 0;
    const HDLX2_MSG_ROW &before = kRows[index - 1];
    const HDLX2_MSG_ROW &row = kRows[index];
    if (before.id == row.id) return before.has_builder() != row.has_builder() ? kBuilderToo : kIdTwice;
    return before.id > row.id ? kOutOfOrder : 0u;
}

// What a row's problems are: one assertion per kind of problem, evaluated once for every set
// of problems (once for all good rows).
template <unsigned PROBLEMS>
struct ROW_CHECK {
    static_assert(!(PROBLEMS & kBadName), "the name is not its kind's letter, HDLX2_ and a name");
    static_assert(!(PROBLEMS & kBadNumbered), "a broken _UNCONVERTED name (not the kind's letter, HDLX2_, VERI, VHDL "
                                              "or VDB, _, a number, _UNCONVERTED, then nothing, or _ERROR on an error "
                                              "or _W on a warning)");
    static_assert(!(PROBLEMS & kOutOfOrder), "an id below that of the row before");
    static_assert(!(PROBLEMS & kIdTwice), "the id of the row before");
    static_assert(!(PROBLEMS & kBuilderToo), "an id registered without builder that has a builder too");
    static_assert(!(PROBLEMS & kBadKind), "an argument kind other than s, n, c, or more than eight");
    static_assert(!(PROBLEMS & kFlagTwice), "a flag given twice");
    static_assert(!(PROBLEMS & kBadFlags), "noinst on an error, locfirst without a text last, or a level below 1");
    static_assert(!(PROBLEMS & kMalformed), "a malformed placeholder");
    static_assert(!(PROBLEMS & kNoArgument), "a placeholder without argument");
    static_assert(!(PROBLEMS & kGap), "a gap in the placeholder numbers");
    static_assert(!(PROBLEMS & kDisagree), "kinds that disagree with the placeholders");
    static constexpr bool ok = PROBLEMS == 0;
};

// Each row's problems, found once; a row with problems is named, and the assertion above it
// says what they are.
#define HDLX2_MSG_CHECK(id, name, problems) \
    static_assert(ROW_CHECK<problems>::ok, "catalogue row " #id " " #name " is malformed");
#define HDLX2_MSG(id, kind, name, kinds, flags, text)                                                             \
    HDLX2_MSG_CHECK(id, name,                                                                                    \
                    RowProblems(#name, #kind, HDLX2_MSG_KINDS(kinds), HDLX2_MSG_WEIGHTS(flags),                  \
                                HDLX2_MSG_LEVEL(flags), text) | OrderProblems(__COUNTER__ - kFirstRowCount))
#define HDLX2_MSG_ID(id, kind, name) \
    HDLX2_MSG_CHECK(id, name, NameProblems(#name, #kind, true) | OrderProblems(__COUNTER__ - kFirstRowCount))
#include "hdlx2_msg_catalogue.def"
#undef HDLX2_MSG
#undef HDLX2_MSG_ID
#undef HDLX2_MSG_CHECK

// ---- Tables generated from the rows ----

constexpr bool InRule(const HDLX2_MSG_ROW &row, char kind)
{
    return row.kind == kind && row.has_builder() && ReadKernelName(row.name).rule;
}

template <char KIND>
constexpr auto MakeRule()
{
    constexpr size_t count = [] {
        size_t n = 0;
        for (const HDLX2_MSG_ROW &row : kRows) n += InRule(row, KIND) ? 1 : 0;
        return n;
    }();
    std::array<HDLX2_MSG_RULE_ENTRY, count> entries{};
    size_t next = 0;
    for (const HDLX2_MSG_ROW &row : kRows) {
        if (!InRule(row, KIND)) continue;
        const KERNEL_NAME kernel = ReadKernelName(row.name);
        HDLX2_MSG_RULE_ENTRY &entry = entries[next++];
        size_t at = 0;
        for (char c : kernel.family) entry.kernel_id[at++] = c;
        entry.kernel_id[at++] = '-';
        for (char c : kernel.number) entry.kernel_id[at++] = c;
        entry.host_id = row.id;
    }
    return entries;
}
constexpr auto kErrorRule = MakeRule<'E'>();
constexpr auto kWarningRule = MakeRule<'W'>();
constexpr auto kInfoRule = MakeRule<'I'>();

// The ids of the rows whose kind is one of KINDS.
template <char... KINDS>
constexpr auto MakeIdSet()
{
    constexpr size_t count = [] {
        size_t n = 0;
        for (const HDLX2_MSG_ROW &row : kRows) n += ((row.kind == KINDS) || ...) ? 1 : 0;
        return n;
    }();
    std::array<uint32_t, count> ids{};
    size_t next = 0;
    for (const HDLX2_MSG_ROW &row : kRows)
        if (((row.kind == KINDS) || ...)) ids[next++] = row.id;
    return ids;
}
constexpr auto kErrorSet = MakeIdSet<'E'>();
constexpr auto kEnableSet = MakeIdSet<'W', 'I'>();

// ---- Registration ----

#define HDLX2_MSG_POST_TYPE_E MSG_POST_TYPE_ERROR
#define HDLX2_MSG_POST_TYPE_I MSG_POST_TYPE_INFO
#define HDLX2_MSG_POST_TYPE_W MSG_POST_TYPE_WARNING
constexpr uint32_t kRegisteredIds[] = {
#define HDLX2_MSG(id, kind, name, kinds, flags, text) id,
#define HDLX2_MSG_ID(id, kind, name) id,
#include "hdlx2_msg_catalogue.def"
#undef HDLX2_MSG
#undef HDLX2_MSG_ID
};
constexpr MSG_POST_TYPE kRegisteredTypes[] = {
#define HDLX2_MSG(id, kind, name, kinds, flags, text) HDLX2_MSG_POST_TYPE_##kind,
#define HDLX2_MSG_ID(id, kind, name) HDLX2_MSG_POST_TYPE_##kind,
#include "hdlx2_msg_catalogue.def"
#undef HDLX2_MSG
#undef HDLX2_MSG_ID
};
static_assert(std::size(kRegisteredIds) == std::size(kRows) && std::size(kRegisteredTypes) == std::size(kRows));

}  // namespace

// The unit's memory registration, then every id with its post type, registered with the host
// while the library is loaded: made in this order when it is loaded, before any of its
// functions can be called, and ended in the reverse order when it is unloaded.
static MEM_INITIALIZER s_mem_initializer("HDLX2");
static MSG_ID_REGISTRAR s_msg_id_registrar(kRegisteredIds, kRegisteredTypes, std::size(kRegisteredIds));

namespace {

// ---- The engine ----

MSG_ARG ArgumentOf(const HDLX2_MSG_VALUE &value)
{
    switch (value.kind) {
    case 's': return msg_arg(value.text);
    case 'n': return msg_arg(value.number);
    default: return msg_arg(value.character);
    }
}

MSG_POST *NewMessage(char kind)
{
    switch (kind) {
    case 'E': return new MSG_E(nullptr);
    case 'W': return new MSG_W(nullptr);
    default: return new MSG_I(nullptr);
    }
}

}  // namespace

std::span<const HDLX2_MSG_ROW> hdlx2_msg_rows() { return kRows; }

std::span<const uint32_t> hdlx2_msg_registered_ids() { return kRegisteredIds; }
std::span<const MSG_POST_TYPE> hdlx2_msg_registered_types() { return kRegisteredTypes; }

std::span<const HDLX2_MSG_RULE_ENTRY> hdlx2_msg_rule_entries(char kind)
{
    switch (kind) {
    case 'E': return kErrorRule;
    case 'W': return kWarningRule;
    case 'I': return kInfoRule;
    default: return {};
    }
}

std::span<const uint32_t> hdlx2_msg_error_set() { return kErrorSet; }
std::span<const uint32_t> hdlx2_msg_enable_set() { return kEnableSet; }

const HDLX2_MSG_ROW *hdlx2_msg_find(uint32_t id)
{
    const HDLX2_MSG_ROW *end = std::end(kRows);
    const HDLX2_MSG_ROW *row =
        std::lower_bound(std::begin(kRows), end, id, [](const HDLX2_MSG_ROW &r, uint32_t wanted) { return r.id < wanted; });
    return row != end && row->id == id ? row : nullptr;
}

MSG_POST_TYPE hdlx2_msg_post_type(char kind)
{
    switch (kind) {
    case 'E': return MSG_POST_TYPE_ERROR;
    case 'W': return MSG_POST_TYPE_WARNING;
    default: return MSG_POST_TYPE_INFO;
    }
}

bool hdlx2_msg_args_fit(const HDLX2_MSG_ROW &row, std::span<const HDLX2_MSG_VALUE> args)
{
    if (!row.has_builder() || std::strlen(row.kinds) != args.size()) return false;
    for (size_t i = 0; i < args.size(); i++)
        if (args[i].kind != row.kinds[i]) return false;
    return true;
}

MSG_POST *hdlx2_msg_build(uint32_t id, const HDB_INSTANCE_NAME *instance, std::span<const HDLX2_MSG_VALUE> args)
{
    const HDLX2_MSG_ROW *row = hdlx2_msg_find(id);
    if (!row || !hdlx2_msg_args_fit(*row, args)) {
        const std::string problem = "host message " + std::to_string(id) + " has no builder of these arguments";
        MSG_INTERNAL_ERROR::report(problem.c_str(), "HDLX2", kSourceFile, __LINE__);
    }
    const bool with_instance = row->kind != 'E' && !(row->flags & HDLX2_MSG_NOINST);
    if (row->kind != 'E') {
        // Asked before anything is made, on every call.
        const bool off = with_instance ? instance && HUT_UTIL::is_message_disabled_for_iname(instance, id)
                                       : MSG_INDEX::get_default_index()->is_suppressed(id);
        if (off) return row->kind == 'W' ? static_cast<MSG_POST *>(new MSG_W_NULL) : new MSG_I_NULL;
    }
    // Freed should a later step throw.
    std::unique_ptr<MSG_POST> message(NewMessage(row->kind));
    std::vector<MSG_ARG> values;
    values.reserve(args.size());
    const bool locfirst = row->flags & HDLX2_MSG_LOCFIRST;
    if (locfirst) values.push_back(ArgumentOf(args.back()));
    for (size_t i = 0; i + (locfirst ? 1 : 0) < args.size(); i++) values.push_back(ArgumentOf(args[i]));
    message->fill_arg_list(row->raw, std::move(values));
    if (row->level) message->set_severity_level(row->level);
    message->set_id(id);
    if (with_instance && instance) {
        std::string path;
        instance->get_hpath_to_root(&path);
        message->set_hierarchy_path(path);
    }
    return message.release();
}
