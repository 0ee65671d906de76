// The VHDL parser's LR loop (util/LrParserLoop.inc), over the tables, actions and destructors
// bison generates from vhdl_yacc.y. Reduced by the state change alone are the one-symbol rules
// without an action of their own and those whose action only copies its node pointer into
// another member of the value (every node class has one base, so the pointer stays as it
// is): the value and location stay in the entry as they are (the location of a one-symbol
// production is its symbol's). An action that abandons the parse (YYABORT) has taken its
// symbols' values: they are popped without their destructors, as bison does. An action that
// is one assignment to $$ writes it in the entry its symbol takes, where $1 is: its right side
// has read every value before the store.
#include "vhdl_yacc_tables.inc"

#include "vhdl_lex.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

// The rules that have an action of their own (vhdl_yy_rule_has_action), those whose action
// reads a location (vhdl_yy_rule_reads_location), those whose action copies a node pointer
// (vhdl_yy_rule_copies_value), those whose action is one assignment to $$, written in place
// (vhdl_yy_rule_stores_value_last), and those whose action stores a null value
// (vhdl_yy_rule_stores_null).
#include "vhdl_yacc_unit_rules.inc"

// The actions never raise an error or accept themselves; an abandoning action answers 1 to
// the loop.
#undef YYERROR
#undef YYACCEPT
#undef YYNOMEM
#undef YYABORT
#define YYABORT return 1

// An entry of the parse stack: a symbol's value and location, and the state reached with it.
struct StackEntry {
    YYSTYPE value;
    YYLTYPE loc;
    int32_t state;
};

// The actions name $k and @k of an n-symbol rule yyvsp[k - n] and yylsp[k - n]: views of
// the entries from the stack's top.
struct ValueView {
    StackEntry *top;
    YYSTYPE &operator[](int i) const { return top[i].value; }
};
struct LocationView {
    StackEntry *top;
    YYLTYPE &operator[](int i) const { return top[i].loc; }
};

// A value is one word (a pointer, a number, or a record held by pointer) and a location two
// lines: an entry is three words, and a shift or a reduction copies a word and two lines.
static_assert(sizeof(YYSTYPE) == sizeof(uint64_t), "a value is one word");
static_assert(sizeof(YYLTYPE) == 2 * sizeof(int32_t), "a location is two lines");
static_assert(sizeof(StackEntry) == 3 * sizeof(uint64_t), "an entry is three words");
inline void CopyValue(YYSTYPE &to, const YYSTYPE &from) { std::memcpy(&to, &from, sizeof to); }

// The location is written field by field: it is copied so, not by one wider load that would
// wait for those stores to complete (the empty asm keeps the compiler from merging the loads).
inline void CopyLocation(YYLTYPE &to, const YYLTYPE &from)
{
    int32_t first_line = from.first_line, last_line = from.last_line;
#ifdef __GNUC__
    asm("" : "+r"(first_line), "+r"(last_line));
#endif
    to.first_line = first_line;
    to.last_line = last_line;
}

// ---- The tables, repacked, and the stack ----

static_assert(sizeof vhdl_yy_rule_has_action == YYNRULES + 1 && sizeof vhdl_yy_rule_reads_location == YYNRULES + 1 &&
                  sizeof vhdl_yy_rule_copies_value == YYNRULES + 1 &&
                  sizeof vhdl_yy_rule_stores_value_last == YYNRULES + 1,
              "one action flag, one location flag, one copy flag and one store flag per rule");

#define LR_RULE_HAS_ACTION(r) vhdl_yy_rule_has_action[r]
#define LR_RULE_READS_LOCATION(r) vhdl_yy_rule_reads_location[r]
#define LR_RULE_IS_UNIT(r, action) (yyr2[r] == 1 && (!(action) || vhdl_yy_rule_copies_value[r]))
#define LR_RULE_STORES_VALUE_LAST(r) vhdl_yy_rule_stores_value_last[r]
// The empty rules of the comment symbols, the commonest empty rules, take the comments read so
// far (their action, run by the loop itself).
constexpr bool TakesComments(int r)
{
    return yyr2[r] == 0 && (yyr1[r] == YYSYMBOL_pre_comment || yyr1[r] == YYSYMBOL_opt_comment);
}
constexpr bool CommentRulesStoreTheirValue()
{
    int rules = 0;
    for (int r = 1; r <= YYNRULES; ++r) {
        if (!TakesComments(r)) continue;
        if (!vhdl_yy_rule_has_action[r] || !vhdl_yy_rule_stores_value_last[r] || vhdl_yy_rule_reads_location[r])
            return false;
        rules++;
    }
    return rules == 2;
}
static_assert(CommentRulesStoreTheirValue(), "one empty rule of each comment symbol, whose action only stores $$");
#define LR_RULE_TAKES_VALUE(r) TakesComments(r)
#define LR_TAKE_VALUE(value, rule) ((value).comments = vhdl_yacc::TakeComments())
// The empty rules of the optional parts (no initial value, no delay mechanism, no signal kind
// ...) store a null value: the loop pushes it without the dispatch of their action. Each is
// an action that stores $$ alone, reads no location and is none of the comment rules.
constexpr int EmptyNullRules()
{
    int rules = 0;
    for (int r = 1; r <= YYNRULES; ++r) {
        if (!vhdl_yy_rule_stores_null[r] || yyr2[r] != 0) continue;
        if (!vhdl_yy_rule_has_action[r] || !vhdl_yy_rule_stores_value_last[r] || vhdl_yy_rule_reads_location[r] ||
            TakesComments(r))
            return -1;
        rules++;
    }
    return rules;
}
static_assert(EmptyNullRules() > 0, "the empty rules that store a null value are found, and each only stores $$");
#define LR_RULE_STORES_NULL(r) (vhdl_yy_rule_stores_null[r] != 0)
// The rules that attach the comments before and after an item (pre_comment item opt_comment)
// pass the item on as it is when there are none: without comment preservation, always.
constexpr int PassingRules()
{
    int rules = 0;
    for (int r = 1; r <= YYNRULES; ++r) {
        if (!vhdl_yy_rule_passes_value[r]) continue;
        if (yyr2[r] != 3 || !vhdl_yy_rule_has_action[r] || vhdl_yy_rule_reads_location[r]) return -1;
        rules++;
    }
    return rules;
}
static_assert(PassingRules() > 0, "the rules that attach comments to an item are found, each of three symbols");
#define LR_RULE_PASSES_VALUE(r) (vhdl_yy_rule_passes_value[r] != 0)
inline bool IsNullValue(const YYSTYPE &value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits == 0;
}
// Chains of unit reductions (name to primary to factor to term ...) are taken by one goto, or
// on a lookahead by one look-up of their end.
#define LR_COLLAPSE_UNIT_GOTOS
#define LR_UNIT_CHAIN_CACHE
#include "LrParserTables.inc"

// Reduces the chain of unit rules that state's action on the lookahead token starts on top of
// the stack, by the state change alone; answers the state reached, which the entry now holds.
inline int ReduceUnit(const RuleInfo &, int state, int token, StackEntry *top)
{
    return ReduceUnitChain(state, token, top);
}

// The lookahead's value and lines are taken from the scanner as it left them: yylval and
// yylloc are written only for the error paths and the cleanup, and at the end of a parse.
static_assert(sizeof(YYSTYPE) == sizeof vhdllval, "the scanner's value is the parser's word");
inline void ShiftLookahead(StackEntry &entry)
{
    std::memcpy(&entry.value, &vhdllval, sizeof entry.value);
    entry.loc.first_line = vhdllloc.first_line;
    entry.loc.last_line = vhdllloc.last_line;
}

inline void StartValue(YYSTYPE &to, const YYSTYPE &from) { CopyValue(to, from); }

// The lookahead is still to be translated.
constexpr int kUntranslated = -1;

} // namespace

#define LR_TOKEN_YYEMPTY YYTOKEN_VHDL_YYEMPTY
#define LR_TOKEN_EOF YYTOKEN_VHDL_EOF
#define LR_TOKEN_YYerror YYTOKEN_VHDL_YYerror
#define LR_TOKEN_YYUNDEF YYTOKEN_VHDL_YYUNDEF
#define LR_ACTIONS "vhdl_yacc_actions.inc"
// Each action a function of its own: the loop keeps its state in registers, and the small
// functions take in the node constructors and list appends they call (1,232.9 against 1,249.4 M
// instructions on 5 MB of generated VHDL). The Verilog actions, smaller and many of them only
// starting an empty value, lose more to the calls than the loop gains: they stay inline.
#define LR_ACTIONS_OUT_OF_LINE
#define LR_ACTIONS_ABANDON
#define LR_RULE_LOCATION(to, locations, n) \
    vhdl_yacc::ProductionLocation(to, (locations)[0], (locations)[1], (locations)[n], n, reduced)
#define LR_LOOKAHEAD_TO_YYLVAL() vhdl_yacc::LookaheadToParser()
#define LR_REDUCED(rule, n) ((void)0)
#define LR_PARSE_END() ((void)0)
#include "LrParserLoop.inc"

#include "vhdl_yacc_epilogue.inc"
