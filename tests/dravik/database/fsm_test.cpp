/*
 * Exercises the record that groups the state registers of a finite state machine, on small
 * netlists built in memory. The tests add flip-flops to a record, then query it for codes,
 * positions, the clock and the reset found from the logic around the registers. Record and
 * registers refer to each other, so the deletion tests check from both ends that no link survives.
 * A small helper builds a record with its registers on shared data and clock nets, and the reset
 * tests vary only the logic that matters.
 */
#include "Fsm.h"
#include "Instance.h"
#include "Library.h"
#include "Net.h"
#include "Primitives.h"
#include "database_fixture.h"

namespace {

using FsmTest = DatabaseTest;

// AddStateDff returns 1 only when it stores the register: null and a repeated register give 0, and
// the repeat keeps its first code, "IDLE". Positions count from 0 in the order of adding, and a
// position past the end gives null.
TEST_F(FsmTest, StateRegisters)
{
    Netlist top("top", 0);
    Net *d = top.AddNet(new Net("d", 0));
    Net *clk = top.AddNet(new Net("clk", 0));
    Instance *r0 = top.Dff(d, clk, nullptr, nullptr, 0)->Driver();
    Instance *r1 = top.Dff(d, clk, nullptr, nullptr, 0)->Driver();
    Fsm *fsm = top.AddFsm(new Fsm("state", 0));
    EXPECT_EQ(0u, fsm->AddStateDff(nullptr, "S"));
    EXPECT_EQ(1u, fsm->AddStateDff(r0, "IDLE"));
    EXPECT_EQ(1u, fsm->AddStateDff(r1, "RUN"));
    EXPECT_EQ(0u, fsm->AddStateDff(r0, "OTHER"));
    EXPECT_STREQ("IDLE", fsm->GetStateCode(r0));
    EXPECT_EQ(2u, fsm->NumStates());
    EXPECT_EQ(r1, fsm->GetStateDffAt(1));
    EXPECT_EQ(nullptr, fsm->GetStateDffAt(2));
    EXPECT_EQ(clk, fsm->Clock());
    EXPECT_EQ(fsm, r0->GetFsm());

    // A gate cannot be a state register.
    expected_asserts = {"state_dff->Type()==PRIM_DFF || state_dff->Type()==PRIM_DFFRS"};
    Instance *gate = top.And(d, d, 0)->Driver();
    EXPECT_EQ(0u, fsm->AddStateDff(gate, "X"));
    EXPECT_EQ(nullptr, gate->GetFsm());

    // Deleting a state register removes it from its record.
    delete r0;
    // The remaining register moves down from position 1 to 0, so a position does not identify a
    // register across deletions.
    EXPECT_EQ(1u, fsm->NumStates());
    EXPECT_EQ(0u, fsm->HasStateDff(r0));
    EXPECT_EQ(r1, fsm->GetStateDffAt(0));
    EXPECT_EQ(1u, fsm->RemoveStateDff(r1));
    EXPECT_EQ(0u, fsm->RemoveStateDff(r1));
    EXPECT_EQ(nullptr, fsm->Clock());

    // Deleting the record leaves the register alive.
    fsm->AddStateDff(r1, "RUN");
    delete fsm;
    EXPECT_EQ(0u, top.NumOfFsms());
    EXPECT_EQ(nullptr, r1->GetFsm());
    EXPECT_EQ(r1, top.GetInst(r1->Name()));
}

TEST_F(FsmTest, DeletingThePrimitivesLibraryEmptiesTheRecords)
{
    Netlist top("top", 0);
    Net *d = top.AddNet(new Net("d", 0));
    Fsm *fsm = top.AddFsm(new Fsm("state", 0));
    fsm->AddStateDff(top.Dff(d, d, nullptr, nullptr, 0)->Driver(), "S0");
    fsm->AddStateDff(top.Dffrs(d, d, nullptr, nullptr, 0)->Driver(), "S1");
    // The flip-flops are instances of views in this library, so they go with it, while the record
    // itself stays in the netlist with no registers.
    delete Library::Primitives();
    EXPECT_EQ(0u, top.NumOfInsts());
    EXPECT_EQ(0u, fsm->NumStates());
    EXPECT_EQ(nullptr, fsm->GetStateDffAt(0));
}

// Registers with asynchronous set/reset made from condition and value nets.
class AsyncRegisters {
public:
    // Each object adds a new record and new nets to the same netlist and has no destructor, so a
    // test that wants the record gone deletes fsm itself.
    explicit AsyncRegisters(Netlist &nl) : nl_(nl), fsm(nl.AddFsm(new Fsm("state", 0)))
    {
        d = nl.AddNet(new Net("d", 0));
        clk = nl.AddNet(new Net("clk", 0));
    }
    // Null for both value and cond gives a register without asynchronous logic.
    Instance *Dff(Net *value, Net *cond, const char *code = "S")
    {
        Instance *reg = nl_.Dff(d, clk, value, cond, 0)->Driver();
        fsm->AddStateDff(reg, code);
        return reg;
    }
    Instance *Dffrs(Net *set, Net *reset)
    {
        Instance *reg = nl_.Dffrs(d, clk, set, reset, 0)->Driver();
        fsm->AddStateDff(reg, "S");
        return reg;
    }

    Netlist &nl_;
    Fsm *fsm;
    Net *d;
    Net *clk;
};

TEST_F(FsmTest, HasAsyncReset)
{
    Netlist top("top", 0);
    Net *rst = top.AddNet(new Net("rst", 0));
    Net *rst2 = top.AddNet(new Net("rst2", 0));
    Net *v = top.AddNet(new Net("v", 0));
    Net *nv = top.Inv(v, 0);
    struct {
        const char *what;
        std::vector<std::pair<Net *, Net *>> regs;  // (value, condition)
        unsigned expected;
    } rows[] = {
        {"no registers", {}, 1},
        {"one hot", {{v, rst}, {v, rst}, {nv, rst}}, 1},
        {"two and two", {{v, rst}, {v, rst}, {nv, rst}, {nv, rst}}, 0},
        {"different conditions", {{v, rst}, {v, rst2}}, 0},
        {"missing condition", {{v, rst}, {v, nullptr}}, 0},
    };
    for (auto &row : rows) {
        AsyncRegisters regs(top);
        for (auto &reg : row.regs) regs.Dff(reg.first, reg.second);
        EXPECT_EQ(row.expected, regs.fsm->HasAsyncReset()) << row.what;
        delete regs.fsm;
    }
    // Set/reset registers: the first has one constant side; later ones equal or swapped.
    Net *gnd = top.Gnd();
    AsyncRegisters sr(top);
    // The same net rst sets the first register and resets the second, with the other side tied to
    // ground each time.
    sr.Dffrs(rst, gnd);
    sr.Dffrs(gnd, rst);
    EXPECT_EQ(1u, sr.fsm->HasAsyncReset());
    AsyncRegisters bad(top);
    // Both sides are live nets here, so neither is the constant that the first register needs.
    bad.Dffrs(rst, rst2);
    EXPECT_EQ(0u, bad.fsm->HasAsyncReset());
}

TEST_F(FsmTest, ResetStateAndReset)
{
    Netlist top("top", 0);
    Net *rst = top.AddNet(new Net("rst", 0));
    Net *a = top.AddNet(new Net("a", 0));
    Net *pwr = top.Pwr();
    Net *gnd = top.Gnd();

    // The register whose asynchronous value is 1 under a live condition.
    {
        AsyncRegisters regs(top);
        // The register reset to 0 is added first, so a result taken by position instead of by
        // value would fail.
        regs.Dff(gnd, rst);
        Instance *hot = regs.Dff(pwr, rst);
        EXPECT_EQ(hot, regs.fsm->ResetState(0));
        EXPECT_EQ(rst, regs.fsm->Reset(0));
        delete regs.fsm;
    }
    // Without reset logic: null, or with encodings the all-zero one, else the first.
    {
        AsyncRegisters regs(top);
        Instance *first = regs.Dff(nullptr, nullptr);
        Instance *zero = regs.Dff(nullptr, nullptr);
        first->AddAtt(new Att(" enum_encoding", "01"));
        // The all-zero encoding sits on the second register, which tells it apart from the
        // fallback to the first. The attribute name starts with a space, and adding and removing
        // must spell it the same way.
        zero->AddAtt(new Att(" enum_encoding", "000"));
        EXPECT_EQ(nullptr, regs.fsm->ResetState(0));
        EXPECT_EQ(zero, regs.fsm->ResetState(1));
        zero->RemoveAtt(" enum_encoding");
        EXPECT_EQ(first, regs.fsm->ResetState(1));  // the scan ends at a register without text
        EXPECT_STREQ("01", regs.fsm->GetEnumEncoding(first));
        delete regs.fsm;
    }
    // A synchronous reset: the data input comes from a mux with constant 1 on its second input.
    {
        AsyncRegisters regs(top);
        Net *data = top.Mux(a, pwr, rst, 0);
        // Built directly because the helper ties the data input to d. The asynchronous pins stay
        // null, so the reset can only be found through the mux.
        Instance *reg = top.Dff(data, regs.clk, nullptr, nullptr, 0)->Driver();
        regs.fsm->AddStateDff(reg, "S0");
        EXPECT_EQ(reg, regs.fsm->ResetState(0));
        EXPECT_EQ(rst, regs.fsm->Reset(0));
        delete regs.fsm;
    }
    // Constant 1 on the first input: the reset is the inverter input of the select.
    {
        AsyncRegisters regs(top);
        // When rst is 1, nrst is 0 and the mux passes its first input, the constant 1. The
        // expected reset is therefore rst and not the select net nrst.
        Net *nrst = top.Inv(rst, 0);
        Net *data = top.Mux(pwr, a, nrst, 0);
        Instance *reg = top.Dff(data, regs.clk, nullptr, nullptr, 0)->Driver();
        regs.fsm->AddStateDff(reg, "S0");
        EXPECT_EQ(rst, regs.fsm->Reset(0));
        delete regs.fsm;
    }
}

} // namespace
