// Elaboration-time types: a declared type with every bound settled. A scalar keyword type,
// a range with integer bounds, an array (index range and element), an instance array, an
// enumeration or a record (struct, union, class or interface layout). Every constraint is
// made with new and owned by whoever holds the pointer; the kind is told by the kind
// queries. Sizes are computed in 64 bits: a size beyond 2^31-1 answers 0 (unknown).
#ifndef DRAVIK_VERI_CONSTRAINT_H
#define DRAVIK_VERI_CONSTRAINT_H

#include <cstdint>

#include "Array.h"
#include "Map.h"
#include "VeriTreeNode.h"

class VeriIdDef;
class VeriScope;
class VeriRange;
class VeriDataType;
class VeriConstEvalFrame;
class VeriDataFlow;
class VeriValue;
class TypeRange;
class VeriBaseValue;
class VeriExpression;

class VeriConstraint : public VeriNode {
public:
    VeriConstraint();
    ~VeriConstraint() override;

    // Records the typedef or type parameter that named the type: a type parameter never
    // replaces a typedef already recorded, but its name is taken.
    void SetTypeId(VeriIdDef *id);
    VeriIdDef *GetTypeId() const { return _type_id; }

    // ---- Copies (new objects owned by the caller) ----
    virtual VeriConstraint *Copy() const { return nullptr; }
    virtual VeriConstraint *CopyWithElements() const { return Copy(); }
    // A copy for a new elaboration context; the Map sends member Arrays to replacements.
    virtual VeriConstraint *CopyResolved(const Map * /*member_map*/) const { return Copy(); }

    // ---- Parts (not handed over) ----
    virtual VeriConstraint *GetMemberConstraintByName(const char * /*name*/) const { return nullptr; }
    virtual VeriConstraint *GetElementConstraint() const { return nullptr; }
    virtual VeriConstraint *GetIndexConstraint() const { return nullptr; }
    virtual VeriConstraint *GetElementConstraintAt(unsigned /*position*/) const { return nullptr; }
    virtual VeriConstraint *GetInstanceElementConstraint(int /*index*/) const { return nullptr; }
    VeriConstraint *GetInnerConstraint(unsigned n) const;
    // A new one-bit scalar of the type's state (caller owns it), or null.
    virtual VeriConstraint *CreateBitConstraint() const { return nullptr; }
    virtual VeriConstraint *GetIndexTypeConstraint() const { return nullptr; }
    virtual Map *GetMemberIds() const { return nullptr; }
    virtual VeriConstraint *GetEnumBaseConstraint() const { return nullptr; }
    virtual Array *GetEnumLiterals() const { return nullptr; }
    virtual VeriConstraint *GetRecordBaseConstraint() const { return nullptr; }
    virtual unsigned GetRecordToken() const { return 0; }
    virtual Array *GetMembers() const { return nullptr; }
    virtual VeriScope *GetScope() const { return nullptr; }

    // ---- Kind and type queries ----
    virtual unsigned GetType() const { return 0; }
    virtual unsigned IsIntegerType() const { return 0; }
    virtual unsigned IsRealType() const { return 0; }
    virtual unsigned IsString() const { return 0; }
    virtual unsigned ContainsIntegerType() const { return 0; }
    virtual unsigned ContainsRealType() const { return 0; }
    virtual unsigned ContainsString() const { return 0; }
    virtual unsigned IsRecordOrHasRecordElement() const { return 0; }
    virtual unsigned IsRangeConstraint() const { return 0; }
    virtual unsigned IsArrayConstraint() const { return 0; }
    virtual unsigned IsInstanceArrayConstraint() const { return 0; }
    virtual unsigned IsRecordConstraint() const { return 0; }
    virtual unsigned IsEnumConstraint() const { return 0; }
    virtual unsigned IsScalarType() const { return 0; }
    unsigned IsArrayOfRecords() const;
    virtual unsigned ContainsRecord() const;
    virtual unsigned ContainsUnion() const;
    virtual unsigned ContainsEnum() const;
    virtual unsigned IsPacked() const { return 0; }
    virtual unsigned IsRecordFlag18() const { return 0; }
    virtual unsigned IsDynamicSizedType() const { return 0; }
    virtual unsigned IsDynamic() const { return 0; }
    virtual unsigned IsQueue() const { return 0; }
    virtual unsigned IsRecordKind516() const { return 0; }
    virtual unsigned IsRangeFlag2() const { return 0; }
    virtual void SetRangeFlag2() {}
    virtual unsigned IsRangeFlag3() const { return 0; }
    virtual void SetRangeFlag3() {}
    virtual unsigned IsAssociativeRange() const { return 0; }
    virtual void SetAssociativeRange() {}
    virtual void SetRangeFlag1() {}
    virtual void ClearRangeFlag1() {}
    virtual unsigned IsSigned() const { return 0; }
    virtual void SetSigning(unsigned /*token*/) {}
    virtual unsigned GetArrayFlags() const { return 0; }
    virtual void SetType(unsigned /*token*/) {}
    virtual unsigned IsTwoState() const { return 0; }
    virtual unsigned IsFourState() const { return 0; }
    virtual void SetArrayFlag31() {}
    virtual unsigned GetArrayFlag31() const { return 0; }
    // For an unpacked array, the number of array levels from this one down to the scalar
    // element (0 elsewhere).
    virtual unsigned IsMultiBit() const { return 0; }

    // ---- Bounds and sizes ----
    virtual int Left() const { return 0; }
    virtual int Right() const { return 0; }
    virtual int Low() const { return 0; }
    virtual int High() const { return 0; }
    virtual unsigned NumOfPackedDimensions() const { return 0; }
    virtual unsigned NumOfUnpackedDimensions() const { return 0; }
    virtual unsigned IsAscending() const { return 1; }
    virtual unsigned Length() const { return 0; }
    virtual unsigned NumOfElements() const { return 0; }
    virtual unsigned NumOfBits() const { return 0; }
    virtual unsigned ElementNumOfBits() const { return 0; }
    virtual unsigned IndexWidth() const;
    virtual unsigned NumOfAddressBits() const;
    virtual unsigned GetElementOffset(int /*index*/) const { return 0; }
    virtual unsigned PosOf(int /*index*/) const { return 0; }
    virtual unsigned GetMemberElementOffset(const char * /*name*/) const { return 0; }
    virtual unsigned GetMemberPosition(const char * /*name*/) const { return 0; }
    virtual unsigned AreMembersSameWidth() const { return 0; }

    // ---- Texts (new strings owned by the caller; null when there is none) ----
    virtual char *Image() const { return nullptr; }
    virtual char *CreateName() const { return nullptr; }

    // ---- Relations and checks (messages at the node, none for a null node) ----
    // Whether two evaluated types are the same type (a type comparison's ==): the same
    // built-in type, struct, union or enumeration declaration; arrays of the same kind,
    // packing and bounds over matching elements.
    static unsigned TypesMatch(const VeriConstraint *a, const VeriConstraint *b);
    virtual unsigned IsCompatible(const VeriConstraint * /*other*/) const { return 0; }
    virtual unsigned IsAssignmentCompatible(const VeriConstraint * /*other*/) const { return 0; }
    virtual unsigned IsIntegerAtomCompatible(const VeriConstraint * /*other*/) const { return 0; }
    virtual unsigned CheckElementWidths(const VeriConstraint * /*other*/, const VeriTreeNode * /*node*/,
                                        unsigned /*relaxed*/) const
    {
        return 0;
    }
    virtual unsigned CheckAssignment(const VeriConstraint * /*other*/, const VeriTreeNode * /*node*/,
                                     unsigned /*context*/) const
    {
        return 0;
    }

    // ---- Constant values (VeriBaseValue_StatConstraints.cpp) ----
    // A value of the type read from a bit string of its width (new, or null).
    virtual VeriBaseValue *CreateConstValueFromBits(const char *bits) const;
    // The empty aggregate an assignment pattern of the type fills (every element unset);
    // per_bit asks an enumeration for one element per bit.
    virtual VeriBaseValue *CreateArrayValue(unsigned per_bit) const;
    // Whether the value's integer is a valid index of the type.
    virtual unsigned IsConstIndexInRange(const VeriBaseValue *value) const;
    // Applies one keyed item of an assignment pattern (a type key with its value, or a
    // default item without) to the aggregate at the position; top is the type of the whole
    // pattern; failed is set when an item has no value; covered holds the types a key filled.
    // 1 when the item was applied somewhere.
    virtual unsigned Constrain(VeriBaseValue *aggregate, const VeriExpression *expr, const VeriConstraint *key,
                               const VeriBaseValue *key_value, unsigned position, VeriConstEvalFrame *frame,
                               const VeriConstraint *top, unsigned *failed, unsigned quiet, unsigned check_only,
                               Set *covered) const;
    // The value a variable of the type holds before its first assignment (new, owned by the
    // caller): its width of 0 bits for a two-state type, else of x bits; null for width 0.
    virtual VeriBaseValue *CreateDefaultConstValue(unsigned is_signed) const;

    // ---- Back to the parse tree (new nodes owned by the caller) ----
    virtual VeriRange *CreateRange(unsigned /*unpacked_only*/, const VeriTreeNode * /*node*/) const { return nullptr; }
    virtual VeriDataType *CreateDataType(const VeriTreeNode * /*node*/, unsigned /*with_net_kind*/) const
    {
        return nullptr;
    }

    // ---- Names, marks and tree-copy support ----
    const char *SetName(const char *text);
    const char *GetName() const { return _name; }
    virtual void SetMark(unsigned token) { _mark = token; }
    virtual unsigned GetMark() const { return _mark; }
    // The instance constraints that an index expression (a value or a range) selects.
    virtual VeriConstraint *ExpandInstanceArray(const VeriExpression * /*index*/, VeriConstEvalFrame * /*frame*/,
                                                VeriDataFlow * /*flow*/) const
    {
        return nullptr;
    }
    virtual void SetMemberIds(Map * /*ids*/) {}
    virtual void SetMembers(Array * /*members*/) {}
    // The type as an explicit vector (new), or null.
    virtual VeriConstraint *CreateSubConstraint() const { return nullptr; }
    // After a tree copy: point into the new tree through the copy maps (old -> new).
    virtual void RemapIds(const Map * /*copy_map*/, const Map * /*fallback_map*/) {}

    // ---- RTL elaboration (VeriMisc_Elab.cpp) ----
    // Appends the new nets of the identifier to nets, named after name (null: the
    // identifier's name) and added to the present netlist when there is one.
    virtual void CreateNets(Array * /*nets*/, VeriIdDef * /*id*/, const char * /*name*/) const {}
    // A new value of the type over a copy of the nets (as many as the type's bits).
    virtual VeriValue *CreateValueFromNets(Array *nets) const;
    // A new value holding the type's default.
    virtual VeriValue *CreateDefaultValue() const;
    // Replaces the x and z nets of the two-state parts by the 0 net; how many.
    virtual unsigned ReplaceXZWithZero(Array *nets) const;
    // The netlist's record of the type (new); direction 0 inout, 1 input, 2 output, 3 none;
    // with flag set, one-bit scalar elements are left out. context: scope values that give
    // the values of enumeration literals (may be null).
    virtual TypeRange *CreateTypeRange(unsigned direction, unsigned flag, const VeriValue *context) const;
    // The index value lies inside the type's range.
    virtual unsigned IsIndexInRange(const VeriValue * /*index*/, const VeriValue * /*context*/) const { return 0; }
    // The nets of a one-hot encoded state variable, one per state; 1 when it made them.
    unsigned CreateOneHotStateNets(Array *nets, VeriIdDef *id, const char *name) const;

protected:
    // The common tail of every copy: type identifier, name and mark of the source.
    void CopyTail(const VeriConstraint &source);

    VeriIdDef *_type_id;
    char *_name;
    unsigned _mark;
};

class VeriScalarTypeConstraint final : public VeriConstraint {
public:
    explicit VeriScalarTypeConstraint(unsigned type);
    VeriConstraint *Copy() const override;
    VeriBaseValue *CreateArrayValue(unsigned per_bit) const override;
    unsigned IsConstIndexInRange(const VeriBaseValue *value) const override;
    unsigned Constrain(VeriBaseValue *aggregate, const VeriExpression *expr, const VeriConstraint *key,
                       const VeriBaseValue *key_value, unsigned position, VeriConstEvalFrame *frame,
                       const VeriConstraint *top, unsigned *failed, unsigned quiet, unsigned check_only,
                       Set *covered) const override;
    VeriBaseValue *CreateDefaultConstValue(unsigned is_signed) const override;
    VeriConstraint *CreateBitConstraint() const override;
    unsigned GetType() const override { return _type; }
    unsigned IsIntegerType() const override;
    unsigned IsRealType() const override;
    unsigned IsString() const override;
    unsigned ContainsIntegerType() const override { return IsIntegerType(); }
    unsigned ContainsRealType() const override { return IsRealType(); }
    unsigned ContainsString() const override { return IsString(); }
    unsigned IsScalarType() const override { return 1; }
    unsigned IsPacked() const override { return 1; }
    unsigned IsDynamicSizedType() const override { return IsString(); }
    unsigned IsSigned() const override;
    void SetSigning(unsigned token) override { _signing = (int)token; }
    unsigned GetSigning() const { return (unsigned)_signing; }
    void SetType(unsigned token) override { _type = (int)token; }
    unsigned IsTwoState() const override;
    unsigned IsFourState() const override;
    int Left() const override;
    int Right() const override { return 0; }
    int Low() const override { return 0; }
    int High() const override { return Left(); }
    unsigned NumOfPackedDimensions() const override { return NumOfBits() > 1 ? 1 : 0; }
    unsigned IsAscending() const override { return 0; }
    unsigned NumOfElements() const override { return 1; }
    unsigned NumOfBits() const override;
    unsigned ElementNumOfBits() const override;
    unsigned GetElementOffset(int index) const override { return PosOf(index); }
    unsigned PosOf(int index) const override;
    char *Image() const override;
    char *CreateName() const override;
    VeriConstraint *CreateSubConstraint() const override;
    unsigned IsCompatible(const VeriConstraint *other) const override;
    unsigned IsAssignmentCompatible(const VeriConstraint *other) const override;
    unsigned IsIntegerAtomCompatible(const VeriConstraint *other) const override;
    unsigned CheckElementWidths(const VeriConstraint *other, const VeriTreeNode *node, unsigned relaxed) const override;
    unsigned CheckAssignment(const VeriConstraint *other, const VeriTreeNode *node, unsigned context) const override;
    VeriDataType *CreateDataType(const VeriTreeNode *node, unsigned with_net_kind) const override;
    void CreateNets(Array *nets, VeriIdDef *id, const char *name) const override;
    TypeRange *CreateTypeRange(unsigned direction, unsigned flag, const VeriValue *context) const override;
    unsigned IsIndexInRange(const VeriValue *index, const VeriValue *context) const override;

protected:
    int _type;
    int _signing;
};

class VeriEnumConstraint final : public VeriConstraint {
public:
    // Owns the base, not the literal Array (it belongs to the enumeration data type).
    VeriEnumConstraint(VeriConstraint *base, Array *literals);
    ~VeriEnumConstraint() override;
    VeriConstraint *Copy() const override;
    VeriBaseValue *CreateArrayValue(unsigned per_bit) const override;
    unsigned IsConstIndexInRange(const VeriBaseValue *value) const override;
    unsigned Constrain(VeriBaseValue *aggregate, const VeriExpression *expr, const VeriConstraint *key,
                       const VeriBaseValue *key_value, unsigned position, VeriConstEvalFrame *frame,
                       const VeriConstraint *top, unsigned *failed, unsigned quiet, unsigned check_only,
                       Set *covered) const override;
    VeriBaseValue *CreateDefaultConstValue(unsigned is_signed) const override;
    VeriConstraint *CopyResolved(const Map *member_map) const override;
    VeriConstraint *GetElementConstraint() const override;
    VeriConstraint *GetIndexConstraint() const override;
    VeriConstraint *GetElementConstraintAt(unsigned position) const override;
    VeriConstraint *CreateBitConstraint() const override;
    VeriConstraint *GetEnumBaseConstraint() const override { return _base_constraint; }
    Array *GetEnumLiterals() const override { return _literals; }
    unsigned IsEnumConstraint() const override { return 1; }
    unsigned IsScalarType() const override;
    unsigned ContainsEnum() const override { return 1; }
    unsigned IsPacked() const override { return 1; }
    unsigned IsSigned() const override;
    void SetType(unsigned token) override;
    unsigned IsTwoState() const override;
    unsigned IsFourState() const override;
    int Left() const override;
    int Right() const override;
    int Low() const override;
    int High() const override;
    unsigned IsAscending() const override;
    unsigned Length() const override;
    unsigned NumOfElements() const override { return 1; }
    unsigned NumOfBits() const override;
    unsigned ElementNumOfBits() const override;
    unsigned GetElementOffset(int index) const override;
    unsigned PosOf(int index) const override;
    char *Image() const override;
    char *CreateName() const override { return Image(); }
    VeriConstraint *CreateSubConstraint() const override { return Copy(); }
    void SetMark(unsigned token) override;
    unsigned GetMark() const override;
    void RemapIds(const Map *copy_map, const Map *fallback_map) override;
    unsigned IsCompatible(const VeriConstraint *other) const override;
    unsigned IsAssignmentCompatible(const VeriConstraint *other) const override { return IsCompatible(other); }
    unsigned CheckElementWidths(const VeriConstraint *other, const VeriTreeNode *, unsigned) const override
    {
        return IsAssignmentCompatible(other);
    }
    unsigned CheckAssignment(const VeriConstraint *other, const VeriTreeNode *node, unsigned context) const override;
    VeriRange *CreateRange(unsigned unpacked_only, const VeriTreeNode *node) const override;
    VeriDataType *CreateDataType(const VeriTreeNode *node, unsigned with_net_kind) const override;
    void CreateNets(Array *nets, VeriIdDef *id, const char *name) const override;
    TypeRange *CreateTypeRange(unsigned direction, unsigned flag, const VeriValue *context) const override;
    unsigned IsIndexInRange(const VeriValue *index, const VeriValue *context) const override;

protected:
    VeriConstraint *_base_constraint;
    Array *_literals;
};

class VeriRangeConstraint : public VeriConstraint {
public:
    enum { ASCENDING = 1, PACKED = 2, DYNAMIC = 4, QUEUE = 8, ASSOCIATIVE = 16 };
    VeriRangeConstraint(int left, int right);
    VeriConstraint *Copy() const override;
    unsigned IsConstIndexInRange(const VeriBaseValue *value) const override;
    VeriBaseValue *CreateDefaultConstValue(unsigned is_signed) const override;
    unsigned IsRangeConstraint() const final { return 1; }
    unsigned IsPacked() const final { return (_range_flags & PACKED) ? 1 : 0; }
    unsigned IsDynamic() const override { return (_range_flags & (DYNAMIC | QUEUE | ASSOCIATIVE)) ? 1 : 0; }
    unsigned IsRangeFlag2() const final { return (_range_flags & DYNAMIC) ? 1 : 0; }
    void SetRangeFlag2() final { _range_flags |= DYNAMIC; }
    unsigned IsRangeFlag3() const final { return (_range_flags & QUEUE) ? 1 : 0; }
    void SetRangeFlag3() final { _range_flags |= QUEUE; }
    unsigned IsAssociativeRange() const override { return (_range_flags & ASSOCIATIVE) ? 1 : 0; }
    void SetAssociativeRange() final { _range_flags |= ASSOCIATIVE; }
    void SetRangeFlag1() final { _range_flags |= PACKED; }
    void ClearRangeFlag1() override { _range_flags &= ~(unsigned)PACKED; }
    int Left() const final { return _left; }
    int Right() const final { return _right; }
    int Low() const final { return IsAscending() ? _left : _right; }
    int High() const final { return IsAscending() ? _right : _left; }
    unsigned IsAscending() const final { return (_range_flags & ASCENDING) ? 1 : 0; }
    unsigned Length() const final;
    unsigned IndexWidth() const final;
    unsigned PosOf(int index) const final;
    char *Image() const final;
    char *CreateName() const override;
    VeriConstraint *CreateSubConstraint() const override { return Copy(); }
    unsigned IsCompatible(const VeriConstraint *other) const override;
    unsigned IsAssignmentCompatible(const VeriConstraint *other) const override;
    unsigned CheckElementWidths(const VeriConstraint *other, const VeriTreeNode *node, unsigned relaxed) const override;
    unsigned CheckAssignment(const VeriConstraint *other, const VeriTreeNode *node, unsigned) const final
    {
        return CheckElementWidths(other, node, 0);
    }
    VeriRange *CreateRange(unsigned unpacked_only, const VeriTreeNode *node) const override;
    unsigned IsIndexInRange(const VeriValue *index, const VeriValue *context) const override;

protected:
    // Copies the packed, dynamic, queue and associative flags of the source.
    void CopyFlags(const VeriRangeConstraint &source);

    int _left;
    int _right;
    unsigned _range_flags : 5;
};

class VeriAssocRangeConstraint final : public VeriRangeConstraint {
public:
    // Takes the index type over; null for [*].
    explicit VeriAssocRangeConstraint(VeriConstraint *index_type);
    ~VeriAssocRangeConstraint() override;
    VeriConstraint *Copy() const override;
    VeriConstraint *CopyResolved(const Map *member_map) const override;
    VeriConstraint *GetIndexTypeConstraint() const override { return _index_type; }
    unsigned IsDynamic() const override { return 1; }
    unsigned IsAssociativeRange() const override { return 1; }
    char *CreateName() const override;
    VeriConstraint *CreateSubConstraint() const override;
    void RemapIds(const Map *copy_map, const Map *fallback_map) override;
    unsigned IsCompatible(const VeriConstraint *other) const override;
    unsigned IsAssignmentCompatible(const VeriConstraint *other) const override;
    unsigned CheckElementWidths(const VeriConstraint *other, const VeriTreeNode *node, unsigned relaxed) const override;
    VeriRange *CreateRange(unsigned unpacked_only, const VeriTreeNode *node) const override;

protected:
    VeriConstraint *_index_type;
};

class VeriArrayConstraint : public VeriConstraint {
public:
    // Takes both over.
    VeriArrayConstraint(VeriConstraint *index, VeriConstraint *element);
    ~VeriArrayConstraint() override;
    VeriConstraint *Copy() const override;
    VeriBaseValue *CreateConstValueFromBits(const char *bits) const override;
    VeriBaseValue *CreateArrayValue(unsigned per_bit) const override;
    unsigned IsConstIndexInRange(const VeriBaseValue *value) const override;
    unsigned Constrain(VeriBaseValue *aggregate, const VeriExpression *expr, const VeriConstraint *key,
                       const VeriBaseValue *key_value, unsigned position, VeriConstEvalFrame *frame,
                       const VeriConstraint *top, unsigned *failed, unsigned quiet, unsigned check_only,
                       Set *covered) const override;
    VeriBaseValue *CreateDefaultConstValue(unsigned is_signed) const override;
    VeriConstraint *CopyWithElements() const override;
    VeriConstraint *CopyResolved(const Map *member_map) const override;
    VeriConstraint *GetElementConstraint() const override { return _element_constraint; }
    VeriConstraint *GetIndexConstraint() const final { return _index_constraint; }
    VeriConstraint *GetElementConstraintAt(unsigned) const override { return _element_constraint; }
    unsigned IsArrayConstraint() const final { return 1; }
    unsigned ContainsIntegerType() const final;
    unsigned ContainsRealType() const final;
    unsigned ContainsString() const final;
    unsigned IsRecordOrHasRecordElement() const final;
    unsigned IsPacked() const final;
    unsigned IsDynamicSizedType() const final;
    unsigned IsDynamic() const final;
    unsigned IsQueue() const final;
    unsigned IsSigned() const final;
    void SetSigning(unsigned token) final;
    unsigned GetArrayFlags() const final { return _array_flags & 0x7fffffffu; }
    void SetType(unsigned token) final;
    unsigned IsTwoState() const final;
    unsigned IsFourState() const final;
    void SetArrayFlag31() final { _array_flags |= 0x80000000u; }
    unsigned GetArrayFlag31() const final { return (_array_flags & 0x80000000u) ? 1 : 0; }
    unsigned IsMultiBit() const final;
    int Left() const final;
    int Right() const final;
    int Low() const final;
    int High() const final;
    unsigned NumOfPackedDimensions() const final;
    unsigned NumOfUnpackedDimensions() const final;
    unsigned IsAscending() const final;
    unsigned Length() const final;
    unsigned NumOfElements() const override;
    unsigned NumOfBits() const override;
    unsigned ElementNumOfBits() const override;
    unsigned IndexWidth() const final;
    unsigned NumOfAddressBits() const override;
    unsigned GetElementOffset(int index) const override;
    unsigned PosOf(int index) const final;
    VeriScope *GetScope() const final;
    char *Image() const final;
    char *CreateName() const final;
    VeriConstraint *CreateSubConstraint() const final;
    void SetMark(unsigned token) final;
    unsigned GetMark() const final;
    void RemapIds(const Map *copy_map, const Map *fallback_map) final;
    unsigned IsCompatible(const VeriConstraint *other) const override;
    unsigned IsAssignmentCompatible(const VeriConstraint *other) const override;
    unsigned CheckElementWidths(const VeriConstraint *other, const VeriTreeNode *node, unsigned relaxed) const final;
    unsigned CheckAssignment(const VeriConstraint *other, const VeriTreeNode *node, unsigned context) const final;
    VeriRange *CreateRange(unsigned unpacked_only, const VeriTreeNode *node) const final;
    VeriDataType *CreateDataType(const VeriTreeNode *node, unsigned with_net_kind) const final;
    void CreateNets(Array *nets, VeriIdDef *id, const char *name) const final;
    VeriValue *CreateValueFromNets(Array *nets) const final;
    VeriValue *CreateDefaultValue() const final;
    unsigned ReplaceXZWithZero(Array *nets) const final;
    TypeRange *CreateTypeRange(unsigned direction, unsigned flag, const VeriValue *context) const final;
    unsigned IsIndexInRange(const VeriValue *index, const VeriValue *context) const final;

protected:
    // The copy tail of arrays: signing token and string-literal flag.
    void CopyArrayTail(const VeriArrayConstraint &source);
    // The element check of two arrays (instance arrays compare instance by instance).
    virtual unsigned CheckElements(const VeriConstraint *other, const VeriTreeNode *node, unsigned relaxed) const;

    VeriConstraint *_index_constraint;
    VeriConstraint *_element_constraint;
    unsigned _array_flags;
};

class VeriInstanceArrayConstraint final : public VeriArrayConstraint {
public:
    // Takes the index and the Array (with its elements) over.
    VeriInstanceArrayConstraint(VeriConstraint *index, Array *instances);
    ~VeriInstanceArrayConstraint() override;
    VeriConstraint *Copy() const override;
    VeriConstraint *CopyWithElements() const override;
    VeriConstraint *CopyResolved(const Map *member_map) const override;
    VeriConstraint *GetElementConstraint() const override;
    VeriConstraint *GetElementConstraintAt(unsigned position) const override;
    VeriConstraint *GetInstanceElementConstraint(int index) const override;
    unsigned IsInstanceArrayConstraint() const override { return 1; }
    unsigned NumOfElements() const override;
    unsigned NumOfBits() const override;
    unsigned ElementNumOfBits() const override;
    unsigned NumOfAddressBits() const override;
    unsigned GetElementOffset(int index) const override;
    VeriConstraint *ExpandInstanceArray(const VeriExpression *index, VeriConstEvalFrame *frame,
                                        VeriDataFlow *flow) const override;
    unsigned IsCompatible(const VeriConstraint *other) const override;
    unsigned IsAssignmentCompatible(const VeriConstraint *other) const override;
    Array *GetInstanceConstraints() const { return _instance_constraints; }

protected:
    unsigned CheckElements(const VeriConstraint *other, const VeriTreeNode *node, unsigned relaxed) const override;

    Array *_instance_constraints;
};

class VeriRecordConstraint : public VeriConstraint {
public:
    // The scope of a struct or union declared anew from a record (CreateDataType) carries
    // this mark and lies below the scope of the declaration it was made from.
    static constexpr unsigned kRedeclaredScope = 1u << 9;
    // The scope of the declaration a record scope stands for: through redeclarations to the
    // first one.
    static const VeriScope *DeclaringScope(const VeriScope *scope);
    // Shares the member Array and the member-id Map of its creator; builds the packed
    // representation of a packed record or a union.
    VeriRecordConstraint(Array *members, Map *member_ids, unsigned token, unsigned is_packed, unsigned is_tagged,
                         VeriScope *scope);
    ~VeriRecordConstraint() override;
    VeriConstraint *Copy() const override;
    VeriBaseValue *CreateConstValueFromBits(const char *bits) const override;
    VeriBaseValue *CreateArrayValue(unsigned per_bit) const override;
    unsigned Constrain(VeriBaseValue *aggregate, const VeriExpression *expr, const VeriConstraint *key,
                       const VeriBaseValue *key_value, unsigned position, VeriConstEvalFrame *frame,
                       const VeriConstraint *top, unsigned *failed, unsigned quiet, unsigned check_only,
                       Set *covered) const override;
    VeriBaseValue *CreateDefaultConstValue(unsigned is_signed) const override;
    VeriConstraint *CopyWithElements() const override;
    VeriConstraint *CopyResolved(const Map *member_map) const override;
    VeriConstraint *GetMemberConstraintByName(const char *name) const final;
    VeriConstraint *GetElementConstraintAt(unsigned position) const final;
    Map *GetMemberIds() const final { return _member_ids; }
    VeriConstraint *GetRecordBaseConstraint() const final { return _base_constraint; }
    unsigned GetRecordToken() const final { return _token; }
    Array *GetMembers() const final { return _members; }
    VeriScope *GetScope() const final { return _scope; }
    unsigned IsRecordConstraint() const final { return 1; }
    unsigned ContainsIntegerType() const final;
    unsigned ContainsRealType() const final;
    unsigned ContainsString() const final;
    unsigned IsRecordOrHasRecordElement() const final { return 1; }
    unsigned ContainsRecord() const final { return 1; }
    unsigned ContainsUnion() const final;
    unsigned ContainsEnum() const final;
    unsigned IsPacked() const final { return _is_packed; }
    unsigned IsRecordFlag18() const final { return _is_tagged; }
    unsigned IsDynamic() const final;
    unsigned IsRecordKind516() const final { return _token == 516 ? 1 : 0; }
    unsigned IsSigned() const final { return _is_signed; }
    void SetSigning(unsigned token) final { _is_signed = token == 442 ? 1 : 0; }
    unsigned IsTwoState() const final;
    unsigned IsFourState() const final;
    int Left() const final;
    int Right() const final;
    int Low() const final;
    int High() const final;
    unsigned IsAscending() const final;
    unsigned Length() const final;
    unsigned NumOfElements() const final;
    unsigned NumOfBits() const final;
    unsigned ElementNumOfBits() const final;
    unsigned IndexWidth() const final;
    unsigned GetMemberElementOffset(const char *name) const final;
    unsigned GetMemberPosition(const char *name) const final;
    unsigned AreMembersSameWidth() const final;
    char *Image() const final;
    char *CreateName() const final { return Image(); }
    VeriConstraint *CreateSubConstraint() const final { return Copy(); }
    void SetMemberIds(Map *ids) override { _member_ids = ids; }
    void SetMembers(Array *members) override { _members = members; }
    void RemapIds(const Map *copy_map, const Map *fallback_map) final;
    unsigned IsCompatible(const VeriConstraint *other) const final;
    unsigned IsAssignmentCompatible(const VeriConstraint *other) const final { return IsCompatible(other); }
    unsigned CheckElementWidths(const VeriConstraint *other, const VeriTreeNode *node, unsigned relaxed) const final;
    unsigned CheckAssignment(const VeriConstraint *other, const VeriTreeNode *node, unsigned context) const final;
    VeriDataType *CreateDataType(const VeriTreeNode *node, unsigned with_net_kind) const final;
    void CreateNets(Array *nets, VeriIdDef *id, const char *name) const final;
    VeriValue *CreateValueFromNets(Array *nets) const final;
    VeriValue *CreateDefaultValue() const final;
    unsigned ReplaceXZWithZero(Array *nets) const final;
    TypeRange *CreateTypeRange(unsigned direction, unsigned flag, const VeriValue *context) const final;
    unsigned IsIndexInRange(const VeriValue *, const VeriValue *) const final { return 0; }

protected:
    // Copies the record's fields (not its members) onto a new record.
    void CopyRecordTail(VeriRecordConstraint &copy) const;
    VeriConstraint *MemberAt(unsigned position) const;
    unsigned MemberCount() const { return _members ? _members->Size() : 0; }

    Array *_members;
    Map *_member_ids;
    VeriConstraint *_base_constraint;
    unsigned _token : 16;
    unsigned _is_packed : 1;
    unsigned _is_signed : 1;
    unsigned _is_tagged : 1;
    VeriScope *_scope;
};

// A record that owns its member Array (with every member) and its member-id Map.
class VeriRecordConstraintWithElementConstraintOwned final : public VeriRecordConstraint {
public:
    VeriRecordConstraintWithElementConstraintOwned(Array *members, Map *member_ids, unsigned token,
                                                   unsigned is_packed, unsigned is_tagged, VeriScope *scope);
    // An owning deep copy of any record.
    explicit VeriRecordConstraintWithElementConstraintOwned(const VeriRecordConstraint &source);
    ~VeriRecordConstraintWithElementConstraintOwned() override;
    VeriConstraint *Copy() const override;
    VeriConstraint *CopyWithElements() const override { return Copy(); }
    VeriConstraint *CopyResolved(const Map *) const override { return Copy(); }
    void SetMemberIds(Map *ids) override;
    void SetMembers(Array *members) override;
};

#endif
