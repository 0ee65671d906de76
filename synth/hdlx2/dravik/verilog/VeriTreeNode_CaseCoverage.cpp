// Case item coverage: whether the constant item values of a case statement are full
// (every selector value matches an item) and parallel (no selector value matches two).
//
// The analysis splits the items on one selector bit at a time, an item whose bit is x or
// z (don't care) going to both halves. It runs on an explicit work stack, so the depth of
// the split (up to the selector's width) never reaches the machine stack, and within a
// work budget: a split that would cost more clears both answers, which only makes the
// elaboration build the general logic.
#include <cstdint>
#include <cstring>

#include "Array.h"
#include "BitArray.h"
#include "VeriTreeNode.h"
#include "VeriValue_Elab.h"

namespace {

enum : unsigned char { BIT_0 = 0, BIT_1 = 1, DONT_CARE = 2, NON_CONSTANT = 3 };

// Selectors wider than this are reported as neither full nor parallel.
constexpr unsigned kMaxSelectorWidth = 16384;
// Item-bit examinations (and the size of the bit table) allowed for one analysis.
constexpr uint64_t kWorkBudget = uint64_t(1) << 26;
constexpr uint64_t kMaxTableSize = uint64_t(1) << 24;

// One pending step: analyse a list of items (indices into the bit table), or clear the
// mask bit an enclosing split set once both halves are done.
struct Work {
    unsigned *items;   // owned; null for an unmask step
    unsigned count;
    unsigned bit;
};

class Coverage {
public:
    Coverage(unsigned width, unsigned item_count, unsigned *parallel, unsigned *full)
        : _width(width), _item_count(item_count), _parallel(parallel), _full(full)
    {
        _words = (width + 31) / 32;
        _mask = new uint32_t[_words ? _words : 1]();
        _codes = new unsigned char[static_cast<size_t>(width) * item_count + 1];
    }
    ~Coverage()
    {
        while (_depth) delete[] _stack[--_depth].items;
        delete[] _stack;
        delete[] _codes;
        delete[] _mask;
    }

    void SetCode(unsigned bit, unsigned item, unsigned char code) { _codes[Index(bit, item)] = code; }
    void Mask(unsigned bit) { _mask[bit / 32] |= 1u << (bit % 32); }

    void Run(unsigned *all_items, unsigned count)
    {
        Push({all_items, count, 0});
        while (_depth) {
            Work work = _stack[--_depth];
            if (!work.items) {
                Unmask(work.bit);
                continue;
            }
            Analyse(work.items, work.count);
            delete[] work.items;
            if (_stop || (!*_full && !*_parallel)) break;
        }
    }

private:
    size_t Index(unsigned bit, unsigned item) const { return static_cast<size_t>(bit) * _item_count + item; }
    unsigned char Code(unsigned bit, unsigned item) const { return _codes[Index(bit, item)]; }
    void Unmask(unsigned bit) { _mask[bit / 32] &= ~(1u << (bit % 32)); }

    // The next unmasked bit at or above 'from'; the width when none.
    unsigned NextUnmasked(unsigned from) const
    {
        while (from < _width) {
            const uint32_t word = _mask[from / 32] >> (from % 32);
            if (word == (~0u >> (from % 32))) {   // every remaining bit of the word is masked
                from = (from / 32 + 1) * 32;
                continue;
            }
            if (!(word & 1u)) return from;
            from++;
        }
        return _width;
    }

    // Charges work; past the budget both answers are cleared and the analysis ends.
    unsigned Charge(uint64_t units)
    {
        _work += units;
        if (_work <= kWorkBudget) return 1;
        *_full = 0;
        *_parallel = 0;
        _stop = 1;
        return 0;
    }

    void Push(const Work &work)
    {
        if (_depth == _capacity) {
            const unsigned capacity = _capacity ? _capacity * 2 : 64;
            Work *stack = new Work[capacity];
            if (_depth) std::memcpy(stack, _stack, sizeof(Work) * _depth);
            delete[] _stack;
            _stack = stack;
            _capacity = capacity;
        }
        _stack[_depth++] = work;
    }

    void Analyse(const unsigned *items, unsigned count)
    {
        if (!count) {
            *_full = 0;
            return;
        }
        // Once parallel is known to fail, a subset holding an item that matches every
        // remaining value is covered and teaches nothing more.
        if (!*_parallel) {
            for (unsigned i = 0; i < count; i++) {
                unsigned all_dont_care = 1;
                for (unsigned b = NextUnmasked(0); b < _width; b = NextUnmasked(b + 1)) {
                    if (!Charge(1)) return;
                    if (Code(b, items[i]) != DONT_CARE) {
                        all_dont_care = 0;
                        break;
                    }
                }
                if (all_dont_care) return;
            }
        }
        // The split bit: the first unmasked bit with the fewest don't-care items.
        unsigned best = count + 1;
        unsigned split = _width;
        for (unsigned b = NextUnmasked(0); b < _width; b = NextUnmasked(b + 1)) {
            unsigned dont_care = 0;
            for (unsigned i = 0; i < count && dont_care < best; i++) dont_care += Code(b, items[i]) == DONT_CARE;
            if (!Charge(count)) return;
            if (dont_care < best) {
                best = dont_care;
                split = b;
            }
            if (!dont_care) break;
        }
        if (count == 1) {
            if (!best) *_full = 0;
            return;
        }
        if (split == _width || best == count) {
            *_parallel = 0;
            return;
        }
        if (!*_full && !*_parallel) return;

        if (!Charge(count)) return;
        unsigned *ones = new unsigned[count];
        unsigned *zeros = new unsigned[count];
        unsigned n_ones = 0, n_zeros = 0;
        for (unsigned i = 0; i < count; i++) {
            const unsigned char code = Code(split, items[i]);
            if (code == NON_CONSTANT) {
                *_full = 0;
                *_parallel = 0;
                delete[] ones;
                delete[] zeros;
                return;
            }
            if (code != BIT_0) ones[n_ones++] = items[i];
            if (code != BIT_1) zeros[n_zeros++] = items[i];
        }
        Mask(split);
        if (!n_ones || !n_zeros) *_full = 0;
        if (_width > kMaxSelectorWidth) {
            *_full = 0;
            *_parallel = 0;
            delete[] ones;
            delete[] zeros;
            return;
        }
        // Zeros first, then ones, then the bit is free again.
        Push({nullptr, 0, split});
        Push({ones, n_ones, 0});
        Push({zeros, n_zeros, 0});
    }

    unsigned _width;
    unsigned _item_count;
    unsigned *_parallel;
    unsigned *_full;
    unsigned _words = 0;
    uint32_t *_mask = nullptr;
    unsigned char *_codes = nullptr;
    Work *_stack = nullptr;
    unsigned _depth = 0;
    unsigned _capacity = 0;
    uint64_t _work = 0;
    unsigned _stop = 0;
};

unsigned char BitCode(const VeriValue *value, unsigned bit)
{
    const Net *net = value->GetNet(bit);
    if (!net) return NON_CONSTANT;
    if (net == VeriNode::Gnd()) return BIT_0;
    if (net == VeriNode::Pwr()) return BIT_1;
    if (net == VeriNode::X() || net == VeriNode::Z()) return DONT_CARE;
    return NON_CONSTANT;
}

} // namespace

void VeriNode::CheckCaseFullParallel(const Array *items, BitArray *mask, unsigned width, unsigned *parallel,
                                     unsigned *full)
{
    if (!items || !mask || !parallel || !full) return;
    unsigned count = 0;
    for (unsigned i = 0; i < items->Size(); i++) count += items->At(i) ? 1 : 0;
    if (!count) {
        *full = 0;
        return;
    }
    if (static_cast<uint64_t>(width) * count > kMaxTableSize) {
        *full = 0;
        *parallel = 0;
        return;
    }
    Coverage coverage(width, count, parallel, full);
    unsigned *all = new unsigned[count];
    unsigned k = 0;
    for (unsigned i = 0; i < items->Size(); i++) {
        const VeriValue *value = static_cast<const VeriValue *>(items->At(i));
        if (!value) continue;
        for (unsigned b = 0; b < width; b++) coverage.SetCode(b, k, BitCode(value, b));
        all[k] = k;
        k++;
    }
    // Bits the caller has already split on stay out of the analysis.
    for (unsigned b = 0; b < width; b++)
        if (mask->GetBit(b)) coverage.Mask(b);
    coverage.Run(all, count);
}
