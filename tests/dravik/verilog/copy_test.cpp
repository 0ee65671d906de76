// Tree copy over a corpus (the printer and parser fixtures, the Yosys models, a few forms
// none of them holds) and over fixtures of the constructs that need care: every unit
// (compilation units too) copied with a fresh map prints and dumps like the original, and
// the corpus copies every class that can be a node of a unit; under a new name it prints the same but for its header name
// and is found in the library; the copy reaches only its own identifiers and scopes; it
// stays whole when the original is deleted, and the original when the copy is.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "Set.h"
#include "VeriCopy.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "lex_helpers.h"
#include "print_helpers.h"
#include "resolution_walk.h"
#include "test_tmpdir.h"
#include "tree_dump.h"
#include "veri_file.h"

namespace {

const char *const kYosysShare = "/usr/share/yosys";

std::vector<std::string> FilesIn(const std::string &dir, const std::string &suffix)
{
    std::vector<std::string> files;
    DIR *d = opendir(dir.c_str());
    if (!d) return files;
    while (dirent *entry = readdir(d)) {
        std::string name = entry->d_name;
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            files.push_back(dir + "/" + name);
    }
    closedir(d);
    std::sort(files.begin(), files.end());
    return files;
}

std::string Print(const VeriTreeNode *node)
{
    VeriTreeNode::ResetPrinterState();
    std::ostringstream text;
    node->PrettyPrint(text, 0);
    return text.str();
}

std::vector<VeriModule *> UnitsOf(VeriLibrary *library)
{
    std::vector<VeriModule *> units;
    if (!library || !library->GetModuleTable()) return units;
    MapIterator iter;
    for (iter.First(library->GetModuleTable()); MapItem *item = iter.Item(); iter.Next())
        if (item->Value()) units.push_back(static_cast<VeriModule *>(item->Value()));
    return units;
}

// Every scope at or below the scope.
void CollectScopes(VeriScope *scope, std::vector<VeriScope *> &scopes)
{
    if (!scope) return;
    scopes.push_back(scope);
    SetIterator iter;
    for (iter.First(scope->GetChildren()); SetItem *item = iter.Item(); iter.Next())
        CollectScopes(static_cast<VeriScope *>(item->Key()), scopes);
}

// What the copy reaches that the map pairs with a copy (an object of the original);
// empty when the copy reaches only its own objects and what lies outside the unit.
std::string ReachesOriginal(const VeriModule *copy, const VeriMapForCopy &map)
{
    std::string faults;
    auto held = [&map](const void *p) { return p && map.GetItem(p) && map.GetValue(p) != p; };
    for (const ResolvedReference &ref : ListReferences(copy))
        if (held(ref.id)) faults += ref.what + " reaches the original\n";
    std::vector<VeriScope *> scopes;
    CollectScopes(copy->LocalScope(), scopes);
    CollectScopes(copy->GetPortScope(), scopes);
    for (VeriScope *scope : scopes) {
        if (held(scope)) faults += "a scope of the original is below the copy\n";
        if (held(scope->Upper())) faults += "a scope has an upper scope of the original\n";
        if (held(scope->Owner())) faults += "a scope has an owner of the original\n";
        MapIterator iter;
        for (iter.First(scope->GetDeclarations()); MapItem *item = iter.Item(); iter.Next())
            if (held(item->Value())) faults += std::string("declared original ") + static_cast<const char *>(item->Key()) + "\n";
    }
    return faults;
}

// Every identifier declared in a scope of the original has its copy declared in the
// matching scope of the copy.
std::string DeclarationsPaired(const VeriModule *original, const VeriMapForCopy &map)
{
    std::string faults;
    std::vector<VeriScope *> scopes;
    CollectScopes(original->LocalScope(), scopes);
    for (VeriScope *scope : scopes) {
        VeriScope *copy_scope = static_cast<VeriScope *>(map.GetValue(scope));
        if (!copy_scope) {
            faults += "a scope without copy\n";
            continue;
        }
        MapIterator iter;
        for (iter.First(scope->GetDeclarations()); MapItem *item = iter.Item(); iter.Next()) {
            const VeriIdDef *copy_id = static_cast<const VeriIdDef *>(map.GetValue(item->Value()));
            if (!copy_id || copy_id->GetDeclaringScope() != copy_scope)
                faults += std::string("no copy of ") + static_cast<const char *>(item->Key()) + " in the copied scope\n";
        }
    }
    return faults;
}

std::string Replace(std::string text, const std::string &from, const std::string &to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct Analysed {
    bool ok = false;
    std::string errors;
};

Analysed AnalyzeFile(const std::string &path, unsigned mode)
{
    Analysed result;
    ResetReader();
    MessageCollector collector;
    result.ok = veri_file::Analyze(path.c_str(), mode, "work", 1) != 0;
    veri_file::EndCompilationUnit();
    for (const std::string &m : collector.Take())
        if (m.compare(0, 2, "E ") == 0) result.errors += m + "\n";
    if (!result.errors.empty()) result.ok = false;
    return result;
}

// The classes a copy holds: its tree's nodes and the identifiers declared in its scopes
// (some, such as pattern identifiers and labels, are not children of any node).
void CollectCopiedClasses(const VeriModule *copy, const std::string &copy_dump, std::set<std::string> &classes)
{
    CollectDumpClasses(copy_dump, classes);
    std::vector<VeriScope *> scopes;
    CollectScopes(copy->LocalScope(), scopes);
    CollectScopes(copy->GetPortScope(), scopes);
    for (VeriScope *scope : scopes) {
        MapIterator iter;
        for (iter.First(scope->GetDeclarations()); MapItem *item = iter.Item(); iter.Next())
            if (item->Value()) classes.insert(ClassNameOf(static_cast<const VeriIdDef *>(item->Value())->GetClassId()));
    }
}

// All checks on one analysed library; the failures, one a line. The classes the copies
// hold go into *reached.
std::string CheckLibrary(const std::string &tag, std::set<std::string> *reached = nullptr)
{
    std::string faults;
    VeriLibrary *library = veri_file::GetLibrary("work");
    std::vector<std::string> names;
    for (VeriModule *unit : UnitsOf(library)) {
        if (!unit->IsCompilationUnit()) {
            if (unit->Name()) names.push_back(unit->Name());
            continue;
        }
        // A compilation unit (what the file declares outside units) is copied with a fresh
        // map and the copy deleted; it stays in the library under its file's name.
        const std::string where = tag + " compilation unit: ";
        VeriMapForCopy map(POINTER_HASH, 2);
        VeriModule *copy = unit->CopyUnit(map);
        if (!copy) {
            faults += where + "no copy\n";
            continue;
        }
        if (Print(copy) != Print(unit)) faults += where + "copy prints differently:\n" + Print(copy);
        const std::string copy_dump = DumpTree(copy);
        if (copy_dump != DumpTree(unit)) faults += where + "copy dumps differently\n";
        if (ResolutionWalkText(copy) != ResolutionWalkText(unit)) faults += where + "copy resolves differently\n";
        faults += ReachesOriginal(copy, map);
        if (reached) CollectCopiedClasses(copy, copy_dump, *reached);
        delete copy;
    }
    // Deleting a package drops the units that use it: each unit is looked up again.
    for (const std::string &name : names) {
        VeriModule *unit = library->GetModule(name.c_str(), 1, 1);
        if (!unit) continue;
        const std::string where = tag + " unit " + name + ": ";
        const std::string printed = Print(unit);
        const std::string dumped = DumpTree(unit);
        const std::string walk = ResolutionWalkText(unit);
        // A copy with a fresh map.
        VeriMapForCopy map(POINTER_HASH, 2);
        VeriModule *copy = unit->CopyUnit(map);
        if (!copy) {
            faults += where + "no copy\n";
            continue;
        }
        if (Print(copy) != printed) faults += where + "copy prints differently:\n" + Print(copy) + "\nversus\n" + printed;
        const std::string copy_dump = DumpTree(copy);
        if (copy_dump != dumped) faults += where + "copy dumps differently\n";
        if (reached) CollectCopiedClasses(copy, copy_dump, *reached);
        if (ResolutionWalkText(copy) != walk) faults += where + "copy resolves differently\n";
        const std::string reach = ReachesOriginal(copy, map);
        if (!reach.empty()) faults += where + reach;
        const std::string paired = DeclarationsPaired(unit, map);
        if (!paired.empty()) faults += where + paired;
        // The original goes: the copy stays whole.
        delete copy;
        // Under a new name, added to the library.
        VeriMapForCopy named_map(POINTER_HASH, 2);
        VeriModuleItem *renamed = unit->CopyWithName((name + "_c").c_str(), named_map, 1);
        VeriModule *found = library->GetModule((name + "_c").c_str(), 1, 1);
        if (!renamed || found != renamed) {
            faults += where + "the copy under the new name is not in the library\n";
            delete renamed;
            continue;
        }
        const std::string renamed_text = Print(renamed);
        const std::string renamed_walk = ResolutionWalkText(renamed);
        if (renamed_text != printed) {
            // Only the header name differs.
            const size_t header_end = printed.find('\n');
            std::string expected = printed;
            if (header_end != std::string::npos)
                expected = Replace(printed.substr(0, header_end), " " + name + " ", " " + name + "_c ") +
                           printed.substr(header_end);
            if (renamed_text != expected && Replace(renamed_text, name + "_c", name) != printed)
                faults += where + "renamed copy prints differently:\n" + renamed_text;
        }
        // The original leaves the library and is deleted: the copy prints the same. A
        // package, an interface or a module a paramset stands for stays (its users' names
        // are bound into it): its copy is deleted instead.
        const Set *dependants = unit->LocalScope() ? unit->LocalScope()->GetDependants() : nullptr;
        if (!unit->IsPackage() && !unit->IsInterface() && !(dependants && dependants->Size())) {
            library->RemoveModule(unit);
            delete unit;
            if (Print(renamed) != renamed_text) faults += where + "renamed copy changed when the original went\n";
            if (ResolutionWalkText(renamed) != renamed_walk)
                faults += where + "renamed copy resolves differently once the original went\n";
        } else {
            library->RemoveModule(static_cast<VeriModule *>(renamed));
            delete renamed;
            if (Print(unit) != printed) faults += where + "original changed when its copy went\n";
        }
    }
    return faults;
}

class Copy : public testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("copy");
        ASSERT_FALSE(_dir.empty());
    }
    void TearDown() override
    {
        ResetReader();
        hdlx2_test::RemoveTempDir(_dir);
    }
    std::string Write(const std::string &name, const std::string &text) const
    {
        const std::string path = _dir + "/" + name;
        FILE *f = fopen(path.c_str(), "wb");
        if (f) {
            fwrite(text.data(), 1, text.size(), f);
            fclose(f);
        }
        return path;
    }
    std::string _dir;
};

TEST_F(Copy, CorpusCopiesPrintDumpAndResolveAlike)
{
    std::vector<std::string> files = FilesIn(std::string(HDLX2_TEST_DATA_DIR) + "/print", ".v");
    for (const std::string &f : FilesIn(std::string(HDLX2_TEST_DATA_DIR) + "/print", ".sv")) files.push_back(f);
    for (const std::string &f : FilesIn(std::string(HDLX2_TEST_DATA_DIR) + "/print", ".vams")) files.push_back(f);
    for (const std::string &f : FilesIn(std::string(HDLX2_TEST_DATA_DIR) + "/parser", ".sv")) files.push_back(f);
    for (const std::string &f : FilesIn(kYosysShare, ".v")) files.push_back(f);
    // Forms no corpus file holds, each in a file of its own.
    const char *const forms[][2] = {
        {"inline_constraint.sv", "class pkt; rand int x; function void f(); void'(randomize()); endfunction endclass\n"
                                 "module ic; pkt p = new; int ok; initial ok = p.randomize() with { x < 10; }; endmodule\n"},
        {"modport_expression.sv", "interface bus; logic v; modport mp(output .e(v)); endinterface\n"},
        {"ams_forms.vams", "nature Voltage; units = \"V\"; access = V; abstol = 1e-6; endnature\n"
                           "discipline electrical; potential Voltage; potential.abstol = 1e-9; weight = 2; enddiscipline\n"
                           "connectrules cr; connect electrical resolveto exclude; endconnectrules\n"
                           "module a(inout electrical p, inout electrical wire n); analog V(p) <+ abs(V(n)); endmodule\n"},
    };
    for (const auto &form : forms) files.push_back(Write(form[0], form[1]));
    unsigned copied = 0;
    std::set<std::string> copied_files;
    std::set<std::string> reached;
    for (const std::string &file : files) {
        const bool sv = file.size() > 3 && file.compare(file.size() - 3, 3, ".sv") == 0;
        const bool ams = file.size() > 5 && file.compare(file.size() - 5, 5, ".vams") == 0;
        const unsigned first = ams ? (unsigned)VERILOG_AMS : sv ? (unsigned)SYSTEM_VERILOG : (unsigned)VERILOG_2K;
        for (unsigned mode : {first, (unsigned)SYSTEM_VERILOG}) {
            if (!AnalyzeFile(file, mode).ok) continue;
            EXPECT_EQ(CheckLibrary(file, &reached), "");
            copied++;
            copied_files.insert(file.substr(file.rfind('/') + 1));
            break;
        }
        ResetReader();
    }
    EXPECT_GT(copied, 5u);
    if (!FilesIn(kYosysShare, ".v").empty()) {
        EXPECT_TRUE(copied_files.count("simcells.v"));
        EXPECT_TRUE(copied_files.count("simlib.v"));
    }
    // Every class has been copied but these, which the copy of a unit never meets as a node.
    const std::set<std::string> unreached_expected = {
        // Abstract bases, never built themselves.
        "IdDef", "TreeNode",
        // Comments and directives are kept beside the tree, library declarations only in
        // library map files.
        "CommentNode", "CompilerDirective", "CompilerDirectiveDouble", "CompilerDirectiveExpr",
        "CompilerDirectiveString", "CompilerDirectiveUnsigned", "LibraryDecl",
    };
    const std::set<std::string> unreached = ClassesOutside(reached);
    std::string listed;
    for (const std::string &name : unreached) listed += name + " ";
    EXPECT_EQ(unreached, unreached_expected) << "never copied: " << listed;
}

TEST_F(Copy, FixturesOfTheConstructsThatNeedCare)
{
    struct Case {
        const char *name;
        const char *source;
    } cases[] = {
        {"package import", "package p; parameter W = 4; typedef logic [W-1:0] t; function automatic t inc(t v); "
                           "return v + 1; endfunction endpackage\n"
                           "module m import p::*; (input t a, output t y); assign y = inc(a); endmodule\n"},
        {"generate loops, conditionals, case",
         "module g #(parameter N = 3, K = 1) (input [N-1:0] a, output [N-1:0] y);\n"
         "genvar i;\n"
         "for (i = 0; i < N; i = i + 1) begin : bit_loop wire t; assign t = a[i]; assign y[i] = t; end\n"
         "if (K == 1) begin : one wire w1; end else begin : other wire w2; end\n"
         "case (K) 0: begin : zero wire z; end default: begin : dflt wire d; end endcase\n"
         "endmodule\n"},
        {"functions, clocking, covergroup, typedefs",
         "module f(input clk, input [3:0] a, output logic [3:0] y);\n"
         "typedef enum logic [1:0] {IDLE, RUN, DONE} state_t;\n"
         "typedef struct packed { logic [1:0] x; logic y; } pair_t;\n"
         "state_t s; pair_t pr;\n"
         "function automatic [3:0] twice(input [3:0] v); return v << 1; endfunction\n"
         "clocking cb @(posedge clk); input a; endclocking\n"
         "covergroup cg @(posedge clk); coverpoint a; endgroup\n"
         "always_ff @(posedge clk) begin : body y <= twice(a); s <= RUN; pr.x <= 2'b01; end\n"
         "endmodule\n"},
        {"class with an extern method",
         "package cp; class c; int v; extern function int f(int x); endclass\n"
         "function int c::f(int x); return x + v; endfunction endpackage\n"},
        {"self instantiation under a generate condition",
         "module r #(parameter D = 2) (input a, output y);\n"
         "if (D > 0) begin : deeper r #(.D(D - 1)) inner (.a(a), .y(y)); end else begin : leaf assign y = a; end\n"
         "endmodule\n"},
        {"loops, labels, jumps",
         "module l; integer k; initial begin : top for (int j = 0; j < 4; j++) begin if (j == 2) break; "
         "if (j == 1) continue; k = j; end while (k > 0) k = k - 1; end endmodule\n"},
        // Statement labels and a net type's resolution function are kept beside their items.
        {"statement labels and a resolution function",
         "package rp; typedef struct { real v; } r_t;\n"
         "function automatic r_t sum(input r_t d[]); sum.v = 0; foreach (d[i]) sum.v += d[i].v; endfunction\n"
         "nettype r_t rnet with sum; endpackage\n"
         "module lb(input clk, input [3:0] a, output logic [3:0] y); import rp::*; rnet w;\n"
         "always @(posedge clk) begin first: y <= a; again: begin y <= ~a; end\n"
         "loop: for (int i = 0; i < 2; i++) y[i] <= a[i]; check: assert (a != 0); end endmodule\n"},
    };
    for (const Case &c : cases) {
        const std::string path = Write("fixture.sv", c.source);
        Analysed analysed = AnalyzeFile(path, SYSTEM_VERILOG);
        ASSERT_TRUE(analysed.ok) << c.name << ": " << analysed.errors;
        EXPECT_EQ(CheckLibrary(c.name), "") << c.name;
        ResetReader();
    }
}

TEST_F(Copy, OriginalStaysWholeWhenTheCopyGoes)
{
    const std::string path = Write("m.sv", "module m(input [3:0] a, output [3:0] y); wire [3:0] t; assign t = ~a; "
                                           "assign y = t; endmodule\n");
    ASSERT_TRUE(AnalyzeFile(path, SYSTEM_VERILOG).ok);
    VeriModule *unit = veri_file::GetLibrary("work")->GetModule("m", 1, 1);
    ASSERT_NE(unit, nullptr);
    const std::string before = Print(unit);
    for (int round = 0; round < 2; round++) {
        VeriMapForCopy map(POINTER_HASH, 2);
        delete unit->CopyUnit(map);
    }
    EXPECT_EQ(Print(unit), before);
}

TEST_F(Copy, NamesAndPlacement)
{
    const std::string path = Write("n.sv", "package m_pkg; endpackage\nmodule m; endmodule\nmodule m_copy1; endmodule\n");
    ASSERT_TRUE(AnalyzeFile(path, SYSTEM_VERILOG).ok);
    VeriLibrary *library = veri_file::GetLibrary("work");
    VeriModule *m = library->GetModule("m", 1, 1);
    ASSERT_NE(m, nullptr);
    struct Case {
        const char *wanted;
        unsigned add;
        const char *expected;
    } cases[] = {
        {"free_name", 1, "free_name"},   // a free name is kept
        {"m", 1, "m_copy2"},             // taken by a module; m_copy1 is taken too
        {"m_pkg", 1, "m_pkg"},           // a package's name for a module copy is kept
        {"not_added", 0, "not_added"},   // without add nothing changes in the library
    };
    for (const Case &c : cases) {
        VeriMapForCopy map(POINTER_HASH, 2);
        VeriModuleItem *copy = m->CopyWithName(c.wanted, map, c.add);
        ASSERT_NE(copy, nullptr) << c.wanted;
        EXPECT_STREQ(static_cast<VeriModule *>(copy)->Name(), c.expected) << c.wanted;
        if (c.add) {
            EXPECT_EQ(library->GetModule(c.expected, 1, 1), copy) << c.wanted;
        } else {
            EXPECT_EQ(library->GetModule(c.expected, 1, 1), nullptr) << c.wanted;
            delete copy;
        }
    }
}

TEST_F(Copy, ReResolveIdsRepointsOrUnresolves)
{
    const std::string path = Write("rr.sv", "module m(input a, output y); wire b; assign y = a & b; endmodule\n");
    ASSERT_TRUE(AnalyzeFile(path, SYSTEM_VERILOG).ok);
    VeriModule *unit = veri_file::GetLibrary("work")->GetModule("m", 1, 1);
    ASSERT_NE(unit, nullptr);
    VeriIdDef *a = unit->LocalScope()->FindLocal("a");
    VeriIdDef *b = unit->LocalScope()->FindLocal("b");
    ASSERT_TRUE(a && b);
    const std::string before = Print(unit);
    // a -> b re-points the references to a; b -> null leaves those to b unresolved.
    VeriMapForCopy map(POINTER_HASH, 2);
    map.Insert(a, b);
    map.Insert(b, nullptr);
    Array *items = unit->GetItems();
    for (unsigned i = 0; i < items->Size(); i++) {
        ReResolveIds walker(&map);
        static_cast<VeriTreeNode *>(items->At(i))->Accept(walker);
    }
    const std::string walk = ResolutionWalkText(unit);
    EXPECT_EQ(walk.find("IdRef a -> a"), std::string::npos) << walk;
    EXPECT_NE(walk.find("IdRef b -> -"), std::string::npos) << walk;
    // The unresolved reference still prints by name.
    EXPECT_NE(Print(unit).find("(b & b)"), std::string::npos) << Print(unit);
    EXPECT_NE(Print(unit), before);
}

} // namespace

namespace {

class CopyClass : public testing::Test {
protected:
    void TearDown() override { ResetReader(); }
};

// The class of the package and its package, analysed from the source.
VeriModuleItem *PackageClass(const std::string &source, VeriModule **package_out)
{
    const std::string path = WriteTempFile("cls.sv", source);
    Analysed analysed = AnalyzeFile(path, SYSTEM_VERILOG);
    EXPECT_TRUE(analysed.ok) << analysed.errors;
    if (!analysed.ok) return nullptr;
    VeriLibrary *library = veri_file::GetLibrary("work");
    VeriModule *package = library->GetModule("cp", 1, 1);
    if (!package) package = library->GetPackage("cp", 1, 1);
    *package_out = package;
    Array *items = package ? package->GetItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (item && item->IsClass()) return item;
    }
    return nullptr;
}

TEST_F(CopyClass, UnderItsOwnTakenNameBesideTheOldOne)
{
    // (A forward typedef and an out-of-class method in one package do not analyse together
    // yet, so each has its own source.)
    struct Case {
        const char *what;
        const char *source;
        unsigned added;                  // items the copy adds to the package
        std::vector<std::string> order;  // texts in this order in the printed package
    } cases[] = {
        {"forward typedef",
         "package cp;\ntypedef class c;\nclass c; int v; function int f(int x); return x; endfunction endclass\n"
         "endpackage\n",
         2, {"    typedef class c_copy1 ; ", "    typedef class c ; ", "class c_copy1 ", "class c ;"}},
        {"out-of-class method",
         "package cp;\nclass c; int v; extern function int f(int x); endclass\n"
         "function int c::f(int x); return x + v; endfunction\nendpackage\n",
         2, {"class c_copy1 ", "class c ;", "c::f", "c_copy1::f"}},
    };
    for (const Case &c : cases) {
        VeriModule *package = nullptr;
        VeriModuleItem *cls = PackageClass(c.source, &package);
        ASSERT_NE(package, nullptr) << c.what;
        // The reader keeps class declarations among a package's items.
        ASSERT_NE(cls, nullptr) << c.what;
        Array *items = package->GetItems();
        const unsigned before = items->Size();
        VeriMapForCopy map(POINTER_HASH, 2);
        VeriModuleItem *copy = cls->CopyWithName("c", map, 1);
        ASSERT_NE(copy, nullptr) << c.what;
        ASSERT_NE(copy->GetId(), nullptr) << c.what;
        EXPECT_STREQ(copy->GetId()->Name(), "c_copy1") << c.what;
        EXPECT_EQ(items->Size(), before + c.added) << c.what;
        EXPECT_NE(package->LocalScope()->FindLocal("c_copy1"), nullptr) << c.what;
        const std::string text = Print(package);
        size_t at = 0;
        for (const std::string &piece : c.order) {
            const size_t found = text.find(piece, at);
            EXPECT_NE(found, std::string::npos) << c.what << ": " << piece << " in\n" << text;
            if (found != std::string::npos) at = found + piece.size();
        }
        ResetReader();
    }
}

TEST_F(CopyClass, MethodMarksSurviveTheCopy)
{
    // Every mark a method's identifier carries is carried to its copy, the access marks
    // (local, protected) of tasks among them.
    const char *source = "package cp;\nclass c;\n"
                         "  local task lt(); endtask\n  protected task pt(); endtask\n"
                         "  virtual task vt(); endtask\n  task t(); endtask\n"
                         "  local function int lf(); return 0; endfunction\n"
                         "  protected virtual function int pf(); return 0; endfunction\nendclass\nendpackage\n";
    VeriModule *package = nullptr;
    VeriModuleItem *cls = PackageClass(source, &package);
    ASSERT_NE(cls, nullptr);
    VeriMapForCopy map(POINTER_HASH, 2);
    VeriModuleItem *copy = cls->CopyWithName("c", map, 1);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->LocalScope(), nullptr);
    struct Case {
        const char *name;
        unsigned local, is_protected;
    } cases[] = {
        {"lt", 1, 0}, {"pt", 0, 1}, {"vt", 0, 0}, {"t", 0, 0}, {"lf", 1, 0}, {"pf", 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const VeriIdDef *old_id = cls->LocalScope()->FindLocal(c.name);
        const VeriIdDef *new_id = copy->LocalScope()->FindLocal(c.name);
        ASSERT_TRUE(old_id && new_id);
        EXPECT_NE(old_id, new_id);
        for (const VeriIdDef *id : {old_id, new_id}) {
            EXPECT_EQ(id->IsLocalMember(), c.local);
            EXPECT_EQ(id->IsProtectedMember(), c.is_protected);
            EXPECT_EQ(id->IsAutomatic(), 1u);
        }
    }
}

TEST_F(CopyClass, GenerateStyleRunRepointsThroughEnteredPairs)
{
    // The items of a generate block copied with the pairs of an enclosing run entered with
    // overwrite: a reference to a paired identifier reaches its partner after ReResolveIds.
    const std::string path = WriteTempFile("gen.sv", "module m; wire a, b; assign a = b; endmodule\n");
    ASSERT_TRUE(AnalyzeFile(path, SYSTEM_VERILOG).ok);
    VeriModule *unit = veri_file::GetLibrary("work")->GetModule("m", 1, 1);
    ASSERT_NE(unit, nullptr);
    VeriIdDef *a = unit->LocalScope()->FindLocal("a");
    VeriIdDef *b = unit->LocalScope()->FindLocal("b");
    VeriModuleItem *assign = nullptr;
    for (unsigned i = 0; i < unit->GetItems()->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(unit->GetItems()->At(i));
        if (item && !item->IsDataDecl() && !item->IsNetDecl()) assign = item;
    }
    ASSERT_TRUE(a && b && assign);
    VeriMapForCopy outer(POINTER_HASH, 2);
    outer.Insert(b, a);
    VeriMapForCopy run(POINTER_HASH, 2);
    MapIterator iter;
    for (iter.First(&outer); MapItem *item = iter.Item(); iter.Next()) run.Insert(item->Key(), item->Value(), 1);
    VeriModuleItem *copy = assign->CopyModuleItem(run);
    ASSERT_NE(copy, nullptr);
    // Copied after the pair existed: already re-pointed; an old -> null pair then unresolves.
    EXPECT_NE(ResolutionWalkText(copy).find("IdRef b -> a"), std::string::npos) << ResolutionWalkText(copy);
    run.Insert(a, nullptr, 1);
    ReResolveIds walker(&run);
    copy->Accept(walker);
    EXPECT_NE(ResolutionWalkText(copy).find("IdRef a -> -"), std::string::npos) << ResolutionWalkText(copy);
    EXPECT_NE(ResolutionWalkText(copy).find("IdRef b -> -"), std::string::npos) << ResolutionWalkText(copy);
    // Still printed by name.
    EXPECT_NE(Print(copy).find("assign a = b"), std::string::npos) << Print(copy);
    delete copy;
}

} // namespace
