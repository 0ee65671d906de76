// Blocking RAM writes inside a process: a later read of the process sees them, later
// blocking writes are taken over, and the marks go; the netlist written before (where the
// writer forwards the blocking writes) and after the pass is proven equivalent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "TypeRange.h"
#include "database_fixture.h"
#include "netlist_equiv_helpers.h"
#include "ram_helpers.h"

namespace {

using RamBlockingTest = DatabaseTest;

// The net on output bit 'bit' of the outputs of read number 'read' (forwarding may give
// the output port another net).
Net *Q(Netlist *t, unsigned read, unsigned bit)
{
    Port *port = t->GetPort((std::string("q") + std::to_string(read) + "[" + std::to_string(bit) + "]").c_str());
    return port ? port->GetNet() : nullptr;
}


Array *Constant(Netlist *t, unsigned value, unsigned width)
{
    Array *bits = new Array(width);
    for (unsigned i = width; i-- > 0;) bits->InsertLast((value >> i) & 1 ? t->Pwr() : t->Gnd());
    return bits;
}

TEST_F(RamBlockingTest, AReadAfterABlockingWriteOfItsProcessSeesIt)
{
    struct Row {
        const char *name;
        unsigned read_first;      // the read comes before the write
        const char *read_process;
        unsigned forwarded;
    } rows[] = {
        {"read after the write", 0, "p1", 1},
        {"read before the write", 1, "p1", 0},
        {"read of another process", 0, "p2", 0},
    };
    for (const Row &row : rows) {
        Libset::Reset();
        RamCase rc("t", Words(0, 3, 3, 0));
        Instance *read = row.read_first ? rc.Read(row.read_process, 2, 4) : nullptr;
        Instance *write = rc.Write(1, "p1", 1, 2, 4);
        if (!read) read = rc.Read(row.read_process, 2, 4);
        Netlist *t = rc.Top();
        t->ChangeInplaceRamBlockingWrites();
        EXPECT_FALSE(write->IsRamWritePortImmediateUpdate()) << row.name;
        unsigned q_index = row.read_first ? 0 : 1;
        for (unsigned bit = 0; bit < 4; bit++) {
            Instance *driver = Q(t, q_index, bit)->Driver();
            ASSERT_NE(driver, nullptr) << row.name;
            if (!row.forwarded) {
                EXPECT_EQ(driver, read) << row.name;
                continue;
            }
            // q = (a == b and the enables) ? x : RAM
            ASSERT_EQ(driver->Type(), (unsigned)PRIM_MUX) << row.name << " bit " << bit;
            EXPECT_EQ(driver->GetInput2(), t->GetNet((std::string("wd0_") + std::to_string(bit)).c_str())) << row.name;
            EXPECT_EQ(driver->GetInput1()->Driver(), read) << row.name;
            Instance *condition = driver->GetControl()->Driver();
            ASSERT_NE(condition, nullptr);
            EXPECT_EQ(condition->Type(), (unsigned)PRIM_AND) << row.name;
        }
        // One address comparison per bit (two address positions); CSE merges them later.
        EXPECT_EQ(CountOfType(t, PRIM_XNOR), row.forwarded ? 8u : 0u) << row.name;
    }
}

TEST_F(RamBlockingTest, ConstantAddressesAndEqualAddresses)
{
    // Writes to the constant addresses 3 and 5 are never combined; a read of 5 sees only
    // the write to 5, under its enable alone.
    RamCase rc("t", Words(0, 7, 1, 0));
    Netlist *t = rc.Top();
    Array *three = Constant(t, 3, 3), *five = Constant(t, 5, 3);
    Instance *w3 = rc.Write(1, "p1", 1, 3, 2, nullptr, nullptr, three);
    Instance *w5 = rc.Write(1, "p1", 1, 3, 2, nullptr, nullptr, five);
    Instance *read = rc.Read("p1", 3, 2, nullptr, five);
    Net *d3 = w3->GetInput2Net(0);
    t->ChangeInplaceRamBlockingWrites();
    EXPECT_EQ(w3->GetInput2Net(0), d3);
    EXPECT_EQ(CountOfType(t, PRIM_XNOR), 0u);
    Instance *mux = Q(t, 2, 1)->Driver();  // the most significant output bit
    ASSERT_TRUE(mux && mux->Type() == PRIM_MUX);
    EXPECT_EQ(mux->GetInput2(), w5->GetInput2Net(0));
    EXPECT_EQ(mux->GetInput1()->Driver(), read);
    // The enables of the write and the read (constant 1).
    Instance *condition = mux->GetControl()->Driver();
    ASSERT_TRUE(condition && condition->Type() == PRIM_AND);
    EXPECT_EQ(condition->GetInput1(), w5->GetControl());
    delete three;
    delete five;

    // Two writes to one address a: the first takes over the second under the enables only.
    Libset::Reset();
    RamCase same("t", Words(0, 3, 1, 0));
    Array *a = AddBusPorts(same.Top(), "a", 2, DIR_IN);
    Instance *first = same.Write(1, "p1", 1, 2, 2, nullptr, nullptr, a);
    Instance *second = same.Write(1, "p1", 1, 2, 2, nullptr, nullptr, a);
    same.Top()->ChangeInplaceRamBlockingWrites();
    Instance *taken = first->GetInput2Net(1)->Driver();
    ASSERT_TRUE(taken && taken->Type() == PRIM_MUX);
    EXPECT_EQ(taken->GetInput2(), second->GetInput2Net(1));
    EXPECT_EQ(CountOfType(same.Top(), PRIM_XNOR), 0u);
    delete a;
}

TEST_F(RamBlockingTest, AfterThePassOnlySharedVariableWritesUpdateAtOnce)
{
    RamCase rc("t", Words(0, 3, 3, 0));
    Instance *blocking = rc.Write(1, "p1", 1, 2, 4);
    Instance *shared = rc.Write(1, "p1", 0, 2, 4);
    shared->AddAtt(new Att(" SHARED_VARIABLE", "1"));
    shared->SetRamWritePortImmediateUpdate();
    EXPECT_EQ(shared->GetAtt(" BLOCKING"), nullptr);
    rc.Read("p1", 2, 4);
    EXPECT_TRUE(blocking->IsRamWritePortImmediateUpdate());
    rc.Top()->ChangeInplaceRamBlockingWrites();
    EXPECT_FALSE(blocking->IsRamWritePortImmediateUpdate());
    EXPECT_TRUE(shared->IsRamWritePortImmediateUpdate());
}

// The pass keeps the function: the writer forwards the marked writes before it, the logic
// of the pass does after it.
TEST_F(RamBlockingTest, ThePassKeepsTheFunction)
{
    struct Row {
        const char *name;
        void (*build)(RamCase &);
    } rows[] = {
        {"write then read", [](RamCase &rc) {
             rc.Write(1, "p1", 1, 2, 4);
             rc.Read("p1", 2, 4);
         }},
        {"two writes, reads between and after", [](RamCase &rc) {
             rc.Write(1, "p1", 1, 2, 4);
             rc.Read("p1", 2, 4);
             rc.Write(1, "p1", 1, 2, 4);
             rc.Read("p1", 2, 4);
             rc.Read("p2", 2, 4);
         }},
        {"constant addresses 3 and 1, a variable read", [](RamCase &rc) {
             Array *three = Constant(rc.Top(), 3, 2), *one = Constant(rc.Top(), 1, 2);
             rc.Write(1, "p1", 1, 2, 4, nullptr, nullptr, three);
             rc.Write(1, "p1", 1, 2, 4, nullptr, nullptr, one);
             rc.Read("p1", 2, 4);
             delete three;
             delete one;
         }},
        {"unclocked blocking writes", [](RamCase &rc) {
             rc.Write(0, "p1", 1, 2, 4);
             rc.Write(0, "p1", 1, 2, 4);
             rc.Read("p1", 2, 4);
         }},
    };
    RamProofs proofs;
    for (const Row &row : rows) {
        RamCase rc(proofs.Next().c_str(), Words(0, 3, 3, 0));
        row.build(rc);
        ASSERT_TRUE(proofs.Write(rc.Top(), 0)) << row.name;
        rc.Top()->ChangeInplaceRamBlockingWrites();
        ASSERT_TRUE(proofs.Write(rc.Top(), 1)) << row.name;
        proofs.Add(row.name);
    }
    std::string log;
    EXPECT_TRUE(proofs.Prove(&log)) << log;
}

// A read whose bits cannot all be forwarded (its address is longer than the write's) is
// left alone, and the write keeps its mark: blasting still forwards it, so blasting with
// and without the pass gives the same function.
TEST_F(RamBlockingTest, AReadThatCannotBeForwardedWholeKeepsItsWriteBlocking)
{
    ToolDir dir;
    std::vector<EquivCase> cases;
    std::string files[2];
    for (unsigned pass = 0; pass < 2; pass++) {
        Libset::Reset();
        RamCase rc("keep", Words(0, 3, 3, 0));
        Instance *write = rc.Write(1, "p1", 1, 2, 4);
        Instance *read = rc.Read("p1", 5, 1);
        unsigned nets = rc.Top()->NumOfNets(), insts = rc.Top()->NumOfInsts();
        if (pass) {
            rc.Top()->ChangeInplaceRamBlockingWrites();
            EXPECT_TRUE(write->IsRamWritePortImmediateUpdate());
            EXPECT_EQ(Q(rc.Top(), 1, 0)->Driver(), read);
            EXPECT_EQ(rc.Top()->NumOfNets(), nets);
            EXPECT_EQ(rc.Top()->NumOfInsts(), insts);
        }
        ASSERT_EQ(rc.Ram()->BlastRamNet(), 1u);
        files[pass] = dir.File(std::string(pass ? "after" : "before") + ".v");
        ASSERT_TRUE(WriteVerilog(rc.Top(), files[pass], 1));
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, {{"kept blocking", files[0], files[1], "keep", 4}}, &log)) << log;
}

}  // namespace
