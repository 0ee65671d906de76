// Growable array of pointer-size elements; null elements are ordinary values. The array never
// frees what its elements point to. An array of capacity 1 keeps its element in the data word
// itself, so one-element lists need no buffer.
//
// Walk: for (unsigned i = 0; i < arr.Size(); i++) { ... arr.At(i) ... }
#ifndef DRAVIK_ARRAY_H
#define DRAVIK_ARRAY_H

#include "BlockPool.h"

struct ArrayTestAccess;

class Array {
public:
    // Capacity n, or 1 for 0; a buffer is made when n is 2 or more. In line, so that a
    // constant capacity takes its buffer from the pool's class of that size directly.
    explicit Array(unsigned capacity = 1) : _capacity(capacity ? capacity : 1), _size(0)
    {
        _data.word = nullptr;
        if (_capacity >= 2) _data.buffer = static_cast<void **>(BlockPool::Allocate(_capacity * sizeof(void *)));
    }
    // Same elements; capacity equal to the other's size (1 when empty).
    Array(const Array &orig);
    // Elements min(left, right) to max(left, right) of orig, ascending; both below orig's size.
    Array(const Array &orig, unsigned left, unsigned right);
    Array &operator=(const Array &) = delete;
    // Kept in the kernel's block pool, as their storage is.
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block); }
    ~Array()
    {
        if (_capacity >= 2) BlockPool::Free(_data.buffer, _capacity * sizeof(void *));
    }

    // pos below the size overwrites and returns the size; pos equal to the size appends and
    // returns the new size.
    unsigned Insert(unsigned pos, const void *elem);
    // Appends; returns the new size. Room in the buffer takes the element in line.
    unsigned InsertLast(const void *elem)
    {
        if (_capacity >= 2 && _size < _capacity) {
            _data.buffer[_size] = const_cast<void *>(elem);
            return ++_size;
        }
        // The first element of a one-element array (most lists) takes its data word.
        if (_capacity == 1 && !_size) {
            _data.word = const_cast<void *>(elem);
            return _size = 1;
        }
        return Insert(_size, elem);
    }
    // Inserts after / at pos (pos below the size), shifting later elements up.
    void InsertAfter(unsigned pos, const void *elem);
    void InsertBefore(unsigned pos, const void *elem);
    void InsertFirst(const void *elem);
    // Append / prepend all elements of other; null or empty changes nothing.
    void Append(const Array *other);
    void Prepend(const Array *other);
    // Overwrites the elements from position from with the slice's elements.
    void SetSlice(const Array *slice, unsigned from);
    // n above the capacity: capacity becomes n, size kept; otherwise the size becomes n (<= size).
    void Resize(unsigned n);
    // Deletes num elements from pos, shifting later ones down.
    void Remove(unsigned pos, unsigned num = 1);
    // Removes and returns the last element (null, and a kernel assertion, when empty). In line:
    // work lists pop an element per step.
    void *RemoveLast()
    {
        if (_size) return Elem(--_size);
        return EmptyAnswer();
    }

    // Null (and a kernel assertion) for pos at or above the size.
    void *At(unsigned pos) const
    {
        if (pos < _size) return Elem(pos);
        return OutOfRange(pos);
    }
    void *GetFirst() const;
    void *GetLast() const
    {
        if (_size) return Elem(_size - 1);
        return EmptyAnswer();
    }
    // Loop accessor: 1 and element idx in *elem when idx is below the size, else 0.
    template <class T> int Fetch(unsigned idx, T **elem) const
    {
        if (idx >= _size || !elem) return 0;
        *elem = (T *)Elem(idx);
        return 1;
    }
    unsigned Size() const { return _size; }
    // Size 0; capacity and buffer stay.
    void Reset() { _size = 0; }

private:
    friend struct ArrayTestAccess;

    void *Elem(unsigned i) const { return _capacity < 2 ? _data.word : _data.buffer[i]; }
    // At of a position at or above the size: reports it and answers null.
    void *OutOfRange(unsigned pos) const;
    // RemoveLast or GetLast of an empty array: reports it and answers null.
    void *EmptyAnswer() const;
    void SetElem(unsigned i, const void *e);
    void SetCapacity(unsigned n);
    void GrowForOne();

    union {
        void *word;    // the single element while the capacity is below 2
        void **buffer; // capacity elements from capacity 2 on
    } _data;
    unsigned _capacity;
    unsigned _size;
};

#endif
