// The repeated simplification sweeps of the post-elaboration passes visit, after their first
// full sweep, only the instances a change touched and their readers. They must end in the very
// netlist that full sweeps give: for seeded random netlists (long chains in a shuffled order,
// duplicate and constant cones, registers), the netlist written after the passes equals, text
// for text, the one written after the same passes run one by one with untracked sweeps.
#include <gtest/gtest.h>
#include <string>

#include "Array.h"
#include "Instance.h"
#include "Libset.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "database_fixture.h"
#include "netlist_equiv_helpers.h"
#include "random_netlist_helpers.h"

namespace {

using SweepWorklistTest = DatabaseTest;

// The steps of PostElaborationOptimize with the default settings, each sweep a full one.
void PassesOneByOne(Netlist *n)
{
    n->ResolveWiredNets();
    if (n->IsVerilog()) n->ConvertSelfLoadingAsyncDffs();
    if (RuntimeVariables::GetInt("db_infer_set_reset_registers")) {
        unsigned preserve_x = RuntimeVariables::GetInt("db_preserve_x") ? 1 : 0;
        Net *gnd = nullptr;
        Net *pwr = nullptr;
        InstTableIterator inst_iter;
        for (inst_iter.First(n->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
            static_cast<Instance *>(item->Value())->InferSetResetRegister(preserve_x, &gnd, &pwr);
        }
    }
    if (RuntimeVariables::GetInt("db_change_inplace_ram_blocking_write_before_read")) {
        n->ChangeInplaceRamBlockingWrites();
    }
    n->RemoveDanglingLogic(1);
    n->OptimizeInstances();
    if (RuntimeVariables::GetInt("db_cse")) n->Cse();
    if (n->IsVerilog() && RuntimeVariables::GetInt("veri_extract_multiport_rams")) n->CheckWritePortBlockingMix();
    n->RemoveDanglingLogic(1);
    (void)n->CheckConnectivity(0);
    if (RuntimeVariables::GetInt("db_mark_flops_driving_user_nets")) n->MarkFlopsDrivingUserNets();
}

TEST_F(SweepWorklistTest, TrackedSweepsEndWhereFullSweepsEnd)
{
    struct Shape {
        const char *name;
        unsigned cells;
        unsigned chain;
        unsigned mux_chain;
        unsigned sequential;
    };
    const Shape shapes[] = {
        {"gates", 400, 0, 0, 0},
        {"gate_chain", 200, 1500, 0, 0},
        {"mux_chain", 200, 1500, 1, 0},
        {"registers", 600, 300, 0, 1},
    };
    ToolDir dir;
    for (const Shape &s : shapes) {
        for (unsigned seed = 1; seed <= 3; seed++) {
            std::string texts[2];
            for (unsigned tracked = 0; tracked < 2; tracked++) {
                Libset::Reset();
                RandomNetlistShape shape;
                shape.seed = seed * 104729 + s.cells;
                shape.cells = s.cells;
                shape.chain = s.chain;
                shape.mux_chain = s.mux_chain;
                shape.sequential = s.sequential;
                shape.duplicates = 15;
                shape.constants = 15;
                shape.buses = 4;
                Netlist *n = BuildRandomNetlist(s.name, shape);
                if (tracked) {
                    n->PostElaborationOptimize();
                } else {
                    PassesOneByOne(n);
                }
                std::string path = dir.File(std::string(s.name) + (tracked ? "_tracked.v" : "_full.v"));
                ASSERT_TRUE(WriteVerilog(n, path, 1)) << s.name;
                texts[tracked] = ReadFile(path);
            }
            ASSERT_FALSE(texts[0].empty()) << s.name;
            EXPECT_EQ(texts[0], texts[1]) << s.name << " seed " << seed;
        }
    }
}

// A netlist simplification leaves as it is (each gate reads two distinct inputs): the cone
// nothing reads goes, the observed gate stays, and the passes end where the passes one by one
// end.
TEST_F(SweepWorklistTest, NetlistSimplificationLeavesAloneEndsAsThePassesOneByOne)
{
    ToolDir dir;
    std::string texts[2];
    for (unsigned tracked = 0; tracked < 2; tracked++) {
        Libset::Reset();
        Netlist *n = NewUserNetlist("plain");
        Net *a = AddScalarPort(n, "a", DIR_IN);
        Net *b = AddScalarPort(n, "b", DIR_IN);
        Net *c = AddScalarPort(n, "c", DIR_IN);
        n->Xor(a, b, 0)->ConnectPort(n->AddPort(new Port("o", DIR_OUT, 0)));
        n->Or(n->And(a, c, 0), b, 0); // read by nothing
        if (tracked) {
            n->PostElaborationOptimize();
        } else {
            PassesOneByOne(n);
        }
        EXPECT_EQ(n->NumOfInsts(), 1u) << tracked;
        const std::string path = dir.File(tracked ? "plain_tracked.v" : "plain_full.v");
        ASSERT_TRUE(WriteVerilog(n, path, 1));
        texts[tracked] = ReadFile(path);
    }
    ASSERT_FALSE(texts[0].empty());
    EXPECT_EQ(texts[0], texts[1]);
}

void AddOutput(Netlist *n, Net *net, const char *name) { net->ConnectPort(n->AddPort(new Port(name, DIR_OUT, 0))); }

// Cones of the elimination row that spreads its keys.
constexpr unsigned kManyCones = 2000;

// Elimination merges an instance into a partner; the removal from the roots that follows is
// left out only where no merge could strand logic. Each row builds a netlist whose merges
// either hand every path to the partner (duplicate gates) or strand a cone (b < a with the
// inverted carry-in folds into the inverse of a < b, and the inverter of the carry-in then
// drives nothing): the passes must end where the passes one by one end, with the cone gone.
TEST_F(SweepWorklistTest, EliminationMergesEndAsThePassesOneByOne)
{
    struct Row {
        const char *name;
        void (*build)(Netlist *n, Net *c, Array *a, Array *b);
        unsigned insts;
    };
    const Row rows[] = {
        {"duplicate_gates",
         [](Netlist *n, Net *c, Array *a, Array *) {
             Net *x = static_cast<Net *>(a->At(0));
             AddOutput(n, n->Xor(x, c, 0), "y1");
             AddOutput(n, n->Xor(c, x, 0), "y2");
             AddOutput(n, n->And(n->Inv(c, 0), x, 0), "y3");
             AddOutput(n, n->And(x, n->Inv(c, 0), 0), "y4");
         },
         3},
        {"complement_less_than",
         [](Netlist *n, Net *c, Array *a, Array *b) {
             Net *lt = nullptr;
             Net *gt = nullptr;
             n->AddLessThan(c, a, b, &lt, 0);
             n->AddLessThan(n->Inv(c, 0), b, a, &gt, 0);
             AddOutput(n, lt, "y1");
             AddOutput(n, gt, "y2");
         },
         2},
        // Enough distinct keys that the look-ups of most are left out: a copy of a gate
        // still finds it, and a reader of merged copies still finds the other reader.
        {"many_duplicate_cones",
         [](Netlist *n, Net *c, Array *a, Array *) {
             Net *x = static_cast<Net *>(a->At(0));
             Array *d = AddBusPorts(n, "d", kManyCones, DIR_IN);
             for (unsigned i = 0; i < kManyCones; i++) {
                 Net *t = n->Xor(static_cast<Net *>(d->At(i)), c, 0);
                 for (unsigned copy = 0; copy < 2; copy++) {
                     const std::string name = "y" + std::to_string(i) + "_" + std::to_string(copy);
                     AddOutput(n, n->Or(n->And(t, x, 0), c, 0), name.c_str());
                 }
             }
             delete d;
         },
         3 * kManyCones},
    };
    ToolDir dir;
    for (const Row &row : rows) {
        std::string texts[2];
        for (unsigned tracked = 0; tracked < 2; tracked++) {
            Libset::Reset();
            Netlist *n = NewUserNetlist(row.name);
            Net *c = AddScalarPort(n, "c", DIR_IN);
            Array *a = AddBusPorts(n, "a", 2, DIR_IN);
            Array *b = AddBusPorts(n, "b", 2, DIR_IN);
            row.build(n, c, a, b);
            delete a;
            delete b;
            if (tracked) {
                n->PostElaborationOptimize();
            } else {
                PassesOneByOne(n);
            }
            EXPECT_EQ(n->NumOfInsts(), row.insts) << row.name << " tracked " << tracked;
            const std::string path = dir.File(std::string(row.name) + (tracked ? "_tracked.v" : "_full.v"));
            ASSERT_TRUE(WriteVerilog(n, path, 1)) << row.name;
            texts[tracked] = ReadFile(path);
        }
        ASSERT_FALSE(texts[0].empty()) << row.name;
        EXPECT_EQ(texts[0], texts[1]) << row.name;
    }
}

// A gate reading a net that nothing else reads cannot have a twin, until a merge of that net's
// driver with a copy gives the net the copy's readers. Readers built before the gates they read
// are visited first; each pair below must end as one gate after one elimination pass.
TEST_F(SweepWorklistTest, EliminationMergesReadersVisitedBeforeTheirSources)
{
    struct Row {
        const char *name;
        Net *(*read)(Netlist *n, Net *t, Net *c);
        Net *(*source)(Netlist *n, Net *c, Net *d);
    };
    const Row rows[] = {
        {"xor_of_and", [](Netlist *n, Net *t, Net *c) { return n->Xor(t, c, 0); },
         [](Netlist *n, Net *c, Net *d) { return n->And(c, d, 0); }},
        {"inverter_of_or", [](Netlist *n, Net *t, Net *) { return n->Inv(t, 0); },
         [](Netlist *n, Net *c, Net *d) { return n->Or(d, c, 0); }},
    };
    for (const Row &row : rows) {
        Libset::Reset();
        Netlist *n = NewUserNetlist(row.name);
        Net *c = AddScalarPort(n, "c", DIR_IN);
        Net *d = AddScalarPort(n, "d", DIR_IN);
        Net *t1 = n->AddNet(new Net("t1", 0));
        Net *t2 = n->AddNet(new Net("t2", 0));
        AddOutput(n, row.read(n, t1, c), "y1");
        AddOutput(n, row.read(n, t2, c), "y2");
        t1 = t1->Merge(row.source(n, c, d));
        t2 = t2->Merge(row.source(n, c, d));
        ASSERT_EQ(4u, n->NumOfInsts()) << row.name;
        n->Cse();
        EXPECT_EQ(2u, n->NumOfInsts()) << row.name;
    }
}

} // namespace
