// RAM ports in common-subexpression elimination: equal ports of one RAM merge, unless a
// blocking write of their process lies between them; each merge proven equivalent.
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
#include "PortRef.h"
#include "Primitives.h"
#include "Set.h"
#include "RuntimeVariables.h"
#include "TypeRange.h"
#include "database_fixture.h"
#include "netlist_equiv_helpers.h"
#include "ram_helpers.h"

namespace {

using RamCseTest = DatabaseTest;


// Each row builds two reads of one address, runs Cse and counts the read ports left; the netlists
// from before and after are queued and proven together at the end. Neither a different process nor
// a non-blocking write keeps the reads apart. A blocking write does, as the second read must see
// its data, unless the in-place change is switched on.
TEST_F(RamCseTest, ReadsOfOneAddressMergeUnlessABlockingWriteLiesBetween)
{
    struct Row {
        const char *name;
        const char *second_process;
        unsigned write_between;  // 0 none, 1 blocking, 2 non-blocking
        unsigned inplace;        // db_change_inplace_ram_blocking_write_before_read
        // Two reads are built, so 1 means they merged and 2 that both stayed.
        unsigned reads_left;
    } rows[] = {
        {"same process", "p1", 0, 0, 1},
        {"another process", "p2", 0, 0, 1},
        {"a blocking write between", "p1", 1, 0, 2},
        {"a non-blocking write between", "p1", 2, 0, 1},
        {"a blocking write between, changed in place", "p1", 1, 1, 1},
    };
    RamProofs proofs;
    for (const Row &row : rows) {
        RamCase rc(proofs.Next().c_str(), Words(0, 3, 3, 0));
        // Has to follow Next(), which resets the runtime variables and would drop this value.
        RuntimeVariables::SetInt("db_change_inplace_ram_blocking_write_before_read", row.inplace);
        Array *address = AddBusPorts(rc.Top(), "a", 2, DIR_IN);
        // Gives the RAM a write port even in the rows that put none between the reads. It stands
        // before both reads and so does not affect their merging.
        rc.Write(1, "p1", 0, 2, 4);
        rc.Read("p1", 2, 4, nullptr, address);
        // The write between the reads goes to a RAM address of its own inputs.
        if (row.write_between) rc.Write(1, "p1", row.write_between == 1, 2, 4);
        rc.Read(row.second_process, 2, 4, nullptr, address);
        delete address;
        // Cse changes the netlist in place, so the reference for the proof is written first.
        ASSERT_TRUE(proofs.Write(rc.Top(), 0)) << row.name;
        rc.Top()->Cse();
        EXPECT_EQ(CountOfType(rc.Top(), OPER_READ_PORT), row.reads_left) << row.name;
        ASSERT_TRUE(proofs.Write(rc.Top(), 1)) << row.name;
        proofs.Add(row.name);
    }
    std::string log;
    EXPECT_TRUE(proofs.Prove(&log)) << log;
}

// In each row the RAM starts with three ports: two writes and a read, or one write and two reads.
// A merge leaves 2, a refusal 3. The reads use different addresses b and c and can still share a
// port, because the multiplexer passes on just one of them at a time; with different enables they
// stay apart.
TEST_F(RamCseTest, WritesOfOneAddressAndMultiplexedReads)
{
    struct Row {
        const char *name;
        unsigned kind;          // 0 two writes, 1 reads meeting in a multiplexer
        unsigned blocking_mix;  // writes: one blocking, one not
        unsigned wide_mux;      // reads: an OperWideMux instead of one PrimMux per bit
        unsigned other_enable;  // reads: enabled by different nets
        unsigned ports_left;
    } rows[] = {
        {"two writes of one address", 0, 0, 0, 0, 2},  // one write and the read
        {"a blocking and a non-blocking write", 0, 1, 0, 0, 3},
        {"two reads in one multiplexer per bit", 1, 0, 0, 0, 2},
        {"two reads in one wide multiplexer", 1, 0, 1, 0, 2},
        {"two reads of other enables", 1, 0, 0, 1, 3},
    };
    RamProofs proofs;
    for (const Row &row : rows) {
        RamCase rc(proofs.Next().c_str(), Words(0, 3, 3, 0));
        Netlist *t = rc.Top();
        Array *address = AddBusPorts(t, "a", 2, DIR_IN);
        if (row.kind == 0) {
            rc.Write(1, "p1", 0, 2, 4, nullptr, nullptr, address);
            rc.Write(1, "p1", row.blocking_mix, 2, 4, nullptr, nullptr, address);
            rc.Read("p2", 2, 4);
        } else {
            rc.Write(1, "p1", 0, 2, 4);
            // q = s ? ram[b] : ram[c], read by the reads of one enable (or of two).
            Net *s = rc.Input("s");
            // Only r1 gets this enable; r2 is always read under constant 1, so an input here makes
            // the two enables differ.
            Net *enable = row.other_enable ? rc.Input("re") : t->Pwr();
            Array *b = AddBusPorts(t, "b", 2, DIR_IN), *c = AddBusPorts(t, "c", 2, DIR_IN);
            Array *q = AddBusPorts(t, "q", 4, DIR_OUT);
            Array rb(4), rc_out(4);
            // The reads get no output nets from the test: the entries start as null, and after
            // AddReadPort they hold the nets that the multiplexers below connect to.
            for (unsigned i = 0; i < 4; i++) {
                rb.InsertLast(nullptr);
                rc_out.InsertLast(nullptr);
            }
            Instance *r1 = t->AddReadPort(enable, b, &rb, rc.Ram(), 0, rc.Type());
            Instance *r2 = t->AddReadPort(t->Pwr(), c, &rc_out, rc.Ram(), 0, rc.Type());
            // Both reads share a process and the one write is non-blocking, so these rows differ
            // only in the kind of multiplexer and the enable.
            r1->AddAtt(new Att(" PROCESS_ID", "p3"));
            r2->AddAtt(new Att(" PROCESS_ID", "p3"));
            if (row.wide_mux) {
                Array out(4);
                // The data for s = 0 comes first and the data for s = 1 second, matching Input1
                // and Input2 of the single-bit multiplexers in the other branch.
                t->AddWideMux(&rc_out, &rb, s, &out, 0);
                for (unsigned i = 0; i < 4; i++) {
                    // The nets in out are not those of the output port q, so a buffer per bit
                    // carries the result over.
                    Instance *buf = t->AddInst(new Instance(nullptr, PrimBuf::Get(), 0));
                    buf->Connect(PrimBuf::Get()->GetInput(), static_cast<Net *>(out.At(i)));
                    buf->Connect(PrimBuf::Get()->GetOutput(), static_cast<Net *>(q->At(i)));
                }
            } else {
                for (unsigned i = 0; i < 4; i++) {
                    Instance *mux = t->AddInst(new Instance(nullptr, PrimMux::Get(), 0));
                    mux->Connect(PrimMux::Get()->GetInput1(), static_cast<Net *>(rc_out.At(i)));
                    mux->Connect(PrimMux::Get()->GetInput2(), static_cast<Net *>(rb.At(i)));
                    mux->Connect(PrimMux::Get()->GetControl(), s);
                    mux->Connect(PrimMux::Get()->GetOutput(), static_cast<Net *>(q->At(i)));
                }
            }
            delete b;
            delete c;
            delete q;
        }
        delete address;
        ASSERT_TRUE(proofs.Write(t, 0)) << row.name;
        t->Cse();
        // Counts reads and writes alike, so the same check serves both kinds of row.
        EXPECT_EQ(rc.Ram()->NumOfPortRefs(), row.ports_left) << row.name;
        ASSERT_TRUE(proofs.Write(t, 1)) << row.name;
        proofs.Add(row.name);
    }
    std::string log;
    EXPECT_TRUE(proofs.Prove(&log)) << log;
}

// Calls the merge directly to check the logic it builds on the surviving first write: enable = e1
// | e2, data = e2 ? d2 : d1. With e1 = e2 = 1 the second data is stored, as the later write would
// have done; with e1 = 1 and e2 = 0 it is d1. With both 0 the multiplexer still gives d1, but the
// enable is 0 and nothing is written.
TEST_F(RamCseTest, TwoWritesLeaveTheOrOfTheEnablesAndTheSecondDataWins)
{
    RamCase rc("t", Words(0, 3, 3, 0));
    Array *address = AddBusPorts(rc.Top(), "a", 2, DIR_IN);
    Instance *first = rc.Write(1, "p1", 0, 2, 4, nullptr, nullptr, address);
    Instance *second = rc.Write(1, "p1", 0, 2, 4, nullptr, nullptr, address);
    // Taken before the merge, which puts new nets on the control and data inputs of the first
    // write.
    Net *e1 = first->GetControl(), *e2 = second->GetControl();
    Net *d1 = first->GetInput2Net(0), *d2 = second->GetInput2Net(0);
    delete address;
    EXPECT_EQ(rc.Ram()->MergeEquivalentRamPorts(), 1u);
    Instance *enable = first->GetControl()->Driver();
    ASSERT_TRUE(enable && enable->Type() == PRIM_OR);
    EXPECT_EQ(enable->GetInput1(), e1);
    EXPECT_EQ(enable->GetInput2(), e2);
    Instance *data = first->GetInput2Net(0)->Driver();
    ASSERT_TRUE(data && data->Type() == PRIM_MUX);
    EXPECT_EQ(data->GetInput1(), d1);
    EXPECT_EQ(data->GetInput2(), d2);
    EXPECT_EQ(data->GetControl(), e2);
}

// The ports are added as read, write, read, write. The second read merges into the first across
// the non-blocking write, and the remaining three must keep their relative order, since the order
// of reads and writes decides what a blocking write affects.
TEST_F(RamCseTest, MergesKeepTheReferenceOrder)
{
    RamCase rc("t", Words(0, 3, 3, 0));
    Array *address = AddBusPorts(rc.Top(), "a", 2, DIR_IN);
    Instance *first = rc.Read("p1", 2, 4, nullptr, address);
    Instance *write = rc.Write(1, "p1", 0, 2, 4);
    rc.Read("p1", 2, 4, nullptr, address);
    Instance *last = rc.Write(1, "p2", 0, 2, 4);
    delete address;
    EXPECT_EQ(rc.Ram()->MergeEquivalentRamPorts(), 1u);
    std::vector<Instance *> order;
    NetRefIterator iter;
    // Walks the references in their stored order; the instances are compared by pointer, so a port
    // replaced by a new one would fail too.
    for (iter.First(rc.Ram()->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        order.push_back(static_cast<PortRef *>(item->Key())->GetInst());
    }
    EXPECT_EQ(order, (std::vector<Instance *>{first, write, last}));
}

}  // namespace
