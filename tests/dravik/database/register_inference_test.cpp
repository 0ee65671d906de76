// Set/reset register inference on bit and wide registers, the self-loading flip-flop rewrite,
// register names, and the constant folding of a net (each answer proven equal to the net).
#include <functional>
#include <string>
#include <vector>

#include "Array.h"
#include "Fsm.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Operators.h"
#include "Port.h"
#include "Primitives.h"
#include "database_fixture.h"
#include "netlist_equiv_helpers.h"

namespace {

using RegisterInferenceTest = DatabaseTest;

// The port and its net share one name, so a test can look up either by it.
Net *In(Netlist *n, const char *name)
{
    Port *port = n->AddPort(new Port(name, DIR_IN, 0));
    Net *net = n->AddNet(new Net(name, 0));
    net->ConnectPort(port);
    return net;
}

// What a set or reset net must be.
enum Expect { GND, COND, VAL, NOT_VAL, COND_AND_VAL, COND_AND_NOT_VAL };

struct RowCase {
    const char *name;
    unsigned val_kind;   // 0 signal, 1 GND, 2 PWR, 3 X, 4 q itself
    unsigned cond_kind;  // 0 signal, 1 GND, 2 PWR
    unsigned preserve_x;
    Expect set;
    Expect reset;
    unsigned data_is_mux;  // the data input became a multiplexer of d and q
};

// A null net matches nothing, so a register without the expected pin fails the check instead of
// crashing it.
bool Matches(Net *net, Expect e, Net *cond, Net *val)
{
    if (!net) return false;
    Instance *driver = net->Driver();
    switch (e) {
    case GND: return net->IsGnd();
    case COND: return net == cond;
    case VAL: return net == val;
    case NOT_VAL: return driver && driver->Type() == PRIM_INV && driver->GetInput() == val;
    case COND_AND_VAL:
    case COND_AND_NOT_VAL: {
        if (!driver || driver->Type() != PRIM_AND) return false;
        // The AND may have its inputs in either order: if the first is cond the second is
        // compared, otherwise the first.
        Net *other = driver->GetInput1() == cond ? driver->GetInput2() : driver->GetInput1();
        if (e == COND_AND_VAL) return other == val;
        return other->Driver() && other->Driver()->Type() == PRIM_INV && other->Driver()->GetInput() == val;
    }
    }
    return false;
}

TEST_F(RegisterInferenceTest, SetAndResetByTheFirstRowThatApplies)
{
    // Loading val while cond holds equals set = cond AND val and reset = cond AND NOT val; the
    // rows are this pair with constants folded. With val 1 the set is cond and the reset 0. An X
    // may be taken as 0, which leaves a reset by cond, unless X is preserved. When val is q the
    // register must hold, so both are 0 and the hold moves to a multiplexer on the data input.
    const std::vector<RowCase> rows = {
        {"cond_gnd", 0, 1, 0, GND, GND, 0},
        {"val_gnd", 1, 0, 0, GND, COND, 0},
        {"val_pwr", 2, 0, 0, COND, GND, 0},
        {"val_x", 3, 0, 0, GND, COND, 0},
        {"val_x_preserved", 3, 0, 1, COND_AND_VAL, COND_AND_NOT_VAL, 0},
        {"cond_pwr", 0, 2, 0, VAL, NOT_VAL, 0},
        {"val_is_q", 4, 0, 0, GND, GND, 1},
        {"general", 0, 0, 0, COND_AND_VAL, COND_AND_NOT_VAL, 0},
    };
    for (unsigned latch = 0; latch < 2; latch++) {
        for (const RowCase &row : rows) {
            // Each round uses the same names again, so it begins with an empty database.
            Libset::Reset();
            Netlist *n = new Netlist("top", 0);
            Net *d = In(n, "d"), *clk = In(n, "clk"), *c = In(n, "c"), *v = In(n, "v");
            Net *cond = row.cond_kind == 1 ? n->Gnd() : (row.cond_kind == 2 ? n->Pwr() : c);
            Net *q = n->AddNet(new Net("q", Loc(2)));
            Net *val = row.val_kind == 1 ? n->Gnd() : row.val_kind == 2 ? n->Pwr() : row.val_kind == 3 ? n->X() : row.val_kind == 4 ? q : v;
            // The cast gives both branches one common type; the two views share the port accessors
            // used below, so one piece of code connects either register.
            Prim *view = latch ? static_cast<Prim *>(PrimDlatch::Get()) : PrimDff::Get();
            Instance *reg = n->AddInst(new Instance("r", view, Loc(3)));
            // The attribute has no meaning of its own. It shows that a replaced register takes
            // over what was attached to the old one.
            reg->AddAtt(new Att("keep_me", "1"));
            reg->Connect(view->GetInput(), d);
            reg->Connect(view->GetControl(), clk);
            reg->Connect(view->GetAsyncValue(), val);
            reg->Connect(view->GetAsyncCond(), cond);
            reg->Connect(view->GetOutput(), q);
            Net *gnd = nullptr, *pwr = nullptr;
            Instance *result = reg->InferSetResetRegister(row.preserve_x, &gnd, &pwr);
            std::string name = std::string(row.name) + (latch ? " latch" : " flip-flop");
            ASSERT_NE(nullptr, result) << name;
            EXPECT_EQ(latch ? (unsigned)PRIM_DLATCHRS : (unsigned)PRIM_DFFRS, result->Type()) << name;
            EXPECT_STREQ("r", result->Name()) << name;
            EXPECT_STREQ("1", result->GetAttValue("keep_me")) << name;
            // The net is looked up by name again, so the test doesn't depend on the old net object
            // surviving the change.
            EXPECT_EQ(n->GetNet("q"), result->GetOutput()) << name;
            EXPECT_TRUE(Matches(result->GetSetNet(), row.set, cond, val)) << name << " set";
            EXPECT_TRUE(Matches(result->GetResetNet(), row.reset, cond, val)) << name << " reset";
            // A data input without a driver counts as no multiplexer, which is what the rows other
            // than val_is_q expect.
            Instance *data_driver = result->GetInput()->Driver();
            EXPECT_EQ(row.data_is_mux, data_driver && data_driver->Type() == PRIM_MUX ? 1u : 0u) << name;
            delete n;
        }
    }
}

// The gate is NOT c and the asynchronous condition is c. With c = 0 the latch is open and passes
// d; with c = 1 it loads v. It never has to hold a value, so it is just c ? v : d, which is why d
// must be input 1 and v input 2.
TEST_F(RegisterInferenceTest, LatchWithInvertedGateBecomesAMultiplexer)
{
    Netlist *n = new Netlist("top", 0);
    Net *d = In(n, "d"), *c = In(n, "c"), *v = In(n, "v");
    Net *q = n->Dlatch(d, n->Inv(c, 0), v, c, Loc(1));
    Instance *latch = q->Driver();
    latch->SetName("lat");
    Net *gnd = nullptr, *pwr = nullptr;
    Instance *mux = latch->InferSetResetRegister(0, &gnd, &pwr);
    ASSERT_NE(nullptr, mux);
    EXPECT_EQ((unsigned)PRIM_MUX, mux->Type());
    EXPECT_STREQ("lat", mux->Name());
    EXPECT_EQ(d, mux->GetInput1());
    EXPECT_EQ(v, mux->GetInput2());
    EXPECT_EQ(c, mux->GetControl());
    delete n;
}

// Inference puts another instance in place of the state register, so the state machine has to
// follow it. The code "01" must be found under the result, and a count of 1 shows that the old
// entry was replaced and not joined by a second.
TEST_F(RegisterInferenceTest, StateRegisterKeepsItsCode)
{
    Netlist *n = new Netlist("top", 0);
    Net *d = In(n, "d"), *clk = In(n, "clk"), *c = In(n, "c");
    // A value of 0 under condition c is a plain reset, so this register does qualify for
    // inference.
    Net *q = n->Dff(d, clk, n->Gnd(), c, Loc(1));
    Fsm *fsm = n->AddFsm(new Fsm("state", 0));
    fsm->AddStateDff(q->Driver(), "01");
    Net *gnd = nullptr, *pwr = nullptr;
    Instance *result = q->Driver()->InferSetResetRegister(0, &gnd, &pwr);
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(fsm, result->GetFsm());
    EXPECT_STREQ("01", fsm->GetStateCode(result));
    EXPECT_EQ(1u, fsm->NumStates());
    delete n;
}

TEST_F(RegisterInferenceTest, WideFlipFlopKeepsOnlyItsUsedBits)
{
    for (unsigned preserve_x = 0; preserve_x < 2; preserve_x++) {
        Libset::Reset();
        Netlist *n = new Netlist("top", 0);
        Net *clk = In(n, "clk"), *c = In(n, "c");
        Array d(4), val(4), cond(4), q(4);
        for (unsigned i = 0; i < 4; i++) {
            std::string name = std::string("d") + std::to_string(i);
            d.InsertLast(In(n, name.c_str()));
            // Bit 1 loads X and the others load 1, so the two bits that survive take different
            // paths through inference.
            val.InsertLast(i == 1 ? n->X() : n->Pwr());
            cond.InsertLast(c);
            q.InsertLast(n->AddNet(new Net(nullptr, 0)));
        }
        Instance *reg = n->AddWideDff(&d, &val, &cond, clk, &q, Loc(1));
        // Bits 1 and 3 (from the most significant end) have loads; 0 and 2 drive nothing.
        n->Buf(static_cast<Net *>(q.At(1)), 0);
        n->Buf(static_cast<Net *>(q.At(3)), 0);
        Net *gnd = nullptr, *pwr = nullptr;
        Instance *result = reg->InferSetResetRegister(preserve_x, &gnd, &pwr);
        ASSERT_NE(nullptr, result);
        EXPECT_EQ((unsigned)OPER_WIDE_DFFRS, result->Type());
        // The unread bits are dropped, and the survivors keep their order: old bit 1 becomes
        // position 0 and old bit 3 position 1.
        EXPECT_EQ(2u, result->View()->OutputSize());
        // Bit 3 loads 1 when c: set c. Bit 1 loads X: reset c unless X is preserved.
        EXPECT_EQ(c, result->GetNet(result->View()->GetInput1Bit(1)));
        // This is the X bit. If X isn't preserved it is treated as 0 and its set is ground; if X
        // is preserved the set must depend on something, so it can't be ground.
        Net *set_x = result->GetNet(result->View()->GetInput1Bit(0));
        EXPECT_EQ(preserve_x ? 0u : 1u, set_x->IsGnd() ? 1u : 0u) << preserve_x;
        delete n;
    }
}

// When c holds, the flip-flop loads its own output, which means it keeps its value. For Verilog
// this becomes a multiplexer on the data input with the asynchronous condition tied to 0; for VHDL
// the register is left as it was.
TEST_F(RegisterInferenceTest, SelfLoadingFlipFlopOfVerilogOnly)
{
    for (unsigned verilog = 0; verilog < 2; verilog++) {
        Libset::Reset();
        Netlist *n = new Netlist("top", 0);
        // The source language is read from this attribute, and it is the only difference between
        // the two rounds.
        n->AddAtt(new Att(" language", verilog ? "verilog" : "vhdl"));
        Net *d = In(n, "d"), *clk = In(n, "clk"), *c = In(n, "c");
        Net *q = n->AddNet(new Net("q", Loc(1)));
        PrimDff *view = PrimDff::Get();
        Instance *reg = n->AddInst(new Instance("r", view, Loc(2)));
        reg->Connect(view->GetInput(), d);
        reg->Connect(view->GetClock(), clk);
        reg->Connect(view->GetAsyncValue(), q);
        reg->Connect(view->GetAsyncCond(), c);
        reg->Connect(view->GetOutput(), q);
        n->AddPort(new Port("qo", DIR_OUT, 0));
        // The port makes q visible from outside, so the passes can't treat the register as unread
        // logic.
        q->ConnectPort(n->GetPort("qo"));
        // The rewrite alone (set/reset inference is on by default).
        RuntimeVariables::SetInt("db_infer_set_reset_registers", 0);
        n->PostElaborationOptimize();
        // The setting is put back before the first check, because a failed ASSERT leaves the test
        // at once and would otherwise carry it into later tests.
        RuntimeVariables::Reset();
        // The instance is fetched by name, since a pass may have put another one in its place.
        Instance *now = n->GetInst("r");
        ASSERT_NE(nullptr, now);
        if (verilog) {
            EXPECT_TRUE(now->GetAsyncCondNet()->IsGnd());
            // With the condition tied to 0 the asynchronous value is never loaded, so it may be X.
            EXPECT_TRUE(now->GetAsyncValNet()->IsX());
            ASSERT_NE(nullptr, now->GetInput()->Driver());
            EXPECT_EQ((unsigned)PRIM_MUX, now->GetInput()->Driver()->Type());
        } else {
            EXPECT_EQ(n->GetNet("q"), now->GetAsyncValNet());
        }
        delete n;
    }
}

// The register steps of the post-elaboration passes reach a register however it came into
// the netlist: made by a builder, added as an instance, or an instance moved onto a register
// view by name.
TEST_F(RegisterInferenceTest, PassesReachEveryWayARegisterComesIn)
{
    // The cases load constant 1 under c, which inference turns into a set. The resulting register
    // type shows whether the pass reached that register at all.
    struct EntryCase {
        const char *name;
        unsigned way;  // 0 flip-flop builder, 1 latch builder, 2 wide builder, 3 view replaced
        unsigned expected;
    };
    const EntryCase cases[] = {
        {"flip-flop builder", 0, PRIM_DFFRS},
        {"latch builder", 1, PRIM_DLATCHRS},
        {"wide flip-flop builder", 2, OPER_WIDE_DFFRS},
        {"view replaced by a flip-flop", 3, PRIM_DFFRS},
    };
    for (const EntryCase &row : cases) {
        Libset::Reset();
        Netlist *n = new Netlist("top", 0);
        Net *d = In(n, "d"), *clk = In(n, "clk"), *c = In(n, "c");
        Net *q = nullptr;
        if (row.way == 0) q = n->Dff(d, clk, n->Pwr(), c, Loc(1));
        if (row.way == 1) q = n->Dlatch(d, clk, n->Pwr(), c, Loc(1));
        if (row.way == 2) {
            // One bit is enough here, as the way the register is made matters and not its width.
            Array ds(1), vals(1), conds(1), qs(1);
            ds.InsertLast(d);
            vals.InsertLast(n->Pwr());
            conds.InsertLast(c);
            q = n->AddNet(new Net(nullptr, 0));
            qs.InsertLast(q);
            n->AddWideDff(&ds, &vals, &conds, clk, &qs, Loc(1));
        }
        if (row.way == 3) {
            // A user cell with the flip-flop's ports, its instance then moved onto the flip-flop.
            PrimDff *view = PrimDff::Get();
            Netlist *box = new Netlist("box", 0);
            // The box copies port names and directions from the flip-flop, because the later
            // change of view pairs the connections by port name.
            for (unsigned i = 0; i < view->NumOfPorts(); i++) {
                const Port *port = view->GetPortAt(i);
                box->AddPort(new Port(port->Name(), port->GetDir(), 0));
            }
            Instance *inst = n->AddInst(new Instance("r", box, Loc(1)));
            q = n->AddNet(new Net(nullptr, 0));
            // The order follows the ports of the flip-flop view: data, clock, asynchronous value,
            // asynchronous condition, output. A different port order in the view would connect the
            // wrong nets.
            Net *nets[] = {d, clk, n->Pwr(), c, q};
            for (unsigned i = 0; i < 5; i++) inst->Connect(box->GetPort(view->GetPortAt(i)->Name()), nets[i]);
            inst->ReplaceView(view, 1, 0);
            // The box can go only after the instance has moved off it.
            delete box;
        }
        ASSERT_NE(nullptr, q) << row.name;
        Port *out = n->AddPort(new Port("qo", DIR_OUT, 0));
        q->ConnectPort(out);
        n->PostElaborationOptimize();
        // The register is found from the output port backwards, because inference may replace both
        // the instance and the net, and most of these registers have no name given here.
        Instance *reg = out->GetNet() ? out->GetNet()->Driver() : nullptr;
        ASSERT_NE(nullptr, reg) << row.name;
        EXPECT_EQ(row.expected, reg->Type()) << row.name;
        delete n;
    }
}

TEST_F(RegisterInferenceTest, RegisterNames)
{
    struct NameCase {
        const char *net;
        unsigned bus;       // the net is a member of a bus named like its base
        unsigned wide;      // the register is an 8-bit word-level flip-flop
        unsigned preserve;  // db_preserve_register_names
        unsigned synopsys;  // db_synopsys_register_names
        const char *prefix;
        const char *expected;
    };
    // Preserving names gives the net's name after an optional prefix and a dot. The other style
    // puts _reg before the first index, so mem[3][1] becomes mem_reg[3][1]. A wide register stands
    // for the whole bus, so its index is dropped in both styles. With both settings off the name
    // must stay "orig".
    const std::vector<NameCase> cases = {
        {"count", 0, 0, 1, 0, "p", "p.count"},
        {"data[3]", 1, 1, 1, 0, nullptr, "data"},
        {"q[3]", 1, 0, 0, 1, nullptr, "q_reg[3]"},
        {"q[3]", 1, 1, 0, 1, nullptr, "q_reg"},
        {"cnt", 0, 0, 0, 1, nullptr, "cnt_reg"},
        {"mem[3][1]", 0, 0, 0, 1, nullptr, "mem_reg[3][1]"},
        {"cnt", 0, 0, 0, 0, nullptr, "orig"},
    };
    for (const NameCase &c : cases) {
        Libset::Reset();
        RuntimeVariables::SetInt("db_preserve_register_names", c.preserve);
        RuntimeVariables::SetInt("db_synopsys_register_names", c.synopsys);
        Netlist *n = new Netlist("top", 0);
        Net *net = n->AddNet(new Net(c.net, Loc(1)));
        if (c.bus) {
            std::string base(c.net);
            // The base ends at the first bracket; a name without one is kept whole, because find
            // then returns npos.
            base = base.substr(0, base.find('['));
            NetBus *bus = n->AddNetBus(new NetBus(base.c_str(), 7, 0, Loc(1)));
            bus->SetNet(net, 3);
        }
        Instance *reg;
        if (c.wide) {
            Array d(8), v(8), cond(8), q(8);
            for (unsigned i = 0; i < 8; i++) {
                d.InsertLast(n->Gnd());
                v.InsertLast(n->Gnd());
                cond.InsertLast(n->Gnd());
                // The outputs run from bit 7 down, so position 4 is bit 3 (7 - 4), the index the
                // net has in the bus. The other outputs are left unconnected.
                q.InsertLast(i == 4 ? net : nullptr);
            }
            reg = n->AddWideDff(&d, &v, &cond, n->Gnd(), &q, 0);
        } else {
            // The builder returns the output net, and its driver is the register itself.
            reg = n->Dff(n->Gnd(), n->Gnd(), n->Gnd(), n->Gnd(), 0)->Driver();
        }
        // A known starting name makes an untouched register distinguishable from a renamed one.
        reg->SetName("orig");
        reg->SetRegisterName(net, c.prefix);
        EXPECT_STREQ(c.expected, reg->Name()) << c.net << " " << c.expected;
        delete n;
        RuntimeVariables::Reset();
    }
}

// ---- Constant folding of a net ----

TEST_F(RegisterInferenceTest, SimplifiedNetsAreEqualToTheOriginals)
{
    struct SimplifyCase {
        const char *name;
        std::function<Net *(Netlist *, Net *, Net *)> build;  // the net to simplify
        std::function<bool(Net *original, Net *answer, Net *x, Net *y)> check;
    };
    // Each row is a Boolean identity: x AND (NOT x OR y) is x AND y, x AND (x OR y) is x, 1 XOR
    // NOT x is x, and x OR NOT x is 1. The checks look at the structure of the answer, while the
    // proof afterwards compares its function.
    const std::vector<SimplifyCase> cases = {
        {"and_with_not_x_or_y", [](Netlist *n, Net *x, Net *y) { return n->And(x, n->Or(n->Inv(x, 0), y, 0), 0); },
         [](Net *, Net *answer, Net *x, Net *y) {
             // The input order is fixed as well: y first, then x. A change that swaps them fails
             // here although the function is the same.
             Instance *d = answer->Driver();
             return d && d->Type() == PRIM_AND && d->GetInput1() == y && d->GetInput2() == x;
         }},
        {"and_with_x_or_y", [](Netlist *n, Net *x, Net *y) { return n->And(x, n->Or(x, y, 0), 0); },
         [](Net *, Net *answer, Net *x, Net *) { return answer == x; }},
        {"xor_of_one_and_inverse", [](Netlist *n, Net *x, Net *) { return n->Xor(n->Pwr(), n->Inv(x, 0), 0); },
         [](Net *, Net *answer, Net *x, Net *) { return answer == x; }},
        {"or_with_inverse", [](Netlist *n, Net *x, Net *) { return n->Or(x, n->Inv(x, 0), 0); },
         [](Net *, Net *answer, Net *, Net *) { return answer->IsPwr(); }},
        {"double_inversion", [](Netlist *n, Net *x, Net *) { return n->Inv(n->Inv(x, 0), 0); },
         [](Net *, Net *answer, Net *x, Net *) { return answer == x; }},
        {"two_drivers",
         [](Netlist *n, Net *x, Net *y) {
             // An AND and an OR both drive w, so no single gate defines its value. The net must
             // come back as it is.
             Net *w = n->And(x, y, 0);
             Instance *second = n->AddInst(new Instance(nullptr, PrimOr::Get(), 0));
             second->Connect(PrimOr::Get()->GetInput1(), x);
             second->Connect(PrimOr::Get()->GetInput2(), y);
             second->Connect(PrimOr::Get()->GetOutput(), w);
             return w;
         },
         [](Net *original, Net *answer, Net *, Net *) { return answer == original; }},
    };
    ToolDir dir;
    std::vector<EquivCase> proofs;
    for (const SimplifyCase &c : cases) {
        Netlist *n = NewUserNetlist(c.name);
        Net *x = AddScalarPort(n, "x", DIR_IN);
        Net *y = AddScalarPort(n, "y", DIR_IN);
        Net *original = c.build(n, x, y);
        Port *o = n->AddPort(new Port("o", DIR_OUT, 0));
        original->ConnectPort(o);
        Net *gnd = nullptr, *pwr = nullptr;
        Net *answer = original->Simplify(&gnd, &pwr);
        ASSERT_NE(nullptr, answer) << c.name;
        EXPECT_TRUE(c.check(original, answer, x, y)) << c.name;
        if (std::string(c.name) == "two_drivers") continue;  // not a function to prove
        std::string gold = dir.File(std::string(c.name) + "_gold.v");
        std::string gate = dir.File(std::string(c.name) + "_gate.v");
        // Both files come from one netlist. The first is written while the port still reads the
        // original net; the port is then moved to the answer and the netlist written again.
        // Simplify has already run, but the port's logic in the first file is still that of the
        // original net.
        ASSERT_TRUE(WriteVerilog(n, gold, 1));
        answer->ConnectPort(o);
        ASSERT_TRUE(WriteVerilog(n, gate, 1));
        EquivCase proof{c.name, gold, gate, c.name, 0};
        proof.strict_x = true;
        proofs.push_back(proof);
    }
    // A loop through AND gates ends at the net itself.
    {
        Netlist *n = NewUserNetlist("loop");
        Net *x = AddScalarPort(n, "x", DIR_IN);
        Net *back = n->AddNet(new Net("back", 0));
        // The loop is a = x AND back, b = a AND x, back = b. Following the drivers from b leads to
        // b again, so the walk has to notice that it has come round. Only the return of a net is
        // checked; no proof is made for the loop.
        Net *a = n->And(x, back, 0);
        Net *b = n->And(a, x, 0);
        Instance *close = n->AddInst(new Instance(nullptr, PrimBuf::Get(), 0));
        close->Connect(PrimBuf::Get()->GetInput(), b);
        close->Connect(PrimBuf::Get()->GetOutput(), back);
        Net *gnd = nullptr, *pwr = nullptr;
        EXPECT_NE(nullptr, b->Simplify(&gnd, &pwr));
    }
    std::string log;
    // The proofs run together once the loop is done, so the files in the temporary directory must
    // stay until here.
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
}

}  // namespace
