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
#include "Set.h"
#include "RuntimeVariables.h"
#include "TypeRange.h"
#include "database_fixture.h"
#include "equiv_helpers.h"
#include "ram_helpers.h"

namespace {

using RamCseTest = DatabaseTest;

unsigned Count(const Netlist *n, unsigned type)
{
    unsigned count = 0;
    MapIterator iter;
    for (iter.First(n->GetInsts()); MapItem *item = iter.Item(); iter.Next()) {
        count += static_cast<Instance *>(item->Value())->Type() == type;
    }
    return count;
}

TEST_F(RamCseTest, ReadsOfOneAddressMergeUnlessABlockingWriteLiesBetween)
{
    struct Row {
        const char *name;
        const char *second_process;
        unsigned write_between;  // 0 none, 1 blocking, 2 non-blocking
        unsigned inplace;        // db_change_inplace_ram_blocking_write_before_read
        unsigned reads_left;
    } rows[] = {
        {"same process", "p1", 0, 0, 1},
        {"another process", "p2", 0, 0, 1},
        {"a blocking write between", "p1", 1, 0, 2},
        {"a non-blocking write between", "p1", 2, 0, 1},
        {"a blocking write between, changed in place", "p1", 1, 1, 1},
    };
    ToolDir dir;
    std::vector<EquivCase> cases;
    for (const Row &row : rows) {
        Libset::Reset();
        RuntimeVariables::Reset();
        InlinePorts();
        RuntimeVariables::SetInt("db_change_inplace_ram_blocking_write_before_read", row.inplace);
        std::string top = "reads_" + std::to_string(cases.size());
        RamCase rc(top.c_str(), Words(0, 3, 3, 0));
        Array *address = AddBusPorts(rc.Top(), "a", 2, DIR_IN);
        rc.Write(1, "p1", 0, 2, 4);
        rc.Read("p1", 2, 4, nullptr, address);
        // The write between the reads goes to a RAM address of its own inputs.
        if (row.write_between) rc.Write(1, "p1", row.write_between == 1, 2, 4);
        rc.Read(row.second_process, 2, 4, nullptr, address);
        delete address;
        std::string before = dir.File(top + "_before.v"), after = dir.File(top + "_after.v");
        ASSERT_TRUE(WriteVerilog(rc.Top(), before, 1)) << row.name;
        rc.Top()->Cse();
        EXPECT_EQ(Count(rc.Top(), OPER_READ_PORT), row.reads_left) << row.name;
        ASSERT_TRUE(WriteVerilog(rc.Top(), after, 1)) << row.name;
        // With the change in place the writer forwards nothing: the read results differ
        // from the RTL of a blocking write, so that row is only checked by its shape.
        if (!row.inplace) cases.push_back({row.name, before, after, top, 4});
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, cases, &log)) << log;
}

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
    SetIterator iter;
    for (iter.First(rc.Ram()->GetPortRefs()); SetItem *item = iter.Item(); iter.Next()) {
        order.push_back(static_cast<PortRef *>(item->Key())->GetInst());
    }
    EXPECT_EQ(order, (std::vector<Instance *>{first, write, last}));
}

}  // namespace
