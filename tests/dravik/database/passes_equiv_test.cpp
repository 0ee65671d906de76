// The netlist passes keep the function: seeded random netlists and hand-built ones are
// written before and after each pass and proven equal by Yosys, in one batched run; a
// result changed on purpose is reported as different.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Cell.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "Primitives.h"
#include "RuntimeVariables.h"
#include "netlist_equiv_helpers.h"
#include "random_netlist_helpers.h"

namespace {

struct PassCase {
    const char *name;
    std::vector<std::pair<const char *, int>> settings;  // runtime variables for the pass
    std::function<void(Netlist *)> pass;
    unsigned sequential;  // the random netlists hold registers
    unsigned init_undef;  // registers may go: prove from an undefined start
};

class PassesEquivTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDatabaseForTest(); }
    void TearDown() override { ResetDatabaseForTest(); }

    // Writes the netlist, runs the pass, writes it again and queues the proof.
    void Queue(const PassCase &c, Netlist *top, const std::string &name, unsigned sequential, unsigned init_undef)
    {
        std::string before = _dir.File(name + "_before.v");
        std::string after = _dir.File(name + "_after.v");
        ASSERT_TRUE(WriteVerilog(top, before, 1)) << name;
        std::vector<unsigned> saved;
        for (auto [var, value] : c.settings) {
            saved.push_back(RuntimeVariables::GetInt(var));
            RuntimeVariables::SetInt(var, (unsigned)value);
        }
        c.pass(top);
        for (size_t i = 0; i < c.settings.size(); i++) RuntimeVariables::SetInt(c.settings[i].first, saved[i]);
        ASSERT_TRUE(WriteVerilog(top, after, 1)) << name;
        EquivCase proof{name, before, after, top->Owner()->Name(), sequential ? 6u : 0u};
        proof.strict_x = !init_undef;
        proof.init_undef = init_undef;
        _proofs.push_back(proof);
    }

    void QueueRandom(const PassCase &c, unsigned seeds)
    {
        for (unsigned seed = 1; seed <= seeds; seed++) {
            RandomNetlistShape shape;
            shape.seed = seed * 7919 + (unsigned)_proofs.size();
            shape.cells = 60 + 20 * seed;
            shape.sequential = c.sequential;
            shape.chain = seed == 2 ? 40 : 0;
            shape.mux_chain = seed == 3;
            shape.buses = 6;
            std::string name = std::string("r_") + c.name + "_" + std::to_string(seed);
            Netlist *top = BuildRandomNetlist(name.c_str(), shape);
            Queue(c, top, name, c.sequential, c.init_undef);
        }
    }

    ToolDir _dir;
    std::vector<EquivCase> _proofs;
};

const std::vector<PassCase> &Passes()
{
    static const std::vector<PassCase> passes = {
        {"post_comb", {}, [](Netlist *n) { n->PostElaborationOptimize(); }, 0, 0},
        {"post_seq", {{"db_infer_set_reset_registers", 0}}, [](Netlist *n) { n->PostElaborationOptimize(); }, 1, 0},
        {"post_defaults_seq", {}, [](Netlist *n) { n->PostElaborationOptimize(); }, 1, 0},
        {"post_setreset", {{"db_infer_set_reset_registers", 1}}, [](Netlist *n) { n->PostElaborationOptimize(); }, 1, 0},
        {"post_cascade", {{"db_merge_cascaded_muxes", 1}}, [](Netlist *n) { n->PostElaborationOptimize(); }, 1, 0},
        {"post_wide",
         {{"db_infer_wide_operators", 1}, {"db_infer_wide_operators_post_elaboration", 1}},
         [](Netlist *n) { n->PostElaborationOptimize(); }, 1, 0},
        {"post_constreg", {{"db_optimize_register_driven_by_constant", 1}},
         [](Netlist *n) { n->PostElaborationOptimize(); }, 1, 1},
        {"optimize", {}, [](Netlist *n) { n->OptimizeInstances(); }, 1, 0},
        {"cse", {}, [](Netlist *n) { n->Cse(); }, 1, 0},
        {"dangling_local", {}, [](Netlist *n) { n->RemoveDanglingLogic(0); }, 1, 0},
        {"dangling_roots", {}, [](Netlist *n) { n->RemoveDanglingLogic(1); }, 1, 0},
    };
    return passes;
}

TEST_F(PassesEquivTest, EveryPassKeepsTheFunctionOfRandomNetlists)
{
    for (const PassCase &c : Passes()) QueueRandom(c, 3);
    // The same proofs with the work-list forms of the deep walks.
    RuntimeVariables::SetInt("db_use_iterative_algorithms", 1);
    QueueRandom(Passes()[1], 2);
    QueueRandom(Passes()[5], 2);
    RuntimeVariables::SetInt("db_use_iterative_algorithms", 0);
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, _proofs, &log)) << log;
}

// Passes that keep every register of random sequential netlists keep the function in every
// reachable state, not only for a bounded number of cycles: proven by temporal induction.
TEST_F(PassesEquivTest, PassesKeepingTheRegistersAreEqualInEveryReachableState)
{
    const std::vector<PassCase> &passes = Passes();
    for (const char *name : {"post_seq", "optimize", "dangling_local"}) {
        for (const PassCase &c : passes)
            if (std::string(c.name) == name) QueueRandom(c, 2);
    }
    for (EquivCase &proof : _proofs) {
        proof.induction = true;
        proof.registers_by_name = true;
        proof.steps = 4;
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, _proofs, &log)) << log;
}

// The proof notices a difference: one gate of an optimised result turned into another.
TEST_F(PassesEquivTest, ChangedGateOfAnOptimisedResultIsNotEquivalent)
{
    RandomNetlistShape shape;
    shape.seed = 5;
    shape.sequential = 0;
    shape.operators = 0;
    Netlist *top = BuildRandomNetlist("mutated", shape);
    std::string before = _dir.File("mutated_before.v");
    ASSERT_TRUE(WriteVerilog(top, before, 1));
    top->PostElaborationOptimize();
    // A two-input gate that drives an output port directly.
    Instance *victim = nullptr;
    InstTableIterator inst_iter;
    for (inst_iter.First(top->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        unsigned type = inst->Type();
        if ((type == PRIM_AND || type == PRIM_OR) && inst->GetOutput() && inst->GetOutput()->NumOfPorts()) {
            victim = inst;
            break;
        }
    }
    ASSERT_NE(nullptr, victim);
    victim->ReplaceView(victim->Type() == PRIM_AND ? static_cast<Netlist *>(PrimOr::Get()) : PrimAnd::Get(), 1, 0);
    std::string after = _dir.File("mutated_after.v");
    ASSERT_TRUE(WriteVerilog(top, after, 1));
    EquivCase proof{"mutated", before, after, "mutated", 0};
    proof.strict_x = true;
    std::string log;
    EXPECT_FALSE(ProveEquivalent(_dir, {proof}, &log));
    // The structural proof by signal names notices it as well.
    EquivCase by_name = proof;
    by_name.induction = true;
    by_name.registers_by_name = true;
    by_name.steps = 4;
    EXPECT_FALSE(ProveEquivalent(_dir, {by_name}, &log));
}

} // namespace
