// Growable bit set of fewer than 2^30 bits, worked a 32-bit word at a time. A bit array of
// n bits (n > 0) holds n / 32 + 1 words; bits at and above n are always zero.
#ifndef DRAVIK_BIT_ARRAY_H
#define DRAVIK_BIT_ARRAY_H

class Array;
struct BitArrayTestAccess;

class BitArray {
public:
    // n bits, all zero; no buffer for 0.
    explicit BitArray(unsigned num_bits = 0);
    BitArray(const BitArray &orig);
    BitArray &operator=(const BitArray &) = delete;
    ~BitArray();

    // New number of bits; dropped bits are discarded, new ones are zero.
    void Resize(unsigned new_size);
    // Bit i; 0 at or beyond the number of bits.
    unsigned GetBit(unsigned i) const;
    // Sets bit i, first growing to i + 1 bits when needed.
    void SetBit(unsigned i);
    // Clears bit i; ignored at or beyond the number of bits.
    void ClearBit(unsigned i);
    // this |= other; the size becomes the larger of the two.
    void Union(const BitArray *other);
    // this becomes the AND (IntersectAll) or OR (UnionAll) of the bit arrays of the Array
    // (elements are BitArray pointers). A null Array, or for IntersectAll a null element,
    // gives an empty result.
    void IntersectAll(const Array *bit_arrays);
    void UnionAll(const Array *bit_arrays);

private:
    friend struct BitArrayTestAccess;

    static unsigned WordCount(unsigned num_bits) { return num_bits ? num_bits / 32 + 1 : 0; }
    void CopyFrom(const BitArray &other);
    // The largest size among the non-null bit arrays of the Array.
    static unsigned LargestSize(const Array *bit_arrays);

    unsigned _num_bits;
    unsigned *_val; // WordCount(_num_bits) words; null for 0 bits
};

#endif
