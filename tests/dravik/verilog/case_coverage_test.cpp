// Case item coverage over item values whose bits are the four constant nets (or another
// net): full and parallel for the item sets that matter, and wide or deep selectors that
// must finish without deep recursion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "BitArray.h"
#include "VeriTreeNode.h"
#include "VeriValue_Elab.h"

namespace {

// Stand-ins for the netlist's nets: only their addresses are compared.
char net_storage[5];
Net *const0 = reinterpret_cast<Net *>(&net_storage[0]);
Net *const1 = reinterpret_cast<Net *>(&net_storage[1]);
Net *xnet = reinterpret_cast<Net *>(&net_storage[2]);
Net *znet = reinterpret_cast<Net *>(&net_storage[3]);
Net *signal = reinterpret_cast<Net *>(&net_storage[4]);

// An item value written most significant bit first: 0, 1, x, z, or s for a signal.
class ItemValue : public VeriNonConstVal {
public:
    explicit ItemValue(const std::string &bits) : VeriNonConstVal(new Array((unsigned)bits.size()))
    {
        for (char c : bits)
            _nets->InsertLast(c == '0' ? const0 : c == '1' ? const1 : c == 'x' ? xnet : c == 'z' ? znet : signal);
    }
};

class CaseCoverageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_node_static_object_type globals(nullptr, const0, const1, xnet, znet);
        db_node_static_object_type::RestoreGlobals(&globals);
    }
    void TearDown() override
    {
        db_node_static_object_type none;
        db_node_static_object_type::RestoreGlobals(&none);
    }

    struct Answer {
        unsigned parallel, full;
        bool operator==(const Answer &o) const { return parallel == o.parallel && full == o.full; }
    };

    // Analyses the items (a null entry for "-"); checks the mask comes back clear.
    static Answer Check(const std::vector<std::string> &items, unsigned width)
    {
        Array values;
        std::vector<ItemValue *> owned;
        for (const std::string &item : items) {
            owned.push_back(item == "-" ? nullptr : new ItemValue(item));
            values.InsertLast(owned.back());
        }
        BitArray mask(width);
        Answer answer{1, 1};
        VeriNode::CheckCaseFullParallel(&values, &mask, width, &answer.parallel, &answer.full);
        for (unsigned b = 0; b < width; b++) EXPECT_EQ(mask.GetBit(b), 0u) << b;
        for (ItemValue *v : owned) delete v;
        return answer;
    }
};

TEST_F(CaseCoverageTest, FullAndParallelOfItemSets)
{
    struct Case {
        std::vector<std::string> items;
        unsigned parallel, full;
    } cases[] = {
        {{"00", "01", "10", "11"}, 1, 1},
        {{"00", "01"}, 1, 0},
        {{"0x", "01"}, 0, 0},
        {{"xx", "01"}, 0, 1},
        {{"xx"}, 1, 1},
        {{"01"}, 1, 0},
        {{}, 1, 0},
        {{"-", "-"}, 1, 0},
        {{"0s", "11"}, 0, 0},
        {{"1x", "0z"}, 1, 1},
        {{"1x", "0z", "-"}, 1, 1},
        {{"1xx", "01x", "001", "000"}, 1, 1},   // a priority tree
        {{"1xx", "x1x", "xx1"}, 0, 0},          // one-hot casez: 110 matches two, 000 none
        {{"1xx", "x1x", "xx1", "000"}, 0, 1},
        {{"00", "00"}, 0, 0},
        {{"10", "01", "11", "00", "1x"}, 0, 1},
    };
    for (const Case &c : cases) {
        std::string name;
        for (const std::string &i : c.items) name += i + " ";
        SCOPED_TRACE(name);
        const Answer answer = Check(c.items, c.items.empty() || c.items[0] == "-" ? 2 : c.items[0].size());
        EXPECT_EQ(answer.parallel, c.parallel);
        EXPECT_EQ(answer.full, c.full);
    }
}

TEST_F(CaseCoverageTest, NullArgumentsDoNothing)
{
    Array values;
    BitArray mask(2);
    unsigned parallel = 1, full = 1;
    VeriNode::CheckCaseFullParallel(nullptr, &mask, 2, &parallel, &full);
    VeriNode::CheckCaseFullParallel(&values, nullptr, 2, &parallel, &full);
    VeriNode::CheckCaseFullParallel(&values, &mask, 2, nullptr, &full);
    VeriNode::CheckCaseFullParallel(&values, &mask, 2, &parallel, nullptr);
    EXPECT_EQ(parallel, 1u);
    EXPECT_EQ(full, 1u);
}

TEST_F(CaseCoverageTest, WideAndDeepSelectorsFinish)
{
    // Two identical 16384-bit items: every bit is split on, one level per bit.
    const std::string wide = std::string(8192, '1') + std::string(8192, '0');
    EXPECT_EQ(Check({wide, wide}, 16384), (Answer{0, 0}));
    // Beyond 16384 bits two distinct constant items are neither full nor parallel.
    const std::string a(20000, '0'), b = std::string(19999, '0') + "1";
    EXPECT_EQ(Check({a, b}, 20000), (Answer{0, 0}));

    // A 256-bit one-hot casez (bit i of item i is 1, the rest don't care), and the same
    // with a default-like all-zero item.
    std::vector<std::string> one_hot;
    for (unsigned i = 0; i < 256; i++) {
        std::string item(256, 'z');
        item[255 - i] = '1';
        one_hot.push_back(item);
    }
    EXPECT_EQ(Check(one_hot, 256), (Answer{0, 0}));
    one_hot.push_back(std::string(256, '0'));
    EXPECT_EQ(Check(one_hot, 256), (Answer{0, 1}));

    // Don't cares that go to both halves at every level: 24 items of 24 bits, item i
    // fixing bit i to 1 and bit i+1 to 0. The work budget ends it with both answers
    // cleared or the analysis decides; either way it returns.
    std::vector<std::string> spread;
    for (unsigned i = 0; i + 1 < 24; i++) {
        std::string item(24, 'x');
        item[23 - i] = '1';
        item[22 - i] = '0';
        spread.push_back(item);
    }
    const Answer answer = Check(spread, 24);
    EXPECT_EQ(answer.parallel, 0u);
}

} // namespace
