// Wide-operator inference on user net buses: gates, two-input multiplexers, n-to-1
// multiplexers and flip-flops become one word-level cell each, with both walk forms.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Operators.h"
#include "Port.h"
#include "Primitives.h"
#include "Set.h"
#include "database_fixture.h"

namespace {

using WideInferenceTest = DatabaseTest;

// Small netlists are built by hand with narrow cells driving the members of a user bus, and
// InferWideOperators is then called on the bus to see which wide cells come out. In and UserBus
// make the nets, Drive or the netlist's own Add calls place the cells, and CountTypes and
// FirstOfType read the result back. Bus nets are kept in left-to-right order, so element 0 stands
// for the leftmost bit. Runtime variables are set before the inference runs, and each case is
// repeated with db_use_iterative_algorithms at 0 and 1.
Net *In(Netlist *n, const std::string &name)
{
    Port *port = n->AddPort(new Port(name.c_str(), DIR_IN, 0));
    Net *net = n->AddNet(new Net(name.c_str(), 0));
    net->ConnectPort(port);
    return net;
}

// A user bus name[left:right] whose members are new nets that drive output ports.
NetBus *UserBus(Netlist *n, const char *name, int left, int right, std::vector<Net *> *members)
{
    // The members vector is filled from left to right: for o[7:0] its element 0 is bit 7, on port
    // o_7, and element 7 is bit 0.
    NetBus *bus = n->AddNetBus(new NetBus(name, left, right, LineFile::Encode("wide.v", 1)));
    int step = left >= right ? -1 : 1;
    // The loop has no condition and stops after the right bound has been handled, which works in
    // both directions and gives a bus with left equal to right its one member.
    for (int i = left;; i += step) {
        Net *net = n->AddNet(new Net(nullptr, 0));
        bus->SetNet(net, i);
        std::string port = std::string(name) + "_" + std::to_string(i);
        net->ConnectPort(n->AddPort(new Port(port.c_str(), DIR_OUT, 0)));
        members->push_back(net);
        if (i == right) break;
    }
    return bus;
}

std::map<unsigned, unsigned> CountTypes(const Netlist *n)
{
    std::map<unsigned, unsigned> counts;
    InstTableIterator inst_iter;
    for (inst_iter.First(n->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        // operator[] starts a type not seen yet at zero, and types without an instance get no
        // entry, which matters for the exact map comparison in the test.
        counts[static_cast<Instance *>(item->Value())->Type()]++;
    }
    return counts;
}

Instance *FirstOfType(const Netlist *n, unsigned type)
{
    InstTableIterator inst_iter;
    for (inst_iter.First(n->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        if (inst->Type() == type) return inst;
    }
    return nullptr;
}

void Drive(Netlist *n, Netlist *view, const std::vector<std::pair<Port *, Net *>> &pins)
{
    Instance *inst = n->AddInst(new Instance(nullptr, view, 0));
    for (auto [port, net] : pins) inst->Connect(port, net);
}

struct WideCase {
    const char *name;
    std::function<void(Netlist *)> build;
    std::map<unsigned, unsigned> expected;  // cell counts after the inference (constants aside)
    // Optional; an empty function skips the extra look at the netlist.
    std::function<bool(Netlist *)> check;
};

TEST_F(WideInferenceTest, BusesBecomeWordLevelCells)
{
    const std::vector<WideCase> cases = {
        {"and_gates",
         [](Netlist *n) {
             std::vector<Net *> o;
             UserBus(n, "o", 7, 0, &o);
             for (unsigned i = 0; i < 8; i++) {
                 PrimAnd *g = PrimAnd::Get();
                 Drive(n, g, {{g->GetInput1(), In(n, std::string("a") + std::to_string(i))}, {g->GetInput2(), In(n, std::string("b") + std::to_string(i))},
                              {g->GetOutput(), o[i]}});
             }
         },
         {{OPER_WIDE_AND, 1}}, nullptr},
        {"two_wide_muxes_on_one_select",
         [](Netlist *n) {
             std::vector<Net *> o;
             UserBus(n, "o", 7, 0, &o);
             Net *s = In(n, "s");
             // Two four-bit multiplexers share s: half 0 drives o[0] to o[3], which are bus bits 7
             // to 4, and half 1 drives the rest. The check asks for one cell with eight outputs,
             // so the halves have to be joined and not just kept.
             for (unsigned half = 0; half < 2; half++) {
                 Array d0(4), d1(4), out(4);
                 for (unsigned i = 0; i < 4; i++) {
                     d0.InsertLast(In(n, std::string("x") + std::to_string(half * 4 + i)));
                     d1.InsertLast(In(n, std::string("y") + std::to_string(half * 4 + i)));
                     out.InsertLast(o[half * 4 + i]);
                 }
                 n->AddWideMux(&d0, &d1, s, &out, 0);
             }
         },
         {{OPER_WIDE_MUX, 1}},
         [](Netlist *n) { return FirstOfType(n, OPER_WIDE_MUX)->View()->OutputSize() == 8; }},
        {"nto1_muxes",
         [](Netlist *n) {
             std::vector<Net *> o;
             UserBus(n, "o", 3, 0, &o);
             Net *s1 = In(n, "s1"), *s0 = In(n, "s0");
             for (unsigned bit = 0; bit < 4; bit++) {
                 Array sel(2), data(4);
                 sel.InsertLast(s1);
                 sel.InsertLast(s0);
                 for (unsigned j = 0; j < 4; j++) data.InsertLast(In(n, std::string("d") + std::to_string(bit) + "_" + std::to_string(j)));
                 Net *out = o[bit];
                 n->AddNto1Mux(&sel, &data, &out, 0);
             }
         },
         {{OPER_WIDE_NTO1_MUX, 1}},
         [](Netlist *n) {
             // Data input j of output bit o (o = 0 for bus bit 3) sits at j * 4 + o.
             Instance *w = FirstOfType(n, OPER_WIDE_NTO1_MUX);
             for (unsigned j = 0; j < 4; j++) {
                 for (unsigned o = 0; o < 4; o++) {
                     std::string expected = std::string("d") + std::to_string(o) + "_" + std::to_string(j);
                     // With j = 2 and o = 1 this reads data input 9, which must be the net d1_2:
                     // the data are grouped by select value first, then by output bit.
                     Net *net = w->GetInput2Net(j * 4 + o);
                     if (!net || expected != net->Name()) return false;
                 }
             }
             return true;
         }},
    };
    for (unsigned iterative = 0; iterative < 2; iterative++) {
        for (const WideCase &c : cases) {
            Libset::Reset();
            RuntimeVariables::Reset();
            RuntimeVariables::SetInt("db_use_iterative_algorithms", iterative);
            RuntimeVariables::SetInt("db_infer_wide_operators_post_elaboration", 1);
            Netlist *n = new Netlist(c.name, 0);
            c.build(n);
            Set done(POINTER_HASH);
            MapIterator iter;
            for (iter.First(n->GetNetBuses()); MapItem *item = iter.Item(); iter.Next()) {
                static_cast<NetBus *>(item->Value())->InferWideOperators(&done);
            }
            // Swept before counting, so that logic left without a reader doesn't enter the counts.
            n->RemoveDanglingLogic(1);
            auto counts = CountTypes(n);
            counts.erase(PRIM_GND);
            counts.erase(PRIM_PWR);
            // The maps must match exactly, so a leftover single-bit gate fails the case as surely
            // as a missing wide cell.
            EXPECT_EQ(c.expected, counts) << c.name << " iterative " << iterative;
            if (c.check) {
                EXPECT_TRUE(c.check(n)) << c.name << " iterative " << iterative;
            }
            delete n;
        }
    }
}

TEST_F(WideInferenceTest, FlipFlopsOnABusAreNamedAfterIt)
{
    struct RegCase {
        int from, to;       // bits of q[7:0] driven by flip-flops
        int split;          // bits above split use a second clock (-1: one clock)
        unsigned synopsys;  // db_synopsys_register_names
        // Names of the expected wide flip-flops; their order doesn't matter, as both lists are
        // sorted before the comparison.
        std::vector<std::string> names;
    };
    // A cell that covers the whole bus takes the bare name, a part of it carries its range, and
    // the _reg suffix goes before the range.
    const std::vector<RegCase> cases = {
        {7, 0, -1, 0, {"q"}},
        {7, 0, -1, 1, {"q_reg"}},
        {5, 2, -1, 0, {"q[5:2]"}},
        {5, 2, -1, 1, {"q_reg[5:2]"}},
        {7, 0, 3, 0, {"q[7:4]", "q[3:0]"}},
    };
    for (unsigned iterative = 0; iterative < 2; iterative++) {
        for (const RegCase &c : cases) {
            Libset::Reset();
            RuntimeVariables::Reset();
            RuntimeVariables::SetInt("db_use_iterative_algorithms", iterative);
            RuntimeVariables::SetInt("db_infer_wide_operators_post_elaboration", 1);
            RuntimeVariables::SetInt("db_synopsys_register_names", c.synopsys);
            Netlist *n = new Netlist("regs", 0);
            std::vector<Net *> q;
            NetBus *bus = UserBus(n, "q", 7, 0, &q);
            Net *clk1 = In(n, "clk1"), *clk2 = In(n, "clk2");
            for (int bit = c.from; bit >= c.to; bit--) {
                PrimDff *dff = PrimDff::Get();
                // With split 3, bits 7 to 4 take clk1 and bits 3 to 0 take clk2; with -1 the
                // driven bits all take clk1. Flip-flops on different clocks can't share a cell,
                // hence the two names in the last row.
                Net *clk = (c.split >= 0 && bit > c.split) ? clk1 : (c.split >= 0 ? clk2 : clk1);
                Drive(n, dff, {{dff->GetInput(), In(n, std::string("d") + std::to_string(bit))}, {dff->GetClock(), clk},
                               {dff->GetAsyncValue(), n->Gnd()}, {dff->GetAsyncCond(), n->Gnd()},
                               {dff->GetOutput(), bus->GetNetAtIndex(bit)}});
            }
            Set done(POINTER_HASH);
            bus->InferWideOperators(&done);
            std::vector<std::string> names;
            InstTableIterator inst_iter;
            for (inst_iter.First(n->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
                Instance *inst = static_cast<Instance *>(item->Value());
                if (inst->Type() == OPER_WIDE_DFF) names.push_back(inst->Name());
                // No single-bit flip-flop may be left right after the inference; there is no sweep
                // here that could hide one.
                EXPECT_NE((unsigned)PRIM_DFF, inst->Type()) << c.from << ":" << c.to;
            }
            // Table order need not follow bus order, so both sides are sorted; q[3:0] then comes
            // before q[7:4].
            std::sort(names.begin(), names.end());
            std::vector<std::string> expected = c.names;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(expected, names) << c.from << ":" << c.to << " iterative " << iterative;
            delete n;
        }
    }
}

}  // namespace
