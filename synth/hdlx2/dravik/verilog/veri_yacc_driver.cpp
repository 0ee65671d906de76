// The Verilog parser's LR loop (util/LrParserLoop.inc), over the tables, actions and
// destructors bison generates from veri_yacc.y: a one-symbol rule without an action of its own
// is reduced by the state change alone, its entry's location becoming the present one; the
// locations are computed by VeriParserEngine, which also notes each reduction.
#include "veri_yacc_tables.inc"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace {

// The rules that have an action of their own (veri_yy_rule_has_action) and those whose action
// reads a location (veri_yy_rule_reads_location).
#include "veri_yacc_unit_rules.inc"

// A build that counts every reduction (scripts/fuzz/grammar-coverage.py) turns the unit-rule
// shortcut off, so that each reduction passes VERI_YY_COUNT_REDUCTION.
#ifdef VERI_YY_NO_UNIT_SHORTCUT
constexpr bool kUnitShortcut = false;
#else
constexpr bool kUnitShortcut = true;
#endif

// The actions never raise an error, accept or abort themselves: the loop has no labels for it.
#undef YYERROR
#undef YYACCEPT
#undef YYABORT
#undef YYNOMEM

// An entry of the parse stack: a symbol's value and location, and the state reached with it.
struct StackEntry {
    VeriParseValue value;
    VeriParseLocation loc;
    int32_t state;
};

// The actions name $k and @k of an n-symbol rule yyvsp[k - n] and yylsp[k - n]: views of
// the entries from the stack's top.
struct ValueView {
    StackEntry *top;
    VeriParseValue &operator[](int i) const { return top[i].value; }
};
struct LocationView {
    StackEntry *top;
    VeriParseLocation &operator[](int i) const { return top[i].loc; }
};

// Copies of a value and of a location in the widths they were written in: the actions write
// a value word by word, ComputeLocation a location as two 8-byte words and two fields, the
// token source the lookahead's value as two words. A copy by wider loads would wait for
// those stores to complete; the empty asm keeps the compiler from merging the loads.
inline void CopyValue(VeriParseValue &to, const VeriParseValue &from)
{
    uint64_t word, second;
    std::memcpy(&word, &from.word, sizeof word);
    std::memcpy(&second, &from.second, sizeof second);
#ifdef __GNUC__
    asm("" : "+r"(word), "+r"(second));
#endif
    std::memcpy(&to.word, &word, sizeof word);
    std::memcpy(&to.second, &second, sizeof second);
}

// The token source copies the scanner's location record whole (16 bytes and 8), and so is
// the lookahead's location copied when it is shifted.
inline void CopyTokenLocation(VeriParseLocation &to, const VeriParseLocation &from) { to = from; }

inline void CopyLocation(VeriParseLocation &to, const VeriParseLocation &from)
{
    static_assert(offsetof(VeriParseLocation, first_line) == 0 && offsetof(VeriParseLocation, last_line) == 8 &&
                      offsetof(VeriParseLocation, file_id) == 16 && offsetof(VeriParseLocation, in_macro) == 20,
                  "a location is a start word, an end word, a file and a macro mark");
    uint64_t start, end;
    std::memcpy(&start, &from.first_line, sizeof start);
    std::memcpy(&end, &from.last_line, sizeof end);
    int32_t file_id = from.file_id, in_macro = from.in_macro;
#ifdef __GNUC__
    asm("" : "+r"(start), "+r"(end), "+r"(file_id), "+r"(in_macro));
#endif
    std::memcpy(&to.first_line, &start, sizeof start);
    std::memcpy(&to.last_line, &end, sizeof end);
    to.file_id = file_id;
    to.in_macro = in_macro;
}

// ---- The tables, repacked, and the stack ----

static_assert(sizeof veri_yy_rule_has_action == YYNRULES + 1 && sizeof veri_yy_rule_reads_location == YYNRULES + 1,
              "one action flag and one location flag per rule");

#define LR_RULE_HAS_ACTION(r) veri_yy_rule_has_action[r]
#define LR_RULE_READS_LOCATION(r) veri_yy_rule_reads_location[r]
#define LR_RULE_IS_UNIT(r, action) (kUnitShortcut && yyr2[r] == 1 && !(action))
// The empty rules of the optional parts (no attributes, no strength, no delay, no closing
// label ...) store a null value, and those of the pragma and comment symbols before and after
// an item take the pragmas or comments read so far: the loop pushes their entries without
// the dispatch of an action. Each reads no location.
constexpr bool TakesItemValue(int r)
{
    return yyr2[r] == 0 &&
           (yyr1[r] == YYSYMBOL_pre_pragma || yyr1[r] == YYSYMBOL_pre_comment || yyr1[r] == YYSYMBOL_opt_comment);
}
constexpr bool EmptyRulesPushedByTheLoop()
{
    int nulls = 0, takes = 0;
    for (int r = 1; r <= YYNRULES; ++r) {
        const bool null = yyr2[r] == 0 && veri_yy_rule_stores_null[r];
        if (!null && !TakesItemValue(r)) continue;
        if (!veri_yy_rule_has_action[r] || veri_yy_rule_reads_location[r] || (null && TakesItemValue(r))) return false;
        null ? ++nulls : ++takes;
    }
    return nulls > 0 && takes == 3;
}
static_assert(EmptyRulesPushedByTheLoop(),
              "the empty rules storing a null value are found, and one empty rule of each pragma and comment symbol, "
              "none reading a location");
#define LR_RULE_STORES_NULL(r) (veri_yy_rule_stores_null[r] != 0)
#define LR_RULE_TAKES_VALUE(r) TakesItemValue(r)
#define LR_TAKE_VALUE(value, rule) TakeItemValue(value, rule)
// Chains of unit reductions (a name to a primary to an expression ...) on a lookahead are
// taken by one look-up of their end.
#define LR_UNIT_CHAIN_CACHE
#include "LrParserTables.inc"

// Reduces a one-symbol rule without an action on top of the stack by the state change alone,
// with the unit reductions that follow it on the lookahead token: the entry keeps its value
// and location, which becomes the present one. While an observer is told of each reduction,
// one rule at a time. Answers the state reached, which the entry now holds.
[[gnu::always_inline]] inline int ReduceUnit(const RuleInfo &info, int state, int token, StackEntry *top)
{
    VeriParserEngine::PresentSymbolLocation(top->loc);
    if (!VeriParserEngine::ObservesReductions()) return ReduceUnitChain(state, token, top);
    state = GotoState(info, top[-1].state);
    VeriParserEngine::NoteReduction(info.rule, yysymbol_name(YY_CAST(yysymbol_kind_t, yyr1[info.rule])), 1);
    top->state = state;
    return state;
}

inline void ShiftLookahead(StackEntry &entry)
{
    CopyValue(entry.value, yylval);
    CopyTokenLocation(entry.loc, yylloc);
}

inline void StartValue(VeriParseValue &to, const VeriParseValue &from) { to = from; }

// The value of an empty pragma or comment symbol: the pragmas or comments read so far.
inline void TakeItemValue(VeriParseValue &value, int rule)
{
    VeriParseValue taken = VeriParseValue();
    if (yyr1[rule] == YYSYMBOL_pre_pragma)
        taken.word.map = veri_yacc::TakePragmas();
    else
        taken.word.array = veri_yacc::TakeComments();
    CopyValue(value, taken);
}

// The lookahead is still to be translated.
constexpr int kUntranslated = -1;

} // namespace

#define LR_TOKEN_YYEMPTY YYTOKEN_VERI_YYEMPTY
#define LR_TOKEN_EOF YYTOKEN_VERI_EOF
#define LR_TOKEN_YYerror YYTOKEN_VERI_YYerror
#define LR_TOKEN_YYUNDEF YYTOKEN_VERI_YYUNDEF
#define LR_ACTIONS "veri_yacc_actions.inc"
#define LR_RULE_LOCATION(to, locations, n) VeriParserEngine::ComputeLocation(to, locations, n, yylloc)
#ifdef VERI_YY_COUNT_REDUCTION
#define LR_REDUCED(rule, n)                                                                                  \
    (VeriParserEngine::NoteReduction(rule, yysymbol_name(YY_CAST(yysymbol_kind_t, yyr1[rule])), n), \
     VERI_YY_COUNT_REDUCTION(rule))
#else
#define LR_REDUCED(rule, n) VeriParserEngine::NoteReduction(rule, yysymbol_name(YY_CAST(yysymbol_kind_t, yyr1[rule])), n)
#endif
// The last location computed outlives the stack; a build that counts reductions writes them.
#ifdef VERI_YY_PARSE_END
#define LR_PARSE_END() (VeriParserEngine::KeepPresentLocation(), VERI_YY_PARSE_END())
#else
#define LR_PARSE_END() VeriParserEngine::KeepPresentLocation()
#endif
#include "LrParserLoop.inc"

#include "veri_yacc_epilogue.inc"
