// The identifier classes as analysis leaves them: interface objects with their default class
// and mode and the rules that tie class, mode, default and type together.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LineFile.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"
#include "vhdl_scan_helpers.h"

namespace {

// Analyses short VHDL texts held in strings and compares the recorded messages, the declared
// identifiers or the printed tree with expected values. The libraries behind vhdl_file, the
// message recorder and RuntimeVariables are shared by all tests: the fixture clears the first two,
// while a test that changes a runtime variable has to assign it again itself. Texts build on each
// other in the order of their analysis, typically package STANDARD into library std, then
// packages, then the text being judged, because names resolve against the units already stored.
// Results are read either as one string from Problems() or by fetching an identifier with
// Declared() and questioning it.
class VhdlIdentifiersTest : public ::testing::Test {
protected:
    // Clears before the test as well as after it, because other tests of the same program may have
    // left units or messages behind: a leftover unit in work could be found by name, and a
    // leftover message would show up in Problems().
    void SetUp() override
    {
        // The order of the two resets does not matter to the tests, but both are needed: the first
        // drops the analysed units, the second empties the list that RecordedMessages() answers.
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
    }
    // Drops the units once the test body has ended. Identifier and scope pointers obtained in a
    // test point into those units, so none may be kept in static storage or carried into another
    // test.
    void TearDown() override { vhdl_file::Reset(); }

    // The errors and warnings of one text analysed afresh, one "ID text" a line.
    static std::string ProblemsOf(const std::string &text, int dialect = 3)
    {
        // Unlike many tests below, this path analyses no package STANDARD, so its callers'
        // expected messages hold for a library without one. A case that needs the predefined types
        // declared has to analyse kStandard itself after the reset, since this reset would remove
        // it again.
        vhdl_file::Reset();
        // Without this the string returned for one table row would begin with the messages of the
        // rows before it, as Problems() reads everything recorded since the last reset.
        ResetMessagePrinterForTest();
        // The dialect numbers follow the rows of the tables below: 0 is VHDL-93, 3 is VHDL-2008
        // and 4 is VHDL-2019. The result of the analysis is dropped on purpose of the interface: a
        // caller of this helper judges by messages alone, and a refused text is an expected
        // outcome.
        AnalyzeText("d.vhd", text, dialect);
        return Problems();
    }
    // The errors and warnings of the last analysis, one "ID text" a line.
    static std::string Problems()
    {
        // Messages are joined in the order they were recorded, so comparing the whole string also
        // checks their order and that none is repeated. One error gives "VHDL-1356 'g' should be a
        // constant" and a newline; a message with an empty id gives a line that starts with the
        // space; no problem at all gives the empty string.
        std::string lines;
        // Infos are filtered out by type, among them VHDL-1259, which says where something was
        // declared; VHDL-1284 is filtered out by id whatever its type. Tests that want the infos
        // or the line of a message walk RecordedMessages() themselves.
        for (const RecordedMessage &m : RecordedMessages())
            if ((m.type == MESSAGE_ERROR || m.type == MESSAGE_WARNING || m.type == MESSAGE_PROGRAM_ERROR) &&
                m.id != "VHDL-1284")
                lines += m.id + " " + m.text + "\n";
        return lines;
    }
    // The identifier of that name declared in the primary unit's own scope.
    static VhdlIdDef *Declared(const char *unit, const char *name)
    {
        // A unit that was never stored gives null here and then a null identifier, so callers
        // assert on the answer before using it. The library is always work, which is where
        // AnalyzeText puts a text when no library is named; units of std, ieee or wysiwyg have to
        // be fetched directly.
        VhdlPrimaryUnit *primary = vhdl_file::GetLibrary("work", 1)->GetPrimUnit(unit);
        VhdlScope *scope = primary ? primary->LocalScope() : nullptr;
        // For an overloaded name this answers a single declaration, and which names it sees
        // depends on the edition of the latest analysis: declarations marked as added by VHDL-2008
        // are passed over after a VHDL-93 text. Tests of overloads use FindAllLocal or walk the
        // declaration table instead.
        return scope ? scope->FindLocal(name) : nullptr;
    }
};

// Each interface object is written with its class or mode missing and is then asked what it
// became. A parameter of mode in becomes a constant, one of mode out or inout becomes a variable,
// a port is a signal, and a missing mode counts as in.
TEST_F(VhdlIdentifiersTest, InterfacesTakeTheirDefaultClassAndMode)
{
    // The text holds two units and the expected result is still 1, so the value returned for a
    // text is a mark that it passed, not a count of its units.
    ASSERT_EQ(AnalyzeText("d.vhd", "entity e is generic (g : integer := 1); port (a : bit; b : out bit); end;\n"
                                   "package p is procedure q (x : bit; y : out bit; z : inout bit; signal s : bit); end;\n"),
              1u)
        << Problems();
    // A unit's own name is declared in its own scope, so looking up "e" inside unit "e" gives the
    // entity identifier itself. Its first generic is then taken from the entity rather than by
    // name; if the entity were missing, the row would fall back to a lookup by name.
    VhdlIdDef *entity = Declared("e", "e");
    VhdlIdDef *q = Declared("p", "q");
    // This has to come before the table, because the rows call q->GetArg() while they are being
    // built; a missing procedure would otherwise stop the whole test program instead of failing
    // this test.
    ASSERT_TRUE(q);
    const struct {
        const char *what;
        VhdlIdDef *id;
        // The first three are answers of 0 or 1, of which each row sets just one. In the mode
        // column 318 is in, 340 is out and 320 is inout. The kind column is 313 for the generic,
        // 342 for the ports and 0 for parameters of a subprogram, which is how the rows tell a
        // port from a signal parameter.
        unsigned constant, signal, variable, mode, kind;
    } rows[] = {
        {"a generic", entity ? entity->GetGenericAt(0) : Declared("e", "g"), 1, 0, 0, 318, 313},
        {"a port without class or mode", Declared("e", "a"), 0, 1, 0, 318, 342},
        {"an out port", Declared("e", "b"), 0, 1, 0, 340, 342},
        {"a parameter without class or mode", q->GetArg(0), 1, 0, 0, 318, 0},
        {"an out parameter", q->GetArg(1), 0, 0, 1, 340, 0},
        {"an inout parameter", q->GetArg(2), 0, 0, 1, 320, 0},
        {"a signal parameter", q->GetArg(3), 0, 1, 0, 318, 0},
    };
    for (const auto &row : rows) {
        // Puts the row's description into every failure message below, which matters because the
        // assertions are the same for all rows. The same pattern serves the other tables of this
        // file.
        SCOPED_TRACE(row.what);
        // An assertion rather than an expectation: a null identifier leaves the test here, before
        // the questions that follow would use it.
        ASSERT_TRUE(row.id);
        EXPECT_EQ(row.id->IsConstant(), row.constant);
        EXPECT_EQ(row.id->IsSignal(), row.signal);
        EXPECT_EQ(row.id->IsVariable(), row.variable);
        EXPECT_EQ(row.id->GetMode(), row.mode);
        EXPECT_EQ(row.id->GetInterfaceKind(), row.kind);
    }
}

// Exercises the usage marks of a bare interface identifier, built without any analysed text: which
// bits of a flag word survive being stored and read back, and how the multi-port RAM mark depends
// on its runtime variable.
TEST_F(VhdlIdentifiersTest, InterfaceUsageMarksRoundTrip)
{
    VhdlInterfaceId port(Strings::dup("p"));
    for (const unsigned flags : {0x0u, 0x1u, 0x2u, 0x80u, 0x83u}) {
        // The extra bits 0x3c go in with every value and must not come back. For example 0x83 is
        // stored as 0xbf and has to be read as 0x83, while 0x0 is stored as 0x3c and has to be
        // read as 0.
        port.SetVarUsageFlags(flags | 0x3cu);  // the bits an interface does not keep
        EXPECT_EQ(port.GetVarUsageFlags(), flags);
    }
    // The loop leaves 0x83 behind. Clearing it first makes sure that the answers about the RAM
    // mark below come from SetMultiPortRamCandidate and not from a bit left over from the loop.
    port.SetVarUsageFlags(0);
    // While the variable is 0, setting the mark must have no effect.
    RuntimeVariables::SetInt("vhdl_extract_multiport_rams", 0);
    port.SetMultiPortRamCandidate();
    // The variable is switched on before the mark is read. The answer 0 that follows therefore
    // shows that the mark was never stored, and not merely that the question is answered 0 while
    // extraction is off. The variable stays at 1 after this test.
    RuntimeVariables::SetInt("vhdl_extract_multiport_rams", 1);
    EXPECT_EQ(port.IsMultiPortRamCandidate(), 0u);
    port.SetMultiPortRamCandidate();
    EXPECT_EQ(port.IsMultiPortRamCandidate(), 1u);
}

// Checks the rules that combine an interface object's class, mode, default and type. Since the
// whole message string is compared, a rule that fired twice for one object, or a second rule
// firing for the same fault, would fail the row as surely as a missing message.
TEST_F(VhdlIdentifiersTest, InterfaceRulesAreReportedOnceAtTheInterface)
{
    // Goes in front of rows that need a file type and an access type. It ends in a use clause,
    // which belongs to the context of the unit written directly after it in the same text, so a
    // row's package has to follow immediately for ft and ptr to be visible.
    const char *const kFileType = "package t is type ft is file of integer; type ptr is access integer; end;\n"
                                  "use work.t.all;\n";
    // The text is a std::string because several rows are built by joining kFileType with a unit.
    // The last row collects permitted combinations in one text, such as a variable of an access
    // type and a default on a port of mode in, and expects silence.
    const struct {
        const char *what;
        std::string text;
        int dialect;
        const char *problems;
    } rows[] = {
        {"a signal generic", "entity e is generic (signal g : bit); end;\n", 3,
         "VHDL-1356 'g' should be a constant\n"},
        {"a signal generic in VHDL-93", "entity e is generic (signal g : bit); end;\n", 0,
         "VHDL-1356 'g' should be a constant\n"},
        {"a variable port", "entity e is port (variable v : inout bit); end;\n", 3, "VHDL-1356 'v' should be a signal\n"},
        {"a signal parameter with a default", "package p is procedure q (signal s : in bit := '0'); end;\n", 3,
         "VHDL-1355 signal 's' cannot have a default expression\n"},
        {"an out variable with a default", "package p is procedure q (variable v : out bit := '0'); end;\n", 3,
         "VHDL-1357 out variable 'v' cannot have a default expression\n"},
        {"an out constant", "package p is procedure q (constant c : out bit); end;\n", 3,
         "VHDL-1330 constant 'c' can only be of mode 'in'\n"},
        {"bus on a variable", "package p is procedure q (variable v : inout bit bus); end;\n", 3,
         "VHDL-1354 bus is only allowed on signals\n"},
        {"a constant of an access type", std::string(kFileType) + "package p is function f (x : ptr) return integer; end;\n",
         3, "VHDL-1337 formal constant 'x' cannot be of a file type or access type\n"},
        {"a file of no file type", std::string(kFileType) + "package p is procedure q (file f : ptr); end;\n", 3,
         "VHDL-1335 formal file 'f' should be of a file type\n"},
        {"a linkage port with a default", "entity e is port (l : linkage bit := '0'); end;\n", 3,
         "VHDL-1341 linkage interface object 'l' cannot have a default expression\n"},
        {"the rules kept", std::string(kFileType) +
             "package p is procedure q (file f : ft; variable v : inout ptr; signal s : bit; x : bit := '0'); end;\n"
             "entity e is generic (constant g : bit := '0'); port (signal a : in bit := '0'; b : out bit); end;\n",
         3, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // Every row starts from empty libraries, so package t of one row cannot serve another and
        // the rows may be reordered or removed freely.
        EXPECT_EQ(ProblemsOf(row.text, row.dialect), row.problems);
    }
}

// Checks that a function named by an operator symbol has a number of parameters the operator
// allows, per edition, and that the name is an operator at all. Inside a protected type one
// operand is the object itself, so the counts are one lower there.
TEST_F(VhdlIdentifiersTest, OperatorSymbolsTakeTheirNumberOfParameters)
{
    // Opens the package that each row continues; the closing "end;" is added where the row is
    // analysed, so a row holds complete declarations only.
    const char *const kType = "package p is type t is (a, b);\n";
    // For an operator that is both unary and binary the message names the larger count: "-" with
    // three parameters is told that 2 are expected. As a method the same rule gives 2 - 1 = 1 for
    // "+" with two parameters, while "-" without parameters passes as 1 - 1 = 0. A unary "and"
    // passes in dialect 3 and is refused in dialect 0.
    const struct {
        const char *what;
        std::string declarations;
        int dialect;
        const char *problems;
    } rows[] = {
        {"no operator", "function \"xyz\" (l, r : t) return t;\n", 3,
         "VHDL-1424 '\"xyz\"' is not a valid operator symbol\n"},
        {"a unary and in VHDL-2008", "function \"and\" (l : t) return t;\n", 3, ""},
        {"a unary and in VHDL-93", "function \"and\" (l : t) return t;\n", 0, "VHDL-1311 '\"and\"' expects 2 arguments\n"},
        {"a binary abs", "function \"abs\" (l, r : t) return t;\n", 3, "VHDL-1311 '\"abs\"' expects 1 arguments\n"},
        {"a unary =", "function \"=\" (l : t) return boolean;\n", 3, "VHDL-1311 '\"=\"' expects 2 arguments\n"},
        {"a ternary -", "function \"-\" (l, m, r : t) return t;\n", 3, "VHDL-1311 '\"-\"' expects 2 arguments\n"},
        {"the operators kept", "function \"+\" (l : t) return t;\nfunction \"+\" (l, r : t) return t;\n"
                               "function \"??\" (l : t) return boolean;\nfunction \"?<=\" (l, r : t) return t;\n",
         3, ""},
        {"a method - without parameters", "type pt is protected function \"-\" return t; end protected;\n", 3, ""},
        {"a method + of two parameters", "type pt is protected function \"+\" (l, r : t) return t; end protected;\n", 3,
         "VHDL-1311 '\"+\"' expects 1 arguments\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ProblemsOf(kType + row.declarations + "end;\n", row.dialect), row.problems);
    }
}

// A body is first matched with a declaration by the types of its parameters and its result, and
// only then compared in detail. A difference in a parameter's name or in purity is therefore a
// fault of conformance, whereas a difference in a parameter's type makes the body another
// overload.
TEST_F(VhdlIdentifiersTest, ABodyConformsWithTheDeclarationOfItsProfile)
{
    // In the fourth row the message names the operator without its quotes, 'not', unlike the
    // messages about operator symbols in the test before. In the last two rows a body for bit, or
    // a procedure beside a function of the same name, has no declaration to conform with and stays
    // silent.
    const struct {
        const char *what;
        const char *declarations;
        const char *problems;
    } rows[] = {
        {"a parameter named apart", "function f (x : integer) return integer;\n"
                                    "function f (y : integer) return integer is begin return y; end;\n",
         "VHDL-1413 subprogram 'f' does not conform with its declaration\n"},
        {"a body of another purity", "pure function f (x : integer) return integer;\n"
                                     "impure function f (x : integer) return integer is begin return x; end;\n",
         "VHDL-1413 subprogram 'f' does not conform with its declaration\n"},
        {"a procedure's second parameter", "procedure q (a : bit; b : out bit);\n"
                                           "procedure q (a : bit; c : out bit) is begin c := a; end;\n",
         "VHDL-1413 subprogram 'q' does not conform with its declaration\n"},
        {"an operator's parameter named apart", "type t is (a, b);\nfunction \"not\" (x : t) return t;\n"
                                                "function \"not\" (y : t) return t is begin return y; end;\n",
         "VHDL-1413 subprogram 'not' does not conform with its declaration\n"},
        {"a body of another overload", "function f (x : integer) return integer;\n"
                                       "function f (x : integer) return integer is begin return x; end;\n"
                                       "function f (y : bit) return integer is begin return 0; end;\n",
         ""},
        {"a function and a procedure", "function f (x : integer) return integer;\n"
                                       "procedure f (y : integer) is begin end;\n"
                                       "function f (x : integer) return integer is begin return x; end;\n",
         ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // The declarations stand in an architecture, where a subprogram's declaration and its body
        // may both appear in one region; a package would need its body as a second unit.
        EXPECT_EQ(ProblemsOf(std::string("entity e is end;\narchitecture a of e is\n") + row.declarations + "begin end;\n"),
                  row.problems);
    }
}

// Checks the association lists of instances: each formal is associated once, partial formals
// element by element, and a formal left without an actual needs a default. The rows cover entities
// and components, short lists and lists of about twenty elements, and names written in different
// letter case.
TEST_F(VhdlIdentifiersTest, InstancesAssociateTheirActualsWithTheFormals)
{
    // The generic n has a default and the input port x has none, so rows may leave n out but not
    // x. The two-bit vector x lets rows associate x(0) and x(1) separately.
    const char *const kSub = "entity sub is generic (n : integer := 1); port (x : in bit_vector(1 downto 0); y : out bit); end;\n";
    // Builds an entity top whose architecture declares the actuals v and s, then the row's own
    // declarations, then the one instance. A component declaration has to be passed as the first
    // argument, since it is only legal before "begin".
    auto Top = [](const std::string &declarations, const std::string &instance) {
        return "entity top is end;\narchitecture rtl of top is\n  signal v : bit_vector(1 downto 0); signal s : bit;\n" +
               declarations + "begin\n  " + instance + "\nend;\n";
    };
    // Neither the generic nor the input port has a default, so an instance that leaves both open
    // breaks two rules at once; the two rows that use it so differ only in the runtime variable.
    const char *const kPrimitive = "component prim generic (lpm_type : string); port (a : in bit; q : out bit); end component;\n";
    // An entity of twenty ports, more than a list's formals kept in place, and an instance of it
    // whose map names p0 to p(given - 1), then the extra elements.
    std::string wide = "entity wide is port (p0";
    // Appends p1 to p19 to the p0 already written, giving twenty ports that share one declaration
    // of mode in without a default.
    for (int i = 1; i < 20; i++) wide += ", p" + std::to_string(i);
    wide += " : in bit); end;\n";
    // Captures by reference, so the declaration of the wide entity must be finished before the
    // first call, as it is here. The entity text is put in front of the instance text, and both
    // are analysed as one text.
    auto WideInstance = [&](int given, const std::string &extra) {
        std::string map;
        // The first element starts with "p" and later ones with ", p", so a count of 3 gives "p0
        // => s, p1 => s, p2 => s". The extra text has to bring its own leading comma.
        for (int i = 0; i < given; i++) map += (i ? ", p" : "p") + std::to_string(i) + " => s";
        return wide + Top("", "u : entity work.wide port map (" + map + extra + ");");
    };
    // Messages give formals in lower case however the text wrote them. With 19 given elements and
    // ", P18 => s" added, p0 to p18 are named, P18 repeats p18, and p19 is left without an actual:
    // two messages, the repeated formal before the missing one. Repeating p1 with "open" is
    // reported in the same way, so "open" counts as an association.
    const struct {
        const char *what;
        std::string text;
        // Passed on as vhdl_skip_full_association_checks. In this table 1 keeps the component with
        // lpm_type silent about what was left open, while instances of entities still report
        // theirs.
        unsigned skip_full_checks;
        const char *problems;
    } rows[] = {
        {"partial formals once each", kSub + Top("", "u : entity work.sub port map (x(0) => s, x(1) => s, y => s);"), 1, ""},
        {"a partial formal left open", kSub + Top("", "u : entity work.sub port map (x(0) => s, x(1) => open, y => s);"),
         1, "VHDL-1346 partially associated formal 'x' cannot have actual 'open'\n"},
        {"a whole formal after a partial one", kSub + Top("", "u : entity work.sub port map (x(0) => s, x => v, y => s);"),
         1, "VHDL-1082 formal 'x' is already associated\n"},
        {"a generic named twice", kSub + Top("", "u : entity work.sub generic map (n => 1, n => 2) port map (v, s);"), 1,
         "VHDL-1082 formal 'n' is already associated\n"},
        {"three generics for one", kSub + Top("", "u : entity work.sub generic map (1, 2) port map (v, s);"), 1,
         "VHDL-1347 'sub' has only 1 generics\n"},
        {"an input port left open", kSub + Top("", "u : entity work.sub port map (x => open, y => s);"), 1,
         "VHDL-1768 formal port 'x' has no actual or default value\n"},
        {"a generic without default", "entity g is generic (n : integer); end;\n" + Top("", "u : entity work.g;"), 1,
         "VHDL-1769 formal generic 'n' has no actual or default value\n"},
        {"a conversion in the formal", kSub + Top("", "u : entity work.sub port map (x => v, f(y) => s);"), 1, ""},
        {"a component with lpm_type left open", Top(kPrimitive, "u : prim port map (a => open, q => s);"), 1, ""},
        {"the same without skipping", Top(kPrimitive, "u : prim port map (a => open, q => s);"), 0,
         "VHDL-1769 formal generic 'lpm_type' has no actual or default value\n"
         "VHDL-1768 formal port 'a' has no actual or default value\n"},
        {"a formal the entity does not have", kSub + Top("", "u : entity work.sub port map (x => v, z => s);"), 1,
         "VHDL-1084 formal z is not declared\n"},
        // Names ignore letter case: the unit and its formals are found however they are written.
        {"names in other letter case", kSub + Top("", "u : entity work.SUB port map (X => v, Y => s, x => v);"), 1,
         "VHDL-1082 formal 'x' is already associated\n"},
        {"a component in other letter case", Top(kPrimitive, "u : PRIM generic map (\"x\") port map (A => s, Q => s, B => s);"),
         0, "VHDL-1084 formal b is not declared\n"},
        {"a wide map, complete", WideInstance(20, ""), 1, ""},
        {"a wide map naming an early port again", WideInstance(20, ", p3 => s"), 1,
         "VHDL-1082 formal 'p3' is already associated\n"},
        {"a wide map naming a late port again", WideInstance(19, ", P18 => s"), 1,
         "VHDL-1082 formal 'p18' is already associated\n"
         "VHDL-1768 formal port 'p19' has no actual or default value\n"},
        {"a wide map giving an early port open again", WideInstance(19, ", p1 => open"), 1,
         "VHDL-1082 formal 'p1' is already associated\n"
         "VHDL-1768 formal port 'p19' has no actual or default value\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // Set before the analysis, which reads it. ProblemsOf() resets the libraries and the
        // messages, yet the rows with 0 still expect a different outcome, so the variable has to
        // survive those resets.
        RuntimeVariables::SetInt("vhdl_skip_full_association_checks", row.skip_full_checks);
        const std::string problems = ProblemsOf(row.text);
        // Assigned again at once, between the analysis and the comparison, so that the value 0 of
        // a row reaches neither the next row's setup nor the tests that follow.
        RuntimeVariables::SetInt("vhdl_skip_full_association_checks", 1);
        EXPECT_EQ(problems, row.problems);
    }
}

// The input port a of the component has neither a default nor an actual in the instance, which
// would normally be a fault to report. The library the component comes from is the only thing that
// makes it acceptable here.
TEST_F(VhdlIdentifiersTest, AComponentOfLibraryWysiwygNeedsNoActuals)
{
    // The last argument names the library that the package is stored in; the text itself does not
    // say so. It must match the library clause of the second text, and the package has to be
    // stored before that text is analysed.
    ASSERT_EQ(AnalyzeText("p.vhd", "package cells is component cell port (a : in bit; q : out bit); end component; end;\n",
                          3, "wysiwyg"),
              1u);
    // The instance associates q by name and does not mention a. The result is not asserted since
    // the empty message string below is the actual condition.
    AnalyzeText("d.vhd", "library wysiwyg; use wysiwyg.cells.all;\nentity top is end;\n"
                         "architecture rtl of top is signal s : bit; begin u : cell port map (q => s); end;\n");
    EXPECT_EQ(Problems(), "");
}

// A package STANDARD of the types the implicit operations use.
const char kStandard[] = "package standard is\n"
                         "  type boolean is (false, true);\n  type bit is ('0', '1');\n  type character is (nul, 'a');\n"
                         "  type integer is range -2147483648 to 2147483647;\n"
                         "  subtype natural is integer range 0 to integer'high;\n"
                         "  subtype positive is integer range 1 to integer'high;\n"
                         "  type real is range -1.0e308 to 1.0e308;\n"
                         "  type string is array (positive range <>) of character;\n"
                         "  type file_open_kind is (read_mode, write_mode, append_mode);\n"
                         "  type file_open_status is (open_ok, status_error, name_error, mode_error);\n"
                         "end;\n";

// The implicit operations of a scope in declaration order: name(argument types)result, the
// operator symbols without their quotes.
std::string ImplicitOperations(const VhdlScope *scope)
{
    // Collects one entry for each predefined operation and separates them by single blanks,
    // without a blank at either end. Callers that search the result for a whole entry put a blank
    // in front first, so that the first entry can be matched like the others.
    std::string list;
    const Map *area = scope ? scope->DeclArea() : nullptr;
    MapIterator iter;
    // Serves both uses below: a formal is an object, so its type is asked for, while the result of
    // an operation is a type already and is taken as it is. An identifier without a type, or a
    // type without a name, shows as "?" instead of ending the listing.
    auto type_name = [](const VhdlIdDef *id) -> std::string {
        const VhdlIdDef *type = id && !id->IsType() ? id->Type() : id;
        return type && type->Name() ? type->Name() : "?";
    };
    // The table is walked in its own order, so the expected strings fix the order in which
    // operations are declared as well as their profiles. Inserting a new operation between others
    // changes every string that lists them.
    for (iter.First(area); MapItem *item = iter.Item(); iter.Next()) {
        const VhdlIdDef *op = (const VhdlIdDef *)item->Value();
        // Entries without an identifier are passed over, and so are explicit declarations. A
        // user's own "=" therefore makes the predefined one disappear from the listing without
        // appearing in its place.
        if (!op || !op->IsPredefinedOperator()) continue;
        std::string name = op->Name();
        // Operator names are stored with their quotes: a name of three characters, quote, equals
        // sign, quote, becomes "=". Names such as minimum do not begin with a quote and stay
        // whole, and the length test keeps a lone quote from being cut.
        if (name.size() > 1 && name[0] == '"') name = name.substr(1, name.size() - 2);
        std::string args;
        for (unsigned i = 0; i < op->NumOfArgs(); i++) args += (i ? "," : "") + type_name(op->GetArg(i));
        // Only a function gets a result after the closing parenthesis, so "endfile(f)boolean" and
        // "deallocate(a)" also tell functions from procedures.
        list += (list.empty() ? "" : " ") + name + "(" + args + ")" + (op->IsFunction() ? type_name(op->Type()) : "");
    }
    return list;
}

// For each kind of type the full list of its implicit operations is fixed, once per edition where
// the editions differ. An enumeration has six relational operators in VHDL-93, and VHDL-2008 adds
// minimum, maximum and to_string to the same six.
TEST_F(VhdlIdentifiersTest, TypesDeclareTheirImplicitOperationsPerEdition)
{
    // The operation named "," takes one argument for each element a record has and a single one
    // for an array: the record of a bit and an integer gives ",(bit,integer)r", the array of bit
    // gives ",(bit)bv". In VHDL-2008 arrays of bit also gain the reductions such as "and(bv)bit"
    // and the forms that mix a vector with a single bit.
    const struct {
        const char *what;
        int dialect;
        const char *declaration;
        const char *operations;
    } rows[] = {
        {"an enumeration in VHDL-93", 0, "type e is (x, y);",
         "=(e,e)boolean /=(e,e)boolean <(e,e)boolean >(e,e)boolean <=(e,e)boolean >=(e,e)boolean"},
        {"an enumeration in VHDL-2008", 3, "type e is (x, y);",
         "=(e,e)boolean /=(e,e)boolean <(e,e)boolean >(e,e)boolean <=(e,e)boolean >=(e,e)boolean "
         "minimum(e,e)e maximum(e,e)e to_string(e)string"},
        {"an array of bit in VHDL-2008", 3, "type bv is array (natural range <>) of bit;",
         "=(bv,bv)boolean /=(bv,bv)boolean ,(bit)bv "
         "and(bv,bv)bv or(bv,bv)bv nand(bv,bv)bv nor(bv,bv)bv xor(bv,bv)bv xnor(bv,bv)bv "
         "and(bv)bit or(bv)bit nand(bv)bit nor(bv)bit xor(bv)bit xnor(bv)bit "
         "and(bv,bit)bv or(bv,bit)bv nand(bv,bit)bv nor(bv,bit)bv xor(bv,bit)bv xnor(bv,bit)bv "
         "and(bit,bv)bv or(bit,bv)bv nand(bit,bv)bv nor(bit,bv)bv xor(bit,bv)bv xnor(bit,bv)bv not(bv)bv "
         "<(bv,bv)boolean >(bv,bv)boolean <=(bv,bv)boolean >=(bv,bv)boolean minimum(bv,bv)bv maximum(bv,bv)bv "
         "minimum(bv)bit maximum(bv)bit to_string(bv)string ?=(bv,bv)bit ?/=(bv,bv)bit "
         "sll(bv,integer)bv srl(bv,integer)bv sla(bv,integer)bv sra(bv,integer)bv rol(bv,integer)bv ror(bv,integer)bv "
         "&(bv,bv)bv &(bit,bv)bv &(bv,bit)bv &(bit,bit)bv"},
        {"an array of bit in VHDL-93", 0, "type bv is array (natural range <>) of bit;",
         "=(bv,bv)boolean /=(bv,bv)boolean ,(bit)bv "
         "and(bv,bv)bv or(bv,bv)bv nand(bv,bv)bv nor(bv,bv)bv xor(bv,bv)bv xnor(bv,bv)bv not(bv)bv "
         "<(bv,bv)boolean >(bv,bv)boolean <=(bv,bv)boolean >=(bv,bv)boolean "
         "sll(bv,integer)bv srl(bv,integer)bv sla(bv,integer)bv sra(bv,integer)bv rol(bv,integer)bv ror(bv,integer)bv "
         "&(bv,bv)bv &(bit,bv)bv &(bv,bit)bv &(bit,bit)bv"},
        {"a two-dimensional array in VHDL-93", 0, "type m is array (natural range <>, natural range <>) of bit;",
         // The anonymous row type "m " has only its own ",".
         "=(m,m)boolean /=(m,m)boolean ,(bit)m  ,(m )m <(m,m)boolean >(m,m)boolean <=(m,m)boolean >=(m,m)boolean"},
        {"a record", 3, "type r is record a : bit; b : integer; end record;",
         "=(r,r)boolean /=(r,r)boolean ,(bit,integer)r"},
        {"an access type", 3, "type a is access integer;", "=(a,a)boolean /=(a,a)boolean deallocate(a)"},
        {"a file type in VHDL-93", 0, "type f is file of string;",
         "=(f,f)boolean /=(f,f)boolean file_open(f,string) file_open(f,string,file_open_kind) "
         "file_open(file_open_status,f,string,file_open_kind) file_open(file_open_status,f,string) file_close(f) "
         "read(f,string,integer) write(f,string) endfile(f)boolean"},
        // A type of the package named bit is not STANDARD's BIT: no logical, condition or
        // matching operators, for it or for arrays of it.
        {"an enumeration named bit in VHDL-2008", 3, "type bit is ('0', '1');",
         "=(bit,bit)boolean /=(bit,bit)boolean <(bit,bit)boolean >(bit,bit)boolean <=(bit,bit)boolean "
         ">=(bit,bit)boolean minimum(bit,bit)bit maximum(bit,bit)bit to_string(bit)string"},
        {"an array of a type named bit in VHDL-2008", 3,
         "type bit is ('0', '1'); type bv is array (natural range <>) of bit;",
         "=(bit,bit)boolean /=(bit,bit)boolean <(bit,bit)boolean >(bit,bit)boolean <=(bit,bit)boolean "
         ">=(bit,bit)boolean minimum(bit,bit)bit maximum(bit,bit)bit to_string(bit)string "
         "=(bv,bv)boolean /=(bv,bv)boolean ,(bit)bv <(bv,bv)boolean >(bv,bv)boolean <=(bv,bv)boolean "
         ">=(bv,bv)boolean minimum(bv,bv)bv maximum(bv,bv)bv minimum(bv)bit maximum(bv)bit to_string(bv)string "
         "&(bv,bv)bv &(bit,bv)bv &(bv,bit)bv &(bit,bit)bv"},
        {"a file type in VHDL-2008", 3, "type f is file of integer;",
         "=(f,f)boolean /=(f,f)boolean file_open(f,string) file_open(f,string,file_open_kind) "
         "file_open(file_open_status,f,string,file_open_kind) file_open(file_open_status,f,string) file_close(f) "
         "flush(f) read(f,integer) write(f,integer) endfile(f)boolean"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // The whole library store is emptied for each row, including std, because the rows change
        // the edition and package STANDARD itself has to be analysed in the edition of the row.
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        // STANDARD has to come first: the operations of the row's type mention boolean, string or
        // file_open_kind, which are looked up when the type is declared.
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, row.dialect, "std"), 1u) << Problems();
        ASSERT_EQ(AnalyzeText("p.vhd", std::string("package p is ") + row.declaration + " end;\n", row.dialect), 1u)
            << Problems();
        // The scope holds the package's context names and types as well as the operations; the
        // listing picks out the predefined operations only.
        VhdlPrimaryUnit *p = vhdl_file::GetLibrary("work", 1)->GetPrimUnit("p");
        ASSERT_TRUE(p);
        EXPECT_EQ(ImplicitOperations(p->LocalScope()), row.operations);
    }
}

// Each predefined operation answers the token it is named by, whatever kind of type declared it
// and whether it owns its formals (those of a file type do).
TEST_F(VhdlIdentifiersTest, ImplicitOperationsAnswerTheTokenTheyAreNamedBy)
{
    // Four kinds of type, so that operators, named functions such as minimum, and the file
    // procedures are all asked. Each text declares one type, which leaves no doubt about whose
    // operations are being counted.
    const char *const declarations[] = {
        "type bv is array (natural range <>) of bit;",
        "type e is (x, y);",
        "type f is file of integer;",
        "type r is record a : bit; end record;",
    };
    for (const char *declaration : declarations) {
        SCOPED_TRACE(declaration);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
        ASSERT_EQ(AnalyzeText("p.vhd", std::string("package p is ") + declaration + " end;\n", 3), 1u) << Problems();
        VhdlPrimaryUnit *p = vhdl_file::GetLibrary("work", 1)->GetPrimUnit("p");
        ASSERT_TRUE(p);
        unsigned operations = 0;
        MapIterator iter;
        // The scope of the package alone is walked, so the operations of STANDARD's own types are
        // not part of this check.
        for (iter.First(p->LocalScope()->DeclArea()); MapItem *item = iter.Item(); iter.Next()) {
            const VhdlIdDef *op = (const VhdlIdDef *)item->Value();
            if (!op || !op->IsPredefinedOperator()) continue;
            operations++;
            // Goes from the operation to its token and from the token back to a designator, and
            // compares the characters of the two names rather than their addresses. A token shared
            // by mistake between two operations would show as a different name for one of them.
            EXPECT_STREQ(VhdlNode::OperatorDesignator(op->GetOperatorToken()), op->Name());
        }
        // Keeps the loop from passing because it found nothing to check. The record type has the
        // fewest operations of the four and meets the bound exactly, with "=", "/=" and ",".
        EXPECT_GE(operations, 3u);
    }
}

// The operators of the types of one unit keep their names while those of another go: a unit
// replaced again and again (its operators deleted, their memory used anew by the next texts)
// leaves the other unit's operators named by their tokens; after all units are gone, the
// operators made anew are found for their types.
TEST_F(VhdlIdentifiersTest, ImplicitOperatorsOutliveThoseOfAReplacedUnit)
{
    // Units are compared across replacements here, so the libraries are filled once and are not
    // reset between the rounds, in contrast to the tables of the other tests.
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
    ASSERT_EQ(AnalyzeText("q.vhd", "package q is type e is (x, y); type v is array (natural range <>) of e; end;\n"), 1u)
        << Problems();
    // The listing is copied into a string before anything is replaced. It has to be made now,
    // since the comparison below is between what q answered at first and what it answers after the
    // other units have changed.
    const std::string kept = ImplicitOperations(vhdl_file::GetLibrary("work", 1)->GetPrimUnit("q")->LocalScope());
    // Each text declares package p anew with a different kind of type: an enumeration, a range
    // with a file type, an array with a record, an access type. The number and the kind of p's
    // operators therefore change from round to round.
    const char *const replacements[] = {
        "package p is type a is (u, w); end;\n",
        "package p is type a is range 0 to 3; type f is file of a; end;\n",
        "package p is type a is array (natural range <>) of bit; type r is record b : a; end record; end;\n",
        "package p is type a is access integer; end;\n",
    };
    for (const char *text : replacements) {
        SCOPED_TRACE(text);
        // A unit of the same name takes the place of the one before, so the operators of the
        // previous p are given up here while q stays as it is.
        ASSERT_EQ(AnalyzeText("p.vhd", text), 1u) << Problems();
        ASSERT_EQ(AnalyzeText("n.vhd", "package n is constant c : string := \"aaa\"; end;\n"), 1u) << Problems();
    }
    // The scope of q is taken after the replacements, and the two checks on it differ: the listing
    // would notice a lost operation or a changed operand type, the loop would notice a token that
    // no longer belongs to its name.
    const VhdlScope *q = vhdl_file::GetLibrary("work", 1)->GetPrimUnit("q")->LocalScope();
    EXPECT_EQ(ImplicitOperations(q), kept);
    MapIterator iter;
    for (iter.First(q->DeclArea()); MapItem *item = iter.Item(); iter.Next()) {
        const VhdlIdDef *op = (const VhdlIdDef *)item->Value();
        if (op && op->IsPredefinedOperator()) {
            EXPECT_STREQ(VhdlNode::OperatorDesignator(op->GetOperatorToken()), op->Name());
        }
    }
    // An empty text is analysed here for its side effect: ProblemsOf() resets first, so every unit
    // goes, STANDARD included. That is why STANDARD and q both have to be analysed again before
    // they can be used.
    EXPECT_EQ(ProblemsOf(""), "");
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
    AnalyzeText("q.vhd", "package q is type e is (x, y); type v is array (natural range <>) of e; end;\n");
    // The expression needs several operations of q at once: "=", "/=" and "&" of the array v, and
    // "<" of the enumeration e for the single elements. An operator that could not be found for
    // its type would leave a message.
    AnalyzeText("d.vhd", "use work.q.all;\nentity d is port (a, b : in v(0 to 1); o : out boolean); end;\n"
                         "architecture rtl of d is begin o <= a = b and a & b /= b & a and a(0) < a(1); end;\n");
    EXPECT_EQ(Problems(), "");
}

// The implicit operations of a type that take the same arguments share them: an explicit
// declaration that hides one of them (its implicit operator goes) leaves the others their
// operand types and formals, a use reads them, and replacing the unit frees each list once.
TEST_F(VhdlIdentifiersTest, OperationsOfATypeKeepTheArgumentsTheyShare)
{
    // The second row declares "=" and minimum explicitly, and its expected listing is that of the
    // first row without just these two entries. Everything else, "/=" and maximum included, has to
    // keep both operands.
    const struct {
        const char *what;
        const char *declarations; // after type e is (x, y)
        const char *operations;
    } rows[] = {
        {"all implicit", "",
         "=(e,e)boolean /=(e,e)boolean <(e,e)boolean >(e,e)boolean <=(e,e)boolean >=(e,e)boolean "
         "minimum(e,e)e maximum(e,e)e to_string(e)string"},
        {"equality and minimum hidden",
         "function \"=\" (a, b : e) return boolean;\nfunction minimum (a, b : e) return e;\n",
         "/=(e,e)boolean <(e,e)boolean >(e,e)boolean <=(e,e)boolean >=(e,e)boolean maximum(e,e)e to_string(e)string"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
        // The row's declarations follow the type in the same package. An explicit operation
        // replaces a predefined one only in the region where the type was declared, so they could
        // not be moved to another unit.
        ASSERT_EQ(AnalyzeText("p.vhd", std::string("package p is\ntype e is (x, y);\n") + row.declarations + "end;\n", 3), 1u)
            << Problems();
        const VhdlScope *scope = vhdl_file::GetLibrary("work", 1)->GetPrimUnit("p")->LocalScope();
        EXPECT_EQ(ImplicitOperations(scope), row.operations);
        std::string formals;
        // GetItem gives one declaration stored under the name and GetNextSameKeyItem steps to the
        // others, so all overloads of maximum are visited, whereas FindLocal would answer one.
        for (const MapItem *item = scope->DeclArea()->GetItem("maximum"); item; item = scope->DeclArea()->GetNextSameKeyItem(item)) {
            const VhdlIdDef *op = (const VhdlIdDef *)item->Value();
            // The test for a predefined operation sits in the loop condition, so an explicit
            // maximum would contribute nothing to the text. The single predefined one contributes
            // "l:in r:in ", with the trailing blank; the mode number 318 is in.
            for (unsigned i = 0; op->IsPredefinedOperator() && i < op->NumOfArgs(); i++)
                formals += std::string(op->GetArg(i)->Name()) + (op->GetArg(i)->GetMode() == 318 ? ":in " : ":? ");
        }
        EXPECT_EQ(formals, "l:in r:in ");
        // Uses "/=", "<" and maximum, which both rows still have as predefined operations. In the
        // second row their shared operands are thus read after two of the operations that shared
        // them have gone.
        AnalyzeText("d.vhd", "use work.p.all;\nentity d is port (a, b : in e; o : out boolean; m : out e); end;\n"
                             "architecture rtl of d is begin o <= a /= b and a < b; m <= maximum(a, b); end;\n",
                    3);
        EXPECT_EQ(Problems(), "");
        // Package p is replaced while the unit that used it is still in the library. A list of
        // arguments that was given up twice, or too early, would come to light here.
        ASSERT_EQ(AnalyzeText("p.vhd", "package p is type e is range 0 to 1; end;\n", 3), 1u) << Problems();
    }
}

// In VHDL-2019 each scalar type declares the record type of its ranges: left and right of the
// type, and the direction; composite types, and earlier editions, declare none.
TEST_F(VhdlIdentifiersTest, ScalarTypesOf2019DeclareTheirRangeRecord)
{
    // The direction type goes in just before integer, which decides what each type can get:
    // integer and real come after it, boolean, bit and character before it. The search for the
    // place and the insertion work on separate copies of the text, so kStandard stays unchanged
    // for other tests.
    const std::string standard = std::string(kStandard).insert(std::string(kStandard).find("  type integer"),
                                                               "  type direction is (ascending, descending);\n");
    // The constant is declared with the type small_range_record, which no text declares. It can
    // only be resolved when the implicit record exists, and its value gives the fields in the
    // order left, right, direction.
    const char *const package = "package p is\n  type small is range 0 to 7;\n  type colour is (red, green);\n"
                                "  type pair is record a, b : bit; end record;\n  type bits is array (0 to 1) of bit;\n"
                                "  constant whole : small_range_record := (0, 7, ascending);\nend;\n";
    // "element:type ..." of the range record of a type; "-" when there is none.
    auto fields = [](const VhdlScope *scope, const char *type) {
        // The record is found by the type's name with "_range_record" added, so small has
        // small_range_record. A missing scope and a missing record both give "-".
        const VhdlIdDef *record = scope ? scope->FindLocal((std::string(type) + "_range_record").c_str()) : nullptr;
        if (!record) return std::string("-");
        // A declaration of that name that is not a record would be marked in the text rather than
        // skipped. For small the whole answer is "left:small right:small direction:direction".
        std::string text = record->IsRecordType() ? "" : "not a record: ";
        for (unsigned i = 0; i < record->NumOfElements(); i++) {
            const VhdlIdDef *element = record->GetElementAt(i);
            text += std::string(i ? " " : "") + element->Name() + ":" + element->Type()->Name();
        }
        return text;
    };
    // The newer edition comes first, then the older one. Since everything is reset in between, no
    // range record of the first round can be found in the second.
    for (const int dialect : {4, 3}) {
        SCOPED_TRACE(dialect);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        ASSERT_EQ(AnalyzeText("s.vhd", standard, dialect, "std"), 1u) << Problems();
        // The result is not asserted, because in dialect 3 the constant names a type that does not
        // exist there. The absence of messages is required in the branch for dialect 4 only.
        AnalyzeText("p.vhd", package, dialect);
        const VhdlScope *std_scope = vhdl_file::GetLibrary("std", 1)->GetPrimUnit("standard")->LocalScope();
        const VhdlScope *p_scope = vhdl_file::GetLibrary("work", 1)->GetPrimUnit("p")->LocalScope();
        if (dialect == 4) {
            EXPECT_EQ(Problems(), "");
            EXPECT_EQ(fields(std_scope, "integer"), "left:integer right:integer direction:direction");
            EXPECT_EQ(fields(std_scope, "real"), "left:real right:real direction:direction");
            EXPECT_EQ(fields(p_scope, "small"), "left:small right:small direction:direction");
            EXPECT_EQ(fields(p_scope, "colour"), "left:colour right:colour direction:direction");
            // The record has the operations of a record type.
            const std::string operations = ImplicitOperations(p_scope);
            // Checks two operations of the implicit record in the package's listing, with their
            // full profiles: equality over two records, and "," whose three arguments follow the
            // order of the three fields.
            EXPECT_NE(operations.find("=(small_range_record,small_range_record)boolean"), std::string::npos)
                << operations;
            EXPECT_NE(operations.find(",(small,small,direction)small_range_record"), std::string::npos) << operations;
        } else {
            EXPECT_EQ(fields(std_scope, "integer"), "-");
            EXPECT_EQ(fields(p_scope, "small"), "-");
        }
        // The type declared before the direction type, and composite types, get none.
        EXPECT_EQ(fields(std_scope, "boolean"), "-");
        EXPECT_EQ(fields(p_scope, "pair"), "-");
        EXPECT_EQ(fields(p_scope, "bits"), "-");
    }
}

// A package named env gives its tool and environment functions the operation codes that
// elaboration answers; the same functions in another package get none.
TEST_F(VhdlIdentifiersTest, PackageEnvGivesItsFunctionsTheirCodes)
{
    // Both packages get this same text after their name, so the name is the only difference that
    // could explain different codes.
    const char *const body = " is\n  function tool_type return string;\n  function tool_vendor return string;\n"
                             "  function tool_name return string;\n  function tool_edition return string;\n"
                             "  function tool_version return string;\n  function vhdl_version return string;\n"
                             "  function getenv (name : string) return string;\n  procedure stop;\nend;\n";
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
    // Both packages are stored in library std, next to STANDARD. The library is thus the same for
    // env and other, and only the package's name separates them.
    ASSERT_EQ(AnalyzeText("e.vhd", std::string("package env") + body + "package other" + body, 3, "std"), 1u)
        << Problems();
    // The order matters: the position in this array is added to 1150 to give the expected code.
    // The procedure stop is last because it is the one that gets no code.
    const char *const names[] = {"tool_type",    "tool_vendor",  "tool_name", "tool_edition",
                                 "tool_version", "vhdl_version", "getenv",    "stop"};
    VhdlLibrary *std_library = vhdl_file::GetLibrary("std", 1);
    for (unsigned i = 0; i < 8; i++) {
        SCOPED_TRACE(names[i]);
        const VhdlIdDef *in_env = std_library->GetPrimUnit("env")->LocalScope()->FindLocal(names[i]);
        const VhdlIdDef *in_other = std_library->GetPrimUnit("other")->LocalScope()->FindLocal(names[i]);
        ASSERT_TRUE(in_env && in_other);
        // tool_type is expected to answer 1150, getenv, the seventh name, 1156, and stop 0. A name
        // added to the array would have to be placed according to its code, and the bound 7 moved
        // with it.
        EXPECT_EQ(in_env->GetPragmaFunction(), i < 7 ? 1150 + i : 0u);
        EXPECT_EQ(in_other->GetPragmaFunction(), 0u);
    }
    EXPECT_EQ(Problems(), "");
}

// Package STANDARD from VHDL-2008 on: the edges of bit and boolean, and TO_STRING of its
// scalar types (none of its subtypes); none of them in VHDL-93.
TEST_F(VhdlIdentifiersTest, PackageStandardGivesBitAndBooleanTheirEdges)
{
    // The same list of operations is looked for in both editions, and the edition decides whether
    // each has to be there or has to be missing.
    for (const int dialect : {3, 0}) {
        SCOPED_TRACE(dialect);
        vhdl_file::Reset();
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, dialect, "std"), 1u) << Problems();
        // The listing is made from STANDARD itself, not from a package that uses it, since these
        // operations are declared next to the types they belong to.
        const std::string ops = ImplicitOperations(vhdl_file::GetLibrary("std", 1)->GetPrimUnit("standard")->LocalScope());
        const bool since2008 = dialect == 3;
        // Comparing the outcome of the search with the flag covers both directions in one
        // expectation: in dialect 3 a missing edge function fails, in dialect 0 a present one
        // does.
        for (const char *edge : {"rising_edge(bit)boolean", "falling_edge(bit)boolean", "rising_edge(boolean)boolean",
                                 "falling_edge(boolean)boolean"})
            EXPECT_EQ(ops.find(edge) != std::string::npos, since2008) << edge << "\n" << ops;
        // TO_STRING of each scalar type, of no subtype, and the two of REAL.
        for (const char *to_string : {"to_string(boolean)string", "to_string(bit)string", "to_string(integer)string",
                                      "to_string(real)string", "to_string(file_open_status)string",
                                      "to_string(real,natural)string", "to_string(real,string)string"})
            EXPECT_EQ(ops.find(to_string) != std::string::npos, since2008) << to_string << "\n" << ops;
        // The subtype natural shares the operations of its base type integer, so an entry of its
        // own would be a second operation for the same type. This has to hold in both editions,
        // which is why the flag plays no part.
        EXPECT_EQ(ops.find("to_string(natural)"), std::string::npos) << ops;
        // The blank after the parenthesis belongs to the search text: it would match a type whose
        // name begins with a blank followed by "universal".
        EXPECT_EQ(ops.find("to_string( universal"), std::string::npos) << ops;
        EXPECT_EQ(ops.find("minimum(integer,integer)integer") != std::string::npos, since2008) << ops;
    }
}

// Each overload of the name in the package: "arguments:marked" with the type of each argument.
std::string Marks(const VhdlScope *scope, const char *name)
{
    // FindAllLocal adds to a set given by the caller every declaration of the name that the scope
    // itself holds. The set is keyed by the address of the identifier, so each overload appears
    // once.
    Set ids(POINTER_HASH, 4);
    scope->FindAllLocal(name, ids);
    std::vector<std::string> overloads;
    SetIterator iter;
    for (iter.First(&ids); SetItem *item = iter.Item(); iter.Next()) {
        const VhdlIdDef *id = (const VhdlIdDef *)item->Key();
        std::string text;
        // Argument types are joined by commas without blanks, which keeps the blank free as the
        // separator between overloads. A function of an integer and a natural that exists in all
        // editions gives "integer,natural:all".
        for (unsigned i = 0; i < id->NumOfArgs(); i++) text += std::string(i ? "," : "") + id->GetArg(i)->Type()->Name();
        overloads.push_back(text + ":" + (id->IsVhdl2008Only() ? "2008" : "all"));
    }
    // Sorting makes the text independent of the order in which the set gives its members, so the
    // expected strings are in character order and not in the order of declaration.
    std::sort(overloads.begin(), overloads.end());
    std::string list;
    for (const std::string &overload : overloads) list += (list.empty() ? "" : " ") + overload;
    return list;
}

// Small versions of two IEEE packages are analysed into library ieee, and the declarations that
// VHDL-2008 added have to be marked by their profile, as the same name also has older overloads.
// The marks are then seen at work in lookups of two editions.
TEST_F(VhdlIdentifiersTest, StandardPackagesMarkWhatVhdl2008Added)
{
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
    ASSERT_EQ(AnalyzeText("l.vhd",
                          "package std_logic_1164 is\n"
                          "  type std_ulogic is ('U', 'X', '0', '1');\n"
                          "  type std_ulogic_vector is array (natural range <>) of std_ulogic;\n"
                          "  function \"and\" (l, r : std_ulogic_vector) return std_ulogic_vector;\n"
                          "  function \"and\" (l : std_ulogic_vector; r : std_ulogic) return std_ulogic_vector;\n"
                          "  function \"and\" (l : std_ulogic_vector) return std_ulogic;\n"
                          "  function to_string (v : std_ulogic_vector) return string;\n"
                          "end;\n"
                          "package numeric_bit is\n"
                          "  type unsigned is array (natural range <>) of bit;\n"
                          "  type signed is array (natural range <>) of bit;\n"
                          "  function to_signed (arg : integer; size : natural) return signed;\n"
                          "  function to_signed (arg : integer; size_res : signed) return signed;\n"
                          "  function resize (arg : unsigned; new_size : natural) return unsigned;\n"
                          "  function resize (arg, size_res : unsigned) return unsigned;\n"
                          "  function minimum (l, r : unsigned) return unsigned;\n"
                          "end;\n",
                          3, "ieee"),
              1u)
        << Problems();
    VhdlLibrary *ieee = vhdl_file::GetLibrary("ieee", 1);
    const VhdlScope *logic = ieee->GetPrimUnit("std_logic_1164")->LocalScope();
    const VhdlScope *numeric = ieee->GetPrimUnit("numeric_bit")->LocalScope();
    // The order of the expected text is that of the characters: a comma sorts before a colon, and
    // a colon before an underscore. That puts the overload of a vector and a single std_ulogic
    // first, the one of two vectors second and the one of a single vector last.
    EXPECT_EQ(Marks(logic, "\"and\""), "std_ulogic_vector,std_ulogic:2008 std_ulogic_vector,std_ulogic_vector:all "
                                        "std_ulogic_vector:2008");
    // The implicit one of std_ulogic and the declared one, which hides the implicit one of its type.
    EXPECT_EQ(Marks(logic, "to_string"), "std_ulogic:2008 std_ulogic_vector:2008");
    // Both overloads begin with an integer; the second argument decides the mark. A size given as
    // a natural belongs to all editions, a size taken from another vector only to VHDL-2008.
    EXPECT_EQ(Marks(numeric, "to_signed"), "integer,natural:all integer,signed:2008");
    EXPECT_EQ(Marks(numeric, "resize"), "unsigned,natural:all unsigned,unsigned:2008");
    // Lookups of VHDL-93 pass over the marked declarations; those of VHDL-2008 see them.
    for (const int dialect : {0, 3}) {
        SCOPED_TRACE(dialect);
        // The empty package is analysed only to make its edition the current one for the lookups
        // that follow. It goes into library work, so the scopes taken from library ieee stay
        // usable.
        ASSERT_EQ(AnalyzeText("q.vhd", "package q is end;\n", dialect), 1u);
        // Every declaration of minimum and of to_string in these packages is marked, so nothing is
        // left to find after a VHDL-93 text. The name to_signed also has an unmarked overload and
        // is found after either.
        EXPECT_EQ(numeric->FindLocal("minimum") != nullptr, dialect == 3);
        EXPECT_EQ(logic->FindLocal("to_string") != nullptr, dialect == 3);
        EXPECT_TRUE(numeric->FindLocal("to_signed"));
    }
}

// A mode view answers, for each record element it lists, a new copy of the mode it gives the
// element: a mode, or a view by name (of a record or of an array element); null for an
// element it does not list and for an element of another record.
TEST_F(VhdlIdentifiersTest, AModeViewAnswersCopiesOfTheModesOfItsElements)
{
    // Mode views belong to VHDL-2019, so STANDARD and the package are both analysed in dialect 4.
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 4, "std"), 1u) << Problems();
    ASSERT_EQ(AnalyzeText("p.vhd",
                          "package p is\n  type bus_t is record req, ack, spare : bit; end record;\n"
                          "  view master of bus_t is req : out; ack : in; spare : buffer; end view;\n"
                          "  type bus_array is array (0 to 1) of bus_t;\n"
                          "  type pair_t is record one : bus_t; many : bus_array; two : bit; end record;\n"
                          "  view pair_v of pair_t is one : view work.p.master; many : view (master); two : inout;\n"
                          "  end view;\nend;\n",
                          4),
              1u)
        << Problems();
    EXPECT_EQ(Problems(), "");
    // All four identifiers are fetched and checked before the table, because its rows ask bus and
    // pair for their elements while being built.
    const VhdlIdDef *master = Declared("p", "master"), *pair_v = Declared("p", "pair_v");
    const VhdlIdDef *bus = Declared("p", "bus_t"), *pair = Declared("p", "pair_t");
    ASSERT_TRUE(master && pair_v && bus && pair);
    // "class-tag mode view-name" of a copy; "-" for null.
    auto Text = [](const VhdlModeViewIndication *mode) -> std::string {
        // A plain mode leaves the view name empty, so its text ends in a blank, as in "213 340 ".
        // The first number tells the three kinds of answer apart in the table: 213 for a mode, 214
        // for a view given to a record element, 215 for a view given to the elements of an array.
        if (!mode) return "-";
        // The printed name is a character string that this lambda has to give back through
        // Strings::free once it has been copied into the result. Without a view name nothing is
        // printed and the pointer stays null.
        char *view = mode->GetViewName() ? VhdlTreeNode::PrettyPrintToString(mode->GetViewName()) : nullptr;
        const std::string text = std::to_string(mode->GetClassId() & 0xff) + " " + std::to_string(mode->GetMode()) +
                                 " " + (view ? view : "");
        Strings::free(view);
        return text;
    };
    // The element two belongs to pair_t, so asking master for it has to give null and not the mode
    // of some element in the same position. The number 582 stands in the mode column wherever a
    // view is given by name.
    const struct {
        const VhdlIdDef *view;
        const VhdlIdDef *element;
        const char *mode;
    } rows[] = {
        {master, bus->GetElement("req"), "213 340 "},       // out
        {master, bus->GetElement("ack"), "213 318 "},       // in
        {master, bus->GetElement("spare"), "213 296 "},     // buffer
        {master, pair->GetElement("two"), "-"},             // of another record
        {pair_v, pair->GetElement("one"), "214 582 work.p.master"},
        {pair_v, pair->GetElement("many"), "215 582 master"},
        {pair_v, pair->GetElement("two"), "213 320 "},      // inout
        {pair_v, nullptr, "-"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.view->Name()) + "." + (row.element ? row.element->Name() : "null"));
        // The caller owns what GetModeView returns, and it is a tree node, so it is released
        // through VhdlTreeNode::DeleteNode and not by a plain delete. The smart pointer also
        // releases it when an expectation fails.
        std::unique_ptr<VhdlModeViewIndication, void (*)(VhdlModeViewIndication *)> first(
            row.view->GetModeView(row.element), [](VhdlModeViewIndication *m) { VhdlTreeNode::DeleteNode(m); });
        // The second copy is requested while the first is still held. Only then does a difference
        // between the two addresses prove that they are separate nodes, as memory already released
        // could be handed out again.
        std::unique_ptr<VhdlModeViewIndication, void (*)(VhdlModeViewIndication *)> second(
            row.view->GetModeView(row.element), [](VhdlModeViewIndication *m) { VhdlTreeNode::DeleteNode(m); });
        EXPECT_EQ(Text(first.get()), row.mode);
        EXPECT_EQ(Text(second.get()), row.mode);
        // Rows that expect null are left out of the comparison of addresses, because there both
        // pointers are null and therefore equal.
        if (first) {
            EXPECT_NE(first.get(), second.get());
        }
    }
    // Other identifiers answer null.
    EXPECT_EQ(bus->GetModeView(bus->GetElement("req")), nullptr);
}

// A mode view declaration checks itself against the record it is of: each fault is reported
// where it is written and the unit is refused, its corrected twin (the first row) passes.
TEST_F(VhdlIdentifiersTest, ModeViewDeclarationsReportTheirFaults)
{
    const std::string head = "package p is\n"
                             "  type rec_t is record a, b : bit; c : string(1 to 2); end record;\n"
                             "  type arr_t is array (natural range <>) of rec_t;\n"
                             "  function res (v : arr_t) return rec_t;\n"
                             "  subtype rrec_t is res rec_t;\n"
                             "  subtype crec_t is rec_t;\n"
                             "  view ok of rec_t is a : in; b : out; c : inout; end view;\n"
                             "  type other_t is record a : bit; end record;\n"
                             "  view oth of other_t is a : in; end view;\n"
                             "  type nest_t is record r : rec_t; s : arr_t(0 to 1); end record;\n";
    const struct {
        const char *what;
        const char *views;  // from line 11 on
        const char *problems;  // "LINE ID text", one a line
    } rows[] = {
        {"every element listed once, of a type and of an unresolved subtype",
         "  view v of rec_t is a : in; b : buffer; c : inout; end view;\n"
         "  view w of crec_t is a, b, c : out; end view;\n"
         "  subtype pair_t is arr_t(0 to 1);\n"
         "  type outer_t is record p : pair_t; q : bit; end record;\n"
         "  view o of outer_t is p : view (ok); q : in; end view;\n"
         "  view n of nest_t is r : view ok; s : view (ok); end view;\n",
         ""},
        {"a view of a scalar type",
         "  view v of bit is a : in; end view;\n",
         "11 VHDL-1815 subtype indication of mode view 'v' shall denote an unresolved record type or subtype\n"},
        {"a view of an array type",
         "  view v of arr_t is a : in; end view;\n",
         "11 VHDL-1815 subtype indication of mode view 'v' shall denote an unresolved record type or subtype\n"},
        {"a view of a resolved record subtype",
         "  view v of rrec_t is a, b, c : in; end view;\n",
         "11 VHDL-1815 subtype indication of mode view 'v' shall denote an unresolved record type or subtype\n"},
        {"a view of a subtype of a resolved subtype",
         "  subtype srec_t is rrec_t;\n  view v of srec_t is a, b, c : in; end view;\n",
         "12 VHDL-1815 subtype indication of mode view 'v' shall denote an unresolved record type or subtype\n"},
        {"an element of mode linkage",
         "  view v of rec_t is\n    a : in;\n    b, c : linkage;\n  end view;\n",
         "13 VHDL-1818 mode of an element mode indication cannot be linkage in mode view 'v'\n"},
        {"an element left out",
         "  view v of rec_t is a : in; c : out; end view;\n",
         "11 VHDL-1816 mode for record element 'b' of record type 'rec_t' is not specified in mode view 'v'\n"},
        // One message per id and place: the first element left out is named.
        {"two elements left out",
         "  view v of crec_t is b : in; end view;\n",
         "11 VHDL-1816 mode for record element 'a' of record type 'rec_t' is not specified in mode view 'v'\n"},
        {"a name that is no element of the record",
         "  view v of rec_t is\n    a, b, c : in;\n    d : out;\n  end view;\n",
         "13 VHDL-1824 mode-view element 'd' is not an element of record type 'rec_t'\n"},
        {"a record element given a view of another record",
         "  view v of nest_t is r : view oth; s : view (ok); end view;\n",
         "11 VHDL-1819 type or subtype of record element 'r' is not compatible with the type or subtype of mode view "
         "'oth'\n"},
        {"an array element given a view of another element type",
         "  view v of nest_t is r : view ok; s : view (oth); end view;\n",
         "11 VHDL-1821 element type or subtype of record element 's' is not compatible with the type or subtype of "
         "mode view 'oth'\n"},
        {"a view named by a type",
         "  view v of nest_t is r : view rec_t; s : view (ok); end view;\n",
         "11 VHDL-1817 'rec_t' is not a mode view\n"},
        {"an array view for a scalar element",
         "  view v of rec_t is a : view (ok); b, c : in; end view;\n",
         "11 VHDL-1820 array mode view is specified for a non-array record element 'a'\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        // Declares bit and string, which the record types of the head are made of. Its own
        // messages would also enter the comparison below, so it has to be free of warnings and not
        // only pass.
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 4, "std"), 1u) << Problems();
        const unsigned passed = AnalyzeText("p.vhd", head + row.views + "end;\n", 4);
        std::string found;
        // Collects the messages directly instead of through Problems(), since the place of a fault
        // is part of what is tested and Problems() leaves the line out.
        for (const RecordedMessage &m : RecordedMessages())
            if ((m.type == MESSAGE_ERROR || m.type == MESSAGE_WARNING) && m.id != "VHDL-1284")
                found += std::to_string(LineFile::LineNumber(m.location)) + " " + m.id + " " + m.text + "\n";
        EXPECT_EQ(found, row.problems);
        // The first character of the expected text decides: an empty text means that the unit has
        // to be accepted, any other that it has to be refused. A fault reported while the unit
        // still passes would fail here.
        EXPECT_EQ(passed, *row.problems ? 0u : 1u);
    }
}

} // namespace

// The subprograms of one region against the declarations of their name: overloads stand
// beside each other, a homograph is refused unless it completes an earlier declaration, and a
// homograph of a predefined operator hides it. The types are known (package STANDARD first).
TEST_F(VhdlIdentifiersTest, SubprogramHomographsOfARegion)
{
    // Profiles are compared by base type, so a parameter of type natural repeats one of type
    // integer. Without an earlier declaration to complete, that is a homograph (VHDL-1005); a body
    // that does complete one, but names another subtype, fails on conformance (VHDL-1413). An
    // enumeration literal counts as a function without parameters, so x of type t collides with a
    // function x returning t and not with one returning integer.
    const struct {
        const char *what;
        const char *declarations;
        const char *problems;
    } rows[] = {
        {"two bodies of one profile", "function f (a : integer) return bit is begin return '0'; end;\n"
                                      "function f (b : integer) return bit is begin return '1'; end;\n",
         "VHDL-1005 a homograph of 'f' is already declared in this region\n"},
        {"parameters of one base type", "function f (a : integer) return bit is begin return '0'; end;\n"
                                        "function f (b : natural) return bit is begin return '1'; end;\n",
         "VHDL-1005 a homograph of 'f' is already declared in this region\n"},
        {"two procedures without parameters", "procedure q is begin end;\nprocedure q is begin end;\n",
         "VHDL-1005 a homograph of 'q' is already declared in this region\n"},
        {"a declaration given twice before its body", "function f (a : integer) return bit;\nfunction f (b : natural) return bit;\n"
                                                      "function f (a : integer) return bit is begin return '0'; end;\n",
         "VHDL-1005 a homograph of 'f' is already declared in this region\n"},
        {"a function of a literal's type without parameters", "type t is (x, y);\n"
                                                              "function x return t is begin return y; end;\n",
         "VHDL-1005 a homograph of 'x' is already declared in this region\n"},
        {"a function named like a signal", "signal f : bit;\nfunction f return bit is begin return '0'; end;\n",
         "VHDL-1223 'f' is already declared in this region\n"},
        {"a body whose parameter is of another subtype", "function f (a : integer) return bit;\n"
                                                         "function f (a : natural) return bit is begin return '0'; end;\n",
         "VHDL-1413 subprogram 'f' does not conform with its declaration\n"},
        // Neighbours that stand beside each other.
        {"overloads by parameter type", "function f (a : integer) return bit is begin return '0'; end;\n"
                                        "function f (a : bit) return bit is begin return a; end;\n"
                                        "function f (a, b : integer) return bit is begin return '0'; end;\n", ""},
        {"overloads by result type", "function f (a : integer) return bit is begin return '0'; end;\n"
                                     "function f (a : integer) return integer is begin return a; end;\n", ""},
        {"a function and a procedure of one parameter list",
         "function f (a : integer) return bit is begin return '0'; end;\nprocedure f (a : integer) is begin end;\n", ""},
        {"a literal and a function of another result type",
         "type t is (x, y);\nfunction x return integer is begin return 1; end;\n", ""},
        {"a literal and a function with a parameter", "type t is (x, y);\nfunction x (a : bit) return t is begin return y; end;\n",
         ""},
        {"a declaration, its body and an overload", "function f (a : integer) return bit;\n"
                                                    "function f (a : integer) return bit is begin return '0'; end;\n"
                                                    "function f (a : bit) return bit is begin return a; end;\n", ""},
        {"an explicit operator over the predefined one",
         "type t is (x, y);\nfunction \"=\" (l, r : t) return boolean is begin return true; end;\n", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        // Needed for the rows on natural and integer: only with STANDARD declared is it known that
        // the one is a subtype of the other.
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
        // Every row is placed in the declarative part of one architecture, so all its subprograms
        // belong to the same region, which is what makes two of them homographs at all.
        AnalyzeText("d.vhd", std::string("entity e is end;\narchitecture a of e is\n") + row.declarations + "begin end;\n", 3);
        std::string problems = Problems();
        EXPECT_EQ(problems, row.problems);
    }
}

// The same checks among many declarations of one name (a region's overloads are found by
// profile): the homograph or declaration of the very profile is the one found, at its line,
// wherever it stands among the others, and a declaration whose profile cannot be keyed (an
// unknown type) leaves the checks as they are. Forty types t0..t39 of literals ai, bi, one
// per line, then the rows' lines; the errors, warnings and "declared here" infos by line.
TEST_F(VhdlIdentifiersTest, SubprogramHomographsAmongManyOverloads)
{
    // The expected line numbers below are worked out for forty types; another count would shift
    // them.
    const int kTypes = 40;
    std::string types;
    for (int i = 0; i < kTypes; i++) types += "type t" + std::to_string(i) + " is (a" + std::to_string(i) + ", b" + std::to_string(i) + ");\n";
    // Line by line: function f (P : T) return bit, as a declaration or a body, for the types
    // from..to (counting down when from > to), parameter named y for the type numbered apart.
    auto Fs = [](int from, int to, unsigned body, int apart = -1, const std::string &type = "") {
        std::string lines;
        // The loop has no end condition of its own and stops after writing the line for the last
        // number, which lets it run in either direction. With equal bounds it writes one line:
        // Fs(20, 20, 1, 20) gives the body of f for t20 with its parameter named y.
        for (int i = from;; i += from <= to ? 1 : -1) {
            // A type given by name replaces the numbered one, so Fs(0, 0, 0, -1, "nosuch") gives
            // the declaration "function f (a : nosuch) return bit;". The number -1 for the type
            // set apart matches none, which leaves every parameter named a.
            lines += std::string("function f (") + (i == apart ? "y" : "a") + " : " +
                     (type.empty() ? "t" + std::to_string(i) : type) + ") return bit" +
                     (body ? std::string(" is begin return '0'; end;\n") : std::string(";\n"));
            if (i == to) break;
        }
        return lines;
    };
    std::string literals;
    for (int i = 0; i < kTypes; i++) literals += "type e" + std::to_string(i) + " is (x, y" + std::to_string(i) + ");\n";
    // One explicit "=" for each type, all under the same name, so that each has to replace the
    // predefined operator of its own type and leave those of the other thirty-nine alone.
    std::string operators;
    for (int i = 0; i < kTypes; i++)
        operators += "function \"=\" (l, r : t" + std::to_string(i) + ") return boolean is begin return true; end;\n";
    // Line 3 is the first type's, line 43 the first line after them.
    const struct {
        const char *what;
        std::string declarations;
        const char *problems;
    } rows[] = {
        {"a homograph of the 21st of 40 bodies", types + Fs(0, 39, 1) + Fs(20, 20, 1, 20),
         "83 VHDL-1005 a homograph of 'f' is already declared in this region\n63 VHDL-1259 'f' is declared here\n"},
        {"40 declarations, their bodies in reverse order", types + Fs(0, 39, 0) + Fs(39, 0, 1), ""},
        {"one of 40 bodies with a parameter named apart", types + Fs(0, 39, 0) + Fs(0, 39, 1, 20),
         "103 VHDL-1413 subprogram 'f' does not conform with its declaration\n63 VHDL-1259 'f' is declared here\n"},
        {"the 21st of 40 declarations given twice", types + Fs(0, 39, 0) + Fs(20, 20, 0) + Fs(0, 39, 1),
         "83 VHDL-1005 a homograph of 'f' is already declared in this region\n63 VHDL-1259 'f' is declared here\n"},
        {"a function of the 21st of 40 literals' types", literals + "function x return e20 is begin return y20; end;\n",
         "43 VHDL-1005 a homograph of 'x' is already declared in this region\n23 VHDL-1259 'x' is declared here\n"},
        {"40 literals and a function of another result type", literals + "function x return integer is begin return 1; end;\n", ""},
        // The predefined "=" of each type gives way, so that the comparison has one meaning.
        {"an explicit = of each of 40 types", types + operators + "constant c : boolean := a20 = b20;\n", ""},
        {"a homograph beside a profile of an unknown type", types + Fs(0, 0, 0, -1, "nosuch") + Fs(0, 39, 1) + Fs(20, 20, 1, 20),
         "84 VHDL-1005 a homograph of 'f' is already declared in this region\n64 VHDL-1259 'f' is declared here\n"
         "43 VHDL-1255 subprogram 'f' does not have a body\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
        // Clears whatever analysing STANDARD may have recorded, so that the collected lines can
        // only come from the architecture.
        ResetMessagePrinterForTest();
        AnalyzeText("d.vhd", "entity e is end;\narchitecture a of e is\n" + row.declarations + "begin end;\n", 3);
        std::string problems;
        // VHDL-1259 is let in by its id because it is an info and would be dropped by type. It
        // carries the line of the earlier declaration, which is how the test proves that the right
        // one among the forty was found.
        for (const RecordedMessage &m : RecordedMessages())
            if ((m.type == MESSAGE_ERROR || m.type == MESSAGE_WARNING || m.id == "VHDL-1259") && m.id != "VHDL-1284")
                problems += std::to_string(LineFile::LineNumber(m.location)) + " " + m.id + " " + m.text + "\n";
        EXPECT_EQ(problems, row.problems);
    }
    // A package of the forty types with f and an explicit "=" of each, their bodies in the
    // package body in reverse order: every declaration is given its body, no predefined "="
    // of the types stays, and the body again finds the declarations.
    std::string package = "package p is\n" + types + Fs(0, 39, 0), body = "package body p is\n" + Fs(39, 0, 1);
    // Adds an explicit "=" for each type to the package and its body to the package body. Neither
    // text is closed yet; "end;" is added where each is analysed.
    for (int i = 0; i < kTypes; i++) {
        const std::string t = "t" + std::to_string(i);
        package += "function \"=\" (l, r : " + t + ") return boolean;\n";
        body += "function \"=\" (l, r : " + t + ") return boolean is begin return true; end;\n";
    }
    vhdl_file::Reset();
    ResetMessagePrinterForTest();
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
    // In the second pass only the package body is analysed again, while the package stays. The
    // declarations then have to take their bodies from the new unit, and all the checks below are
    // repeated on them.
    for (int pass = 0; pass < 2; pass++) {
        SCOPED_TRACE(pass ? "the body again" : "the package and its body");
        if (!pass) {
            ASSERT_EQ(AnalyzeText("p.vhd", package + "end;\n", 3), 1u) << Problems();
        }
        ASSERT_EQ(AnalyzeText("b.vhd", body + "end;\n", 3), 1u) << Problems();
        EXPECT_EQ(Problems(), "");
        VhdlPrimaryUnit *p = vhdl_file::GetLibrary("work", 1)->GetPrimUnit("p");
        ASSERT_TRUE(p && p->LocalScope());
        for (const char *name : {"f", "\"=\""}) {
            Set declared(POINTER_HASH);
            p->LocalScope()->FindAllLocal(name, declared);
            unsigned with_body = 0;
            SetIterator iter;
            // Counts the declarations that have been given a body. Together with the size of the
            // set it shows that all forty were served and that the bodies did not add entries of
            // their own to the package's region.
            for (iter.First(&declared); iter.Item(); iter.Next())
                with_body += ((const VhdlIdDef *)iter.Item()->Key())->GetBody() ? 1u : 0u;
            EXPECT_EQ(declared.Size(), (unsigned)kTypes) << name;
            EXPECT_EQ(with_body, (unsigned)kTypes) << name;
        }
        // The blank in front gives the first entry the same shape as the rest. Searching for a
        // blank followed by "=(" then finds the operator "=" alone and cannot match the end of
        // "/=(" or "<=(".
        const std::string operations = " " + ImplicitOperations(p->LocalScope());
        EXPECT_EQ(operations.find(" =("), std::string::npos) << operations;
        // Only "=" was declared explicitly, so the predefined "/=" of the types has to be there
        // still. This also shows that the listing was not empty when "=" was not found in it.
        EXPECT_NE(operations.find(" /=(t20,t20)"), std::string::npos) << operations;
    }
}

// A package's subprogram and its body in the package body: the declaration stays the one
// visible, it is given the body, and an explicit "=" of the package's type leaves no predefined
// "=" beside it. Re-analysing either unit, then the reset, leave nothing dangling.
TEST_F(VhdlIdentifiersTest, ADeclarationIsGivenItsBody)
{
    // Contains an operator, a function and a procedure, so that the link from a declaration to its
    // body is checked for each sort of subprogram.
    const std::string package = "package p is\n  type t is (x, y);\n  function \"=\" (l, r : t) return boolean;\n"
                                "  function f (a : integer) return bit;\n  procedure q (a : integer);\nend;\n";
    const std::string body = "package body p is\n"
                             "  function \"=\" (l, r : t) return boolean is begin return true; end;\n"
                             "  function f (a : integer) return bit is begin return '0'; end;\n"
                             "  procedure q (a : integer) is begin end;\nend;\n";
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
    ASSERT_EQ(AnalyzeText("p.vhd", package, 3), 1u) << Problems();
    ASSERT_EQ(AnalyzeText("b.vhd", body, 3), 1u) << Problems();
    EXPECT_EQ(Problems(), "");
    VhdlPrimaryUnit *p = vhdl_file::GetLibrary("work", 1)->GetPrimUnit("p");
    ASSERT_TRUE(p && p->NumOfSecondaryUnits() == 1);
    // The package body is the package's only secondary unit, as asserted just before, so it is the
    // one at index 0.
    VhdlScope *body_scope = p->GetSecondaryUnitAt(0)->LocalScope();
    ASSERT_TRUE(body_scope);
    for (const char *name : {"f", "q", "\"=\""}) {
        SCOPED_TRACE(name);
        // Looked up by name in the package itself, so for "=" this also shows that the explicit
        // operator is what the name now finds and not the predefined one.
        VhdlIdDef *declared = Declared("p", name);
        ASSERT_TRUE(declared);
        EXPECT_FALSE(declared->IsPredefinedOperator());
        EXPECT_TRUE(declared->GetBody());
        // Inside the body the name still stands for the declaration alone.
        Set visible(POINTER_HASH);
        // The body's own scope holds no entry for the name, so the set stays empty. FindLocal
        // asked of the same scope nevertheless answers the package's declaration; calls inside the
        // body therefore see one subprogram and not a declaration beside its body.
        body_scope->FindAllLocal(name, visible);
        EXPECT_EQ(visible.Size(), 0u);
        EXPECT_EQ(body_scope->FindLocal(name), declared);
    }
    const std::string operations = " " + ImplicitOperations(p->LocalScope());
    EXPECT_EQ(operations.find(" =(t,t)"), std::string::npos) << operations;
    EXPECT_NE(operations.find(" /=(t,t)"), std::string::npos) << operations;
    // The body again: the old body goes and the declaration takes the new one.
    ASSERT_EQ(AnalyzeText("b.vhd", body, 3), 1u) << Problems();
    // The declaration is fetched again before it is asked. The scope of the first package body,
    // kept in a variable above, belongs to a unit that has been replaced and is not used from here
    // on.
    ASSERT_TRUE(Declared("p", "f"));
    EXPECT_TRUE(Declared("p", "f")->GetBody());
    // The package again, then its body.
    ASSERT_EQ(AnalyzeText("p.vhd", package, 3), 1u) << Problems();
    // Analysing the package again makes new declarations without bodies, so the package body has
    // to follow to complete them. The pointers taken from the earlier package are not used after
    // that point either.
    ASSERT_EQ(AnalyzeText("b.vhd", body, 3), 1u) << Problems();
    EXPECT_EQ(Problems(), "");
}

// Calls of a subprogram that its name alone denotes are associated with its parameters; a
// name of several declarations, or a function whose result a call might index, is left alone.
TEST_F(VhdlIdentifiersTest, CallsOfASoleSubprogramAssociateTheirActuals)
{
    // The names differ in what a call may mean: f, q and s have one declaration each, o has two,
    // and h can be called without any actual because its one parameter has a default.
    const std::string package = "package p is\n"
                                "  function f (x, y : integer) return integer;\n"
                                "  procedure q (a : integer; r : out integer);\n"
                                "  procedure s (v : bit_vector(1 downto 0));\n"
                                "  function o (x : integer) return integer;\n  function o (x : bit) return integer;\n"
                                "  function h (x : integer := 0) return bit_vector;\n"
                                "end;\n";
    // A parameter left out is reported by mode: VHDL-1081 for one that lacks a default, VHDL-1437
    // for one of mode out. The call o(1, 2, 3) has too many actuals for either o and still stays
    // silent, since the name is overloaded. The call h(1, 2) could be h without actuals with its
    // result indexed, so it is not counted either.
    const struct {
        const char *what;
        const char *statements;
        const char *problems;
    } rows[] = {
        {"a parameter named twice", "n := f(x => 1, x => 2);",
         "VHDL-1082 formal 'x' is already associated\nVHDL-1081 formal 'y' has no actual or default value\n"},
        {"a positional actual after a named one", "n := f(x => 1, 2);",
         "VHDL-1187 positional association cannot follow named association\n"},
        {"one actual too many", "n := f(1, 2, 3);", "VHDL-1311 'f' expects 2 arguments\n"},
        {"a parameter left out", "n := f(y => 1);", "VHDL-1081 formal 'x' has no actual or default value\n"},
        {"an out parameter left out", "q(1);", "VHDL-1437 formal 'r' of mode 'out' must have an associated actual\n"},
        {"a procedure called without actuals", "q;",
         "VHDL-1081 formal 'a' has no actual or default value\n"
         "VHDL-1437 formal 'r' of mode 'out' must have an associated actual\n"},
        {"a partial formal with open", "s(v(0) => '1', v(1) => open);",
         "VHDL-1346 partially associated formal 'v' cannot have actual 'open'\n"},
        // Neighbours that pass.
        {"named actuals in reverse order", "n := f(y => 2, x => 1); q(r => n, a => 1);", ""},
        {"partial formals once each", "s(v(0) => '1', v(1) => '0');", ""},
        {"an overloaded name", "n := o(1, 2, 3);", ""},
        {"a function whose defaults allow indexing its result", "b := h(1, 2);", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
        ASSERT_EQ(AnalyzeText("p.vhd", package, 3), 1u) << Problems();
        // The statement runs inside a process, as the variables n and b have to be visible to it.
        // Only the calls are faulty; what surrounds them is the same in every row, so it cannot
        // explain a difference.
        AnalyzeText("c.vhd",
                    std::string("use work.p.all;\nentity e is end;\narchitecture a of e is\nbegin\n  process\n"
                                "    variable n : integer;\n    variable b : bit;\n  begin\n    ") +
                        row.statements + "\n    wait;\n  end process;\nend;\n",
                    3);
        EXPECT_EQ(Problems(), row.problems);
    }
    // Inside the package body the calls reach the declarations, their bodies linked, and a
    // function may call itself.
    vhdl_file::Reset();
    // Starts afresh after the last row, whose package p would otherwise still be in the library
    // under the same name.
    ResetMessagePrinterForTest();
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
    // Package and body come in one text, and the call names its actual, so the body being analysed
    // must already reach the parameter x through the declaration. Were declaration and body
    // counted as two subprograms of that name, the call would not be checked at all.
    ASSERT_EQ(AnalyzeText("p.vhd", "package p is function f (x : integer) return integer; end;\n"
                                   "package body p is\n  function f (x : integer) return integer is\n  begin\n"
                                   "    if x = 0 then return 1; end if;\n    return f(x => x - 1);\n  end;\nend;\n",
                          3),
              1u);
    EXPECT_EQ(Problems(), "");
}

// A name is found in the regions around its use, nearest first, and through the use clauses of
// each: what one region declares or makes visible is not seen from its neighbours, whatever was
// looked up before; an indexed name is a call only where a subprogram is all it denotes.
TEST_F(VhdlIdentifiersTest, NamesAreFoundInTheRegionsAroundTheirUse)
{
    // Every name is judged with a STANDARD that has these.
    const std::string standard = std::string(kStandard).insert(
        std::string(kStandard).rfind("end;"), "  type bit_vector is array (natural range <>) of bit;\n"
                                              "  type time is range 0 to 1000 units fs; end units;\n");
    // The constant c and the function f are reachable only through a use clause, which lets each
    // row decide in which region they become visible.
    const std::string package = "package p is\n  constant c : integer := 1;\n"
                                "  function f (x, y : integer) return bit;\nend;\n";
    // Each row uses a name where it is visible and, in the rows on scope, again where it is not,
    // so one message proves both. In the loop row j is read after the inner loop and i after the
    // outer one, which gives the messages in that order. In the last two rows the same f(0) is a
    // call with one actual missing, or an element of the signal that hides the function.
    const struct {
        const char *what;
        const char *declarations;  // of the architecture
        const char *processes;
        const char *problems;
    } rows[] = {
        {"a use clause of one process", "",
         "process\n  use work.p.all;\n  variable n : integer;\nbegin\n  n := c;\n  wait;\nend process;\n"
         "process\n  variable n : integer;\nbegin\n  n := c;\n  wait;\nend process;\n",
         "VHDL-1241 'c' is not declared\n"},
        {"a use clause of a subprogram", "",
         "process\n  variable n : integer;\n  procedure q is\n    use work.p.all;\n  begin\n    n := c;\n  end;\n"
         "begin\n  q;\n  n := c;\n  wait;\nend process;\n",
         "VHDL-1241 'c' is not declared\n"},
        {"a loop parameter after its loop", "",
         "process\n  variable n : integer;\nbegin\n  for i in 0 to 1 loop\n    for j in 0 to 1 loop\n"
         "      n := i + j;\n    end loop;\n    n := j;\n  end loop;\n  n := i;\n  wait;\nend process;\n",
         "VHDL-1241 'j' is not declared\nVHDL-1241 'i' is not declared\n"},
        {"a variable of one process beside a signal", "signal s : bit;\n",
         "process\n  variable s : integer;\nbegin\n  s := 1;\n  wait;\nend process;\n"
         "process\nbegin\n  s <= '1';\n  wait;\nend process;\n",
         ""},
        {"an indexed name that calls the function alone", "",
         "process\n  use work.p.all;\n  variable b : bit;\nbegin\n  b := f(0);\n  wait;\nend process;\n",
         "VHDL-1081 formal 'y' has no actual or default value\n"},
        {"an indexed name of an array hiding the function", "signal f : bit_vector(0 to 1);\n",
         "process\n  use work.p.all;\n  variable b : bit;\nbegin\n  b := f(0);\n  wait;\nend process;\n",
         ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        // The extended STANDARD is what makes the undeclared names of the rows count as faults;
        // the plain kStandard lacks bit_vector and time.
        ASSERT_EQ(AnalyzeText("s.vhd", standard, 3, "std"), 1u) << Problems();
        ASSERT_EQ(AnalyzeText("p.vhd", package, 3), 1u) << Problems();
        // The processes of a row are neighbours in one architecture, so a name found for the first
        // one would be found for the second as well if lookups were remembered without regard to
        // the region.
        AnalyzeText("c.vhd",
                    std::string("entity e is end;\narchitecture a of e is\n") + row.declarations + "begin\n" +
                        row.processes + "end;\n",
                    3);
        EXPECT_EQ(Problems(), row.problems);
    }
}

// A closed region gives back the room its table grew to: a package of n constants (sizes at
// and past the steps of the table's growth) and three overloads of f is read by an architecture
// after it closed, every constant found, each overload chosen by its operand, a name the package
// lacks reported; the package's own table lists its declarations in order (after the names of
// its context), f newest first.
TEST_F(VhdlIdentifiersTest, AClosedRegionFindsEveryDeclaration)
{
    // Every name is judged with a STANDARD that has these.
    const std::string standard = std::string(kStandard).insert(
        std::string(kStandard).rfind("end;"), "  type bit_vector is array (natural range <>) of bit;\n"
                                              "  type time is range 0 to 1000 units fs; end units;\n");
    // Everything is built anew for each size, so each package's table grows from nothing to the
    // size in question and is then closed.
    for (unsigned n : {1u, 2u, 6u, 12u, 13u, 28u, 29u, 60u, 61u, 200u}) {
        SCOPED_TRACE(n);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        ASSERT_EQ(AnalyzeText("s.vhd", standard, 3, "std"), 1u) << Problems();
        std::string package = "package p is\n";
        // Gathers one assignment per constant for the process of the second text, so every
        // constant is looked up from outside after the package has been closed.
        std::string reads;
        for (unsigned i = 0; i < n; i++) {
            package += "  constant k" + std::to_string(i) + " : integer := " + std::to_string(i) + ";\n";
            reads += "    v := k" + std::to_string(i) + ";\n";
        }
        package += "  function f (a : integer) return bit;\n  function f (a : bit) return bit;\n"
                   "  function f (a : boolean) return bit;\nend;\n";
        ASSERT_EQ(AnalyzeText("p.vhd", package, 3), 1u) << Problems();
        // Besides the constants the process calls f with an integer, a bit and a boolean, and
        // finally reads k followed by n, which is one past the last constant.
        AnalyzeText("a.vhd",
                    "use work.p.all;\nentity e is end;\narchitecture a of e is\nbegin\n  process\n"
                    "    variable v : integer;\n    variable b : bit;\n  begin\n" + reads +
                        "    b := f(1);\n    b := f('1');\n    b := f(true);\n    v := k" + std::to_string(n) +
                        ";\n    wait;\n  end process;\nend;\n",
                    3);
        // Exactly one message is allowed. With n equal to 2 the constants are k0 and k1, and only
        // k2 is reported; a constant lost when the table was closed would add a line of its own.
        EXPECT_EQ(Problems(), "VHDL-1241 'k" + std::to_string(n) + "' is not declared\n");
        const VhdlScope *scope = vhdl_file::GetLibrary("work", 1)->GetPrimUnit("p")->LocalScope();
        ASSERT_NE(scope, nullptr);
        std::string order, expected;
        MapIterator iter;
        // Entries without an identifier are skipped; the remaining names are joined with a blank
        // after each, the last one included, which the expected text repeats.
        for (iter.First(scope->DeclArea()); MapItem *item = iter.Item(); iter.Next())
            if (const VhdlIdDef *id = (const VhdlIdDef *)item->Value()) order += std::string(id->Name()) + " ";
        expected = "std work p ";
        for (unsigned i = 0; i < n; i++) expected += "k" + std::to_string(i) + " ";
        EXPECT_EQ(order, expected + "f f f ");
        std::string overloads;
        // Follows the chain of entries with the same key. The overloads were declared for integer,
        // bit and boolean, and the chain gives them in reverse, so the first one answered is the
        // last one declared.
        for (const MapItem *item = scope->DeclArea()->GetItem("f"); item; item = scope->DeclArea()->GetNextSameKeyItem(item))
            overloads += ((const VhdlIdDef *)item->Value())->GetArg(0)->Type()->Name() + std::string(" ");
        EXPECT_EQ(overloads, "boolean bit integer ");
    }
}

// A wait statement, written or in a called procedure, is refused in a function and in a process
// with a sensitivity list; a procedure that waits may be declared anywhere and called from a
// process without one.
TEST_F(VhdlIdentifiersTest, WaitStatementsReachTheirCallers)
{
    // The two messages are shared by several rows: it makes no difference to the text of the fault
    // whether the wait is written in the function or process itself or reached through a call.
    const char *const kFunction = "VHDL-1433 wait statement is not allowed inside a function\n";
    const char *const kSensitive = "VHDL-1195 process cannot have both a wait statement and a sensitivity list\n";
    // The row with procedure v passes the fact on through two calls, from w to v and from v to f.
    // The last row declares a waiting procedure inside a process with a sensitivity list without
    // calling it, which shows that the call is at fault and not the declaration.
    const struct {
        const char *what;
        const char *declarations, *statements;
        const char *problems;
    } rows[] = {
        {"a wait in a function", "function f return integer is begin wait for 1 ns; return 1; end;\n", "", kFunction},
        {"a waiting procedure called from a function",
         "function f return integer is begin w(1 ns); return 1; end;\n", "", kFunction},
        {"a waiting procedure called through another", "procedure v is begin w(1 ns); end;\n"
                                                       "function f return integer is begin v; return 1; end;\n",
         "", kFunction},
        {"a wait in a process with a sensitivity list", "", "process (s) begin wait for 1 ns; end process;\n", kSensitive},
        {"a waiting procedure called from such a process", "", "process (s) begin w(1 ns); end process;\n", kSensitive},
        {"two waits in a function, reported once", "function f return integer is begin wait; wait; return 1; end;\n", "",
         kFunction},
        // Neighbours that pass.
        {"a waiting procedure called from a process", "", "process begin w(1 ns); end process;\n", ""},
        {"a procedure without wait called from a function", "procedure v is begin end;\n"
                                                            "function f return integer is begin v; return 1; end;\n",
         "", ""},
        {"a waiting procedure declared in a process with a sensitivity list", "",
         "process (s) procedure v is begin wait for 1 ns; end; begin end process;\n", ""},
    };
    // The declaration of w says nothing about waiting; only its body does. The body therefore has
    // to be analysed before the callers, and their checks have to reach it through the declaration
    // that the use clause makes visible.
    const std::string package = "package p is procedure w (t : time); end;\n"
                                "package body p is procedure w (t : time) is begin wait for t; end; end;\n";
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
        ASSERT_EQ(AnalyzeText("p.vhd", package, 3), 1u) << Problems();
        // Declarations and process go into one architecture that sees w through the use clause and
        // has the signal s for the sensitivity lists.
        AnalyzeText("c.vhd",
                    std::string("use work.p.all;\nentity e is end;\narchitecture a of e is\n  signal s : bit;\n") +
                        row.declarations + "begin\n" + row.statements + "end;\n",
                    3);
        EXPECT_EQ(Problems(), row.problems);
    }
}

// Each actual against its formal: the class a parameter needs, what a port of its mode may be
// given and the modes in which the actual's object may be read or updated, per edition; the
// actual's object is marked used or assigned. Names that denote nothing known stay silent.
TEST_F(VhdlIdentifiersTest, ActualsAreCheckedAgainstTheirFormals)
{
    // The entity has one port of each mode, which lets a row change a single actual and keep the
    // other four legal. The package adds a signal parameter of mode out and a file parameter, to
    // test the class of an actual apart from its mode.
    const std::string sub = "entity sub is\n  generic (g : integer := 0);\n"
                            "  port (a : in bit; c : out bit; d : inout bit; e : buffer bit; k : linkage bit);\nend;\n"
                            "package p is\n  function f (b : bit) return bit;\n  function h (n : integer) return bit;\n"
                            "  procedure ds (signal s : out bit);\n  procedure fv (file t : std.standard.text);\nend;\n";
    // In VHDL-93 reading the output port o gives two messages, one about the two modes and one
    // about the read. Given to a buffer port, o brings only the message about the modes, as that
    // does not count as a read. The same associations pass in dialect 3. A row with nosuch as its
    // actual is silent because that name denotes nothing known.
    const struct {
        const char *what;
        int dialect;
        const char *statements;
        const char *problems;
    } rows[] = {
        {"a buffer port given a literal", 3, "u : entity work.sub port map (a => x, c => y, d => z, e => '1', k => x);",
         "VHDL-1318 actual of formal buffer port 'e' cannot be an expression\n"},
        {"an output port given a call", 3, "u : entity work.sub port map (a => x, c => f(y), d => z, e => y, k => x);",
         "VHDL-1406 output designator 'c' cannot contain an actual type-conversion\n"},
        {"a generic given a signal", 3, "u : entity work.sub generic map (g => n) port map (x, y, z, y, x);",
         "VHDL-1407 actual expression for generic 'g' cannot reference a signal\n"},
        {"a linkage port read", 3, "u : entity work.sub port map (a => l, c => y, d => z, e => y, k => x);",
         "VHDL-1336 formal port 'a' of mode 'in' cannot be associated with actual port 'l' of mode 'linkage'\n"
         "VHDL-1326 cannot read or update 'linkage' object 'l'\n"},
        {"an output port read in VHDL-93", 0, "u : entity work.sub port map (a => o, c => y, d => z, e => y, k => x);",
         "VHDL-1336 formal port 'a' of mode 'in' cannot be associated with actual port 'o' of mode 'out'\n"
         "VHDL-1359 'o' with mode 'out' cannot be read\n"},
        {"an output port given to an inout one in VHDL-93", 0,
         "u : entity work.sub port map (a => x, c => y, d => o, e => y, k => x);",
         "VHDL-1336 formal port 'd' of mode 'inout' cannot be associated with actual port 'o' of mode 'out'\n"
         "VHDL-1359 'o' with mode 'out' cannot be read\n"},
        {"an output port given to a buffer one in VHDL-93", 0,
         "u : entity work.sub port map (a => x, c => y, d => z, e => o, k => x);",
         "VHDL-1336 formal port 'e' of mode 'buffer' cannot be associated with actual port 'o' of mode 'out'\n"},
        {"an input port updated by a signal parameter", 3, "process begin ds(i); wait; end process;",
         "VHDL-1358 'i' with mode 'in' cannot be updated\n"},
        {"a signal for a file parameter", 3, "process begin fv(x); wait; end process;",
         "VHDL-1319 actual x of formal t must be a file\n"},
        // Neighbours that pass.
        {"an output port read from VHDL-2008", 3, "u : entity work.sub port map (a => o, c => y, d => o, e => y, k => x);",
         ""},
        {"an output port given to a buffer one from VHDL-2008", 3,
         "u : entity work.sub port map (a => x, c => y, d => z, e => o, k => x);", ""},
        {"a conversion for an inout port, record elements and slices", 3,
         "u : entity work.sub port map (a => r.a, c => r.b, d => f(z), e => v(0), k => l);", ""},
        {"an input port given a call of an overloaded or unknown name", 3,
         "u : entity work.sub port map (a => h(1), c => nosuch, d => z, e => y, k => x);", ""},
        {"a signal parameter given a signal port", 3, "process begin ds(o); ds(r.a); ds(v(1)); wait; end process;", ""},
        // A variable given to a call of a name nothing declares, or of the package's own name,
        // which its use clause does not make a callee: only the procedure's actual is judged.
        {"calls of no subprogram beside one in VHDL-93", 0,
         "process variable w : bit; begin nosuch(w); p(w); ds(w); wait; end process;",
         "VHDL-1319 actual w of formal s must be a signal\n"},
        {"calls of no subprogram beside one from VHDL-2008", 3,
         "process variable w : bit; begin nosuch(w); p(w); ds(w); wait; end process;",
         "VHDL-1319 actual w of formal s must be a signal\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        // All three texts of a row are analysed in the same edition, for the rules on reading an
        // output port depend on it.
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, row.dialect, "std"), 1u) << Problems();
        ASSERT_EQ(AnalyzeText("p.vhd", sub, row.dialect), 1u) << Problems();
        // The ports i, o and l of top supply actuals of mode in, out and linkage; the signals x, y
        // and z have no mode and suit any port. The record r and the vector v are there for the
        // rows that associate an element.
        AnalyzeText("c.vhd",
                    std::string("use work.p.all;\nentity top is port (i : in bit; o : out bit; l : linkage bit); end;\n"
                                "architecture a of top is\n  type rt is record a, b : bit; end record;\n"
                                "  signal r : rt;\n  signal x, y, z : bit;\n  signal n : integer;\n"
                                "  signal v : bit_vector(1 downto 0);\nbegin\n  ") +
                        row.statements + "\nend;\n",
                    row.dialect);
        EXPECT_EQ(Problems(), row.problems);
    }
    // The actuals' objects carry the marks of their formals' modes.
    vhdl_file::Reset();
    // This last part runs without package STANDARD and asks the identifiers of top directly rather
    // than reading messages.
    ResetMessagePrinterForTest();
    ASSERT_EQ(AnalyzeText("p.vhd", sub, 3), 1u) << Problems();
    ASSERT_EQ(AnalyzeText("c.vhd", "entity top is port (i : in bit; o : out bit; q : inout bit); end;\n"
                                   "architecture a of top is\nbegin\n"
                                   "  u : entity work.sub port map (a => i, c => o, d => q, e => open, k => open);\nend;\n",
                          3),
              1u)
        << Problems();
    const VhdlIdDef *i = Declared("top", "i"), *o = Declared("top", "o"), *q = Declared("top", "q");
    ASSERT_TRUE(i && o && q);
    // The pairs are used and assigned, for i, o and q in turn. A port of mode in reads its actual,
    // giving 1 and 0; out updates it, giving 0 and 1; inout does both, giving 1 and 1. The two
    // ports left open have no object to mark.
    EXPECT_EQ(std::vector<unsigned>({i->IsUsed(), i->IsAssigned(), o->IsUsed(), o->IsAssigned(), q->IsUsed(), q->IsAssigned()}),
              std::vector<unsigned>({1, 0, 0, 1, 1, 1}));
}

// An alias answers through what its name denotes: a slice of a signal is a signal with the
// alias's own subtype, an alias of a constant or a type answers as they do, an alias of an
// external name keeps the name's class and is of the subtype it gives; a chain forwards link
// by link up to its bound.
TEST_F(VhdlIdentifiersTest, AliasesAnswerThroughWhatTheyStandFor)
{
    // STANDARD supplies bit and string, and also the overloaded "and" that one of the aliases
    // names without a signature.
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
    ASSERT_EQ(AnalyzeText("p.vhd",
                          "package p is\n  signal s : bit_vector(7 downto 0);\n  constant c : integer := 1;\n"
                          "  alias s2 : bit is s(3);\n  alias whole is s;\n  alias c2 is c;\n"
                          "  alias word is string;\n  alias e is << signal .top.x : bit >>;\n"
                          "  alias f is std.standard.\"and\";\nend;\n",
                          3),
              1u)
        << Problems();
    const VhdlIdDef *s = Declared("p", "s"), *s2 = Declared("p", "s2"), *whole = Declared("p", "whole"),
                    *c2 = Declared("p", "c2"), *word = Declared("p", "word"), *e = Declared("p", "e"),
                    *f = Declared("p", "f");
    ASSERT_TRUE(s && s2 && whole && c2 && word && e && f);
    // The type is fetched from STANDARD so that the rows can compare addresses: an alias with a
    // subtype of its own has to answer this very identifier as its type.
    const VhdlIdDef *bit = vhdl_file::GetLibrary("std", 1)->GetPrimUnit("standard")->LocalScope()->FindLocal("bit");
    // Without a target an alias is taken as locally static.
    const struct {
        const char *what;
        const VhdlIdDef *alias;
        // The alias of an external name has no target to forward to and still answers as a signal,
        // from the class written in the name. The alias of "and" finds several operators and no
        // signature to choose by, so it has neither target nor type.
        std::vector<unsigned> answers;  // IsSignal, IsConstant, IsType, IsArrayType, GetObjectClass, IsLocallyStatic
        const VhdlIdDef *target, *type;
    } rows[] = {
        {"a bit of a signal", s2, {1, 0, 0, 0, 0, 0}, s, bit},
        {"a whole signal", whole, {1, 0, 0, 0, 0, 0}, s, s->Type()},
        {"a constant", c2, {0, 1, 0, 0, 0, 0}, Declared("p", "c"), Declared("p", "c")->Type()},
        {"a type", word, {0, 0, 1, 1, 0, 0}, word->GetAliasTarget(), nullptr},
        {"an external signal", e, {1, 0, 0, 0, 358, 1}, nullptr, bit},
        {"an overloaded operator without signature", f, {0, 0, 0, 0, 0, 1}, nullptr, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(std::vector<unsigned>({row.alias->IsSignal(), row.alias->IsConstant(), row.alias->IsType(),
                                         row.alias->IsArrayType(), row.alias->GetObjectClass(),
                                         row.alias->IsLocallyStatic()}),
                  row.answers);
        // For the alias of a type this compares the answer with itself, as the table takes its
        // target from the alias. That the target exists and is an array type is asserted
        // separately after the loop.
        EXPECT_EQ(row.alias->GetAliasTarget(), row.target);
        EXPECT_EQ(row.alias->Type(), row.type);
    }
    EXPECT_TRUE(word->GetAliasTarget() && word->GetAliasTarget()->IsArrayType());
    // Asks the alias of a single bit for its entity class and expects the class of the whole
    // signal.
    EXPECT_EQ(s2->GetEntityClass(), s->GetEntityClass());
    EXPECT_EQ(Problems(), "");
    // Chains of 1,000 links answer; a longer chain is refused once at its first alias past the
    // bound, however long it goes on (questions would otherwise pass 1,000 links at each alias).
    const struct {
        unsigned links;
        const char *problems;
    } chains[] = {
        {1000, ""},
        {1001, "VHDL-1252 stack overflow from recursion of 'a1001'; limit of 1000 was exceeded\n"},
        {20000, "VHDL-1252 stack overflow from recursion of 'a1001'; limit of 1000 was exceeded\n"},
    };
    for (const auto &chain : chains) {
        SCOPED_TRACE(chain.links);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        // Each alias names the one before it, and a1 names the signal. The alias numbered i is
        // therefore i links away from s: a1000 is just within the bound, a1001 is the first one
        // past it.
        std::string text = "package q is\n  signal s : bit;\n  alias a1 is s;\n";
        for (unsigned i = 2; i <= chain.links; i++)
            text += "  alias a" + std::to_string(i) + " is a" + std::to_string(i - 1) + ";\n";
        const unsigned units = AnalyzeText("q.vhd", text + "end;\n", 3);
        EXPECT_EQ(Problems(), chain.problems);
        // A chain that is refused ends its round here, as the package need not be available for
        // the lookups that follow.
        if (*chain.problems) continue;
        ASSERT_EQ(units, 1u);
        const VhdlIdDef *last = Declared("q", ("a" + std::to_string(chain.links)).c_str());
        ASSERT_TRUE(last);
        // Asks the far end of the chain, whose answer has to come through all 1,000 links, and
        // then an alias close to the signal. The check of the messages afterwards shows that
        // merely asking records nothing while the bound is kept.
        EXPECT_EQ(last->IsSignal(), 1u);
        EXPECT_EQ(Declared("q", "a2")->IsSignal(), 1u);
        EXPECT_EQ(Problems(), "");
    }
}

// The signature of an alias of an overloaded name is the profile of one of the subprograms or
// literals of that name visible where it is written: among many overloads, through a use
// clause, before and after the overload it names is declared, and beside a profile of a
// generic type, which fits every signature.
TEST_F(VhdlIdentifiersTest, AliasSignaturesFindTheirProfileAmongManyOverloads)
{
    // The line numbers expected below are worked out for this count.
    const int kTypes = 40;
    std::string types, overloads, aliases;
    // Each type is an integer type of its own, so forty overloads of g differ in their only
    // parameter, and each alias picks one of them by its signature: "alias a3 is g [t3];" has to
    // find the g declared for t3.
    for (int i = 0; i < kTypes; i++) {
        const std::string t = "t" + std::to_string(i);
        types += "  type " + t + " is range 0 to " + std::to_string(i + 1) + ";\n";
        overloads += "  procedure g (a : " + t + ");\n";
        aliases += "  alias a" + std::to_string(i) + " is g [" + t + "];\n";
    }
    // Line 2 is the first type's; lines 42 and 82 the first after the types and the overloads.
    const struct {
        const char *what;
        std::string prologue, declarations;
        const char *problems;
    } rows[] = {
        {"an alias of each of 40 overloads", "", types + overloads + aliases, ""},
        {"a signature of two parameters and one of a result among 40 overloads of one",
         "", types + overloads + "  alias x is g [t1, t2];\n  alias y is g [t1 return t1];\n" + aliases,
         "82 VHDL-1146 'g' has 0 possible matching identifiers\n83 VHDL-1146 'g' has 0 possible matching identifiers\n"},
        {"an alias before and after the overload it names",
         "", types + "  procedure g (a : t0);\n  alias x is g [t1];\n  alias x2 is g [t0];\n  alias x3 is g [t0];\n"
                     "  procedure g (a : t1);\n  alias y is g [t1];\n  alias z is g [t0];\n  alias z2 is g [t1];\n",
         "43 VHDL-1146 'g' has 0 possible matching identifiers\n"},
        {"overloads of a used package beside those of the region",
         "package q is\n" + types + "  procedure g (a : t0);\nend;\n",
         "  use work.q.all;\n  procedure g (a : t1);\n  alias x is g [t0];\n  alias y is g [t1];\n  alias z is g [t2];\n"
         "  procedure g (a : t2);\n  alias w is g [t2];\n  alias v is g [t0];\n",
         "6 VHDL-1146 'g' has 0 possible matching identifiers\n"},
        {"a profile of a generic type beside one of a known type", "",
         "  generic (type gt);\n" + types + "  procedure g (a : gt);\n  procedure g (a : t0);\n  alias x is g [t0];\n"
         "  alias y is g [t1];\n",
         ""},
    };
    // With bit_vector and time a name that nothing visible declares denotes nothing: the
    // signatures are judged.
    std::string standard = kStandard;
    // Replaces everything from the last "end;" on, so the two types go inside the package and the
    // closing line is written again after them.
    standard.replace(standard.rfind("end;"), std::string::npos,
                     "  type bit_vector is array (natural range <>) of bit;\n"
                     "  type time is range 0 to 1000 units fs; end units;\nend;\n");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        ASSERT_EQ(AnalyzeText("s.vhd", standard, 3, "std"), 1u) << Problems();
        // Only the row with a used package has a prologue; it has to be stored before the text
        // that names it in a use clause.
        if (!row.prologue.empty()) {
            ASSERT_EQ(AnalyzeText("q.vhd", row.prologue, 3), 1u) << Problems();
        }
        ResetMessagePrinterForTest();
        AnalyzeText("d.vhd", "package p is\n" + row.declarations + "end;\n", 3);
        std::string problems;
        for (const RecordedMessage &m : RecordedMessages())
            if ((m.type == MESSAGE_ERROR || m.type == MESSAGE_WARNING) && m.id != "VHDL-1284")
                problems += std::to_string(LineFile::LineNumber(m.location)) + " " + m.id + " " + m.text + "\n";
        EXPECT_EQ(problems, row.problems);
    }
}

// A type mark that two use clauses make potentially visible conflicts wherever it is asked for:
// after the second use clause of a region whose earlier declarations found one type, in the
// processes below that region and in a process with a use clause of its own, not where a
// block declares the name itself.
TEST_F(VhdlIdentifiersTest, TypeMarksOfTwoUseClausesConflictWhereverAsked)
{
    const std::string packages = "package q1 is type t is range 0 to 1; end;\npackage q2 is type t is range 0 to 3; end;\n"
                                 "use work.q1.all;\nentity e is port (a : in t; b : in t); end;\n";
    const struct {
        const char *what;
        std::string architecture;
        const char *conflicts;  // the lines of VHDL-1391
    } rows[] = {
        {"a second use clause in the region",
         "architecture r of e is\n  signal x : t;\n  signal x2 : t;\n  use work.q2.all;\n  signal y : t;\nbegin\n"
         "  process variable v : t; begin wait; end process;\n"
         "  blk : block type t is range 0 to 7; signal z : t; begin end block;\nend;\n",
         "9 11 "},
        {"a use clause of a process",
         "architecture r of e is\n  signal x : t;\nbegin\n  process variable u : t; begin wait; end process;\n"
         "  process use work.q2.all; variable v : t; begin wait; end process;\n"
         "  process variable w : t; begin wait; end process;\nend;\n",
         "9 "},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
        AnalyzeText("d.vhd", packages + row.architecture, 3);
        std::string lines;
        // Only the conflict itself is collected. Other messages that may follow from a type that
        // could not be decided are left out, and are printed when the comparison fails.
        for (const RecordedMessage &m : RecordedMessages())
            if (m.id == "VHDL-1391") lines += std::to_string(LineFile::LineNumber(m.location)) + " ";
        EXPECT_EQ(lines, row.conflicts) << Problems();
    }
}

// An alias without a signature stands for the one identifier visible under its name: none when
// two are (a declaration of the region beside one a use clause makes visible).
TEST_F(VhdlIdentifiersTest, AnAliasStandsForTheSoleIdentifierVisible)
{
    // The signal s exists both in q and in p, while u and k exist only in q, so the three aliases
    // differ in how many identifiers their name can reach.
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
    ASSERT_EQ(AnalyzeText("q.vhd", "package q is\n  signal s, u : bit;\n  constant k : integer := 1;\nend;\n", 3), 1u)
        << Problems();
    ASSERT_EQ(AnalyzeText("p.vhd",
                          "use work.q.all;\npackage p is\n  signal s : bit;\n  alias a_s is s;\n  alias a_u is u;\n"
                          "  alias a_k is k;\nend;\n",
                          3),
              1u)
        << Problems();
    // The targets are compared by address with the identifiers of q, so an alias that pointed to
    // another object of the same name would not pass.
    VhdlScope *q = vhdl_file::GetLibrary("work", 1)->GetPrimUnit("q")->LocalScope();
    const struct {
        const char *alias;
        const VhdlIdDef *target;
    } rows[] = {
        {"a_s", nullptr},
        {"a_u", q->FindLocal("u")},
        {"a_k", q->FindLocal("k")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.alias);
        const VhdlIdDef *alias = Declared("p", row.alias);
        ASSERT_TRUE(alias);
        EXPECT_EQ(alias->GetAliasTarget(), row.target);
    }
    // Guards two rows of the table: if q had no u, the expected target would be null, and an alias
    // without a target would pass by accident.
    ASSERT_TRUE(q->FindLocal("u"));
}

// A call whose every actual names a whole formal is put in the order of the formals, its
// actuals bare, "open" where a formal with a default was given none; a partial formal or a
// positional actual leaves the call as written, as does vhdl_positional_subprogram_arguments 0.
TEST_F(VhdlIdentifiersTest, CallsNamingEveryFormalArePutInPositionalOrder)
{
    // Among these, only the parameter b of k has a default, in the middle of the list, where a
    // missing actual leaves a gap that positional order has to fill.
    const char *const declarations = "  function f (a : integer; b : integer) return integer is begin return a; end;\n"
                                     "  function k (a : integer; b : integer := 0; c : integer) return integer is\n"
                                     "  begin return a; end;\n"
                                     "  function v (x : bit_vector(1 downto 0)) return integer is begin return 0; end;\n"
                                     "  procedure q (x : integer; y : integer) is begin end;\n";
    // For k(c => 3, a => 1) the formals are a, b and c in this order, so the call becomes k(1,
    // open, 3). For q(y => 2, x => 1) the actuals simply change places. A call that is to stay as
    // written has the same text in both columns.
    const struct {
        const char *what;
        int positional;
        const char *statement, *printed;
    } rows[] = {
        {"a procedure's two formals named in reverse", 1, "q(y => 2, x => 1);", "q(1, 2);"},
        {"a function's formals named in order", 1, "n := f(a => 1, b => 2);", "n := f(1, 2);"},
        {"a formal with a default given nothing", 1, "n := k(c => 3, a => 1);", "n := k(1, open, 3);"},
        {"every formal named, the middle one first", 1, "n := k(b => 2, c => 3, a => 1);", "n := k(1, 2, 3);"},
        {"partial formals", 1, "n := v(x(1) => '0', x(0) => '1');", "n := v(x(1) => '0', x(0) => '1');"},
        {"a positional actual first", 1, "n := f(1, b => 2);", "n := f(1, b => 2);"},
        {"the rewrite switched off", 0, "q(y => 2, x => 1);", "q(y => 2, x => 1);"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        // The rewrite takes place during the analysis, so the variable has to be set before it;
        // changing it afterwards would not affect the stored tree.
        RuntimeVariables::SetInt("vhdl_positional_subprogram_arguments", row.positional);
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
        const std::string text = std::string("entity e is end;\narchitecture a of e is\n") + declarations +
                                 "begin\n  process\n    variable n : integer;\n  begin\n    " + row.statement +
                                 "\n    wait;\n  end process;\nend;\n";
        const unsigned analysed = AnalyzeText("d.vhd", text, 3);
        // Has to come before the assertion on the result: a failing assertion leaves the test at
        // once, and the value 0 would then stay in force for the tests that follow.
        RuntimeVariables::SetInt("vhdl_positional_subprogram_arguments", 1);
        ASSERT_EQ(analysed, 1u) << Problems();
        EXPECT_EQ(Problems(), "");
        const VhdlPrimaryUnit *entity = vhdl_file::GetLibrary("work", 1)->GetPrimUnit("e");
        ASSERT_TRUE(entity && entity->NumOfSecondaryUnits() == 1);
        // The printed architecture is the only place where the rewritten call can be seen, as the
        // rewrite leaves no message. The returned characters belong to the caller and are freed
        // once they have been copied.
        char *printed = VhdlTreeNode::PrettyPrintToString(entity->GetSecondaryUnitAt(0));
        const std::string architecture = printed ? printed : "";
        Strings::free(printed);
        // The eight blanks in front and the newline at the end make the search match a whole line
        // of the printed text, so a longer call that merely contains the expected one does not
        // count.
        EXPECT_NE(architecture.find(std::string("        ") + row.printed + "\n"), std::string::npos) << architecture;
    }
}

// The codes of an enumeration type's literals as its enum_encoding attribute gives them:
// "name=code" with "1h" for one-hot and "d" for a directive, one literal after another.
std::string Encodings(const VhdlIdDef *type)
{
    // A null type gives the empty text, since the loop condition tests it before asking for the
    // number of literals.
    std::string text;
    for (unsigned i = 0; type && i < type->NumOfEnums(); i++) {
        const VhdlIdDef *literal = type->GetEnumAt(i);
        text += std::string(i ? " " : "") + literal->Name() + "=";
        // A code of a single character comes from GetEncodingBit() and a longer one from
        // GetEncodingString(); a literal without a code has neither, and nothing follows its
        // equals sign. The marks are added after a slash, as in "a=001/1h" or "b=10/d".
        if (const char bit = literal->GetEncodingBit()) text += bit;
        if (const char *code = literal->GetEncodingString()) text += code;
        if (literal->IsOneHotEncoding()) text += "/1h";
        if (literal->IsEncodingFromDirective()) text += "/d";
    }
    return text;
}

// enum_encoding gives each literal its code, or names an encoding that expands to the codes;
// codes of mixed lengths or of another count are reported and leave every literal without
// (the literals given a code keep their directive mark).
TEST_F(VhdlIdentifiersTest, EnumEncodingGivesTheLiteralsTheirCodes)
{
    // An encoding name is written with doubled quotes, so the VHDL string contains quotes around
    // the word onehot. A lone "-" becomes X, whereas inside a longer code it becomes x; L and H
    // become 0 and 1. With too few codes a and b were already marked as directed before the count
    // was found wrong, so they keep "/d" without a code, and c has neither.
    const struct {
        const char *what;
        const char *literals, *value;
        const char *encodings;
        const char *problems;
    } rows[] = {
        {"four one-hot codes", "a, b, c, d", "0001 0010 0100 1000", "a=0001/d b=0010/d c=0100/d d=1000/d", ""},
        {"an encoding by name", "a, b, c", "\"\"onehot\"\"", "a=001/1h b=010/1h c=100/1h", ""},
        {"one bit a literal, don't-cares and weak values", "a, b, c, d", "- 1 L H", "a=X/d b=1/d c=0/d d=1/d", ""},
        {"don't-care and unknown bits in codes", "a, b", "1-0 1q0", "a=1x0/d b=1X0/d",
         "VHDL-1285 unknown character 'q' in enumeration encoding is considered 'X'\n"},
        {"too few codes", "a, b, c", "0 1", "a=/d b=/d c=",
         "VHDL-1061 enum_encoding attribute specifies an incorrect number of valid encoding values for type 't'; "
         "encoding is ignored'\n"},
        {"too many codes", "a, b", "0 1 0", "a=/d b=/d",
         "VHDL-1061 enum_encoding attribute specifies an incorrect number of valid encoding values for type 't'; "
         "encoding is ignored'\n"},
        {"codes of mixed lengths", "a, b, c", "00 1", "a=/d b= c=",
         "VHDL-1063 enum_encoding elements should all have the same length\n"
         "VHDL-1061 enum_encoding attribute specifies an incorrect number of valid encoding values for type 't'; "
         "encoding is ignored'\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
        AnalyzeText("p.vhd",
                    std::string("package p is\n  attribute enum_encoding : string;\n  type t is (") + row.literals +
                        ");\n  attribute enum_encoding of t : type is \"" + row.value + "\";\nend;\n",
                    3);
        EXPECT_EQ(Problems(), row.problems);
        // Asked even for the rows with messages: those texts still leave the type declared, and
        // the literals without codes are part of what is expected.
        EXPECT_EQ(Encodings(Declared("p", "t")), row.encodings);
    }
    // Under vhdl_ignore_synthesis_directives the codes of a directive are not answered; a type
    // the attribute does not name, and another attribute, give none.
    vhdl_file::Reset();
    ResetMessagePrinterForTest();
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
    ASSERT_EQ(AnalyzeText("p.vhd",
                          "package p is\n  attribute enum_encoding : string;\n  attribute other : string;\n"
                          "  type t is (a, b);\n  type u is (c, d);\n  attribute enum_encoding of t : type is \"01 10\";\n"
                          "  attribute other of u : type is \"0 1\";\nend;\n",
                          3),
              1u)
        << Problems();
    // The attribute named other has a value that would fit as an encoding, yet the literals of u
    // stay without codes; the attribute's name decides.
    EXPECT_EQ(Encodings(Declared("p", "u")), "c= d=");
    EXPECT_EQ(Declared("p", "t")->NumOfAttributes(), 1u);
    // Set after the analysis, so the variable is read when a literal is asked for its code and not
    // when the attribute is analysed. Setting it back makes the same literals answer their codes
    // again, which shows that the codes were withheld and not removed.
    RuntimeVariables::SetInt("vhdl_ignore_synthesis_directives", 1);
    EXPECT_EQ(Encodings(Declared("p", "t")), "a=/d b=/d");
    RuntimeVariables::SetInt("vhdl_ignore_synthesis_directives", 0);
    EXPECT_EQ(Encodings(Declared("p", "t")), "a=01/d b=10/d");

    // A one-hot encoding of 100,000 literals would take 10^10 characters: the name is not
    // expanded but read as one code (of unknown characters), refused as codes of another
    // count, every literal left without a code.
    std::string literals;
    // Builds "l0, l1" and so on up to l99999, all literals of one enumeration type.
    for (unsigned i = 0; i < 100000; i++) literals += (i ? ", l" : "l") + std::to_string(i);
    vhdl_file::Reset();
    ResetMessagePrinterForTest();
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
    AnalyzeText("p.vhd",
                "package p is\n  attribute enum_encoding : string;\n  type t is (" + literals +
                    ");\n  attribute enum_encoding of t : type is \"\"\"onehot\"\"\";\nend;\n",
                3);
    // There is a single warning, naming the first letter of the word, although the letters after
    // it are no code characters either. One code for 100,000 literals is then a wrong count.
    EXPECT_EQ(Problems(), "VHDL-1285 unknown character 'o' in enumeration encoding is considered 'X'\n"
                          "VHDL-1061 enum_encoding attribute specifies an incorrect number of valid encoding values "
                          "for type 't'; encoding is ignored'\n");
    const VhdlIdDef *big = Declared("p", "t");
    ASSERT_TRUE(big && big->NumOfEnums() == 100000u);
    // The first literal is the one that the single code would have gone to, and the last is the
    // farthest from it; both have to be without a code.
    for (const unsigned i : {0u, 99999u}) {
        EXPECT_EQ(big->GetEnumAt(i)->GetEncodingString(), nullptr);
        EXPECT_FALSE(big->GetEnumAt(i)->IsOneHotEncoding());
    }
}

// Attribute FOREIGN naming a pragma function gives the subprogram it decorates that function;
// an overloaded name is left alone until its signature is resolved.
TEST_F(VhdlIdentifiersTest, ForeignNamesThePragmaFunctionOfASubprogram)
{
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
    ASSERT_EQ(AnalyzeText("p.vhd",
                          "package p is\n  attribute foreign : string;\n  function g (a, b : bit) return bit;\n"
                          "  attribute foreign of g : function is \"SYN_AND\";\n"
                          "  function h (a : bit) return bit;\n  function h (a : integer) return bit;\n"
                          "  attribute foreign of h : function is \"syn_or\";\n"
                          "  function k (a : bit) return bit;\n  attribute foreign of k : function is \"no such\";\nend;\n",
                          3),
              1u)
        << Problems();
    EXPECT_EQ(Problems(), "");
    // Three outcomes are compared: g gets the code of the function its attribute names, k gets 0
    // because its text names none, and the empty message string above shows that an unknown name
    // is not reported.
    EXPECT_EQ(Declared("p", "g")->GetPragmaFunction(), 288u);
    EXPECT_EQ(Declared("p", "k")->GetPragmaFunction(), 0u);
    Set overloads(POINTER_HASH, 2);
    vhdl_file::GetLibrary("work", 1)->GetPrimUnit("p")->LocalScope()->FindAllLocal("h", overloads);
    // Both declarations of h have to be in the set, otherwise the loop below would check too
    // little. Each of them has to answer 0, as the attribute does not say which one it means.
    ASSERT_EQ(overloads.Size(), 2u);
    SetIterator iter;
    for (iter.First(&overloads); iter.Item(); iter.Next())
        EXPECT_EQ(((const VhdlIdDef *)iter.Item()->Key())->GetPragmaFunction(), 0u);
}

// An element of an instantiated package answers through its actual: a type stands for itself,
// the rest as the actual; a fresh element answers 0 and null. A scoped element mirrors its
// actual's scope: re-pointed by name, and deleted with its nested elements, the actuals intact.
TEST_F(VhdlIdentifiersTest, PackageInstanceElementsAnswerThroughTheirActuals)
{
    ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
    ASSERT_EQ(AnalyzeText("p.vhd",
                          "package p is\n  type rec is record a, b : bit; end record;\n  signal s : bit;\n"
                          "  function f (x : integer; y : bit) return bit;\n  type kind is (one, two);\nend;\n",
                          3),
              1u)
        << Problems();
    // Pointers into package p, used as the actuals below. The package must not be analysed again
    // while the elements refer to them.
    VhdlIdDef *rec = Declared("p", "rec"), *s = Declared("p", "s"), *f = Declared("p", "f");
    ASSERT_TRUE(rec && s && f);
    VhdlPackageInstElement fresh(Strings::dup("s")), signal(Strings::dup("s")), function(Strings::dup("f")),
        type(Strings::dup("kind"));
    // Three of the four elements are given an actual, and fresh stays without one. These elements
    // are local variables, so they go out of use before TearDown() removes the package that their
    // actuals belong to.
    signal.SetInstanceElement(s);
    function.SetInstanceElement(f);
    type.SetInstanceElement(Declared("p", "kind"));
    // The last column tells a type from the rest: the element for kind answers itself as its type,
    // while the signal and the function answer the type of their actual. Without an actual all
    // questions but the first give 0 or null.
    const struct {
        const char *what;
        const VhdlIdDef *element;
        std::vector<unsigned> answers;  // IsPackageInstElement, IsSignal, IsSubprogram, NumOfArgs, IsEnumerationType
        const VhdlIdDef *type;
    } rows[] = {
        {"a fresh element", &fresh, {1, 0, 0, 0, 0}, nullptr},
        {"a signal", &signal, {1, 1, 0, 0, 0}, s->Type()},
        {"a function", &function, {1, 0, 1, 2, 0}, f->Type()},
        {"a type", &type, {1, 0, 0, 0, 1}, &type},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(std::vector<unsigned>({row.element->IsPackageInstElement(), row.element->IsSignal(),
                                         row.element->IsSubprogram(), row.element->NumOfArgs(),
                                         row.element->IsEnumerationType()}),
                  row.answers);
        EXPECT_EQ(row.element->Type(), row.type);
        // An element forwards its answers much as an alias does, yet it must not pass for one: the
        // alias question gives null for every row.
        EXPECT_EQ(row.element->GetAliasTarget(), nullptr);
    }
    EXPECT_EQ(fresh.GetInstanceElement(), nullptr);
    EXPECT_EQ(type.BaseType(), &type);
    EXPECT_EQ(function.GetArg(1), f->GetArg(1));

    // A scoped element of the record type, with an element for each field, at two depths.
    auto *scoped = new VhdlScopedPackageInstElement(Strings::dup("rec"));
    // The scope is created with its owning element and has it set as owner once more below. The
    // test never deletes the scope itself; it goes with the element.
    auto *scope = new VhdlScope(nullptr, scoped, 0);
    auto *field_a = new VhdlPackageInstElement(Strings::dup("a"));
    auto *field_b = new VhdlScopedPackageInstElement(Strings::dup("b"));
    auto *inner = new VhdlScope(scope, field_b, 0);
    scope->SetOwner(scoped);
    inner->SetOwner(field_b);
    // Put one level deeper, in the scope of field b. No expectation asks for it; it is there so
    // that deleting the outer element has to reach a nested scope as well.
    inner->Declare(new VhdlPackageInstElement(Strings::dup("deep")));
    scope->Declare(field_a);
    scope->Declare(field_b);
    // Has to come after the fields have been declared: setting the actual walks the names already
    // in the scope and points each at the field of the same name in the record, as the next
    // expectations show for a and b.
    scoped->SetInstanceElement(rec);
    EXPECT_EQ(scoped->LocalScope(), scope);
    EXPECT_TRUE(field_a->GetInstanceElement() && field_a->GetInstanceElement()->IsRecordElement());
    EXPECT_EQ(field_a->GetInstanceElement(), rec->LocalScope()->FindLocal("a"));
    EXPECT_EQ(field_b->GetInstanceElement(), rec->LocalScope()->FindLocal("b"));
    // The element keeps its own list for GetGenericAt(), which answers null past its end.
    // NumOfGenerics() is answered by the actual instead, so adding a generic here does not change
    // that number.
    scoped->AddScopedGeneric(field_a);
    EXPECT_EQ(scoped->GetGenericAt(0), field_a);
    EXPECT_EQ(scoped->GetGenericAt(1), nullptr);
    EXPECT_EQ(scoped->NumOfGenerics(), rec->NumOfGenerics());
    // The one delete of this group: it takes the scopes, both fields and the nested element with
    // it. Afterwards the record and its field a are read again, to show that the actuals were only
    // referred to and not owned.
    delete scoped;
    EXPECT_EQ(Declared("p", "rec"), rec);
    EXPECT_EQ(rec->LocalScope()->FindLocal("a")->Name(), std::string("a"));
    EXPECT_EQ(Problems(), "");

    // Chains of elements are bounded as aliases are.
    std::vector<std::unique_ptr<VhdlPackageInstElement>> chain;
    // Element 0 stands for the signal and every other for the one before it, so element number i
    // is i + 1 links away from s. That makes e999 the last one within the bound of 1000 links, and
    // e1000 the first past it.
    for (unsigned i = 0; i < 1001; i++) {
        chain.push_back(std::make_unique<VhdlPackageInstElement>(Strings::dup(("e" + std::to_string(i)).c_str())));
        chain.back()->SetInstanceElement(i ? chain[i - 1].get() : s);
    }
    EXPECT_EQ(chain[999]->IsSignal(), 1u);
    EXPECT_EQ(Problems(), "");
    // Past the bound the answer is 0 although the signal at the end is one, and asking records the
    // problem. The expected text begins with a blank because this message has an empty id.
    EXPECT_EQ(chain[1000]->IsSignal(), 0u);
    EXPECT_EQ(Problems(), " 'e1000' stands for an identifier more than 1000 links away\n");
}

// A group's constituents against its template's entity classes: a box carries the last class
// on; too few, too many, a box before the last entry and a constituent of another class are
// reported at the group, the constituent and the entry.
TEST_F(VhdlIdentifiersTest, GroupConstituentsMatchTheirTemplate)
{
    // Constituents are paired with the classes in order. For "signal, variable" and a, b, c the
    // signal b fails against variable, and c has no entry left, which gives two messages. For
    // "signal, signal" and k the missing constituent is reported first, and then k itself, since
    // it is a constant.
    const struct {
        const char *what;
        const char *classes, *constituents;
        const char *problems;
    } rows[] = {
        {"a box carrying signal on", "signal, signal <>", "a, b, c, d", ""},
        {"two of two", "signal, constant", "a, k", ""},
        {"one constituent too many", "signal, variable", "a, b, c",
         "VHDL-1625 group constituent 'b' must be variable\nVHDL-1626 too many group constituents in group declaration\n"},
        {"a box before the last entry", "signal <>, signal", "a, b",
         "VHDL-1627 entity class entry with <> must be the last entry of the entity class list\n"},
        {"too few, the one given still checked", "signal, signal", "k",
         "VHDL-1626 too few group constituents in group declaration\nVHDL-1625 group constituent 'k' must be signal\n"},
        {"a label among signals", "signal, label", "a, l", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        ASSERT_EQ(AnalyzeText("s.vhd", kStandard, 3, "std"), 1u) << Problems();
        // The label l is that of the process after "begin", so the group that names it stands
        // earlier in the text than the label. The other constituents are declared before the
        // group.
        AnalyzeText("c.vhd",
                    std::string("entity e is end;\narchitecture r of e is\n  signal a, b, c, d : bit;\n"
                                "  constant k : bit := '0';\n  group gt is (") +
                        row.classes + ");\n  group g : gt (" + row.constituents + ");\nbegin\n  l : process begin wait; end process;\nend;\n",
                    3);
        EXPECT_EQ(Problems(), row.problems);
    }
}
