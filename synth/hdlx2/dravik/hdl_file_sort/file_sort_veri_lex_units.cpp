// The recogniser of the Verilog file scan: one pass over the tokens of a file, with one token
// of look-ahead and tokens read again, that records the design units, packages and classes
// the file declares and the units it uses. Text it does not understand is passed over.
#include <cstdint>

#include "Strings.h"
#include "VeriTokens.h"
#include "file_sort_text.h"
#include "file_sort_veri_lex.h"
#include "file_sort_veri_scan.h"
#include "hdl_file_sort.h"

namespace {

struct Token {
    int code = 0;
    FileSortText text;
};

// The current and the previous token: two slots that change roles as each token is read.
Token s_slots[2];
Token *s_cur = &s_slots[0];
Token *s_prev = &s_slots[1];
Token s_unread[4];       // tokens to read again, the last first
unsigned s_unread_count = 0;
unsigned s_ended = 0;
unsigned s_unit_depth = 0;
unsigned s_procedural = 0;  // 1 in a process, 2 in a function, task, specify block or class
unsigned s_groups = 0;      // "(" and "{" open outside processes since the last ";"
unsigned s_questions = 0;   // "?" without its ":" since the last ";"
unsigned s_ternary_colon = 0;  // the current token is the ":" of a "?"
unsigned s_no_items = 0;    // in a gate instantiation or a modport declaration, up to its ";"
unsigned s_assertion = 0;   // the process open is a concurrent assertion's action
unsigned s_assertion_ended = 0;  // the current token follows the ";" of an assertion's action
unsigned s_tokens_read = 0;    // tokens NextToken has made current, for telling which one is new
unsigned s_cur_read = 0;       // the current token came from NextToken (not set by a read again)
const char *s_library = nullptr;

void Assign(Token &to, const Token &from)
{
    to.code = from.code;
    to.text.Assign(from.text.Text(), from.text.length);
}

// The token goes to the slot to; what from holds afterwards is not used (its storage is
// to's old one): a token moved between slots is not copied.
void Move(Token &to, Token &from)
{
    to.code = from.code;
    to.text.SwapWith(from.text);
}

int Cur() { return s_cur->code; }
const char *CurText() { return s_cur->text.Text(); }

// The current token becomes the previous one and the next token is read.
void NextToken()
{
    Token *previous = s_cur;
    s_cur = s_prev;
    s_prev = previous;
    s_tokens_read++;
    s_cur_read = 1;
    if (s_unread_count) {
        Move(*s_cur, s_unread[--s_unread_count]);
        return;
    }
    int token = s_ended ? 0 : file_sort_verilex();
    if (token <= 0) {
        s_ended = 1;
        token = 0;
    }
    s_cur->code = token;
    s_cur->text.Assign(token ? file_sort_veri_lex::TokenText() : "", token ? file_sort_veri_lex::TokenLength() : 0);
}

// The current token is read again next, after the given one, which becomes current.
void ReadAgainAfter(int code, const char *text)
{
    if (s_cur->code <= 0) return;  // nothing follows the end
    if (s_unread_count < sizeof s_unread / sizeof s_unread[0]) Move(s_unread[s_unread_count++], *s_cur);
    s_cur->code = code;
    s_cur->text.Set(text);
    s_cur_read = 0;
}

// The current token is read again next, after the previous one.
void ReadAgain()
{
    if (s_cur->code <= 0) return;
    if (s_unread_count < sizeof s_unread / sizeof s_unread[0]) Move(s_unread[s_unread_count++], *s_cur);
    Assign(*s_cur, *s_prev);
    s_cur_read = 0;
}

void Depend(const char *unit, const char *library, unsigned flags)
{
    hdl_file_sort::AddDependency(Strings::dup(unit), Strings::dup(library ? library : s_library), flags);
}

void Declare(const char *name, unsigned kind) { hdl_file_sort::AddDeclaredUnit(name, kind); }

void LowerDepth(unsigned always)
{
    if (s_unit_depth && (always || s_unit_depth > 0)) s_unit_depth--;
}

// Tokens after which an identifier starts a statement or module item.
unsigned IsStatementStart(int token)
{
    switch (token) {
    case VERI_RPAREN: case VERI_COLON: case VERI_SEMI: case VERI_COMMA: case VERI_RBRACE: case VERI_ATTR_END:
    case VERI_UDP_LINE_SEPARATOR: case VERI_BEGIN: case VERI_ELSE: case VERI_END: case VERI_ENDCASE:
    case VERI_ENDFUNCTION: case VERI_ENDMODULE: case VERI_ENDPRIMITIVE: case VERI_ENDSPECIFY: case VERI_ENDTASK:
    case VERI_ENDCONFIG: case VERI_GENERATE: case VERI_ENDGENERATE: case VERI_ENDINTERFACE: case VERI_ENDCLASS:
    case VERI_ENDCLOCKING: case VERI_ENDPROGRAM: case VERI_ENDPROPERTY: case VERI_ENDSEQUENCE: case VERI_ENDGROUP:
    case VERI_ENDCHECKER: case VERI_ENDNATURE: case VERI_ENDDISCIPLINE: case VERI_JOIN: case VERI_JOIN_ANY:
    case VERI_JOIN_NONE:
        return 1;
    default:
        return 0;
    }
}

void SkipToSemicolon()
{
    while (Cur() > 0 && Cur() != VERI_SEMI) NextToken();
}

// With the token after keyword current: an optional label ": name" is skipped. What follows
// a label is read after the keyword again, so that a statement after "begin : name" starts as
// after "begin"; without a label the token is read again.
void SkipLabelAfter(int keyword, const char *text)
{
    if (Cur() != VERI_COLON) {
        ReadAgain();
        return;
    }
    do NextToken();
    while (Cur() > 0 && Cur() != VERI_IDENTIFIER && Cur() != VERI_NEW);
    if (Cur() > 0) {
        s_cur->code = keyword;
        s_cur->text.Set(text);
    }
}

// An optional label after an end keyword or begin.
void SkipEndLabel()
{
    const int keyword = Cur();
    static FileSortText text;
    text.Set(CurText());
    NextToken();
    SkipLabelAfter(keyword, text.Text());
}

// Records the scoped names of a list of tokens: an identifier followed by "::" names a
// package (or class); after "type", an identifier right after "=" names a type.
struct ScopedNames {
    unsigned in_type = 0;

    // Looks at the current token; 1 when it read one token further (the caller looks at
    // the new current token in the same way).
    unsigned Note(unsigned scoped_flags)
    {
        if (Cur() == VERI_COLON_COLON && s_prev->code == VERI_IDENTIFIER) Depend(s_prev->text.Text(), nullptr, scoped_flags);
        if (Cur() == VERI_TYPE) in_type = 1;
        else if (Cur() == VERI_PARAMETER || Cur() == VERI_LOCALPARAM) in_type = 0;
        if (in_type && Cur() == VERI_IDENTIFIER && s_prev->code == VERI_EQUAL) {
            FileSortText type;
            type.Set(CurText());
            NextToken();
            if (Cur() == VERI_COLON_COLON) {
                Depend(type.Text(), nullptr, DEP_PACKAGE | DEP_CLASS);
                NextToken();  // the scoped part is not a second use
            } else {
                Depend(type.Text(), nullptr, DEP_CLASS);
            }
            return 1;
        }
        return 0;
    }
};

// The plain text ahead in a group, which holds none of the tokens the group's skip looks at,
// is passed over in the scanner; the last token of it becomes current, as if read.
void PassOverPlainText(unsigned &depth)
{
    if (s_unread_count || s_ended) return;
    const char *text = nullptr;
    unsigned long length = 0;
    const int code = file_sort_veri_lex::PassOverPlainGroupText(depth, text, length);
    if (!code) return;
    s_cur->code = code;
    s_cur->text.Assign(text, length);
}

// After a net or variable keyword: its plain dimensions and names are passed over in the
// scanner (none of those tokens does anything here); the last of them becomes current.
void PassOverPlainDeclaration()
{
    if (s_unread_count || s_ended || s_questions) return;
    const char *text = nullptr;
    unsigned long length = 0;
    const int code = file_sort_veri_lex::PassOverPlainDeclarationText(text, length);
    if (!code) return;
    s_cur->code = code;
    s_cur->text.Assign(text, length);
}

// Entered with "(" (or a token inside the group) current; ends with the closing ")" current,
// or at a ";".
void SkipParenthesized()
{
    unsigned depth = 1;
    ScopedNames names;
    for (;;) {
        // After "type" a name after "=" is a use: such text is read token by token.
        if (!names.in_type) PassOverPlainText(depth);
        NextToken();
        while (names.Note(DEP_PACKAGE | DEP_CLASS)) {}
        if (Cur() <= 0 || Cur() == VERI_SEMI) return;
        if (Cur() == VERI_LPAREN) depth++;
        else if (Cur() == VERI_RPAREN && --depth == 0) return;
    }
}

// Dimensions "[...]" one after the other; 1 when there were any (the token after the last
// "]" is then current).
unsigned SkipDimensions()
{
    if (Cur() != VERI_LBRACK) return 0;
    for (;;) {
        for (;;) {
            NextToken();
            if (Cur() <= 0 || Cur() == VERI_SEMI) return 1;
            if (Cur() == VERI_COLON_COLON && s_prev->code == VERI_IDENTIFIER) Depend(s_prev->text.Text(), nullptr, DEP_PACKAGE);
            if (Cur() == VERI_RBRACK) break;
        }
        NextToken();
        if (Cur() != VERI_LBRACK) return 1;
    }
}

// "name . name ..." after a bind target's ":" or ",".
void SkipBindInstances()
{
    NextToken();
    for (;;) {
        NextToken();
        if (Cur() != VERI_DOT) return;
        NextToken();
    }
}

// The identifier I starts a statement and the current token follows it: an instantiation,
// an instance of a list, or a declaration of type I. Leaves the current token to the main
// loop: the last one it used, or, when it used none, the one it stopped at (read again).
unsigned CheckInstantiation(const char *instantiated)
{
    static FileSortText name;  // the recogniser reads one file at a time and never nests this
    name.Set(instantiated);
    unsigned consumed = 0;
    for (;;) {
        if (Cur() == VERI_POUND) {
            NextToken();
            const int after = Cur();
            if (after == VERI_LPAREN) {
                SkipParenthesized();
                if (Cur() == VERI_RPAREN) NextToken();
            } else if (after == VERI_NUM || after == VERI_REAL_NUM || after == VERI_TIME_LITERAL) {
                NextToken();
            } else if (after == VERI_IDENTIFIER || after == VERI_SYSTEM_TASK || after == VERI_DOLLAR_UNIT) {
                FileSortText scope;
                scope.Set(CurText());
                NextToken();
                if (Cur() == VERI_COLON_COLON) {
                    Depend(scope.Text(), nullptr, DEP_PACKAGE);
                    NextToken();
                    if (Cur() == VERI_IDENTIFIER) NextToken();
                }
            } else {
                ReadAgain();  // "#" stays current
                return 0;
            }
        }
        if (Cur() == VERI_LBRACK) {
            SkipDimensions();
            consumed = 1;
        }
        if (Cur() == VERI_LPAREN) {
            // An instance without a name: "udp (o, a);".
            SkipParenthesized();
            NextToken();
            if (Cur() == VERI_SEMI || Cur() == VERI_COMMA) {
                Depend(name.Text(), nullptr, DEP_INSTANCE);
                return 1;
            }
            consumed = 1;
            if (Cur() <= 0) return 1;
            continue;  // the test starts again with this token
        }
        if (Cur() != VERI_IDENTIFIER) {
            ReadAgain();
            return consumed;
        }
        // The instance name, optional instance-array ranges, then what follows decides.
        NextToken();
        if (Cur() <= 0) return 1;
        const unsigned ranges = SkipDimensions();
        if (Cur() == VERI_LPAREN) {
            Depend(name.Text(), nullptr, DEP_INSTANCE);
            SkipParenthesized();
            NextToken();
            if (Cur() != VERI_COMMA) {
                if (Cur() != VERI_SEMI) ReadAgain();
                return 1;
            }
            NextToken();  // the next instance of the list
            consumed = 1;
            if (Cur() <= 0) return 1;
            continue;
        }
        if (Cur() == VERI_SEMI || Cur() == VERI_EQUAL) {
            Depend(name.Text(), nullptr, DEP_CLASS);
            return 1;
        }
        ReadAgain();
        return ranges || consumed;
    }
}

// "[lib.]cell" from the current identifier; 1 when the cell name is current afterwards, 0
// when the token after a lone name is current (not used yet).
unsigned LibraryCell(FileSortText &library, FileSortText &cell)
{
    library.Clear();
    cell.Set(CurText());
    NextToken();
    if (Cur() != VERI_DOT) return 0;
    NextToken();
    if (Cur() != VERI_IDENTIFIER) return 0;
    library.Set(cell.Text());
    cell.Set(CurText());
    return 1;
}

const char *LibraryOrNull(const FileSortText &library) { return library.data ? library.Text() : nullptr; }

// ---- Declarations ----

void Class();

void DesignUnit()
{
    const int keyword = Cur();
    if (keyword == VERI_INTERFACE && s_prev->code == VERI_VIRTUAL) {
        // "virtual interface I v": a use of interface I, no declaration.
        NextToken();
        if (Cur() == VERI_IDENTIFIER) Depend(CurText(), nullptr, DEP_INSTANCE);
        else ReadAgain();
        return;
    }
    if (keyword == VERI_INTERFACE) {
        // "interface class I": a class, closed by endclass.
        NextToken();
        if (Cur() == VERI_CLASS) {
            Class();
            return;
        }
        ReadAgain();
    }
    unsigned kind = UNIT_MODULE;
    switch (keyword) {
    case VERI_MACROMODULE: kind = UNIT_MACROMODULE; break;
    case VERI_PRIMITIVE: kind = UNIT_PRIMITIVE; break;
    case VERI_CONFIG: kind = UNIT_CONFIGURATION; break;
    case VERI_INTERFACE: kind = UNIT_INTERFACE; break;
    case VERI_PROGRAM: kind = UNIT_PROGRAM; break;
    case VERI_CHECKER: kind = UNIT_CHECKER; break;
    default: break;
    }
    s_unit_depth++;
    do NextToken();
    while (Cur() > 0 && Cur() != VERI_IDENTIFIER && Cur() != VERI_SEMI);
    if (Cur() != VERI_IDENTIFIER) return;
    FileSortText name;
    name.Set(CurText());
    Declare(name.Text(), kind);
    if (keyword != VERI_MODULE) return;
    NextToken();
    if (Cur() == VERI_POUND) {
        NextToken();
        if (Cur() == VERI_LPAREN) {
            SkipParenthesized();
            if (Cur() == VERI_RPAREN) NextToken();
        }
    }
    if (Cur() != VERI_LPAREN) {
        ReadAgain();
        return;
    }
    NextToken();
    if (Cur() == VERI_DOT_STAR) {
        char *implicit = Strings::concat("extern module ", name.Text());
        Depend(implicit, nullptr, 0);
        Strings::free(implicit);
    } else {
        ReadAgain();
    }
    SkipParenthesized();
}

void Package()
{
    s_unit_depth++;
    do NextToken();
    while (Cur() > 0 && Cur() != VERI_IDENTIFIER && Cur() != VERI_SEMI);
    if (Cur() == VERI_IDENTIFIER) Declare(CurText(), UNIT_PACKAGE);
}

// The base classes of a class header, from "extends" or "implements" on: each base (with its
// package, and its parameter values skipped) is a class use. An interface class extends, and a
// class implements, a list of them.
void ClassBases()
{
    while (Cur() == VERI_EXTENDS || Cur() == VERI_IMPLEMENTS) {
        do {
            do NextToken();
            while (Cur() > 0 && Cur() != VERI_IDENTIFIER && Cur() != VERI_SEMI);
            if (Cur() != VERI_IDENTIFIER) return;
            FileSortText base;
            base.Set(CurText());
            NextToken();
            if (Cur() == VERI_COLON_COLON) {
                Depend(base.Text(), nullptr, DEP_PACKAGE);
                NextToken();
                if (Cur() == VERI_IDENTIFIER) base.Set(CurText());
                NextToken();
            }
            Depend(base.Text(), nullptr, DEP_CLASS);
            if (Cur() == VERI_POUND) {
                NextToken();
                if (Cur() == VERI_LPAREN) {
                    SkipParenthesized();
                    if (Cur() == VERI_RPAREN) NextToken();
                }
            }
        } while (Cur() == VERI_COMMA);
        while (Cur() > 0 && Cur() != VERI_SEMI && Cur() != VERI_EXTENDS && Cur() != VERI_IMPLEMENTS) NextToken();
    }
}

void Class()
{
    do NextToken();
    while (Cur() > 0 && Cur() != VERI_IDENTIFIER && Cur() != VERI_SEMI);
    if (Cur() == VERI_IDENTIFIER && s_unit_depth == 0) Declare(CurText(), UNIT_CLASS);
    ScopedNames names;
    while (Cur() > 0 && Cur() != VERI_SEMI && Cur() != VERI_EXTENDS && Cur() != VERI_IMPLEMENTS) {
        NextToken();
        while (names.Note(DEP_PACKAGE | DEP_CLASS)) {}
    }
    ClassBases();
    s_unit_depth++;
    s_procedural = 2;
}

void Extern()
{
    NextToken();
    if (Cur() == VERI_MODULE) {
        do NextToken();
        while (Cur() > 0 && Cur() != VERI_IDENTIFIER && Cur() != VERI_SEMI);
        if (Cur() == VERI_IDENTIFIER) {
            char *name = Strings::concat("extern module ", CurText());
            Declare(name, UNIT_EXTERN_MODULE);
            Strings::free(name);
        }
    }
    SkipToSemicolon();
}

void DeclareType(const char *name)
{
    if (s_unit_depth == 0) Declare(name, UNIT_CLASS);
}

void Typedef()
{
    NextToken();
    const int kind = Cur();
    if (kind == VERI_ENUM || kind == VERI_STRUCT || kind == VERI_UNION || kind == VERI_CLASS || kind == VERI_INTERFACE) {
        NextToken();
        if (kind == VERI_INTERFACE && Cur() == VERI_CLASS) NextToken();
        if (Cur() == VERI_IDENTIFIER) {
            FileSortText base;
            base.Set(CurText());
            NextToken();
            if (Cur() == VERI_SEMI) {
                DeclareType(base.Text());  // a forward type declaration
                return;
            }
            Depend(base.Text(), nullptr, DEP_CLASS);
        }
    }
    if (Cur() == VERI_SEMI || Cur() <= 0) return;
    SkipDimensions();
    if (Cur() == VERI_PACKED || Cur() == VERI_TAGGED) NextToken();
    if (Cur() == VERI_IDENTIFIER || hdl_file_sort::IsVerilogKeyword(CurText(), hdl_file_sort::GetCurrentMode())) {
        const unsigned named = Cur() == VERI_IDENTIFIER;
        FileSortText type;
        type.Set(CurText());
        NextToken();
        if (Cur() == VERI_IDENTIFIER) {
            if (named) Depend(type.Text(), nullptr, DEP_CLASS);
            DeclareType(CurText());
            SkipToSemicolon();
            return;
        }
        if (Cur() == VERI_SEMI) {
            if (named) DeclareType(type.Text());
            return;
        }
        if (Cur() == VERI_COLON_COLON && named) {
            Depend(type.Text(), nullptr, DEP_PACKAGE | DEP_CLASS);
            NextToken();
            if (Cur() == VERI_IDENTIFIER) NextToken();
            if (Cur() == VERI_IDENTIFIER) DeclareType(CurText());
            SkipToSemicolon();
            return;
        }
    }
    if (Cur() != VERI_LBRACE) return;
    unsigned depth = 1;
    while (depth) {
        NextToken();
        if (Cur() <= 0) return;
        if (Cur() == VERI_COLON_COLON && s_prev->code == VERI_IDENTIFIER)
            Depend(s_prev->text.Text(), nullptr, DEP_PACKAGE | DEP_CLASS);
        if (Cur() == VERI_LBRACE) depth++;
        else if (Cur() == VERI_RBRACE) depth--;
    }
    NextToken();
    if (Cur() == VERI_IDENTIFIER) DeclareType(CurText());
    SkipToSemicolon();
}

// ---- Uses ----

void Parameter()
{
    ScopedNames names;
    for (;;) {
        NextToken();
        while (names.Note(DEP_PACKAGE | DEP_CLASS)) {}
        if (Cur() <= 0 || Cur() == VERI_SEMI) return;
    }
}

void Bind()
{
    NextToken();  // the bind target
    NextToken();
    while (Cur() == VERI_COLON || Cur() == VERI_COMMA) SkipBindInstances();
    ReadAgainAfter(VERI_SEMI, ";");
}

void Design()
{
    FileSortText library, cell;
    NextToken();
    while (Cur() > 0 && Cur() != VERI_SEMI) {
        if (Cur() != VERI_IDENTIFIER) {
            NextToken();
            continue;
        }
        const unsigned at_cell = LibraryCell(library, cell);
        Depend(cell.Text(), LibraryOrNull(library), 0);
        if (at_cell) NextToken();
    }
}

void Cell(unsigned is_use)
{
    FileSortText library, cell;
    NextToken();
    if (Cur() != VERI_IDENTIFIER) {
        ReadAgain();
        return;
    }
    if (LibraryCell(library, cell)) NextToken();
    Depend(cell.Text(), LibraryOrNull(library), 0);
    if (!is_use && Cur() == VERI_LIBLIST) {
        NextToken();
        while (Cur() == VERI_IDENTIFIER) {
            Depend(cell.Text(), CurText(), 0);
            NextToken();
        }
    }
    // "use lib.cell : config" names a configuration: its "config" opens no unit.
    if (is_use && Cur() == VERI_COLON) {
        NextToken();
        if (Cur() == VERI_CONFIG) NextToken();
    }
    ReadAgain();
}

void Identifier(unsigned after_ternary_colon)
{
    const int before = s_prev->code;
    NextToken();  // the identifier is the previous token now
    if (Cur() == VERI_COLON_COLON) {
        Depend(s_prev->text.Text(), nullptr, DEP_PACKAGE | DEP_CLASS);
        return;
    }
    // In a group an identifier after "," or ":" is an argument or an element ("{f(a), g(b)}",
    // "'{1: f(a)}"), one after the ":" of "?" an operand ("c ? f(a) : g(b)"), one in a gate
    // instantiation an instance name ("and #(1, 2) g1 (o, a, b);") and one in a modport a
    // modport name: not an item.
    if (s_procedural == 0 && IsStatementStart(before) && !((before == VERI_COMMA || before == VERI_COLON) && s_groups) &&
        !after_ternary_colon && !s_no_items) {
        CheckInstantiation(s_prev->text.Text());
        return;
    }
    ReadAgain();
}

void End()
{
    s_groups = 0;  // a group still open at "end" is not closed by anything after it
    NextToken();
    if (Cur() == VERI_ELSE) {
        if (s_procedural) s_procedural--;
        return;
    }
    if (s_procedural && --s_procedural == 1) s_procedural = 0;
    SkipLabelAfter(VERI_END, "end");
}

// A ";": the end of a statement or item.
void EndOfStatement()
{
    // A ";" inside the parentheses of a process's statement (a for header) ends nothing.
    if (s_procedural == 1 && s_groups) return;
    if (s_procedural == 1) {
        s_procedural = 0;
        s_assertion_ended = s_assertion;
        s_assertion = 0;
    }
    s_groups = 0;
    s_questions = 0;
    s_no_items = 0;
}

void Dispatch()
{
    const unsigned after_ternary_colon = s_ternary_colon, after_assertion = s_assertion_ended;
    s_ternary_colon = 0;
    s_assertion_ended = 0;
    switch (Cur()) {
    case VERI_ALWAYS: case VERI_INITIAL: case VERI_ALWAYS_COMB: case VERI_ALWAYS_FF: case VERI_ALWAYS_LATCH:
    case VERI_FINAL:
        s_procedural = 1;
        break;
    case VERI_BEGIN:
        SkipEndLabel();
        if (s_procedural) s_procedural++;
        break;
    case VERI_CASE: case VERI_CASEX: case VERI_CASEZ: case VERI_RANDCASE: case VERI_RANDSEQUENCE:
        if (s_procedural) s_procedural++;
        break;
    case VERI_FORK:
        // A block, but "wait fork;" and "disable fork;" are statements.
        if (s_procedural && s_prev->code != VERI_WAIT && s_prev->code != VERI_DISABLE) s_procedural++;
        break;
    case VERI_JOIN: case VERI_JOIN_ANY: case VERI_JOIN_NONE:
        // "rand join" is a production of a randsequence, no end of a fork.
        if (s_prev->code != VERI_RAND && s_procedural && --s_procedural == 1) s_procedural = 0;
        break;
    case VERI_ASSERT: case VERI_ASSUME: case VERI_COVER: case VERI_RESTRICT: case VERI_EXPECT:
        // A concurrent assertion starting an item: its action block is procedural code.
        if (!s_procedural && !s_groups && IsStatementStart(s_prev->code)) {
            s_procedural = 1;
            s_assertion = 1;
        }
        break;
    case VERI_ELSE:
        // The fail action after an assertion's pass action ("assert property (p) f(); else g();").
        if (after_assertion && !s_procedural) s_procedural = 1;
        break;
    case VERI_PROPERTY: case VERI_SEQUENCE:
        // A declaration starting an item (not a formal's type, "default sequence" in bins, or
        // the keyword after an assertion, whose process is open already).
        if (!s_procedural && !s_groups && IsStatementStart(s_prev->code)) s_procedural = 2;
        break;
    case VERI_ENDPROPERTY:
        SkipEndLabel();
        s_procedural = 0;
        break;
    case VERI_ENDSEQUENCE:
        // The end of a sequence declaration or of a randsequence in a process.
        SkipEndLabel();
        if (s_procedural && --s_procedural == 1) s_procedural = 0;
        break;
    case VERI_MODPORT:
        if (!s_procedural) s_no_items = 1;
        break;
    case VERI_WIRE: case VERI_REG: case VERI_LOGIC:
        PassOverPlainDeclaration();
        break;
    case VERI_END:
        End();
        break;
    case VERI_ENDCASE:
        if (s_procedural && --s_procedural == 1) s_procedural = 0;
        break;
    case VERI_SEMI:
        EndOfStatement();
        break;
    case VERI_AND: case VERI_NAND: case VERI_OR: case VERI_NOR: case VERI_XOR: case VERI_XNOR: case VERI_BUF:
    case VERI_NOT: case VERI_BUFIF0: case VERI_BUFIF1: case VERI_NOTIF0: case VERI_NOTIF1: case VERI_NMOS:
    case VERI_PMOS: case VERI_RNMOS: case VERI_RPMOS: case VERI_CMOS: case VERI_RCMOS: case VERI_TRAN:
    case VERI_RTRAN: case VERI_TRANIF0: case VERI_TRANIF1: case VERI_RTRANIF0: case VERI_RTRANIF1: case VERI_PULLUP:
    case VERI_PULLDOWN:
        // A gate keyword starting an item (not an operator of a property in parentheses).
        if (!s_procedural && !s_groups) s_no_items = 1;
        break;
    case VERI_QUESTION:
        s_questions++;
        break;
    case VERI_COLON:
        s_ternary_colon = s_questions != 0;
        if (s_questions) s_questions--;
        break;
    case VERI_LPAREN: case VERI_LBRACE:
        s_groups++;
        break;
    case VERI_RPAREN: case VERI_RBRACE:
        if (s_groups) s_groups--;
        break;
    case VERI_FUNCTION: case VERI_TASK: case VERI_SPECIFY:
        s_procedural = 2;
        break;
    case VERI_ENDFUNCTION: case VERI_ENDTASK: case VERI_ENDSPECIFY:
        SkipEndLabel();
        s_procedural = 0;
        break;
    case VERI_CLASS:
        Class();
        break;
    case VERI_ENDCLASS:
        LowerDepth(1);
        SkipEndLabel();
        s_procedural = 0;
        break;
    case VERI_MODULE: case VERI_MACROMODULE: case VERI_PRIMITIVE: case VERI_CONFIG: case VERI_INTERFACE:
    case VERI_PROGRAM: case VERI_CHECKER:
        DesignUnit();
        break;
    case VERI_PACKAGE:
        Package();
        break;
    case VERI_EXTERN:
        Extern();
        break;
    case VERI_TYPEDEF:
        Typedef();
        break;
    case VERI_ENDMODULE: case VERI_ENDINTERFACE: case VERI_ENDPACKAGE:
        LowerDepth(1);
        SkipEndLabel();
        s_groups = 0;
        break;
    case VERI_ENDPRIMITIVE: case VERI_ENDCONFIG: case VERI_ENDPROGRAM: case VERI_ENDCHECKER:
        LowerDepth(0);
        SkipEndLabel();
        s_groups = 0;
        break;
    case VERI_ENDGENERATE: case VERI_ENDGROUP:
        SkipEndLabel();
        break;
    case VERI_IMPORT:
        NextToken();
        if (Cur() == VERI_IDENTIFIER) ReadAgain();
        else SkipToSemicolon();
        break;
    case VERI_PARAMETER:
        Parameter();
        break;
    case VERI_BIND:
        Bind();
        break;
    case VERI_DESIGN:
        Design();
        break;
    case VERI_CELL:
        Cell(0);
        break;
    case VERI_USE:
        Cell(1);
        break;
    case VERI_IDENTIFIER:
        Identifier(after_ternary_colon);
        break;
    default:
        break;
    }
}

} // namespace

unsigned file_sort_veri_scan::UnitDepth() { return s_unit_depth; }

void file_sort_veri_scan::ResetRecogniser()
{
    s_cur->code = 0;
    s_cur->text.Clear();
    s_prev->code = 0;
    s_prev->text.Clear();
    for (Token &t : s_unread) t.text.Clear();
    s_unread_count = 0;
    s_ended = 0;
    s_unit_depth = 0;
    s_procedural = 0;
    s_groups = 0;
    s_questions = 0;
    s_ternary_colon = 0;
    s_no_items = 0;
    s_assertion = 0;
    s_assertion_ended = 0;
    s_tokens_read = 0;
    s_cur_read = 0;
}

void file_sort_veri_lex::ResetUnitDepth() { s_unit_depth = 0; }

void file_sort_veri_lex::CollectUnits(const char *library)
{
    s_library = library ? library : "work";
    s_cur->code = 1;  // no token: the first one read has nothing before it
    for (;;) {
        NextToken();
        if (Cur() <= 0) break;
        const unsigned read = s_tokens_read;
        Dispatch();
        // A construct read up to its ";" (a parameter declaration, a typedef, an instance)
        // ends its statement there as the ";" itself would: groups its tokens opened
        // outside it, such as the "#(" of a parameter port list after a header import, close.
        if (Cur() == VERI_SEMI && s_cur_read && s_tokens_read != read) EndOfStatement();
    }
    s_library = nullptr;
}
