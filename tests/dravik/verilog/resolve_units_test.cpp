// What the close of a unit leaves behind besides messages: every plain name of real models
// bound, generated names of unnamed generate blocks, the unit an instantiation finds,
// bound instances checked against their target, structural signatures, and deep input
// resolved within the stack.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <ctime>

#include <functional>
#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "VeriLibrary.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriVisitor.h"
#include "lex_helpers.h"
#include "parse_fixture.h"

namespace {

class ResolveUnits : public ParseFixture {
protected:
    ResolveUnits() : ParseFixture("resolve_units") {}

    static VeriModuleItem *Item(VeriModule *unit, unsigned i)
    {
        Array *items = unit ? unit->GetItems() : nullptr;
        return items && i < items->Size() ? static_cast<VeriModuleItem *>(items->At(i)) : nullptr;
    }
};

// Counts the plain references left unbound (names through types and hierarchical paths
// are not plain references and are not counted).
class UnboundNames : public VeriVisitor {
public:
    std::vector<std::string> names;
    void VisitIdRef(VeriIdRef &node) override
    {
        if (!node.GetId() && node.GetName()) names.push_back(node.GetName());
    }
    void VisitSelectedName(VeriSelectedName &node) override { (void)node; }
    void VisitScopeName(VeriScopeName &node) override { (void)node; }
    void VisitFunctionCall(VeriFunctionCall &node) override { TraverseArray(node.GetArguments()); }
    void VisitTaskEnable(VeriTaskEnable &node) override { TraverseArray(node.GetArguments()); }
    void VisitModuleInstantiation(VeriModuleInstantiation &node) override
    {
        // The unit name and the formal names of connections belong to the instantiated unit.
        TraverseArray(node.GetParamValues());
        Array *instances = node.GetInstances();
        for (unsigned i = 0; instances && i < instances->Size(); i++) {
            VeriIdDef *inst = static_cast<VeriIdDef *>(instances->At(i));
            if (inst) TraverseArray(inst->GetPortConnects());
        }
    }
    void VisitDisable(VeriDisable &) override {}
    void VisitAttributeInstance(VeriAttributeInstance &) override {}
};

bool IsFile(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The files below a directory whose names end in one of the suffixes, sorted.
std::vector<std::string> FilesBelow(const std::string &directory, const std::vector<std::string> &suffixes)
{
    std::vector<std::string> files;
    std::vector<std::string> folders = {directory};
    while (!folders.empty()) {
        const std::string folder = folders.back();
        folders.pop_back();
        DIR *dir = opendir(folder.c_str());
        if (!dir) continue;
        while (dirent *entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            const std::string path = folder + "/" + name;
            struct stat st;
            if (stat(path.c_str(), &st) != 0) continue;
            if (S_ISDIR(st.st_mode)) {
                folders.push_back(path);
                continue;
            }
            for (const std::string &suffix : suffixes)
                if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                    files.push_back(path);
        }
        closedir(dir);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Real designs analyse without an error and leave no plain name unbound: the project's
// examples (one library, the package first), the yosys simulation models (simlib.v,
// simcells.v and every cells_sim file, in Verilog 2001 or, when a model needs it, in
// SystemVerilog) and the example designs of the iverilog package.
TEST_F(ResolveUnits, RealDesignsAnalyseCleanAndBindEveryPlainName)
{
    struct Corpus {
        std::string name;
        std::vector<std::string> files;   // analysed together, in order
        unsigned min_units;
    };
    std::vector<Corpus> corpora;
    std::vector<std::string> project = FilesBelow(std::string(HDLX2_SOURCE_DIR) + "/examples/counter", {".sv", ".v"});
    std::stable_partition(project.begin(), project.end(),
                          [](const std::string &f) { return f.find("_pkg.") != std::string::npos; });
    corpora.push_back({"project examples", project, 4});
    const std::string yosys = "/usr/share/yosys";
    if (IsFile(yosys + "/simlib.v")) {
        corpora.push_back({"simlib.v", {yosys + "/simlib.v"}, 80});
        corpora.push_back({"simcells.v", {yosys + "/simcells.v"}, 80});
        std::vector<std::string> models = FilesBelow(yosys, {"cells_sim.v", "cells_sim_ams.v", "cells_sim_digital.v",
                                                             "cells_sim_wip.v"});
        EXPECT_GE(models.size(), 20u);
        for (const std::string &model : models) corpora.push_back({model, {model}, 1});
    }
    for (const std::string &design : FilesBelow("/usr/share/doc/iverilog/examples", {".v", ".vl"}))
        corpora.push_back({design, {design}, 1});
    for (const Corpus &corpus : corpora) {
        SCOPED_TRACE(corpus.name);
        // The nexus model's specify paths name a clock 'CLK' where its ports call it 'CK': a
        // fault of the model that analysis rightly reports (and refuses the units after it).
        const bool nexus = corpus.name.find("nexus/cells_sim.v") != std::string::npos;
        std::vector<std::string> errors;
        for (unsigned mode : {(unsigned)VERILOG_2K, (unsigned)SYSTEM_VERILOG}) {
            ResetReader();
            MessageCollector collector;
            for (const std::string &file : corpus.files) veri_file::Analyze(file.c_str(), mode, "work", 1);
            errors.clear();
            for (const std::string &m : collector.Take())
                if (m.rfind("E ", 0) == 0 && !(nexus && (m.find("'CLK' is not declared") != std::string::npos ||
                                                         m.find("VERI-1072") != std::string::npos)))
                    errors.push_back(m);
            if (errors.empty()) break;
        }
        EXPECT_TRUE(errors.empty()) << errors[0];
        VeriLibrary *work = veri_file::GetWorkLibrary();
        ASSERT_NE(work, nullptr);
        unsigned units = 0;
        UnboundNames walk;
        MapIterator iter;
        for (iter.First(work->GetModuleTable()); MapItem *item = iter.Item(); iter.Next()) {
            VeriModule *unit = static_cast<VeriModule *>(item->Value());
            if (!unit) continue;
            units++;
            walk.TraverseNode(unit);
        }
        EXPECT_GE(units, corpus.min_units);
        EXPECT_TRUE(walk.names.empty()) << (walk.names.empty() ? "" : walk.names[0]);
    }
}

TEST_F(ResolveUnits, UnnamedGenerateBlocksGetGeneratedNames)
{
    const char *text =
        "module m;\n  parameter P = 1;\n  wire genblk3;\n"
        "  if (P) begin wire u; end else begin wire v; end\n"
        "  if (P) begin wire q; end\n"
        "  if (P) begin wire r; end\n"
        "  case (P) 0: begin wire c0; end 1: begin wire c1; end default: begin wire c2; end endcase\n"
        "endmodule\n";
    struct Case {
        unsigned naming;
        std::vector<std::string> declared;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {1, {"genblk1", "genblk1_0", "genblk2", "genblk03", "genblk4", "genblk4_0", "genblk4_1"}, {"genblk3_0"}},
        {0, {}, {"genblk1", "genblk1_0", "genblk2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.naming);
        ResetReader();
        RuntimeVariables::SetInt("veri_create_name_for_unnamed_gen_block", c.naming);
        std::vector<std::string> messages = Analyse(text, SYSTEM_VERILOG);
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        VeriModule *m = Unit("m");
        ASSERT_NE(m, nullptr);
        VeriScope *scope = m->LocalScope();
        for (const std::string &name : c.declared) {
            VeriIdDef *id = scope->FindLocal(name.c_str());
            ASSERT_NE(id, nullptr) << name;
            EXPECT_TRUE(id->HasGeneratedName()) << name;
            // The block's own scope belongs to its name: its wire is found through it.
            EXPECT_NE(id->ScopeOfDeclaredItem(), nullptr) << name;
        }
        for (const std::string &name : c.absent) EXPECT_EQ(scope->FindLocal(name.c_str()), nullptr) << name;
        if (c.naming) {
            VeriIdDef *else_block = scope->FindLocal("genblk1_0");
            ASSERT_NE(else_block, nullptr);
            EXPECT_STREQ(else_block->GetOriginalName(), "genblk1");
            VeriScope *own = else_block->ScopeOfDeclaredItem();
            ASSERT_NE(own, nullptr);
            EXPECT_NE(own->FindLocal("v"), nullptr);
        }
    }
    RuntimeVariables::SetInt("veri_create_name_for_unnamed_gen_block", 0);
}

// The labels of the branch blocks of if- and case-generates belong to the scope around
// the construct: a label another construct of that scope uses, or that the scope declares
// otherwise, is a second declaration, whether or not unnamed blocks are named; the
// branches of one construct share a label freely.
TEST_F(ResolveUnits, GenerateBranchLabelsClashAcrossConstructs)
{
    struct Case {
        const char *items;
        std::vector<std::string> clashing;
    };
    const Case cases[] = {
        {"if (P) begin : g end else if (P > 1) begin : g end else begin : g end", {}},
        {"case (P) 0: begin : g end 1: if (P) begin : g end default: begin : g end endcase", {}},
        {"if (P) begin : g end\n  if (!P) begin : g end", {"g"}},
        {"if (P) begin : g end\n  case (P) 0: begin : h end 1: begin : g end endcase", {"g"}},
        {"if (P) begin : g end\n  wire g;", {"g"}},
        {"for (genvar i = 0; i < 2; i++) begin : g end\n  generate if (P) begin : g end endgenerate", {"g"}},
        {"if (P) begin : b if (P) begin : g end end\n  if (P) begin : g end", {}},
        {"for (genvar i = 0; i < 2; i++) begin : l if (i) begin : g end if (!i) begin : g end end", {"g"}},
        {"if (P) for (genvar i = 0; i < 2; i++) begin : g end\n  if (!P) for (genvar i = 0; i < 2; i++) begin : g end", {}},
        {"if (P) begin : m end", {}},
    };
    for (unsigned naming = 0; naming < 2; naming++) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.items) + (naming ? " with naming" : ""));
            ResetReader();
            RuntimeVariables::SetInt("veri_create_name_for_unnamed_gen_block", naming);
            std::vector<std::string> messages =
                Analyse(std::string("module m;\n  parameter P = 1;\n  ") + c.items + "\nendmodule\n", SYSTEM_VERILOG);
            std::vector<std::string> expected;
            for (const std::string &name : c.clashing) expected.push_back("E VERI-1116 '" + name + "' is already declared");
            std::vector<std::string> errors;
            for (const std::string &m : messages)
                if (m.rfind("E ", 0) == 0 && m.find("VERI-1072") == std::string::npos) errors.push_back(m);
            EXPECT_EQ(errors, expected) << Join(messages);
            EXPECT_EQ(Count(messages, "VERI-1967 previous declaration of"), c.clashing.size()) << Join(messages);
        }
    }
    RuntimeVariables::SetInt("veri_create_name_for_unnamed_gen_block", 0);
}

TEST_F(ResolveUnits, BoundInstanceNamedLikeAWireOfTheTarget)
{
    std::vector<std::string> messages = Analyse(
        "module chk(input a); endmodule\nmodule top;\n  wire c1;\n  wire s;\nendmodule\n", SYSTEM_VERILOG);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    messages = Analyse("module binder;\n  wire s;\n  chk c1(.a(s));\n  chk c2(.a(fresh));\nendmodule\n", SYSTEM_VERILOG);
    VeriModule *top = Unit("top");
    VeriModule *binder = Unit("binder");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(binder, nullptr);
    MessageCollector collector;
    top->AddBindInstances(Item(binder, 1), nullptr, 1);
    top->AddBindInstances(Item(binder, 2), nullptr, 1);
    std::vector<std::string> reported = collector.Take();
    EXPECT_EQ(Count(reported, "VERI-2595 'c1' is already declared in the bind target scope of 'top'"), 1u) << Join(reported);
    EXPECT_EQ(Count(reported, "c2"), 0u) << Join(reported);
    // The unknown actual of the bound instance became an implicit net of the target.
    VeriIdDef *fresh = top->LocalScope()->FindLocal("fresh");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsImplicitlyDeclared());
}

TEST_F(ResolveUnits, SignaturesFollowTheWrittenForm)
{
    std::vector<std::string> messages = Analyse(
        "module m(input clk, input a, input b, output reg q, output reg r);\n"
        "  wire s1 = a + b;\n"
        "  wire s2 =\n    a + b;\n"
        "  wire s3 = (a + b);\n"
        "  wire s4 = a - b;\n"
        "  always_ff @(posedge clk) q <= a;\n"
        "  always @(posedge clk) q <= a;\n"
        "  always @(posedge clk) q <= a;\n"
        "endmodule\n",
        SYSTEM_VERILOG);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr);
    auto value_of = [&](const char *name) -> VeriExpression * {
        VeriIdDef *id = m->LocalScope()->FindLocal(name);
        return id ? id->GetInitialValue() : nullptr;
    };
    VeriExpression *s1 = value_of("s1"), *s2 = value_of("s2"), *s3 = value_of("s3"), *s4 = value_of("s4");
    ASSERT_TRUE(s1 && s2 && s3 && s4);
    VeriScope *saved_scope = VeriNode::_present_scope;
    EXPECT_EQ(s1->CalculateSignature(), s2->CalculateSignature());
    EXPECT_EQ(s1->CalculateElabSignature(), s2->CalculateElabSignature());
    EXPECT_NE(s1->CalculateSignature(), s3->CalculateSignature());
    EXPECT_NE(s1->CalculateSignature(), s4->CalculateSignature());
    VeriModuleItem *ff = nullptr, *plain = nullptr, *plain2 = nullptr;
    for (unsigned i = 0; m->GetItems() && i < m->GetItems()->Size(); i++) {
        VeriModuleItem *item = Item(m, i);
        if (!item || !item->IsAlwaysConstruct()) continue;
        (!ff ? ff : !plain ? plain : plain2) = item;
    }
    ASSERT_TRUE(ff && plain && plain2);
    EXPECT_NE(ff->CalculateSignature(), plain->CalculateSignature());
    EXPECT_NE(ff->CalculateElabSignature(), plain->CalculateElabSignature());
    EXPECT_EQ(plain->CalculateSignature(), plain2->CalculateSignature());
    m->CalculateSignature();
    m->CalculateElabSignature();
    EXPECT_EQ(VeriNode::_present_scope, saved_scope);
}

TEST_F(ResolveUnits, InitialBlocksCountInEveryMode)
{
    auto unit_signature = [&](const char *value, int rtl) {
        ResetReader();
        std::string text = std::string("module m; reg [3:0] r; initial r = ") + value + "; endmodule\n";
        Analyse(text, VERILOG_2K);
        VeriModule *m = Unit("m");
        const int saved = VeriNode::_rtl_elab_mode;
        VeriNode::_rtl_elab_mode = rtl;
        unsigned h = m ? m->CalculateElabSignature() : 0;
        VeriNode::_rtl_elab_mode = saved;
        return h;
    };
    for (int rtl : {0, 1}) {
        SCOPED_TRACE(rtl);
        EXPECT_NE(unit_signature("4'd1", rtl), unit_signature("4'd2", rtl));
        EXPECT_EQ(unit_signature("4'd1", rtl), unit_signature("4'd1", rtl));
        // The initial block counts alike in either mode.
        EXPECT_EQ(unit_signature("4'd1", rtl), 0x28C8E0AEu);
    }
}

TEST_F(ResolveUnits, UnitAnalysedAgainWithAChangedBodyReplacesTheOld)
{
    Analyse("module m(input a, output y); assign y = a; endmodule\n", VERILOG_2K);
    VeriModule *first = Unit("m");
    ASSERT_NE(first, nullptr);
    const unsigned before = first->CalculateSignature();
    Analyse("module m(input a, output y); assign y = ~a; endmodule\n", VERILOG_2K);
    VeriModule *second = Unit("m");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->CalculateSignature(), before);
    VeriModuleItem *assign = Item(second, 0);
    ASSERT_NE(assign, nullptr);
    Array *assigns = assign->GetNetAssigns();
    ASSERT_TRUE(assigns && assigns->Size() == 1);
}

// A property that names itself resolves silently; sequences that name each other are a
// cycle. The declarations are built in the unit's scope as the grammar will build them.
TEST_F(ResolveUnits, SelfReferenceOfPropertiesAndSequences)
{
    Analyse("module m; wire a, b; endmodule\n", SYSTEM_VERILOG);
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr);
    VeriScope *scope = m->LocalScope();
    auto declare = [&](const char *name, VeriExpression *spec, unsigned sequence) {
        VeriFunctionId *id = new VeriFunctionId(Strings::dup(name));
        EXPECT_TRUE(scope->Declare(id));
        VeriModuleItem *decl = sequence ? static_cast<VeriModuleItem *>(new VeriSequenceDecl(id, nullptr, nullptr, spec, nullptr))
                                        : new VeriPropertyDecl(id, nullptr, nullptr, spec, nullptr);
        EXPECT_TRUE(m->AddModuleItem(decl, 0, 1));
        return id;
    };
    // property p; a |=> p; endproperty
    declare("p", new VeriBinaryOperator(557, new VeriIdRef(Strings::dup("a")), new VeriIdRef(Strings::dup("p"))), 0);
    // sequence s1; s2; endsequence  sequence s2; b ##0 s1; endsequence
    declare("s1", new VeriIdRef(Strings::dup("s2")), 1);
    declare("s2", new VeriBinaryOperator(567, new VeriIdRef(Strings::dup("b")), new VeriIdRef(Strings::dup("s1"))), 1);
    struct Case {
        const char *name;
        unsigned cycle_errors;
    };
    for (const Case &c : {Case{"p", 0}, Case{"s1", 1}}) {
        SCOPED_TRACE(c.name);
        MessageCollector collector;
        VeriIdRef use(Strings::dup(c.name));
        use.Resolve(scope, 37);
        std::vector<std::string> messages = collector.Take();
        EXPECT_EQ(use.GetId(), scope->FindLocal(c.name));
        EXPECT_EQ(Count(messages, "cyclic reference to SVA sequence"), c.cycle_errors) << Join(messages);
        EXPECT_EQ(Errors(messages), c.cycle_errors) << Join(messages);
        EXPECT_FALSE(scope->FindLocal(c.name)->HasRecursionGuard());
    }
}

// Property operators the grammar takes only where they belong are checked in the context
// they are resolved in (trees built here, as the parser refuses the source forms): an
// implication as an assigned value, and s_until before SystemVerilog 2009.
TEST_F(ResolveUnits, PropertyOperatorsAreCheckedInTheirContext)
{
    struct Case {
        unsigned oper;
        unsigned mode;
        unsigned context;
        const char *message;   // null: none
    };
    const Case cases[] = {
        {556, SYSTEM_VERILOG, 0, "VERI-1243 operator |-> is only allowed in a property, not in expression"},
        {556, SYSTEM_VERILOG, 37, nullptr},
        {606, SYSTEM_VERILOG_2005, 37, "VERI-2283 operator s_until is not allowed in SystemVerilog-2005 mode"},
        {606, SYSTEM_VERILOG, 37, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.oper) + " in context " + std::to_string(c.context));
        ResetReader();
        ASSERT_EQ(Errors(Analyse("module m;\n  logic a, b;\nendmodule\n", SYSTEM_VERILOG)), 0u);
        VeriModule *m = Unit("m");
        ASSERT_NE(m, nullptr);
        const unsigned mode = veri_file::GetAnalysisMode();
        veri_file::SetAnalysisMode(c.mode);
        VeriExpression *expr = new VeriBinaryOperator(c.oper, new VeriIdRef(Strings::dup("a")), new VeriIdRef(Strings::dup("b")));
        MessageCollector collector;
        expr->Resolve(m->LocalScope(), c.context);
        std::vector<std::string> messages = collector.Take();
        veri_file::SetAnalysisMode(mode);
        delete expr;
        if (c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
        } else {
            EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        }
    }
}

TEST_F(ResolveUnits, AnsiPortsInheritFromThePortBefore)
{
    struct Case {
        unsigned mode;
        const char *text;
    };
    const Case cases[] = {
        {VERILOG_2K, "module m(input a, b, output c); assign c = a & b; endmodule\n"},
        {SYSTEM_VERILOG, "module m(input a, b, output c); assign c = a & b; endmodule\n"},
        {SYSTEM_VERILOG, "module m(input logic [3:0] a, b, output c); assign c = a[0] & b[1]; endmodule\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ResetReader();
        std::vector<std::string> messages = Analyse(c.text, c.mode);
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        VeriModule *m = Unit("m");
        ASSERT_NE(m, nullptr);
        VeriIdDef *a = m->LocalScope()->FindLocal("a");
        VeriIdDef *b = m->LocalScope()->FindLocal("b");
        VeriIdDef *out = m->LocalScope()->FindLocal("c");
        ASSERT_TRUE(a && b && out);
        EXPECT_TRUE(b->IsInput());
        EXPECT_EQ(b->GetNetKind(), a->GetNetKind());
        EXPECT_EQ(b->GetType(), a->GetType());
        EXPECT_TRUE(out->IsOutput());
        EXPECT_TRUE(out->IsNet());
    }
}

// Chains as deep as the parser takes them resolve and sign on an 8 MB stack: a left-deep
// sum, an else-if chain, a ?: chain in its else branches and a procedural sum; ?: nested in
// conditions 9,000 deep are checked in linear time. Nesting that the walk cannot take in a
// loop (operands, call arguments, system call arguments, indexes, blocks), and a name of too
// many parts, are refused with the recursion-guard error naming what recursed.
TEST_F(ResolveUnits, DeepInputResolvesAndSignsWithinTheStack)
{
    auto repeat = [](const std::string &piece, unsigned n) {
        std::string text;
        for (unsigned i = 0; i < n; i++) text += piece;
        return text;
    };
    std::string else_ifs;
    for (unsigned i = 0; i < 9000; i++) else_ifs += (i ? "    else if (s == " : "    if (s == ") + std::to_string(i) + ") y = a;\n";
    struct Case {
        const char *name;
        std::string text;
        const char *message;   // the one error expected, or null for none
    };
    const Case cases[] = {
        {"sum", "module m; wire a, b; wire [31:0] y; assign y = a" + repeat(" + b", 10000) + ";\nendmodule\n", nullptr},
        {"else_if", "module m(input [15:0] s, input a, output reg y);\n  always @* begin\n" + else_ifs +
                        "    else y = 0;\n  end\nendmodule\n", nullptr},
        {"conditional", "module m; wire a, b, y; assign y = " + repeat("a ? b : ", 9000) + "a;\nendmodule\n", nullptr},
        {"procedural_sum", "module m; reg a; integer y; initial y = a" + repeat(" - a", 10000) + ";\nendmodule\n", nullptr},
        {"nested_conditions", "module m; wire a, b, y; assign y = " + repeat("(", 9000) + "a" + repeat(" ? b : a)", 9000) +
                                  ";\nendmodule\n", nullptr},
        {"nested_conditions_past_the_guard", "module m; wire a, b, y; assign y = " + repeat("(", 10500) + "a" +
                                                 repeat(" ? b : a)", 10500) + ";\nendmodule\n",
         "VERI-1244 stack overflow on recursion of 'expression'; limit of 10000 was exceeded"},
        {"nested", "module m; wire a; wire y; assign y = " + repeat("-(", 10500) + "a" + repeat(")", 10500) + ";\nendmodule\n",
         "VERI-1244 stack overflow on recursion of 'expression'; limit of 10000 was exceeded"},
        {"nested_calls", "module m; function f(input x); f = x; endfunction\nwire a, y; assign y = " + repeat("f(", 10500) +
                             "a" + repeat(")", 10500) + ";\nendmodule\n",
         "VERI-1244 stack overflow on recursion of 'expression'; limit of 10000 was exceeded"},
        {"nested_system_calls", "module m; wire a, y; assign y = " + repeat("$signed(", 10500) + "a" + repeat(")", 10500) +
                                    ";\nendmodule\n",
         "VERI-1244 stack overflow on recursion of 'expression'; limit of 10000 was exceeded"},
        {"nested_selects", "module m; wire [3:0] a; wire y; assign y = " + repeat("a[", 10500) + "0" + repeat("]", 10500) +
                               ";\nendmodule\n",
         "VERI-1244 stack overflow on recursion of 'expression'; limit of 10000 was exceeded"},
        {"nested_blocks", "module m; reg y; initial " + repeat("begin ", 10500) + repeat("end ", 10500) + "\nendmodule\n",
         "VERI-1244 stack overflow on recursion of 'statement'; limit of 10000 was exceeded"},
        {"hierarchical_name", "module m; wire y = u" + repeat(".u", 400000) + ";\nendmodule\n",
         "VERI-1244 stack overflow on recursion of 'expression'; limit of 1000 was exceeded"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> messages;
        unsigned signed_unit = 0;
        // Past the depth guard the count stops the walk, on a stack that holds its levels in
        // every build (the sanitizers' frames fill 8 MB before some of them).
        OnStackOf(c.message ? 64u << 20 : 8u << 20, [&] {
            ResetReader();
            messages = Analyse(c.text, VERILOG_2K);
            if (VeriModule *m = Unit("m")) {
                (void)(m->CalculateSignature() ^ m->CalculateElabSignature());
                signed_unit = 1;
            }
        });
        if (c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
        } else {
            EXPECT_EQ(Errors(messages), 0u) << Join(messages);
            EXPECT_TRUE(signed_unit);
        }
    }
}

// Operands whose resolution checks their own type (set members, concatenation items, unary
// operands, replications) are checked again by every enclosing check: nested thousands deep
// they are checked in linear time (4,000 set members took 1.8 s in Release, quadratic), the
// messages of a fault at the bottom still come once, and past the depth guard the refusal.
TEST_F(ResolveUnits, NestedSelfCheckedOperandsAreCheckedInLinearTime)
{
    auto nest = [](const std::string &open, const std::string &leaf, const std::string &close, unsigned n) {
        std::string text;
        for (unsigned i = 0; i < n; i++) text += open;
        text += leaf;
        for (unsigned i = 0; i < n; i++) text += close;
        return "module m; logic a; real r; wire y = " + text + ";\nendmodule\n";
    };
    struct Case {
        const char *name;
        std::string text;
        const char *message;
    };
    const Case cases[] = {
        {"set_members", nest("(a inside {", "a", "})", 4000), nullptr},
        {"set_ranges", nest("(a inside {a, [", "a", ":a]})", 3000), nullptr},
        {"concatenation_operands", nest("(a + {", "a", "})", 4000), nullptr},
        {"unary_operands", nest("~(a & ", "a", ")", 4500), nullptr},
        {"replications", nest("{1{", "a", "+a}}", 4000), nullptr},
        {"fault_at_the_bottom", nest("(a inside {", "(r << 1)", "})", 4000), "VERI-1340 illegal context for real expression"},
        {"past_the_guard", nest("(a inside {", "a", "})", 6000),
         "VERI-1244 stack overflow on recursion of 'expression'; limit of 10000 was exceeded"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> messages;
        OnEightMegabyteStack([&] {
            ResetReader();
            messages = Analyse(c.text, SYSTEM_VERILOG);
        });
        if (c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
        } else {
            EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        }
    }
}

// Sequences, properties and lets that no use resolves are resolved in order once the unit
// closes, and each resolves the declaration it names again at that use: a chain of 20,000,
// each naming the one before, resolves each link a bounded number of times (it took 33 s at
// 16,000 in Release, quadratic), and a name missing at the bottom is reported once. So does a
// chain that 8,000 assertions in a row name (each walked it again: 3.6 s at 4,000 in Release).
TEST_F(ResolveUnits, UnusedChainsOfAssertionDeclarationsResolveInLinearTime)
{
    auto chain = [](const std::string &first, const std::string &link, const std::string &close, unsigned n) {
        std::string text = "module m; logic a, b;\n" + first + "\n";
        for (unsigned i = 1; i < n; i++) {
            std::string line = link;
            for (size_t at; (at = line.find("<i>")) != std::string::npos;) line.replace(at, 3, std::to_string(i));
            for (size_t at; (at = line.find("<p>")) != std::string::npos;) line.replace(at, 3, std::to_string(i - 1));
            text += line + close + "\n";
        }
        return text + "endmodule\n";
    };
    // The chain's last link named by n concurrent assertions in a row.
    auto asserted = [](std::string text, const std::string &last, unsigned n) {
        std::string uses;
        for (unsigned i = 0; i < n; i++) uses += "assert property (@(posedge a) " + last + ");\n";
        return text.insert(text.rfind("endmodule"), uses);
    };
    struct Case {
        const char *name;
        std::string text;
        const char *message;
    };
    const Case cases[] = {
        {"sequences", chain("sequence s0; a; endsequence", "sequence s<i>; s<p> ##1 b;", " endsequence", 20000), nullptr},
        {"properties", chain("property p0; a; endproperty", "property p<i>; p<p> and p<p>;", " endproperty", 20000), nullptr},
        {"lets", chain("let l0 = a;", "let l<i> = l<p> + b;", "", 20000), nullptr},
        {"missing_name_at_the_bottom", chain("sequence s0; c ##1 a; endsequence", "sequence s<i>; s<p> ##1 b;", " endsequence", 20000),
         "'c' is not declared"},
        {"sequences_named_by_as_many_assertions",
         asserted(chain("sequence s0; a; endsequence", "sequence s<i>; s<p> ##1 b;", " endsequence", 8000), "s7999", 8000), nullptr},
        {"missing_name_under_as_many_assertions",
         asserted(chain("sequence s0; c ##1 a; endsequence", "sequence s<i>; s<p> ##1 b;", " endsequence", 8000), "s7999", 8000),
         "'c' is not declared"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> messages;
        const std::clock_t start = std::clock();
        OnEightMegabyteStack([&] {
            ResetReader();
            messages = Analyse(c.text, SYSTEM_VERILOG);
        });
        // About a second in the sanitizer build.
        EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 60.0);
        if (c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
        } else {
            EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        }
    }
}

// The questions asked of a type (its dimensions, whether it is a virtual interface) follow a
// typedef chain one level a typedef: a chain of a few levels answers through all of them,
// and one deeper than the depth guard is refused with the recursion-guard error instead of
// running out of an 8 MB stack.
TEST_F(ResolveUnits, TypedefChainsAnswerWithinTheDepthGuard)
{
    auto chain = [](unsigned n) {
        std::string text = "module m;\n  typedef logic [7:0] t0;\n";
        for (unsigned i = 0; i < n; i++)
            text += "  typedef t" + std::to_string(i) + " t" + std::to_string(i + 1) + ";\n";
        return text + "  t" + std::to_string(n) + " v [2];\n  wire [7:0] w = v[1];\nendmodule\n";
    };
    const char *refusal = "VERI-1244 stack overflow on recursion of 'expression'; limit of 10000 was exceeded";
    struct Case {
        unsigned levels;
        bool refused;
    };
    for (const Case &c : {Case{3, false}, Case{1500, false}, Case{12000, true}}) {
        SCOPED_TRACE(c.levels);
        std::vector<std::string> messages;
        unsigned packed = 0, unpacked = 0;
        OnEightMegabyteStack([&] {
            ResetReader();
            messages = Analyse(chain(c.levels), SYSTEM_VERILOG);
            VeriModule *m = Unit("m");
            VeriIdDef *v = m ? m->LocalScope()->FindLocal("v") : nullptr;
            if (v) {
                packed = v->PackedDimensionCount();
                unpacked = v->DimensionCount();
            }
        });
        if (c.refused) {
            EXPECT_GE(Count(messages, refusal), 1u) << Join(messages);
            EXPECT_EQ(Count(messages, refusal), Errors(messages)) << Join(messages);
        } else {
            EXPECT_EQ(Errors(messages), 0u) << Join(messages);
            EXPECT_EQ(packed, 1u);
            EXPECT_EQ(unpacked, 1u);
        }
    }
}

// The size, sign and unpacked dimensions of a typedef chain's last type, each typedef answering
// for the links below it: the first link's sign and width carry up, a link with unpacked
// dimensions makes every type above it unpacked and unsigned (its size all elements' bits),
// packed dimensions on a link multiply the width and drop the sign. A deep chain on a worker
// stack answers alike or, where the stack's frames are large (sanitizers), is refused with the
// stack's error; past the depth guard the chain is refused with the guard's or the stack's error.
TEST_F(ResolveUnits, TypedefChainsKeepSizeSignAndUnpackedDimensions)
{
    // Link i (1-based) is "typedef t<i-1> t<i>;" unless the row gives it a form: <p> stands for
    // the type below.
    struct Case {
        const char *name;
        const char *first;
        unsigned levels;
        std::vector<std::pair<unsigned, std::string>> links;
        int64_t size_sign;  // SizeSign of the last type: bits, negative when signed
        unsigned is_signed, unpacked, unpacked_count;
        unsigned refused;  // 0 never, 1 by the depth guard, 2 the stack may refuse it
    };
    const std::vector<Case> cases = {
        {"unsigned", "logic [7:0]", 5, {}, 8, 0, 0, 0, 0},
        {"signed", "logic signed [7:0]", 5, {}, -8, 1, 0, 0, 0},
        {"int", "int", 4, {}, -32, 1, 0, 0, 0},
        {"signed_below_unpacked", "logic signed [7:0]", 6, {{3, "typedef <p> t3 [3:0];"}}, 32, 0, 1, 1, 0},
        {"two_unpacked_links", "logic [7:0]", 6, {{2, "typedef <p> t2 [1:0];"}, {5, "typedef <p> t5 [2:0];"}}, 48, 0, 1, 2, 0},
        {"packed_above_signed", "logic signed [3:0]", 5, {{4, "typedef <p> [1:0] t4;"}}, 8, 0, 0, 0, 0},
        {"long_signed", "logic signed [7:0]", 500, {}, -8, 1, 0, 0, 0},
        {"long_unpacked", "logic signed [7:0]", 500, {{250, "typedef <p> t250 [3:0];"}}, 32, 0, 1, 1, 0},
        {"deep_signed", "logic signed [7:0]", 3000, {}, -8, 1, 0, 0, 2},
        {"deep_unpacked", "logic signed [7:0]", 3000, {{1500, "typedef <p> t1500 [3:0];"}}, 32, 0, 1, 1, 2},
        {"past_the_guard", "logic signed [7:0]", 12000, {}, 0, 0, 0, 0, 1},
    };
    const char *refusal = "VERI-1244 stack overflow on recursion of 'expression'; limit of 10000 was exceeded";
    const char *stack_refusal = "VERI-2616 stack overflow on recursion of 'expression'; the stack of 1024 KB";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "package p;\n  typedef " + std::string(c.first) + " t0;\n";
        for (unsigned i = 1; i <= c.levels; i++) {
            std::string link = "typedef <p> t" + std::to_string(i) + ";";
            for (const auto &l : c.links)
                if (l.first == i) link = l.second;
            link.replace(link.find("<p>"), 3, "t" + std::to_string(i - 1));
            text += "  " + link + "\n";
        }
        const std::string last = "p::t" + std::to_string(c.levels);
        text += "endpackage\nmodule m(input " + last + " a);\n  " + last + " v;\nendmodule\n";
        std::vector<std::string> messages;
        int64_t size_sign[2] = {0, 0};
        unsigned is_signed[2] = {0, 0}, unpacked[2] = {0, 0}, unpacked_count = 0;
        OnStackOf(1u << 20, [&] {
            ResetReader();
            messages = Analyse(text, SYSTEM_VERILOG);
            VeriModule *m = Unit("m");
            VeriScope *scope = m ? m->LocalScope() : nullptr;
            unsigned k = 0;
            // The port and the variable, each asking the chain; the second reads kept answers.
            for (const char *name : {"a", "v"}) {
                VeriIdDef *id = scope ? scope->FindLocal(name) : nullptr;
                VeriDataType *type = id ? id->GetDataType() : nullptr;
                if (!type) continue;
                size_sign[k] = type->SizeSign(nullptr, nullptr);
                is_signed[k] = type->IsSignedExpr();
                unpacked[k] = type->IsUnpackedDimension();
                unpacked_count = type->UnpackedDimensionCount();
                k++;
            }
        });
        // Refused: one of the two errors, and no other but the module left out.
        const unsigned refusals = Count(messages, refusal) + Count(messages, stack_refusal);
        if (c.refused == 1 || (c.refused == 2 && refusals)) {
            EXPECT_EQ(refusals, 1u) << Join(messages);
            for (const std::string &m : messages) {
                if (m.rfind("E ", 0) != 0) continue;
                EXPECT_TRUE(m.find(refusal) != std::string::npos || m.find(stack_refusal) != std::string::npos ||
                            m.find("VERI-1072") != std::string::npos)
                    << m;
            }
            continue;
        }
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        for (unsigned k = 0; k < 2; k++) {
            SCOPED_TRACE(k ? "variable" : "port");
            EXPECT_EQ(size_sign[k], c.size_sign);
            EXPECT_EQ(is_signed[k], c.is_signed);
            EXPECT_EQ(unpacked[k], c.unpacked);
        }
        EXPECT_EQ(unpacked_count, c.unpacked_count);
    }
}

// Typedefs past the depth the stack allows: a walk of each new typedef's packed dimensions, and
// each use, meets the guard. A unit reports its first refusal, then it is left out; within its
// walks a typedef refused before answers at once, and in another unit (the next file's) it is
// walked again and the refusal reported again, as the same message (a package's chain under
// packed dimensions in two modules). An enumeration chain refused past the error limit ends
// as well, with its first errors.
TEST_F(ResolveUnits, TypedefChainsPastTheStackReportOncePerUnit)
{
    auto chain = [](const std::string &link, unsigned n) {
        std::string text = "typedef logic [7:0] t0;\n";
        for (unsigned i = 1; i < n; i++) {
            std::string declared = link;
            for (const auto &[key, value] : {std::pair<std::string, std::string>{"@P", "t" + std::to_string(i - 1)},
                                             {"@I", std::to_string(i)}})
                for (size_t at; (at = declared.find(key)) != std::string::npos;) declared.replace(at, key.size(), value);
            text += "typedef " + declared + " t" + std::to_string(i) + ";\n";
        }
        return text;
    };
    const std::string uses = "  t3999 v;\n  t3999 w [2];\n  t3999 x;\n";
    auto module = [&uses](const char *name) { return std::string("module ") + name + ";\n" + uses + "endmodule\n"; };
    auto importer = [&uses](const char *name) {
        return std::string("module ") + name + ";\n  import p::*;\n" + uses + "endmodule\n";
    };
    const std::string package = "package p;\n" + chain("@P", 4000) + "endpackage\n";
    const char *refusal = "VERI-2616 stack overflow on recursion of 'expression'; the stack of 256 KB has no room";
    struct Case {
        const char *name;
        std::vector<std::string> files;
        unsigned refusals;  // reported
        const char *first;  // the first error
    };
    const Case cases[] = {
        {"packed_links", {chain("@P [0:0]", 4000) + module("m")}, 2, refusal},
        {"packed_links_used_in_a_package_too",
         {chain("@P [0:0]", 4000) + "package q;\n" + uses + "endpackage\n" + module("m")}, 2, refusal},
        {"a_package_chain_used_in_two_files", {package, importer("m1"), importer("m2")}, 2, refusal},
        {"a_package_chain_under_packed_dimensions_in_two_files",
         {package, "module m1;\n  import p::*;\n  typedef t3999 [1:0] u;\nendmodule\n",
          "module m2;\n  import p::*;\n  typedef t3999 [1:0] u;\nendmodule\n"},
         2, refusal},
        {"enumeration_links", {chain("enum @P {E@I = 8'd1}", 4000) + module("m")}, 0,
         "VERI-1430 illegal enumeration base type"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> messages;
        OnStackOf(256u << 10, [&] {
            ResetReader();
            for (const std::string &file : c.files)
                for (std::string &m : Analyse(file, SYSTEM_VERILOG)) messages.push_back(m);
        });
        EXPECT_EQ(Count(messages, refusal), c.refusals) << Join(messages);
        std::string first;
        for (const std::string &m : messages)
            if (m.rfind("E ", 0) == 0 && first.empty()) first = m;
        EXPECT_NE(first.find(c.first), std::string::npos) << Join(messages);
    }
}

// A forward typedef completed through a chain of typedefs that names it again is refused once,
// at the forward name, however long the ring; a forward typedef completed by a long chain that
// ends in a type, and a long chain of plain typedefs, are clean and not walked again at each level
// (a ring of 20,000 took 13.7 s when every typedef walked the chain behind it).
TEST_F(ResolveUnits, RingsOfTypedefsThroughAForwardTypedefAreRefusedOnce)
{
    auto text = [](unsigned n, const char *last) {
        std::string t = "module m;\n  typedef t0;\n";
        for (unsigned i = 0; i < n; i++) t += "  typedef t" + std::to_string(i) + " t" + std::to_string(i + 1) + ";\n";
        return t + "  " + last + "\n  t" + std::to_string(n) + " v;\nendmodule\n";
    };
    const char *ring = "VERI-1324 illegal circular dependency found through 't0'";
    struct Case {
        const char *name;
        std::string source;
        unsigned refused;
    };
    const Case cases[] = {
        {"ring_of_two", text(1, "typedef t1 t0;"), 1},
        {"long_ring", text(9000, "typedef t9000 [1:0] t0;"), 1},
        {"long_chain_to_a_type", text(9000, "typedef logic [3:0] t0;"), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> messages;
        OnEightMegabyteStack([&] {
            ResetReader();
            messages = Analyse(c.source, SYSTEM_VERILOG);
        });
        EXPECT_EQ(Count(messages, ring), c.refused) << Join(messages);
        EXPECT_EQ(Errors(messages), c.refused) << Join(messages);
    }
}

}  // namespace
