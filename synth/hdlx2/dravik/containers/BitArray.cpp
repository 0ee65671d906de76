/*
 * Keeps a set of bits in 32-bit words and combines such sets a word at a time. Resize is the one
 * place that allocates the buffer, and it zeroes what lies past the new size, so the whole-word
 * operations need no mask at their end. Growing, copying and merging fix the size first and then
 * touch the words, because _val is null at zero bits.
 */
#include "BitArray.h"

#include <cstring>

#include "Array.h"
#include "KernelAssert.h"

BitArray::BitArray(unsigned num_bits) : _num_bits(0), _val(nullptr)
{
    Resize(num_bits);
}

BitArray::BitArray(const BitArray &orig) : _num_bits(0), _val(nullptr)
{
    CopyFrom(orig);
}

BitArray::~BitArray()
{
    delete[] _val;
}

void BitArray::CopyFrom(const BitArray &other)
{
    if (&other == this) return;
    Resize(other._num_bits);
    if (_val) std::memcpy(_val, other._val, WordCount(_num_bits) * sizeof(unsigned));
}

void BitArray::Resize(unsigned new_size)
{
    if (new_size == 0) {
        delete[] _val;
        _val = nullptr;
        _num_bits = 0;
        return;
    }
    if (new_size == _num_bits) return;
    DRAVIK_ASSERT(new_size < ( 1 << 30 ));
    if (new_size >= (1u << 30)) return;
    const unsigned old_words = WordCount(_num_bits);
    // Word new_size / 32 exists even for a multiple of 32, so the mask below stays in range: 40
    // bits take 2 words and mask 0xff, 64 bits take 3 words and mask 0.
    const unsigned new_words = WordCount(new_size);
    // With an equal word count the buffer stays; growing from 40 to 50 bits exposes bits that are
    // already zero.
    if (old_words != new_words) {
        unsigned *val = new unsigned[new_words];
        const unsigned common = old_words < new_words ? old_words : new_words;
        if (common) std::memcpy(val, _val, common * sizeof(unsigned));
        if (new_words > common) std::memset(val + common, 0, (new_words - common) * sizeof(unsigned));
        delete[] _val;
        _val = val;
    }
    // Keep the bits at and above the new size zero.
    _val[new_size / 32] &= (1u << (new_size % 32)) - 1u;
    for (unsigned w = new_size / 32 + 1; w < new_words; w++) _val[w] = 0;
    _num_bits = new_size;
}

unsigned BitArray::GetBit(unsigned i) const
{
    if (i >= _num_bits) return 0;
    return (_val[i / 32] >> (i % 32)) & 1u;
}

void BitArray::SetBit(unsigned i)
{
    if (i >= _num_bits) {
        // For index 0xffffffff, i + 1 would wrap to 0, and Resize(0) would drop the whole set.
        Resize(i < (1u << 30) ? i + 1 : (1u << 30)); // too large an index trips the size check
        // Index 2^30 - 1 is refused too, since it needs 2^30 bits; the largest that can be set is
        // 2^30 - 2.
        if (i >= _num_bits) return; // size limit reached
    }
    _val[i / 32] |= 1u << (i % 32);
}

void BitArray::ClearBit(unsigned i)
{
    if (i >= _num_bits) return;
    _val[i / 32] &= ~(1u << (i % 32));
}

void BitArray::Union(const BitArray *other)
{
    DRAVIK_ASSERT(other);
    if (!other || other == this) return;
    if (other->_num_bits > _num_bits) Resize(other->_num_bits);
    const unsigned words = WordCount(other->_num_bits);
    for (unsigned w = 0; w < words; w++) _val[w] |= other->_val[w];
}

unsigned BitArray::LargestSize(const Array *bit_arrays)
{
    unsigned largest = 0;
    for (unsigned i = 0; i < bit_arrays->Size(); i++) {
        const BitArray *b = (const BitArray *)bit_arrays->At(i);
        if (b && b->_num_bits > largest) largest = b->_num_bits;
    }
    return largest;
}

void BitArray::IntersectAll(const Array *bit_arrays)
{
    if (!bit_arrays) {
        Resize(0);
        return;
    }
    Resize(LargestSize(bit_arrays));
    if (!bit_arrays->Size()) {
        Resize(0);
        return;
    }
    for (unsigned i = 0; i < bit_arrays->Size(); i++) {
        const BitArray *b = (const BitArray *)bit_arrays->At(i);
        if (!b) {
            // From here on the result stays empty, as 0 bits give a word count of 0.
            Resize(0);
            continue;
        }
        if (i == 0) {
            CopyFrom(*b);
            continue;
        }
        if (b == this) continue;
        // Bits past the shorter array count as 0, so the result shrinks to it, which also keeps
        // the loop within b's words.
        if (b->_num_bits < _num_bits) Resize(b->_num_bits);
        const unsigned words = WordCount(_num_bits);
        for (unsigned w = 0; w < words; w++) _val[w] &= b->_val[w];
    }
}

void BitArray::UnionAll(const Array *bit_arrays)
{
    if (!bit_arrays) {
        Resize(0);
        return;
    }
    const unsigned largest = LargestSize(bit_arrays);
    if (!bit_arrays->Size()) {
        Resize(0);
        return;
    }
    // With a null element 0 the union starts from the empty set.
    if (!bit_arrays->At(0)) Resize(0);
    Resize(largest);
    for (unsigned i = 0; i < bit_arrays->Size(); i++) {
        const BitArray *b = (const BitArray *)bit_arrays->At(i);
        if (!b) continue;
        if (i == 0) {
            CopyFrom(*b);
            // The copy took element 0's size; growing back to the largest makes room for the words
            // of longer elements.
            Resize(largest);
            continue;
        }
        if (b == this) continue;
        const unsigned words = WordCount(b->_num_bits);
        for (unsigned w = 0; w < words; w++) _val[w] |= b->_val[w];
    }
}
