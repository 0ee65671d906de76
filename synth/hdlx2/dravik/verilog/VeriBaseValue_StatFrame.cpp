// Frames of constant evaluation: identifier values and their declared types, statement
// control state and the per-expression caches, chained to the enclosing frame.
#include <cstring>

#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriBaseValue_Util.h"
#include "VeriConstraint.h"
#include "VeriId.h"
#include "VeriTypeInfo.h"
#include "VeriUtil_Stat.h"

namespace {

// Type tokens: real, realtime, shortreal, string, int, integer.
constexpr unsigned kReal = 356, kRealtime = 357, kShortreal = 485, kString = 450, kInt = 476, kInteger = 331;

// Packs a signed number into the pointer slot of a Map entry, so the size and real-operand caches
// allocate nothing per entry. The lookups cast the pointer back instead of following it.
void *SizeKey(int64_t size) { return reinterpret_cast<void *>(static_cast<intptr_t>(size)); }

// Frees the values together with the map that holds them. An entry may hold a null value, which
// delete accepts. The caller's pointer is left dangling, so a map that lives on must be reset, as
// ClearValueCache does.
void DeleteValues(Map *map)
{
    if (!map) return;
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) delete static_cast<VeriBaseValue *>(item->Value());
    delete map;
}

// Whether a value is stored as it is given rather than fitted to the identifier's width.
unsigned KeptAsGiven(const VeriIdDef *id, const VeriBaseValue *value, const VeriConstraint *type)
{
    const unsigned kind = value->Type();
    const unsigned token = id->GetType();
    if (kind == VeriBaseValue::REAL && (token == kReal || token == kRealtime || token == kShortreal)) return 1;
    if (token == kString) return 1;
    // An integer value is kept for a genvar or a signed int or integer. For an unsigned one it
    // falls through and, unless a later test keeps it, is fitted so that it takes the declared
    // signedness.
    if (kind == VeriBaseValue::INTEGER && (id->IsGenVar() || ((token == kInt || token == kInteger) && id->IsSignedData())))
        return 1;
    if (type && type->IsString()) return 1;
    if (kind == VeriBaseValue::STRING && !value->SizeSign()) return 1;
    // An enum value stays as it is when no constraint is known or the constraint is itself an
    // enum. Under any other constraint it is fitted like a plain number.
    if ((value->GetEnumId() || value->GetEnumType()) && (!type || type->IsEnumConstraint())) return 1;
    return kind == VeriBaseValue::ARRAY;
}

// The value at the declared width and signedness; the value given is consumed. Null when
// the width is not known.
VeriBaseValue *FitToWidth(VeriBaseValue *value, const VeriIdDef *id, const VeriConstraint *type,
                          VeriConstEvalFrame *frame)
{
    uint64_t width = 0;
    unsigned is_signed = 0;
    if (type) {
        width = type->NumOfBits();
        is_signed = type->IsSigned();
    } else {
        // The size carries the signedness in its sign: -8 means 8 bits signed, 8 means 8 bits
        // unsigned.
        const int64_t size = value_util::IdSizeSign(id, frame);
        // The negation is done in unsigned arithmetic, so even the most negative size does not
        // overflow.
        width = size < 0 ? 0u - (uint64_t)size : (uint64_t)size;
        is_signed = size < 0;
    }
    unsigned own = value->IsSigned();
    // A width of zero or above the limit leaves bits null, and the function then ends with a null
    // result. The value's own signedness goes in and may be updated by the call.
    char *bits = width && width <= BitStrings::WidthLimit() ? value->GetBinaryString(&own) : nullptr;
    VeriBasedNumber *number = nullptr;
    if (bits) {
        // Only short values are resized, using the signedness of the value and not of the target.
        // Longer ones need no cut here, because InsertBits takes characters from the last one and
        // stops at the top index: at width 4, "10110" gives "0110".
        if (std::strlen(bits) < width) {
            char *wide = BitStrings::Resize(bits, width, own);
            Strings::free(bits);
            bits = wide;
        }
        char *target = Strings::allocate(width);
        std::memset(target, '0', width);
        target[width] = 0;
        // The same descending range serves as both selection and declaration, so the insertion
        // covers the whole target.
        const int last = (int)(width - 1);
        number = VeriConstEvalFrame::InsertBits(frame, target, bits, last, 0, last, 0, is_signed);
        Strings::free(target);
        Strings::free(bits);
    }
    VeriBaseValue *fitted = number;
    // A string value was turned into bits above. When the width is a whole number of bytes, the
    // result goes back to string form.
    if (fitted && value->Type() == VeriBaseValue::STRING && !(width % 8)) fitted = fitted->ToAsciiString();
    // Reached on success and failure alike, so a caller must not touch the value after the call.
    delete value;
    return fitted;
}

} // namespace

VeriConstEvalFrame::VeriConstEvalFrame(VeriConstEvalFrame *parent)
    : _parent(parent), _values(new Map(POINTER_HASH, 2)), _active_blocks(nullptr), _disabled_block(nullptr), _jump(0),
      _value_cache(nullptr), _flags(0), _constraints(nullptr), _size_signs(nullptr), _real_operands(nullptr)
{
    if (!parent) return;
    // Only the cache modes are inherited; the caches themselves start empty and lookups reach the
    // parent's through the chain.
    _flags = parent->_flags & (VALUE_CACHE | SIZE_CACHE);
    // The nesting depth is reduced to one: under a parent at depth 3 this frame starts at depth 1,
    // enough to keep its size caches off.
    if (parent->WithinInsideCondition()) _flags |= 1u << INSIDE_SHIFT;
}

VeriConstEvalFrame::~VeriConstEvalFrame()
{
    // The parent is only borrowed. It must outlive this frame, since the lookups walk through it.
    _parent = nullptr;
    DeleteValues(_values);
    delete _active_blocks;
    _disabled_block = nullptr;
    if (_constraints) {
        MapIterator iter;
        for (iter.First(_constraints); MapItem *item = iter.Item(); iter.Next())
            delete static_cast<VeriConstraint *>(item->Value());
        delete _constraints;
    }
    // The entries of this map and the next are packed numbers, not objects, so only the maps are
    // freed.
    delete _size_signs;
    delete _real_operands;
    DeleteValues(_value_cache);
}

// ---- Lookups ----

VeriBaseValue *VeriConstEvalFrame::GetValue(const VeriIdDef *id) const
{
    if (!id) return nullptr;
    // The test is for an entry, not for a value: an entry holding null ends the walk and hides any
    // outer value of the same identifier.
    for (const VeriConstEvalFrame *frame = this; frame; frame = frame->_parent)
        if (MapItem *item = frame->_values->GetItem(id)) return static_cast<VeriBaseValue *>(item->Value());
    return nullptr;
}

VeriConstraint *VeriConstEvalFrame::GetConstraint(const VeriIdDef *id) const
{
    if (!id) return nullptr;
    // Unlike in GetValue, a frame that has the identifier but no constraint for it does not stop
    // the walk, so an outer constraint can still answer.
    for (const VeriConstEvalFrame *frame = this; frame; frame = frame->_parent)
        if (VeriConstraint *type = frame->_constraints ? static_cast<VeriConstraint *>(frame->_constraints->GetValue(id)) : nullptr)
            return type;
    return nullptr;
}

// The caller owns the copy returned. The cache mode is tested when storing, not here.
VeriBaseValue *VeriConstEvalFrame::GetCachedValue(const void *node) const
{
    if (!node) return nullptr;
    for (const VeriConstEvalFrame *frame = this; frame; frame = frame->_parent)
        if (const VeriBaseValue *value = frame->_value_cache ? static_cast<VeriBaseValue *>(frame->_value_cache->GetValue(node)) : nullptr)
            return value->Copy();
    return nullptr;
}

// Zero stands for "not cached", so a stored size of zero cannot be told from a miss.
int64_t VeriConstEvalFrame::GetCachedSizeSign(const void *node) const
{
    if (!node) return 0;
    for (const VeriConstEvalFrame *frame = this; frame; frame = frame->_parent) {
        // A frame inside such a condition is skipped, but the walk goes on to its parents.
        if (!frame->IsSizeCacheMode() || frame->WithinInsideCondition() || !frame->_size_signs) continue;
        if (MapItem *item = frame->_size_signs->GetItem(node)) return (int64_t)reinterpret_cast<intptr_t>(item->Value());
    }
    return 0;
}

// Answers -1 when nothing is cached, otherwise 0 or 1. A cached 0 is stored as a null pointer,
// which is why the entry is looked up and not its value.
int VeriConstEvalFrame::GetCachedRealOperand(const void *node) const
{
    if (!node) return -1;
    for (const VeriConstEvalFrame *frame = this; frame; frame = frame->_parent) {
        if (!frame->IsSizeCacheMode() || frame->WithinInsideCondition() || !frame->_real_operands) continue;
        if (MapItem *item = frame->_real_operands->GetItem(node)) return item->Value() ? 1 : 0;
    }
    return -1;
}

// ---- Values of this frame ----

VeriBaseValue *VeriConstEvalFrame::GetLocalValue(const VeriIdDef *id) const
{
    return id ? static_cast<VeriBaseValue *>(_values->GetValue(id)) : nullptr;
}

// Takes ownership of both value and constraint. The answer is 0 only for a null identifier, or
// when a default is asked for and no constraint can be made; a value dropped for lack of a width
// still gives 1.
unsigned VeriConstEvalFrame::SetValue(VeriIdDef *id, VeriBaseValue *value, VeriConstraint *constraint,
                                      unsigned keep_as_is)
{
    if (!id) {
        delete value;
        delete constraint;
        return 0;
    }
    // Records the constraint given or made (a first one stays) and answers 1.
    auto record_constraint = [&]() -> unsigned {
        if (!constraint) return 1;
        if (!_constraints) _constraints = new Map(POINTER_HASH, 2);
        // This may free the very constraint in_force points to, so the lambda must run after the
        // last use of in_force.
        if (_constraints->GetValue(id)) delete constraint;
        else _constraints->Insert(id, constraint);
        return 1;
    };
    MapItem *held = _values->GetItem(id);
    // The value the frame already holds for the identifier stays as it is.
    if (value && held && held->Value() == value) return record_constraint();
    // A value an enclosing frame holds stays there: this frame gets a copy.
    if (value && _parent && _parent->GetValue(id) == value) value = value->Copy();
    // A constraint passed in governs the fitting of this value, even if an earlier recorded one
    // stays in the map.
    const VeriConstraint *in_force =
        constraint ? constraint : _constraints ? static_cast<const VeriConstraint *>(_constraints->GetValue(id)) : nullptr;

    auto store = [&](VeriBaseValue *stored) {
        // The old value is read before the insertion, which may change the entry that held points
        // to, and is freed only afterwards.
        VeriBaseValue *old = held ? static_cast<VeriBaseValue *>(held->Value()) : nullptr;
        _values->Insert(id, stored, 1);
        if (old != stored) delete old;
    };

    if (!value) {
        // The default value of the declared type.
        if (!constraint) constraint = id->CreateConstraintDispatch(this, nullptr, 0);
        if (!constraint) return 0;
        VeriBaseValue *initial = constraint->CreateDefaultConstValue(id->IsSignedData());
        // Without a default the identifier is still declared here: an entry without a value,
        // which hides those of enclosing frames. An entry the frame has stays as it is.
        if (initial || !held) store(initial);
        return record_constraint();
    }

    // A string of its own (not an alias of another value) given to a string variable.
    if (!keep_as_is && (id->GetType() == kString || (in_force && in_force->IsString())))
        if (VeriAsciiString *text = dynamic_cast<VeriAsciiString *>(value)) text->DropNulCharacters();
    if (!keep_as_is && !KeptAsGiven(id, value, in_force)) {
        // The original value is consumed here even when the result is null, so the early return
        // leaks nothing.
        value = FitToWidth(value, id, in_force, this);
        // No width: the identifier keeps its value.
        if (!value) return record_constraint();
    }

    if (!keep_as_is) {
        unsigned declared_signed = 0, two_state = 0, is_enum = 0, known = 0;
        if (in_force) {
            declared_signed = in_force->IsSigned();
            two_state = in_force->IsTwoState();
            is_enum = in_force->IsEnumConstraint();
            known = 1;
        } else if (VeriTypeInfo *info = id->CreateTypeInfo(nullptr)) {
            declared_signed = info->IsSigned();
            two_state = info->IsTwoState();
            is_enum = info->IsEnumType();
            known = 1;
            delete info;
        }
        // Without type information the value keeps its own flags, and so does a value with an enum
        // identifier going to an enum variable.
        if (known && !(is_enum && value->GetEnumId())) value->SetSignedness(declared_signed, two_state);
    }
    store(value);
    return record_constraint();
}

// Removes the entry of this frame only, so a value in an enclosing frame becomes visible again.
// The recorded constraint stays.
unsigned VeriConstEvalFrame::RemoveValue(const VeriIdDef *id)
{
    MapItem *item = id ? _values->GetItem(id) : nullptr;
    if (!item) return 0;
    delete static_cast<VeriBaseValue *>(item->Value());
    _values->RemoveItem(item);
    return 1;
}

// Hands the value to the caller, who must free it. Null can also mean that the entry existed
// without a value; it is removed all the same.
VeriBaseValue *VeriConstEvalFrame::TakeValue(const VeriIdDef *id)
{
    MapItem *item = id ? _values->GetItem(id) : nullptr;
    if (!item) return nullptr;
    VeriBaseValue *value = static_cast<VeriBaseValue *>(item->Value());
    _values->RemoveItem(item);
    return value;
}

// ---- Statement control ----

void VeriConstEvalFrame::AddActiveBlock(const VeriIdDef *block)
{
    if (!block) return;
    if (!_active_blocks) _active_blocks = new Set(POINTER_HASH, 2);
    _active_blocks->Insert(block);
}

void VeriConstEvalFrame::RemoveActiveBlock(const VeriIdDef *block)
{
    if (!block) return;
    if (_active_blocks) _active_blocks->Remove(block);
    // Leaving the block also ends a pending disable aimed at it, so statements after the block run
    // normally.
    if (_disabled_block == block) _disabled_block = nullptr;
}

void VeriConstEvalFrame::Disable(VeriConstEvalFrame *frame, const VeriIdDef *id)
{
    if (!frame || !id || !id->IsBlockId()) return;
    for (const VeriConstEvalFrame *f = frame; f; f = f->_parent) {
        if (f->_active_blocks && f->_active_blocks->Get(id)) {
            // The mark is set on the frame where the search began, not on the one where the block
            // is active. A block active nowhere in the chain leaves no mark.
            frame->_disabled_block = id;
            return;
        }
    }
}

// ---- Caches ----

void VeriConstEvalFrame::EnterInsideCondition()
{
    const unsigned depth = WithinInsideCondition();
    // The depth stops at 255, so adding one never carries out of eight bits.
    if (depth < 0xffu) _flags = (_flags & ~INSIDE_MASK) | ((depth + 1) << INSIDE_SHIFT);
}

void VeriConstEvalFrame::LeaveInsideCondition()
{
    const unsigned depth = WithinInsideCondition();
    // At depth zero nothing is subtracted, which would otherwise wrap around.
    if (depth) _flags = (_flags & ~INSIDE_MASK) | ((depth - 1) << INSIDE_SHIFT);
}

void VeriConstEvalFrame::CacheValue(const void *node, const VeriBaseValue *value)
{
    if (!IsValueCacheMode() || !node || !value) return;
    if (!_value_cache) _value_cache = new Map(POINTER_HASH, 2);
    // The first value cached for a node stays until the cache is cleared. The cache stores its own
    // copy, so the caller keeps ownership of the value passed.
    if (_value_cache->GetItem(node)) return;
    _value_cache->Insert(node, value->Copy());
}

void VeriConstEvalFrame::ClearValueCache()
{
    DeleteValues(_value_cache);
    _value_cache = nullptr;
}

void VeriConstEvalFrame::CacheSizeSign(const void *node, int64_t size)
{
    // Nothing is recorded inside such a condition, matching the lookup, which ignores frames in
    // that state.
    if (!node || !IsSizeCacheMode() || WithinInsideCondition()) return;
    if (!_size_signs) _size_signs = new Map(POINTER_HASH, 2);
    _size_signs->Insert(node, SizeKey(size));
}

void VeriConstEvalFrame::CacheRealOperand(const void *node, unsigned is_real)
{
    if (!node || !IsSizeCacheMode() || WithinInsideCondition()) return;
    if (!_real_operands) _real_operands = new Map(POINTER_HASH, 2);
    _real_operands->Insert(node, SizeKey(is_real ? 1 : 0));
}

// ---- Bits into a range ----

VeriBasedNumber *VeriConstEvalFrame::InsertBits(VeriConstEvalFrame *, char *target, const char *bits, int left,
                                                int right, int msb, int lsb, unsigned is_signed)
{
    if (!target || !bits || !*target) return nullptr;
    const int64_t last = (int64_t)std::strlen(target) - 1;
    // The target position of index i: a range written left below right runs with the
    // indices of an ascending target (msb below lsb), one written left above right with those
    // of a descending one.
    const unsigned ascending = left == right ? msb < lsb : left < right;
    // With eight characters, last is 7. Declared 7 down to 0, index 0 maps to position 7 and index
    // 7 to position 0; declared 0 up to 7, index 0 maps to position 0.
    auto position = [&](int64_t i) { return ascending ? last + i - lsb : last - (i - lsb); };
    const int64_t first_position = position(left), last_position = position(right);
    // Both ends are checked before any write, so a range outside the target returns null and
    // leaves it unchanged. The indices between them then lie inside too.
    if (first_position < 0 || first_position > last || last_position < 0 || last_position > last) return nullptr;
    int64_t remaining = (int64_t)std::strlen(bits);
    if (left == right) {
        if (remaining) target[position(left)] = bits[remaining - 1];
    } else {
        // From right towards left, taking the value's characters from its last one.
        const int64_t step = left < right ? -1 : 1;
        // Inserting "1011" at left 5, right 2 into eight zeros declared 7 down to 0 fills
        // positions 5, 4, 3 and 2 with 1, 1, 0, 1, giving "00101100". Too few characters leave the
        // positions nearest left untouched; surplus leading ones are ignored.
        for (int64_t i = right; remaining > 0; i += step) {
            target[position(i)] = bits[--remaining];
            if (i == left) break;
        }
    }
    // The number is built from a duplicate, so the caller still owns target, which has been
    // modified in place.
    return VeriBasedNumber::FromBits(Strings::dup(target), is_signed);
}
