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

// A placeholder "%N!k!" at text[i], as the message service reads one: N its number, k its
// conversion, end the index after it.
struct Placeholder {
    bool found = false;
    unsigned number = 0;
    char conversion = 0;
    size_t end = 0;
    bool malformed = false;  // "%" and digits and "!", but no placeholder
};

constexpr Placeholder PlaceholderAt(std::string_view text, size_t i)
{
    Placeholder found;
    size_t j = i + 1;
    unsigned number = 0;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i < 10) number = number * 10 + (text[j++] - '0');
    if (j == i + 1 || j >= text.size() || text[j] != '!') return found;
    const char conversion = j + 1 < text.size() ? text[j + 1] : 0;
    const bool known = conversion == 's' || conversion == 'd' || conversion == 'u' || conversion == 'x' || conversion == 'c';
    if (!known || j + 2 >= text.size() || text[j + 2] != '!') {
        found.malformed = true;
        return found;
    }
    found.found = true;
    found.number = number;
    found.conversion = conversion;
    found.end = j + 3;
    return found;
}

// The placeholders of a text, one after another.
template <typename VISIT>
constexpr bool EachPlaceholder(std::string_view text, VISIT visit)
{
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != '%') continue;
        const Placeholder p = PlaceholderAt(text, i);
        if (p.malformed) return false;
        if (!p.found) continue;
        if (!visit(p)) return false;
        i = p.end - 1;
    }
    return true;
}

constexpr bool PlaceholdersWellFormed(std::string_view text)
{
    return EachPlaceholder(text, [](const Placeholder &) { return true; });
}

// Every placeholder names an argument.
constexpr bool PlaceholdersHaveArguments(std::string_view text, std::string_view kinds)
{
    return EachPlaceholder(text, [&](const Placeholder &p) { return p.number >= 1 && p.number <= kinds.size(); });
}

// Every argument fills a placeholder: the numbers run from 1 without a gap.
constexpr bool NoGap(std::string_view text, std::string_view kinds)
{
    for (unsigned n = 1; n <= kinds.size(); n++) {
        bool used = false;
        EachPlaceholder(text, [&](const Placeholder &p) {
            used = used || p.number == n;
            return true;
        });
        if (!used) return false;
    }
    return true;
}

// The kind of the call argument that fills placeholder n (from 1).
constexpr char KindOfPlaceholder(std::string_view kinds, unsigned n, bool locfirst)
{
    if (!locfirst) return kinds[n - 1];
    return n == 1 ? kinds.back() : kinds[n - 2];
}

// s takes a text, d, u and x an integer, c a character.
constexpr bool KindsAgree(std::string_view text, std::string_view kinds, unsigned weights)
{
    const bool locfirst = FlagBits(weights) & HDLX2_MSG_LOCFIRST;
    return EachPlaceholder(text, [&](const Placeholder &p) {
        if (p.number < 1 || p.number > kinds.size()) return true;  // reported above
        const char kind = KindOfPlaceholder(kinds, p.number, locfirst);
        switch (p.conversion) {
        case 's': return kind == 's';
        case 'c': return kind == 'c';
        default: return kind == 'n';
        }
    });
}

constexpr bool KindsKnown(std::string_view kinds)
{
    return std::all_of(kinds.begin(), kinds.end(), [](char k) { return k == 's' || k == 'n' || k == 'c'; });
}

// The name is the kind's letter, "HDLX2_" and more (or empty, for an id without builder).
constexpr bool NameFitsKind(std::string_view name, std::string_view kind, bool may_be_empty)
{
    if (may_be_empty && name.empty()) return kind == "E" || kind == "W" || kind == "I";
    return (kind == "E" || kind == "W" || kind == "I") && name.size() > 7 && name[0] == kind[0] &&
           name.substr(1, 6) == "HDLX2_";
}

constexpr bool FlagsOnce(unsigned weights)
{
    return (weights / kNoinstWeight) % 4 <= 1 && (weights / kLocfirstWeight) % 4 <= 1 && (weights / kLevelWeight) % 4 <= 1;
}

constexpr bool FlagsFitKind(unsigned weights, int level, std::string_view kind, std::string_view kinds)
{
    const unsigned bits = FlagBits(weights);
    if ((bits & HDLX2_MSG_NOINST) && kind == "E") return false;
    if ((bits & HDLX2_MSG_LOCFIRST) && (kinds.empty() || kinds.back() != 's')) return false;
    return (weights / kLevelWeight) % 4 == 0 ? level == 0 : level >= 1;
}

#define HDLX2_MSG_CHECK(condition, name, what) static_assert(condition, "catalogue row " #name ": " what);
#define HDLX2_MSG(id, kind, name, kinds, flags, text)                                                              \
    HDLX2_MSG_CHECK(NameFitsKind(#name, #kind, false), name, "the name is not its kind's letter, HDLX2_ and a name") \
    HDLX2_MSG_CHECK(KindsKnown(HDLX2_MSG_KINDS(kinds)), name, "an argument kind other than s, n, c")               \
    HDLX2_MSG_CHECK(FlagsOnce(HDLX2_MSG_WEIGHTS(flags)), name, "a flag given twice")                                \
    HDLX2_MSG_CHECK(FlagsFitKind(HDLX2_MSG_WEIGHTS(flags), HDLX2_MSG_LEVEL(flags), #kind, HDLX2_MSG_KINDS(kinds)),  \
                    name, "noinst on an error, locfirst without a text last, or a level below 1")                  \
    HDLX2_MSG_CHECK(PlaceholdersWellFormed(text), name, "a malformed placeholder")                                  \
    HDLX2_MSG_CHECK(PlaceholdersHaveArguments(text, HDLX2_MSG_KINDS(kinds)), name, "a placeholder without argument") \
    HDLX2_MSG_CHECK(NoGap(text, HDLX2_MSG_KINDS(kinds)), name, "a gap in the placeholder numbers")                 \
    HDLX2_MSG_CHECK(KindsAgree(text, HDLX2_MSG_KINDS(kinds), HDLX2_MSG_WEIGHTS(flags)), name,                      \
                    "kinds that disagree with the placeholders")
#define HDLX2_MSG_ID(id, kind, name) \
    HDLX2_MSG_CHECK(NameFitsKind(#name, #kind, true), name, "the name is not its kind's letter, HDLX2_ and a name")
#include "hdlx2_msg_catalogue.def"
#undef HDLX2_MSG
#undef HDLX2_MSG_ID
#undef HDLX2_MSG_CHECK

constexpr bool IdsRise()
{
    for (size_t i = 1; i < std::size(kRows); i++)
        if (kRows[i - 1].id >= kRows[i].id) return false;
    return true;
}
static_assert(IdsRise(), "catalogue rows out of id order, or an id twice");

constexpr bool NamesUnique()
{
    std::array<std::string_view, std::size(kRows)> names{};
    for (size_t i = 0; i < std::size(kRows); i++) names[i] = kRows[i].name;
    std::sort(names.begin(), names.end());
    for (size_t i = 1; i < names.size(); i++)
        if (!names[i].empty() && names[i] == names[i - 1]) return false;
    return true;
}
static_assert(NamesUnique(), "a catalogue name twice");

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
