// Deep logic does not deepen the stack: chains of 100,000 gates and of 100,000 multiplexers,
// in a shuffled instance order, go through every pass and every deep net walk, with both
// settings of the work-list switch.
#include <string>

#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "Primitives.h"
#include "Set.h"
#include "database_fixture.h"
#include "random_netlist_helpers.h"

namespace {

using DeepLogicTest = DatabaseTest;

const unsigned kDepth = 100000;

Net *ChainEnd(Netlist *n)
{
    Port *out = n->GetPort("out0");
    return out ? out->GetNet() : nullptr;
}

TEST_F(DeepLogicTest, LongChainsPassEveryPass)
{
    for (unsigned iterative = 0; iterative < 2; iterative++) {
        for (unsigned mux = 0; mux < 2; mux++) {
            Libset::Reset();
            RuntimeVariables::Reset();
            RuntimeVariables::SetInt("db_use_iterative_algorithms", iterative);
            RandomNetlistShape shape;
            shape.seed = 11 + mux;
            shape.cells = 50;
            shape.outputs = 2;
            shape.chain = kDepth;
            shape.mux_chain = mux;
            std::string name = std::string("deep") + (mux ? "_mux" : "_gates") + (iterative ? "_iter" : "");
            Netlist *n = BuildRandomNetlist(name.c_str(), shape);
            Net *end = ChainEnd(n);
            ASSERT_NE(nullptr, end);
            // The deep walks of a net.
            Set visited(POINTER_HASH);
            Set not_found(POINTER_HASH);
            EXPECT_EQ(0u, end->DependsOn(nullptr, &visited, 0, &not_found)) << name;
            Net *gnd = nullptr, *pwr = nullptr;
            EXPECT_NE(nullptr, end->Simplify(&gnd, &pwr)) << name;
            EXPECT_EQ(0u, end->CheckDrivers(1)) << name;
            if (end->Driver()) {
                Set cascade(POINTER_HASH);
                end->Driver()->HasCascadeLoop(end->Driver()->Type(), &cascade);
            }
            // Every pass.
            n->RemoveDanglingLogic(0);
            n->RemoveDanglingLogic(1);
            n->OptimizeInstances();
            n->Cse();
            n->PostElaborationOptimize();
            EXPECT_EQ(0u, n->CheckConnectivity(1)) << name;
            EXPECT_GT(n->NumOfInsts(), 0u) << name;
        }
    }
}

}  // namespace
