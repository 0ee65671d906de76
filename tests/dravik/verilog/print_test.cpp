// The Verilog printer: the exact text of expressions, items, units and statements (read
// through the reader where it builds the construct, built by hand where it does not yet),
// the comment and attribute placement, the printer's state across prints, the decisions
// on faults of the printed form, and deep trees printed with a bounded stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "tree_dump.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "lex_helpers.h"
#include "print_helpers.h"
#include "veri_file.h"

namespace {

using print_test::AnalyzeAndPrint;
using print_test::ModuleBody;
using print_test::PrintExpression;
using print_test::Printed;

class PrintTest : public testing::Test {
protected:
    void SetUp() override { ResetReader(); }
    void TearDown() override
    {
        for (const char *name : {"veri_preserve_literals", "veri_print_max_comma_list_count", "veri_preserve_comments",
                                 "veri_uwire_is_keyword_under_verilog_2k"})
            RuntimeVariables::SetInt(name, Default(name));
        VeriTreeNode::_print_comments_off = 0;
        VeriTreeNode::_print_attributes_off = 0;
        ResetReader();
    }
    static unsigned Default(const char *name)
    {
        std::string n = name;
        if (n == "veri_preserve_literals") return 1;
        if (n == "veri_print_max_comma_list_count") return 15;
        return 0;
    }
    static void Set(const char *name, unsigned value)
    {
        RuntimeVariables::SetInt(name, value);
        veri_file::Reset();  // the list limit is read again after a reset
    }
};

std::string Print(const VeriTreeNode &node, unsigned level = 0)
{
    std::ostringstream os;
    node.PrettyPrint(os, level);
    return os.str();
}

VeriIdRef *Ref(const char *name) { return new VeriIdRef(Strings::dup(name)); }

Array *Nodes(std::initializer_list<const void *> nodes)
{
    Array *array = new Array((unsigned)nodes.size());
    for (const void *node : nodes) array->InsertLast(node);
    return array;
}

// ---- Expressions ----

struct ExprCase {
    const char *source;
    unsigned preserve_literals;
    const char *printed;
};

TEST_F(PrintTest, ExpressionsPrintTheirExactText)
{
    const std::vector<ExprCase> cases = {
        {"a + b * c", 1, "(a + (b * c))"},
        {"-(-a)", 1, "(-(-a))"},
        {"c ? x : y ? z : w", 1, "(c ? x : y ? z : w)"},
        {"\\a+b  + c", 1, "(\\a+b  + c)"},
        {"{a, b}", 1, "{a,b}"},
        {"{4{a}}", 1, "{4{a}}"},
        {"f()", 1, "f()"},
        {"int'(x)", 1, "int '(x)"},
        {"a[i +: 4]", 1, "a[i +: 4]"},
        {"a[7:0]", 1, "a[7:0]"},
        {"$clog2(N)", 1, "$clog2(N)"},
        {"!(a == b)", 1, "(!(a == b))"},
        {"~&v", 1, "(~&v)"},
        {"8'h05", 0, "8'b0101"},
        {"4'bxx01", 0, "4'bx01"},
        {"16'h0", 0, "16'b0"},
        {"8'sd5", 0, "8'sb0101"},
        {"8'hFF", 0, "8'b11111111"},
        {"8'bzzzzzzzz", 0, "8'bz"},
        {"4'bxxxx", 0, "4'bx"},
        {"'1", 0, "'1"},
        {"8'hF_F", 1, "8'hF_F"},
        {"8'hF_F", 0, "8'b11111111"},
        {"1.5", 1, "1.5"},
        {"100.0", 1, "100.0"},
        {"1.0e20", 1, "1.0E+20"},
        {"\"ab\"", 1, "\"ab\""},
        // 2147483648 reads as the least integer; written back as a negative number it would
        // read as a negation.
        {"-2147483648", 1, "(-2147483648)"},
        {"2147483648 + 1", 1, "(2147483648 + 1)"},
        // Digits up to 2^32 - 1 wrap to a negative value, which is written as those digits.
        {"4294967295", 1, "4294967295"},
        {"-3000000000", 1, "(-3000000000)"},
        // The operand of a unary operator is a primary: an assignment used as a value keeps
        // the pair around its own parentheses (a binary operand does not need it).
        {"-((a += 1))", 1, "(-((a += 1)))"},
        {"~&((a = b))", 1, "(~&((a = b)))"},
        {"!((a <<= 2))", 1, "(!((a <<= 2)))"},
        {"a + (b -= 1)", 1, "(a + (b -= 1))"},
    };
    for (const ExprCase &c : cases) {
        RuntimeVariables::SetInt("veri_preserve_literals", c.preserve_literals);
        EXPECT_EQ(PrintExpression(c.source, SYSTEM_VERILOG), c.printed) << c.source;
    }
}

TEST_F(PrintTest, BuiltLiteralsAndOperators)
{
    struct Row {
        VeriTreeNode *expr;
        const char *printed;
    };
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<Row> rows = {
        {new VeriIntVal(42), "42"},
        {new VeriIntVal(-5), "(-5)"},
        {new VeriIntVal(INT_MIN), "2147483648"},
        {new VeriRealVal(-2.5), "(-2.5)"},
        // Reads back as the same literal: the double range ends far below.
        {new VeriRealVal(inf), "1.0E+999"},
        {new VeriRealVal(-inf), "((-1.0 / 0))"},
        {new VeriRealVal(std::nan("")), "(0.0 / 0)"},
        // 15 digits would change the value: 17 are written.
        {new VeriRealVal(0.1 + 0.2), "0.30000000000000004"},
        {new VeriBinaryOperator(VERI_OVERLAPPED_IMPLICATION, Ref("a"), Ref("b")), "a |-> b"},
        {new VeriSequenceConcat(Ref("a"), new VeriIntVal(1), Ref("b")), "a ##(1) b"},
        {new VeriSequenceConcat(nullptr, new VeriIntVal(2), Ref("b")), " ##(2) b"},
        {new VeriSequenceConcat(Ref("a"), new VeriRange(new VeriIntVal(1), new VeriIntVal(3)), Ref("b")),
         "a ##[1:3] b"},
        {new VeriDistOperator(Ref("x"), Nodes({new VeriBinaryOperator(VERI_COLON_EQUAL, new VeriIntVal(0), new VeriIntVal(1)),
                                               new VeriBinaryOperator(VERI_COLON_SLASH,
                                                                      new VeriRange(new VeriIntVal(1), new VeriIntVal(3)),
                                                                      new VeriIntVal(2))})),
         "x dist { 0 := 1,[1:3] :/ 2}"},
        {new VeriScopeName(Ref("p"), nullptr, nullptr), "p:: *"},
        {new VeriAmsInf(1), "-inf"},
        {new VeriAmsRangeConstraint(new VeriIntVal(0), new VeriAmsInf(0), 0, 1), "from [0 : inf)"},
        {new VeriAmsRangeConstraint(new VeriIntVal(3), nullptr, 0, 0), "exclude 3"},
    };
    static_cast<VeriAmsRangeConstraint *>(rows[rows.size() - 2].expr)->SetRangeKind(VERI_FROM);
    static_cast<VeriAmsRangeConstraint *>(rows[rows.size() - 1].expr)->SetRangeKind(VERI_EXCLUDE);
    for (const Row &row : rows) {
        EXPECT_EQ(Print(*row.expr), row.printed);
        delete row.expr;
    }
}

// ---- Units, items and statements through the reader ----

struct UnitCase {
    const char *name;
    const char *source;
    unsigned mode;
    const char *expected;  // the whole library text, or a part of it (whole = false)
    bool whole;
};

TEST_F(PrintTest, UnitsAndItemsPrintTheirExactText)
{
    const std::vector<UnitCase> cases = {
        {"ansi module", "module m(input a, output y); assign y = ~a; endmodule", VERILOG_2K,
         "\nmodule m (\n    input a, \n    output y) ;\n    assign y = (~a) ; \nendmodule\n\n\n", true},
        {"strength and delay", "module m(y, a); output y; input a; assign (strong0, weak1) #5 y = a; endmodule",
         VERILOG_2K, "    assign (strong0,weak1)#(5) y = a ; \n", false},
        {"instance connections",
         "module n(input a, output b); endmodule\nmodule m; wire x; n u1 (.a(x), .b()); endmodule", VERILOG_2K,
         "    n u1 (.a(x), .b()) ; \n", false},
        {"loop generate", "module m; genvar i; for (i = 0; i < 4; i = i + 1) begin : g wire w; end endmodule",
         VERILOG_2K, "    for (i = 0;(i < 4);i = (i + 1))\n    begin : g\n", false},
        {"disable fork", "module m; initial begin disable fork; end endmodule", SYSTEM_VERILOG,
         "disable fork  ;", false},
        {"case statement",
         "module m; reg x, y, s, a, b; always @* case (s) a, b: x = y; default: ; endcase endmodule", VERILOG_2K,
         "        case (s)\n        a,b : \n            x = y ;\n        default : \n            ; \n        endcase \n",
         false},
        {"extern module", "extern module e(input a); module m; endmodule", SYSTEM_VERILOG,
         "\nextern module e (\n    input a) ;\n\n\n", false},
        // Items the reader once dropped, and a cast printed around only half its statement.
        {"net alias", "module m; wire a, b, c; alias a = b = c; endmodule", SYSTEM_VERILOG,
         "    alias a = b = c;\n", false},
        {"array method with clause in an expression",
         "module m; int q[$]; int r; initial r = q.sum() with (item * 2); endmodule", SYSTEM_VERILOG,
         "r = q.sum() with ( (item * 2))", false},
        {"discarded randomize with constraints",
         "class c; rand int x; endclass\nmodule m; c h; initial void'(h.randomize() with { x < 4; }); endmodule",
         SYSTEM_VERILOG, "void'(h.randomize () with { (x < 4) ;", false},
        {"discarded array method call",
         "module m; int q[$]; initial void'(q.find() with (item > 1)); endmodule", SYSTEM_VERILOG,
         "void'(q.find () with ((item > 1)))", false},
        // A modport item once printed its signal's unpacked dimensions, which read back as a syntax error.
        {"modport items of arrays and initialised signals",
         "interface i; logic [7:0] d [2]; logic [1:0] w [2] = '{2'd0, 2'd1}; logic v = 1'b0;\n"
         "  modport mp (output d, w, v); endinterface",
         SYSTEM_VERILOG, "    modport mp (output d, w, v); \n", false},
        // Attributes of positional connections were once dropped from the print.
        {"attributes of positional connections",
         "module n(input a, b, output y); endmodule\n"
         "module m; wire x, w; wire [1:0] z; n u ((* keep *) x, (* mark = 2 *) z[0], w); endmodule",
         VERILOG_2K, "    n u ((* keep=1 *) x, (* mark=2 *) z[0], w) ; \n", false},
        // A final block once printed as an initial block.
        {"final block", "module m; final $display(\"x\"); endmodule", SYSTEM_VERILOG,
         "    final\n        $display (\"x\") ;\n", false},
        // A lifetime of a program or interface the print once left out, and names once dropped
        // whole or in part: local::this and local::super in an inline constraint, a nature
        // reached through a node.
        {"automatic program", "program automatic p; int n; endprogram", SYSTEM_VERILOG, "\nprogram automatic p ;\n",
         false},
        {"static interface", "interface static i; endinterface", SYSTEM_VERILOG, "\ninterface static i ;\n", false},
        {"automatic class", "class automatic c; int n; endclass", SYSTEM_VERILOG, "\nclass automatic c ;\n", false},
        {"local::this and local::super",
         "class o; rand int a; endclass\nclass b; int base_a; endclass\n"
         "class c extends b; o h; int a;\n"
         "  function void f(); void'(h.randomize() with { a == local::this.a; a != local::super.base_a; }); endfunction\n"
         "endclass",
         SYSTEM_VERILOG, "{ (a == local::this.a) ; (a != local::super.base_a) ;", false},
        // Skipped loop variables of a foreach constraint were once left out, moving the
        // others to other dimensions.
        {"foreach constraint with skipped loop variables",
         "class c; rand int q [2][3][4]; constraint k { foreach (q[, j, ]) q[0][j][0] < 3; "
         "foreach (q[, , z]) q[0][0][z] < 4; } endclass",
         SYSTEM_VERILOG, "foreach (q[, j,  ] ) (q[0][j][0] < 3) ; foreach (q[, , z ] )", false},
        // Call steps of a for loop once wrote a statement indent inside the header.
        {"calls as for-loop steps",
         "module m; int i; task t(int v); endtask\n"
         "  initial for (i = 0; i < 2; i++, $display(i), t(i)) ; endmodule",
         SYSTEM_VERILOG, "for (i = 0 ; (i < 2) ; i ++ , $display (i), t (i))\n", false},
        // An interconnect's delay takes no parentheses: a single value once printed as #(2),
        // which the language refuses there. Other forms keep the parentheses they were read with.
        {"interconnect delay values",
         "package p; localparam D = 3; endpackage\n"
         "module m; localparam d = 1; interconnect [1:0] #2 x; interconnect #d y; interconnect #1.5 z;\n"
         "  interconnect #p::D w; interconnect #2ns t; interconnect #(1:2:3) u; wire #2 v; endmodule",
         SYSTEM_VERILOG,
         "    interconnect [1:0] #2 x ; \n    interconnect #d y ; \n    interconnect #1.5 z ; \n"
         "    interconnect #p::D w ; \n    interconnect #2ns t ; \n    interconnect #(1:2:3) u ; \n"
         "    wire #(2) v ; \n",
         false},
        // A clocking event written without parentheses prints so: in them the name, selected or
        // scoped, reads back as an event expression around it.
        {"bare clocking events",
         "package p; event e; endpackage\nmodule m(input logic [1:0][1:0] c);\n"
         "  clocking k1 @c[1]; endclocking clocking k2 @c[1][0]; endclocking clocking k3 @p::e; endclocking endmodule",
         SYSTEM_VERILOG, "    clocking k1 @c[1] ;\n    endclocking\n    clocking k2 @c[1][0] ;\n    endclocking\n    clocking k3 @p::e ;\n",
         false},
        {"nature of a node",
         "nature V_n; units = \"V\"; access = V; abstol = 1e-6; endnature\n"
         "discipline el; potential V_n; enddiscipline\n"
         "module n (a); inout a; el a; real t; analog t = a.potential.abstol; endmodule",
         VERILOG_AMS, "t = a.potential.abstol ;", false},
    };
    for (const UnitCase &c : cases) {
        Printed printed = AnalyzeAndPrint(c.source, c.mode);
        EXPECT_TRUE(printed.ok) << c.name << ": " << printed.errors;
        if (c.whole) {
            EXPECT_EQ(printed.text, c.expected) << c.name;
        } else {
            EXPECT_NE(printed.text.find(c.expected), std::string::npos) << c.name << ":\n" << printed.text;
        }
    }
}

TEST_F(PrintTest, ListsBreakAtTheLimit)
{
    std::string ports, names;
    for (int i = 0; i < 16; i++) ports += std::string(i ? ", " : "") + "p" + std::to_string(i);
    Printed printed = AnalyzeAndPrint("module m (" + ports + ");\ninput " + ports + ";\nendmodule\n", VERILOG_2K);
    ASSERT_TRUE(printed.ok) << printed.errors;
    EXPECT_NE(printed.text.find("module m (p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, \n        p15) ;"),
              std::string::npos)
        << printed.text;
    EXPECT_NE(printed.text.find("    input p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, \n        p15 ; "),
              std::string::npos)
        << printed.text;

    // Limit 1 (a value of 0 counts as 1): every element after the first on a new line,
    // once the reader has been reset.
    RuntimeVariables::SetInt("veri_print_max_comma_list_count", 0);
    veri_file::Reset();
    printed = AnalyzeAndPrint("module m; wire a, b, c; endmodule", VERILOG_2K);
    EXPECT_NE(printed.text.find("    wire a, \n        b, \n        c ; "), std::string::npos) << printed.text;
}

TEST_F(PrintTest, BuiltStatementsAndItems)
{
    // Tasks: with a statement, and empty (no declaration and no statement array).
    {
        VeriTaskDecl task(0, static_cast<VeriName *>(Ref("t")), nullptr, nullptr,
                          Nodes({new VeriBlockingAssign(Ref("x"), nullptr, new VeriIntVal(1), 0)}), nullptr);
        EXPECT_EQ(Print(task, 1), "    task  t ; \n        x = 1 ;\n    endtask\n");
        VeriTaskDecl empty(0, static_cast<VeriName *>(Ref("t")), nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(Print(empty, 1), "    task  t ; \n        begin\n        end\n    endtask\n");
        // Only a prototype ends after its header.
        VeriTaskDecl proto(0, static_cast<VeriName *>(Ref("t")), nullptr, nullptr, nullptr, nullptr);
        proto.SetQualifier(VERI_EXTERN);
        EXPECT_EQ(Print(proto, 1), "    extern task  t ; \n");
    }
    {
        VeriWait wait(nullptr, nullptr);
        EXPECT_EQ(Print(wait, 2), "        wait fork ;\n");
        VeriDisable disable(nullptr);
        EXPECT_EQ(Print(disable, 0), "disable fork  ;\n");
        VeriImportDecl import(Nodes({new VeriScopeName(Ref("p"), nullptr, nullptr)}));
        EXPECT_EQ(Print(import, 1), "    import p:: * ;\n");
    }
    // The six-line case statement of a default item with a null statement.
    {
        VeriCaseStatement stmt(VERI_CASE, Ref("s"),
                               Nodes({new VeriCaseItem(Nodes({Ref("a"), Ref("b")}),
                                                       new VeriBlockingAssign(Ref("x"), nullptr, Ref("y"), 0)),
                                      new VeriCaseItem(nullptr, new VeriNullStatement)}));
        EXPECT_EQ(Print(stmt, 1), "    case (s)\n    a,b : \n        x = y ;\n    default : \n        ; \n    endcase \n");
    }
    // A constraint prototype after its indent.
    {
        VeriConstraintDecl decl(Ref("c"), nullptr, nullptr);
        EXPECT_EQ(Print(decl, 1), "    constraint c ;\n");
    }
    // A real parameter with a value range (Verilog-AMS).
    {
        VeriParamId *r = new VeriParamId(Strings::dup("r"));
        r->SetInitialValueField(new VeriRealVal(1.0));
        VeriAmsRangeConstraint *range = new VeriAmsRangeConstraint(new VeriIntVal(0), new VeriAmsInf(0), 0, 1);
        range->SetRangeKind(VERI_FROM);
        r->SetValueRangesField(Nodes({range}));
        {
            VeriDataDecl decl(VERI_PARAMETER, new VeriDataType(VERI_REAL), r);
            VeriNode::SetAnalysisMode(VERILOG_AMS);
            EXPECT_EQ(Print(decl, 1), "    parameter real r = 1.0 from [0 : inf) ; \n");
            VeriNode::SetAnalysisMode(VERILOG_2K);
        }
        delete r;  // identifiers belong to their scope, not to the declaration
    }
}

// ---- Comments and attributes ----

TEST_F(PrintTest, CommentsStayAtTheirPlaces)
{
    Set("veri_preserve_comments", 1);
    Printed printed = AnalyzeAndPrint("module m;\n  wire a; // after a\n  wire b;\n  /* before c */\n  wire c;\nendmodule\n",
                                      VERILOG_2K);
    ASSERT_TRUE(printed.ok) << printed.errors;
    EXPECT_NE(printed.text.find("    wire a ; // after a\n"), std::string::npos) << printed.text;
    EXPECT_NE(printed.text.find("/* before c */\n    wire c ; "), std::string::npos) << printed.text;

    // A comment from an included file prints before the item it is attached to, although
    // its line lies after the item's; a non-ANSI port's comma precedes its comment.
    const std::string include = WriteTempFile("print_inc.vh", "\n\n\n\n\n// included\n");
    printed = AnalyzeAndPrint("module m (a, // first\n  b);\n  input a, b;\n`include \"" + include + "\"\n  wire w;\nendmodule\n",
                              VERILOG_2K);
    ASSERT_TRUE(printed.ok) << printed.errors;
    EXPECT_NE(printed.text.find("module m (a, // first\n        b) ;"), std::string::npos) << printed.text;
    EXPECT_NE(printed.text.find("    // included\n    wire w ; "), std::string::npos) << printed.text;

    // A file that ends in a line comment without its line break: the end keyword stays code.
    printed = AnalyzeAndPrint("module m;\n  wire a; // last", VERILOG_2K);
    EXPECT_EQ(printed.text.find("// lastendmodule"), std::string::npos) << printed.text;
    Printed again = AnalyzeAndPrint(printed.text, VERILOG_2K);
    EXPECT_TRUE(again.ok) << again.errors << printed.text;

    // A comment after a block's end (the reader gives it to the block's last statement)
    // prints after that end, in nested blocks too, and the print reads back to itself.
    printed = AnalyzeAndPrint("module m;\n  reg q;\n  always begin\n    begin\n      q = 1;\n    end // inner\n"
                              "    q = 0; // own\n  end // outer\n  initial begin\n    case (q)\n      default: q = 0;\n"
                              "    endcase\n  end // after case\nendmodule\n",
                              VERILOG_2K);
    ASSERT_TRUE(printed.ok) << printed.errors;
    for (const char *text : {"            end // inner\n", "            q = 0 ;// own\n", "        end // outer\n",
                             "        end // after case\n"})
        EXPECT_NE(printed.text.find(text), std::string::npos) << text << printed.text;
    EXPECT_EQ(AnalyzeAndPrint(printed.text, VERILOG_2K).text, printed.text);

    // A comment after a conditional statement, which the reader gives to the conditional,
    // prints before its branch at the branch's indent, where it reads back as the branch's.
    printed = AnalyzeAndPrint("module m;\n  reg a, q;\n  always begin\n    if (a) begin\n      q = 1;\n    end\n"
                              "    // after the if\n  end\nendmodule\n",
                              VERILOG_2K);
    ASSERT_TRUE(printed.ok) << printed.errors;
    EXPECT_NE(printed.text.find("if (a) \n                // after the if\n"), std::string::npos) << printed.text;
    EXPECT_EQ(AnalyzeAndPrint(printed.text, VERILOG_2K).text, printed.text);

    // The comments of the specify items (paths, timing checks, pulse controls) were once
    // left out of the print.
    printed = AnalyzeAndPrint("module m(input a, c, output y);\n  assign y = a;\n  specify\n    // the path\n"
                              "    (a => y) = 1; // after path\n    // the check\n    $setup(a, posedge c, 1); // after check\n"
                              "    // the pulses\n    showcancelled y; // after pulse\n  endspecify\nendmodule\n",
                              VERILOG_2K);
    ASSERT_TRUE(printed.ok) << printed.errors;
    for (const char *text : {"// the path\n        (a => y) = (1) ; // after path\n",
                             "// the check\n        $setup (a,posedge c,1) ; // after check\n",
                             "// the pulses\n        showcancelled y ; // after pulse\n"})
        EXPECT_NE(printed.text.find(text), std::string::npos) << text << printed.text;
    EXPECT_EQ(AnalyzeAndPrint(printed.text, VERILOG_2K).text, printed.text);

    // A block comment before an ANSI port ends its line: on the port's line it read back as
    // a comment after the port.
    for (const char *source : {"module m (input a, /* c1 */\n  output y);\nendmodule\n",
                               "module m ( /* c0 */\n  input a,\n  output y);\nendmodule\n"}) {
        printed = AnalyzeAndPrint(source, SYSTEM_VERILOG);
        ASSERT_TRUE(printed.ok) << printed.errors;
        EXPECT_NE(printed.text.find(" */ \n    "), std::string::npos) << printed.text;
        EXPECT_EQ(AnalyzeAndPrint(printed.text, SYSTEM_VERILOG).text, printed.text) << source;
    }
}

// A comment ending the line of a case item, a then-part, an else-if or an ANSI port stays
// with it, and the first print reads back to itself: the reader took such a comment with
// what follows (the next item, the else-part, the next port).
TEST_F(PrintTest, CommentsEndingALineStayWithWhatTheyEnd)
{
    Set("veri_preserve_comments", 1);
    struct Case {
        const char *what;
        const char *source;
        std::vector<const char *> printed;
    };
    const Case cases[] = {
        {"case items",
         "module m(input [1:0] a, output reg b);\n  always @* case (a)\n    2'd0: b = 1'b0; // zero\n"
         "    2'd1: b = 1'b1; // one\n    default: b = 1'b0; // other\n  endcase\nendmodule\n",
         {"b = 1'b0 ;// zero\n", "b = 1'b1 ;// one\n", "b = 1'b0 ;// other\n"}},
        {"a then-part before its else",
         "module m(input a, output reg b);\n  always @* begin\n    if (a) b = 1'b1; // then\n    else b = 1'b0;\n"
         "  end\nendmodule\n",
         {"b = 1'b1 ;// then\n            else\n"}},
        {"an else-if on one line",
         "module m(input clk, r, s, output reg [1:0] c);\n  always @(posedge clk)\n    if (r) c <= 0;\n"
         "    else if (s) c <= c - 1'b1;  // count down\n\n  always @(posedge clk) c <= c;\nendmodule\n",
         {"if (s) // count down\n"}},
        {"ANSI ports",
         "module m /* after name */ (input /* dir */ logic a, // first\n  output logic y);\nendmodule\n",
         {"/* after name */", "// first\n"}},
        // The class takes the identifier of its forward typedef; its comment stays before it.
        {"a class completing its forward typedef",
         "package p;\n  typedef class c; // ahead\n  // the class\n  class c;\n    int x;\n  endclass\nendpackage\n",
         {"typedef class c ; // ahead\n", "// the class\n    class c ;\n"}},
        // A comment after endclass follows it, not the class header.
        {"a class's end",
         "package p;\n  class c; // head\n    int x;\n  endclass // tail\n  int y;\nendpackage\n",
         {"    endclass // tail\n    int y ;"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Printed p1 = AnalyzeAndPrint(c.source, SYSTEM_VERILOG, "ends.sv");
        ASSERT_TRUE(p1.ok) << p1.errors;
        for (const char *text : c.printed) EXPECT_NE(p1.text.find(text), std::string::npos) << text << p1.text;
        Printed p2 = AnalyzeAndPrint(p1.text, SYSTEM_VERILOG, "ends_p1.sv");
        EXPECT_EQ(p2.text, p1.text);
    }
}

// The tokens of a text, parentheses left out (the print writes its own around operators): each
// comment stands for itself.
std::vector<std::string> Tokens(const std::string &text)
{
    std::vector<std::string> tokens;
    static const char *const kPairs[] = {"==", "<=", ">=", "!=", "&&", "||", "::", "'{", "++", "->"};
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        size_t end = i + 1;
        if (isspace((unsigned char)c)) {
            i++;
            continue;
        }
        if (text.compare(i, 2, "/*") == 0) {
            end = text.find("*/", i + 2);
            end = end == std::string::npos ? text.size() : end + 2;
        } else if (text.compare(i, 2, "//") == 0) {
            end = text.find('\n', i);
            if (end == std::string::npos) end = text.size();
        } else if (isalnum((unsigned char)c) || c == '_' || c == '$' || c == '\'' || c == '`') {
            while (end < text.size() && (isalnum((unsigned char)text[end]) || text[end] == '_' || text[end] == '$' ||
                                         text[end] == '\''))
                end++;
        } else if (c == '"') {
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
        } else {
            for (const char *pair : kPairs)
                if (text.compare(i, 2, pair) == 0) end = i + 2;
        }
        const std::string token = text.substr(i, end - i);
        if (token != "(" && token != ")") tokens.push_back(token);
        i = end;
    }
    return tokens;
}

bool IsComment(const std::string &token) { return token.compare(0, 2, "/*") == 0 || token.compare(0, 2, "//") == 0; }

// Every comment of the text with the tokens it stands between: "before | comment | after".
std::vector<std::string> CommentPlaces(const std::string &text)
{
    const std::vector<std::string> tokens = Tokens(text);
    std::vector<std::string> places;
    for (size_t i = 0; i < tokens.size(); i++) {
        if (!IsComment(tokens[i])) continue;
        size_t before = i, after = i;
        while (before > 0 && IsComment(tokens[before - 1])) before--;
        while (after < tokens.size() && IsComment(tokens[after])) after++;
        places.push_back((before ? tokens[before - 1] : "") + " | " + tokens[i] + " | " +
                         (after < tokens.size() ? tokens[after] : ""));
    }
    return places;
}

// With comments kept, each comment prints between the two tokens it stood between in the
// source, and the print prints to itself: in port and argument lists, one-line processes,
// function and task bodies, generate loops, declarations with unpacked dimensions, operands,
// parameter lists and the ends of units. The reader took many of them with what followed them
// or with the whole construct around them, and they moved one place on at every print.
TEST_F(PrintTest, KeptCommentsStayBetweenTheirTokens)
{
    Set("veri_preserve_comments", 1);
    const std::string sub = "module sub(input a, b, c, d); endmodule\n";
    struct Case {
        const char *what;
        std::string source;
    };
    const Case cases[] = {
        // Port lists.
        {"before an ordered connection", sub + "module m(input a, b, c, d); sub u (a, b,  /* tiny */ c, d); endmodule\n"},
        {"after an ordered connection", sub + "module m(input a, b, c, d); sub u (a, b /* after */, c, d); endmodule\n"},
        {"before a named connection", sub + "module m(input a, b, c, d); sub u (.a(a), /* named */ .b(b), .c(c), .d(d)); endmodule\n"},
        {"after a named connection", sub + "module m(input a, b, c, d); sub u (.a(a), .b(b) /* after */, .c(c), .d(d)); endmodule\n"},
        {"inside a named connection", sub + "module m(input a, b, c, d); sub u (.a(a /* in */), .b(b), .c(c), .d(d)); endmodule\n"},
        {"a line comment after a connection's comma",
         sub + "module m(input a, b, c, d);\n  sub u (.a(a), // line after a\n         .b(b), .c(c), .d(d));\nendmodule\n"},
        {"before an ANSI port", "module m(input a, /* before b */ input b, output y);\n  assign y = a & b;\nendmodule\n"},
        {"after an ANSI port", "module m(input a, input b /* after b */, output y);\n  assign y = a & b;\nendmodule\n"},
        {"before a non-ANSI port", "module m(a, /* b */ b, y);\n  input a, b; output y;\n  assign y = a;\nendmodule\n"},
        {"in a parameter value list",
         sub + "module m(input a, b, c, d);\n  sub #(.W(32), /* unsigned */ .S(1'b0)) u (a, b, c, d);\nendmodule\n"},
        {"in a header parameter list",
         "module m #(parameter int W = 32, // data width\n  parameter bit S = 1'b0 /* signed */) (input a);\nendmodule\n"},
        // Argument lists.
        {"before a function argument",
         "module m(input a, b, output y);\n  function f(input x, input z); f = x & z; endfunction\n"
         "  assign y = f(a, /* second */ b);\nendmodule\n"},
        {"after a function argument",
         "module m(input a, b, output y);\n  function f(input x, input z); f = x & z; endfunction\n"
         "  assign y = f(a /* first */, b);\nendmodule\n"},
        {"before a task argument",
         "module m(input a, b);\n  task t(input x, input z); $display(x); endtask\n  initial t(a, /* arg */ b);\nendmodule\n"},
        {"after the last system task argument", "module m(input a);\n  initial $display(\"%d\", a /* last */);\nendmodule\n"},
        // One-line processes.
        {"a line comment after a one-line always",
         "module m(input clk, r, output reg [3:0] c);\n  always @(posedge clk) c <= r ? 0 : c + 1; // reset high\nendmodule\n"},
        {"a block comment after a one-line always",
         "module m(input clk, r, output reg [3:0] c);\n  always @(posedge clk) c <= r ? 0 : c + 1; /* reset high */\nendmodule\n"},
        {"comments after one-line initial and always_ff",
         "module m(input clk, output reg [3:0] c);\n  initial c = 0; // start\n  always_ff @(posedge clk) c <= c + 1; // count\nendmodule\n"},
        {"after a delayed statement", "module m;\n  initial begin\n    #10 $display(\"done\"); // finish\n  end\nendmodule\n"},
        {"after a null case item", "module m(input [1:0] op, output reg y);\n  always_comb case (op)\n    2'd0: y = 1;\n"
                                   "    default: ; // nothing\n  endcase\nendmodule\n"},
        // Function and task bodies.
        {"between a target and its assignment in a function",
         "module m(input [7:0] v, output [7:0] y);\n  function [7:0] f(input [7:0] v);\n    reg [7:0] r;\n    begin\n"
         "      r[3:0] /* low */ = v;\n      f = r;\n    end\n  endfunction\n  assign y = f(v);\nendmodule\n"},
        {"between a target and its assignment in always_comb",
         "module m(input [7:0] v, output reg [7:0] y);\n  always_comb begin\n    y[3:0] /* low */ = v;\n    y[7:4] = 0;\n"
         "  end\nendmodule\n"},
        {"after a function's one statement",
         "module m(input [7:0] v, output [7:0] y);\n  function [7:0] f(input [7:0] v);\n    f = v; // whole\n  endfunction\n"
         "  assign y = f(v);\nendmodule\n"},
        {"before a function's body and its end",
         "module m(input [7:0] v, output [7:0] y);\n  function [7:0] f(input [7:0] v);\n    // before body\n    f = v;\n"
         "    // before end\n  endfunction // f\n  assign y = f(v);\nendmodule\n"},
        {"after a task's one statement",
         "module m(input [7:0] v, output reg [7:0] y);\n  task t(input [7:0] x);\n    y = x; // set\n  endtask\n"
         "  initial t(v);\nendmodule\n"},
        {"between an assignment and its value in a task",
         "module m(input [7:0] v, output reg [7:0] y);\n  task t(input [7:0] x);\n    begin\n      y = /* value */ x;\n"
         "    end\n  endtask\n  initial t(v);\nendmodule\n"},
        // Generate loops.
        {"after the one item of a generate loop",
         "module sub(input a, b); endmodule\nmodule m(input a, b);\n  genvar i;\n  for (i = 0; i < 2; i = i + 1) begin : g\n"
         "    sub s (a, b);  // trailing\n    // commented out one\n    // commented out two\n  end\nendmodule\n"},
        {"between the items of a generate loop",
         "module sub(input a, b); endmodule\nmodule m(input a, b);\n  genvar i;\n  generate for (i = 0; i < 2; i = i + 1)"
         " begin : g\n    // first\n    sub s (a, b);  // trailing\n    // commented out one\n    sub t (a, b);  // last\n"
         "    // commented out two\n  end endgenerate\nendmodule\n"},
        // Declarations with unpacked dimensions.
        {"after unpacked dimensions", "module m;\n  reg [7:0] mem [0:3] /* keep */ ;\nendmodule\n"},
        {"between a name and its dimensions", "module m;\n  reg [7:0] mem /* before dims */ [0:3];\nendmodule\n"},
        {"after dimensions, before the next name", "module m;\n  wire [7:0] w [0:1] /* keep */, x;\nendmodule\n"},
        {"after dimensions, before a value", "module m;\n  logic [7:0] mem [0:3] /* keep */ = '{default: 0};\nendmodule\n"},
        {"after a declaration's end", "module m;\n  reg [7:0] mem [0:3]; // line after\nendmodule\n"},
        // Members of structures and enumerations, elements of patterns.
        {"after the members of a structure",
         "package p;\n  typedef struct packed {\n    logic r;  // read\n    // the write enable\n    logic w;  // write\n"
         "  } perm_t;\nendpackage\n"},
        {"after the names of an enumeration",
         "module m;\n  typedef enum logic [1:0] {\n    IDLE, // waiting\n    RUN   /* busy */\n  } state_t;\nendmodule\n"},
        {"between the elements of a pattern",
         "module m;\n  localparam logic [3:0] T [2] = '{4'b0001, // count\n    4'b1111}; // ctrl\nendmodule\n"},
        // Operands and the ends of units.
        {"between operands", "module m(input a, b, output y);\n  assign y = a & /* mask */ b | a /* left */ ^ b;\nendmodule\n"},
        {"after a unit's end and at the end of the file",
         "module m;\n  wire a; // a\nendmodule // m\ninterface i;\nendinterface /* i */\n// the last\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Printed p1 = AnalyzeAndPrint(c.source, SYSTEM_VERILOG, "kept.sv");
        ASSERT_TRUE(p1.ok) << p1.errors;
        EXPECT_EQ(CommentPlaces(p1.text), CommentPlaces(c.source)) << p1.text;
        Printed p2 = AnalyzeAndPrint(p1.text, SYSTEM_VERILOG, "kept_p1.sv");
        EXPECT_EQ(p2.text, p1.text);
    }
}

TEST_F(PrintTest, AttributeGroupsAndPragmaComments)
{
    Printed printed = AnalyzeAndPrint("module m;\n(* keep *) wire a;\n(* keep = 1 *) wire b;\n(* \\x = \"*/\" *) wire c;\nendmodule\n",
                                      VERILOG_2K);
    ASSERT_TRUE(printed.ok) << printed.errors;
    const std::string body = ModuleBody(printed.text);
    EXPECT_NE(body.find("    wire a /* dravik keep=1 */  ; "), std::string::npos) << body;
    EXPECT_NE(body.find("    (* keep=1 *) wire b ; "), std::string::npos) << body;
    // A spec whose text would end the comment goes into the group.
    EXPECT_EQ(body.find("/* dravik \\x"), std::string::npos) << body;

    // A pragma spec whose text holds "*/" goes into the group: raw, it would end the comment.
    {
        VeriBlockingAssign assign(Ref("x"), nullptr, Ref("y"), 0);
        VeriConstVal *text = new VeriConstVal("a*/b", VERI_STRING_LITERAL);
        text->SetLinefile(0);
        assign.AddAttribute("note", text);
        assign.AddAttribute("keep", nullptr);
        EXPECT_EQ(Print(assign, 0), "(* note=\"a*/b\" *) x = y /* dravik keep=1 */  ;\n");
    }

    // A spec without value prints in the pragma comment only where the reader gives that
    // comment back to the same node: items built before the items inside them, and
    // expressions, take it in the group. Either way the text prints back to itself.
    struct AttrCase {
        const char *item;     // inside "module m(input clk, a, c, output reg r, output y);"
        const char *printed;  // a part of the print
    };
    const std::vector<AttrCase> attr_cases = {
        {"(* keep *) wire w;", "    wire w /* dravik keep=1 */  ; "},
        // Each group of the source prints as a group of its own (two were once joined into
        // one, which read back into another tree); only one group fits the pragma comment,
        // and a group mixing valueless attributes with valued ones stays a group.
        {"(* a1 = 1 *) (* a2 = \"s\" *) wire w;", "    (* a1=1 *) (* a2=\"s\" *) wire w ; "},
        {"(* k1 *) (* k2 *) wire w;", "    (* k2=1 *) wire w /* dravik k1=1 */  ; "},
        {"(* k1, a2 = 2 *) wire w;", "    (* k1=1, a2=2 *) wire w ; "},
        {"(* k1 *) wire w /* synthesis p1 = 1 */;", "    (* k1=1 *) wire w /* dravik p1=1 */  ; "},
        {"(* inst *) n u (.a(a));", "    n u (.a(a)) /* dravik inst=1 */  ; "},
        {"n u ((* conn *) .a(a));", "    n u ((* conn=1 *) .a(a)) ; "},
        // A group before an instance name is the instance's: a comment after the name would
        // read back as the instantiation's.
        {"n (* ui *) u (.a(a)), v (.a(c));", "    n (* ui=1 *) u (.a(a)), v (.a(c)) ; "},
        {"and (* gi *) g1 (y, a, c);", "    and (* gi=1 *) g1 (y, a, c) ; "},
        // The attributes of a path and a pulse control were once left out.
        {"specify (* pa *) (a => y) = 1; endspecify", "        (a => y) = (1) /* dravik pa=1 */  ; "},
        {"specify (* ps, pv = 2 *) showcancelled y; endspecify", "        (* ps=1, pv=2 *) showcancelled y ; "},
        {"assign y = a + (* op *) c;", "    assign y = (a + (* op=1 *) c) ; "},
        {"(* ff *) always @(posedge clk) r <= a;", "    (* ff=1 *) always\n"},
        {"(* ini *) initial r = 0;", "    (* ini=1 *) initial\n"},
        {"initial (* blk *) begin r = 0; end", "        (* blk=1 *) begin\n"},
        {"initial (* lp *) repeat (2) r = 0;", "        (* lp=1 *) repeat (2)\n"},
        // The label prefix of an event control comes before its indent.
        {"initial (* ev *) @(posedge clk) r = 0;", "(* ev=1 *)         @(posedge clk)\n"},
        {"initial (* st *) $display(a);", "        (* st=1 *) $display (a) ;"},
        {"always @* (* cs *) case (a) 1'b0: r = 0; default: r = 1; endcase", "        case (a) /* dravik cs=1 */ \n"},
        // A case pragma in the comment would read back as the case's mark, not as an attribute:
        // the group that holds one prints whole (split, it would read back as two groups).
        {"always @* (* parallel_case, full_case, cs *) case (a) 1'b0: r = 0; default: r = 1; endcase",
         "        (* parallel_case=1, full_case=1, cs=1 *) case (a)\n"},
        {"always @* case (a) // synopsys parallel_case\n1'b0: r = 0; default: r = 1; endcase",
         "        case (a) // synopsys parallel_case\n"},
        {"initial (* asg *) r = 0;", "        r = 0 /* dravik asg=1 */  ;"},
        {"(* gen *) generate endgenerate", "    (* gen=1 *) generate\n"},
        // Generate loops, conditionals, cases and blocks print their attributes (and the
        // pragmas the item before them leaves to them) in the group.
        {"(* gl *) for (genvar i = 0; i < 1; i++) begin : g wire w; end", "    (* gl=1 *) for (genvar i = 0;"},
        {"(* gi *) if (1) begin : g wire w; end else (* ge *) if (0) begin : h wire v; end",
         "    (* gi=1 *) if (1) \n"},
        {"if (1) begin : g wire w; end else (* ge *) if (0) begin : h wire v; end", "        (* ge=1 *) if (0) \n"},
        {"(* gc *) case (1) 1: begin : g wire w; end endcase", "    (* gc=1 *) case (1)\n"},
        {"for (genvar i = 0; i < 1; i++) begin : g wire w; end\n// synopsys after_loop\nwire v;",
         "    (* after_loop=1 *) for (genvar i = 0;"},
        // In a generate block the genvar declared in the loop header takes a pragma before the
        // loop; it prints after the declaration.
        {"if (1) begin : g\n// synopsys inner_loop\nfor (genvar i = 0; i < 1; i++) begin : h wire w; end\nend",
         "for (genvar i = 0 /* dravik inner_loop=1 */ ;"},
        // Constructs whose inner items, built first, would take a pragma comment after their
        // head (or that are built before the comment is read) take theirs in the group.
        {"(* ck *) clocking cb @(posedge clk); input a; endclocking", "    (* ck=1 *) clocking cb @(posedge clk);\n"},
        {"(* bd *) bind m n u2 (.a(c));", "    (* bd=1 *) bind m n u2 (.a(c)) ; "},
        {"initial begin (* pi *) r++; end", "            (* pi=1 *) r ++  ;"},
        // In a loop header no group may stand: an x++ step takes its pragmas in a comment before it.
        {"initial for (int i = 0; i < 2 /* synopsys ps */; i++, /* synopsys pd */ --i) r = 0;",
         "for (int i = 0 ; (i < 2) ; /* dravik ps=1 */ i ++ ,  -- i /* dravik pd=1 */ )"},
        {"initial (* rc *) randcase 1: r = 0; endcase", "        (* rc=1 *) randcase\n"},
        {"initial (* rs *) randsequence (main) main: { r = 0; }; endsequence", "        (* rs=1 *) randsequence (main)\n"},
        {"event e1; initial (* wo *) wait_order (e1) r = 0;", "        (* wo=1 *) wait_order (e1)\n"},
        {"covergroup cg @(posedge clk); (* cp *) coverpoint a; endgroup", "        (* cp=1 *) coverpoint a ; "},
        {"(* sd *) sequence s1; int n; (a, n = 1) ##1 a; endsequence", "    (* sd=1 *) sequence s1"},
        {"int q[4]; initial (* am *) q.sort with (item % 3);", "        (* am=1 *) q.sort  with ((item % 3)) ;"},
        // A call in a void cast is built when the cast closes: its comment stands inside.
        {"function int f(); return 1; endfunction\ninitial begin r = 0;\n// synopsys vc\nvoid'(f()); end",
         "            void'(f () /* dravik vc=1 */ ) ;"},
        {"(* pd *) property p1; int k; @(posedge clk) (a, k = 0) |=> a; endproperty", "    (* pd=1 *) property p1"},
        {"(* ax *) assert property (@(posedge clk) a) else $error(\"x\");", "    (* ax=1 *) assert property ("},
        {"initial (* ay *) assert (a);", "        assert (a)  /* dravik ay=1 */ ;"},
        // A word that opens or closes a translate region in a pragma comment goes into the
        // group: in the comment it would switch the reader off (or be dropped).
        {"(* off *) wire w;", "    (* off=1 *) wire w ; "},
        {"(* translate_off, keep *) wire w;", "    (* translate_off=1, keep=1 *) wire w ; "},
        {"initial (* synthesis_on *) r = 0;", "        (* synthesis_on=1 *) r = 0 ;"},
        // A name that prints escaped goes into the group, with the rest of its group or pragma
        // comment: pragma comments read plain words.
        {"wire w /* dravik and keep */;", "    (* \\and =1, keep=1 *) wire w ; "},
        {"(* \\a+b , keep *) wire w;", "    (* \\a+b =1, keep=1 *) wire w ; "},
    };
    for (const AttrCase &c : attr_cases) {
        const std::string source = std::string("module n(input a); endmodule\nmodule m(input clk, a, c, output reg r, output y);\n") +
                                   c.item + "\nendmodule\n";
        Printed p1 = AnalyzeAndPrint(source, SYSTEM_VERILOG, "attr.sv");
        ASSERT_TRUE(p1.ok) << c.item << ": " << p1.errors;
        EXPECT_NE(p1.text.find(c.printed), std::string::npos) << c.item << ":\n" << p1.text;
        Printed p2 = AnalyzeAndPrint(p1.text, SYSTEM_VERILOG, "attr_p1.sv");
        EXPECT_EQ(p2.text, p1.text) << c.item;
    }

    // Whole sources in their modes: where the print writes what, and that it reads back.
    struct SourceCase {
        const char *what;
        std::string source;
        unsigned mode;
        std::vector<std::string> printed;  // parts of the print
        const char *absent;                // a text the print must not hold, or null
    };
    const std::vector<SourceCase> source_cases = {
        // Verilog 95 has no group: a process takes its pragmas in a comment before its keyword,
        // a statement's pragma specs (the lookahead gives the last pragma before an always to
        // the event control ending the item before it) are left out.
        {"Verilog 95",
         "module m(clk, d, q, y);\ninput clk, d;\noutput q, y;\nreg q, y;\n// synopsys sync_set_reset \"d\"\n"
         "always @(posedge clk) q <= d;\n// synopsys ini\ninitial y = 0;\n"
         "always @(d) begin\ny = d;\nend\n// synopsys lead\nalways @(posedge clk) y <= d;\nendmodule\n",
         VERILOG_95,
         {"    /* dravik sync_set_reset=1 */ always\n", "    /* dravik ini=1 */ initial\n"},
         "(*"},
        // A UDP table takes its pragma comment before its keyword: after it the rows are read
        // first and the comment reaches the next item.
        {"UDP table",
         "primitive u (y, a);\noutput y;\ninput a;\n// synopsys tab\ntable 0 : 0; 1 : 1; endtable\nendprimitive\n",
         VERILOG_2K,
         {" /* dravik tab=1 */ table\n"},
         nullptr},
        // An analog block takes the pragma the item before it leaves to it in the group: after
        // its keyword the comment would reach its first statement.
        {"analog block",
         "nature V_n; units = \"V\"; access = V; abstol = 1u; endnature\ndiscipline el; potential V_n; enddiscipline\n"
         "module am(out); output out; el out; real level;\n"
         "analog begin level = 1.0; V(out) <+ level; end\n// synopsys after_analog\nendmodule\n",
         VERILOG_AMS,
         {"    (* after_analog=1 *) analog\n"},
         nullptr},
        // The ports of a modport keep their attributes, all in the group before each port: a
        // pragma comment after a port would reach a later port.
        {"modport ports",
         "interface i; logic a, b, c;\nmodport mp((* mq *) input a, output b /* synopsys mb */, c);\nendinterface\n",
         SYSTEM_VERILOG,
         {"    modport mp ((* mq=1 *) input a, (* mb=1 *) output b, c); "},
         nullptr},
    };
    for (const SourceCase &c : source_cases) {
        Printed p1 = AnalyzeAndPrint(c.source, c.mode, "attr_src.sv");
        ASSERT_TRUE(p1.ok) << c.what << ": " << p1.errors;
        for (const std::string &part : c.printed) {
            EXPECT_NE(p1.text.find(part), std::string::npos) << c.what << ":\n" << p1.text;
        }
        if (c.absent) {
            EXPECT_EQ(p1.text.find(c.absent), std::string::npos) << c.what << ":\n" << p1.text;
        }
        Printed p2 = AnalyzeAndPrint(p1.text, c.mode, "attr_src1.sv");
        ASSERT_TRUE(p2.ok) << c.what << ": " << p2.errors << p1.text;
        EXPECT_EQ(p2.text, p1.text) << c.what;
    }

    // A system task enable's pragma specs (a pragma comment among its arguments, before its
    // semicolon, or before the task, all of which the reader gives to the statement) print in
    // Verilog 95 as a comment after its name, which reads back to the same statement: the
    // Verilog 2000 print of the Verilog 95 print is that of the source (they were left out).
    {
        struct TaskCase {
            const char *statement;  // inside `initial begin ... end` of m(a, b)
            const char *printed;    // in the Verilog 95 print
        };
        const TaskCase tasks[] = {
            {"$display(\"%b\", a /* synthesis keep */, b);", "$display /* dravik keep=1 */ (\"%b\",a,b) ;"},
            {"$finish /* dravik foo=1, bar=\"x\" */ ;", "$finish /* dravik foo=1, bar=\"x\" */  ;"},
            {"#1 /* synopsys lead */ $display(a);", "$display /* dravik lead=1 */ (a) ;"},
            {"$write(a, // pragma one\n b, /* pragma two */ a);", "$write /* dravik one=1, two=1 */ (a,b,a) ;"},
        };
        for (const TaskCase &t : tasks) {
            const std::string source = std::string("module m(a, b);\ninput a, b;\ninitial begin\n") + t.statement + "\nend\nendmodule\n";
            Printed p95 = AnalyzeAndPrint(source, VERILOG_95, "task95.v");
            ASSERT_TRUE(p95.ok) << p95.errors << t.statement;
            EXPECT_NE(p95.text.find(t.printed), std::string::npos) << t.statement << "\n" << p95.text;
            Printed again = AnalyzeAndPrint(p95.text, VERILOG_95, "task95_p1.v");
            ASSERT_TRUE(again.ok) << again.errors << p95.text;
            EXPECT_EQ(again.text, p95.text) << t.statement;
            Printed from_source = AnalyzeAndPrint(source, VERILOG_2K, "task2k.v");
            Printed from_print = AnalyzeAndPrint(p95.text, VERILOG_2K, "task2k_p1.v");
            ASSERT_TRUE(from_source.ok && from_print.ok) << from_source.errors << from_print.errors;
            EXPECT_EQ(from_print.text, from_source.text) << t.statement;
        }
    }

    // Attributes off drops the group, not the pragma comment.
    VeriTreeNode::_print_attributes_off = 1;
    Printed quiet = AnalyzeAndPrint("module m;\n(* keep *) wire a;\n(* keep = 1 *) wire b;\nendmodule\n", VERILOG_2K);
    EXPECT_EQ(quiet.text.find("(*"), std::string::npos) << quiet.text;
    EXPECT_NE(quiet.text.find("/* dravik keep=1 */"), std::string::npos) << quiet.text;
    // With the groups off, the specs a group would take instead stay in the comment.
    quiet = AnalyzeAndPrint("module m(input a); reg r; (* ff *) always @* r = a; endmodule\n", VERILOG_2K);
    EXPECT_NE(quiet.text.find("    always /* dravik ff=1 */ \n"), std::string::npos) << quiet.text;

    // With both switches set, neither a group nor a source comment appears.
    VeriTreeNode::_print_comments_off = 1;
    Set("veri_preserve_comments", 1);
    Printed bare = AnalyzeAndPrint("module m;\n(* keep = 1 *) wire b; // note\nendmodule\n", VERILOG_2K);
    EXPECT_EQ(bare.text.find("(*"), std::string::npos) << bare.text;
    EXPECT_EQ(bare.text.find("note"), std::string::npos) << bare.text;
}

// ---- State across prints ----

VeriModule *Unit(const char *name, std::vector<VeriCompilerDirective *> directives)
{
    VeriModule *unit = new VeriModule(new VeriModuleId(Strings::dup(name)), nullptr, nullptr, nullptr, nullptr);
    if (directives.empty()) return unit;
    Map *map = new Map(STRING_HASH);
    for (VeriCompilerDirective *directive : directives) veri_file::SetDirective(map, directive);
    unit->SetCompilerDirectives(map);
    return unit;
}

// Before each unit the print writes what turns the directives in force at that point of the
// printed text into the unit's own: a `resetall only where nothing else takes a directive back,
// `default_nettype wire, `endcelldefine and `nounconnected_drive where they do.
TEST_F(PrintTest, DirectivesBeforeAUnitAreWhatItsStateLacks)
{
    VeriLibrary library("print_lib");
    library.AddModule(Unit("a", {new VeriCompilerDirectiveUnsigned("default_nettype", VERI_NONE, 1),
                                 new VeriCompilerDirective("celldefine")}));
    library.AddModule(Unit("b", {}));
    library.AddModule(Unit("t1", {new VeriCompilerDirectiveString("timescale", "1ns/1ps"),
                                  new VeriCompilerDirectiveUnsigned("unconnected_drive", VERI_PULL1, 1)}));
    library.AddModule(Unit("t2", {new VeriCompilerDirectiveString("timescale", "1ns/1ps")}));
    library.AddModule(Unit("t3", {new VeriCompilerDirectiveString("timescale", "1ps/1ps"),
                                  new VeriCompilerDirectiveUnsigned("default_nettype", VERI_NONE, 1)}));
    library.AddModule(Unit("t4", {new VeriCompilerDirectiveString("timescale", "1ps/1ps"),
                                  new VeriCompilerDirectiveUnsigned("default_nettype", VERI_WIRE, 1)}));
    library.AddModule(Unit("t5", {new VeriCompilerDirective("resetall"),
                                  new VeriCompilerDirectiveUnsigned("default_nettype", VERI_TRI, 1)}));
    library.AddModule(Unit("t6", {new VeriCompilerDirectiveUnsigned("default_nettype", VERI_TRI, 1),
                                  new VeriCompilerDirectiveString("default_decay_time", "10")}));
    library.AddModule(Unit("t7", {}));
    // A default discipline's qualifier is its second word.
    library.AddModule(Unit("t8", {new VeriCompilerDirectiveExpr("default_discipline", Ref("electrical")),
                                  new VeriCompilerDirectiveUnsigned("default_qualifier", VERI_REG, 1)}));
    std::ostringstream first, second;
    library.PrettyPrint(first, 0);
    EXPECT_EQ(first.str(), "\n`default_nettype none\n`celldefine\nmodule a ;\nendmodule\n`endcelldefine\n\n\n"
                           "\n`default_nettype wire\nmodule b ;\nendmodule\n\n\n"
                           "\n`timescale 1ns/1ps\n`unconnected_drive pull1\nmodule t1 ;\nendmodule\n"
                           "`nounconnected_drive\n\n\n"
                           "\nmodule t2 ;\nendmodule\n\n\n"
                           "\n`timescale 1ps/1ps\n`default_nettype none\nmodule t3 ;\nendmodule\n\n\n"
                           "\n`default_nettype wire\nmodule t4 ;\nendmodule\n\n\n"
                           "\n`resetall\n`default_nettype tri\nmodule t5 ;\nendmodule\n\n\n"
                           "\n`default_decay_time 10\nmodule t6 ;\nendmodule\n\n\n"
                           "\n`default_nettype wire\nmodule t7 ;\nendmodule\n\n\n"
                           "\n`default_discipline electrical reg\nmodule t8 ;\nendmodule\n\n\n");
    // The state in force carries over to the next print into the same text; a new text
    // starts from none.
    library.PrettyPrint(second, 0);
    EXPECT_EQ(second.str().find("\n`resetall\n`default_nettype none\n`celldefine\nmodule a ;"), 0u) << second.str();
    EXPECT_EQ(second.str().find("`default_decay_time"), std::string::npos) << second.str();
    VeriTreeNode::ResetPrinterState();
    std::ostringstream third;
    library.PrettyPrint(third, 0);
    EXPECT_EQ(third.str(), first.str());

    // Without a directive before, none is written.
    VeriTreeNode::ResetPrinterState();
    VeriLibrary plain("print_lib2");
    plain.AddModule(Unit("c", {}));
    plain.AddModule(Unit("d", {new VeriCompilerDirective("resetall")}));
    std::ostringstream text;
    plain.PrettyPrint(text, 0);
    EXPECT_EQ(text.str(), "\nmodule c ;\nendmodule\n\n\n\nmodule d ;\nendmodule\n\n\n");
}

// The directive state of each unit, through its queries: the default net type and the other
// directives it records, a `resetall (which leaves no state of its own) aside.
std::string UnitState(const VeriModule *unit)
{
    std::vector<std::string> parts = {std::string("default_nettype=") + VeriNode::PrintToken(unit->GetDefaultNetType())};
    MapIterator iter;
    for (iter.First(unit->GetCompilerDirectives()); MapItem *item = iter.Item(); iter.Next()) {
        const std::string name = (const char *)item->Key();
        const VeriCompilerDirective *directive = static_cast<const VeriCompilerDirective *>(item->Value());
        if (name == "resetall" || name == "default_nettype" || !directive) continue;
        const char *text = directive->GetStringValue();
        parts.push_back(name + "=" + (text ? text : std::to_string(directive->GetUnsignedValue())));
    }
    std::sort(parts.begin() + 1, parts.end());
    std::string state;
    for (const std::string &part : parts) state += part + " ";
    return state;
}

// Every unit of the libraries by name, with its directive state.
std::map<std::string, std::string> UnitStates(std::initializer_list<const char *> libraries)
{
    std::map<std::string, std::string> states;
    for (const char *name : libraries) {
        MapIterator iter;
        VeriLibrary *library = veri_file::GetLibrary(name);
        for (iter.First(library ? library->GetModuleTable() : nullptr); MapItem *item = iter.Item(); iter.Next())
            if (const VeriModule *unit = static_cast<const VeriModule *>(item->Value())) states[unit->Name()] = UnitState(unit);
    }
    return states;
}

// Three files, one that sets a directive and takes it back, one that sets it and leaves it set,
// one without, in every order, each file its own compilation unit or all of them one: the
// print reads back into the same units with the same directive state and prints to itself.
// Units of two libraries printed into one text read back as they were too.
TEST_F(PrintTest, DirectiveStateOfEveryUnitReadsBackFromThePrint)
{
    struct Case {
        const char *what;
        const char *sets_and_resets, *sets, *plain;
    };
    const Case cases[] = {
        {"default_nettype", "`default_nettype none\nmodule a1(input wire x); endmodule\n`default_nettype wire\nmodule a2; endmodule\n",
         "`default_nettype none\nmodule b(input wire x); endmodule\n", "module c; endmodule\n"},
        {"timescale", "`timescale 1ns/1ps\nmodule a1; endmodule\n`resetall\nmodule a2; endmodule\n",
         "`timescale 1us/1ns\nmodule b; endmodule\n", "module c; endmodule\n"},
        {"celldefine", "`celldefine\nmodule a1; endmodule\n`endcelldefine\nmodule a2; endmodule\n",
         "`celldefine\nmodule b; endmodule\n", "module c; endmodule\n"},
        {"unconnected_drive", "`unconnected_drive pull1\nmodule a1; endmodule\n`nounconnected_drive\nmodule a2; endmodule\n",
         "`unconnected_drive pull0\nmodule b; endmodule\n", "module c; endmodule\n"},
        {"several, on interfaces, packages and programs",
         "`timescale 1ns/1ps\n`default_nettype none\ninterface a1; endinterface\n`resetall\n`default_nettype tri\n"
         "package a2; endpackage\n",
         "`default_nettype trireg\n`timescale 10ps/1ps\n`celldefine\nprogram b; endprogram\n",
         "`resetall\nmodule c; endmodule\n"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> files = {WriteTempFile("state_a.sv", c.sets_and_resets),
                                          WriteTempFile("state_b.sv", c.sets), WriteTempFile("state_c.sv", c.plain)};
        std::sort(files.begin(), files.end());
        do {
            for (unsigned per_file : {1u, 0u}) {
                std::string order;
                for (const std::string &file : files) order += " " + file.substr(file.rfind('/') + 1);
                SCOPED_TRACE(std::string(c.what) + (per_file ? "" : ", one compilation unit") + ":" + order);
                ResetReader();
                {
                    MessageCollector collector;
                    for (const std::string &file : files)
                        ASSERT_TRUE(veri_file::Analyze(file.c_str(), SYSTEM_VERILOG, "work", per_file));
                    veri_file::EndCompilationUnit();
                }
                const std::map<std::string, std::string> states = UnitStates({"work"});
                std::ostringstream p1;
                veri_file::GetLibrary("work")->PrettyPrint(p1, 0);
                Printed again = AnalyzeAndPrint(p1.str(), SYSTEM_VERILOG, "state_p1.sv");
                ASSERT_TRUE(again.ok) << again.errors << p1.str();
                EXPECT_EQ(again.text, p1.str());
                ASSERT_TRUE(veri_file::Analyze(WriteTempFile("state_p1.sv", p1.str()).c_str(), SYSTEM_VERILOG, "work", 1));
                veri_file::EndCompilationUnit();
                EXPECT_EQ(UnitStates({"work"}), states) << p1.str();
            }
        } while (std::next_permutation(files.begin(), files.end()));
    }

    // Two libraries printed one after the other into one text.
    ResetReader();
    ASSERT_TRUE(veri_file::Analyze(WriteTempFile("state_b.sv", cases[0].sets).c_str(), SYSTEM_VERILOG, "lib1", 1));
    ASSERT_TRUE(veri_file::Analyze(WriteTempFile("state_c.sv", cases[0].plain).c_str(), SYSTEM_VERILOG, "lib2", 1));
    veri_file::EndCompilationUnit();
    const std::map<std::string, std::string> states = UnitStates({"lib1", "lib2"});
    std::ostringstream both;
    veri_file::GetLibrary("lib1")->PrettyPrint(both, 0);
    veri_file::GetLibrary("lib2")->PrettyPrint(both, 0);
    ResetReader();
    ASSERT_TRUE(veri_file::Analyze(WriteTempFile("state_both.sv", both.str()).c_str(), SYSTEM_VERILOG, "work", 1));
    veri_file::EndCompilationUnit();
    EXPECT_EQ(UnitStates({"work"}), states) << both.str();
}

// A unit read under `begin_keywords prints under the version text it was read under (two
// texts give one keyword set), so that printing and reading back is a fixed point; the words
// that only later versions reserve read back as the names they were.
TEST_F(PrintTest, EveryBeginKeywordsVersionPrintsAsWritten)
{
    struct Case {
        const char *version;
        unsigned uwire_keyword;  // veri_uwire_is_keyword_under_verilog_2k
        const char *items;
    };
    const Case cases[] = {
        {"1364-1995", 0, "wire logic, uwire, config, interconnect, generate, signed ;"},
        {"1364-2001", 0, "wire logic, uwire, interconnect ; generate endgenerate"},
        {"1364-2001", 1, "uwire logic, interconnect ;"},
        {"1364-2001-noconfig", 0, "wire logic, uwire, config, interconnect ;"},
        {"1364-2005", 0, "wire logic, interconnect ;"},
        {"1364-2005", 1, "uwire logic, interconnect ;"},
        {"1800-2005", 0, "logic interconnect, checker, nettype ; uwire w ;"},
        {"1800-2009", 0, "logic interconnect, nettype ; checker c ; endchecker"},
        {"1800-2012", 0, "interconnect w ; logic x ;"},
        {"1800-2017", 0, "interconnect w ; logic x ;"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.version) + (c.uwire_keyword ? ", uwire a keyword" : ""));
        RuntimeVariables::SetInt("veri_uwire_is_keyword_under_verilog_2k", c.uwire_keyword);
        const std::string directive = std::string("`begin_keywords \"") + c.version + "\"\n";
        const std::string source = directive + "module a ;\n" + c.items + "\nendmodule\n`end_keywords\nmodule b ;\nlogic x ;\nendmodule\n";
        Printed first = AnalyzeAndPrint(source, SYSTEM_VERILOG, "kw.sv");
        ASSERT_TRUE(first.ok) << first.errors << source;
        EXPECT_NE(first.text.find(directive + "\nmodule a"), std::string::npos) << first.text;
        EXPECT_EQ(first.text.find("`begin_keywords", first.text.find("module b")), std::string::npos) << first.text;
        Printed again = AnalyzeAndPrint(first.text, SYSTEM_VERILOG, "kw_p1.sv");
        EXPECT_TRUE(again.ok) << again.errors << first.text;
        EXPECT_EQ(again.text, first.text);
    }
}

// A name spelled as a keyword prints escaped exactly where the scanner, reading the print
// back under the unit's begin_keywords version and mode, takes the word as a keyword: plain
// where the version leaves it a name (config under 1364-2001-noconfig), escaped where the
// scanner reserves it though the modes' reserved words leave it out (uwire under its setting,
// the AMS words string and cross). Each print reads back to the same names and prints alike.
TEST_F(PrintTest, KeywordWordsAreEscapedWhereTheScannerReservesThem)
{
    struct Case {
        const char *version;  // "" for no begin_keywords
        unsigned mode;
        unsigned uwire_keyword;  // veri_uwire_is_keyword_under_verilog_2k
        const char *names;       // declared as wires, "\\" marking the escaped ones
        std::vector<const char *> plain, escaped;
    };
    const Case cases[] = {
        {"1364-2001-noconfig", SYSTEM_VERILOG, 0, "config, endconfig, library, cell, design, x",
         {"config", "endconfig", "library", "cell", "design"}, {}},
        {"1364-2001", SYSTEM_VERILOG, 0, "uwire, logic, \\config , \\cell ", {"uwire", "logic"}, {"config", "cell"}},
        {"1364-2005", SYSTEM_VERILOG, 1, "logic, \\uwire ", {"logic"}, {"uwire"}},
        {"1364-2001", VERILOG_2K, 1, "\\uwire , x", {}, {"uwire"}},
        {"1364-2005", VERILOG_2K, 0, "uwire, x", {"uwire"}, {}},
        {"1800-2005", SYSTEM_VERILOG, 0, "checker, nettype, \\logic , \\uwire ", {"checker", "nettype"}, {"logic", "uwire"}},
        {"1800-2009", SYSTEM_VERILOG, 0, "nettype, \\checker ", {"nettype"}, {"checker"}},
        {"1800-2012", SYSTEM_VERILOG_2009, 0, "\\checker , \\nettype ", {}, {"checker", "nettype"}},
        {"VAMS-2.3", VERILOG_AMS, 0, "logic, \\string , \\cross , \\absdelta ", {"logic"}, {"string", "cross", "absdelta"}},
        {"", VERILOG_AMS, 0, "\\string , \\cross , \\uwire , x", {}, {"string", "cross", "uwire"}},
        {"", VERILOG_2K, 1, "\\uwire , x", {}, {"uwire"}},
        {"", VERILOG_2K, 0, "uwire, x", {"uwire"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.names + (c.uwire_keyword ? ", uwire a keyword" : ""));
        RuntimeVariables::SetInt("veri_uwire_is_keyword_under_verilog_2k", c.uwire_keyword);
        const std::string version = *c.version ? std::string("`begin_keywords \"") + c.version + "\"\n" : "";
        const std::string source = version + "module a ;\nwire " + c.names + " ;\nendmodule\n" + (*c.version ? "`end_keywords\n" : "");
        const char *file = c.mode == VERILOG_AMS ? "kw.vams" : c.mode == VERILOG_2K ? "kw.v" : "kw.sv";
        Printed first = AnalyzeAndPrint(source, c.mode, file);
        ASSERT_TRUE(first.ok) << first.errors << source;
        for (const char *word : c.plain) {
            EXPECT_EQ(first.text.find(std::string("\\") + word + " "), std::string::npos) << word << "\n" << first.text;
            EXPECT_NE(first.text.find(std::string(" ") + word + ","), std::string::npos) << word << "\n" << first.text;
        }
        for (const char *word : c.escaped)
            EXPECT_NE(first.text.find(std::string("\\") + word + " "), std::string::npos) << word << "\n" << first.text;
        Printed again = AnalyzeAndPrint(first.text, c.mode, std::string("p1_") + file);
        EXPECT_TRUE(again.ok) << again.errors << first.text;
        EXPECT_EQ(again.text, first.text);
    }
}

// ---- Decisions ----

TEST_F(PrintTest, LabelledGenerateBlockPrintsItsLabelOnce)
{
    Printed printed = AnalyzeAndPrint("module m; if (1) g : begin wire w; end endmodule", SYSTEM_VERILOG);
    if (printed.ok) {
        EXPECT_EQ(printed.text.find("g : begin : g"), std::string::npos) << printed.text;
        EXPECT_TRUE(AnalyzeAndPrint(printed.text, SYSTEM_VERILOG).ok) << printed.text;
    }
    // Built: a block whose identifier is a label.
    VeriLabelId *label = new VeriLabelId(Strings::dup("g"));
    VeriGenerateBlock block(label, Nodes({}), nullptr);
    EXPECT_EQ(Print(block, 1), "    g : begin\n    end\n");
    delete label;
}

// With veri_make_pretty_print_legal_for_type_parameter_override set, an instantiation
// without parameter values passes the default types that the instantiated unit cannot
// see (here made invisible by taking the typedef out of its scope) and the defaults of
// the values typed by them; package-scoped types and visible ones are never passed.
TEST_F(PrintTest, InvisibleDefaultTypesArePassedExplicitly)
{
    const std::string path = WriteTempFile("legal_types.sv",
        "package p; typedef logic [3:0] nib_t; endpackage\n"
        "typedef logic [2:0] tri_t;\n"
        "module m #(type T = tri_t, parameter T V = 2, parameter int W = 3) (); endmodule\n"
        "module q #(type T = p::nib_t) (); endmodule\n"
        "module top; m u (); q v (); endmodule\n");
    ASSERT_TRUE(veri_file::Analyze(path.c_str(), SYSTEM_VERILOG, "work", 1));
    veri_file::EndCompilationUnit();
    VeriLibrary *library = veri_file::GetLibrary("work");
    VeriModule *m = library ? library->GetModule("m") : nullptr;
    VeriModule *top = library ? library->GetModule("top") : nullptr;
    ASSERT_TRUE(m && top && m->LocalScope());
    auto print_top = [&](unsigned legal) {
        RuntimeVariables::SetInt("veri_make_pretty_print_legal_for_type_parameter_override", legal);
        char *text = top->PrettyPrintToString();
        std::string printed = text ? text : "";
        Strings::free(text);
        RuntimeVariables::SetInt("veri_make_pretty_print_legal_for_type_parameter_override", 0);
        return printed;
    };
    EXPECT_NE(print_top(1).find("    m u () ; \n    q v () ; "), std::string::npos) << print_top(1);
    VeriIdDef *type = m->LocalScope()->Find("tri_t");
    ASSERT_TRUE(type && type->GetDeclaringScope());
    VeriScope *declaring = type->GetDeclaringScope();
    ASSERT_TRUE(declaring->Undeclare(type));
    const std::string legal = print_top(1), plain = print_top(0);
    declaring->Declare(type);
    EXPECT_NE(legal.find("    m #(.T(tri_t ), .V(2)) u () ; \n    q v () ; "), std::string::npos) << legal;
    EXPECT_NE(plain.find("    m u () ; \n"), std::string::npos) << plain;
}

// Blocks of an if or case chain that reuse a label are renamed with a suffix (g_0) while
// names are made for unnamed blocks; declarations and references print the written name.
TEST_F(PrintTest, RenamedGenerateLabelsPrintTheirWrittenName)
{
    Set("veri_create_name_for_unnamed_gen_block", 1);
    const char *source = "module m #(parameter P = 1) (output [1:0] y);\n"
                         "  if (P == 1) begin : g wire w = 1'b1; assign y[0] = g.w; end\n"
                         "  else begin : g wire w = 1'b0; assign y[0] = g.w; end\n"
                         "  case (P) 0: begin : h wire v = 1'b0; assign y[1] = h.v; end\n"
                         "  default: begin : h wire v = 1'b1; assign y[1] = h.v; end endcase\n"
                         "endmodule\n";
    Printed p1 = AnalyzeAndPrint(source, VERILOG_2K);
    ASSERT_TRUE(p1.ok) << p1.errors;
    EXPECT_EQ(p1.text.find("_0"), std::string::npos) << p1.text;
    for (const char *text : {"begin : g\n", "assign y[0] = g.w ; ", "begin : h\n", "assign y[1] = h.v ; "}) {
        size_t count = 0;
        for (size_t at = p1.text.find(text); at != std::string::npos; at = p1.text.find(text, at + 1)) count++;
        EXPECT_EQ(count, 2u) << text << "\n" << p1.text;
    }
    EXPECT_EQ(AnalyzeAndPrint(p1.text, VERILOG_2K).text, p1.text);
    Set("veri_create_name_for_unnamed_gen_block", 0);
}

// A body of one bare null statement prints "; // NOOP"; a body without statements in Verilog
// 2001, whose grammar needs a statement there (a null statement is none), prints an empty
// block. In SystemVerilog a body without statements prints none and reads back the same. The text
// is a fixed point, also when comments are kept (the printer's own comment is not printed
// twice), and in SystemVerilog the tree read back is the tree printed.
TEST_F(PrintTest, EmptyBodiesReadBackToThemselves)
{
    auto dump_of = [](const std::string &text, unsigned mode) {
        std::string dump;
        print_test::AnalyzeFileAndPrint(WriteTempFile("body_dump.sv", text), mode,
                            [](VeriLibrary *library) {
                                VeriModule *unit = library ? library->GetModule("m") : nullptr;
                                return unit ? DumpTree(unit) : std::string();
                            },
                            &dump);
        return dump;
    };
    struct BodyCase {
        const char *item;
        unsigned mode;
        const char *printed;
    };
    const std::vector<BodyCase> cases = {
        {"task t; endtask", SYSTEM_VERILOG, "    task  t ; \n    endtask\n"},
        {"task t; ; endtask", SYSTEM_VERILOG, "    task  t ; \n        ; // NOOP\n    endtask\n"},
        {"task t; integer i; endtask", SYSTEM_VERILOG, "    task  t ; \n        integer i ; \n    endtask\n"},
        {"function integer f; input a; ; endfunction", SYSTEM_VERILOG, "        input a ; \n        ; // NOOP\n    endfunction\n"},
        {"function void f(); endfunction", SYSTEM_VERILOG, "    function void f(  )  ; \n    endfunction\n"},
        {"task t; begin end endtask", SYSTEM_VERILOG, "    task  t ; \n        begin\n        end\n    endtask\n"},
        {"task t; endtask", VERILOG_2K, "    task  t ; \n        begin\n        end\n    endtask\n"},
        {"task t; integer i; endtask", VERILOG_2K, "    task  t ; \n        integer i ; \n        begin\n        end\n    endtask\n"},
        {"task t; ; endtask", VERILOG_2K, "    task  t ; \n        ; // NOOP\n    endtask\n"},
        {"function integer f; input a; ; endfunction", VERILOG_2K, "        input a ; \n        ; // NOOP\n    endfunction\n"},
    };
    for (unsigned comments : {0u, 1u}) {
        Set("veri_preserve_comments", comments);
        for (const BodyCase &c : cases) {
            SCOPED_TRACE(std::string(c.item) + (c.mode == VERILOG_2K ? " (2001)" : "") + " (comments " +
                         std::to_string(comments) + ")");
            const std::string text = std::string("module m;\n  ") + c.item + "\nendmodule\n";
            Printed p1 = AnalyzeAndPrint(text, c.mode, "body.sv");
            ASSERT_TRUE(p1.ok) << p1.errors;
            EXPECT_NE(p1.text.find(c.printed), std::string::npos) << p1.text;
            Printed p2 = AnalyzeAndPrint(p1.text, c.mode, "body_p1.sv");
            EXPECT_EQ(p2.text, p1.text);
            if (c.mode == SYSTEM_VERILOG) {
                EXPECT_EQ(dump_of(p1.text, c.mode), dump_of(text, c.mode));
            }
        }
    }
}

TEST_F(PrintTest, StringLiteralsKeepZeroBytes)
{
    EXPECT_EQ(PrintExpression("\"a\\000b\"", VERILOG_2K), "\"a\\000b\"");
}

TEST_F(PrintTest, ProtectedExpressionsDoNotQuoteTheSource)
{
    VeriIdRef *ref = Ref("secret");
    ref->SetLinefile(LineFile::FileOnly(LineFile::Encode("p.v", 3)));
    char *text = ref->PrettyPrintToString();
    EXPECT_STREQ(text, "/* protected */");
    Strings::free(text);
    delete ref;
}

// ---- Deep trees ----

TEST_F(PrintTest, DeepElseIfChainsPrintInALoop)
{
    const unsigned depth = 100000;
    VeriStatement *chain = new VeriBlockingAssign(Ref("x"), nullptr, new VeriIntVal(0), 0);
    for (unsigned i = 0; i < depth; i++)
        chain = new VeriConditionalStatement(Ref("c"), new VeriBlockingAssign(Ref("x"), nullptr, new VeriIntVal(1), 0), chain);
    std::ostringstream os;
    chain->PrettyPrint(os, 0);
    const std::string text = os.str();
    size_t ifs = 0;
    for (size_t at = text.find("if (c)"); at != std::string::npos; at = text.find("if (c)", at + 1)) ifs++;
    EXPECT_EQ(ifs, depth);
    delete chain;

    // An if-generate chain.
    VeriModuleItem *gen = new VeriGenerateConditional(Ref("c"), nullptr, nullptr, nullptr, nullptr);
    for (unsigned i = 0; i < depth; i++) gen = new VeriGenerateConditional(Ref("c"), nullptr, gen, nullptr, nullptr);
    std::ostringstream gs;
    gen->PrettyPrint(gs, 0);
    EXPECT_GT(gs.str().size(), depth * 10);
    delete gen;

    // A 10,000-term sum and a 5,000-level conditional.
    VeriExpression *sum = Ref("t");
    for (unsigned i = 0; i < 10000; i++) sum = new VeriBinaryOperator(VERI_PLUS, sum, Ref("t"));
    std::ostringstream ss;
    sum->PrettyPrint(ss, 0);
    EXPECT_EQ(ss.str().substr(0, 3), "(((");
    EXPECT_EQ(ss.str().size(), 10000 * 6 + 1u);
    delete sum;
    VeriExpression *cond = Ref("e");
    for (unsigned i = 0; i < 5000; i++) cond = new VeriQuestionColon(Ref("c"), Ref("x"), cond);
    std::ostringstream cs;
    cond->PrettyPrint(cs, 0);
    // One pair of parentheses around the whole chain: 5000 links of "c ? x : ", then "e)".
    EXPECT_EQ(cs.str().substr(0, 12), "(c ? x : c ?");
    EXPECT_EQ(cs.str().size(), 5000 * 8 + 3u);
    delete cond;
}

} // namespace
