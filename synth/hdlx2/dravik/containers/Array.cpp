/*
 * Stores, grows and shifts the elements of a pointer array. _capacity alone decides which member
 * of the _data union is live, so code that touches _data.buffer directly must first have made sure
 * the capacity is at least 2. Growth goes through SetCapacity, which moves the elements and
 * returns the old buffer to the pool; single insertions reach it by way of GrowForOne. A position
 * or range that doesn't fit raises a kernel assertion and then leaves the elements as they were.
 */
#include "Array.h"

#include <cstring>

#include "BlockPool.h"
#include "KernelAssert.h"

namespace {

void **NewBuffer(unsigned n)
{
    return static_cast<void **>(BlockPool::Allocate(n * sizeof(void *)));
}

// n must be the count the buffer was allocated with, because the pool is told the block's size
// again here.
void FreeBuffer(void **buffer, unsigned n)
{
    BlockPool::Free(buffer, n * sizeof(void *));
}

} // namespace

// Copies the pointers, not what they point to. One element out of a larger buffer ends up in the
// data word, as the new capacity is then 1.
Array::Array(const Array &orig) : _capacity(orig._size ? orig._size : 1), _size(orig._size)
{
    _data.word = nullptr;
    if (_capacity >= 2) {
        _data.buffer = NewBuffer(_capacity);
        for (unsigned i = 0; i < _size; i++) _data.buffer[i] = orig.Elem(i);
    } else if (_size) {
        _data.word = orig.Elem(0);
    }
}

Array::Array(const Array &orig, unsigned left, unsigned right) : _capacity(1), _size(0)
{
    _data.word = nullptr;
    DRAVIK_ASSERT((orig._size>left) && (orig._size>right));
    if (!((orig._size > left) && (orig._size > right))) return;
    // The bounds may come in either order: 5 and 2 give lo 2 and hi 5, thus capacity 4 and
    // elements 2, 3, 4, 5.
    const unsigned lo = left < right ? left : right;
    const unsigned hi = left < right ? right : left;
    SetCapacity(hi - lo + 1);
    for (unsigned i = lo; i <= hi; i++) SetElem(_size++, orig.Elem(i));
}

void Array::SetElem(unsigned i, const void *e)
{
    if (_capacity < 2)
        _data.word = const_cast<void *>(e);
    else
        _data.buffer[i] = const_cast<void *>(e);
}

// Makes the capacity exactly n (n above the current capacity), moving the elements in use.
void Array::SetCapacity(unsigned n)
{
    // The capacity is never below 1, so an n that passes this test is at least 2 and calls for a
    // buffer.
    if (n <= _capacity) return;
    void **buffer = NewBuffer(n);
    if (_capacity < 2) {
        if (_size) buffer[0] = _data.word;
    } else {
        if (_size) std::memcpy(buffer, _data.buffer, _size * sizeof(void *));
        FreeBuffer(_data.buffer, _capacity);
    }
    // Overwrites the data word, which shares this storage, so the single element has to be copied
    // out before.
    _data.buffer = buffer;
    _capacity = n;
}

// Doubles the capacity when full, ahead of a single-element insertion.
void Array::GrowForOne()
{
    if (_size == _capacity) SetCapacity(_capacity * 2);
}

unsigned Array::Insert(unsigned pos, const void *elem)
{
    if (pos < _size) {
        SetElem(pos, elem);
        return _size;
    }
    DRAVIK_ASSERT(pos == _size);
    if (pos != _size) return _size;
    GrowForOne();
    SetElem(_size++, elem);
    return _size;
}

void Array::InsertAfter(unsigned pos, const void *elem)
{
    DRAVIK_ASSERT(pos < _size);
    if (pos >= _size) return;
    // The array holds at least one element here, so one of capacity 1 is full and grows to 2,
    // which makes the buffer valid below.
    GrowForOne();
    // With size 5 and pos 1, the three elements at 2 to 4 move to 3 to 5, freeing position 2.
    std::memmove(_data.buffer + pos + 2, _data.buffer + pos + 1,
                 (_size - pos - 1) * sizeof(void *));
    _data.buffer[pos + 1] = const_cast<void *>(elem);
    _size++;
}

void Array::InsertBefore(unsigned pos, const void *elem)
{
    DRAVIK_ASSERT(pos < _size);
    if (pos >= _size) return;
    GrowForOne();
    std::memmove(_data.buffer + pos + 1, _data.buffer + pos, (_size - pos) * sizeof(void *));
    _data.buffer[pos] = const_cast<void *>(elem);
    _size++;
}

void Array::InsertFirst(const void *elem)
{
    GrowForOne();
    // Still below 2 only when the array was empty, since a full one has just grown.
    if (_capacity < 2) {
        DRAVIK_ASSERT(_size==0);
        if (_size) return;
        _data.word = const_cast<void *>(elem);
        _size = 1;
        return;
    }
    std::memmove(_data.buffer + 1, _data.buffer, _size * sizeof(void *));
    _data.buffer[0] = const_cast<void *>(elem);
    _size++;
}

void Array::Append(const Array *other)
{
    if (!other || !other->_size) return;
    const unsigned n = other->_size;
    // At least doubling, so that many short appends (one port list after another) stay linear.
    if (_capacity < _size + n) SetCapacity(_size + n > _capacity * 2 ? _size + n : _capacity * 2);
    // An empty array of capacity 1 taking one element passes the growth test, yet the loop writes
    // through the buffer.
    if (_capacity < 2) SetCapacity(_capacity * 2);
    // other may be this array: read its elements through the moved buffer.
    for (unsigned i = 0; i < n; i++) _data.buffer[_size + i] = other->Elem(i);
    _size += n;
}

void Array::Prepend(const Array *other)
{
    if (!other || !other->_size) return;
    const unsigned n = other->_size;
    if (_capacity < _size + n) SetCapacity(_size + n > _capacity * 2 ? _size + n : _capacity * 2);
    if (_capacity < 2) SetCapacity(_capacity * 2);
    std::memmove(_data.buffer + n, _data.buffer, _size * sizeof(void *));
    // For [A, B] the move above leaves A, B at 2 and 3; copying them down gives A, B, A, B.
    if (other == this) {
        // Prepending itself: its old elements now sit from position n.
        for (unsigned i = 0; i < n; i++) _data.buffer[i] = _data.buffer[i + n];
    } else {
        for (unsigned i = 0; i < n; i++) _data.buffer[i] = other->Elem(i);
    }
    _size += n;
}

void Array::SetSlice(const Array *slice, unsigned from)
{
    if (!slice || !slice->_size) return;
    DRAVIK_ASSERT((slice->_size + from) <= _size);
    // Adds in unsigned long so that, where that type is wider, a huge from can't wrap round and
    // pass.
    if ((unsigned long)slice->_size + from > _size) return;
    if (_capacity < 2) SetCapacity(_capacity * 2);
    if (slice == this) return; // overwriting itself with itself from 0 changes nothing
    for (unsigned i = 0; i < slice->_size; i++) _data.buffer[from + i] = slice->Elem(i);
}

void Array::Resize(unsigned n)
{
    if (n > _capacity) {
        SetCapacity(n);
        return;
    }
    // With capacity 8 and size 3, 2 drops the last element, while 5 is refused because positions 3
    // and 4 were never filled.
    DRAVIK_ASSERT(n <= _size);
    if (n > _size) return;
    _size = n;
}

void Array::Remove(unsigned pos, unsigned num)
{
    if (!num) return;
    DRAVIK_ASSERT(pos+num <= _size);
    if ((unsigned long)pos + num > _size) return;
    // Past the range check, capacity 1 leaves only pos 0 and num 1, so emptying the array is
    // enough.
    if (_capacity < 2) {
        _size = 0;
        DRAVIK_ASSERT(pos==0 && num==1 && _size==0);
        return;
    }
    std::memmove(_data.buffer + pos, _data.buffer + pos + num,
                 (_size - pos - num) * sizeof(void *));
    _size -= num;
}

// Callers come here only with size 0, so the assertion always fails and reports the misuse.
void *Array::EmptyAnswer() const
{
    DRAVIK_ASSERT(_size);
    return nullptr;
}

void *Array::OutOfRange(unsigned pos) const
{
    DRAVIK_ASSERT(pos < _size);
    return nullptr;
}

void *Array::GetFirst() const
{
    DRAVIK_ASSERT(_size);
    return _size ? Elem(0) : nullptr;
}

