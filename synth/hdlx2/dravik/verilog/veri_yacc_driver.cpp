// The Verilog parser's LR loop, over the tables, actions and destructors bison generates from
// veri_yacc.y (cmake/ParserSplit.cmake cuts them out of the generated parser; its own loop is
// dropped). Compared with a loop over three parallel stacks it keeps
//   - one stack of entries (value, location, state), allocated once at its full depth, so
//     that only a push that makes the stack deeper checks its bound;
//   - the lookahead translated once per token (and again after error recovery, whose
//     destructors may change it);
//   - the action and goto tables repacked at compile time: the check and the entry of a
//     position side by side, offset so that no index needs a bound check; per state its
//     table base and default rule, per rule its length, goto base and default goto;
//   - a one-symbol rule without an action of its own reduced by the state change alone: its
//     value and location stay in the entry as they are, and the entry's location is the
//     present one;
//   - the state a reduction reaches looked up before its action runs (the action does not
//     touch the states below), so that across the action only that state and the entry are
//     kept;
//   - a rule's location computed straight into the entry its symbol takes, unless its action
//     reads a location (that entry may be its first symbol's); a rule without an action
//     keeps the value of its first symbol there as it is ($$ = $1, and an empty rule's entry
//     keeps what it holds).
// Syntax errors, their recovery (the error token, the three tokens before the next report,
// discarded and popped values), the depth bound and the cleanup behave as bison documents
// for its parsers.
#include "veri_yacc_tables.inc"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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
#include "LrParserTables.inc"

// Reduces a one-symbol rule without an action on top of the stack by the state change alone:
// the entry keeps its value and location, which becomes the present one. Answers the state
// reached, which the entry now holds.
inline int ReduceUnit(const RuleInfo &info, StackEntry *top)
{
    const int state = GotoState(info, top[-1].state);
    VeriParserEngine::PresentSymbolLocation(top->loc);
    VeriParserEngine::NoteReduction(info.rule, yysymbol_name(YY_CAST(yysymbol_kind_t, yyr1[info.rule])), 1);
    top->state = state;
    return state;
}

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
    // Tokens to shift before the next syntax error is reported (yyerrok clears it).
    int yyerrstatus = 0;
    // The lookahead's symbol, kUntranslated until yychar is translated.
    int token = kUntranslated;
    // The reduction about to be made: a state's default one or a rule's.
    const RuleInfo *reduction = nullptr;
    int result = 0;
    VeriParseValue yyval;
    // The location of a rule whose action reads locations, until the action ran.
    VeriParseLocation yyloc;
    // The start of the span that the error token covers ([1]) and the lookahead after it ([2]).
    VeriParseLocation error_range[3];
    char message_buffer[128];
    char *message = message_buffer;
    YYPTRDIFF_T message_size = sizeof message_buffer;

    yychar = YYTOKEN_VERI_YYEMPTY;
    bottom->value = VeriParseValue();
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
            if (yychar == YYTOKEN_VERI_YYEMPTY) yychar = yylex();
            if (yychar <= YYTOKEN_VERI_EOF) {
                yychar = YYTOKEN_VERI_EOF;
                token = YYSYMBOL_YYEOF;
            } else if (yychar == YYTOKEN_VERI_YYerror) {
                // The scanner reported the error itself: recover at once, with an invalid
                // token as the lookahead.
                yychar = YYTOKEN_VERI_YYUNDEF;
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
        CopyValue(sp->value, yylval);
        CopyTokenLocation(sp->loc, yylloc);
        yychar = YYTOKEN_VERI_YYEMPTY;
        token = kUntranslated;
        goto pushed;
    }

reduce_or_error:
    // A state's default reduction; the commonest, by a one-symbol rule without an action, at
    // once.
    if (reduction->flags & kRuleUnit) {
        state = ReduceUnit(*reduction, sp);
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
            state = ReduceUnit(info, sp);
            goto in_state;
        }
        state = GotoState(info, rhs->state);
        StackEntry *const result = rhs + 1;
        if (info.flags & kRuleReadsLocation)
            VeriParserEngine::ComputeLocation(yyloc, LocationView{rhs}, length, yylloc);
        else
            VeriParserEngine::ComputeLocation(result->loc, LocationView{rhs}, length, yylloc);
        VeriParserEngine::NoteReduction(rule, yysymbol_name(YY_CAST(yysymbol_kind_t, yyr1[rule])), length);
#ifdef VERI_YY_COUNT_REDUCTION
        VERI_YY_COUNT_REDUCTION(rule);
#endif
        if (info.flags & kRuleAction) {
            // $$ starts as $1 (for an empty rule: whatever the entry above the top holds).
            yyval = result->value;
            {
                const ValueView yyvsp{sp};
                const LocationView yylsp{sp};
                switch (rule) {
#include "veri_yacc_actions.inc"
                default: break;
                }
            }
            CopyValue(result->value, yyval);
            if (info.flags & kRuleReadsLocation) CopyLocation(result->loc, yyloc);
        }
        if (sp == rhs) {
            // An empty rule: its entry is a new one.
            sp = result;
            goto pushed;
        }
        sp = result;
        sp->state = state;
        goto in_state;
    }

syntax_error:
    {
        const yysymbol_kind_t error_token =
            yychar == YYTOKEN_VERI_YYEMPTY ? YYSYMBOL_YYEMPTY : YYTRANSLATE(yychar);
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
            if (yychar <= YYTOKEN_VERI_EOF) {
                if (yychar == YYTOKEN_VERI_EOF) goto abort;
            } else {
                yydestruct("Error: discarding", error_token, &yylval, &yylloc);
                yychar = YYTOKEN_VERI_YYEMPTY;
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
    VeriParserEngine::ComputeLocation(sp->loc, error_range, 2, yylloc);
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
    if (yychar != YYTOKEN_VERI_YYEMPTY)
        yydestruct("Cleanup: discarding lookahead", YYTRANSLATE(yychar), &yylval, &yylloc);
    while (sp != bottom) {
        yydestruct("Cleanup: popping", YY_ACCESSING_SYMBOL(sp->state), &sp->value, &sp->loc);
        --sp;
    }
    VeriParserEngine::KeepPresentLocation();
    GiveBackStack(bottom);
    if (message != message_buffer) std::free(message);
#ifdef VERI_YY_PARSE_END
    VERI_YY_PARSE_END();
#endif
    return result;
}

#include "veri_yacc_epilogue.inc"
