// Simplification of the bus-wide cells: gate slices with one input pair share one output,
// open slices go, a multiplexer condition from an inverter is taken from the inverter's input,
// cascaded multiplexers merge, latches that never open go. Each result is counted by cell
// type and proven equal to the netlist before by Yosys. Also the low-product-bits test of the
// multiplier.
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "Primitives.h"
#include "RuntimeVariables.h"
#include "netlist_equiv_helpers.h"

namespace {

class WideSimplificationTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDatabaseForTest(); }
    void TearDown() override { ResetDatabaseForTest(); }
    ToolDir _dir;
};

std::map<unsigned, unsigned> CountTypes(const Netlist *netlist)
{
    std::map<unsigned, unsigned> counts;
    InstTableIterator inst_iter;
    for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        unsigned type = static_cast<Instance *>(item->Value())->Type();
        if (type != PRIM_GND && type != PRIM_PWR) counts[type]++;
    }
    return counts;
}

Array *Vec(std::vector<Net *> nets)
{
    Array *a = new Array((unsigned)nets.size());
    for (Net *net : nets) a->InsertLast(net);
    return a;
}

Net *At(const Array *a, unsigned i) { return static_cast<Net *>(a->At(i)); }

// The nets of the case: input buses x and y (4 bits, most significant first), selects c and
// s, clock g, and the output bus o (4 bits) the cells drive.
struct Bench {
    Netlist *n;
    Array *x, *y, *o;
    Net *c, *s, *g;
};

struct WideCase {
    const char *name;
    std::vector<std::pair<const char *, unsigned>> settings;
    std::function<void(Bench &)> build;
    std::map<unsigned, unsigned> expected;  // cells by type after the sweeps (constants not counted)
    unsigned steps = 0;                     // sequential proof
    std::function<bool(Bench &)> check = nullptr;
};

// One gate on a port of its own, so that a module whose cells all went is no empty module
// (which the proof tool would take as a black box).
void KeepModule(Bench &b) { b.n->And(b.c, b.s, 0)->ConnectPort(b.n->AddPort(new Port("k", DIR_OUT, 0))); }

// A wide multiplexer of x and y on s into fresh nets.
Array *InnerMux(Bench &b, Array *d0, Array *d1)
{
    Array *m = new Array(4);
    b.n->AddWideMux(d0, d1, b.s, m, 0);
    return m;
}

const std::vector<WideCase> &Cases()
{
    static const std::vector<WideCase> cases = {
        {"and_slices_with_swapped_inputs", {},
         [](Bench &b) {
             // The slices of o[3] and o[0] read (x3, y3) and (y3, x3).
             Array *a = Vec({At(b.x, 0), At(b.x, 1), At(b.x, 2), At(b.y, 0)});
             Array *c = Vec({At(b.y, 0), At(b.y, 1), At(b.y, 2), At(b.x, 0)});
             b.n->AddWideBinary(OPER_WIDE_AND, a, c, b.o, 0);
             delete a;
             delete c;
         },
         {{OPER_WIDE_AND, 1}}, 0,
         [](Bench &b) {
             Netlist *view = b.n->GetPort("o[0]")->GetNet()->Driver()->View();
             return view->OutputSize() == 3 && b.n->GetPort("o[0]")->GetNet() == b.n->GetPort("o[3]")->GetNet();
         }},
        {"or_with_an_open_output", {},
         [](Bench &b) {
             Instance *inst = b.n->AddWideBinary(OPER_WIDE_XOR, b.x, b.y, b.o, 0);
             inst->Disconnect(inst->View()->GetOutputBit(1));
         },
         {{OPER_WIDE_XOR, 1}}, 0,
         [](Bench &b) { return b.n->GetPort("o[0]")->GetNet()->Driver()->View()->OutputSize() == 3; }},
        {"inverter_of_a_repeated_input", {},
         [](Bench &b) {
             Array *in = Vec({At(b.x, 0), At(b.x, 1), At(b.x, 0), At(b.x, 3)});
             b.n->AddWideInv(in, b.o, 0);
             delete in;
         },
         {{OPER_WIDE_INV, 1}}, 0,
         [](Bench &b) { return b.n->GetPort("o[1]")->GetNet() == b.n->GetPort("o[3]")->GetNet(); }},
        {"distinct_slices_stay", {},
         [](Bench &b) { b.n->AddWideBinary(OPER_WIDE_NAND, b.x, b.y, b.o, 0); },
         {{OPER_WIDE_NAND, 1}}},
        {"mux_condition_from_an_inverter", {},
         [](Bench &b) { b.n->AddWideMux(b.x, b.y, b.n->Inv(b.c, 0), b.o, 0); },
         {{OPER_WIDE_MUX, 1}}, 0,
         [](Bench &b) { return b.n->GetPort("o[0]")->GetNet()->Driver()->GetControl() == b.c; }},
        {"mux_condition_from_a_shared_inverter", {},
         [](Bench &b) {
             Net *nc = b.n->Inv(b.c, 0);
             nc->ConnectPort(b.n->AddPort(new Port("nc", DIR_OUT, 0)));
             b.n->AddWideMux(b.x, b.y, nc, b.o, 0);
         },
         {{OPER_WIDE_MUX, 1}, {PRIM_INV, 1}}},
        {"cascade_through_d0_sharing_d1", {{"db_merge_cascaded_muxes", 1}},
         [](Bench &b) {
             Array *m = InnerMux(b, b.x, b.y);
             b.n->AddWideMux(m, b.y, b.c, b.o, 0);
             delete m;
         },
         {{OPER_WIDE_MUX, 1}, {PRIM_OR, 1}}},
        {"cascade_through_d0_sharing_d0", {{"db_merge_cascaded_muxes", 1}},
         [](Bench &b) {
             Array *m = InnerMux(b, b.x, b.y);
             b.n->AddWideMux(m, b.x, b.c, b.o, 0);
             delete m;
         },
         {{OPER_WIDE_MUX, 1}, {PRIM_AND, 1}, {PRIM_INV, 1}}},
        {"cascade_through_d1_sharing_d0", {{"db_merge_cascaded_muxes", 1}},
         [](Bench &b) {
             Array *m = InnerMux(b, b.x, b.y);
             b.n->AddWideMux(b.x, m, b.c, b.o, 0);
             delete m;
         },
         {{OPER_WIDE_MUX, 1}, {PRIM_AND, 1}}},
        {"cascade_through_d1_sharing_d1", {{"db_merge_cascaded_muxes", 1}},
         [](Bench &b) {
             Array *m = InnerMux(b, b.x, b.y);
             b.n->AddWideMux(b.y, m, b.c, b.o, 0);
             delete m;
         },
         {{OPER_WIDE_MUX, 1}, {PRIM_OR, 1}, {PRIM_INV, 1}}},
        {"cascade_left_without_the_variable", {},
         [](Bench &b) {
             Array *m = InnerMux(b, b.x, b.y);
             b.n->AddWideMux(m, b.y, b.c, b.o, 0);
             delete m;
         },
         {{OPER_WIDE_MUX, 2}}},
        {"cascade_upstream_read_by_a_port", {{"db_merge_cascaded_muxes", 1}},
         [](Bench &b) {
             Array *m = InnerMux(b, b.x, b.y);
             At(m, 2)->ConnectPort(b.n->AddPort(new Port("m1", DIR_OUT, 0)));
             b.n->AddWideMux(m, b.y, b.c, b.o, 0);
             delete m;
         },
         {{OPER_WIDE_MUX, 2}}},
        {"latch_that_never_opens", {{"db_optimize_register_driven_by_constant", 1}},
         [](Bench &b) {
             Array *zeros = Vec({b.n->Gnd(), b.n->Gnd(), b.n->Gnd(), b.n->Gnd()});
             b.n->AddWideDlatch(b.x, b.y, zeros, b.n->Gnd(), b.o, 0);
             delete zeros;
             KeepModule(b);
         },
         {{PRIM_AND, 1}}, 3},
        {"set_reset_latch_that_never_opens", {{"db_optimize_register_driven_by_constant", 1}},
         [](Bench &b) {
             Array *zeros = Vec({b.n->Gnd(), b.n->Gnd(), b.n->Gnd(), b.n->Gnd()});
             b.n->AddWideDlatchrs(b.x, zeros, zeros, b.n->Gnd(), b.o, 0);
             delete zeros;
             KeepModule(b);
         },
         {{PRIM_AND, 1}}, 3},
        {"latch_loaded_asynchronously_stays", {{"db_optimize_register_driven_by_constant", 1}},
         [](Bench &b) {
             Array *conds = Vec({b.n->Gnd(), b.s, b.n->Gnd(), b.n->Gnd()});
             b.n->AddWideDlatch(b.x, b.y, conds, b.n->Gnd(), b.o, 0);
             delete conds;
         },
         {{OPER_WIDE_DLATCH, 1}}, 3},
        {"latch_kept_without_the_variable", {},
         [](Bench &b) {
             Array *zeros = Vec({b.n->Gnd(), b.n->Gnd(), b.n->Gnd(), b.n->Gnd()});
             b.n->AddWideDlatch(b.x, b.y, zeros, b.n->Gnd(), b.o, 0);
             delete zeros;
         },
         {{OPER_WIDE_DLATCH, 1}}, 3},
        {"latch_with_an_open_gate", {{"db_optimize_register_driven_by_constant", 1}},
         [](Bench &b) {
             Array *zeros = Vec({b.n->Gnd(), b.n->Gnd(), b.n->Gnd(), b.n->Gnd()});
             b.n->AddWideDlatch(b.x, b.y, zeros, b.g, b.o, 0);
             delete zeros;
         },
         {{OPER_WIDE_DLATCH, 1}}, 3},
    };
    return cases;
}

TEST_F(WideSimplificationTest, ShapesKeepTheFunction)
{
    std::vector<EquivCase> proofs;
    for (const WideCase &c : Cases()) {
        Netlist *n = NewUserNetlist(c.name);
        Bench b{n, AddBusPorts(n, "x", 4, DIR_IN), AddBusPorts(n, "y", 4, DIR_IN), AddBusPorts(n, "o", 4, DIR_OUT),
                AddScalarPort(n, "c", DIR_IN), AddScalarPort(n, "s", DIR_IN), AddScalarPort(n, "g", DIR_IN)};
        c.build(b);
        std::string before = _dir.File(std::string(c.name) + "_before.v");
        ASSERT_TRUE(WriteVerilog(n, before, 1)) << c.name;
        for (auto [var, value] : c.settings) RuntimeVariables::SetInt(var, value);
        n->OptimizeInstances();
        n->RemoveDanglingLogic(0);
        EXPECT_EQ(c.expected, CountTypes(n)) << c.name;
        if (c.check) {
            EXPECT_TRUE(c.check(b)) << c.name;
        }
        RuntimeVariables::Reset();
        std::string after = _dir.File(std::string(c.name) + "_after.v");
        ASSERT_TRUE(WriteVerilog(n, after, 1)) << c.name;
        EquivCase proof{c.name, before, after, c.name, c.steps};
        // A removed latch leaves its output undefined: proven from an undefined start.
        proof.strict_x = !c.steps;
        proof.init_undef = c.steps != 0;
        proofs.push_back(proof);
        delete b.x;
        delete b.y;
        delete b.o;
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, proofs, &log)) << log;
}

// The low bits of a product by a constant (also read through buffers) are recognised; the
// top bits, a product of two signals and a product by a constant inside a loop of such
// products are not.
TEST_F(WideSimplificationTest, LowBitsOfAProductByAConstant)
{
    Netlist *n = NewUserNetlist("mult");
    Array *x = AddBusPorts(n, "x", 3, DIR_IN);
    Array *y = AddBusPorts(n, "y", 3, DIR_IN);
    Array *three = Vec({n->Gnd(), n->Pwr(), n->Pwr()});
    Array by_const(6), by_signal(6);
    Instance *m1 = n->AddMult(0, x, three, &by_const, 0);
    Instance *m2 = n->AddMult(0, x, y, &by_signal, 0);
    Array *low2 = Vec({At(&by_const, 4), At(&by_const, 5)});
    Array *low2_buffered = Vec({n->Buf(At(&by_const, 4), 0), n->Buf(n->Buf(At(&by_const, 5), 0), 0)});
    Array *top2 = Vec({At(&by_const, 0), At(&by_const, 1)});
    Array *all7 = new Array(by_const);
    all7->InsertFirst(At(&by_const, 0));
    Array *signal_low = Vec({At(&by_signal, 4), At(&by_signal, 5)});
    EXPECT_EQ(1u, m1->View()->MatchesWiderOutput(m1, low2));
    EXPECT_EQ(1u, m1->View()->MatchesWiderOutput(m1, low2_buffered));
    EXPECT_EQ(1u, m1->View()->MatchesWiderOutput(m1, &by_const));
    EXPECT_EQ(0u, m1->View()->MatchesWiderOutput(m1, top2));
    EXPECT_EQ(0u, m1->View()->MatchesWiderOutput(m1, all7));
    EXPECT_EQ(0u, m2->View()->MatchesWiderOutput(m2, signal_low));
    EXPECT_EQ(0u, PrimAnd::Get()->MatchesWiderOutput(m1, low2));
    // A loop: the product's low bits feed its own signal operand.
    Netlist *l = NewUserNetlist("mult_loop");
    Array *fed = Vec({l->AddNet(new Net("f2", 0)), l->AddNet(new Net("f1", 0)), l->AddNet(new Net("f0", 0))});
    Array *three_l = Vec({l->Gnd(), l->Pwr(), l->Pwr()});
    Array loop_out(6);
    Instance *m3 = l->AddMult(0, fed, three_l, &loop_out, 0);
    for (unsigned i = 0; i < 3; i++) {
        Instance *buf = l->AddInst(new Instance(nullptr, PrimBuf::Get(), 0));
        buf->Connect(PrimBuf::Get()->GetInput(), At(&loop_out, 3 + i));
        buf->Connect(PrimBuf::Get()->GetOutput(), At(fed, i));
    }
    Array *loop_low = Vec({At(&loop_out, 5)});
    EXPECT_EQ(0u, m3->View()->MatchesWiderOutput(m3, loop_low));
    for (Array *a : {x, y, three, low2, low2_buffered, top2, all7, signal_low, fed, three_l, loop_low}) delete a;
}

}  // namespace
