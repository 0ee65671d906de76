// Macro definition, use and expansion: arguments, strings, `" and ``, defaults, argument
// counts by mode, recursion limits, undefined macros and command-line macros.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "RuntimeVariables.h"
#include "Strings.h"
#include "lex_helpers.h"
#include "preproc_helpers.h"
#include "veri_file.h"
#include "veri_preproc.h"

namespace {

constexpr unsigned V2K = 1, SV05 = 2, SV09 = 3;

struct MacroCase {
    unsigned mode;
    const char *text;
    const char *tokens;
    const char *message;  // a message that must appear, or "" for no error or warning
};

// Scans each text in its mode and checks the compact token text and the message.
template <size_t N>
void CheckMacroCases(const MacroCase (&cases)[N])
{
    for (const MacroCase &c : cases) {
        ResetReader();
        LexResult result = LexText(c.text, c.mode);
        std::string tokens = CompactTokens(result);
        if (std::string(c.text).find("`__FILE__") != std::string::npos) {
            // The file name is the temporary path the text was written to.
            EXPECT_EQ(tokens.rfind(c.tokens, 0), 0u) << c.text << " -> " << tokens;
            EXPECT_NE(tokens.find("lex_text.v\""), std::string::npos) << tokens;
        } else {
            EXPECT_EQ(tokens, c.tokens) << c.text << "\n" << result.Messages();
        }
        if (*c.message) {
            EXPECT_FALSE(MessagesWith(result, c.message).empty()) << c.text << "\n" << result.Messages();
        } else {
            EXPECT_TRUE(MessagesWith(result, "E ").empty() && MessagesWith(result, "W ").empty())
                << c.text << "\n" << result.Messages();
        }
    }
}

TEST(PreprocMacro, ExpansionTable)
{
    const MacroCase cases[] = {
        {V2K, "`define M(a,b) a+b\n`M(x,(y,z))", "x + ( y , z )", ""},
        {V2K, "`define M(a,b) a+b\n`M( [p,q] , {r,s})", "[ p , q ] + { r , s }", ""},
        {V2K, "`define S(a) \"a\"\n`S(v)", "\"a\"", ""},
        {V2K, "`define S(a) `\"a`\"\n`S(v)", "\"v\"", ""},
        {V2K, "`define S(a) `\"a `\\`\"q`\\`\"`\"\n`S(v)", "\"v \\\"q\\\"\"", ""},
        // The line of a use inside a `" string is text of the string, alone or after a name.
        {V2K, "`define S(a) `\"a`\"\n\n`S(`__LINE__)", "\"3\"", ""},
        {V2K, "`define S `\"at `__LINE__ and n`__LINE__`\"\n`S", "\"at 2 and n2\"", ""},
        {V2K, "`define C(a,b) a``b\n`C(p,q)", "pq", ""},
        {V2K, "`define C(a) a``_x\n`C(w)", "w_x", ""},
        {V2K, "`define K(a) a /* a */ // a\n`K(u)", "u", ""},
        {V2K, "`define N(x) x x\n`N(\"a,b\")", "\"a,b\" \"a,b\"", ""},
        {V2K, "`define N2(x,y) x-y\n`N2(\"(\", \")\")", "\"(\" - \")\"", ""},
        {V2K, "`define L(x) x\\\n + 1\n`L(k)", "k + 1", ""},
        // A backslash-newline inside the actuals goes with its newline.
        {V2K, "`define M(a,b) a+b\n`M(1, \\\n 2)", "1 + 2", ""},
        {V2K, "`define M(a,b) a+b\n`M(1, \\\r\n 2) x", "1 + 2 x", ""},
        {V2K, "`define M (x) x\n`M", "( x ) x", ""},
        {V2K, "`define O(x) x\n`O(`O(3))", "3", ""},
        {V2K, "`define P 1\n`define Q `P + `P\n`Q", "1 + 1", ""},
        {V2K, "`define DUP(a,a) a\n`DUP(1,2)", "1", "W VERI-1735 encountered duplicate formal name 'a'; actual value '2' will be ignored"},
        {V2K, "`define D3(a,b,a) a+b\n`D3(1,2,3)", "1 + 2", "W VERI-1735 encountered duplicate formal name 'a'; actual value '3' will be ignored"},
        // Only whole names are formals: not a longer name that starts with one.
        {V2K, "`define M(a,ab,abc) abc-ab-a-abcd-a_b-ba\n`M(1,2,3)", "3 - 2 - 1 - abcd - a_b - ba", ""},
        {V2K, "`define M(x$,x) x$+x+x$$\n`M(p,q)", "p + q + x$$", ""},
        {SV05, "`define M(a=1,b) a+b\n`M(,2)", "1 + 2", ""},
        {SV05, "`define M(a=1,b=7) a+b\n`M(5)", "5 + 7", ""},
        {SV05, "`define M(a=1,b) a+b\n`M(/* none */,2)", "1 + 2", ""},
        // Commas inside quotes and matched brackets belong to the default.
        {SV05, "`define M(a=f(1,2),b=\"p,q\") a+b\n`M()", "f ( 1 , 2 ) + \"p,q\"", ""},
        {SV05, "`define M(a=[1,2],b={3,4},c) a+b+c\n`M(,,5)", "[ 1 , 2 ] + { 3 , 4 } + 5", ""},
        {SV05, "`define M(a=g((1),[2,3]),b=0) a+b\n`M(,7)", "g ( ( 1 ) , [ 2 , 3 ] ) + 7", ""},
        // Brackets inside a string default belong to it, not to the formal list.
        {SV05, "`define M(a=\")\") f(a);\n`M() `M(\"x\")", "f ( \")\" ) ; f ( \"x\" ) ;", ""},
        {SV05, "`define M(a=\"(\",b=\")(\\\")\") a+b\n`M()", "\"(\" + \")(\\\")\"", ""},
        // A string default and strings in the body: the list ends at its own bracket.
        {SV05, "`define M(a,b=\"d\") f(\"%s\", b)\n`M(1)", "f ( \"%s\" , \"d\" )", ""},
        {SV05, "`define M(a=\"(\") g(\")\", a, \"(\")\n`M()", "g ( \")\" , \"(\" , \"(\" )", ""},
        {SV05, "`define M(a=\"x) a", "", "E VERI-1076 near \"x : illegal character in macro parameter"},
        {V2K, "`define M(a=1,b) a+b", "", "E VERI-1076 near =1,b : illegal character in macro parameter"},
        {V2K, "`define M(a b) a", "", "illegal macro parameter near 'b'"},
        {V2K, "`define M(a,) a", "", "E VERI-1734 empty parameter not allowed in macro definition"},
        {SV09, "`define F(x) [x]\n`F()", "[ ]", ""},
        {V2K, "`define F(x) [x]\n`F()", "[ ]",
         "E VERI-1053 the number of actual arguments '0' differs from the number of formal arguments '1' for macro 'F'"},
        {V2K, "`define F(x) [x]\n`F()", "[ ]", "I VERI-2537 macro 'F' is defined here"},
        {SV09, "`define G(x,y) x\n`G(1)", "1", "E VERI-1053 the number of actual arguments '1' differs"},
        {V2K, "`define F(x) x\n`F;", ";", "E VERI-1067 missing arguments for macro 'F'"},
        // Arguments still open at the end of the input: the use is named and dropped.
        {V2K, "`define F(x) x\n`F(a", "", "E VERI-1790 incorrect use of macro 'F'; argument was not closed"},
        {V2K, "`define F(x) x\nq `F((a, \"b)\"),\n", "q", "E VERI-1790 incorrect use of macro 'F'; argument was not closed"},
        {V2K, "`FOO a `FOO", "a", "W VERI-1158 use of undefined macro 'FOO'"},
        {V2K, "`define R `R\n`R", "", "E VERI-1228 macro 'R' causes an infinite loop"},
        {V2K, "`define R1 `R2\n`define R2 x `R1\n`R1", "", "E VERI-1228 macro 'R1' causes an infinite loop"},
        {V2K, "`define 9x 1\n`9x", "1", "W VERI-1758 macro name '9x' cannot start with a number"},
        // A body still inside a comment at the end of the input ends there.
        {V2K, "`define K a /* b", "", ""},
        {V2K, "`define A 1\n`define A 1\n`define A 2\n`A", "2", "W VERI-1295 macro 'A' is redefined"},
        {V2K, "`define include 1", "", "E VERI-1014 cannot re-define predefined macro 'include'"},
        {V2K, "`timescale1ns", "", "W VERI-1158 use of undefined macro 'timescale1ns'"},
        {V2K, "`default_nettype\nwire", "wire",
         "E VERI-1055 incorrect use of predefined macro 'default_nettype'; expected 'wire|tri|tri0|wand|triand|tri1|wor|trior|trireg'"},
        {V2K, "a\n\n`__LINE__ `__FILE__", "a 3 \"" , ""},
        {V2K, "`define W(x) x``_`__LINE__\n`W(n)", "n_2", ""},
        {V2K, "`define V v\nx`V", "x v", ""},
        {V2K, "`define V v\n`define G2 x`V\n`G2", "xv", ""},
        {V2K, "`undef __LINE__\n`__LINE__", "2", "E VERI-1016 cannot undefine predefined macro '__LINE__'"},
        {V2K, "`define M(a 1\nx", "x", "E VERI-1688 poorly formed formal for macro definition 'M'"},
        {V2K, "`undef NEVER_DEFINED\nx", "x", ""},
        // A default is text put in place as it stands: a formal's name in it is not replaced.
        {SV05, "`define M(a, b=a) a+b\n`M(1)", "1 + a", ""},
        {SV05, "`define M(a=1,b=2,c=3) a+b+c\n`M(,,) `M(4,,6)", "1 + 2 + 3 4 + 2 + 6", ""},
        // Directives in a body take effect where the macro is used, not where it is defined.
        {V2K, "`define M `ifdef X 1 `else 2 `endif\n`M `define X\n`M", "2 1", ""},
        {V2K, "`define D `define INNER 5\n`D\n`INNER", "5", ""},
        {V2K, "`define M(a) \\\n `ifdef X \\\n a \\\n `else \\\n a+1 \\\n `endif\n`M(1)", "1 + 1", ""},
        {V2K, "`define M(a) a\n`M(\n`ifdef X 1 `else 2 `endif\n)", "2", ""},
        {V2K, "`define M(a) a\n`M (1)", "1", ""},
        // `__LINE__ counts from the line a `line directive sets; a directive without its file
        // name or its line number is refused and its words are read as source.
        {V2K, "`line 100 \"z.v\" 0\n`__LINE__", "100", ""},
        {V2K, "`line 10\nb", "10 b",
         "E VERI-1055 incorrect use of predefined macro 'line'; expected '<number> \"<filename>\" <level>'"},
        {V2K, "`line \"a.v\" 1\nb", "\"a.v\" 1 b",
         "E VERI-1055 incorrect use of predefined macro 'line'; expected '<number> \"<filename>\" <level>'"},
    };
    CheckMacroCases(cases);
}

TEST(PreprocMacro, BodiesOverContinuationLines)
{
    // Each text defines M; the definition the callback sees (without its line) and the
    // tokens of the whole text, in which no body line may appear outside an expansion.
    struct Case {
        const char *text;
        const char *definition;
        const char *tokens;
    };
    const Case cases[] = {
        // The body starts on a continuation line.
        {"`define M \\\n  5\nlocalparam P = `M;", "def M value=5 formals=-", "localparam P = 5 ;"},
        {"`define M(x) \\\n  wire x;\nmodule t;\n`M(w)\nendmodule", "def M value=wire x; formals=x",
         "module t ; wire w ; endmodule"},
        {"`define M\\\n5\n`M", "def M value=5 formals=-", "5"},
        {"`define M(a)\t\\\n\ta+1\n`M(2)", "def M value=a+1 formals=a", "2 + 1"},
        {"`define M \\\r\n 5\r\n`M", "def M value=5 formals=-", "5"},
        // Several lines holding only a backslash, with blanks or a carriage return before the
        // newline.
        {"`define M \\\n\\\n  \\\n\t\\ \t\n 7\n`M", "def M value=7 formals=-", "7"},
        {"`define M \\  \n 5\n`M", "def M value=5 formals=-", "5"},
        {"`define M a \\\n\\\n b\n`M", "def M value=a \n\n b formals=-", "a b"},
        {"`define M a \\ \r\n b\n`M", "def M value=a \n b formals=-", "a b"},
        // A line comment before the continuation is dropped; the body goes on.
        {"`define M(a) wire a; // note \\\n  wire b_``a;\n`M(q)", "def M value=wire a; \n  wire b_``a; formals=a",
         "wire q ; wire b_q ;"},
        {"`define M a \\\n  // a whole comment line \\\n  b\n`M", "def M value=a \n  \n  b formals=-", "a b"},
        {"`define M // first \\\n 5\n`M", "def M value=\n 5 formals=-", "5"},
        // Without a continuation the comment ends the body, and the next line is source.
        {"`define M a // note\nb `M", "def M value=a  formals=-", "b a"},
        {"`define M a // note \\ x\nb `M", "def M value=a  formals=-", "b a"},
        // Inside a string the backslash-newline stays, so the string goes on at the use; the
        // body ends at the first line that has none, after the string has closed.
        {"`define M \"a \\\n b\"\n`M", "def M value=\"a \\\n b\" formals=-", "\"a \\\n b\""},
        {"`define M {\"a\\\r\nb\", \\\n 1}\n`M", "def M value={\"a\\\r\nb\", \n 1} formals=-",
         "{ \"a\\\r\nb\" , 1 }"},
        {"`define M(x) {\"x \\\n\\\n\", x}\n`M(2)", "def M value={\"x \\\n\\\n\", x} formals=x",
         "{ \"x \\\n\\\n\" , 2 }"},
        // The formal list goes on over continuation lines, with and without defaults.
        {"`define M(a,\\\n b) a+b\n`M(1, 2)", "def M value=a+b formals=a,b", "1 + 2"},
        {"`define M(a = 1, \\\r\n b,\\\n\\\n c) a+b+c\n`M(,2,3)", "def M value=a+b+c formals=a=1,b,c", "1 + 2 + 3"},
        // A continuation at the end of the input ends the definition there.
        {"`define M \\\n", "def M value=- formals=-", ""},
        {"`define M(x) \\\n\\\n", "def M value=- formals=x", ""},
    };
    for (const Case &c : cases) {
        ResetReader();
        MacroRecorder recorder;
        LexResult result = LexText(c.text, SV05);
        EXPECT_EQ(CompactTokens(result), c.tokens) << c.text << "\n" << result.Messages();
        std::string definition;
        for (const std::string &event : recorder.events)
            if (event.rfind("def M ", 0) == 0) definition = event.substr(0, event.rfind(" line="));
        EXPECT_EQ(definition, c.definition) << c.text;
        EXPECT_TRUE(MessagesWith(result, "E ").empty() && MessagesWith(result, "W ").empty())
            << c.text << "\n" << result.Messages();
    }
}

TEST(PreprocMacro, ExpansionLandsAtTheUse)
{
    // A body begun on a continuation line is read where the macro is used: inside the
    // module, at the line of the use, and nothing of it at the definition; the lines a string
    // of the body continues over move no token after the use.
    struct Case {
        const char *text;
        const char *summary;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"`define M(x) \\\n  wire x;\nmodule t;\n`M(w)\nendmodule\n",
         "module <identifier>=t ; wire <identifier>=w ; endmodule", {3, 3, 3, 4, 4, 4, 5}},
        {"`define S \"a \\\n\\\nb\"\nmodule t;\nstring s = `S; wire w;\nendmodule\n",
         "module <identifier>=t ; string <identifier>=s = <string>=a \\\n\\\nb ; wire <identifier>=w ; endmodule",
         {4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 6}},
        // The lines a formal list continues over count before the source after it.
        {"`define P(a,\\\n b) a\nmodule t;\nwire `P(w, v);\nendmodule\n",
         "module <identifier>=t ; wire <identifier>=w ; endmodule", {3, 3, 3, 4, 4, 4, 5}},
    };
    for (const Case &c : cases) {
        ResetReader();
        LexResult result = LexText(c.text, SV05);
        ASSERT_EQ(result.Summary(), c.summary) << result.Messages();
        ASSERT_EQ(result.tokens.size(), c.lines.size()) << c.text;
        for (size_t i = 0; i < result.tokens.size(); i++)
            EXPECT_EQ(result.tokens[i].first_line, c.lines[i]) << c.text << " token " << i << " " << result.tokens[i].name;
    }
}

TEST(PreprocMacro, EscapedMacroNames)
{
    // "\name" with its one trailing blank names the same macro as the plain name.
    const MacroCase cases[] = {
        {V2K, "`define \\E 5\n`E", "5", ""},
        {V2K, "`define E 5\n`\\E x", "5 x", ""},
        {V2K, "`define \\E 5\n`\\E  ;", "5 ;", ""},
        {V2K, "`define \\E (p) p+1\n`\\E (2)", "2 + 1", ""},
        {V2K, "`define \\E 5\n`ifdef E a `else b `endif", "a", ""},
        {V2K, "`define E 5\n`ifdef \\E  a `else b `endif", "a", ""},
        {V2K, "`define \\E 5\n`undef \\E \n`ifdef E a `else b `endif", "b", ""},
        {V2K, "`\\NOPE x", "x", "W VERI-1158 use of undefined macro 'NOPE'"},
        {V2K, "`define \\include 1", "", "E VERI-1014 cannot re-define predefined macro 'include'"},
    };
    CheckMacroCases(cases);
}

TEST(PreprocMacro, EscapedNamesInActualsAndBodies)
{
    // An escaped name runs to the next blank: the parentheses, quotes, "//" and "/*" in it
    // neither end an actual or a default nor open a string or a comment, in the actuals or in
    // the body, and the blank that ends it stays when it closes an actual or a default (tokens
    // show names without their backslash).
    const MacroCase cases[] = {
        {V2K, "`define W(n) wire n;\n`W(\\c//d )", "wire c//d ;", ""},
        {V2K, "`define W(n) wire n;\n`W(\\e/*f ) x", "wire e/*f ; x", ""},
        {V2K, "`define A(l,r) l=r\n`A(\\a(b , \\c)d )", "a(b = c)d", ""},
        {V2K, "`define A(l,r) l=r\n`A(x+\\g\"h , \\p,q )", "x + g\"h = p,q", ""},
        {V2K, "`define A(l,r) l=r\n`A(\"s\\\\\" , 1)", "\"s\\\\\" = 1", ""},
        {V2K, "`define E(x) \\e/*f x\n`E(p)", "e/*f p", ""},
        {V2K, "`define G(x) \\g\"h x``_n\n`G(q)", "g\"h q_n", ""},
        // A body ending in one is followed by a blank, its quote opening no string.
        {V2K, "`define E wire \\a\"b\n`E;", "wire a\"b ;", ""},
        // Defaults: the comma of an escaped name does not end one, its blank stays.
        {SV05, "`define M(a=\\x,y ,b=2) a+b\n`M()", "x,y + 2", ""},
        {SV05, "`define M(a=\\x\"y ) a;\n`M()", "x\"y ;", ""},
    };
    CheckMacroCases(cases);
}

TEST(PreprocMacro, EscapePairsInsideBodyAndDefaultStrings)
{
    // A backslash in a string escapes the next character only: "a\\" ends after its second
    // backslash, so a comment after it is dropped, no string is left open and a use in the
    // next string stays text; an escaped quote keeps the string and the "//" after it.
    const MacroCase cases[] = {
        {V2K, "`define S \"a\\\\\" // note\n`S x", "\"a\\\\\" x", ""},
        {V2K, "`define S(x) {x, \"C:\\\\\"} /* note */\n`S(1)", "{ 1 , \"C:\\\\\" }", ""},
        {V2K, "`define S \"q\\\"//x\" // note\n`S", "\"q\\\"//x\"", ""},
        {SV05, "`define S(x = \"a\\\\\", y = 1) {x, y}\n`S()", "{ \"a\\\\\" , 1 }", ""},
        // Nor does the check for a macro using itself read the next string's text as a use.
        {V2K, "`define R {\"a\\\\\", \"`R\"}\n`R", "{ \"a\\\\\" , \"`R\" }", ""},
    };
    CheckMacroCases(cases);
}

TEST(PreprocMacro, MacroStringTextHoldsNoComment)
{
    // Between `" and `" the text is a string's: "//" and "/*" in it stay, an escaped quote
    // does not end it, and a comment after the closing `" is still dropped.
    const MacroCase cases[] = {
        {V2K, "`define U(h) `\"http://h/x`\" // the address\n`U(zx) y", "\"http://zx/x\" y", ""},
        {V2K, "`define N(x) `\"x /* text */`\" /* a comment */\n`N(q)", "\"q /* text */\"", ""},
        {V2K, "`define M(x,y) `\"x: `\\`\"y`\\`\" // text`\" // a comment\n`M(a,b)", "\"a: \\\"b\\\" // text\"", ""},
    };
    CheckMacroCases(cases);
}

TEST(PreprocMacro, BlanksAfterTheBacktick)
{
    // "`  name" is a use of the macro name, in source text and in the states that read a
    // macro name or a directive argument; a directive keyword written so is a use of its
    // predefined name, not the directive.
    const MacroCase cases[] = {
        {V2K, "`define M 5\n`  M x", "5 x", ""},
        {V2K, "`define M 5\n`\t\tM x", "5 x", ""},
        {V2K, "`define M(a) a*2\n` M(3)", "3 * 2", ""},
        {V2K, "`define M 5\n` \\M  x", "5 x", ""},
        {V2K, "`define N A\n`define A\n`ifdef ` N a `else b `endif", "a", ""},
        {V2K, "`define U 1ns/1ps\n`timescale ` U\nw", "w", ""},
        {SV05, "`define V v\n`define S `\"a ` V`\"\n`S", "\"a v\"", ""},
        {V2K, "` NOPE x", "x", "W VERI-1158 use of undefined macro 'NOPE'"},
        {V2K, "` define M 1\n", "M 1",
         "E VERI-1055 incorrect use of predefined macro 'define'; expected '<macro_name>'"},
        {V2K, "`ifdef X a ` endif b `endif c", "c", ""},
        {V2K, "`define N A\n`define A\n`ifdef X a `elsif ` N b `endif", "b", ""},
        // The loop check sees a use written with blanks and refuses it before any expansion
        // (a body using itself twice would otherwise expand on every path to the limit).
        {V2K, "`define R a ` R b\n`R x", "x", "E VERI-1228 macro 'R' causes an infinite loop"},
        {V2K, "`define R1 `\tR2\n`define R2 y ` \\R1 \n`R1 x", "x", "E VERI-1228 macro 'R1' causes an infinite loop"},
    };
    CheckMacroCases(cases);
    // A backtick with blanks and no name after them is still a stray character.
    ResetReader();
    LexResult stray = LexText("a ` ;", V2K);
    EXPECT_EQ(stray.Summary(), "<identifier>=a <other> ;");
}

TEST(PreprocMacro, UndefinedMacroWarnedOnce)
{
    ResetReader();
    LexResult result = LexText("`FOO `FOO\n`BAR\n`FOO", V2K);
    EXPECT_EQ(MessagesWith(result, "VERI-1158").size(), 2u) << result.Messages();
    // A name defined once and undefined again points at its old definition.
    LexResult again = LexText("`define GONE 1\n`undef GONE\n`GONE", V2K);
    EXPECT_EQ(MessagesWith(again, "I VERI-2547 macro 'GONE' was defined here").size(), 1u) << again.Messages();
}

TEST(PreprocMacro, NestingLimit)
{
    ResetReader();
    // Each use sits in the argument of the one before: 103 nested expansions of M.
    std::string text = "`define M(x) x\n";
    for (int i = 0; i < 110; i++) text += "`M(";
    text += "1";
    for (int i = 0; i < 110; i++) text += ")";
    LexResult result = LexText(text, V2K);
    EXPECT_FALSE(MessagesWith(result, "E VERI-1228 macro 'M' causes an infinite loop").empty()) << result.Messages();
    // 102 levels are fine.
    ResetReader();
    text = "`define M(x) x\n";
    for (int i = 0; i < 102; i++) text += "`M(";
    text += "1";
    for (int i = 0; i < 102; i++) text += ")";
    LexResult fine = LexText(text, V2K);
    EXPECT_EQ(CompactTokens(fine), "1");
    EXPECT_TRUE(MessagesWith(fine, "E ").empty()) << fine.Messages();
}

TEST(PreprocMacro, DoublingMacrosStayBounded)
{
    ResetReader();
    const char *limit = "veri_max_macro_expansion_size";
    if (RuntimeVariables::IsDeclared(limit)) RuntimeVariables::SetInt(limit, 4096);
    else RuntimeVariables::DeclareInt(limit, 4096);
    // A40 would expand to 2^40 words; neither the loop check nor the expansion may follow
    // every path.
    std::string text = "`define A0 w\n";
    for (int i = 1; i <= 40; i++)
        text += std::string("`define A") + std::to_string(i) + " `A" + std::to_string(i - 1) + " `A" + std::to_string(i - 1) + "\n";
    text += "`A40\n";
    auto start = std::chrono::steady_clock::now();
    LexResult result = LexText(text, V2K);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 20.0);
    EXPECT_EQ(MessagesWith(result, "E VERI-1228 macro").size(), 1u) << result.Messages().substr(0, 2000);
    EXPECT_LT(result.tokens.size(), 4096u);
    // Under the limit the whole expansion arrives.
    LexResult small = LexText("`define B0 w\n`define B1 `B0 `B0\n`define B2 `B1 `B1\n`B2", V2K);
    EXPECT_EQ(CompactTokens(small), "w w w w");
    RuntimeVariables::SetInt(limit, 0);

    // Under the default limit, doubling texts of a few characters each stop after a bounded
    // number of expansions too, not after the millions their bytes alone would allow.
    ResetReader();
    std::string many = "`define C0 w\n";
    for (int i = 1; i <= 60; i++)
        many += std::string("`define C") + std::to_string(i) + " `C" + std::to_string(i - 1) + " `C" + std::to_string(i - 1) + "\n";
    many += "`C60\n";
    LexResult bounded = LexText(many, V2K);
    EXPECT_EQ(MessagesWith(bounded, "E VERI-1228 macro").size(), 1u) << bounded.Messages().substr(0, 2000);
    EXPECT_LT(bounded.tokens.size(), 200000u);

    // A body ending with a use of itself that the loop check does not see (an open string
    // hides it; the scanner ends the string at the line end): each expansion is read to its
    // end before the use, and the uses, none read from the file, stop at the same bound. It
    // ran without end.
    ResetReader();
    LexResult tail = LexText("`define R x \" \\\n `R\n`R\n", V2K);
    EXPECT_EQ(MessagesWith(tail, "E VERI-1228 macro 'R' causes an infinite loop").size(), 1u)
        << tail.Messages().substr(0, 2000);
    EXPECT_LT(tail.tokens.size(), 1000000u);
    // Uses read from the file each start the bound again, on one line too: 2,000 uses of a
    // 10,000-character body all arrive.
    ResetReader();
    std::string wide = "`define W " + std::string(10000, 'w') + "\n";
    for (int i = 0; i < 2000; i++) wide += "`W ";
    LexResult uses = LexText(wide + "\n", V2K);
    EXPECT_EQ(uses.tokens.size(), 2000u);
    EXPECT_TRUE(MessagesWith(uses, "E VERI-1228").empty()) << uses.Messages().substr(0, 2000);
}

TEST(PreprocMacro, EarlyExpansionSwitches)
{
    // Each switch lets a macro use take part in a `` concatenation; off, the use and the
    // glued text form the name of another, undefined macro.
    struct Case {
        const char *variable;
        const char *text;
        const char *off_tokens;
        const char *on_tokens;
    };
    const Case cases[] = {
        {"veri_expand_macros_in_argument_early", "`define V v\n`define C(a) a``_x\n`C(`V)", "", "v_x"},
        {"veri_expand_macros_in_argument_early", "`define V v\n`define W `V\n`define C(a) a``_x\n`C(`W) ;", ";",
         "v_x ;"},
        // An actual that is itself a use with arguments is expanded whole.
        {"veri_expand_macros_in_argument_early", "`define O(x) x\n`define C(a) a``_x\n`C(`O(k)) ;", "k_x ;", "k_x ;"},
        {"veri_expand_concatenated_macros_early", "`define P pre\n`define J `P``_x\n`J", "", "pre_x"},
        {"veri_expand_concatenated_macros_early", "`define P pre\n`define J x_``P\n`J", "x_P", "x_P"},
        {"veri_expand_concatenated_macros_early", "`define P pre\n`define J(a) a``_`P\n`J(y)", "y_pre", "y_pre"},
    };
    for (const Case &c : cases) {
        for (int on = 0; on < 2; on++) {
            ResetReader();
            RuntimeVariables::SetInt(c.variable, on);
            LexResult result = LexText(c.text, V2K);
            RuntimeVariables::SetInt(c.variable, 0);
            EXPECT_EQ(CompactTokens(result), on ? c.on_tokens : c.off_tokens)
                << c.variable << "=" << on << "\n" << c.text << "\n" << result.Messages();
            EXPECT_TRUE(MessagesWith(result, "E ").empty()) << c.text << "\n" << result.Messages();
        }
    }
}

TEST(PreprocMacro, CommandLineMacroWins)
{
    ResetReader();
    veri_file::DefineCmdLineMacro("W", "1", nullptr);
    LexResult result = LexText("`define W 2\n`W `ifdef W a `endif", V2K);
    EXPECT_EQ(CompactTokens(result), "1 a");
    EXPECT_EQ(MessagesWith(result, "W VERI-2400 ignoring re-definition of command line macro 'W'").size(), 1u)
        << result.Messages();
    ResetReader();
}

TEST(PreprocMacro, CallbackSeesDefinitionsAndUses)
{
    ResetReader();
    MacroRecorder recorder;
    LexResult result = LexText("`define F(a, b) a+b\n`F(1, 2)\n`define P 7\n`P\n`undef P\n", V2K);
    EXPECT_EQ(CompactTokens(result), "1 + 2 7");
    std::vector<std::string> want = {
        "def F value=a+b formals=a,b line=1",
        "ref F args=1, 2 cond=0 eval=1 line=2",
        "def P value=7 formals=- line=3",
        "ref P args=- cond=0 eval=1 line=4",
        "dir undef active=1 line=5",
        "ref P args=- cond=0 eval=1 line=5",
        "undef P line=5",
    };
    EXPECT_EQ(recorder.events, want);
}

TEST(PreprocMacro, ExpandMacroDirectly)
{
    ResetReader();
    struct Case {
        const char *value, *formals, *arguments, *result;
    };
    // Outside the scanner no expansion is being read: a blank follows the text.
    const Case cases[] = {
        {"a+b", "a,b", "x,(y,z)", "x+(y,z) "},
        {"\"a\" a", "a", "q", "\"a\" q "},
        {"a``b", "a,b", "p , q", "pq "},
        {"`\"a`\"", "a", "v", "`\"v`\" "},
        {"x\"", nullptr, nullptr, "x\""},
        {"", nullptr, nullptr, " "},
    };
    for (const Case &c : cases) {
        char *text = veri_preproc::ExpandMacro(c.value, c.formals, c.arguments, "M", 0);
        EXPECT_STREQ(text, c.result) << c.value;
        Strings::free(text);
    }
}

TEST(PreprocMacro, VerificationLibraryFixture)
{
    // The macro kit of the host program's tests: long bodies after formal lists ending in a
    // continuation, comments before the continuations, nested uses, `" and ``. Nothing of a
    // body reaches the compilation unit, and the nested expansions come out whole.
    ResetReader();
    LexResult r = LexFile(std::string(HDLX2_SOURCE_DIR) + "/tests/tools/data/macro_library/vlib_user.sv", SV05);
    EXPECT_TRUE(MessagesWith(r, "E ").empty() && MessagesWith(r, "W ").empty()) << r.Messages();
    const std::string tokens = CompactTokens(r);
    EXPECT_EQ(tokens.rfind("module vlib_user (", 0), 0u) << tokens.substr(0, 200);
    EXPECT_EQ(tokens.substr(tokens.size() - 9), "endmodule");
    const char *const pieces[] = {
        "logic [ ( 4 ) - 1 : 0 ] status_q ;",
        "$<system task> ( \"%s = %h\" , \"status\" , status_q ) ;",
        "localparam string status_NAME = \"status\" ;",
        "logic [ ( rx_AW + 1 ) - 1 : 0 ] rx_cnt_q ;",
        "assign rx_cnt_en = rx_wp_en ^ rx_rp_en ;",
        "( \"%s [%s] %s\" , \"ERROR\" , \"rx: push when full\" , \"check failed: !(rx_push && rx_full)\" ) ;",
        "( \"%s [%s] %s\" , \"INFO\" , \"rx\" , $<system task> ( \"fifo of %0d x %0d bits\" , 16 , 8 ) ) ;",
        "( \"%s [%s] %s\" , \"WARNING\" , \"drops\" , $<system task> ( \"%s reached %0d\" , \"drops\" , 3 ) ) ;",
        "\"check failed: status_parity == ^status_q\"",
        "task automatic drops_tick ( ) ; drops_count ++ ;",
    };
    for (const char *piece : pieces) EXPECT_NE(tokens.find(piece), std::string::npos) << piece;
    EXPECT_EQ(tokens.find("endmodule"), tokens.size() - 9) << "one module only";
}

}  // namespace
