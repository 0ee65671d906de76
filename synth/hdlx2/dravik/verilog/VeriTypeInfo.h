// The analysis-time type of a declaration or an expression: a small tree of type objects
// (built-in keyword type, packed array, the unpacked arrays, enumeration, struct/union and
// named types that stay references). A type tree points into the parse tree but owns no
// tree node; whoever obtains a type tree owns it, except a shared one: the type checks hand
// out one immutable tree per common keyword and packed-vector form, which a delete leaves
// alone and which is copied (Own) before anything changes it.
#ifndef DRAVIK_VERI_TYPE_INFO_H
#define DRAVIK_VERI_TYPE_INFO_H

#include <cstddef>
#include <new>

#include "BlockPool.h"
#include "KernelAssert.h"

class Array;
class Map;
class HierTreeNode;
class VeriExpression;
class VeriIdDef;
class VeriName;
class VeriScope;
class VeriTreeNode;
class VhdlIdDef;

// Where a type-checked expression stands: the context code of VeriExpression::CheckType and
// VeriTypeInfo::CheckAssignment. The connection kinds of the actual check (10 to 13, 19) share
// the numbering.
enum VeriTypeCheckContext : unsigned {
    TC_VALUE = 0,              // right-hand side of an assignment; task or function actual
    TC_INTERFACE_ACTUAL = 1,   // actual of an interface port
    TC_TARGET = 2,             // assignment target
    TC_PARAMETER = 3,          // parameter value or override
    TC_UNPACKED_BOUND = 4,     // bound of an unpacked dimension ('$' marks a queue)
    TC_INITIAL_VALUE = 5,      // initial value of a net or variable declaration
    TC_DECLARATION_VALUE = 6,  // checked as TC_VALUE
    TC_CASE_ITEM = 7,          // case item against its case expression
    TC_RETURN_VALUE = 8,       // value of a return statement
    TC_SET_MEMBER = 9,         // operand of 'inside' or of a value range
    TC_TASK_ARGUMENT = 10,
    TC_FUNCTION_ARGUMENT = 11,
    TC_SEQUENCE_ARGUMENT = 12, // sequence, property or let instance
    TC_INSTANCE_PORT = 13,     // module or interface instance port
    TC_QUIET = 14,             // every assignment rule passes, pattern checks print nothing
    TC_VIRTUAL_INTERFACE = 15, // value whose target is a virtual interface
    TC_SEQUENCE_ACTUAL = 16,   // sequence or property actual or formal default
    TC_PORT_INPUT = 17,        // actual of a module or interface input port
    TC_PORT_OUTPUT = 18,       // actual of an output or inout port, checked as a target
    TC_COVERGROUP_ARGUMENT = 19,
    TC_AGGREGATE_COMPARE = 20, // two unpacked arrays under '==' or '!='
    TC_EXPRESSION = 21,        // plain expression, no particular context
};

class VeriTypeInfo {
public:
    VeriTypeInfo() : _flags(0) {}
    VeriTypeInfo(const VeriTypeInfo &) = delete;
    VeriTypeInfo &operator=(const VeriTypeInfo &) = delete;
    // The type checks make and drop a type per operand checked: from the block pool. A
    // shared type outlives every delete.
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(VeriTypeInfo *type, std::destroying_delete_t)
    {
        if (type->IsShared()) return;
        ForgetWalks(type);
        type->~VeriTypeInfo();
        BlockPool::Free(type);
    }
    // Frees the block of a construction that did not complete (never a delete's choice).
    static void operator delete(void *type, size_t bytes) { BlockPool::Free(type, bytes); }
    // Sharing: a shared tree is never changed nor freed. Own answers the type itself when it
    // is not shared, else an exact copy the caller owns.
    unsigned IsShared() const { return (_flags >> 27) & 1u; }
    static VeriTypeInfo *Own(VeriTypeInfo *type) { return type && type->IsShared() ? type->Unshared() : type; }
    // The shared tree of a keyword type or packed-array form: made by make(arg), then marked
    // shared, on the first request of its key, which tells the form apart from every other
    // (the caller's choice). Without room for more forms the made tree is the caller's.
    static VeriTypeInfo *SharedForm(unsigned long key, VeriTypeInfo *(*make)(const void *), const void *arg);
    // Whether written signing goes on a packed array itself rather than on its element.
    static unsigned ConsiderSignedness();

    // ---- Virtual operations (the root answers 0, null or does nothing) ----
    // A deep copy of the owned parts; shared maps, scopes and identifiers stay shared.
    virtual VeriTypeInfo *Copy() const { return nullptr; }
    // A new kernel string for messages, owned by the caller.
    virtual char *Image() const;
    virtual unsigned IsBuiltInType() const { return 0; }
    virtual unsigned IsPackedArrayType() const { return 0; }
    virtual unsigned IsUnpackedArray() const { return 0; }
    virtual unsigned IsFixedSizeArray() const { return 0; }
    virtual unsigned IsDynamicArray() const { return 0; }
    virtual unsigned IsAssociativeArray() const { return 0; }
    virtual unsigned IsQueue() const { return 0; }
    virtual unsigned IsStruct() const { return 0; }
    virtual unsigned IsUnion() const { return 0; }
    virtual unsigned IsEnumType() const { return 0; }
    virtual unsigned IsInterconnect() const { return 0; }
    virtual unsigned IsNamedType() const { return 0; }
    virtual unsigned IsTypeless() const { return 0; }
    virtual unsigned IsTypeType() const { return 0; }
    virtual unsigned IsPropertyType() const { return 0; }
    virtual unsigned IsSequenceType() const { return 0; }
    virtual unsigned IsUntyped() const { return 0; }
    // IsTypeType() || IsTypeless(), and that or IsInterconnect(), IsPropertyType(),
    // IsSequenceType() or IsUntyped() (no value type the rules judge): each in one call, as
    // the type checks ask them of nearly every operand.
    virtual unsigned IsTypeTypeOrTypeless() const { return IsTypeType() || IsTypeless(); }
    virtual unsigned IsNonValueType() const
    {
        return IsTypeTypeOrTypeless() || IsInterconnect() || IsPropertyType() || IsSequenceType() || IsUntyped();
    }
    virtual unsigned IsString() const { return 0; }
    virtual unsigned IsGenvar() const { return 0; }
    virtual unsigned IsOfType(unsigned /*token*/) const { return 0; }
    virtual unsigned ContainsReal() const { return 0; }
    virtual unsigned IsReal() const { return 0; }
    virtual unsigned IsIntegerAtom() const { return 0; }
    virtual unsigned IsEvent() const { return 0; }
    virtual unsigned IsChandle() const { return 0; }
    virtual unsigned IsReg() const { return 0; }
    virtual unsigned IsVariableType() const;
    virtual unsigned IsNetType() const;
    virtual unsigned IsDynamicType() const { return 0; }
    virtual unsigned IsClassType() const { return 0; }
    virtual unsigned IsInterfaceClass() const { return 0; }
    virtual unsigned IsCovergroupType() const { return 0; }
    unsigned IsMarked() const { return (_flags >> 29) & 1u; }
    void Mark() { SetFlag(29); }
    virtual unsigned IsIntegral() const { return 0; }
    virtual unsigned IsBitStream() const { return 0; }
    virtual unsigned IsTagged() const { return 0; }
    virtual unsigned IsNonIntegral() const { return 0; }
    virtual unsigned IsPackedIntegral() const { return 0; }
    virtual unsigned IsSingular() const { return 0; }
    virtual unsigned HasEnumBase() const { return 0; }
    virtual unsigned BaseWidth() const { return 0; }
    virtual const VeriTypeInfo *GetBaseType() const { return this; }
    virtual unsigned Type() const { return 0; }
    virtual unsigned IsArrayFlag29() const { return 0; }
    virtual unsigned IsArrayFlag31() const { return 0; }
    virtual void SetArrayFlag29() {}
    virtual void SetArrayFlag31() {}
    virtual unsigned NumOfPackedDims() const { return 0; }
    virtual unsigned NumOfUnpackedDimsDeep() const { return NumOfUnpackedDims(); }
    virtual unsigned NumOfUnpackedDims() const { return 0; }
    virtual VeriTypeInfo *GetElementType() const { return nullptr; }
    virtual VeriTypeInfo *GetIndexType() const { return nullptr; }
    virtual unsigned NumOfEnumLiterals() const { return 0; }
    virtual VeriIdDef *GetEnumLiteral(const char * /*name*/) const { return nullptr; }
    virtual VeriIdDef *GetEnumLiteralAt(unsigned /*i*/) const { return nullptr; }
    virtual VeriTypeInfo *GetEnumBaseType() const { return nullptr; }
    virtual Map *GetEnumLiterals() const { return nullptr; }
    virtual VeriIdDef *GetTypeId() const { return nullptr; }
    virtual VeriName *GetNameNode() const { return nullptr; }
    virtual unsigned IsDerivedFrom(const VeriTypeInfo * /*other*/) const { return 0; }
    virtual unsigned NumOfMembers() const { return 0; }
    virtual Map *GetMembers() const { return nullptr; }
    virtual VeriIdDef *GetMemberAt(unsigned /*i*/) const { return nullptr; }
    virtual VeriIdDef *FindMember(const char * /*name*/) const { return nullptr; }
    // For names that come from VHDL: lower case, backslash forms, unescaped, then a
    // case-insensitive lookup in the type's scope.
    virtual VeriIdDef *FindMemberIgnoreCase(const char *name) const;
    // The type stored for a member (not a copy; owned by the member map), or null.
    virtual VeriTypeInfo *GetMemberType(const char * /*name*/) const { return nullptr; }
    virtual VeriTypeInfo *GetMemberTypeAt(unsigned /*i*/) const { return nullptr; }
    virtual VeriScope *GetScope() const { return nullptr; }
    virtual unsigned HasEquivalentMembers() const { return 0; }
    virtual void SetSigned() {}
    virtual void SetUnsigned() {}
    virtual unsigned IsSigned() const { return 0; }
    virtual unsigned GetSigning() const { return 0; }
    virtual unsigned IsTwoState() const { return 0; }
    virtual unsigned IsFourState() const { return 0; }
    virtual VeriIdDef *GetDeclaration() const { return nullptr; }
    // Equivalence; with report set the reasons are errors on the node. Relaxed skips the
    // signing and 2-/4-state comparisons.
    virtual unsigned IsEquivalent(const VeriTypeInfo * /*other*/, unsigned /*report*/, const VeriTreeNode * /*node*/,
                                  unsigned /*relaxed*/) const
    {
        return 0;
    }
    virtual unsigned IsTypeCompatible(const VeriTypeInfo * /*other*/) const { return 0; }
    virtual unsigned IsSameType(const VeriTypeInfo * /*other*/, unsigned /*relaxed_dims*/) const { return 0; }
    virtual unsigned IsVirtualInterface() const { return 0; }
    virtual unsigned NamesBindVariable() const { return 0; }
    virtual void SetVirtualInterface() {}
    virtual unsigned IsInterfaceOrModportType() const { return 0; }
    // Consume the receiver: the answer is the receiver (changed or not), a new type, or
    // null after the receiver was deleted. Selects are taken from the end of the Array.
    virtual VeriTypeInfo *CreatePackedArray(unsigned count, const VeriTreeNode *node);
    virtual VeriTypeInfo *GetSelectedType(Array *selects, const VeriExpression *node);
    virtual ~VeriTypeInfo() {}
    virtual void CheckAssocIndex(const VeriTypeInfo * /*value_type*/, const VeriExpression * /*select*/) const {}
    virtual unsigned GetReserved91() const { return 0; }
    virtual void CheckNetDataType(const VeriTreeNode * /*node*/, unsigned /*reg_allowed*/) const {}
    virtual void CheckFormalArgumentType(const VeriIdDef * /*id*/, unsigned /*refuse_dynamic*/) const {}
    virtual void SetTypeId(VeriIdDef * /*id*/) {}
    // Takes the text over; types without a name free it.
    virtual void SetName(char *name);
    virtual const char *GetName() const { return nullptr; }
    virtual void SetDeclaration(VeriIdDef * /*id*/) {}
    virtual char *CreateDeclarationImage() const { return Image(); }
    virtual unsigned GetUnpackedSize() const { return 0; }
    // Re-resolution under elaboration trees belongs to the elaborators.
    virtual void ResolveTypeStatic() {}
    virtual VeriTypeInfo *ResolveTypeThroughHierId() const { return nullptr; }
    virtual VeriTypeInfo *CopyForHierTree() const { return Copy(); }
    virtual void SetOwnerNode(HierTreeNode * /*node*/) {}
    virtual HierTreeNode *GetOwnerNode() const { return nullptr; }
    virtual void SetTypeNode(VeriIdDef * /*param*/) {}
    // Arrays delete the old element and take the new one; the root deletes the argument.
    virtual void SetElementType(VeriTypeInfo *element);
    virtual unsigned DependsOnTypeParameter() const { return IsTypeParamType(); }
    // Assignment rule (VeriMisc_TypeAssign.cpp): this type (the checked expression's) against
    // the other side's in a type-check context; 1 when compatible. Messages go to the node
    // (none without one). The root answers 1.
    virtual unsigned CheckAssignment(const VeriTypeInfo * /*other*/, const VeriTreeNode * /*node*/,
                                     unsigned /*context*/) const
    {
        return 1;
    }

    // ---- Non-virtual ----
    // Stores the net or variable kind on this type and on every element below it.
    VeriTypeInfo *SetNetType(unsigned token);
    unsigned GetNetTypeToken() const { return _flags & 0x07ffffffu; }
    unsigned IsHierProcessed() const { return (_flags >> 28) & 1u; }
    void SetHierProcessed() { SetFlag(28); }
    unsigned IsFromVhdl() const { return (_flags >> 30) & 1u; }
    void SetFromVhdl() { SetFlag(30); }
    unsigned IsTypeParamType() const { return (_flags >> 31) & 1u; }
    void SetTypeParamType() { SetFlag(31); }
    // A Verilog formal against the type of a VHDL actual (mixed-language ports); defined with
    // the VHDL tree it reads.
    unsigned MatchesVhdlType(const VhdlIdDef *vhdl_type) const;
    // A variable referenced in a sequence or property expression.
    void CheckReferenceInSequence(const VeriIdDef *id, const VeriTreeNode *ref, unsigned allow_automatic) const;
    // The check of one select (a range: both bounds) of a selected object.
    static void CheckIndexExpression(const VeriTypeInfo *type, const VeriExpression *select);
    // The type of a name (identifier reference, member, their selects) or real literal,
    // where it can be told without the expression checks; null otherwise. Selects are
    // followed without messages.
    static VeriTypeInfo *TypeOfName(const VeriExpression *expr);
    // The member a name's type declares under that suffix (typeless types: none).
    static VeriIdDef *FindMemberOfName(const VeriExpression *name, const char *suffix);
    // A type is a level per dimension and its queries recurse through the levels: whether
    // packed and unpacked levels more on the element leave them room on the thread's stack,
    // at a set size a level (an unpacked level's four times a packed one's) the same in every
    // build. When not, the refusal is reported at the node and 0 answered.
    static unsigned RoomForLevels(const VeriTypeInfo *element, unsigned packed, unsigned unpacked, const VeriTreeNode *at);

protected:
    // Flags that a copy carries: the hierarchy and VHDL marks, and the type-parameter mark
    // for the classes that keep it.
    void CopyFlagsTo(VeriTypeInfo *copy, unsigned keep_type_param) const;
    void SetFlag(unsigned bit)
    {
        DRAVIK_COSTLY_ASSERT(!IsShared());
        _flags |= 1u << bit;
    }
    // The exact copy of a shared tree, owned by the caller: every field but the shared mark
    // (only keyword types, packed arrays over them and fixed arrays of those are shared).
    virtual VeriTypeInfo *Unshared() const { return Copy(); }

    unsigned _flags;
    // While set, selects are followed without checks or messages.
    static unsigned _quiet_selects;
    // A type built through a chain of typedefs is the type of the link before with levels
    // added on top, and each link sets the net kind and weighs the levels of the whole
    // type: the walks would grow with the square of the chain at every link. A level's
    // element never changes, so the last walks are remembered and a later walk that reaches
    // their start stops there. _uniform_head: the start of the last SetNetType, every level
    // below holding _uniform_token (only SetNetType writes net kinds); _weighed_head: the
    // last element RoomForLevels weighed in full, and _weighed_weight its weight. A freed
    // level is forgotten.
    static void ForgetWalks(const VeriTypeInfo *level)
    {
        if (level == _uniform_head) _uniform_head = nullptr;
        if (level == _weighed_head) _weighed_head = nullptr;
    }
    static const VeriTypeInfo *_uniform_head;
    static unsigned _uniform_token;
    static const VeriTypeInfo *_weighed_head;
    static unsigned long _weighed_weight;
};

// A keyword type (reg, logic, int, string, real, type ...); token 0 is an implicit type.
class VeriBuiltInType final : public VeriTypeInfo {
public:
    explicit VeriBuiltInType(unsigned type) : _type(type), _signing(0), _param_id(nullptr) {}
    VeriTypeInfo *Copy() const override;
    char *Image() const override;
    unsigned IsBuiltInType() const override { return 1; }
    unsigned IsInterconnect() const override;
    unsigned IsTypeless() const override;
    unsigned IsTypeType() const override;
    unsigned IsPropertyType() const override;
    unsigned IsSequenceType() const override;
    unsigned IsUntyped() const override;
    unsigned IsTypeTypeOrTypeless() const override;
    unsigned IsNonValueType() const override;
    unsigned IsString() const override;
    unsigned IsGenvar() const override;
    unsigned IsOfType(unsigned token) const override { return _type == token; }
    unsigned ContainsReal() const override { return IsReal(); }
    unsigned IsReal() const override;
    unsigned IsIntegerAtom() const override;
    unsigned IsEvent() const override;
    unsigned IsChandle() const override;
    unsigned IsReg() const override;
    unsigned IsDynamicType() const override { return IsString(); }
    unsigned IsIntegral() const override;
    unsigned IsBitStream() const override { return IsIntegral() || IsString(); }
    unsigned IsNonIntegral() const override;
    unsigned IsPackedIntegral() const override { return IsNonIntegral() ? 0 : 1; }
    unsigned IsSingular() const override { return 1; }
    unsigned BaseWidth() const override;
    const VeriTypeInfo *GetBaseType() const override { return this; }
    unsigned Type() const override { return _type; }
    void SetSigned() override;
    void SetUnsigned() override;
    unsigned IsSigned() const override;
    unsigned GetSigning() const override { return _signing; }
    unsigned IsTwoState() const override;
    unsigned IsFourState() const override;
    unsigned IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                          unsigned relaxed) const override;
    unsigned CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node, unsigned context) const override;
    unsigned IsTypeCompatible(const VeriTypeInfo *other) const override;
    unsigned IsSameType(const VeriTypeInfo *other, unsigned relaxed_dims) const override;
    VeriTypeInfo *CreatePackedArray(unsigned count, const VeriTreeNode *node) override;
    VeriTypeInfo *GetSelectedType(Array *selects, const VeriExpression *node) override;
    void CheckNetDataType(const VeriTreeNode *node, unsigned reg_allowed) const override;
    void CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const override;
    void SetTypeNode(VeriIdDef *param) override
    {
        DRAVIK_COSTLY_ASSERT(!IsShared());
        _param_id = param;
    }
    VeriIdDef *GetParamId() const { return _param_id; }

protected:
    VeriTypeInfo *Unshared() const override;

    unsigned _type;
    unsigned _signing;
    VeriIdDef *_param_id;
};

// Packed dimensions over an element type (null element: an implicit one-bit reg).
class VeriArrayType final : public VeriTypeInfo {
public:
    VeriArrayType(VeriTypeInfo *element, unsigned count);
    ~VeriArrayType() override;
    VeriTypeInfo *Copy() const override;
    char *Image() const override;
    unsigned IsPackedArrayType() const override { return 1; }
    unsigned IsInterconnect() const override { return _element_type && _element_type->IsInterconnect(); }
    unsigned IsTypeless() const override { return _element_type ? _element_type->IsTypeless() : 1; }
    unsigned IsTypeType() const override { return _element_type && _element_type->IsTypeType(); }
    unsigned IsPropertyType() const override { return _element_type && _element_type->IsPropertyType(); }
    unsigned IsSequenceType() const override { return _element_type && _element_type->IsSequenceType(); }
    unsigned IsUntyped() const override { return _element_type && _element_type->IsUntyped(); }
    // Without an element the array is typeless.
    unsigned IsTypeTypeOrTypeless() const override { return _element_type ? _element_type->IsTypeTypeOrTypeless() : 1; }
    unsigned IsNonValueType() const override { return _element_type ? _element_type->IsNonValueType() : 1; }
    unsigned IsOfType(unsigned token) const override;
    unsigned ContainsReal() const override { return _element_type && _element_type->ContainsReal(); }
    unsigned IsIntegerAtom() const override { return _is_literal; }
    unsigned IsReg() const override { return _element_type ? _element_type->IsReg() : 0; }
    unsigned IsIntegral() const override { return 1; }
    unsigned IsBitStream() const override { return 1; }
    unsigned IsPackedIntegral() const override { return 1; }
    unsigned IsSingular() const override { return 1; }
    unsigned HasEnumBase() const override { return _element_type && _element_type->HasEnumBase(); }
    unsigned BaseWidth() const override { return _element_type ? _element_type->BaseWidth() : 1; }
    const VeriTypeInfo *GetBaseType() const override;
    unsigned Type() const override;
    unsigned IsArrayFlag29() const override { return _is_string_literal; }
    unsigned IsArrayFlag31() const override { return _is_literal; }
    void SetArrayFlag29() override
    {
        DRAVIK_COSTLY_ASSERT(!IsShared());
        _is_string_literal = 1;
    }
    void SetArrayFlag31() override
    {
        DRAVIK_COSTLY_ASSERT(!IsShared());
        _is_literal = 1;
    }
    unsigned NumOfPackedDims() const override;
    VeriTypeInfo *GetElementType() const override { return _element_type; }
    unsigned NumOfEnumLiterals() const override;
    VeriIdDef *GetEnumLiteral(const char *name) const override;
    VeriIdDef *GetEnumLiteralAt(unsigned i) const override;
    VeriTypeInfo *GetEnumBaseType() const override;
    Map *GetEnumLiterals() const override;
    VeriScope *GetScope() const override { return _element_type ? _element_type->GetScope() : nullptr; }
    void SetSigned() override;
    void SetUnsigned() override;
    unsigned IsSigned() const override;
    unsigned GetSigning() const override { return _is_signed; }
    unsigned IsTwoState() const override { return _element_type && _element_type->IsTwoState(); }
    unsigned IsFourState() const override { return _element_type ? _element_type->IsFourState() : 1; }
    VeriIdDef *GetDeclaration() const override { return _element_type ? _element_type->GetDeclaration() : nullptr; }
    unsigned IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                          unsigned relaxed) const override;
    unsigned CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node, unsigned context) const override;
    unsigned IsTypeCompatible(const VeriTypeInfo *other) const override;
    unsigned IsSameType(const VeriTypeInfo *other, unsigned relaxed_dims) const override;
    VeriTypeInfo *CreatePackedArray(unsigned count, const VeriTreeNode *node) override;
    VeriTypeInfo *GetSelectedType(Array *selects, const VeriExpression *node) override;
    void CheckNetDataType(const VeriTreeNode *node, unsigned reg_allowed) const override;
    void CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const override;
    void SetElementType(VeriTypeInfo *element) override;
    unsigned DependsOnTypeParameter() const override;
    VeriTypeInfo *TakeElementType();
    unsigned GetNumPackedDimsOfLevel() const { return _num_packed_dims; }

protected:
    VeriTypeInfo *Unshared() const override;

    VeriTypeInfo *_element_type;
    unsigned _num_packed_dims : 29;
    unsigned _is_string_literal : 1;
    unsigned _is_signed : 1;
    unsigned _is_literal : 1;
};

// Common base of the unpacked arrays; never built directly.
class VeriUnpackedArray : public VeriTypeInfo {
public:
    ~VeriUnpackedArray() override;
    unsigned IsUnpackedArray() const final { return 1; }
    unsigned IsInterconnect() const final { return _element_type && _element_type->IsInterconnect(); }
    unsigned IsTypeless() const override;
    unsigned IsTypeType() const override;
    unsigned IsPropertyType() const final { return _element_type && _element_type->IsPropertyType(); }
    unsigned IsSequenceType() const final { return _element_type && _element_type->IsSequenceType(); }
    unsigned IsUntyped() const final { return _element_type && _element_type->IsUntyped(); }
    unsigned IsOfType(unsigned token) const final { return _element_type && _element_type->IsOfType(token); }
    unsigned ContainsReal() const final { return _element_type && _element_type->ContainsReal(); }
    unsigned IsBitStream() const final { return _element_type ? _element_type->IsBitStream() : 1; }
    unsigned IsNonIntegral() const final { return 1; }
    unsigned IsDynamicType() const override { return 1; }
    unsigned BaseWidth() const final { return _element_type ? _element_type->BaseWidth() : 1; }
    const VeriTypeInfo *GetBaseType() const final { return _element_type ? _element_type->GetBaseType() : nullptr; }
    unsigned Type() const final { return _element_type ? _element_type->Type() : 358u; }
    unsigned NumOfPackedDims() const final { return _element_type ? _element_type->NumOfPackedDims() : 0; }
    unsigned NumOfUnpackedDims() const override;
    VeriTypeInfo *GetElementType() const final { return _element_type; }
    VeriScope *GetScope() const final { return _element_type ? _element_type->GetScope() : nullptr; }
    unsigned IsSigned() const final { return _element_type && _element_type->IsSigned(); }
    unsigned IsTwoState() const final { return _element_type && _element_type->IsTwoState(); }
    unsigned IsFourState() const final { return _element_type && _element_type->IsFourState(); }
    VeriIdDef *GetDeclaration() const final { return _element_type ? _element_type->GetDeclaration() : nullptr; }
    unsigned IsVirtualInterface() const final { return _element_type && _element_type->IsVirtualInterface(); }
    unsigned NamesBindVariable() const final { return _element_type && _element_type->NamesBindVariable(); }
    unsigned IsInterfaceOrModportType() const final
    {
        return _element_type && _element_type->IsInterfaceOrModportType();
    }
    void SetTypeId(VeriIdDef *id) final
    {
        if (_element_type) _element_type->SetTypeId(id);
    }
    unsigned IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                          unsigned relaxed) const override;
    unsigned CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node, unsigned context) const override;
    unsigned IsTypeCompatible(const VeriTypeInfo *other) const final;
    unsigned IsSameType(const VeriTypeInfo *other, unsigned relaxed_dims) const override;
    VeriTypeInfo *CreatePackedArray(unsigned count, const VeriTreeNode *node) final;
    void SetElementType(VeriTypeInfo *element) final;
    unsigned DependsOnTypeParameter() const override;
    VeriTypeInfo *TakeElementType();

protected:
    explicit VeriUnpackedArray(VeriTypeInfo *element) : _element_type(element) {}
    // Element equivalence shared by the unpacked kinds (sizes are not compared).
    unsigned ElementsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                                unsigned relaxed) const;
    // The dynamic and queue selection: one select per level.
    VeriTypeInfo *SelectOneLevel(Array *selects, const VeriExpression *node);

    VeriTypeInfo *_element_type;
};

// [N] and [L:R] dimensions.
class VeriFixedSizeArray final : public VeriUnpackedArray {
public:
    VeriFixedSizeArray(VeriTypeInfo *element, unsigned count) : VeriUnpackedArray(element), _num_unpacked_dims(count) {}
    VeriTypeInfo *Copy() const override;
    char *Image() const override;
    unsigned IsFixedSizeArray() const override { return 1; }
    unsigned IsDynamicType() const override { return _element_type && _element_type->IsDynamicType(); }
    unsigned NumOfUnpackedDims() const override;
    unsigned GetUnpackedSize() const override { return _num_unpacked_dims; }
    unsigned IsSameType(const VeriTypeInfo *other, unsigned relaxed_dims) const override;
    VeriTypeInfo *GetSelectedType(Array *selects, const VeriExpression *node) override;
    void CheckNetDataType(const VeriTreeNode *node, unsigned reg_allowed) const override;
    void CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const override;

protected:
    VeriTypeInfo *Unshared() const override;

    unsigned _num_unpacked_dims;
};

// [].
class VeriDynamicArray final : public VeriUnpackedArray {
public:
    explicit VeriDynamicArray(VeriTypeInfo *element) : VeriUnpackedArray(element) {}
    VeriTypeInfo *Copy() const override;
    char *Image() const override;
    unsigned IsDynamicArray() const override { return 1; }
    unsigned IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                          unsigned relaxed) const override;
    VeriTypeInfo *GetSelectedType(Array *selects, const VeriExpression *node) override;
    void CheckNetDataType(const VeriTreeNode *node, unsigned reg_allowed) const override;
    void CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const override;
};

// [index_type] and [*] (null index type).
class VeriAssociativeArray final : public VeriUnpackedArray {
public:
    VeriAssociativeArray(VeriTypeInfo *element, VeriTypeInfo *index) : VeriUnpackedArray(element), _index_type(index) {}
    ~VeriAssociativeArray() override;
    VeriTypeInfo *Copy() const override;
    char *Image() const override;
    unsigned IsAssociativeArray() const override { return 1; }
    unsigned IsTypeless() const override;
    unsigned IsTypeType() const override;
    VeriTypeInfo *GetIndexType() const override { return _index_type; }
    unsigned IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                          unsigned relaxed) const override;
    unsigned CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node, unsigned context) const override;
    VeriTypeInfo *GetSelectedType(Array *selects, const VeriExpression *node) override;
    void CheckAssocIndex(const VeriTypeInfo *value_type, const VeriExpression *select) const override;
    void CheckNetDataType(const VeriTreeNode *node, unsigned reg_allowed) const override;
    void CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const override;
    unsigned DependsOnTypeParameter() const override;

protected:
    VeriTypeInfo *_index_type;
};

// [$] and [$:N].
class VeriQueue final : public VeriUnpackedArray {
public:
    explicit VeriQueue(VeriTypeInfo *element) : VeriUnpackedArray(element) {}
    VeriTypeInfo *Copy() const override;
    char *Image() const override;
    unsigned IsQueue() const override { return 1; }
    unsigned IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                          unsigned relaxed) const override;
    VeriTypeInfo *GetSelectedType(Array *selects, const VeriExpression *node) override;
    void CheckNetDataType(const VeriTreeNode *node, unsigned reg_allowed) const override;
    void CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const override;
};

// An enumeration over its base type; the literal map belongs to the enumeration node.
class VeriEnumType final : public VeriTypeInfo {
public:
    VeriEnumType(VeriTypeInfo *base, Map *literals) : _base_type(base), _literals(literals), _declaration(nullptr) {}
    ~VeriEnumType() override;
    VeriTypeInfo *Copy() const override;
    char *Image() const override;
    unsigned IsEnumType() const override { return 1; }
    unsigned IsOfType(unsigned token) const override;
    unsigned ContainsReal() const override { return _base_type && _base_type->ContainsReal(); }
    unsigned IsIntegral() const override { return 1; }
    unsigned IsBitStream() const override { return 1; }
    unsigned IsPackedIntegral() const override { return 1; }
    unsigned IsSingular() const override { return 1; }
    unsigned HasEnumBase() const override { return 1; }
    unsigned BaseWidth() const override { return _base_type ? _base_type->BaseWidth() : 32; }
    const VeriTypeInfo *GetBaseType() const override { return this; }
    unsigned Type() const override { return 469; }
    unsigned NumOfPackedDims() const override { return _base_type ? _base_type->NumOfPackedDims() : 0; }
    unsigned NumOfUnpackedDims() const override { return _base_type ? _base_type->NumOfUnpackedDims() : 0; }
    unsigned NumOfEnumLiterals() const override;
    VeriIdDef *GetEnumLiteral(const char *name) const override;
    VeriIdDef *GetEnumLiteralAt(unsigned i) const override;
    VeriTypeInfo *GetEnumBaseType() const override { return _base_type; }
    Map *GetEnumLiterals() const override { return _literals; }
    unsigned IsSigned() const override { return _base_type ? _base_type->IsSigned() : 1; }
    unsigned IsTwoState() const override { return _base_type ? _base_type->IsTwoState() : 1; }
    unsigned IsFourState() const override { return _base_type && _base_type->IsFourState(); }
    VeriIdDef *GetDeclaration() const override { return _declaration; }
    void SetDeclaration(VeriIdDef *id) override { _declaration = id; }
    unsigned IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                          unsigned relaxed) const override;
    unsigned CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node, unsigned context) const override;
    unsigned IsTypeCompatible(const VeriTypeInfo *other) const override;
    unsigned IsSameType(const VeriTypeInfo *other, unsigned relaxed_dims) const override;
    VeriTypeInfo *CreatePackedArray(unsigned count, const VeriTreeNode *node) override;
    VeriTypeInfo *GetSelectedType(Array *selects, const VeriExpression *node) override;
    void CheckNetDataType(const VeriTreeNode *node, unsigned reg_allowed) const override;
    void CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const override;
    unsigned DependsOnTypeParameter() const override;

protected:
    VeriTypeInfo *_base_type;
    Map *_literals;
    VeriIdDef *_declaration;
};

// A struct or union; the member map (member identifier -> member type) belongs to the
// struct/union node.
class VeriStructUnionType final : public VeriTypeInfo {
public:
    VeriStructUnionType(unsigned is_struct, unsigned is_packed, unsigned is_tagged, Map *members, VeriScope *scope);
    VeriTypeInfo *Copy() const override;
    char *Image() const override;
    unsigned IsStruct() const override { return _is_struct; }
    unsigned IsUnion() const override { return _is_struct ? 0 : 1; }
    unsigned IsTagged() const override { return _is_tagged; }
    unsigned IsOfType(unsigned token) const override;
    unsigned ContainsReal() const override;
    unsigned IsIntegral() const override { return _is_packed; }
    unsigned IsBitStream() const override;
    unsigned IsNonIntegral() const override { return _is_packed ? 0 : 1; }
    unsigned IsPackedIntegral() const override { return _is_packed; }
    unsigned IsSingular() const override { return _is_packed; }
    unsigned IsDynamicType() const override;
    unsigned Type() const override { return _is_struct ? 487u : 491u; }
    unsigned NumOfUnpackedDimsDeep() const override;
    unsigned NumOfMembers() const override;
    Map *GetMembers() const override { return _members; }
    VeriIdDef *GetMemberAt(unsigned i) const override;
    VeriIdDef *FindMember(const char *name) const override;
    VeriTypeInfo *GetMemberType(const char *name) const override;
    VeriTypeInfo *GetMemberTypeAt(unsigned i) const override;
    VeriScope *GetScope() const override { return _scope; }
    unsigned HasEquivalentMembers() const override;
    void SetSigned() override { _is_signed = 1; }
    unsigned IsSigned() const override { return _is_signed; }
    unsigned IsTwoState() const override;
    unsigned IsFourState() const override;
    VeriIdDef *GetDeclaration() const override { return _declaration; }
    void SetDeclaration(VeriIdDef *id) override { _declaration = id; }
    char *CreateDeclarationImage() const override;
    unsigned IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                          unsigned relaxed) const override;
    unsigned CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node, unsigned context) const override;
    unsigned IsTypeCompatible(const VeriTypeInfo *other) const override;
    unsigned IsSameType(const VeriTypeInfo *other, unsigned relaxed_dims) const override;
    VeriTypeInfo *CreatePackedArray(unsigned count, const VeriTreeNode *node) override;
    VeriTypeInfo *GetSelectedType(Array *selects, const VeriExpression *node) override;
    void CheckNetDataType(const VeriTreeNode *node, unsigned reg_allowed) const override;
    void CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const override;
    unsigned DependsOnTypeParameter() const override;
    unsigned IsPacked() const { return _is_packed; }
    // How many structures or unions nest in it, itself included: the walks of a type go down
    // its members, one level each.
    unsigned Nesting() const { return _nesting; }
    void SetNesting(unsigned nesting) { _nesting = nesting; }

protected:
    Map *_members;
    unsigned _is_struct : 1;
    unsigned _is_packed : 1;
    unsigned _is_tagged : 1;
    unsigned _is_signed : 1;
    unsigned _nesting = 1;
    VeriScope *_scope;
    VeriIdDef *_declaration;
};

// A reference to a declaration whose type is not expanded: class, interface, modport,
// covergroup, interface instance or port, type parameter, AMS discipline.
class VeriNamedType final : public VeriTypeInfo {
public:
    explicit VeriNamedType(VeriIdDef *id);
    explicit VeriNamedType(VeriName *name);
    ~VeriNamedType() override;
    // How many types of unresolved name nodes were made so far: a result that made one
    // depends on resolution still to come and on the node's lifetime, so it is not kept.
    static unsigned NamesMet() { return _names_met; }
    VeriTypeInfo *Copy() const override;
    char *Image() const override;
    unsigned IsNamedType() const override { return 1; }
    unsigned IsTypeless() const override;
    unsigned ContainsReal() const override;
    unsigned IsIntegral() const override { return IsDiscipline(); }
    unsigned IsBitStream() const override;
    unsigned IsNonIntegral() const override { return !IsDiscipline() && !IsTypeless(); }
    unsigned IsPackedIntegral() const override { return IsDiscipline(); }
    unsigned IsSingular() const override;
    unsigned IsNetType() const override;
    unsigned IsDynamicType() const override { return IsClassType(); }
    unsigned IsClassType() const override;
    unsigned IsInterfaceClass() const override;
    unsigned IsCovergroupType() const override;
    unsigned NumOfUnpackedDims() const override;
    VeriIdDef *GetTypeId() const override { return _id; }
    VeriName *GetNameNode() const override { return _name_node; }
    unsigned IsDerivedFrom(const VeriTypeInfo *other) const override;
    VeriIdDef *FindMember(const char *name) const override;
    VeriScope *GetScope() const override;
    unsigned IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                          unsigned relaxed) const override;
    unsigned CheckAssignment(const VeriTypeInfo *other, const VeriTreeNode *node, unsigned context) const override;
    unsigned IsTypeCompatible(const VeriTypeInfo *other) const override;
    unsigned IsSameType(const VeriTypeInfo *other, unsigned relaxed_dims) const override;
    unsigned IsVirtualInterface() const override { return _is_virtual; }
    unsigned IsInterfaceOrModportType() const override;
    void SetVirtualInterface() override { _is_virtual = 1; }
    VeriTypeInfo *CreatePackedArray(unsigned count, const VeriTreeNode *node) override;
    VeriTypeInfo *GetSelectedType(Array *selects, const VeriExpression *node) override;
    void CheckNetDataType(const VeriTreeNode *node, unsigned reg_allowed) const override;
    void CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const override;
    void SetTypeId(VeriIdDef *id) override { _id = id; }
    void SetName(char *name) override;
    const char *GetName() const override { return _name; }
    void SetOwnerNode(HierTreeNode *node) override { _owner_node = node; }
    HierTreeNode *GetOwnerNode() const override { return _owner_node; }
    unsigned IsDiscipline() const;

protected:
    VeriName *_name_node;
    VeriIdDef *_id;
    unsigned _is_virtual;
    char *_name;
    HierTreeNode *_owner_node;
    static unsigned _names_met;
};

#endif
