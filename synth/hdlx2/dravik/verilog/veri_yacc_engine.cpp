// Glue between the generated parser tables (veri_yacc.y) and the rest of the reader: the
// token source, the syntax-error outlet, the locations of reduced symbols, the destructors
// of discarded values and the label stack.
#include "veri_yacc_values.h"

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "veri_file.h"
#include "veri_lex.h"
#include "veri_yacc.h"
#include "veri_yacc_parser.hh"

#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(sizeof(VeriTokenLocation) == sizeof(VeriParseLocation) &&
                  offsetof(VeriTokenLocation, first_line) == offsetof(VeriParseLocation, first_line) &&
                  offsetof(VeriTokenLocation, first_column) == offsetof(VeriParseLocation, first_column) &&
                  offsetof(VeriTokenLocation, last_line) == offsetof(VeriParseLocation, last_line) &&
                  offsetof(VeriTokenLocation, last_column) == offsetof(VeriParseLocation, last_column) &&
                  offsetof(VeriTokenLocation, file_id) == offsetof(VeriParseLocation, file_id) &&
                  offsetof(VeriTokenLocation, hidden) == offsetof(VeriParseLocation, in_macro),
              "a token location copies into a parser location");

namespace {

VeriParserEngine::TokenSource token_source = nullptr;
VeriParserEngine::ErrorSink error_sink = nullptr;
int last_token_code = 0;   // the code ScannerToken delivered last
int before_last_code = 0;  // the code it delivered before that

Array *label_stack = nullptr;

// Symbol name to value kind, built on first use from VeriParserValues.def.
Map *value_kinds = nullptr;

struct ValueKindEntry {
    const char *symbol;
    VeriParserValueKind kind;
};

const ValueKindEntry value_kind_table[] = {
#define VERI_PARSER_VALUE(symbol, kind) {symbol, kind},
#include "VeriParserValues.def"
#undef VERI_PARSER_VALUE
};

// Whether a token is a port direction, which an ANSI port's data type follows.
bool IsPortDirection(int code)
{
    return code == VERI_INPUT || code == VERI_OUTPUT || code == VERI_INOUT || code == VERI_REF;
}

// Whether the last two tokens of a unit header may stand right before an ANSI port's data
// type: a direction, or the start of a port written without one (after the list's "(", a
// "," or an attribute instance; the "(" of a parameter list or of type(...) is not one).
bool StartsAnsiPortType(int last, int before_last)
{
    if (IsPortDirection(last) || last == VERI_COMMA || last == VERI_ATTR_END) return true;
    return last == VERI_LPAREN && before_last != VERI_POUND && before_last != VERI_TYPE;
}

// What a token's value carries, by its code: one read of a table for every token instead of
// the comparisons of a switch over the codes.
enum TokenValueKind : uint8_t {
    TOKEN_CODE_VALUE,    // a keyword or an operator: its own code
    TOKEN_STRING_VALUE,  // an owned kernel string (veri_lex::TokenHasString)
    TOKEN_INTEGER_VALUE, // a 32-bit integer
    TOKEN_REAL_VALUE,    // a double
    TOKEN_CHAR_VALUE     // a character of a table entry
};

constexpr TokenValueKind ValueKindOfToken(int code)
{
    if (veri_lex::TokenHasString(code)) return TOKEN_STRING_VALUE;
    switch (code) {
    case VERI_NUM: return TOKEN_INTEGER_VALUE;
    case VERI_REAL_NUM: return TOKEN_REAL_VALUE;
    case VERI_UDP_VALUE:
    case VERI_UDP_EDGE:
    case VERI_UDP_WILD_EDGE: return TOKEN_CHAR_VALUE;
    default: return TOKEN_CODE_VALUE;
    }
}

struct TokenValueKinds {
    uint8_t at[VERI_LAST_TOKEN_CODE + 1];
};

constexpr TokenValueKinds MakeTokenValueKinds()
{
    TokenValueKinds kinds{};
    for (unsigned code = 0; code <= VERI_LAST_TOKEN_CODE; ++code) kinds.at[code] = ValueKindOfToken(static_cast<int>(code));
    return kinds;
}

constexpr TokenValueKinds kTokenValueKinds = MakeTokenValueKinds();
static_assert(kTokenValueKinds.at[VERI_IDENTIFIER] == TOKEN_STRING_VALUE && kTokenValueKinds.at[VERI_NUM] == TOKEN_INTEGER_VALUE &&
                  kTokenValueKinds.at[VERI_UDP_EDGE] == TOKEN_CHAR_VALUE && kTokenValueKinds.at[VERI_MODULE] == TOKEN_CODE_VALUE,
              "the value kinds follow the token codes");

} // namespace

int veri_yylex()
{
    // The scanner, the source of every parse of a file or fragment, is called directly and
    // taken in here.
    if (token_source == VeriParserEngine::ScannerToken) [[likely]]
        return VeriParserEngine::ScannerToken(&veri_yylval, &veri_yylloc);
    if (!token_source) return 0;
    return token_source(&veri_yylval, &veri_yylloc);
}

void veri_yyerror(const char *message)
{
    if (error_sink) {
        error_sink(message);
        return;
    }
    MessagePrinter::Emit(MESSAGE_ERROR, nullptr, 0, "%s", message);
}

void VeriParserEngine::SetTokenSource(TokenSource source) { token_source = source; }

void VeriParserEngine::SetErrorSink(ErrorSink sink) { error_sink = sink; }

int VeriParserEngine::Parse()
{
    _parsing = 1;
    int result = veri_yyparse();
    // The labels of constructs that error recovery or the abort threw away are gone; the
    // identifiers belong to their scopes.
    UnwindLabels(0);
    // Nodes made after the parse take the scanner's location again.
    _parsing = 0;
    veri_yacc::SetParserLine(0);
    veri_yacc::SetParserFileId(0);
    return result;
}

void VeriParserEngine::StartLocations(unsigned use_starting)
{
    _use_starting_linefile_info = use_starting ? 1 : 0;
    _present = &_no_location;
    veri_yacc::SetParserLine(0);
    veri_yacc::SetParserFileId(0);
}


// ---- The scanner as token source ----

// Taken into veri_yylex, which calls it directly (its address is the token source).
[[gnu::always_inline]] inline int VeriParserEngine::ScannerToken(VeriParseValue *value, VeriParseLocation *location)
{
    int code = verilex();
    // "virtual" ["interface"] where a unit header's ANSI port type starts (after its
    // direction, or in its place): the port grammar reads the interface name that follows as
    // a named type, and the port made from it is marked virtual (veri_yacc::MakeAnsiPort).
    if (code == VERI_VIRTUAL && veri_yacc::_in_unit_header && StartsAnsiPortType(last_token_code, before_last_code)) {
        code = verilex();
        if (code == VERI_INTERFACE) code = verilex();
        veri_yacc::_virtual_ansi_port = 1;
    }
    before_last_code = last_token_code;
    last_token_code = code;
    // Only the kinds that carry a value copy it, so that no stale word of an earlier token
    // (a string already handed over) travels with a valueless one. The value is built
    // aside and stored whole, so that the parser's copy of it reads whole words.
    VeriParseValue token_value = VeriParseValue();
    if (code > 0) {
        const unsigned kind =
            static_cast<unsigned>(code) <= VERI_LAST_TOKEN_CODE ? kTokenValueKinds.at[code] : unsigned{TOKEN_CODE_VALUE};
        if (kind == TOKEN_CODE_VALUE) [[likely]] {
            // A keyword or operator stands for its own token code.
            token_value.word.num = code;
        } else if (kind == TOKEN_STRING_VALUE) {
            token_value.word.str = verilval.str;
        } else if (kind == TOKEN_INTEGER_VALUE) {
            token_value.word.ival = verilval.ival;
        } else if (kind == TOKEN_REAL_VALUE) {
            token_value.word.real = verilval.dval;
        } else {
            token_value.word.ch = verilval.cval;
        }
    }
    *value = token_value;
    // The scanner's record has the parser's layout, file id and macro mark included (the mark
    // is 0 or 1): it is copied whole.
    std::memcpy(location, &verilloc, sizeof *location);
    return code;
}

void VeriParserEngine::ScannerSyntaxError(const char *text)
{
    // At the end of the input there is no token text (the scanner's buffer may still hold
    // its terminating byte).
    int length = verileng;
    if (last_token_code <= 0) verileng = 0;
    veri_lex::SyntaxErrorHook(text ? text : "syntax error");
    verileng = length;
}

int VeriParserEngine::ParseScannerInput()
{
    // A file is parsed into the compilation unit; a fragment into the caller's scope.
    unsigned is_file = veri_lex::IsTextInput() ? 0 : 1;
    VeriScope *scope = veri_yacc::GetPresentScope();
    veri_yacc::StartParse(is_file, nullptr);
    if (!is_file) veri_yacc::SetPresentScope(scope);
    TokenSource old_source = token_source;
    ErrorSink old_sink = error_sink;
    token_source = ScannerToken;
    error_sink = ScannerSyntaxError;
    StartLocations(RuntimeVariables::GetInt("veri_use_starting_linefile_info") ? 1 : 0);
    int result = Parse();
    veri_yacc::EndParse();
    if (!is_file) veri_yacc::SetPresentScope(scope);
    token_source = old_source;
    error_sink = old_sink;
    return result;
}

// ---- Values the stack owns ----

VeriParserValueKind VeriParserEngine::ValueKindOf(const char *symbol)
{
    if (!symbol) return VERI_VALUE_NONE;
    if (!value_kinds) {
        value_kinds = new Map(STRING_HASH, 1021);
        for (const ValueKindEntry &entry : value_kind_table)
            value_kinds->Insert(entry.symbol, (void *)(uintptr_t)(entry.kind + 1));
    }
    uintptr_t kind = (uintptr_t)value_kinds->GetValue(symbol);
    return kind ? (VeriParserValueKind)(kind - 1) : VERI_VALUE_NONE;
}

void VeriParserEngine::FreeValueKinds()
{
    delete value_kinds;
    value_kinds = nullptr;
}

void VeriParserEngine::DestroySymbolValue(const char *, const char *symbol, VeriParseValue *value)
{
    if (!value) return;
    // A clocking block abandoned by the recovery: its identifier forgets the scope that goes.
    if (value->second && symbol && !strcmp(symbol, "opt_clocking_decl_id")) {
        veri_yacc::DiscardClockingRegion((VeriIdDef *)value->word.node, value->second);
        value->second = nullptr;
    }
    // A configuration header abandoned by the recovery.
    if (value->second && symbol && !strcmp(symbol, "config_decl_id") && veri_yacc::DiscardRegion(value->second))
        value->second = nullptr;
    // A header or block label abandoned by the recovery: its region goes first.
    if (value->second && symbol &&
        (!strcmp(symbol, "module_decl_id") || !strcmp(symbol, "interface_decl_id") ||
         !strcmp(symbol, "program_decl_id") || !strcmp(symbol, "checker_decl_id") ||
         !strcmp(symbol, "package_decl_id") || !strcmp(symbol, "udp_decl_id") ||
         !strcmp(symbol, "modport_decl_id") ||
         !strcmp(symbol, "opt_seq_block_label") || !strcmp(symbol, "opt_block_label") ||
         !strcmp(symbol, "opt_pragma") || !strcmp(symbol, "if_scope") || !strcmp(symbol, "then_scope") ||
         !strcmp(symbol, "function_decl_id") || !strcmp(symbol, "task_decl_id") ||
         !strcmp(symbol, "property_decl_id") || !strcmp(symbol, "sequence_decl_id") ||
         !strcmp(symbol, "let_decl_id") ||
         !strcmp(symbol, "expr_list") || !strcmp(symbol, "opt_colon") ||
         !strcmp(symbol, "production_id") || !strcmp(symbol, "weight_spec") ||
         !strcmp(symbol, "covergroup_decl_id") || !strcmp(symbol, "constraint_block_start") ||
         !strcmp(symbol, "matches_token") || !strcmp(symbol, "statement_label") || !strcmp(symbol, "id_ref") ||
         !strcmp(symbol, "case_pattern_items") || !strcmp(symbol, "bind_target_instance") ||
         !strcmp(symbol, "bind_target_instance_list"))) {
        if (veri_yacc::DiscardRegion(value->second)) value->second = nullptr;
    }
    // A foreach array reference holds its loop-variable list (not the variables, which the
    // foreach scope owns).
    if (value->second && symbol && !strcmp(symbol, "foreach_array_ref_loop_vars")) {
        delete static_cast<Array *>(value->second);
        value->second = nullptr;
    }
    switch (ValueKindOf(symbol)) {
    case VERI_VALUE_STRING: Strings::free(value->word.str); break;
    case VERI_VALUE_NODE:
        // A pattern match keeps its scope present after it: leave it before it goes.
        veri_yacc::LeavePatternScopes(value->word.node);
        DeleteNode(value->word.node);
        break;
    case VERI_VALUE_NODE_ARRAY: DeleteNodeArray(value->word.array); break;
    case VERI_VALUE_ID_ARRAY: delete value->word.array; break;
    case VERI_VALUE_STRING_ARRAY: DeleteStringArray(value->word.array); break;
    case VERI_VALUE_ATTRIBUTE_MAP: DeleteAttributeMap(value->word.map); break;
    case VERI_VALUE_PRAGMA_MAP: DeletePragmaMap(value->word.map); break;
    case VERI_VALUE_NONE:
    case VERI_VALUE_DECLARED_ID:
    case VERI_VALUE_REGION: return;   // nothing owned: the value stays as it is
    }
    *value = VeriParseValue();
}

void VeriParserEngine::DeleteNode(VeriTreeNode *node) { delete node; }

void VeriParserEngine::DeleteNodeArray(Array *nodes)
{
    if (!nodes) return;
    for (unsigned i = 0; i < nodes->Size(); i++) delete (VeriTreeNode *)nodes->At(i);
    delete nodes;
}

void VeriParserEngine::DeleteStringArray(Array *strings)
{
    if (!strings) return;
    for (unsigned i = 0; i < strings->Size(); i++) Strings::free((char *)strings->At(i));
    delete strings;
}

void VeriParserEngine::DeleteAttributeMap(Map *attributes)
{
    if (!attributes) return;
    MapIterator iter;
    for (iter.First(attributes); MapItem *item = iter.Item(); iter.Next())
        delete (VeriTreeNode *)item->Value();
    delete attributes;
}

void VeriParserEngine::DeletePragmaMap(Map *pragmas)
{
    if (!pragmas) return;
    MapIterator iter;
    for (iter.First(pragmas); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free((const char *)item->Value());
        Strings::free((const char *)item->Key());
    }
    delete pragmas;
}

// ---- Label stack ----

void VeriParserEngine::PushLabel(void *label)
{
    if (!label_stack) label_stack = new Array(4);
    label_stack->InsertLast(label);
}

void *VeriParserEngine::PopLabel()
{
    if (!label_stack || !label_stack->Size()) return nullptr;
    return label_stack->RemoveLast();
}

unsigned VeriParserEngine::LabelDepth() { return label_stack ? label_stack->Size() : 0; }

void VeriParserEngine::UnwindLabels(unsigned depth)
{
    while (LabelDepth() > depth) PopLabel();
    if (!depth) {
        delete label_stack;
        label_stack = nullptr;
    }
}

// ---- Reductions, for tests ----

void VeriParserEngine::SetReductionObserver(ReductionObserver observer) { _reduction_observer = observer; }

