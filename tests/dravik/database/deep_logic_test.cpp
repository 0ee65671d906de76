// Deep logic does not deepen the stack: chains of 100,000 gates and of 100,000 multiplexers,
// in a shuffled instance order, go through every pass and every deep net walk, with both
// settings of the work-list switch.
#include <map>
#include <string>
#include <vector>

#include "Cell.h"
#include "Instance.h"
#include "Library.h"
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

// The removal from the roots keeps every source cell an instance reads and the gate that feeds
// each, whatever the order in which the instance's inputs share their drivers (runs of one
// source, sources taking turns, a wired net after a run of one of its drivers), and removes
// the source no one reads with its gate; for a reader of a few connections and for one of
// many (its other inputs on the input port).
TEST_F(DeepLogicTest, RemovalFromRootsKeepsEverySourceOfAnInstance)
{
    struct Case {
        const char *name;
        // The sink's inputs in connection order: a source (A, B, C) and its output (0 or 1; 2
        // of C), or W: the net that outputs 2 of A and B both drive.
        std::vector<std::string> inputs;
        const char *kept; // the sources kept
    };
    const Case cases[] = {
        {"one source for every input", {"A0", "A1"}, "A"},
        {"a third output of one source", {"C0", "C1", "C2"}, "C"},
        {"sources taking turns", {"A0", "B0", "A1", "B1"}, "AB"},
        {"a second source after a run", {"A0", "A1", "B0"}, "AB"},
        {"three sources, the first again last", {"A0", "B0", "C0", "A1"}, "ABC"},
        {"a wired net after a run of one driver", {"A0", "A1", "W"}, "AB"},
    };
    const unsigned rows = sizeof cases / sizeof cases[0];
    for (unsigned run = 0; run < 2 * rows; run++) {
        const Case &c = cases[run % rows];
        const unsigned wide = run / rows;
        Libset::Reset();
        RuntimeVariables::SetInt("db_preserve_user_instances", 0);
        Library *lib = Libset::Global()->AddLibrary(new Library("lib", 0));
        Netlist *src = lib->AddCell(new Cell("src", 0))->AddNetlist(new Netlist("src", 0));
        src->AddPort(new Port("i", DIR_IN, 0));
        for (const char *out : {"o0", "o1", "o2"}) src->AddPort(new Port(out, DIR_OUT, 0));
        Netlist *sink = lib->AddCell(new Cell("sink", 0))->AddNetlist(new Netlist("sink", 0));
        for (unsigned k = 0; k < 12; k++) sink->AddPort(new Port(("i" + std::to_string(k)).c_str(), DIR_IN, 0));
        sink->AddPort(new Port("o", DIR_OUT, 0));
        Netlist *n = lib->AddCell(new Cell("top", 0))->AddNetlist(new Netlist("top", 0));
        Net *x = n->AddNet(new Net("x", 0));
        x->ConnectPort(n->AddPort(new Port("x", DIR_IN, 0)));
        // Sources A to D, each fed by a gate of its own; D is read by no one.
        std::map<std::string, Net *> outputs;
        std::map<char, std::string> gates;
        Net *wired = n->AddNet(new Net("w", 0));
        for (char s : std::string("ABCD")) {
            Instance *inst = n->AddInst(new Instance(std::string(1, s).c_str(), src, 0));
            Net *fed = s == 'A' ? n->Inv(x, 0) : s == 'B' ? n->Buf(x, 0) : s == 'C' ? n->And(x, x, 0) : n->Xor(x, x, 0);
            gates[s] = fed->Driver()->Name();
            inst->Connect(src->GetPort("i"), fed);
            for (unsigned k = 0; k < 3; k++) {
                const std::string name = std::string(1, s) + std::to_string(k);
                Net *out = k == 2 && (s == 'A' || s == 'B') ? wired : n->AddNet(new Net(name.c_str(), 0));
                inst->Connect(src->GetPort(("o" + std::to_string(k)).c_str()), out);
                outputs[name] = out;
            }
        }
        outputs["W"] = wired;
        Instance *reader = n->AddInst(new Instance("R", sink, 0));
        for (unsigned k = 0; k < c.inputs.size(); k++)
            reader->Connect(sink->GetPort(("i" + std::to_string(k)).c_str()), outputs.at(c.inputs[k]));
        for (unsigned k = (unsigned)c.inputs.size(); wide && k < 12; k++)
            reader->Connect(sink->GetPort(("i" + std::to_string(k)).c_str()), x);
        Net *y = n->AddNet(new Net("y", 0));
        y->ConnectPort(n->AddPort(new Port("y", DIR_OUT, 0)));
        reader->Connect(sink->GetPort("o"), y);
        n->RemoveDanglingLogic(1);
        const std::string row = std::string(c.name) + (wide ? ", wide reader" : "");
        EXPECT_NE(nullptr, n->GetInst("R")) << row;
        for (char s : std::string("ABCD")) {
            const bool kept = std::string(c.kept).find(s) != std::string::npos;
            EXPECT_EQ(kept, n->GetInst(std::string(1, s).c_str()) != nullptr) << row << ": source " << s;
            EXPECT_EQ(kept, n->GetInst(gates[s].c_str()) != nullptr) << row << ": gate of " << s;
        }
    }
}

}  // namespace
