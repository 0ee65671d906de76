// Benchmark of case item coverage: a 256-bit selector with 256 one-hot casez items (bit i
// of item i is 1, every other bit don't care), with and without an all-zero item, and two
// identical 16384-bit items. Prints the best of ten runs of each.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Array.h"
#include "BitArray.h"
#include "VeriTreeNode.h"
#include "VeriValue_Elab.h"

namespace {

// The bytes are never read here: their addresses serve as five distinct Net pointers. The first
// four are used in the order 0, 1, x, z both by ItemValue and by the globals set in main, so the
// two must change together.
char nets[5];
Net *Nth(unsigned i) { return reinterpret_cast<Net *>(&nets[i]); }

class ItemValue : public VeriNonConstVal {
public:
    explicit ItemValue(const std::string &bits) : VeriNonConstVal(new Array((unsigned)bits.size()))
    {
        for (char c : bits) _nets->InsertLast(Nth(c == '0' ? 0 : c == '1' ? 1 : c == 'x' ? 2 : c == 'z' ? 3 : 4));
    }
};

double BestMs(const std::vector<std::string> &items, unsigned width, unsigned *parallel, unsigned *full)
{
    std::vector<ItemValue *> values;
    Array array;
    for (const std::string &s : items) {
        values.push_back(new ItemValue(s));
        array.InsertLast(values.back());
    }
    double best = 1e9;
    for (int run = 0; run < 10; run++) {
        // Each run gets a fresh mask and both flags back at 1, so nothing left by the previous
        // call carries over; this setup stays outside the timed span. The caller sees the flags of
        // the last run.
        BitArray mask(width);
        *parallel = *full = 1;
        const auto start = std::chrono::steady_clock::now();
        VeriNode::CheckCaseFullParallel(&array, &mask, width, parallel, full);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (ms < best) best = ms;
    }
    // The array holds the same pointers as this vector, so the items are deleted only after the
    // last run.
    for (ItemValue *v : values) delete v;
    return best;
}

} // namespace

int main()
{
    db_node_static_object_type globals(nullptr, Nth(0), Nth(1), Nth(2), Nth(3));
    db_node_static_object_type::RestoreGlobals(&globals);
    std::vector<std::string> one_hot;
    for (unsigned i = 0; i < 256; i++) {
        std::string item(256, 'z');
        // The text starts with the highest bit: item 0 has its 1 in the last character, item 255
        // in the first.
        item[255 - i] = '1';
        one_hot.push_back(item);
    }
    unsigned parallel = 1, full = 1;
    double ms = BestMs(one_hot, 256, &parallel, &full);
    std::printf("one-hot casez, 256 bits, 256 items:           %8.3f ms (parallel %u, full %u; target < 10 ms)\n", ms,
                parallel, full);
    // The one-hot items overlap (selector 3 matches items 0 and 1) and together match every
    // two-state selector except zero, which this item adds.
    one_hot.push_back(std::string(256, '0'));
    ms = BestMs(one_hot, 256, &parallel, &full);
    std::printf("one-hot casez with an all-zero item:          %8.3f ms (parallel %u, full %u)\n", ms, parallel, full);
    const std::string wide = std::string(8192, '1') + std::string(8192, '0');
    ms = BestMs({wide, wide}, 16384, &parallel, &full);
    std::printf("two identical 16384-bit items:                %8.3f ms (parallel %u, full %u)\n", ms, parallel, full);
    return 0;
}
