// Merging values under a select net: multiplexers and what they fold into, containers
// element by element, and the fold into flip-flops made earlier, proven by Yosys against the
// always block it stands for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "lex_helpers.h"
#include "rtl_helpers.h"

namespace {

// Calls VeriValue::MergeUnderCondition(select, value for 0, value for 1, operator) and checks the
// value it returns together with the cells it leaves in the top netlist. The tests go from
// selections that need no multiplexer, through containers, to merges into existing flip-flops,
// where Yosys compares the netlist with an always block. HoldingRegisters supplies those
// flip-flops with data inputs fed by their own outputs, so that a merge finds an old value to
// keep. Settings in RuntimeVariables outlast a single merge, so the tests put them back to 0 after
// use.
class RtlMergeTest : public RtlFixture {
protected:
    // Tests pass copies into a merge and afterwards delete only its result, so the original stays
    // usable for comparing nets.
    static VeriNonConstVal *Copy(const VeriNonConstVal *v) { return static_cast<VeriNonConstVal *>(v->Copy()); }
    Net *Scalar(const char *name) { return AddScalarPort(Top(), name, DIR_IN); }

    // Four flip-flops clocked by c that hold their value (bit level or one word-level cell).
    VeriNonConstVal *HoldingRegisters(Net *c, unsigned wide)
    {
        // In the wide branch nothing here inserts into q: AddWideDff fills it with the output
        // nets. The other branch inserts them itself.
        Array *q = new Array(4);
        if (wide) {
            Array d(4), values(4), conditions(4);
            for (unsigned i = 0; i < 4; i++) {
                // Placeholder data nets: the outputs that should feed the inputs do not exist
                // until the cell is made, so the loop below rewires them.
                d.InsertLast(Signal("hold" + std::to_string(i)));
                values.InsertLast(Top()->X());
                // A condition tied to ground never loads its x value, so these registers start
                // without any asynchronous control.
                conditions.InsertLast(Top()->Gnd());
            }
            Instance *ff = Top()->AddWideDff(&d, &values, &conditions, c, q, 0);
            for (unsigned b = 0; b < 4; b++) {
                Port *port = ff->View()->GetInputBit(b);
                Net *out = ff->GetNet(ff->View()->GetOutputBit(b));
                // The placeholder has to come off the port before the output of the same bit
                // number is connected.
                ff->Disconnect(port);
                ff->Connect(port, out);
            }
        } else {
            for (unsigned i = 0; i < 4; i++) {
                // Ground is only a temporary data input; it is replaced by the flip-flop's own
                // output, found through the driver of the returned net.
                Net *out = Top()->Dff(Top()->Gnd(), c, Top()->X(), Top()->Gnd(), 0);
                Instance *ff = out->Driver();
                ff->Disconnect(ff->View()->GetInput());
                ff->Connect(ff->View()->GetInput(), out);
                q->InsertLast(out);
            }
        }
        return new VeriNonConstVal(q);
    }
};

TEST_F(RtlMergeTest, SelectionsThatBuildNothing)
{
    VeriNonConstVal *v = Input("v", 4), *a = Input("a", 4);
    Net *s = Scalar("s");
    // With the same net on both sides of a bit the select cannot matter, so the net itself is
    // expected back.
    VeriValue *same = VeriValue::MergeUnderCondition(s, Copy(v), Copy(v), Op(VERI_QUESTION));
    for (unsigned i = 0; i < 4; i++) EXPECT_EQ(same->GetNet(i), v->GetNet(i));
    delete same;
    VeriValue *constant = VeriValue::MergeUnderCondition(s, Bits("1010"), Bits("1010"), Op(VERI_QUESTION));
    EXPECT_EQ(Text(constant), "1010");
    delete constant;
    // Constant selects: the chosen object itself; a null operand under a real select: null.
    VeriValue *zero = Copy(a);
    // The first value belongs to select 0. The test never touches the unchosen copy again, and
    // deletes only the object returned.
    EXPECT_EQ(VeriValue::MergeUnderCondition(Top()->Gnd(), zero, Copy(v), Op(VERI_QUESTION)), zero);
    delete zero;
    VeriValue *one = Copy(a);
    // The unchosen side may be null when the select is constant, because it is not needed for the
    // result.
    EXPECT_EQ(VeriValue::MergeUnderCondition(Top()->Pwr(), nullptr, one, Op(VERI_QUESTION)), one);
    delete one;
    EXPECT_EQ(VeriValue::MergeUnderCondition(s, Copy(a), nullptr, Op(VERI_QUESTION)), nullptr);
    // An all-x side is a don't care unless veri_preserve_x.
    VeriValue *taken = VeriValue::MergeUnderCondition(s, Copy(a), Bits("xxxx"), Op(VERI_QUESTION));
    EXPECT_EQ(taken->GetNet(2), a->GetNet(2));
    delete taken;
    // Counted after all the merges above, so a single stray cell from any of them fails here.
    EXPECT_EQ(Cells(), 0u);
    RuntimeVariables::SetInt("veri_preserve_x", 1);
    // The value is deleted at once, yet its cells remain in the netlist for the count below: one
    // multiplexer for each of the four bits, starting from zero cells.
    delete VeriValue::MergeUnderCondition(s, Copy(a), Bits("xxxx"), Op(VERI_QUESTION));
    EXPECT_EQ(Count(PRIM_MUX), 4u);
    RuntimeVariables::SetInt("veri_preserve_x", 0);
    // Word level: a common constant prefix stays out of the multiplexer.
    RuntimeVariables::SetInt("db_infer_wide_operators", 1);
    VeriNonConstVal *p = Bits("10");
    // AppendValue puts the new bits below the existing ones: "10" followed by the four bits of a
    // gives six bits with the constants on top.
    VeriNonConstVal *high_a = Copy(p)->AppendValue(Copy(a)), *high_v = Copy(p)->AppendValue(Copy(v));
    VeriValue *prefixed = VeriValue::MergeUnderCondition(s, high_v, high_a, Op(VERI_QUESTION));
    EXPECT_EQ(Text(prefixed).substr(0, 2), "10");
    EXPECT_EQ(Count(OPER_WIDE_MUX), 1u);
    InstTableIterator inst_iter;
    for (inst_iter.First(Top()->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        const Instance *inst = static_cast<Instance *>(item->Value());
        if (inst->Type() == OPER_WIDE_MUX) {
            // Six bits go in on each side, but the two equal constant bits are left out, so the
            // data input is 6 - 2 = 4 bits wide.
            EXPECT_EQ(inst->View()->Input1Size(), 4u);
        }
    }
    RuntimeVariables::SetInt("db_infer_wide_operators", 0);
    delete prefixed;
    delete p;
    delete a;
    delete v;
}

TEST_F(RtlMergeTest, ContainersMergeElementByElement)
{
    // Collects the messages issued from here on, so that the mismatch further down can be checked
    // by its exact text.
    MessageCollector messages;
    Net *s = Scalar("s");
    VeriNonConstVal *a = Input("a", 2), *b = Input("b", 2);
    // Wraps the given values as the elements of one container; the test frees the merged container
    // and not its elements.
    auto ram = [&](std::initializer_list<VeriValue *> elements) {
        Array *array = new Array((unsigned)elements.size());
        for (VeriValue *e : elements) array->InsertLast(e);
        return new VeriDualPortRamValue(array);
    };
    VeriValue *merged = VeriValue::MergeUnderCondition(s, ram({Copy(a), Copy(a)}), ram({Copy(b), Copy(a)}), Op(VERI_QUESTION));
    ASSERT_TRUE(merged && merged->IsDualPortRamValue());
    // Only element 0 differs (a against b), which costs two one-bit multiplexers; element 1 is a
    // on both sides and costs none.
    EXPECT_EQ(Count(PRIM_MUX), 2u);
    EXPECT_EQ(merged->GetElementAt(1)->GetNet(0), a->GetNet(0));
    delete merged;
    // Containers of different element counts: the error and no value.
    EXPECT_EQ(VeriValue::MergeUnderCondition(s, ram({Copy(a), Copy(a)}), ram({Copy(b), Copy(a), Copy(b)}), Op(VERI_QUESTION)),
              nullptr);
    // Comparing the whole list also proves that the successful merge before it reported nothing.
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"E VERI-1350 incompatible unpacked dimensions in assignment"});
    // An access value merges a copy of what it refers to.
    VeriNonConstVal *referred = Copy(b);
    VeriValue *via_access = VeriValue::MergeUnderCondition(s, Copy(a), referred->CreateAccessValue(), Op(VERI_QUESTION));
    // The merge must leave the referred value as it was: it still has the nets of b and is deleted
    // separately below.
    EXPECT_EQ(referred->GetNet(0), b->GetNet(0));
    EXPECT_TRUE(via_access->IsNonConst());
    delete via_access;
    delete referred;
    delete a;
    delete b;
}

TEST_F(RtlMergeTest, FlipFlopFoldsProven)
{
    std::vector<EquivCase> proofs;
    // First round with four one-bit flip-flops and multiplexers, second with one wide cell of each
    // kind; both must match the same reference.
    for (unsigned wide = 0; wide < 2; wide++) {
        const std::string name = std::string("ff_load") + (wide ? "w" : "b");
        NewTop(name);
        Net *c = Scalar("c"), *r = Scalar("r"), *e = Scalar("e");
        VeriNonConstVal *d = Input("d", 4);
        RuntimeVariables::SetInt("db_infer_wide_operators", wide);
        VeriNonConstVal *q = HoldingRegisters(c, wide);
        // A copy of the net list, taken before q is handed to the merge, so the check below does
        // not depend on what happens to q.
        const Array outputs(*q->GetNets());
        const unsigned cells = Cells();
        // q merged with d under e: the data inputs become e ? d : old, and the bits stay q.
        VeriValue *enabled = VeriValue::MergeUnderCondition(e, q, d, Op(VERI_IF));
        // With a constant under r: an asynchronous load of the constant.
        VeriValue *reset = VeriValue::MergeUnderCondition(r, enabled, Bits("1010"), Op(VERI_IF));
        // The fold rewires the flip-flops' inputs and returns their old output nets, so whatever
        // already reads q sees the new behaviour.
        for (unsigned i = 0; i < 4; i++) EXPECT_EQ(reset->GetNets()->At(i), outputs.At(i)) << name;
        RuntimeVariables::SetInt("db_infer_wide_operators", 0);
        // The same number of flip-flops as before the merges: folding changes existing cells and
        // adds no registers.
        EXPECT_EQ(Count(wide ? OPER_WIDE_DFF : PRIM_DFF), wide ? 1u : 4u) << name;
        // Two merges, but multiplexers for only one: the enable needs them on the data inputs,
        // while the constant under r becomes an asynchronous load.
        EXPECT_EQ(Count(PRIM_MUX) + Count(OPER_WIDE_MUX), wide ? 1u : 4u) << name;
        EXPECT_GT(Cells(), cells);
        Output(reset, "q");
        // r is tested first because its merge was made last, around the enabled value; being in
        // the sensitivity list, it acts without a clock edge.
        const std::string gold = "module " + name + "(c, r, e, d, q);\n  input c, r, e;\n  input [3:0] d;\n"
                                 "  output reg [3:0] q;\n  always @(posedge c or posedge r)\n"
                                 "    if (r) q <= 4'b1010; else if (e) q <= d;\nendmodule\n";
        proofs.push_back(Case(gold, 8));
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, proofs, &log)) << log;
    // The judge refuses a reset value that differs in one bit.
    NewTop("ff_mutant");
    Net *c = Scalar("c"), *r = Scalar("r"), *e = Scalar("e");
    VeriNonConstVal *d = Input("d", 4);
    VeriValue *q = VeriValue::MergeUnderCondition(e, HoldingRegisters(c, 0), d, Op(VERI_IF));
    // Loads 4'b1011 where the reference loads 4'b1010, so only bit 0 is wrong and the rest of the
    // circuit agrees.
    Output(VeriValue::MergeUnderCondition(r, q, Bits("1011"), Op(VERI_IF)), "q");
    EXPECT_FALSE(ProveEquivalent(_dir,
                                 {Case("module ff_mutant(c, r, e, d, q);\n  input c, r, e;\n  input [3:0] d;\n"
                                       "  output reg [3:0] q;\n  always @(posedge c or posedge r)\n"
                                       "    if (r) q <= 4'b1010; else if (e) q <= d;\nendmodule\n",
                                       8)},
                                 &log));
}

} // namespace
