// The table of the catalogue's rows, the checks that stop the build on a malformed row, and
// the engine every builder calls. It needs only the host's headers, so that a check of the
// rows compiles it on its own.
#include "hdlx2_msg_catalogue.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hdb.h"
#include "hut.h"
#include "main_env.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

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
    kBadName = 1u << 0,     // not the kind's letter, "HDLX2_" and more
    kBadKind = 1u << 1,     // an argument kind other than s, n, c
    kFlagTwice = 1u << 2,
    kBadFlags = 1u << 3,    // noinst on an error, locfirst without a text last, a level below 1
    kMalformed = 1u << 4,   // "%", digits and "!" that make no placeholder
    kNoArgument = 1u << 5,  // a placeholder beyond the arguments
    kGap = 1u << 6,         // an argument that no placeholder takes
    kDisagree = 1u << 7,    // a placeholder's conversion that is not for its argument's kind
};

constexpr bool KindIsKnown(std::string_view kind) { return kind == "E" || kind == "W" || kind == "I"; }

constexpr unsigned NameProblems(std::string_view name, std::string_view kind, bool may_be_empty)
{
    if (!KindIsKnown(kind)) return kBadName;
    if (may_be_empty && name.empty()) return 0;
    return name.size() > 7 && name[0] == kind[0] && name.substr(1, 6) == "HDLX2_" ? 0u : unsigned{kBadName};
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

// Each row's problems, found once, then one assertion per kind of problem.
#define HDLX2_MSG_PROBLEMS HDLX2_PP_CAT(kRowProblems, __LINE__)
#define HDLX2_MSG_CHECK(problem, name, what) \
    static_assert(!(HDLX2_MSG_PROBLEMS & problem), "catalogue row " #name ": " what);
#define HDLX2_MSG(id, kind, name, kinds, flags, text)                                                           \
    constexpr unsigned HDLX2_MSG_PROBLEMS = RowProblems(#name, #kind, HDLX2_MSG_KINDS(kinds),                  \
                                                        HDLX2_MSG_WEIGHTS(flags), HDLX2_MSG_LEVEL(flags), text); \
    HDLX2_MSG_CHECK(kBadName, name, "the name is not its kind's letter, HDLX2_ and a name")                     \
    HDLX2_MSG_CHECK(kBadKind, name, "an argument kind other than s, n, c, or more than eight")                  \
    HDLX2_MSG_CHECK(kFlagTwice, name, "a flag given twice")                                                    \
    HDLX2_MSG_CHECK(kBadFlags, name, "noinst on an error, locfirst without a text last, or a level below 1")   \
    HDLX2_MSG_CHECK(kMalformed, name, "a malformed placeholder")                                               \
    HDLX2_MSG_CHECK(kNoArgument, name, "a placeholder without argument")                                       \
    HDLX2_MSG_CHECK(kGap, name, "a gap in the placeholder numbers")                                            \
    HDLX2_MSG_CHECK(kDisagree, name, "kinds that disagree with the placeholders")
#define HDLX2_MSG_ID(id, kind, name)                                                          \
    static_assert(NameProblems(#name, #kind, true) == 0, "catalogue row " #name ": the name is not its kind's " \
                                                         "letter, HDLX2_ and a name");
#include "hdlx2_msg_catalogue.def"
#undef HDLX2_MSG
#undef HDLX2_MSG_ID
#undef HDLX2_MSG_CHECK
#undef HDLX2_MSG_PROBLEMS

constexpr bool IdsRise()
{
    for (size_t i = 1; i < std::size(kRows); i++)
        if (kRows[i - 1].id >= kRows[i].id) return false;
    return true;
}
static_assert(IdsRise(), "catalogue rows out of id order, or an id twice");

}  // namespace

// A name twice is an enumerator declared twice.
namespace hdlx2_msg_names {
enum CATALOGUE_NAME {
#define HDLX2_MSG(id, kind, name, kinds, flags, text) name,
#define HDLX2_MSG_ID(id, kind, ...) __VA_OPT__(__VA_ARGS__, )
#include "hdlx2_msg_catalogue.def"
#undef HDLX2_MSG
#undef HDLX2_MSG_ID
};
}  // namespace hdlx2_msg_names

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
