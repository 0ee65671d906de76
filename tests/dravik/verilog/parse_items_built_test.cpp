// Items and expressions the parser builds that it once dropped: extern tasks and functions
// of interfaces with their bodies, operator overloads, analog initial blocks, assertions at
// the root, coverpoint values, "with" selects, the fragments of the expression reader;
// units that take their ports from an extern declaration, and the compiler directives a
// unit keeps; and damaged copies of a fixture holding all of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "parse_fixture.h"
#include "tree_dump.h"

namespace {

class ParseItemsBuilt : public ParseFixture {
protected:
    ParseItemsBuilt() : ParseFixture("built") {}

    // The messages but the comments the reader gives for each file.
    std::vector<std::string> Report(const std::string &text, unsigned mode)
    {
        std::vector<std::string> reported;
        for (const std::string &m : Analyse(text, mode))
            if (m.rfind("C ", 0) != 0) reported.push_back(m);
        return reported;
    }

    // The first item of the unit (or of the compilation unit for a null name) of that class.
    static VeriModuleItem *FirstItemOf(const char *unit_name, unsigned class_id)
    {
        VeriModule *unit = unit_name ? Unit(unit_name) : CompilationUnit();
        const Array *items = unit ? unit->GetItems() : nullptr;
        for (unsigned i = 0; items && i < items->Size(); i++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
            if (item && item->GetClassId() == class_id) return item;
        }
        return nullptr;
    }
};

}  // namespace

// Each construct lands in its unit as the node it names, with the messages the rules ask for.
TEST_F(ParseItemsBuilt, ConstructsBecomeItems)
{
    struct Case {
        const char *source;
        unsigned mode;
        const char *unit;     // null: the compilation unit
        unsigned class_id;    // of the item looked for
        const char *dump;     // of that item
        const char *message;  // expected once, or null for no message
    };
    const Case cases[] = {
        {"interface i; extern task t(input a); endinterface", SYSTEM_VERILOG, "i", ID_VeriTaskDecl,
         "(TaskDecl task (ExternForkjoinTaskId t) (AnsiPortDecl input (Variable a)))", nullptr},
        {"interface i; extern function int f(int a); endinterface", SYSTEM_VERILOG, "i", ID_VeriFunctionDecl,
         "(FunctionDecl function (FunctionId f) (DataType int) (AnsiPortDecl (DataType int) (Variable a)))", nullptr},
        {"package p; bind + function int add(int, int); function int add(int a, int b); return a + b; endfunction endpackage",
         SYSTEM_VERILOG, "p", ID_VeriOperatorBinding,
         "(OperatorBinding (OperatorId +) (DataType int) (IdRef add) (DataType int) (DataType int))",
         "operator overloading is not supported yet"},
        {"package p; bind ++ function int inc(int); function int inc(int a); return a + 1; endfunction endpackage",
         SYSTEM_VERILOG, "p", ID_VeriOperatorBinding, "(OperatorBinding (OperatorId ++) (DataType int) (IdRef inc) (DataType int))",
         "operator overloading is not supported yet"},
        {"bit c; a1 : assert property (@(posedge c) 1);", SYSTEM_VERILOG, nullptr, ID_VeriAssertion, "(Assertion (ClockedSequence @ (IntVal 1) (DelayOrEventControl posedge (EventExpression posedge (IdRef c)))))",
         "W VERI-1691 assert/assume/cover property statement cannot be in the root scope"},
        {"bit c; cover property (@(posedge c) 1);", SYSTEM_VERILOG, nullptr, ID_VeriAssertion, "(Assertion (ClockedSequence @ (IntVal 1) (DelayOrEventControl posedge (EventExpression posedge (IdRef c)))))",
         "W VERI-1691 assert/assume/cover property statement cannot be in the root scope"},
        {"module m(input x); always_comb assert final (x); endmodule", SYSTEM_VERILOG, "m", ID_VeriAlwaysConstruct,
         "(AlwaysConstruct always_comb (Assertion (IdRef x)))", nullptr},
        {"module m(input [1:0] x); always_comb case (x) endcase endmodule", SYSTEM_VERILOG, "m", ID_VeriAlwaysConstruct,
         "(AlwaysConstruct always_comb (CaseStatement (IdRef x)))", "W VERI-1707 case statement must have case items"},
        {"module m; real r; analog initial r = 1.0; endmodule", VERILOG_AMS, "m", ID_VeriInitialConstruct,
         "(InitialConstruct (BlockingAssign = (IdRef r) (RealVal 1.0)))", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        ResetReader();
        auto messages = Report(std::string(c.source) + "\n", c.mode);
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        if (c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
        } else {
            EXPECT_EQ(messages.size(), 0u) << Join(messages);
        }
        VeriModuleItem *item = FirstItemOf(c.unit, c.class_id);
        ASSERT_NE(item, nullptr) << Join(messages);
        EXPECT_EQ(DumpTree(item), c.dump);
    }
}

// A labelled assertion at the root keeps its label, declared in the compilation unit.
TEST_F(ParseItemsBuilt, RootAssertionKeepsItsLabel)
{
    auto messages = Report("bit c;\nchk : assert property (@(posedge c) 1);\n", SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModuleItem *item = FirstItemOf(nullptr, ID_VeriAssertion);
    ASSERT_NE(item, nullptr) << Join(messages);
    VeriIdDef *label = static_cast<VeriStatement *>(item)->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->Name(), "chk");
    ASSERT_NE(label->GetDeclaringScope(), nullptr);
    EXPECT_EQ(label->GetDeclaringScope()->FindLocal("chk"), label);
}

// An extern prototype of an interface is qualified extern (and forkjoin); its task names an
// extern fork-join task, its function an ordinary function; a body written with the
// interface port's name declares the dotted name.
TEST_F(ParseItemsBuilt, InterfaceExternSubprogramsAndTheirBodies)
{
    auto messages = Report("interface i;\n"
                            "  extern task t(input a);\n"
                            "  extern forkjoin task poll();\n"
                            "  extern function int f(int a);\n"
                            "  modport mp (export t, import f);\n"
                            "endinterface\n"
                            "module d (i.mp p);\n"
                            "  task p.t(input a); endtask\n"
                            "  task later; endtask\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *ifc = Unit("i");
    ASSERT_NE(ifc, nullptr) << Join(messages);
    struct Expect {
        const char *name;
        unsigned id_class;
        unsigned forkjoin;
    };
    const Expect expects[] = {{"t", ID_VeriExternForkjoinTaskId, 0}, {"poll", ID_VeriExternForkjoinTaskId, 1},
                              {"f", ID_VeriFunctionId, 0}};
    for (const Expect &e : expects) {
        SCOPED_TRACE(e.name);
        VeriIdDef *id = ifc->LocalScope()->FindLocal(e.name);
        ASSERT_NE(id, nullptr);
        EXPECT_EQ(id->GetClassId(), e.id_class);
        VeriModuleItem *decl = id->GetModuleItem();
        ASSERT_NE(decl, nullptr);
        EXPECT_TRUE(decl->GetQualifier(VERI_EXTERN));
        EXPECT_EQ(decl->GetQualifier(VERI_FORKJOIN) ? 1u : 0u, e.forkjoin);
    }
    // The flag does not outlive the prototype: a later task is a plain one.
    VeriModule *dev = Unit("d");
    ASSERT_NE(dev, nullptr);
    VeriIdDef *later = dev->LocalScope()->FindLocal("later");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->GetClassId(), (unsigned)ID_VeriTaskId);
    EXPECT_NE(dev->LocalScope()->FindLocal("p t"), nullptr);
}

// Overloads of one operator coexist in a scope; each binding is its identifier's item.
TEST_F(ParseItemsBuilt, OperatorOverloadsShareTheirOperatorName)
{
    auto messages = Report("package p;\n"
                            "  typedef struct { int v; } s_t;\n"
                            "  bind + function s_t add_s(s_t, s_t);\n"
                            "  bind + function int add_i(int, int);\n"
                            "  bind = function s_t set_s(int);\n"
                            "endpackage\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *p = Unit("p");
    ASSERT_NE(p, nullptr) << Join(messages);
    unsigned plus = 0, equal = 0;
    for (unsigned i = 0; i < p->GetItems()->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(p->GetItems()->At(i));
        if (!item || item->GetClassId() != ID_VeriOperatorBinding) continue;
        VeriIdDef *oper = item->GetId();
        ASSERT_NE(oper, nullptr);
        EXPECT_EQ(oper->GetModuleItem(), item);
        EXPECT_EQ(oper->GetDeclaringScope(), p->LocalScope());
        plus += oper->GetOperatorToken() == (int)VERI_PLUS && Strings::equal(oper->Name(), "+");
        equal += oper->GetOperatorToken() == (int)VERI_EQUAL && Strings::equal(oper->Name(), "=");
    }
    EXPECT_EQ(plus, 2u);
    EXPECT_EQ(equal, 1u);
}

// The expression reader builds what its own alternatives name.
TEST_F(ParseItemsBuilt, ExpressionReaderFragments)
{
    struct Case {
        const char *text;
        unsigned mode;
        const char *dump;     // null: the reader refuses the text after its error
        const char *message;  // or null
    };
    const Case cases[] = {
        {".a(b)", SYSTEM_VERILOG, "(PortConnect a (IdRef b))", nullptr},
        {".a()", SYSTEM_VERILOG, "(PortConnect a (PortOpen))", nullptr},
        {".a", SYSTEM_VERILOG, "(PortConnect a)", nullptr},
        {".a", VERILOG_2K, nullptr,
         "E VERI-1385 '.name implicit port connection' is not allowed in this dialect; use SystemVerilog mode instead"},
        {"C#(8)", SYSTEM_VERILOG, "(TypeRef (ScopeName (IdRef C) (IntVal 8)))", nullptr},
        {"q with [0:1]", SYSTEM_VERILOG, "(WithExpr (IdRef q) (Range (IntVal 0) (IntVal 1)))", nullptr},
        {"q with [2]", SYSTEM_VERILOG, "(WithExpr (IdRef q) (Range (IntVal 2)))", nullptr},
        {"interface::get()", SYSTEM_VERILOG, "(FunctionCall (ScopeName get (Keyword interface interface)))", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ResetReader();
        MessageCollector collector;
        VeriExpression *expr = veri_file::AnalyzeExpr(c.text, c.mode, 0);
        auto messages = collector.Take();
        if (c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
        } else {
            EXPECT_EQ(messages.size(), 0u) << Join(messages);
        }
        if (!c.dump) {
            EXPECT_EQ(expr, nullptr);
            continue;
        }
        ASSERT_NE(expr, nullptr) << Join(messages);
        EXPECT_EQ(DumpTree(expr), c.dump);
        delete expr;
    }
}

// The word after a solve-before ordering: "hard" warns, any other word is a syntax error.
TEST_F(ParseItemsBuilt, SolveBeforeTrailingWord)
{
    struct Case {
        const char *word;
        const char *message;
    };
    const Case cases[] = {
        {"", nullptr},
        {"hard", "W VERI-1748 'solve <id-list> before <id-list>' cannot be used with 'hard' constraint"},
        {"soft", "syntax error near 'soft'"},
        {"late", "syntax error near 'late'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        ResetReader();
        auto messages = Report(std::string("class k; rand int a, b; constraint c { solve a before b ") + c.word +
                                    "; } endclass\n",
                                SYSTEM_VERILOG);
        if (!c.message) {
            EXPECT_EQ(messages.size(), 0u) << Join(messages);
        } else {
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
        }
    }
}

// Coverpoint values are typed: by the explicit type, else by the type of the expression.
TEST_F(ParseItemsBuilt, CoverpointItemIsTyped)
{
    auto messages = Report("module m;\n"
                            "  logic [3:0] a;\n"
                            "  bit clk;\n"
                            "  covergroup g @(posedge clk);\n"
                            "    pa : coverpoint a;\n"
                            "    pb : coverpoint byte'(a);\n"
                            "    pc : coverpoint a { bins low = {[0:3]} with (item > 1); }\n"
                            "  endgroup\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModuleItem *group = FirstItemOf("m", ID_VeriCovergroup);
    ASSERT_NE(group, nullptr) << Join(messages);
    std::vector<std::string> types;
    for (unsigned i = 0; group->GetItems() && i < group->GetItems()->Size(); i++) {
        VeriModuleItem *spec = static_cast<VeriModuleItem *>(group->GetItems()->At(i));
        VeriIdDef *item = spec && spec->LocalScope() ? spec->LocalScope()->FindLocal("item") : nullptr;
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->GetClassId(), (unsigned)ID_VeriPatternId);
        types.push_back(DumpTree(static_cast<VeriPatternId *>(item)->GetDataTypeOrValue()));
    }
    const std::vector<std::string> expected = {"(TypeOperator (IdRef a))", "(TypeOperator (Cast (DataType byte) (IdRef a)))",
                                               "(TypeOperator (IdRef a))"};
    EXPECT_EQ(types, expected);
}

// ---- Units declared extern before ----

// A ".*" header takes the extern declaration's ports and parameters; a definition with its
// own ports is checked against the declaration position by position.
TEST_F(ParseItemsBuilt, DefinitionsAgainstTheirExternDeclarations)
{
    struct Case {
        const char *source;
        const char *ports;     // the definition's port names, in order
        const char *message;   // expected once, or null for no message
    };
    const Case cases[] = {
        {"extern module m(input a, output b);\nmodule m(.*); assign b = a; endmodule", "a b", nullptr},
        {"extern module m #(parameter P = 2)(input [P-1:0] a);\nmodule m(.*); wire [P-1:0] w = a; endmodule", "a", nullptr},
        {"extern interface i(input c);\ninterface i(.*); endinterface", "c", nullptr},
        // A primitive's body follows the header as a module's does: none for an ANSI declaration,
        // the port declarations for a list of names.
        {"extern primitive m(output y, input a, b);\nprimitive m(.*);\ntable 1 1 : 1; 0 ? : 0; ? 0 : 0; endtable\n"
         "endprimitive",
         "y a b", nullptr},
        {"extern primitive m(y, a);\nprimitive m(.*); output y; input a;\ntable 1 : 0; 0 : 1; endtable\nendprimitive",
         "y a", nullptr},
        {"module m(.*); endmodule", "",
         "E VERI-1689 .* is not allowed in a port list without declaration of extern 'm'"},
        {"extern module m(.*);", nullptr, "E VERI-2354 extern module 'm' cannot have .* in its portlist"},
        {"extern primitive u(.*);", nullptr, "E VERI-2354 extern primitive 'u' cannot have .* in its portlist"},
        {"extern module m(input a, output b);\nmodule m(input a); endmodule", "a",
         "E VERI-1613 actual module definition does not have port 'b'"},
        // Nor may the definition have ports the declaration leaves out, after its own or none.
        {"extern module m(input a);\nmodule m(input a, output b,\n  output c); endmodule", "a b c",
         "E VERI-2617 port 'b' of module definition is not declared in extern module"},
        {"extern module m(input a);\nmodule m(input a, output b,\n  output c); endmodule", "a b c",
         "E VERI-2617 port 'c' of module definition is not declared in extern module"},
        {"extern interface i();\ninterface i(input c); endinterface", "c",
         "E VERI-2617 port 'c' of interface definition is not declared in extern interface"},
        {"extern module m(input a);\nmodule m(input c); endmodule", "c",
         "W VERI-1611 name of port declaration in module definition does not match that in extern module"},
        {"extern module m(input a);\nmodule m(input c); endmodule", "c",
         "W VERI-1612 port 'c' should exactly match its corresponding port in extern module"},
        {"extern module m(input a);\nmodule m(output a); endmodule", "a",
         "W VERI-1617 direction of port 'a' does not match that in extern module declaration"},
        {"extern module m(a, b);\nmodule m(a, c); input a, c; endmodule", "a c",
         "W VERI-1612 port 'c' should exactly match its corresponding port in extern module"},
        // The types of a port must be equivalent, not written alike.
        {"extern module m(output string s);\nmodule m(output logic [7:0] s); endmodule", "s",
         "W VERI-1612 port 's' should exactly match its corresponding port in extern module"},
        {"extern module m(input int a);\nmodule m(input logic signed [31:0] a); endmodule", "a",
         "W VERI-1612 port 'a' should exactly match its corresponding port in extern module"},
        {"extern module m(input int a, output logic [3:0] y);\nmodule m(input bit signed [31:0] a, output [3:0] y);\n"
         "endmodule",
         "a y", nullptr},
        {"extern module m #(parameter P = 1, Q = 2)(input a);\nmodule m #(parameter P = 1)(input a); endmodule", "a",
         "E VERI-2375 actual module definition does not have parameter 'Q'"},
        // The types parameters declare must be cast compatible: integral types of any width and
        // reals are; a string and an integer are not; an untyped side is not compared.
        {"extern module m #(parameter int P = 1)(input a);\nmodule m #(parameter logic [3:0] P = 1)(input a); endmodule", "a",
         nullptr},
        {"extern module m #(parameter real P = 1.0)(input a);\nmodule m #(parameter int P = 1)(input a); endmodule", "a", nullptr},
        {"extern module m #(parameter int P = 1)(input a);\nmodule m #(parameter string P = \"x\")(input a); endmodule", "a",
         "W VERI-2376 parameter 'P' should exactly match its corresponding parameter in extern module 'm'"},
        {"extern module m #(parameter string P = \"y\")(input a);\nmodule m #(parameter string P = \"x\")(input a); endmodule",
         "a", nullptr},
        {"extern module m #(parameter P = 1)(input a);\nmodule m #(parameter string P = \"x\")(input a); endmodule", "a", nullptr},
        // A type parameter's default must be the same type; a type parameter never stands for a
        // value parameter.
        {"extern module m #(parameter type T = logic)(input a);\nmodule m #(parameter type T = int)(input a); endmodule", "a",
         "W VERI-2376 parameter 'T' should exactly match its corresponding parameter in extern module 'm'"},
        {"extern module m #(parameter type T = logic [7:0])(input a);\nmodule m #(parameter type T = logic [7:0])(input a);\n"
         "endmodule",
         "a", nullptr},
        {"extern module m #(parameter W = 4)(input a);\nmodule m #(parameter type W = int)(input a); endmodule", "a",
         "W VERI-2376 parameter 'W' should exactly match its corresponding parameter in extern module 'm'"},
        {"extern module m #(parameter type W = int)(input a);\nmodule m #(parameter W = 4)(input a); endmodule", "a",
         "W VERI-2376 parameter 'W' should exactly match its corresponding parameter in extern module 'm'"},
        // Declared inside another unit, the definition beside it is matched against it too.
        {"module top;\nextern module m(input a, output b);\nmodule m(.*); assign b = a; endmodule\nendmodule", nullptr, nullptr},
        {"module top;\nextern module m(input a);\nmodule m(input c); endmodule\nendmodule", nullptr,
         "W VERI-1611 name of port declaration in module definition does not match that in extern module"},
        {"module top;\nextern module m(input a, output b);\nmodule m(input a); endmodule\nendmodule", nullptr,
         "E VERI-1613 actual module definition does not have port 'b'"},
        {"module top;\nextern module m(a);\nmodule m(a, b); input a, b; endmodule\nendmodule", nullptr,
         "E VERI-2617 port 'b' of module definition is not declared in extern module"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        ResetReader();
        auto messages = Report(std::string(c.source) + "\n", SYSTEM_VERILOG);
        if (c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
        } else {
            EXPECT_EQ(messages.size(), 0u) << Join(messages);
        }
        if (!c.ports) continue;
        VeriModule *unit = Unit(c.source[0] == 'e' && c.source[7] == 'i' ? "i" : "m");
        if (c.message && c.message[0] == 'E') continue;  // refused after its errors
        ASSERT_NE(unit, nullptr) << Join(messages);
        std::string names;
        for (unsigned i = 0; unit->GetPorts() && i < unit->GetPorts()->Size(); i++)
            names += std::string(names.empty() ? "" : " ") + static_cast<VeriIdDef *>(unit->GetPorts()->At(i))->Name();
        EXPECT_EQ(names, c.ports);
    }
}

// The taken ports are the definition's own identifiers, declared in its scope; the extern
// declaration keeps its own.
TEST_F(ParseItemsBuilt, TakenPortsBelongToTheDefinition)
{
    auto messages = Report("extern module m #(parameter W = 4)(input [W-1:0] a, output [W-1:0] y);\n"
                            "module m(.*); assign y = ~a; endmodule\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(messages.size(), 0u) << Join(messages);
    VeriModule *unit = Unit("m");
    VeriLibrary *lib = veri_file::GetLibrary("work");
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(lib, nullptr);
    VeriModule *prototype = lib->GetExternModule("m", 1, 0);
    ASSERT_NE(prototype, nullptr);
    ASSERT_NE(unit, prototype);
    ASSERT_NE(unit->GetPorts(), nullptr);
    ASSERT_EQ(unit->GetPorts()->Size(), 2u);
    for (unsigned i = 0; i < 2; i++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(unit->GetPorts()->At(i));
        EXPECT_EQ(port->GetDeclaringScope(), unit->LocalScope());
        EXPECT_EQ(prototype->LocalScope()->FindLocal(port->Name()) == port, false);
    }
    ASSERT_NE(unit->GetParameters(), nullptr);
    EXPECT_EQ(unit->GetParameters()->Size(), 1u);
    EXPECT_EQ(DumpTree(unit->GetPortList() ? static_cast<VeriTreeNode *>(unit->GetPortList()->At(0)) : nullptr),
              DumpTree(static_cast<VeriTreeNode *>(prototype->GetPortList()->At(0))));
}

// A unit keeps the compiler directives in force at its keyword: its default net type among
// them.
TEST_F(ParseItemsBuilt, UnitsKeepTheDirectivesInForce)
{
    auto messages = Report("`default_nettype none\n"
                            "`celldefine\n"
                            "module a; endmodule\n"
                            "`endcelldefine\n"
                            "`default_nettype wire\n"
                            "package p; endpackage\n"
                            "config c; design a; endconfig\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    struct Expect {
        const char *unit;
        unsigned net_type;
        unsigned celldefine;
    };
    const Expect expects[] = {{"a", VERI_NONE, 1}, {"p", VERI_WIRE, 0}, {"c", VERI_WIRE, 0}};
    for (const Expect &e : expects) {
        SCOPED_TRACE(e.unit);
        VeriModule *unit = Unit(e.unit);
        ASSERT_NE(unit, nullptr) << Join(messages);
        EXPECT_EQ(unit->GetDefaultNetType(), e.net_type);
        EXPECT_EQ(veri_file::GetDirective(unit->GetCompilerDirectives(), "celldefine") ? 1u : 0u, e.celldefine);
    }
}

// Damaged copies of a fixture holding these constructs analyse to their end; under the
// sanitizers nothing leaks and no freed scope is used.
TEST_F(ParseItemsBuilt, DamagedSourcesRecover)
{
    const std::string text = ReadFile(std::string(HDLX2_TEST_DATA_DIR) + "/print/ifc_extern.sv");
    ASSERT_FALSE(text.empty());
    unsigned analysed = 0;
    for (const std::string &variant : DamagedVariants(text, 40, 20261218u)) {
        ResetReader();
        Analyse(variant + "\nmodule after_it; wire w; endmodule\n", SYSTEM_VERILOG);
        analysed++;
    }
    EXPECT_EQ(analysed, 120u);
}
