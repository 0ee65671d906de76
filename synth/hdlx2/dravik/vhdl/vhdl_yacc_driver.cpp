// The VHDL parser's LR loop, over the tables, actions and destructors bison generates from
// vhdl_yacc.y (cmake/ParserSplit.cmake cuts them out of the generated parser; its own loop is
// dropped). It follows the Verilog parser's loop (verilog/veri_yacc_driver.cpp), whose tables and
// stack it shares (util/LrParserTables.inc):
//   - one stack of entries (value, location, state), allocated once at its full depth, so
//     that only a push that makes the stack deeper checks its bound;
//   - the lookahead translated once per token (and again after error recovery, whose
//     destructors may change it);
//   - the action and goto tables repacked at compile time: the check and the entry of a
//     position side by side, offset so that no index needs a bound check; per state its
//     table base and default rule, per rule its length, goto base and default goto;
//   - a one-symbol rule without an action of its own, or whose action only copies its node
//     pointer into another member of the value (every node class has one base, so the
//     pointer stays as it is), reduced by the state change alone: its value and location stay
//     in the entry as they are (the location of a one-symbol production is its symbol's);
//   - the state a reduction reaches looked up before its action runs (the action does not
//     touch the states below).
// An action that abandons the parse (YYABORT) has taken its symbols' values: they are popped
// without their destructors, as bison does. Syntax errors, their recovery (the error token,
// the three tokens before the next report, discarded and popped values), the depth bound and
// the cleanup behave as bison documents for its parsers.
#include "vhdl_yacc_tables.inc"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The rules that have an action of their own (vhdl_yy_rule_has_action), those whose action
// reads a location (vhdl_yy_rule_reads_location) and those whose action copies a node pointer
// (vhdl_yy_rule_copies_value).
#include "vhdl_yacc_unit_rules.inc"

// The actions never raise an error or accept themselves; an abandoning action jumps to the
// loop's label for it.
#undef YYERROR
#undef YYACCEPT
#undef YYNOMEM
#undef YYABORT
#define YYABORT goto abandoned_by_action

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

// Copies of a value and of a location in the widths they were written in: an action writes
// one member of the value (a pointer, a number or a small record of words), the location is
// written field by field. A copy by wider loads would wait for those stores to complete; the
// empty asm keeps the compiler from merging the loads.
static_assert(sizeof(YYSTYPE) == 4 * sizeof(uint64_t), "a value is four words");
inline void CopyValue(YYSTYPE &to, const YYSTYPE &from)
{
    uint64_t words[4];
    std::memcpy(&words[0], reinterpret_cast<const char *>(&from), 8);
    std::memcpy(&words[1], reinterpret_cast<const char *>(&from) + 8, 8);
    std::memcpy(&words[2], reinterpret_cast<const char *>(&from) + 16, 8);
    std::memcpy(&words[3], reinterpret_cast<const char *>(&from) + 24, 8);
#ifdef __GNUC__
    asm("" : "+r"(words[0]), "+r"(words[1]), "+r"(words[2]), "+r"(words[3]));
#endif
    std::memcpy(reinterpret_cast<char *>(&to), &words[0], 8);
    std::memcpy(reinterpret_cast<char *>(&to) + 8, &words[1], 8);
    std::memcpy(reinterpret_cast<char *>(&to) + 16, &words[2], 8);
    std::memcpy(reinterpret_cast<char *>(&to) + 24, &words[3], 8);
}

inline void CopyLocation(YYLTYPE &to, const YYLTYPE &from)
{
    int32_t first_line = from.first_line, first_column = from.first_column, last_line = from.last_line,
            last_column = from.last_column;
#ifdef __GNUC__
    asm("" : "+r"(first_line), "+r"(first_column), "+r"(last_line), "+r"(last_column));
#endif
    to.first_line = first_line;
    to.first_column = first_column;
    to.last_line = last_line;
    to.last_column = last_column;
}

// ---- The tables, repacked, and the stack ----

static_assert(sizeof vhdl_yy_rule_has_action == YYNRULES + 1 && sizeof vhdl_yy_rule_reads_location == YYNRULES + 1 &&
                  sizeof vhdl_yy_rule_copies_value == YYNRULES + 1,
              "one action flag, one location flag and one copy flag per rule");

#define LR_RULE_HAS_ACTION(r) vhdl_yy_rule_has_action[r]
#define LR_RULE_READS_LOCATION(r) vhdl_yy_rule_reads_location[r]
#define LR_RULE_IS_UNIT(r, action) (yyr2[r] == 1 && (!(action) || vhdl_yy_rule_copies_value[r]))
#include "LrParserTables.inc"

// The lookahead is still to be translated.
constexpr int kUntranslated = -1;

} // namespace

int yyparse(void)
{
    StackEntry *const bottom = TakeStack();
    if (!bottom) {
        yyerror(YY_("memory exhausted"));
        return 2;
    }
    // A push onto this entry exhausts the stack.
    StackEntry *const last = bottom + (YYMAXDEPTH - 1);
    StackEntry *sp = bottom;
    int state = 0;
    // Tokens to shift before the next syntax error is reported.
    int yyerrstatus = 0;
    // The lookahead's symbol, kUntranslated until yychar is translated.
    int token = kUntranslated;
    // The reduction about to be made: a state's default one or a rule's.
    const RuleInfo *reduction = nullptr;
    // Whether a reduction was made (an empty production's location tells).
    unsigned reduced = 0;
    int result = 0;
    YYSTYPE yyval;
    // The location of the rule being reduced.
    YYLTYPE yyloc;
    // The start of the span that the error token covers ([1]) and the lookahead after it ([2]).
    YYLTYPE error_range[3];
    char message_buffer[128];
    char *message = message_buffer;
    YYPTRDIFF_T message_size = sizeof message_buffer;

    yychar = YYTOKEN_VHDL_YYEMPTY;
    bottom->value = YYSTYPE();
    bottom->loc = yylloc;
    bottom->state = 0;
    goto in_state;

pushed:
    // sp is a new entry with its value and location; state is the state reached.
    sp->state = state;
    if (sp == last) goto exhausted;

in_state:
    {
        const StateInfo &info = kStates.at[state];
        reduction = &info.reduction;
        if (info.base < 0) goto reduce_or_error;
        if (token == kUntranslated) {
            if (yychar == YYTOKEN_VHDL_YYEMPTY) yychar = yylex();
            if (yychar <= YYTOKEN_VHDL_EOF) {
                yychar = YYTOKEN_VHDL_EOF;
                token = YYSYMBOL_YYEOF;
            } else if (yychar == YYTOKEN_VHDL_YYerror) {
                // The scanner reported the error itself: recover at once, with an invalid
                // token as the lookahead.
                yychar = YYTOKEN_VHDL_YYUNDEF;
                error_range[1] = yylloc;
                goto recover;
            } else {
                token = YYTRANSLATE(yychar);
            }
        }
        const TableSlot slot = kSlots.at[info.base + token];
        if (slot.check != token) goto reduce_or_error;
        if (slot.value <= 0) {
            if (yytable_value_is_error(slot.value)) goto syntax_error;
            reduction = &kRules.at[-slot.value];
            goto reduce;
        }
        // Shift the lookahead.
        if (yyerrstatus) --yyerrstatus;
        state = slot.value;
        ++sp;
        sp->value = yylval;
        sp->loc = yylloc;
        yychar = YYTOKEN_VHDL_YYEMPTY;
        token = kUntranslated;
        goto pushed;
    }

reduce_or_error:
    // A state's default reduction; the commonest, by a one-symbol rule without an action, at
    // once.
    if (reduction->flags & kRuleUnit) {
        reduced = 1;
        state = GotoState(*reduction, sp[-1].state);
        sp->state = state;
        goto in_state;
    }
    // A state without a default rule: the final state accepts, any other has met an error.
    if (reduction->rule == 0) {
        if (state == YYFINAL) goto accept;
        goto syntax_error;
    }

reduce:
    {
        const RuleInfo info = *reduction;
        const int rule = info.rule;
        const int length = info.length;
        // rhs[1] .. rhs[length] hold the right-hand side; rhs[0] is the entry below it, and
        // rhs[1] the entry the left-hand side takes.
        StackEntry *const rhs =
            reinterpret_cast<StackEntry *>(reinterpret_cast<char *>(sp) - static_cast<ptrdiff_t>(info.rhs_bytes));
        if (info.flags & kRuleUnit) {
            reduced = 1;
            state = GotoState(info, rhs->state);
            sp->state = state;
            goto in_state;
        }
        state = GotoState(info, rhs->state);
        StackEntry *const result_entry = rhs + 1;
        // The location goes straight into the entry the rule's symbol takes unless the action
        // reads locations (that entry may be its first symbol's).
        const bool reads_location = info.flags & kRuleReadsLocation;
        vhdl_yacc::ProductionLocation(reads_location ? yyloc : result_entry->loc, rhs->loc, rhs[1].loc, sp->loc, length,
                                      reduced);
        reduced = 1;
        if (info.flags & kRuleAction) {
            // $$ starts as $1 (for an empty rule: whatever the entry above the top holds).
            CopyValue(yyval, result_entry->value);
            {
                const ValueView yyvsp{sp};
                const LocationView yylsp{sp};
                switch (rule) {
#include "vhdl_yacc_actions.inc"
                default: break;
                }
            }
            CopyValue(result_entry->value, yyval);
            if (reads_location) CopyLocation(result_entry->loc, yyloc);
        }
        if (sp == rhs) {
            // An empty rule: its entry is a new one.
            sp = result_entry;
            goto pushed;
        }
        sp = result_entry;
        sp->state = state;
        goto in_state;

    abandoned_by_action:
        // The action took the values of its right-hand side.
        sp = rhs;
        result = 1;
        goto finish;
    }

syntax_error:
    {
        const yysymbol_kind_t error_token =
            yychar == YYTOKEN_VHDL_YYEMPTY ? YYSYMBOL_YYEMPTY : YYTRANSLATE(yychar);
        if (!yyerrstatus) {
            ++yynerrs;
            yy_state_t top = YY_CAST(yy_state_t, state);
            yypcontext_t context = {&top, error_token, &yylloc};
            const char *text = YY_("syntax error");
            int status = yysyntax_error(&message_size, &message, &context);
            if (status == 0) {
                text = message;
            } else if (status == -1) {
                // The text needs message_size bytes.
                if (message != message_buffer) std::free(message);
                message = static_cast<char *>(std::malloc(static_cast<size_t>(message_size)));
                if (message) {
                    status = yysyntax_error(&message_size, &message, &context);
                    text = message;
                } else {
                    message = message_buffer;
                    message_size = sizeof message_buffer;
                    status = YYENOMEM;
                }
            }
            yyerror(text);
            if (status == YYENOMEM) goto exhausted;
        }
        error_range[1] = yylloc;
        if (yyerrstatus == 3) {
            // The lookahead failed again right after recovery: drop it, or give up at the end.
            if (yychar <= YYTOKEN_VHDL_EOF) {
                if (yychar == YYTOKEN_VHDL_EOF) goto abort;
            } else {
                yydestruct("Error: discarding", error_token, &yylval, &yylloc);
                yychar = YYTOKEN_VHDL_YYEMPTY;
            }
        }
    }

recover:
    // Pop to a state that shifts the error token, then shift it over the span thrown away.
    yyerrstatus = 3;
    for (;;) {
        const StateInfo info = kStates.at[state];
        if (info.base >= 0) {
            const TableSlot slot = kSlots.at[info.base + YYSYMBOL_YYerror];
            if (slot.check == YYSYMBOL_YYerror && slot.value > 0) {
                state = slot.value;
                break;
            }
        }
        if (sp == bottom) goto abort;
        error_range[1] = sp->loc;
        yydestruct("Error: popping", YY_ACCESSING_SYMBOL(sp->state), &sp->value, &sp->loc);
        --sp;
        state = sp->state;
    }
    ++sp;
    sp->value = yylval;
    error_range[2] = yylloc;
    vhdl_yacc::ProductionLocation(sp->loc, error_range[0], error_range[1], error_range[2], 2, reduced);
    // A popped destructor may have replaced the lookahead.
    token = kUntranslated;
    goto pushed;

exhausted:
    yyerror(YY_("memory exhausted"));
    result = 2;
    goto finish;

accept:
    result = 0;
    goto finish;

abort:
    result = 1;

finish:
    if (yychar != YYTOKEN_VHDL_YYEMPTY)
        yydestruct("Cleanup: discarding lookahead", YYTRANSLATE(yychar), &yylval, &yylloc);
    while (sp != bottom) {
        yydestruct("Cleanup: popping", YY_ACCESSING_SYMBOL(sp->state), &sp->value, &sp->loc);
        --sp;
    }
    GiveBackStack(bottom);
    if (message != message_buffer) std::free(message);
    return result;
}

#include "vhdl_yacc_epilogue.inc"
