// Clocks of properties gated by an iff condition, in the netlist RTL elaboration builds: a
// latch of the condition, open while the clock is low, AND-ed with the clock; the AND is
// marked as a gated clock (the writer drops that attribute, so the netlist is read here) and
// drives the edge cell of the property.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Instance.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "VeriModule.h"
#include "lex_helpers.h"
#include "veri_file.h"

namespace {

constexpr unsigned kSvaPosedge = 87;

class SvaGatedClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetReader();
        _ignored = RuntimeVariables::GetInt("veri_ignore_assertion_statements");
        RuntimeVariables::SetInt("veri_ignore_assertion_statements", 0);
        // Concurrent assertions are refused unless that error is lowered.
        MessagePrinter::SetTypeOfId("VERI-9009", MESSAGE_WARNING);
    }
    void TearDown() override
    {
        MessagePrinter::ClearTypeOfId("VERI-9009");
        RuntimeVariables::SetInt("veri_ignore_assertion_statements", _ignored);
        ResetReader();
    }

    // The top netlist of the module around the items, or null.
    Netlist *Elaborate(const std::string &items)
    {
        MessageCollector collector;
        const std::string path = WriteTempFile(
            "sva_gated_clock.sv",
            "module t(input c, input a, input b, output reg y);\n  always @(posedge c) y <= a;\n  " + items +
                "\nendmodule\n");
        if (!veri_file::Analyze(path.c_str(), SYSTEM_VERILOG, "work", 1)) return nullptr;
        if (!veri_file::ElaborateTopUnit("t", nullptr, nullptr)) return nullptr;
        _messages = collector.Take();
        return VeriModule::LastTopNetlist();
    }

    static std::vector<Instance *> Instances(const Netlist *netlist)
    {
        std::vector<Instance *> all;
        InstTableIterator inst_iter;
        for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next())
            all.push_back(static_cast<Instance *>(const_cast<void *>(item->Value())));
        return all;
    }

    // Whether an instance of the type reads the net on any port.
    static bool IsReadBy(const Netlist *netlist, const Net *net, unsigned type)
    {
        for (Instance *inst : Instances(netlist))
            if (inst->Type() == type && (inst->GetInput() == net || inst->GetInput1() == net || inst->GetInput2() == net))
                return true;
        return false;
    }

    std::vector<std::string> _messages;

private:
    int _ignored = 1;
};

TEST_F(SvaGatedClock, IffGatesTheClockThroughAMarkedAnd)
{
    struct Case {
        const char *items;
        unsigned gated;  // ANDs marked as gated clocks
    } cases[] = {
        {"assert property (@(posedge c iff b) a);", 1},
        {"assert property (@(posedge c) $rose(a, @(posedge c iff b)));", 1},
        {"assert property (@(posedge c iff b) a);\n  cover property (@(posedge c iff a) b);", 2},
        {"assert property (@(posedge c) a);", 0},
        // An AND of the clock the design builds is not a gated clock.
        {"assert property (@(posedge c) a |-> (c & b));", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items);
        ResetReader();
        Netlist *top = Elaborate(c.items);
        ASSERT_NE(top, nullptr);
        Net *clock = top->GetNet("c");
        ASSERT_NE(clock, nullptr);
        unsigned gated = 0;
        for (Instance *gate : Instances(top)) {
            const char *kind = gate->GetAttValue(" GATE_TYPE");
            if (!kind) continue;
            gated++;
            EXPECT_STREQ(kind, "gated_clock");
            ASSERT_EQ(gate->Type(), (unsigned)PRIM_AND);
            // One input is the clock, the other a latch of the condition open while it is low.
            Net *other = gate->GetInput1() == clock ? gate->GetInput2() : gate->GetInput1();
            EXPECT_TRUE(gate->GetInput1() == clock || gate->GetInput2() == clock);
            Instance *latch = other ? other->Driver() : nullptr;
            ASSERT_NE(latch, nullptr);
            EXPECT_TRUE(latch->Type() == PRIM_DLATCH || latch->Type() == PRIM_DLATCHRS) << latch->Type();
            Instance *open = latch->GetControl() ? latch->GetControl()->Driver() : nullptr;
            ASSERT_NE(open, nullptr);
            EXPECT_EQ(open->Type(), (unsigned)PRIM_INV);
            EXPECT_EQ(open->GetInput(), clock);
            const Net *condition = latch->GetInput();
            EXPECT_TRUE(condition == top->GetNet("a") || condition == top->GetNet("b"));
            EXPECT_TRUE(IsReadBy(top, gate->GetOutput(), kSvaPosedge));
        }
        EXPECT_EQ(gated, c.gated);
    }
}

} // namespace
