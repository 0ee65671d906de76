// Clocking blocks, specify blocks, timing checks, configurations and library map text,
// analysed from source: the trees the parser builds for them, the registry of default
// clockings, the library declarations a map gives the reader, and damaged copies of the
// fixtures analysed without a sanitizer report.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriLibraryDecl.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "parse_fixture.h"
#include "test_tmpdir.h"
#include "tree_dump.h"
#include "veri_file.h"
#include "veri_yacc.h"

namespace {

// The nodes of one class in a tree, in walk order.
class Collector : public VeriVisitor {
public:
    explicit Collector(unsigned class_id) : class_id_(class_id) {}
    void VisitTreeNode(VeriTreeNode &node) override
    {
        if (node.GetClassId() == class_id_) found.push_back(&node);
    }
    std::vector<VeriTreeNode *> found;

private:
    unsigned class_id_;
};

std::vector<VeriTreeNode *> Find(VeriTreeNode *root, unsigned class_id)
{
    Collector collector(class_id);
    collector.TraverseNode(root);
    return collector.found;
}

class ParseTiming : public ParseFixture {
protected:
    ParseTiming() : ParseFixture("timing") {}
};

// Clocking items with their skews: the messages and what stays in the tree.
TEST_F(ParseTiming, ClockingItemsAndSkews)
{
    struct Case {
        const char *item;
        const char *message;  // "" for none
    };
    const Case cases[] = {
        {"default input #1 output #2;", ""},
        {"default output #1 input #2;", "syntax error near 'output'"},
        {"default input #1 input #2;", "syntax error near 'input'"},
        {"default inout #1;", "syntax error near 'inout'"},
        {"input posedge #1 a;", ""},
        {"input #1 output #2 a;", ""},
        {"inout a;", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        ResetReader();
        std::vector<std::string> m =
            Analyse(std::string("module m(input clk); wire a; clocking cb @(posedge clk); ") + c.item +
                        " endclocking endmodule\n",
                    SYSTEM_VERILOG);
        if (*c.message) {
            EXPECT_GE(Count(m, c.message), 1u) << Join(m);
            continue;
        }
        EXPECT_EQ(Errors(m), 0u) << Join(m);
        VeriModule *unit = Unit("m");
        ASSERT_NE(unit, nullptr);
        std::vector<VeriTreeNode *> blocks = Find(unit, ID_VeriClockingDecl);
        ASSERT_EQ(blocks.size(), 1u);
        VeriClockingDecl *block = static_cast<VeriClockingDecl *>(blocks[0]);
        ASSERT_NE(block->GetClockingItems(), nullptr);
        EXPECT_EQ(block->GetClockingItems()->Size(), 1u);
        EXPECT_NE(block->LocalScope(), nullptr);
        EXPECT_EQ(block->GetId()->ScopeOfDeclaredItem(), block->LocalScope());
    }
}

// The default-clocking registry: one per scope, the same block named again is accepted,
// scopes of different units do not clash, an unnamed second block reports at the first.
TEST_F(ParseTiming, DefaultClockings)
{
    {
        std::vector<std::string> m = Analyse(
            "module m(input clk);\n"
            "default clocking cb @(posedge clk); endclocking\n"
            "default clocking cb;\n"
            "endmodule\n"
            "interface i(input clk);\n"
            "default clocking ci @(posedge clk); endclocking\n"
            "endinterface\n",
            SYSTEM_VERILOG);
        EXPECT_EQ(Errors(m), 0u) << Join(m);
        std::vector<VeriTreeNode *> blocks = Find(Unit("m"), ID_VeriClockingDecl);
        ASSERT_EQ(blocks.size(), 2u);
        for (VeriTreeNode *block : blocks)
            EXPECT_TRUE(static_cast<VeriModuleItem *>(block)->GetQualifier(VERI_DEFAULT));
        // The reference names the block's identifier.
        EXPECT_EQ(static_cast<VeriModuleItem *>(blocks[0])->GetId(), static_cast<VeriModuleItem *>(blocks[1])->GetId());
    }
    ResetReader();
    {
        std::vector<std::string> m = Analyse(
            "module m(input clk);\n"
            "default clocking @(posedge clk); endclocking\n"
            "default clocking @(negedge clk); endclocking\n"
            "endmodule\n",
            SYSTEM_VERILOG);
        EXPECT_EQ(Count(m, "default clocking is specified multiple times"), 1u) << Join(m);
        EXPECT_EQ(Count(m, "another default clocking is specified here"), 1u) << Join(m);
    }
}

// A clocking block or constraint body that the recovery abandons takes its scope away with
// it: what follows is declared in the scope around it (the syntax error made a warning keeps
// the unit), never in the abandoned scope, which the unit's end would free under it.
TEST_F(ParseTiming, AbandonedBlocksGiveBackTheirScope)
{
    struct Case {
        const char *what;
        const char *text;
        const char *unit;  // where the label after the damage is declared
        const char *name;
    };
    const Case cases[] = {
        {"a global clocking block left open",
         "module m; logic a; global clocking g @(posedge a);\nl: assert property (@(posedge a) a);\nendmodule\n", "m", "l"},
        {"a global clocking block cut by a declaration",
         "module m; logic a; global clocking g @(posedge a); sub u();\nl: assert property (@(posedge a) a);\nendmodule\n", "m", "l"},
        {"a clocking block with a broken item",
         "module m; logic a; clocking g @(posedge a); input ;\nendclocking\nl: assert property (@(posedge a) a);\nendmodule\n", "m", "l"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetReader();
        MessagePrinter::SetTypeOfId("VERI-1137", MESSAGE_WARNING);
        std::vector<std::string> m = Analyse(c.text, SYSTEM_VERILOG);
        MessagePrinter::ClearTypeOfId("VERI-1137");
        EXPECT_GE(Count(m, "syntax error"), 1u) << Join(m);
        VeriModule *unit = Unit(c.unit);
        ASSERT_NE(unit, nullptr) << Join(m);
        EXPECT_NE(unit->LocalScope()->FindLocal(c.name), nullptr) << Join(m);
    }
}

// A modport port taken from a clocking block stands for a signal of the block's scope; the
// interface, whose clocking block is written (and deleted) before the modport, goes without
// the port reading the deleted signal.
TEST_F(ParseTiming, ModportOfAClockingBlock)
{
    std::vector<std::string> m = Analyse("interface bus(input clk);\n"
                                         "logic req, gnt;\n"
                                         "clocking cb @(posedge clk); input gnt; output req; endclocking\n"
                                         "modport tb(clocking cb);\n"
                                         "modport tb2(import cb.req);\n"
                                         "endinterface\n",
                                         SYSTEM_VERILOG);
    EXPECT_EQ(Errors(m), 0u) << Join(m);
    VeriModule *unit = Unit("bus");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(Find(unit, ID_VeriModportDecl).size(), 2u);
    ResetReader();
}

// A registered default clocking that goes away while its scope stays open is not compared
// with later: the entry leaves the registry with the declaration.
TEST_F(ParseTiming, RegistryForgetsDeletedDeclarations)
{
    VeriScope scope(nullptr, nullptr);
    veri_yacc::SetPresentScope(&scope);
    VeriClockingDecl *first = new VeriClockingDecl(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(veri_yacc::RegisterDefaultClocking(first), 0u);
    EXPECT_EQ(veri_yacc::GetDefaultClocking(&scope), first);
    delete first;
    EXPECT_EQ(veri_yacc::GetDefaultClocking(&scope), nullptr);
    VeriClockingDecl *second = new VeriClockingDecl(nullptr, nullptr, nullptr, nullptr);
    MessageCollector collector;
    EXPECT_EQ(veri_yacc::RegisterDefaultClocking(second), 0u);
    EXPECT_TRUE(collector.Take().empty());
    // Closing the scope drops its entry.
    veri_yacc::CloseScope();
    EXPECT_EQ(veri_yacc::GetDefaultClocking(&scope), nullptr);
    delete second;
    veri_yacc::SetPresentScope(nullptr);
}

// Specify items: the tree of each form (through the dumper) and the path checks.
TEST_F(ParseTiming, SpecifyItems)
{
    struct Case {
        const char *item;
        unsigned class_id;     // the one specify item
        const char *dump;      // "" when not compared
        const char *message;   // "" for none
    };
    const Case cases[] = {
        {"$setup(d, posedge clk &&& en, 2);", ID_VeriSystemTimingCheck,
         "(SystemTimingCheck setup (TimingCheckEvent (IdRef d)) (TimingCheckEvent posedge (IdRef clk) (IdRef en)) "
         "(TimingCheckEvent (IntVal 2)))",
         ""},
        {"$setuphold(posedge clk, d, 1, 2, );", ID_VeriSystemTimingCheck, "", ""},
        {"$period(edge [01, 10] clk, 5);", ID_VeriSystemTimingCheck, "", ""},
        {"$nochange(posedge clk, d, 0, 0);", ID_VeriSystemTimingCheck, "", ""},
        {"$frobnicate(d);", ID_VeriSystemTimingCheck, "", "'frobnicate' is not a predefined system timing check"},
        {"(a, b => q) = 1;", ID_VeriPathDecl, "",
         "only one terminal allowed as the source or destination of parallel paths"},
        {"(a, b *> q) = 1;", ID_VeriPathDecl, "", ""},
        {"(a, b +=> q) = 1;", ID_VeriPathDecl, "", ""},
        {"(posedge clk => q) = 1;", ID_VeriPathDecl, "", "illegal edge path description"},
        {"(posedge clk => (q : d)) = 1;", ID_VeriPathDecl, "", ""},
        {"(posedge clk +=> (q : d)) = 1;", ID_VeriPathDecl, "",
         "polarity is not allowed before => in edge-sensitive paths"},
        {"if (en) (a => q) = (1, 2, 3);", ID_VeriPathDecl, "", ""},
        {"ifnone (a => q) = 1;", ID_VeriPathDecl, "", ""},
        {"specparam t = 1, p = (2, 3);", ID_VeriDataDecl, "", ""},
        {"parameter p = 1;", ID_VeriDataDecl, "", "parameter declaration cannot be inside a specify block"},
        {"showcancelled q;", ID_VeriPulseControl, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        ResetReader();
        std::vector<std::string> m = Analyse(
            std::string("module m(input a, b, d, clk, en, output q);\nspecify\n") + c.item + "\nendspecify\nendmodule\n",
            SYSTEM_VERILOG);
        EXPECT_EQ(Errors(m), 0u) << Join(m);
        if (*c.message) {
            EXPECT_EQ(Count(m, c.message), 1u) << Join(m);
        } else {
            EXPECT_EQ(m.size(), 1u) << Join(m);  // the reader's own "Analyzing" line
        }
        VeriModule *unit = Unit("m");
        ASSERT_NE(unit, nullptr);
        std::vector<VeriTreeNode *> blocks = Find(unit, ID_VeriSpecifyBlock);
        ASSERT_EQ(blocks.size(), 1u);
        Array *items = static_cast<VeriSpecifyBlock *>(blocks[0])->GetSpecifyItems();
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->Size(), 1u);
        VeriTreeNode *item = static_cast<VeriTreeNode *>(items->At(0));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetClassId(), c.class_id);
        if (*c.dump) {
            EXPECT_EQ(DumpTree(item), c.dump);
        }
    }
    // An empty block keeps an empty list; a specparam's pulse limits stay with it.
    ResetReader();
    Analyse("module e; specify endspecify endmodule\n"
            "module s; specify specparam p = (2, 3); endspecify endmodule\n",
            VERILOG_2K);
    std::vector<VeriTreeNode *> empty = Find(Unit("e"), ID_VeriSpecifyBlock);
    ASSERT_EQ(empty.size(), 1u);
    ASSERT_NE(static_cast<VeriSpecifyBlock *>(empty[0])->GetSpecifyItems(), nullptr);
    EXPECT_EQ(static_cast<VeriSpecifyBlock *>(empty[0])->GetSpecifyItems()->Size(), 0u);
    EXPECT_EQ(Find(Unit("s"), ID_VeriPathPulseVal).size(), 1u);
}

// The cell models of the yosys share directory keep their unit counts and now hold their
// specify items (simlib.v keeps them behind SIMLIB_SPECIFY, which the copy defines).
TEST_F(ParseTiming, YosysModelsHoldTheirSpecifyItems)
{
    const std::string root = "/usr/share/yosys";
    struct stat st;
    if (stat((root + "/simlib.v").c_str(), &st) != 0) GTEST_SKIP() << "the yosys package is not installed";
    struct Model {
        const char *file;
        const char *prefix;
        unsigned units;
        unsigned blocks;  // 0: at least one
        unsigned checks;  // timing checks are written
    };
    const Model models[] = {{"simlib.v", "`define SIMLIB_SPECIFY\n", 88, 3, 0}, {"xilinx/cells_sim.v", "", 99, 0, 1}};
    for (const Model &model : models) {
        SCOPED_TRACE(model.file);
        ResetReader();
        const std::string text = ReadFile(root + "/" + model.file);
        if (text.empty()) continue;
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile("timing_model.v", model.prefix + text).c_str(), VERILOG_2K, "work", 1);
        std::vector<std::string> m = collector.Take();
        EXPECT_EQ(Errors(m), 0u) << Join(m);
        VeriLibrary *work = veri_file::GetLibrary("work");
        ASSERT_NE(work, nullptr);
        EXPECT_EQ(work->GetModuleTable()->Size(), model.units);
        unsigned blocks = 0, paths = 0, checks = 0;
        MapIterator iter;
        for (iter.First(work->GetModuleTable()); MapItem *entry = iter.Item(); iter.Next()) {
            VeriModule *unit = static_cast<VeriModule *>(const_cast<void *>(entry->Value()));
            blocks += Find(unit, ID_VeriSpecifyBlock).size();
            paths += Find(unit, ID_VeriPathDecl).size();
            checks += Find(unit, ID_VeriSystemTimingCheck).size();
        }
        if (model.blocks) {
            EXPECT_EQ(blocks, model.blocks);
        } else {
            EXPECT_GT(blocks, 0u);
        }
        EXPECT_GT(paths, 0u);
        if (model.checks) {
            EXPECT_GT(checks, 0u);
        }
    }
}

// Configurations: the unit and its rules.
TEST_F(ParseTiming, Configurations)
{
    std::vector<std::string> m = Analyse("config cfg;\n"
                                         "  localparam W = 4;\n"
                                         "  design work.top lib2.other;\n"
                                         "  default liblist;\n"
                                         "  cell c2 use #(.W(5))\n"
                                         "  instance top.u1 use lib.x : config;\n"
                                         "  cell lib1.c1 liblist;\n"
                                         "endconfig\n",
                                         SYSTEM_VERILOG);
    EXPECT_EQ(Errors(m), 0u) << Join(m);
    VeriLibrary *work = veri_file::GetLibrary("work");
    ASSERT_NE(work, nullptr);
    VeriModule *unit = work->GetConfiguration("cfg");
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->IsConfiguration());
    VeriConfiguration *config = static_cast<VeriConfiguration *>(unit);
    ASSERT_NE(config->GetDesignClauses(), nullptr);
    EXPECT_EQ(config->GetDesignClauses()->Size(), 2u);
    Array *rules = config->GetConfigRules();
    ASSERT_NE(rules, nullptr);
    ASSERT_EQ(rules->Size(), 4u);
    const VeriConfigRule *deflt = static_cast<VeriConfigRule *>(rules->At(0));
    EXPECT_TRUE(deflt->IsDefaultConfig());
    ASSERT_NE(deflt->GetLiblist(), nullptr) << "an empty library list is a list";
    EXPECT_EQ(deflt->GetLiblist()->Size(), 0u);
    const VeriConfigRule *inst = static_cast<VeriConfigRule *>(rules->At(2));
    ASSERT_TRUE(inst->IsInstanceConfig());
    ASSERT_NE(inst->GetUseClause(), nullptr);
    EXPECT_TRUE(inst->GetUseClause()->IsConfig());
    EXPECT_EQ(config->GetItems()->Size(), 1u);
    EXPECT_NE(config->LocalScope(), nullptr);
}

// A library map: the declarations of the map and of the map it includes answer for the files
// they cover; a map that includes itself is refused with an error, not followed.
TEST_F(ParseTiming, LibraryMaps)
{
    const std::string dir = hdlx2_test::MakeTempDir("libmap");
    ASSERT_FALSE(dir.empty());
    ASSERT_EQ(mkdir((dir + "/rtl").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir + "/gate").c_str(), 0755), 0);
    std::ofstream(dir + "/rtl/a.v") << "module a; endmodule\n";
    std::ofstream(dir + "/gate/g.v") << "module g; endmodule\n";
    std::ofstream(dir + "/lib.map") << "library rtl \"rtl/*.v\";\ninclude \"more.map\";\n";
    std::ofstream(dir + "/more.map") << "library gate \"gate/*.v\" -incdir \"inc\";\n";
    std::ofstream(dir + "/self.map") << "library self \"self/*.v\";\ninclude \"self.map\";\n";
    {
        MessageCollector collector;
        veri_file::Analyze((dir + "/lib.map").c_str(), VERILOG_2K, nullptr, 0);
        std::vector<std::string> m = collector.Take();
        EXPECT_EQ(Errors(m), 0u) << Join(m);
    }
    VeriLibraryDecl *rtl = veri_file::GetLibraryDeclOfFile((dir + "/rtl/a.v").c_str());
    ASSERT_NE(rtl, nullptr);
    EXPECT_STREQ(rtl->GetName(), "rtl");
    VeriLibraryDecl *gate = veri_file::GetLibraryDeclOfFile((dir + "/gate/g.v").c_str());
    ASSERT_NE(gate, nullptr);
    EXPECT_STREQ(gate->GetName(), "gate");
    EXPECT_EQ(veri_file::GetLibraryDeclOfFile((dir + "/other.v").c_str()), nullptr);
    // A file the map covers analyses into its library.
    veri_file::Analyze((dir + "/rtl/a.v").c_str(), VERILOG_2K, nullptr, 0);
    EXPECT_NE(veri_file::GetModule("a", 1, "rtl"), nullptr);
    {
        MessageCollector collector;
        veri_file::Analyze((dir + "/self.map").c_str(), VERILOG_2K, nullptr, 0);
        std::vector<std::string> m = collector.Take();
        EXPECT_EQ(Count(m, "recursive `include via file 'self.map'"), 1u) << Join(m);
        EXPECT_EQ(Count(m, "analyzing included file"), 0u) << Join(m);
    }
    hdlx2_test::RemoveTempDir(dir);
}

// Damaged copies of a specify and a configuration fixture analyse to their end.
TEST_F(ParseTiming, DamagedSourcesAnalyseToTheirEnd)
{
    const std::string fixtures[] = {std::string(HDLX2_TEST_DATA_DIR) + "/timing/specify_cells.v",
                                    std::string(HDLX2_TEST_DATA_DIR) + "/timing/clocking_config.sv"};
    std::mt19937 random(20261217u);
    unsigned analysed = 0;
    for (const std::string &fixture : fixtures) {
        const std::string text = ReadFile(fixture);
        ASSERT_FALSE(text.empty()) << fixture;
        // Cut short at every position a seed picks, and with one character deleted or doubled.
        for (unsigned round = 0; round < 40; round++) {
            size_t at = random() % text.size();
            for (const std::string &variant :
                 {text.substr(0, at), text.substr(0, at) + text.substr(at + 1), text.substr(0, at + 1) + text.substr(at)}) {
                ResetReader();
                MessageCollector collector;
                veri_file::Analyze(WriteTempFile("timing_damaged.sv", variant).c_str(), SYSTEM_VERILOG, "work", 1);
                veri_file::RegisterTopUnits();
                collector.Take();
                analysed++;
            }
        }
    }
    EXPECT_EQ(analysed, 2u * 40 * 3);
}

}  // namespace
