// Drive-condition extraction: for a table of cones, the extracted condition C and value V'
// give back the original value V, as V = C ? V' : D in feedback mode (D the driven net),
// V = C ? V' : z in Z mode, and V = cond ? value : data for the asynchronous split; proven
// by Yosys, and by exhaustive Icarus runs where Z is involved. Both walk settings.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Operators.h"
#include "Port.h"
#include "Primitives.h"
#include "RuntimeVariables.h"
#include "netlist_equiv_helpers.h"

namespace {

// The database is reset on both sides of a test, so no netlist or runtime setting should reach the
// next one. The gold and gate files live under _dir and are read only when the proofs run, so it
// must last for the whole test body.
class DriveConditionTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDatabaseForTest(); }
    void TearDown() override { ResetDatabaseForTest(); }
    ToolDir _dir;
};

// The input nets offered to a builder. In feedback mode q is the driven net D; a builder for Z
// mode leaves it unread.
struct Inputs {
    Netlist *n;
    Net *q, *a, *b, *s, *t, *clk;
};

struct ConeCase {
    // The name also steers the test: "flip_flop" anywhere in it makes the proof sequential, and
    // "second_reader" turns on the check for copied logic.
    const char *name;
    unsigned z_mode;
    std::function<Net *(Inputs &)> build;  // the value V
};

// Keeps the order of the list and holds only pointers to the nets. The caller deletes the array.
Array *Vec(std::vector<Net *> nets)
{
    Array *a = new Array((unsigned)nets.size());
    for (Net *net : nets) a->InsertLast(net);
    return a;
}

// With cin the result is a priority selector that falls back to cin when no select is on; without
// it, a plain selector. sel and data pair up by position.
Net *Selector(Inputs &in, std::vector<Net *> sel, std::vector<Net *> data, Net *cin)
{
    Array *s = Vec(sel), *d = Vec(data);
    Net *out = nullptr;
    if (cin) in.n->AddPrioSelector(cin, s, d, &out, 0);
    else in.n->AddSelector(s, d, &out, 0);
    delete s;
    delete d;
    return out;
}

// Bit 0 of a two-bit latch or flip-flop whose data is t ? z : b (bit 1 stores a).
Net *WideRegisterOfZ(Inputs &i, unsigned flip_flop)
{
    // The first entry is the high bit, so a goes to bit 1 and the Z multiplexer to bit 0.
    Array *d = Vec({i.a, i.n->Mux(i.b, i.n->CreateZ(0), i.t, 0)});
    Array *zeros = Vec({i.n->Gnd(), i.n->Gnd()});
    Array r(2);
    if (flip_flop) i.n->AddWideDff(d, zeros, zeros, i.clk, &r, 0);
    else i.n->AddWideDlatch(d, zeros, zeros, i.clk, &r, 0);
    delete d;
    delete zeros;
    // Index 1 is bit 0, because the array starts with the high bit.
    return static_cast<Net *>(r.At(1));
}

const std::vector<ConeCase> &Cones()
{
    // Mux(x, y, c) gives x for c = 0 and y for c = 1. So "latch_enable" is s ? a : q, with C = s
    // and V' = a, while "latch_enable_on_a0" holds q for s = 1 and needs C = !s. Each builder runs
    // twice, on a new netlist for each walk setting.
    static const std::vector<ConeCase> cones = {
        {"latch_enable", 0, [](Inputs &i) { return i.n->Mux(i.q, i.a, i.s, 0); }},
        {"latch_enable_on_a0", 0, [](Inputs &i) { return i.n->Mux(i.a, i.q, i.s, 0); }},
        {"nested_muxes", 0, [](Inputs &i) { return i.n->Mux(i.n->Mux(i.q, i.a, i.s, 0), i.b, i.t, 0); }},
        {"both_branches_hold", 0,
         [](Inputs &i) { return i.n->Mux(i.n->Mux(i.q, i.a, i.s, 0), i.n->Mux(i.b, i.q, i.s, 0), i.t, 0); }},
        {"one_hot_selector", 0, [](Inputs &i) { return Selector(i, {i.s, i.n->Inv(i.s, 0)}, {i.q, i.a}, nullptr); }},
        {"priority_selector", 0, [](Inputs &i) { return Selector(i, {i.s, i.t}, {i.a, i.b}, i.q); }},
        {"buffered", 0, [](Inputs &i) { return i.n->Buf(i.n->Mux(i.q, i.a, i.s, 0), 0); }},
        {"flip_flop_on_the_path", 0,
         [](Inputs &i) {
             Net *r = i.n->Dff(i.a, i.clk, i.n->Gnd(), i.n->Gnd(), 0);
             return i.n->Mux(i.q, r, i.s, 0);
         }},
        {"flip_flop_reading_the_driven_net", 0,
         [](Inputs &i) {
             // The register holds q from an earlier clock, which is not the present q. Its t
             // therefore must not enter the condition: V is s ? r : q, so C = s with V' = r.
             Net *r = i.n->Dff(i.n->Mux(i.q, i.b, i.t, 0), i.clk, i.n->Gnd(), i.n->Gnd(), 0);
             return i.n->Mux(i.q, r, i.s, 0);
         }},
        {"wide_flip_flop_on_the_path", 0,
         [](Inputs &i) {
             // Bit 0, the one used below, has q in its data, while bit 1 stores a. This is the
             // previous case seen through one bit of a wide register.
             Array *d = Vec({i.a, i.n->Mux(i.q, i.b, i.t, 0)});
             Array *zeros = Vec({i.n->Gnd(), i.n->Gnd()});
             Array r(2);
             i.n->AddWideDff(d, zeros, zeros, i.clk, &r, 0);
             delete d;
             delete zeros;
             return i.n->Mux(i.q, static_cast<Net *>(r.At(1)), i.s, 0);
         }},
        {"second_reader", 0,
         [](Inputs &i) {
             Net *inner = i.n->Mux(i.q, i.a, i.s, 0);
             Port *other = i.n->AddPort(new Port("other", DIR_OUT, 0));
             // The inner multiplexer now feeds both this port and the outer multiplexer, so
             // changing it in place would also change "other".
             inner->ConnectPort(other);
             return i.n->Mux(inner, i.b, i.t, 0);
         }},
        {"z_on_a1", 1, [](Inputs &i) { return i.n->Mux(i.a, i.n->CreateZ(0), i.s, 0); }},
        {"z_on_a0", 1, [](Inputs &i) { return i.n->Mux(i.n->CreateZ(0), i.a, i.s, 0); }},
        {"z_nested", 1, [](Inputs &i) { return i.n->Mux(i.n->Mux(i.n->CreateZ(0), i.a, i.s, 0), i.b, i.t, 0); }},
        {"z_through_a_wide_latch", 1, [](Inputs &i) { return WideRegisterOfZ(i, 0); }},
        {"z_through_a_wide_flip_flop", 1, [](Inputs &i) { return WideRegisterOfZ(i, 1); }},
    };
    return cones;
}

TEST_F(DriveConditionTest, ExtractedConditionsGiveBackTheValue)
{
    std::vector<EquivCase> proofs;
    for (unsigned iterative = 0; iterative < 2; iterative++) {
        RuntimeVariables::SetInt("db_use_iterative_algorithms", iterative);
        for (const ConeCase &c : Cones()) {
            // Both settings write into the same directory and are proven together at the end, so
            // the suffix keeps the first round's files from being overwritten.
            std::string name = std::string(c.name) + (iterative ? "_iter" : "");
            Netlist *n = NewUserNetlist(name.c_str());
            // Braced initialisers are evaluated left to right, so the ports are added in the order
            // q, a, b, s, t, clk.
            Inputs in{n, AddScalarPort(n, "q", DIR_IN), AddScalarPort(n, "a", DIR_IN), AddScalarPort(n, "b", DIR_IN),
                      AddScalarPort(n, "s", DIR_IN), AddScalarPort(n, "t", DIR_IN), AddScalarPort(n, "clk", DIR_IN)};
            Net *v = c.build(in);
            Port *out = n->AddPort(new Port("v", DIR_OUT, 0));
            v->ConnectPort(out);
            Instance *inner_before = nullptr;
            if (std::string(c.name) == "second_reader") inner_before = n->GetPort("other")->GetNet()->Driver();
            std::string gold = _dir.File(name + "_gold.v");
            // Gold has to be written before the extraction, which works on this same netlist and
            // may add logic to it.
            ASSERT_TRUE(WriteVerilog(n, gold, 1)) << name;
            Map done(POINTER_HASH), results(POINTER_HASH);
            Net *cond = nullptr;
            Net *value = v->ExtractDriveCondition(c.z_mode ? nullptr : in.q, &cond, c.z_mode, 0, &done, &results, 1);
            ASSERT_NE(nullptr, value) << name;
            if (inner_before) {
                // The logic with a second reader is copied, not rewired.
                EXPECT_EQ(in.q, inner_before->GetInput1()) << name;
            }
            // A condition left null means that V is driven under all inputs, so the value alone
            // must equal V.
            Net *rebuilt = value;
            if (cond) rebuilt = c.z_mode ? n->Tristate(value, cond, 0) : n->Mux(in.q, value, cond, 0);
            // The port is moved from v to the rebuilt net, so gold and gate have the same ports
            // and differ only in the logic behind them.
            v->DisconnectPort(out);
            rebuilt->ConnectPort(out);
            std::string gate = _dir.File(name + "_gate.v");
            ASSERT_TRUE(WriteVerilog(n, gate, 1)) << name;
            if (c.z_mode) {
                std::string log;
                EXPECT_TRUE(SimulationEqual(_dir, n, gold, gate, &log)) << name << "\n" << log;
            } else {
                unsigned sequential = std::string(c.name).find("flip_flop") != std::string::npos;
                EquivCase proof{name, gold, gate, name, sequential ? 4u : 0u};
                proof.strict_x = true;
                proofs.push_back(proof);
            }
        }
    }
    // The loop leaves the setting at 1; the splits below run with 0.
    RuntimeVariables::SetInt("db_use_iterative_algorithms", 0);
    // The asynchronous split: constants on a multiplexer chain, or on the inputs of a
    // priority selector, become condition and value; data is what remains.
    struct SplitCase {
        const char *name;
        std::function<Net *(Netlist *, Net *d, Net *s, Net *t, Net *a)> build;  // the value V
        unsigned data_is_v;  // the remaining data is V itself (else the input d)
    };
    auto prio = [](Netlist *n, Net *cin, std::vector<Net *> sel, std::vector<Net *> data) {
        Array *sv = Vec(sel), *dv = Vec(data);
        Net *out = nullptr;
        n->AddPrioSelector(cin, sv, dv, &out, 0);
        delete sv;
        delete dv;
        return out;
    };
    // Example: "async_split" is s ? 1 : (t ? 0 : d). A fitting answer is cond = s | t, value = s,
    // data = d: for s = 0, t = 1 it gives 0, and for s = t = 0 it gives d.
    const std::vector<SplitCase> splits = {
        {"async_split", [](Netlist *n, Net *d, Net *s, Net *t, Net *) { return n->Mux(n->Mux(d, n->Gnd(), t, 0), n->Pwr(), s, 0); }, 0},
        {"async_split_inverted",
         [](Netlist *n, Net *d, Net *s, Net *t, Net *) { return n->Mux(n->Mux(n->Gnd(), d, t, 0), n->Pwr(), s, 0); }, 0},
        {"async_prio_constant_data",
         [&](Netlist *n, Net *d, Net *s, Net *t, Net *a) { return prio(n, d, {s, t}, {n->Pwr(), a}); }, 1},
        {"async_prio_constant_default",
         [&](Netlist *n, Net *d, Net *s, Net *t, Net *) { return prio(n, n->Gnd(), {s, t}, {d, n->Pwr()}); }, 1},
        {"async_prio_override_below_a_data_input",
         [&](Netlist *n, Net *d, Net *s, Net *t, Net *a) {
             // One constant sits a level below the selector, in a multiplexer on a data input, and
             // t steers both levels. The condition must combine the selector's choice with that
             // multiplexer's select.
             return prio(n, n->Gnd(), {s, t}, {n->Mux(a, n->Pwr(), t, 0), d});
         }, 1},
        {"async_mux_over_a_prio",
         [&](Netlist *n, Net *, Net *s, Net *t, Net *a) {
             return n->Mux(prio(n, a, {t}, {n->Gnd()}), n->Pwr(), s, 0);
         }, 0},
    };
    for (const SplitCase &c : splits) {
        std::string name = c.name;
        Netlist *n = NewUserNetlist(name.c_str());
        Net *d = AddScalarPort(n, "d", DIR_IN), *s = AddScalarPort(n, "s", DIR_IN), *t = AddScalarPort(n, "t", DIR_IN);
        Net *a = AddScalarPort(n, "a", DIR_IN);
        Net *v = c.build(n, d, s, t, a);
        Port *out = n->AddPort(new Port("v", DIR_OUT, 0));
        v->ConnectPort(out);
        std::string gold = _dir.File(name + "_gold.v");
        ASSERT_TRUE(WriteVerilog(n, gold, 1));
        Net *cond = nullptr, *value = nullptr;
        Net *data = v->ExtractAsyncSetReset(&cond, &value);
        // Each split contains a constant, so a null condition is a failure here, unlike in the
        // cones above.
        ASSERT_NE(nullptr, cond) << name;
        ASSERT_NE(nullptr, value) << name;
        // V may stay as its own data: cond ? value : V equals V as long as value agrees with V
        // wherever cond is 1. For "async_mux_over_a_prio" the data net is not compared, and only
        // the proof judges it.
        if (c.data_is_v) {
            EXPECT_EQ(v, data) << name;
        } else if (name != "async_mux_over_a_prio") {
            EXPECT_EQ(d, data) << name;
        }
        Net *rebuilt = n->Mux(data, value, cond, 0);
        v->DisconnectPort(out);
        rebuilt->ConnectPort(out);
        std::string gate = _dir.File(name + "_gate.v");
        ASSERT_TRUE(WriteVerilog(n, gate, 1));
        EquivCase proof{name, gold, gate, name, 0};
        proof.strict_x = true;
        proofs.push_back(proof);
    }
    std::string log;
    // One run covers the 11 feedback cones in both settings and the 6 splits, 28 proofs in all.
    // The Z cones were already simulated in the loop.
    EXPECT_TRUE(ProveEquivalent(_dir, proofs, &log)) << log;
}

// Compares net pointers, which is stricter than equivalence: the answer must be the existing nets
// a and s, not new logic of equal function.
TEST_F(DriveConditionTest, LatchEnableIsTheSelect)
{
    Netlist *n = NewUserNetlist("enable");
    Net *q = AddScalarPort(n, "q", DIR_IN), *a = AddScalarPort(n, "a", DIR_IN), *s = AddScalarPort(n, "s", DIR_IN);
    Net *v = n->Mux(q, a, s, 0);
    Map done(POINTER_HASH), results(POINTER_HASH);
    Net *cond = nullptr;
    EXPECT_EQ(a, v->ExtractDriveCondition(q, &cond, 0, 0, &done, &results, 1));
    EXPECT_EQ(s, cond);
    // Asked again with the same maps: the stored answer, without a new walk.
    unsigned insts = n->NumOfInsts();
    // Starts as null, so the second call has to deliver the stored condition as well as the value.
    // The unchanged instance count shows that it built nothing.
    Net *again = nullptr;
    EXPECT_EQ(a, v->ExtractDriveCondition(q, &again, 0, 0, &done, &results, 1));
    EXPECT_EQ(s, again);
    EXPECT_EQ(insts, n->NumOfInsts());
}

}  // namespace
