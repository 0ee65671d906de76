// Deep logic does not deepen the stack: chains of 100,000 gates and of 100,000 multiplexers,
// in a shuffled instance order, go through every pass and every deep net walk, with both
// settings of the work-list switch.
#include <map>
#include <string>
#include <vector>

#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "Primitives.h"
#include "Set.h"
#include "database_fixture.h"
#include "random_netlist_helpers.h"

namespace {

using DeepLogicTest = DatabaseTest;

const unsigned kDepth = 100000;

Net *ChainEnd(Netlist *n)
{
    Port *out = n->GetPort("out0");
    return out ? out->GetNet() : nullptr;
}

// One 100,000-long chain (of gates or of multiplexers) through every walk and every pass.
void RunLongChain(unsigned mux, unsigned iterative)
{
    Libset::Reset();
    RuntimeVariables::Reset();
    RuntimeVariables::SetInt("db_use_iterative_algorithms", iterative);
    RandomNetlistShape shape;
    shape.seed = 11 + mux;
    shape.cells = 50;
    shape.outputs = 2;
    shape.buses = 4;
    shape.chain = kDepth;
    shape.mux_chain = mux;
    std::string name = std::string("deep") + (mux ? "_mux" : "_gates") + (iterative ? "_iter" : "");
    Netlist *n = BuildRandomNetlist(name.c_str(), shape);
    Net *end = ChainEnd(n);
    ASSERT_NE(nullptr, end);
    // The deep walks of a net.
    Set visited(POINTER_HASH);
    Set not_found(POINTER_HASH);
    EXPECT_EQ(0u, end->DependsOn(nullptr, &visited, 0, &not_found)) << name;
    Net *gnd = nullptr, *pwr = nullptr;
    EXPECT_NE(nullptr, end->Simplify(&gnd, &pwr)) << name;
    EXPECT_EQ(0u, end->CheckDrivers(1)) << name;
    if (end->Driver()) {
        Set cascade(POINTER_HASH);
        end->Driver()->HasCascadeLoop(end->Driver()->Type(), &cascade);
    }
    {
        // The feedback of one input cut out of the whole chain.
        Map done(POINTER_HASH), results(POINTER_HASH);
        Net *cond = nullptr;
        Net *start = n->GetPort("in0")->GetNet();
        EXPECT_NE(nullptr, end->ExtractDriveCondition(start, &cond, 0, 0, &done, &results, 0)) << name;
        Net *async_cond = nullptr, *async_value = nullptr;
        EXPECT_NE(nullptr, end->ExtractAsyncSetReset(&async_cond, &async_value)) << name;
    }
    // Every pass.
    n->RemoveDanglingLogic(0);
    n->RemoveDanglingLogic(1);
    n->OptimizeInstances();
    n->Cse();
    RuntimeVariables::SetInt("db_infer_wide_operators", 1);
    RuntimeVariables::SetInt("db_infer_wide_operators_post_elaboration", 1);
    n->PostElaborationOptimize();
    EXPECT_EQ(0u, n->CheckConnectivity(1)) << name;
    EXPECT_GT(n->NumOfInsts(), 0u) << name;
}

TEST_F(DeepLogicTest, LongChainOfGates) { RunLongChain(0, 0); }
TEST_F(DeepLogicTest, LongChainOfGatesWithWorkLists) { RunLongChain(0, 1); }
TEST_F(DeepLogicTest, LongChainOfMultiplexers) { RunLongChain(1, 0); }
TEST_F(DeepLogicTest, LongChainOfMultiplexersWithWorkLists) { RunLongChain(1, 1); }

// A chain of 30,000 two-bit stages of gates on user buses: the wide inference goes on from
// each new word-level cell into the stage before it.
TEST_F(DeepLogicTest, LongChainOfBusStagesForWideInference)
{
    for (unsigned iterative = 0; iterative < 2; iterative++) {
        Libset::Reset();
        RuntimeVariables::Reset();
        RuntimeVariables::SetInt("db_use_iterative_algorithms", iterative);
        RuntimeVariables::SetInt("db_infer_wide_operators", 1);
        RuntimeVariables::SetInt("db_infer_wide_operators_post_elaboration", 1);
        Netlist *n = new Netlist("stages", 0);
        Port *in_port = n->AddPort(new Port("x", DIR_IN, 0));
        Net *x = n->AddNet(new Net("x", 0));
        x->ConnectPort(in_port);
        Net *bits[2] = {x, x};
        const unsigned stages = 30000;
        std::vector<Net *> made;
        for (unsigned k = 0; k < stages; k++) {
            for (unsigned i = 0; i < 2; i++) {
                bits[i] = k % 2 ? n->And(bits[i], x, 0) : n->Or(bits[i], x, 0);
                made.push_back(bits[i]);
            }
        }
        // The buses of the last stages come first, so that one inference walks the whole chain.
        LineFileWord loc = Loc(1);
        for (unsigned k = stages; k-- > 0;) {
            NetBus *bus = n->AddNetBus(new NetBus(nullptr, 1, 0, loc));
            bus->SetNet(made[2 * k], 0);
            bus->SetNet(made[2 * k + 1], 1);
        }
        for (unsigned i = 0; i < 2; i++) {
            std::string name = std::string("y") + std::to_string(i);
            bits[i]->ConnectPort(n->AddPort(new Port(name.c_str(), DIR_OUT, 0)));
        }
        n->PostElaborationOptimize();
        // Each stage's two gates became one wide operator of the bus: a wide AND or OR.
        std::map<unsigned, unsigned> counts;
        InstTableIterator inst_iter;
        for (inst_iter.First(n->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next())
            counts[static_cast<Instance *>(item->Value())->Type()]++;
        const std::map<unsigned, unsigned> expected = {{(unsigned)OPER_WIDE_AND, stages / 2}, {(unsigned)OPER_WIDE_OR, stages / 2}};
        EXPECT_EQ(counts, expected) << iterative;
        delete n;
    }
}

// The removal from the roots keeps the whole cone of an output and nothing else, for cones
// of a few gates and of tens of thousands: each stage reads the two stages before it, and a
// gate hangs off every stage that no root reads.
TEST_F(DeepLogicTest, RemovalFromRootsKeepsExactlyTheConeOfTheOutputs)
{
    for (unsigned stages : {3u, 5000u, 40000u}) {
        Libset::Reset();
        Netlist *n = new Netlist("cone", 0);
        Port *in_port = n->AddPort(new Port("x", DIR_IN, 0));
        Net *x = n->AddNet(new Net("x", 0));
        x->ConnectPort(in_port);
        Net *before = x, *last = n->Inv(x, 0);
        std::vector<std::string> kept = {last->Driver()->Name()};
        for (unsigned k = 0; k < stages; k++) {
            Net *next = k % 2 ? n->And(last, before, 0) : n->Xor(last, before, 0);
            kept.push_back(next->Driver()->Name());
            n->Or(last, x, 0);
            before = last;
            last = next;
        }
        last->ConnectPort(n->AddPort(new Port("y", DIR_OUT, 0)));
        EXPECT_EQ(2 * stages + 1, n->NumOfInsts()) << stages;
        n->RemoveDanglingLogic(1);
        EXPECT_EQ(stages + 1, n->NumOfInsts()) << stages;
        unsigned found = 0;
        for (const std::string &name : kept) found += n->GetInst(name.c_str()) != nullptr;
        EXPECT_EQ(stages + 1, found) << stages;
        delete n;
    }
}

}  // namespace
