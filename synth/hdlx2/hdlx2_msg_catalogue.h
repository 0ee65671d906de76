// The host message catalogue: one builder per host message, named as the message, made with
// the table of its rows from one data file (hdlx2_msg_catalogue.def). A builder takes the
// message's arguments with their types (const std::string &, int32_t, char) in call order, a
// warning or info builder the design instance first unless its row takes none, and is a thin
// call into one engine keyed by the host id (hdlx2_msg_build), which the kernel-message
// translation also calls. The caller owns the message it gets: an MSG_E, an MSG_W or MSG_W_NULL,
// an MSG_I or MSG_I_NULL, never null.
//
// The engine, for an error: a new MSG_E, its text and arguments, its severity level (rows
// that have one), its id. For a warning or info: when the message is off (for the instance, or
// in the default message index for a row without instance, asked on every call) a new null
// message and nothing else; otherwise as for an error, then the instance's hierarchy path.
//
// The same rows give a named constant per id (hdlx2_msg_id), the registration of every id with
// its post type, made when the library is loaded, and the tables the message translation and
// the message directives start from: the entries that the naming rule puts into the
// translation map of each kind, the set of error ids and the set of warning and info ids.
#ifndef HDLX2_MSG_CATALOGUE_H
#define HDLX2_MSG_CATALOGUE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "msg.h"

class HDB_INSTANCE_NAME;

// ---- The table ----

enum HDLX2_MSG_FLAG : unsigned {
    HDLX2_MSG_NOINST = 1u,    // a warning or info without instance argument
    HDLX2_MSG_LOCFIRST = 2u,  // the last argument, the location, fills %1
};

struct HDLX2_MSG_ROW {
    uint32_t id;
    char kind;          // 'E', 'W' or 'I'
    const char *name;   // "" when the data has none
    const char *kinds;  // the arguments in call order ('s', 'n', 'c'); "" for an id without builder
    unsigned flags;     // HDLX2_MSG_FLAG bits
    int level;          // the severity level the builder sets; 0: none
    const char *raw;    // the text, "/" and the name; null for an id without builder
    size_t text_size;   // the characters of the text before that "/"

    constexpr bool has_builder() const { return raw != nullptr; }
    constexpr std::string_view text() const { return raw ? std::string_view(raw, text_size) : std::string_view(); }
};

// Every row, in rising id order.
std::span<const HDLX2_MSG_ROW> hdlx2_msg_rows();
// The row of that id; null when the catalogue has none.
const HDLX2_MSG_ROW *hdlx2_msg_find(uint32_t id);
// The post type of a row's kind.
MSG_POST_TYPE hdlx2_msg_post_type(char kind);

// ---- The engine ----

// One argument of a builder: a text (the caller's string, not copied), a 32-bit integer or a
// character.
struct HDLX2_MSG_VALUE {
    HDLX2_MSG_VALUE(const std::string &value) : kind('s'), text(value.c_str()) {}
    HDLX2_MSG_VALUE(const char *value) : kind('s'), text(value ? value : "") {}
    HDLX2_MSG_VALUE(int32_t value) : kind('n'), number(value) {}
    HDLX2_MSG_VALUE(char value) : kind('c'), character(value) {}

    char kind;
    const char *text = nullptr;
    int32_t number = 0;
    char character = 0;
};

// Whether the arguments, in call order, fit the row's kinds (false for an id without builder).
bool hdlx2_msg_args_fit(const HDLX2_MSG_ROW &row, std::span<const HDLX2_MSG_VALUE> args);

// Builds the message of that id from its arguments in call order; the instance (may be null)
// counts only for a warning or info that takes one. The caller owns the message. An id without
// builder, or arguments that do not fit, are an internal error.
MSG_POST *hdlx2_msg_build(uint32_t id, const HDB_INSTANCE_NAME *instance, std::span<const HDLX2_MSG_VALUE> args);

template <typename RESULT, typename... A>
RESULT *hdlx2_msg_call(uint32_t id, const HDB_INSTANCE_NAME *instance, const A &...args)
{
    const std::array<HDLX2_MSG_VALUE, sizeof...(A)> values{HDLX2_MSG_VALUE(args)...};
    return static_cast<RESULT *>(hdlx2_msg_build(id, instance, values));
}

// ---- Generated from the rows ----

// The registration handed to the host at load: every id of the rows with its post type
// (0 error, 1 info, 2 warning), in id order.
std::span<const uint32_t> hdlx2_msg_registered_ids();
std::span<const MSG_POST_TYPE> hdlx2_msg_registered_types();

// An entry of the naming rule: a builder named [EWI]HDLX2_{VERI|VHDL|VDB}_n_UNCONVERTED
// translates the kernel message "CAT-n".
struct HDLX2_MSG_RULE_ENTRY {
    char kernel_id[16];  // "VERI-1049"
    uint32_t host_id;
};
// The entries of the translation map of a kind ('E', 'W' or 'I'), in id order; empty for
// another kind.
std::span<const HDLX2_MSG_RULE_ENTRY> hdlx2_msg_rule_entries(char kind);
// The registered error ids, and the registered warning and info ids, in id order.
std::span<const uint32_t> hdlx2_msg_error_set();
std::span<const uint32_t> hdlx2_msg_enable_set();

// ---- Expansion of the rows ----

#define HDLX2_PP_CAT(a, b) HDLX2_PP_CAT_I(a, b)
#define HDLX2_PP_CAT_I(a, b) a##b
#define HDLX2_PP_UNPAREN(...) __VA_ARGS__
// The number of arguments, 0 to 8.
#define HDLX2_PP_COUNT(...) HDLX2_PP_COUNT_I(__VA_OPT__(__VA_ARGS__, ) 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define HDLX2_PP_COUNT_I(a1, a2, a3, a4, a5, a6, a7, a8, n, ...) n
// p##a for each argument a of the list, side by side.
#define HDLX2_PP_EACH(p, list) HDLX2_PP_EACH_I(p, HDLX2_PP_UNPAREN list)
#define HDLX2_PP_EACH_I(p, ...) HDLX2_PP_CAT(HDLX2_PP_EACH_, HDLX2_PP_COUNT(__VA_ARGS__))(p, __VA_ARGS__)
#define HDLX2_PP_EACH_0(p, ...)
#define HDLX2_PP_EACH_1(p, a) p##a
#define HDLX2_PP_EACH_2(p, a, b) p##a p##b
#define HDLX2_PP_EACH_3(p, a, b, c) p##a p##b p##c
#define HDLX2_PP_EACH_4(p, a, b, c, d) p##a p##b p##c p##d
#define HDLX2_PP_EACH_5(p, a, b, c, d, e) p##a p##b p##c p##d p##e
#define HDLX2_PP_EACH_6(p, a, b, c, d, e, f) p##a p##b p##c p##d p##e p##f
#define HDLX2_PP_EACH_7(p, a, b, c, d, e, f, g) p##a p##b p##c p##d p##e p##f p##g
#define HDLX2_PP_EACH_8(p, a, b, c, d, e, f, g, h) p##a p##b p##c p##d p##e p##f p##g p##h

#define HDLX2_MSG_RESULT_E MSG_E
#define HDLX2_MSG_RESULT_W MSG_W
#define HDLX2_MSG_RESULT_I MSG_I

// The parameters of the kinds (s, n, c), named a1, a2, ...
#define HDLX2_MSG_TYPE_s const std::string &
#define HDLX2_MSG_TYPE_n int32_t
#define HDLX2_MSG_TYPE_c char
#define HDLX2_MSG_PARAMS(...) HDLX2_PP_CAT(HDLX2_MSG_PARAMS_, HDLX2_PP_COUNT(__VA_ARGS__))(__VA_ARGS__)
#define HDLX2_MSG_PARAMS_0()
#define HDLX2_MSG_PARAMS_1(k1) HDLX2_MSG_TYPE_##k1 a1
#define HDLX2_MSG_PARAMS_2(k1, k2) HDLX2_MSG_PARAMS_1(k1), HDLX2_MSG_TYPE_##k2 a2
#define HDLX2_MSG_PARAMS_3(k1, k2, k3) HDLX2_MSG_PARAMS_2(k1, k2), HDLX2_MSG_TYPE_##k3 a3
#define HDLX2_MSG_PARAMS_4(k1, k2, k3, k4) HDLX2_MSG_PARAMS_3(k1, k2, k3), HDLX2_MSG_TYPE_##k4 a4
#define HDLX2_MSG_PARAMS_5(k1, k2, k3, k4, k5) HDLX2_MSG_PARAMS_4(k1, k2, k3, k4), HDLX2_MSG_TYPE_##k5 a5
#define HDLX2_MSG_PARAMS_6(k1, k2, k3, k4, k5, k6) HDLX2_MSG_PARAMS_5(k1, k2, k3, k4, k5), HDLX2_MSG_TYPE_##k6 a6
#define HDLX2_MSG_PARAMS_7(k1, k2, k3, k4, k5, k6, k7) \
    HDLX2_MSG_PARAMS_6(k1, k2, k3, k4, k5, k6), HDLX2_MSG_TYPE_##k7 a7
#define HDLX2_MSG_PARAMS_8(k1, k2, k3, k4, k5, k6, k7, k8) \
    HDLX2_MSG_PARAMS_7(k1, k2, k3, k4, k5, k6, k7), HDLX2_MSG_TYPE_##k8 a8
// ", a1, a2, ..." for the kinds.
#define HDLX2_MSG_NAMES(...) HDLX2_PP_CAT(HDLX2_MSG_NAMES_, HDLX2_PP_COUNT(__VA_ARGS__))
#define HDLX2_MSG_NAMES_0
#define HDLX2_MSG_NAMES_1 , a1
#define HDLX2_MSG_NAMES_2 , a1, a2
#define HDLX2_MSG_NAMES_3 , a1, a2, a3
#define HDLX2_MSG_NAMES_4 , a1, a2, a3, a4
#define HDLX2_MSG_NAMES_5 , a1, a2, a3, a4, a5
#define HDLX2_MSG_NAMES_6 , a1, a2, a3, a4, a5, a6
#define HDLX2_MSG_NAMES_7 , a1, a2, a3, a4, a5, a6, a7
#define HDLX2_MSG_NAMES_8 , a1, a2, a3, a4, a5, a6, a7, a8

// The instance parameter and the instance passed on: by the kind and whether the flags hold
// noinst (its mark is the one flag that expands to a token). An error row flagged noinst
// names no defined macro and stops the build.
#define HDLX2_MSG_MARK_noinst noinst
#define HDLX2_MSG_MARK_locfirst
#define HDLX2_MSG_MARK_level(n)
#define HDLX2_MSG_FIRST(what, kind, flags) HDLX2_MSG_FIRST_I(what, kind, HDLX2_PP_EACH(HDLX2_MSG_MARK_, flags))
#define HDLX2_MSG_FIRST_I(what, kind, ...) HDLX2_MSG_FIRST_J(what, kind, __VA_ARGS__)
#define HDLX2_MSG_FIRST_J(what, kind, ...) HDLX2_MSG_FIRST_K(what, kind, __VA_OPT__(NO))
#define HDLX2_MSG_FIRST_K(what, kind, no) HDLX2_MSG_##what##_##kind##_##no##INST
#define HDLX2_MSG_PARAM_E_INST
#define HDLX2_MSG_PARAM_W_INST const HDB_INSTANCE_NAME *instance
#define HDLX2_MSG_PARAM_I_INST const HDB_INSTANCE_NAME *instance
#define HDLX2_MSG_PARAM_W_NOINST
#define HDLX2_MSG_PARAM_I_NOINST
#define HDLX2_MSG_ARG_E_INST nullptr
#define HDLX2_MSG_ARG_W_INST instance
#define HDLX2_MSG_ARG_I_INST instance
#define HDLX2_MSG_ARG_W_NOINST nullptr
#define HDLX2_MSG_ARG_I_NOINST nullptr
// "first, rest", or the one that is not empty.
#define HDLX2_MSG_SIGNATURE(first, ...) HDLX2_MSG_SIGNATURE_I(first, __VA_ARGS__)
#define HDLX2_MSG_SIGNATURE_I(first, ...) first __VA_OPT__(HDLX2_MSG_COMMA_AFTER(first) __VA_ARGS__)
#define HDLX2_MSG_COMMA_AFTER(...) __VA_OPT__(, )

// ---- The builders ----

#define HDLX2_MSG(id, kind, name, kinds, flags, text)                                                             \
    inline HDLX2_MSG_RESULT_##kind *name(                                                                         \
        HDLX2_MSG_SIGNATURE(HDLX2_MSG_FIRST(PARAM, kind, flags), HDLX2_MSG_PARAMS kinds))                         \
    {                                                                                                             \
        return hdlx2_msg_call<HDLX2_MSG_RESULT_##kind>(id, HDLX2_MSG_FIRST(ARG, kind, flags) HDLX2_MSG_NAMES kinds); \
    }
#define HDLX2_MSG_ID(id, kind, name)
#include "hdlx2_msg_catalogue.def"
#undef HDLX2_MSG
#undef HDLX2_MSG_ID

// ---- Named ids ----

// One constant per row, named as its message; an id without name as its kind, "_" and the id
// (E_13234). A name twice is an enumerator declared twice, which stops the build.
#define HDLX2_MSG_ID_NAME(id, kind, ...) HDLX2_MSG_ID_NAME_I(__VA_OPT__(NAMED), id, kind, __VA_ARGS__)
#define HDLX2_MSG_ID_NAME_I(named, id, kind, ...) HDLX2_PP_CAT(HDLX2_MSG_ID_NAME_, named)(id, kind, __VA_ARGS__)
#define HDLX2_MSG_ID_NAME_NAMED(id, kind, name) name
#define HDLX2_MSG_ID_NAME_(id, kind, ...) kind##_##id
namespace hdlx2_msg_id {
enum HDLX2_MSG_NAMED_ID : uint32_t {
#define HDLX2_MSG(id, kind, name, kinds, flags, text) name = id,
#define HDLX2_MSG_ID(id, kind, ...) HDLX2_MSG_ID_NAME(id, kind, __VA_ARGS__) = id,
#include "hdlx2_msg_catalogue.def"
#undef HDLX2_MSG
#undef HDLX2_MSG_ID
};
}  // namespace hdlx2_msg_id

#endif
