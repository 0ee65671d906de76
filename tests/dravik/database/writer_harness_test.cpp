// The equivalence harness itself: it must accept equal forms and reject a netlist with one
// operator changed, for proofs, bounded sequential checks and exhaustive simulation.
#include <gtest/gtest.h>
#include <string>

#include "Array.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "netlist_equiv_helpers.h"

namespace {

// Builds small netlists in the global database, writes each to files in a tool directory and hands
// the file paths to the checking helpers. The netlist tests first expect a pair of files from the
// same netlist to pass, then make one side differ, by a second netlist or by editing the written
// text, and expect failure. That order matters: the rejection means something because the same
// check has just accepted the unedited form. The last test feeds hand-written text to the tool
// checks instead.
class HarnessTest : public ::testing::Test {
protected:
    // The database outlives a test, so it is reset on both sides: a test starts without earlier
    // netlists and leaves its own tops to the reset instead of deleting them.
    void SetUp() override { ResetDatabaseForTest(); }
    void TearDown() override { ResetDatabaseForTest(); }

    // A top with y = a <gate> b, built from one primitive of the database.
    Netlist *GateTop(const char *name, unsigned use_or)
    {
        Netlist *top = NewUserNetlist(name);
        Net *a = AddScalarPort(top, "a", DIR_IN);
        Net *b = AddScalarPort(top, "b", DIR_IN);
        Net *y = use_or ? top->Or(a, b, 0) : top->And(a, b, 0);
        y->ConnectPort(top->AddPort(new Port("y", DIR_OUT, 0)));
        return top;
    }

    // Replaces the first occurrence of from by to in the file; false when absent.
    static bool Mutate(const std::string &path, const std::string &from, const std::string &to)
    {
        std::string text = ReadFile(path);
        size_t at = text.find(from);
        // Callers assert on this result. If the writer's wording changes and the pattern is gone,
        // the test stops here rather than checking an unedited file.
        if (at == std::string::npos) return false;
        text.replace(at, from.size(), to);
        return WriteFile(path, text);
    }

    // GoogleTest makes a new fixture object per test, so each test has its own ToolDir even where
    // file names such as gold.v repeat.
    ToolDir _dir;
};

TEST_F(HarnessTest, ProofRejectsADifferentGateAndAcceptsTheSame)
{
    Netlist *and_top = GateTop("g", 0);
    std::string gold = _dir.File("and.v"), same = _dir.File("and2.v"), wrong = _dir.File("or.v");
    ASSERT_TRUE(WriteVerilog(and_top, gold, 1));
    ASSERT_TRUE(WriteVerilog(and_top, same, 0));
    // Both AND files are on disk by now and and_top is not used again. The OR top reuses the name
    // g because a proof case gives one top name for both files.
    ResetDatabaseForTest();
    ASSERT_TRUE(WriteVerilog(GateTop("g", 1), wrong, 1));
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, {{"same", gold, same, "g", 0}}, &log)) << log;
    EXPECT_FALSE(ProveEquivalent(_dir, {{"wrong", gold, wrong, "g", 0}}, &log));
    // A batch fails when any one of its proofs fails.
    EXPECT_FALSE(ProveEquivalent(_dir, {{"same", gold, same, "g", 0}, {"wrong", gold, wrong, "g", 0}}, &log));
    // The batch log must name the failing case, not just report that something failed.
    EXPECT_NE(log.find("CASE wrong"), std::string::npos) << log;
}

TEST_F(HarnessTest, MutatedOperatorBodiesAreCaught)
{
    struct Row {
        const char *what;
        const char *from;
        const char *to;
    };
    // One operator of the written gate level changed, in three kinds of check.
    Netlist *top = NewUserNetlist("m");
    Array *a = AddBusPorts(top, "a", 3, DIR_IN);
    Array *b = AddBusPorts(top, "b", 3, DIR_IN);
    Net *ci = AddScalarPort(top, "ci", DIR_IN);
    Array sum;
    Net *cout = nullptr;
    top->AddAdder(ci, a, b, &sum, &cout, 0);
    // Each sum bit gets an output port, s0 for the first. cout gets none, so a fault has to show
    // in the sum bits.
    for (unsigned i = 0; i < sum.Size(); i++) {
        std::string name = std::string("s") + std::to_string(i);
        static_cast<Net *>(sum.At(i))->ConnectPort(top->AddPort(new Port(name.c_str(), DIR_OUT, 0)));
    }
    // Frees just the arrays; the nets they listed stay in top, which is written below.
    delete a;
    delete b;
    std::string gold = _dir.File("gold.v"), gate = _dir.File("gate.v");
    ASSERT_TRUE(WriteVerilog(top, gold, 1));
    // With a = 0, b = 0 and cin = 1 the original statement gives o = 1, the edited one o = 0. The
    // second row relies on the generated net name n2, so a change in net numbering trips the
    // Mutate assertion.
    const Row rows[] = {{"full adder sum", "assign {cout, o} = a + b + cin;", "assign {cout, o} = a + b;"},
                        {"carry chain", ".cin(n2)", ".cin(1'b0)"}};
    for (const Row &row : rows) {
        // Written afresh for each row, so the previous row's edit is gone and one change at a time
        // is tested.
        ASSERT_TRUE(WriteVerilog(top, gate, 0));
        std::string log;
        EXPECT_TRUE(ProveEquivalent(_dir, {{"ok", gold, gate, "m", 0}}, &log)) << row.what << log;
        EXPECT_TRUE(SimulationEqual(_dir, top, gold, gate, &log)) << row.what << log;
        ASSERT_TRUE(Mutate(gate, row.from, row.to)) << row.what;
        EXPECT_FALSE(ProveEquivalent(_dir, {{"bad", gold, gate, "m", 0}}, &log)) << row.what;
        EXPECT_FALSE(SimulationEqual(_dir, top, gold, gate, &log)) << row.what;
    }
}

TEST_F(HarnessTest, SequentialCheckCatchesAFlippedRegisterInput)
{
    Netlist *top = NewUserNetlist("r");
    Array *d = AddBusPorts(top, "d", 2, DIR_IN);
    Array *z = AddBusPorts(top, "z", 2, DIR_IN);
    Net *clk = AddScalarPort(top, "clk", DIR_IN);
    Array q;
    top->AddWideDff(d, z, z, clk, &q, 0);
    for (unsigned i = 0; i < q.Size(); i++) {
        std::string name = std::string("q") + std::to_string(i);
        static_cast<Net *>(q.At(i))->ConnectPort(top->AddPort(new Port(name.c_str(), DIR_OUT, 0)));
    }
    delete d;
    delete z;
    std::string gold = _dir.File("gold.v"), gate = _dir.File("gate.v");
    ASSERT_TRUE(WriteVerilog(top, gold, 1));
    ASSERT_TRUE(WriteVerilog(top, gate, 0));
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, {{"ok", gold, gate, "r", 4}}, &log)) << log;
    // A d of 0 now loads 1. The difference reaches q through the register, after a clock edge,
    // hence the nonzero last field in these cases where the combinational ones pass 0.
    ASSERT_TRUE(Mutate(gate, "else q <= d;", "else q <= !d;"));
    EXPECT_FALSE(ProveEquivalent(_dir, {{"bad", gold, gate, "r", 4}}, &log));
}

TEST_F(HarnessTest, ToolChecksRejectBrokenText)
{
    std::string broken = _dir.File("broken.v");
    // The syntax is valid; what fails is finding a definition for undefined_cell.
    ASSERT_TRUE(WriteFile(broken, "module t (a); input a; undefined_cell u (.x(a)); endmodule\n"));
    std::string log;
    EXPECT_FALSE(YosysHierarchyOk(_dir, broken, "t", &log));
    EXPECT_FALSE(IcarusCompiles(_dir, {broken}, &log));
    // Overwrites the same file with a correct module. Without this half, checks that reject
    // everything, for instance because a tool cannot run, would pass the test.
    ASSERT_TRUE(WriteFile(broken, "module t (a); input a; wire b = a; endmodule\n"));
    EXPECT_TRUE(YosysHierarchyOk(_dir, broken, "t", &log)) << log;
    EXPECT_TRUE(IcarusCompiles(_dir, {broken}, &log)) << log;
}

} // namespace
