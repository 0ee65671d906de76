// Functions, tasks, their port lists, prototypes and DPI declarations as the parser builds
// them from analysed source: the declaration nodes, their identifiers and scopes, and the
// messages of the header and DPI checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "parse_fixture.h"

namespace {

// Subprograms and IdsOf both turn the reader's untyped arrays into typed vectors, so a test can
// assert a size first and then index. The returned pointers are borrowed from the parse tree and
// must not be deleted here.
class ParseSubprograms : public ParseFixture {
protected:
    ParseSubprograms() : ParseFixture("sub") {}

    // The items of the module that are subprogram declarations, in order.
    static std::vector<VeriModuleItem *> Subprograms(const char *module)
    {
        // An absent module, a module without an item array and a null item all lead to a shorter
        // or empty vector rather than a crash. The callers therefore assert the size before they
        // index, since a subscript past the end of a vector is undefined.
        std::vector<VeriModuleItem *> found;
        VeriModule *m = Unit(module);
        Array *items = m ? m->GetItems() : nullptr;
        for (unsigned i = 0; items && i < items->Size(); i++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
            // DPI imports and exports pass this test as well, so they take up places in the
            // result. A module with two imports, one export and one body yields four entries, in
            // source order.
            if (item && (item->IsFunctionDecl() || item->IsTaskDecl())) found.push_back(item);
        }
        return found;
    }
};

// The port identifiers of one ANSI port declaration.
std::vector<VeriIdDef *> IdsOf(const VeriTreeNode *decl)
{
    // The cast to an expression is unchecked, so the caller must pass a port declaration. A null
    // declaration stays null through the cast and, like one without a name list, gives an empty
    // vector.
    std::vector<VeriIdDef *> ids;
    const VeriExpression *expr = static_cast<const VeriExpression *>(decl);
    Array *list = expr ? expr->GetIds() : nullptr;
    for (unsigned i = 0; list && i < list->Size(); i++) ids.push_back(static_cast<VeriIdDef *>(list->At(i)));
    return ids;
}

}  // namespace

// Covers the older header style, where ports are declared by direction inside the body. The ports
// must then be gathered from those declarations, because there is no list in parentheses to take
// them from.
TEST_F(ParseSubprograms, VerilogFunctionWithDirectionDeclarations)
{
    auto messages = Analyse("module m;\n"
                            "  function [7:0] inc;\n"
                            "    input [7:0] a;\n"
                            "    reg [7:0] t;\n"
                            "    begin t = a; inc = t + 1; end\n"
                            "  endfunction\n"
                            "  task show;\n"
                            "    input x; output y;\n"
                            "    y = x;\n"
                            "  endtask\n"
                            "endmodule\n",
                            VERILOG_2K);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    auto subprograms = Subprograms("m");
    ASSERT_EQ(subprograms.size(), 2u);

    VeriModuleItem *function = subprograms[0];
    ASSERT_TRUE(function->IsFunctionDecl());
    VeriIdDef *id = function->GetId();
    ASSERT_NE(id, nullptr);
    EXPECT_STREQ(id->Name(), "inc");
    // The link runs both ways: the declaration gives its identifier, and the identifier leads back
    // to the same declaration.
    EXPECT_EQ(id->GetModuleItem(), function);
    // The header has no parentheses, so there is no port declaration list. The port itself is
    // still found further down through GetPorts, which is filled from "input [7:0] a".
    EXPECT_EQ(function->GetPortDecls(), nullptr);
    ASSERT_NE(function->GetDataType(), nullptr);
    EXPECT_NE(function->GetDataType()->GetDimensions(), nullptr);
    auto *decl = static_cast<VeriFunctionDecl *>(function);
    ASSERT_NE(decl->GetDecls(), nullptr);
    // The port declaration and the local variable both count here: "input [7:0] a" and "reg [7:0]
    // t" make two.
    EXPECT_EQ(decl->GetDecls()->Size(), 2u);
    ASSERT_NE(decl->GetStatements(), nullptr);
    // The begin/end block is a single statement of the function, although it holds two
    // assignments.
    EXPECT_EQ(decl->GetStatements()->Size(), 1u);
    // The ports and locals live in the function's own scope, owned by its identifier.
    VeriScope *scope = function->LocalScope();
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->Owner(), id);
    EXPECT_NE(scope->FindLocal("a"), nullptr);
    EXPECT_NE(scope->FindLocal("t"), nullptr);
    // The port must not leak into the enclosing scope, while the function's name must be there, as
    // the very identifier object the declaration holds.
    EXPECT_EQ(Unit("m")->LocalScope()->FindLocal("a"), nullptr);
    EXPECT_EQ(Unit("m")->LocalScope()->FindLocal("inc"), id);
    ASSERT_NE(function->GetPorts(), nullptr);
    // Unlike the two entries of GetDecls, this list holds the port alone; the local "t" is left
    // out.
    ASSERT_EQ(function->GetPorts()->Size(), 1u);
    EXPECT_EQ(static_cast<VeriIdDef *>(function->GetPorts()->At(0))->GetDir(), (unsigned)VERI_INPUT);

    VeriModuleItem *task = subprograms[1];
    ASSERT_TRUE(task->IsTaskDecl());
    EXPECT_STREQ(task->GetId()->Name(), "show");
    ASSERT_NE(task->GetPorts(), nullptr);
    ASSERT_EQ(task->GetPorts()->Size(), 2u);
    // Ports keep their source order, so index 1 is "y", the output.
    EXPECT_EQ(static_cast<VeriIdDef *>(task->GetPorts()->At(1))->GetDir(), (unsigned)VERI_OUTPUT);
}

// Checks how names in a parenthesised list are grouped: a name with neither direction nor type of
// its own joins the declaration before it instead of starting a new one.
TEST_F(ParseSubprograms, AnsiPortListsGroupTheirNames)
{
    auto messages = Analyse("module m;\n"
                            "  function automatic int add(input int a, b, ref int c, d);\n"
                            "    return a + b;\n"
                            "  endfunction\n"
                            "  function int none; return 0; endfunction\n"
                            "  function int empty(); return 0; endfunction\n"
                            "  task t(p, q, output logic [1:0] r);\n"
                            "  endtask\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    auto subprograms = Subprograms("m");
    ASSERT_EQ(subprograms.size(), 4u);

    VeriModuleItem *add = subprograms[0];
    EXPECT_EQ(add->GetLifetime(), (unsigned)VERI_AUTOMATIC);
    ASSERT_NE(add->GetPortDecls(), nullptr);
    // Four names make two declarations: "input int a, b" is the first and "ref int c, d" the
    // second.
    ASSERT_EQ(add->GetPortDecls()->Size(), 2u);
    auto first = IdsOf((VeriTreeNode *)add->GetPortDecls()->At(0));
    auto second = IdsOf((VeriTreeNode *)add->GetPortDecls()->At(1));
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_STREQ(first[1]->Name(), "b");
    // "b" continues an input declaration, and these ports stay ordinary identifiers. The contrast
    // with the ref pair below is the point of the check.
    EXPECT_FALSE(first[1]->IsSeqPropertyFormal());
    // Both names of the ref declaration are formals, the continued one redeclared as such.
    EXPECT_TRUE(second[0]->IsSeqPropertyFormal());
    EXPECT_TRUE(second[1]->IsSeqPropertyFormal());
    // The scope and the port list must share one object for "d". If redeclaring it as a formal had
    // replaced the identifier in one place only, lookups from the body would reach a different
    // object from the one in the list.
    EXPECT_EQ(add->LocalScope()->FindLocal("d"), second[1]);

    // No parentheses: no list; empty parentheses: an empty list.
    EXPECT_EQ(subprograms[1]->GetPortDecls(), nullptr);
    ASSERT_NE(subprograms[2]->GetPortDecls(), nullptr);
    EXPECT_EQ(subprograms[2]->GetPortDecls()->Size(), 0u);

    // Bare names first: one declaration without direction or type holding both.
    VeriModuleItem *t = subprograms[3];
    ASSERT_NE(t->GetPortDecls(), nullptr);
    // "p" and "q" share the first declaration; "output logic [1:0] r" starts the second because it
    // brings its own direction and type.
    ASSERT_EQ(t->GetPortDecls()->Size(), 2u);
    auto *bare = static_cast<VeriAnsiPortDecl *>(t->GetPortDecls()->At(0));
    // Zero stands for no direction written in the source; the tree does not fill in a default
    // here.
    EXPECT_EQ(bare->GetDir(), 0u);
    EXPECT_EQ(IdsOf(bare).size(), 2u);
    auto *typed = static_cast<VeriAnsiPortDecl *>(t->GetPortDecls()->At(1));
    EXPECT_EQ(typed->GetDir(), (unsigned)VERI_OUTPUT);
    ASSERT_NE(typed->GetDataType(), nullptr);
    EXPECT_EQ(typed->GetDataType()->GetType(), (unsigned)VERI_LOGIC);
}

// Runs a table of headers, each wrapped in a module "m". A row checks the named message and the
// total of errors separately, so an unexpected extra error fails the row even when its message is
// right.
TEST_F(ParseSubprograms, HeaderMessages)
{
    struct Case {
        const char *what;
        unsigned mode;
        const char *items;
        const char *message;  // expected once ("" for none)
        // Counts the errors of the whole analysis, also those the row does not quote. The two rows
        // that mix a task and a function called "f" expect 2 errors, although their quoted message
        // appears once.
        unsigned errors;
    };
    // Neighbouring rows mark the limits of a rule. "signed logic [3:0]" gives one error, while
    // "signed [3:0]" without the type word gives none. Rows with a message but 0 errors pin its
    // severity: the text must appear, yet must not count as an error.
    const Case cases[] = {
        {"signed before an explicit type", SYSTEM_VERILOG,
         "function signed logic [3:0] f(); return 0; endfunction",
         "illegal signed qualifier specified for function declaration", 1},
        {"signed before a range", SYSTEM_VERILOG, "function signed [3:0] f(); return 0; endfunction", "",
         0},
        {"port without name in a body", SYSTEM_VERILOG, "function int f(int); return 0; endfunction",
         "cannot omit port identifier for this declaration", 1},
        {"task named like a function", SYSTEM_VERILOG,
         "function int f(); return 0; endfunction task f; endtask", "'f' is not a task", 2},
        {"function named like a task", SYSTEM_VERILOG,
         "task f; endtask function int f(); return 0; endfunction", "'f' is not a function", 2},
        {"name taken by a net", SYSTEM_VERILOG, "wire f; function int f(); return 0; endfunction",
         "'f' is already declared", 1},
        {"dotted name with a hierarchical prefix", SYSTEM_VERILOG, "task a.b.t; endtask",
         "syntax error near", 1},
        {"lifetime before the keyword", SYSTEM_VERILOG,
         "automatic function int f(); return 0; endfunction", "automatic is not allowed here", 0},
        {"out-of-block method of a class", SYSTEM_VERILOG,
         "class C; extern function int f(); endclass function int C::f(); return 0; endfunction", "", 0},
        {"two classes with a constructor each", SYSTEM_VERILOG,
         "class C; function new(); endfunction endclass class D; function new(); endfunction endclass", "", 0},
        {"closing label outside SystemVerilog", VERILOG_2K,
         "function f; input a; f = a; endfunction : f",
         "closing label :f is only allowed in SystemVerilog mode", 0},
    };
    for (const Case &c : cases) {
        // Every row declares module "m" again, so the reader is reset before each one to keep the
        // rows independent of their order.
        ResetReader();
        auto messages = Analyse(std::string("module m;\n") + c.items + "\nendmodule\n", c.mode);
        // An empty text means the row names no message; such a row is checked by its error count
        // alone.
        if (*c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << c.what << "\n" << Join(messages);
        }
        EXPECT_EQ(Errors(messages), c.errors) << c.what << "\n" << Join(messages);
    }
}

// HeaderMessages checks that a misplaced "automatic" is reported. Here the word must still take
// effect, on the declaration and on its identifier alike, so the messages are not looked at again.
TEST_F(ParseSubprograms, LifetimeBeforeTheKeywordIsApplied)
{
    Analyse("module m;\n  automatic function int f(); return 0; endfunction\nendmodule\n",
            SYSTEM_VERILOG);
    auto subprograms = Subprograms("m");
    ASSERT_EQ(subprograms.size(), 1u);
    EXPECT_EQ(subprograms[0]->GetLifetime(), (unsigned)VERI_AUTOMATIC);
    EXPECT_TRUE(subprograms[0]->GetId()->IsAutomatic());
}

// A name of two parts is accepted and stored as one identifier with a space between them: "a.t"
// becomes "a t". Code that looks the task up by name has to use that joined form. A longer prefix
// such as "a.b.t" is a syntax error, as HeaderMessages shows.
TEST_F(ParseSubprograms, DottedTaskNameJoinsItsParts)
{
    auto messages = Analyse("interface i; endinterface\nmodule m(i a);\n  task a.t; endtask\nendmodule\n", SYSTEM_VERILOG);
    auto subprograms = Subprograms("m");
    ASSERT_EQ(subprograms.size(), 1u) << Join(messages);
    ASSERT_NE(subprograms[0]->GetId(), nullptr);
    EXPECT_STREQ(subprograms[0]->GetId()->Name(), "a t");
}

// Checks the DPI rules by message and by severity. Errors and warnings are counted apart, so a
// rule that moves from one to the other fails its row.
TEST_F(ParseSubprograms, DpiDeclarations)
{
    struct Case {
        const char *what;
        const char *items;
        const char *message;  // expected once ("" for none)
        unsigned errors, warnings;
    };
    // A ref argument is an error, whereas misuse of "pure" is a warning. A C name may be shared by
    // two imports but not by an import and an export. The last two rows put the body before and
    // after its export: the ref formal must be reported in both orders, and once only.
    const Case cases[] = {
        {"accepted return types", "import \"DPI-C\" function int a(); import \"DPI-C\" function bit [7:0] b();\n"
                                  "import \"DPI-C\" function enum int {X, Y} c();",
         "", 0, 0},
        {"integer return", "import \"DPI-C\" function integer f();", "illegal DPI function return value detected", 1, 0},
        {"reg vector return", "import \"DPI-C\" function reg [3:0] f();", "illegal DPI function return value detected",
         1, 0},
        {"ref argument", "import \"DPI-C\" context function int f(ref int x);",
         "ref mode is not a legal mode for a DPI argument", 1, 0},
        {"output of a pure import", "import \"DPI-C\" pure function int f(output int x);",
         "output/inout argument cannot be specified in a pure DPI function", 0, 1},
        {"pure task import", "import \"DPI-C\" pure task t();", "illegal DPI task import property 'pure'", 0, 1},
        {"deprecated specification", "import \"DPI\" function int f();",
         "DPI has been deprecated for import/export declarations; use DPI-C instead", 0, 1},
        {"C name of an export used twice", "import \"DPI-C\" c1 = function int f(); export \"DPI-C\" c1 = function g;\n"
                                           "function int g(); return 0; endfunction",
         "DPI export method 'c1' is already defined", 1, 0},
        {"C name of two imports", "import \"DPI-C\" c1 = function int f(); import \"DPI-C\" c1 = function int g();", "",
         0, 0},
        {"export of a later function", "export \"DPI-C\" function g; function int g(); return 0; endfunction", "", 0, 0},
        {"export of a ref formal function", "function int g(ref int x); return 0; endfunction export \"DPI-C\" function g;",
         "ref mode is not a legal mode for a DPI argument", 1, 0},
        {"later body with a ref formal", "export \"DPI-C\" function g; function int g(ref int x); return 0; endfunction",
         "ref mode is not a legal mode for a DPI argument", 1, 0},
    };
    for (const Case &c : cases) {
        ResetReader();
        auto messages = Analyse(std::string("module m;\n") + c.items + "\nendmodule\n", SYSTEM_VERILOG);
        if (*c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << c.what << "\n" << Join(messages);
        }
        unsigned warnings = 0;
        // Searching backwards from position 0 can match only at the start of the text, so this is
        // a prefix test for "W ". The comparison adds 1 for a warning and 0 for anything else; a
        // "W " further inside a message does not count.
        for (const std::string &m : messages) warnings += m.rfind("W ", 0) == 0;
        EXPECT_EQ(Errors(messages), c.errors) << c.what << "\n" << Join(messages);
        EXPECT_EQ(warnings, c.warnings) << c.what << "\n" << Join(messages);
    }
}

// Follows the identifiers through DPI declarations. An import keeps its own identifier for good,
// while an export gives its identifier up to the function body that comes later.
TEST_F(ParseSubprograms, DpiImportTakesThePrototypeAndExportIsTakenOverByTheBody)
{
    auto messages = Analyse("module m;\n"
                            "  import \"DPI-C\" cf = function int f(input int a, output int b);\n"
                            "  import \"DPI-C\" task t(int a);\n"
                            "  export \"DPI-C\" function g;\n"
                            "  function int g(); return 1; endfunction\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    auto subprograms = Subprograms("m");
    // The export counts as a subprogram of its own beside the body of "g", hence four entries:
    // import "f", import "t", export "g" and body "g".
    ASSERT_EQ(subprograms.size(), 4u);

    auto *import = subprograms[0];
    EXPECT_TRUE(import->IsDPIDecl());
    EXPECT_EQ(import->GetDPIKind(), (unsigned)VERI_IMPORT);
    // The C name is the one before the equals sign, kept apart from the name "f" used inside the
    // module.
    EXPECT_STREQ(static_cast<VeriDPIFunctionDecl *>(import)->GetCName(), "cf");
    EXPECT_STREQ(static_cast<VeriDPIFunctionDecl *>(import)->GetSpecString(), "DPI-C");
    ASSERT_NE(import->GetId(), nullptr);
    EXPECT_EQ(import->GetId()->GetModuleItem(), import);
    ASSERT_NE(import->GetPortDecls(), nullptr);
    // Both arguments state a direction, so each has its own declaration and none are grouped.
    EXPECT_EQ(import->GetPortDecls()->Size(), 2u);
    EXPECT_TRUE(subprograms[1]->IsDPIDecl() && subprograms[1]->IsTaskDecl());

    auto *exported = subprograms[2];
    auto *body = subprograms[3];
    EXPECT_TRUE(exported->IsDPIDecl());
    EXPECT_EQ(exported->GetDPIKind(), (unsigned)VERI_EXPORT);
    ASSERT_NE(body->GetId(), nullptr);
    // One identifier serves both declarations of "g". References bound through the export
    // therefore need no rebinding when the body arrives.
    EXPECT_EQ(body->GetId(), exported->GetId());
    // The shared identifier must lead to the body, not to the export that introduced it.
    EXPECT_EQ(body->GetId()->GetModuleItem(), body);
    EXPECT_EQ(body->LocalScope()->Owner(), body->GetId());
    // A scope's owner moves along with the identifier. The export's scope still exists but is left
    // without an owner, so code that walks from a scope to its owner has to allow for null.
    EXPECT_EQ(exported->LocalScope()->Owner(), nullptr);
}

// A label in front of a statement is accepted from SystemVerilog 2005 on. In Verilog 2001 mode the
// colon after "l1" is where the parser stops, so the one syntax error must name that token.
TEST_F(ParseSubprograms, StatementLabelsByMode)
{
    struct Case {
        unsigned mode;
        unsigned syntax_errors;
    };
    const Case cases[] = {{VERILOG_2K, 1}, {SYSTEM_VERILOG_2005, 0},
                          {SYSTEM_VERILOG, 0}};
    for (const Case &c : cases) {
        ResetReader();
        auto messages = Analyse("module m; reg r; initial l1: r = 0; endmodule\n", c.mode);
        EXPECT_EQ(Count(messages, "syntax error near ':'"), c.syntax_errors) << c.mode << "\n" << Join(messages);
    }
}

TEST_F(ParseSubprograms, DamagedSubprogramsRecover)
{
    // Each text is cut or broken inside a header, a port list or a body; the analysis must
    // report and go on without a leak or a stale scope.
    const char *texts[] = {
        "module m; function int f(input int a, ; endfunction endmodule module n; endmodule\n",
        "module m; function int f(input int a); return a +; endfunction endmodule\n",
        "module m; task t(input a", 
        "module m; import \"DPI-C\" function int f(input int a,); endmodule\n",
        "module m; import \"DPI-C\" function int f(input int a",
        "module m; export \"DPI-C\" function ; endmodule\n",
        "module m; function automatic int f(ref int a, b); if (a) return b; else endfunction endmodule\n",
        "module m; function int f; input a; begin f = a; end endmodule\n",
        "module m; function logic [3:0 f(); endfunction endmodule\n",
        "module m; task t; fork begin end endtask endmodule\n",
    };
    for (const char *text : texts) {
        // The texts reuse the same module and subprogram names, and some stop in the middle of a
        // list, so each begins with a reset reader.
        ResetReader();
        auto messages = Analyse(text, SYSTEM_VERILOG);
        // Only a lower bound is set, because how many further errors follow the first depends on
        // where the parser picks up again.
        EXPECT_GE(Errors(messages), 1u) << text;
    }
}

// Checkers are read as module-like units with a port list, items and a scope. The module beside
// them reuses "x" as a port of two properties and a sequence and as a wire, so the absence of
// errors also shows that those names do not collide.
TEST_F(ParseSubprograms, CheckersHoldTheirPortsAndItems)
{
    auto messages = Analyse("checker c(input logic clk, a, output bit o, k);\n"
                            "  logic q;\n"
                            "  rand bit r;\n"
                            "  ;\n"
                            "endchecker\n"
                            "module m;\n"
                            "  property p(x, y); x; endproperty\n"
                            "  property q(x); x; endproperty\n"
                            "  sequence s(x); x; endsequence\n"
                            "  wire x;\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *checker = Unit("c");
    ASSERT_NE(checker, nullptr) << Join(messages);
    EXPECT_TRUE(checker->IsChecker());
    Array *ports = checker->GetPortList();
    ASSERT_NE(ports, nullptr);
    // Four names again form two declarations: "clk, a" under the input and "o, k" under the
    // output.
    ASSERT_EQ(ports->Size(), 2u);
    auto *inputs = static_cast<VeriAnsiPortDecl *>(ports->At(0));
    EXPECT_EQ(inputs->GetDir(), (unsigned)VERI_INPUT);
    EXPECT_EQ(IdsOf(inputs).size(), 2u);
    // Inputs are formals, a checker's outputs are variables (a name after them continues them).
    EXPECT_TRUE(IdsOf(inputs)[1]->IsSeqPropertyFormal());
    auto *outputs = static_cast<VeriAnsiPortDecl *>(ports->At(1));
    ASSERT_EQ(IdsOf(outputs).size(), 2u);
    EXPECT_FALSE(IdsOf(outputs)[0]->IsSeqPropertyFormal());
    EXPECT_FALSE(IdsOf(outputs)[1]->IsSeqPropertyFormal());
    // The body's variables are not formals; "rand" stays on its declaration.
    ASSERT_NE(checker->GetItems(), nullptr);
    // The body holds two declarations and a lone semicolon, which takes a place of its own in the
    // item array, so the size is 3.
    ASSERT_EQ(checker->GetItems()->Size(), 3u);
    VeriIdDef *q = checker->LocalScope()->FindLocal("q");
    ASSERT_NE(q, nullptr);
    EXPECT_FALSE(q->IsSeqPropertyFormal());
    // Index 1 is the declaration of "r", the second item of the body.
    EXPECT_TRUE(static_cast<VeriModuleItem *>(checker->GetItems()->At(1))->GetQualifier(VERI_RAND));
    // Property and sequence ports stay out of the module's scope.
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr) << Join(messages);
    // "y" is the name to look for because it occurs only among the ports of property "p". "x"
    // would prove nothing, since the module declares a wire of that name.
    EXPECT_EQ(m->LocalScope()->FindLocal("y"), nullptr);
    // A local formal (of sequences and properties) parses in a checker's list and is refused.
    ResetReader();
    // The tree pointers taken above belong to the earlier analysis and are not used from here on;
    // only the new messages are read.
    messages = Analyse("checker c2(input logic clk, local input int n = 1, k); endchecker\n", SYSTEM_VERILOG);
    // The message is found by its identifier rather than its wording. It must come once for the
    // list, although "k" continues the declaration of the refused "n".
    EXPECT_EQ(Count(messages, "VERI-2126"), 1u) << Join(messages);
}
