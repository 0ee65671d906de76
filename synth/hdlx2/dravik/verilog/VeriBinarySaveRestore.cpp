// References to Verilog parse-tree nodes and scopes inside the records of other files (the
// hierarchy-tree file). Nodes of analysed units are numbered by the file's reader and writer
// alike before any record refers to them; the kinds of node that elaboration makes on its
// own for values (constants, names, operators, concatenations and patterns, plain data types
// and their ranges) are written as records.
//
// A reference is the integer 0, a number of the stream, or a class index with the record.
// A record opens with the node's location; its children are references again. Nesting is
// capped so that a crafted file cannot exhaust the stack.

#include <cstring>

#include "Array.h"
#include "SaveRestore.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"

namespace {

constexpr unsigned kMaxInlineDepth = 1000;
// Literals wider than this are not read back (the field holds 28 bits).
constexpr uint32_t kMaxLiteralBits = 1u << 24;

// The nesting of records being written or read now.
unsigned s_depth = 0;

struct DepthGuard {
    unsigned ok;
    DepthGuard() : ok(++s_depth <= kMaxInlineDepth) {}
    ~DepthGuard() { s_depth--; }
};

void SaveConstVal(SaveRestore &stream, const VeriConstVal *literal)
{
    const unsigned size = literal->Size();
    unsigned has_x = 0, has_z = 0;
    for (unsigned i = 0; i < size; i++) {
        const char bit = literal->GetBit(i);
        has_x |= bit == 'x';
        has_z |= bit == 'z';
    }
    stream.SaveInteger((int32_t)size);
    const unsigned flags = (has_x ? 1u : 0) | (has_z ? 2u : 0) | 4u | (literal->IsBasedUnsized() ? 8u : 0) |
                           (literal->IsUnbasedUnsized() ? 16u : 0) | (literal->IsStringLiteral() ? 32u : 0) |
                           (literal->IsSignedLiteral() ? 64u : 0);
    stream.SaveInteger((int32_t)flags);
    // The planes byte by byte, value, z and x interleaved, bit i in byte i / 8.
    const unsigned bytes = size / 8 + 3;
    for (unsigned b = 0; b < bytes; b++) {
        unsigned char value = 0, z = 0, x = 0;
        for (unsigned k = 0; k < 8 && b * 8 + k < size; k++) {
            const char bit = literal->GetBit(b * 8 + k);
            if (bit == '1') value |= (unsigned char)(1u << k);
            if (bit == 'z') z |= (unsigned char)(1u << k);
            if (bit == 'x') x |= (unsigned char)(1u << k);
        }
        stream.SaveByte(value);
        if (has_z) stream.SaveByte(z);
        if (has_x) stream.SaveByte(x);
    }
    stream.SaveString(literal->GetLiteralText());
}

VeriExpression *RestoreConstVal(SaveRestore &stream)
{
    const int32_t size = stream.RestoreInteger();
    const unsigned flags = (unsigned)stream.RestoreInteger();
    if (!stream.IsOk() || size < 0 || (uint32_t)size > kMaxLiteralBits || !(flags & 4) ||
        (long)((unsigned)size / 8 + 3) > stream.BytesLeft()) {
        stream.Fail();
        return nullptr;
    }
    const unsigned has_x = flags & 1, has_z = (flags >> 1) & 1;
    const unsigned bytes = (unsigned)size / 8 + 3;
    // The digits, most significant first.
    char *digits = Strings::allocate((size_t)size + 2);
    for (unsigned b = 0; b < bytes && stream.IsOk(); b++) {
        const unsigned char value = stream.RestoreByte();
        const unsigned char z = has_z ? stream.RestoreByte() : 0;
        const unsigned char x = has_x ? stream.RestoreByte() : 0;
        for (unsigned k = 0; k < 8 && b * 8 + k < (unsigned)size; k++) {
            const unsigned at = (unsigned)size - 1 - (b * 8 + k);
            digits[at] = (x >> k) & 1 ? 'x' : (z >> k) & 1 ? 'z' : (value >> k) & 1 ? '1' : '0';
        }
    }
    digits[size] = 0;
    char *text = stream.RestoreString();
    if (!stream.IsOk()) {
        Strings::free(digits);
        Strings::free(text);
        return nullptr;
    }
    VeriConstVal *literal = nullptr;
    if ((flags & 16) && size == 1) {
        char image[3] = {'\'', digits[0], 0};
        literal = new VeriConstVal(image, VERI_UNSIZED_LITERAL, 1);
    } else {
        literal = new VeriConstVal(flags & 8 ? -1 : size, flags & 64 ? "'sb" : "'b", size ? digits : "0");
    }
    if (flags & 32) literal->SetStringLiteral();
    if (text) literal->SetLiteralText(text);
    Strings::free(digits);
    Strings::free(text);
    return literal;
}

// Whether the node is of a kind written as a record, with its children.
unsigned SavesAsRecord(const VeriTreeNode *node)
{
    switch (node->GetClassId()) {
    case ID_VeriIntVal:
    case ID_VeriRealVal:
    case ID_VeriConstVal:
    case ID_VeriIdRef:
    case ID_VeriRange:
    case ID_VeriDataType:
    case ID_VeriUnaryOperator:
    case ID_VeriBinaryOperator:
    case ID_VeriConcat:
    case ID_VeriAssignmentPattern:
    case ID_VeriMultiConcat:
    case ID_VeriMultiAssignmentPattern: return 1;
    default: return 0;
    }
}

// A child of a record, owned by it: a record again (or 0). A node of an analysed unit here
// would be shared between the unit and the copy, which the reader refuses.
void SaveChild(SaveRestore &stream, const VeriTreeNode *child)
{
    if (child && stream.IsRegistered(child) && stream.GetPointerStatus(child) == VeriTreeNode::kNumberedNode) {
        stream.Fail();
        return;
    }
    VeriTreeNode::SaveNodeReference(stream, child);
}

// The elements of a concatenation or pattern: count, then each (a null one as 0).
void SaveElements(SaveRestore &stream, const Array *elements)
{
    stream.SaveInteger(elements ? (int32_t)elements->Size() : 0);
    for (unsigned i = 0; elements && i < elements->Size(); i++) SaveChild(stream, static_cast<const VeriTreeNode *>(elements->At(i)));
}

void SaveRecord(SaveRestore &stream, const VeriTreeNode *node)
{
    const VeriExpression *expr = static_cast<const VeriExpression *>(node);
    // Attributes and comments are not part of these copies.
    if (expr->GetAttributes() && expr->GetAttributes()->Size()) {
        stream.Fail();
        return;
    }
    stream.SaveInteger((int32_t)SaveRestore::ClassIndex(node->GetClassId()));
    stream.SaveLineFile(node->GetLinefile());
    switch (node->GetClassId()) {
    case ID_VeriIntVal: stream.SaveInteger(expr->Integer()); break;
    case ID_VeriRealVal: stream.SaveDouble(static_cast<const VeriRealVal *>(node)->GetNum()); break;
    case ID_VeriConstVal: SaveConstVal(stream, static_cast<const VeriConstVal *>(node)); break;
    case ID_VeriIdRef: {
        const VeriIdDef *id = expr->GetId();
        stream.SaveString(id ? nullptr : expr->GetName());
        VeriTreeNode::SaveNodeReference(stream, id);  // a declaration of its unit
        break;
    }
    case ID_VeriRange: {
        const VeriRange *range = static_cast<const VeriRange *>(node);
        SaveChild(stream, range->GetLeft());
        SaveChild(stream, range->GetRight());
        stream.SaveInteger((int32_t)((range->GetRangeToken() << 1) | (range->IsUnpackedDimension() ? 1u : 0)));
        SaveChild(stream, range->GetNext());
        break;
    }
    case ID_VeriDataType: {
        const VeriDataType *type = static_cast<const VeriDataType *>(node);
        stream.SaveInteger((int32_t)type->GetType());
        stream.SaveInteger((int32_t)type->GetSigning());
        SaveChild(stream, type->GetDimensions());
        break;
    }
    case ID_VeriUnaryOperator:
        stream.SaveInteger((int32_t)((expr->OperType() & 0xfff) | (expr->IsParenthesized() ? 0x1000u : 0)));
        SaveChild(stream, expr->GetArg());
        break;
    case ID_VeriBinaryOperator:
        stream.SaveInteger((int32_t)((expr->OperType() & 0xfff) | (expr->IsParenthesized() ? 0x1000u : 0)));
        SaveChild(stream, expr->GetLeft());
        SaveChild(stream, expr->GetRight());
        break;
    case ID_VeriConcat:
    case ID_VeriAssignmentPattern:
        SaveElements(stream, expr->GetExpressions());
        if (node->GetClassId() == ID_VeriAssignmentPattern) SaveChild(stream, expr->GetTargetType());
        break;
    case ID_VeriMultiConcat:
    case ID_VeriMultiAssignmentPattern:
        SaveChild(stream, expr->GetRepeat());
        SaveElements(stream, expr->GetExpressions());
        if (node->GetClassId() == ID_VeriMultiAssignmentPattern) SaveChild(stream, expr->GetTargetType());
        break;
    default: stream.Fail(); break;
    }
}

// A child of a record: a record of the kind T read for this place, which the new node will
// own and delete. A numbered node belongs to its analysed unit and is never a child here (the
// record's deletion would free the unit's node).
template <class T> T *Expect(SaveRestore &stream, VeriTreeNode *node)
{
    if (!node) return nullptr;
    const unsigned inline_node = stream.GetPointerStatus(node) == VeriTreeNode::kInlineNode;
    if (T *as = inline_node ? dynamic_cast<T *>(node) : nullptr) return as;
    if (inline_node) {
        stream.UnregisterPointer(node);
        delete node;
    }
    stream.Fail();
    return nullptr;
}

void DeleteInline(SaveRestore &stream, VeriTreeNode *node)
{
    if (node && stream.GetPointerStatus(node) == VeriTreeNode::kInlineNode) {
        stream.UnregisterPointer(node);
        delete node;
    }
}

// Elements read for a record: a new Array of expressions, or null (the stream failed and
// what was read is gone).
Array *RestoreElements(SaveRestore &stream)
{
    const int32_t count = stream.RestoreInteger();
    if (!stream.IsOk() || count < 0 || count > stream.BytesLeft()) {
        stream.Fail();
        return nullptr;
    }
    Array *elements = new Array(count > 0 && count < 64 ? (unsigned)count : 2);
    for (int32_t i = 0; i < count && stream.IsOk(); i++)
        elements->InsertLast(Expect<VeriExpression>(stream, VeriTreeNode::RestoreNodeReference(stream)));
    if (stream.IsOk()) return elements;
    for (unsigned i = 0; i < elements->Size(); i++) DeleteInline(stream, static_cast<VeriTreeNode *>(elements->At(i)));
    delete elements;
    return nullptr;
}

void DeleteElements(SaveRestore &stream, Array *elements)
{
    for (unsigned i = 0; elements && i < elements->Size(); i++) DeleteInline(stream, static_cast<VeriTreeNode *>(elements->At(i)));
    delete elements;
}

VeriTreeNode *RestoreRecord(SaveRestore &stream, uint32_t tag)
{
    const LineFileWord where = stream.RestoreLineFile();
    VeriTreeNode *made = nullptr;
    switch (tag) {
    case ID_VeriIntVal: {
        const int32_t value = stream.RestoreInteger();
        if (stream.IsOk()) made = new VeriIntVal(value);
        break;
    }
    case ID_VeriRealVal: {
        const double value = stream.RestoreDouble();
        if (stream.IsOk()) made = new VeriRealVal(value);
        break;
    }
    case ID_VeriConstVal: made = RestoreConstVal(stream); break;
    case ID_VeriIdRef: {
        char *name = stream.RestoreString();
        VeriTreeNode *id = VeriTreeNode::RestoreNodeReference(stream);
        // The identifier is a numbered declaration, never a record of this place.
        VeriIdDef *as_id = id && stream.GetPointerStatus(id) == VeriTreeNode::kNumberedNode ? dynamic_cast<VeriIdDef *>(id)
                                                                                           : nullptr;
        if (id && !as_id) {
            DeleteInline(stream, id);
            stream.Fail();
        }
        if (stream.IsOk() && (as_id || name)) made = as_id ? new VeriIdRef(as_id) : new VeriIdRef(Strings::dup(name));
        else stream.Fail();
        Strings::free(name);
        break;
    }
    case ID_VeriRange: {
        VeriExpression *left = Expect<VeriExpression>(stream, VeriTreeNode::RestoreNodeReference(stream));
        VeriExpression *right = Expect<VeriExpression>(stream, VeriTreeNode::RestoreNodeReference(stream));
        const uint32_t word = (uint32_t)stream.RestoreInteger();
        VeriRange *next = Expect<VeriRange>(stream, VeriTreeNode::RestoreNodeReference(stream));
        if (!stream.IsOk()) {
            DeleteInline(stream, left);
            DeleteInline(stream, right);
            DeleteInline(stream, next);
            break;
        }
        VeriRange *range = new VeriRange(left, right, word >> 1, next);
        if (word & 1) range->SetUnpackedDimension();
        made = range;
        break;
    }
    case ID_VeriDataType: {
        const int32_t type = stream.RestoreInteger();
        const int32_t signing = stream.RestoreInteger();
        VeriRange *dims = Expect<VeriRange>(stream, VeriTreeNode::RestoreNodeReference(stream));
        if (!stream.IsOk()) {
            DeleteInline(stream, dims);
            break;
        }
        made = new VeriDataType((unsigned)type, (unsigned)signing, dims);
        break;
    }
    case ID_VeriUnaryOperator:
    case ID_VeriBinaryOperator: {
        const uint32_t word = (uint32_t)stream.RestoreInteger();
        VeriExpression *left = Expect<VeriExpression>(stream, VeriTreeNode::RestoreNodeReference(stream));
        VeriExpression *right =
            tag == ID_VeriBinaryOperator ? Expect<VeriExpression>(stream, VeriTreeNode::RestoreNodeReference(stream)) : nullptr;
        if (!stream.IsOk() || !left || (tag == ID_VeriBinaryOperator && !right)) {
            DeleteInline(stream, left);
            DeleteInline(stream, right);
            stream.Fail();
            break;
        }
        VeriExpression *op = tag == ID_VeriBinaryOperator ? static_cast<VeriExpression *>(new VeriBinaryOperator(word & 0xfff, left, right))
                                                          : new VeriUnaryOperator(word & 0xfff, left);
        if (word & 0x1000) op->SetParenthesized();
        made = op;
        break;
    }
    case ID_VeriConcat:
    case ID_VeriAssignmentPattern: {
        Array *elements = RestoreElements(stream);
        VeriExpression *type =
            tag == ID_VeriAssignmentPattern ? Expect<VeriExpression>(stream, VeriTreeNode::RestoreNodeReference(stream)) : nullptr;
        if (!stream.IsOk()) {
            DeleteElements(stream, elements);
            DeleteInline(stream, type);
            break;
        }
        made = tag == ID_VeriConcat ? static_cast<VeriExpression *>(new VeriConcat(elements)) : new VeriAssignmentPattern(type, elements);
        break;
    }
    case ID_VeriMultiConcat:
    case ID_VeriMultiAssignmentPattern: {
        VeriExpression *repeat = Expect<VeriExpression>(stream, VeriTreeNode::RestoreNodeReference(stream));
        Array *elements = RestoreElements(stream);
        VeriExpression *type = tag == ID_VeriMultiAssignmentPattern
                                   ? Expect<VeriExpression>(stream, VeriTreeNode::RestoreNodeReference(stream))
                                   : nullptr;
        if (!stream.IsOk()) {
            DeleteInline(stream, repeat);
            DeleteElements(stream, elements);
            DeleteInline(stream, type);
            break;
        }
        made = tag == ID_VeriMultiConcat ? static_cast<VeriExpression *>(new VeriMultiConcat(repeat, elements))
                                         : new VeriMultiAssignmentPattern(type, repeat, elements);
        break;
    }
    default: stream.Fail(); break;
    }
    if (!made) return nullptr;
    if (!stream.IsOk()) {
        delete made;
        return nullptr;
    }
    made->SetLinefile(where);
    return made;
}

} // namespace

void VeriTreeNode::NumberNode(SaveRestore &stream, const VeriTreeNode *node)
{
    if (!node || stream.IsRegistered(node)) return;
    stream.RegisterPointer(node);
}

void VeriTreeNode::SaveNodeReference(SaveRestore &stream, const VeriTreeNode *node)
{
    if (!stream.IsOk()) return;
    if (!node) {
        stream.SaveInteger(0);
        return;
    }
    if (stream.IsRegistered(node)) {
        // A record is owned by its one place: a second reference to it would share it.
        if (stream.GetPointerStatus(node) != kNumberedNode) {
            stream.Fail();
            return;
        }
        stream.SaveInteger((int32_t)stream.GetPointerNumber(node));
        return;
    }
    DepthGuard depth;
    if (!depth.ok || !SavesAsRecord(node)) {
        stream.Fail();
        return;
    }
    SaveRecord(stream, node);
    // Numbered after its children, as the reader numbers it once it is made.
    if (!stream.IsOk()) return;
    stream.RegisterPointer(node);
    stream.SetPointerStatus(node, kInlineNode);
}

VeriTreeNode *VeriTreeNode::RestoreNodeReference(SaveRestore &stream)
{
    const int32_t word = stream.RestoreInteger();
    if (!stream.IsOk() || !word) return nullptr;
    const uint32_t number = (uint32_t)word;
    if (number >= SaveRestore::FIRST_POINTER_NUMBER && number < SaveRestore::CLASS_TAG_BASE) {
        void *object = stream.GetPointer(number);
        // Only nodes of analysed units are referred to by number.
        if (!object || stream.GetPointerStatus(object) != kNumberedNode) {
            stream.Fail();
            return nullptr;
        }
        return static_cast<VeriTreeNode *>(object);
    }
    DepthGuard depth;
    if (!depth.ok) {
        stream.Fail();
        return nullptr;
    }
    VeriTreeNode *node = RestoreRecord(stream, stream.ClassTag(number));
    if (!node) {
        stream.Fail();
        return nullptr;
    }
    stream.RegisterPointer(node);
    stream.SetPointerStatus(node, kInlineNode);
    return node;
}

void VeriTreeNode::SaveNodeArray(SaveRestore &stream, const Array *nodes)
{
    stream.SaveByte(nodes ? 1 : 0);
    if (!nodes) return;
    stream.SaveInteger((int32_t)nodes->Size());
    for (unsigned i = 0; i < nodes->Size(); i++) SaveNodeReference(stream, static_cast<const VeriTreeNode *>(nodes->At(i)));
}

Array *VeriTreeNode::RestoreNodeArray(SaveRestore &stream)
{
    if (!stream.RestoreByte() || !stream.IsOk()) return nullptr;
    const int32_t count = stream.RestoreInteger();
    // Every reference takes a byte at least: a larger count is a damaged file.
    if (!stream.IsOk() || count < 0 || count > stream.BytesLeft()) {
        stream.Fail();
        return nullptr;
    }
    Array *nodes = new Array(2);
    for (int32_t i = 0; i < count && stream.IsOk(); i++) nodes->InsertLast(RestoreNodeReference(stream));
    if (stream.IsOk()) return nodes;
    for (unsigned i = 0; i < nodes->Size(); i++) DeleteInline(stream, static_cast<VeriTreeNode *>(nodes->At(i)));
    delete nodes;
    return nullptr;
}

void VeriScope::SaveScopeReference(SaveRestore &stream, const VeriScope *scope)
{
    if (!stream.IsOk()) return;
    if (!scope) {
        stream.SaveInteger(0);
        return;
    }
    if (stream.GetPointerStatus(scope) != VeriTreeNode::kNumberedScope) {
        stream.Fail();
        return;
    }
    stream.SaveInteger((int32_t)stream.GetPointerNumber(scope));
}

VeriScope *VeriScope::RestoreScopeReference(SaveRestore &stream)
{
    const int32_t word = stream.RestoreInteger();
    if (!stream.IsOk() || !word) return nullptr;
    void *object = (uint32_t)word >= SaveRestore::FIRST_POINTER_NUMBER ? stream.GetPointer((uint32_t)word) : nullptr;
    if (!object || stream.GetPointerStatus(object) != VeriTreeNode::kNumberedScope) {
        stream.Fail();
        return nullptr;
    }
    return static_cast<VeriScope *>(object);
}
