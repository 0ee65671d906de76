// Values computed by RTL elaboration; VeriValue is their root.
//
// A value is a constant (a four-state bit string, a 32-bit integer, a real), a vector of
// nets of the netlist under elaboration, or a structured value (array or struct elements,
// the members of a scope, the iterations of a generate-for loop, a RAM, a range, a
// reference, a min:typ:max triple). Every bit vector is stored most significant bit first:
// element 0 of a net Array and character 0 of a bit string hold the most significant bit;
// operations taking a bit index count from the least significant bit.
//
// Values are heap objects with one owner. A value owns its bit Array (never the nets,
// which belong to their netlist), its bit string, its elements and parts. The conversions
// and the operators consume their receiver and operands: each is reused as the result or
// deleted. The four constant nets of the netlist under elaboration (VeriNode::Gnd, Pwr, X,
// Z) stand for constant bits inside net vectors and are recognised by identity.
//
// The virtual operations are declared on VeriValue in their fixed order; the files
// VeriValue_Elab*.cpp implement them family by family.
#ifndef DRAVIK_VERI_VALUE_ELAB_H
#define DRAVIK_VERI_VALUE_ELAB_H

#include <cstdint>

#include "Array.h"
#include "LineFile.h"
#include "VeriTreeNode.h"

class Map;
class Set;
class Net;
class Instance;
class Port;
class PortBus;
class TypeRange;
class VeriIdDef;
class VeriScope;
class VeriExpression;
class VeriConstraint;
class VeriStrength;
class VhdlValue;
class VeriNonConstVal;
class VeriConstValue;
class VeriRealValue;
class VeriRangeValue;
class VeriScopeValue;

class VeriValue : public VeriNode {
public:
    VeriValue() {}

    // ---- Virtual operations, in their fixed order ----
    ~VeriValue() override {}
    virtual VeriValue *Copy() const = 0;
    // A copy in which access values are replaced by copies of what they refer to.
    virtual VeriValue *Duplicate() const { return Copy(); }
    // A new value of value_size bits from lsb_offset bits above bit 0 (0 and 0: the whole
    // value); bits beyond the value read as fill.
    virtual VeriValue *SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const = 0;
    // Writes value (consumed) into that part of this value.
    virtual void SetRange(VeriValue *value, unsigned value_size, unsigned lsb_offset);
    // Drives the selected bits of this (target) value from source (consumed).
    virtual void DriveNets(VeriValue *source, unsigned net_type, unsigned value_size, unsigned lsb_offset,
                           unsigned force, const VeriTreeNode *from);
    // The operators consume this value and the other operand; the result is owned by the
    // caller, null after a failure (both operands are gone then too).
    virtual VeriValue *UnaryOperation(const VeriTreeNode *from) = 0;
    virtual VeriValue *BinaryOperation(const VeriTreeNode *from, VeriValue *right) = 0;
    // This is the right operand; the left one is an integer, a real or a net value.
    virtual VeriValue *BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left) = 0;
    virtual VeriValue *RealOperation(const VeriTreeNode *from, VeriValue *left) = 0;
    virtual VeriValue *NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left) = 0;
    // The selectors leave their arguments to the caller; this value's bits become the choice.
    // inputs: the value for index v at position N - 1 - v; a null input reads as x.
    virtual void CreateSelector(const VeriValue *index, const Array *inputs, const VeriTreeNode *from);
    virtual void CreateOneHotSelector(const Array *one_hot_nets, const Array *inputs, const VeriTreeNode *from);
    // The case selector cell made for the case statement (null when none was made).
    virtual Instance *CreateCaseSelector(unsigned is_signed, const Array *select_nets, const Array *choices,
                                         const Array *item_values, const VeriValue *default_value,
                                         const Array *branches, const VeriTreeNode *from);
    virtual void CreateFlipFlops(Net * /*clock*/, const VeriValue * /*own*/, const VeriValue * /*other*/,
                                 const VeriTreeNode * /*from*/)
    {
    }
    virtual void PreserveDrivers(const VeriValue * /*target*/, const VeriStrength * /*strength*/,
                                 const VeriTreeNode * /*attributes*/, const VeriExpression * /*from*/)
    {
    }
    virtual void PreserveAssignment(unsigned /*force_all*/, const VeriStrength * /*strength*/,
                                    const VeriTreeNode * /*attributes*/, const VeriExpression * /*from*/)
    {
    }
    virtual void ConnectToNet(Net * /*net*/) {}
    virtual void SetAllBits(Net * /*net*/) {}
    virtual void ReplaceNonConstBits(Net * /*net*/) {}
    // x and z bits of the two-state parts of the type become 0; the number changed.
    virtual unsigned ReplaceXZWithZero(const VeriConstraint * /*constraint*/) { return 0; }
    virtual void CreatePorts(unsigned /*direction*/, const char * /*name*/, const VeriTreeNode * /*from*/) {}
    virtual void CreateIdPorts(unsigned /*direction*/, VeriIdDef * /*id*/, const char * /*name*/,
                               unsigned /*nesting*/)
    {
    }
    virtual void ConnectPortBus(Instance *inst, PortBus *bus) = 0;
    virtual void ConnectPort(Instance *inst, Port *port) = 0;
    virtual TypeRange *CreateTypeRange(const VeriConstraint * /*constraint*/, unsigned /*flag*/) const
    {
        return nullptr;
    }
    virtual void Resize(unsigned /*bits*/) {}
    virtual void Minimize() {}
    virtual Net *GetNet(unsigned /*bit*/) const { return nullptr; }
    virtual void SetNet(unsigned /*bit*/, Net * /*net*/) {}
    virtual Array *GetNets() const { return nullptr; }
    virtual void AppendNets(Array * /*nets*/) const {}
    virtual void RegisterNetBus(const char *name) const;
    virtual void ConnectDummyXrefNets() const;
    virtual VeriValue *GetMin() const { return nullptr; }
    virtual VeriValue *GetTyp() const { return nullptr; }
    virtual VeriValue *GetMax() const { return nullptr; }
    virtual int Integer() const = 0;
    virtual int64_t LongInteger() const = 0;
    virtual double Real() const = 0;
    // New texts, owned by the caller.
    virtual char *Image() const = 0;
    // The text a display format gives the value (width text may be null; format text null
    // means "d"); null for a format or width it does not take.
    virtual char *FormatImage(const char *width, const char *format) const;
    // The conversions consume this value.
    virtual VeriExpression *CreateConstExpr() = 0;
    virtual VeriNonConstVal *ToNonConstVal() = 0;
    virtual VeriConstValue *ToConstValue() = 0;
    virtual VeriValue *CastTo(const VeriConstraint *constraint);
    virtual VeriValue *ToConstForOperation();
    virtual VeriExpression *CreateConstExprOfType(const VeriConstraint *constraint);
    // Null until VHDL values exist; consumes this value.
    virtual VhdlValue *ToVhdlValue();
    virtual unsigned Size() const = 0;
    virtual unsigned MinimumSize() const = 0;
    virtual unsigned IsWithinSize(unsigned bit, unsigned keep_sign) const = 0;
    virtual unsigned HasXZ() const = 0;
    virtual unsigned IsConstant() const = 0;
    virtual unsigned IsAllZero() const = 0;
    virtual unsigned IsAllX() const { return 0; }
    virtual unsigned IsReal() const = 0;
    virtual unsigned IsNonConst() const { return 0; }
    virtual unsigned IsScopeValue() const { return 0; }
    virtual unsigned IsGenerateForValue() const { return 0; }
    virtual unsigned IsModportValue() const { return 0; }
    virtual unsigned IsAccessValue() const { return 0; }
    virtual unsigned IsIntValue() const { return 0; }
    virtual unsigned IsCompositeValue() const { return 0; }
    virtual unsigned IsMinTypMax() const { return 0; }
    virtual unsigned IsSameKind(const VeriValue *other) const;
    virtual unsigned IsString() const { return 0; }
    virtual unsigned IsRangeValue() const { return 0; }
    virtual VeriRangeValue *ToRangeValue() { return nullptr; }
    virtual unsigned IsSigned() const = 0;
    virtual void SetSigned() {}
    virtual void ClearSigned() {}
    virtual void ClearUnsized() {}
    virtual void ClearUnbasedUnsized() {}
    virtual unsigned IsOnehot() const { return 0; }
    virtual void SetOnehot() {}
    virtual void ClearOnehot() {}
    virtual void SetFlagBit3() {}
    virtual void SetFlagBit2() {}
    virtual void ClearFlagBits2And3() {}
    virtual unsigned GetFlagBit3() const { return 0; }
    virtual unsigned GetFlagBit2() const { return 0; }
    virtual void CheckInitialValue(const VeriValue * /*initial*/, const VeriIdDef * /*id*/,
                                   const VeriTreeNode * /*node*/)
    {
    }
    virtual VeriValue *CreateInitialValue() const { return nullptr; }
    virtual void SetNetLocations(LineFileWord /*linefile*/) {}
    virtual void SetMemberLocations() {}
    virtual unsigned HasPortRefs() const;
    virtual unsigned IsDualPortRamValue() const { return 0; }
    virtual unsigned NumOfElements() const { return 0; }
    virtual VeriValue *GetElementAt(unsigned /*i*/) const { return nullptr; }
    virtual VeriValue *TakeElement(unsigned i);
    virtual VeriValue *SetElement(unsigned i, VeriValue *value);
    virtual VeriValue *SetMemberByName(const char * /*name*/, VeriValue *value);
    virtual unsigned IsMultiPortVal() const { return 0; }
    virtual Net *GetRamNet() const { return nullptr; }
    virtual void SetRamNet(Net * /*ram*/) {}
    virtual VeriScope *GetScope() const { return nullptr; }
    virtual VeriValue *GetValue(const VeriIdDef * /*id*/) const { return nullptr; }
    virtual VeriExpression *GetParamValue(const VeriIdDef * /*id*/) const { return nullptr; }
    virtual VeriConstraint *GetMemberConstraint(const VeriIdDef * /*id*/) const { return nullptr; }
    virtual VeriValue *GetIterationValue(int /*index*/) const { return nullptr; }
    virtual int GetIterationIndexOfValue(const VeriValue * /*value*/) const { return 0; }
    virtual VeriIdDef *GetOwnerIdOfValue(const VeriValue * /*value*/) const { return nullptr; }
    virtual void AddIteration(int /*index*/, VeriValue *value);
    virtual void InstallNextIteration() {}
    virtual void InstallOnIds(unsigned /*copy*/, unsigned /*extra*/) {}
    virtual unsigned GetMemberSize(const VeriIdDef * /*id*/) const { return 0; }
    virtual void CollectFromIds(VeriValue * /*target*/) {}
    virtual void SetValue(VeriIdDef * /*id*/, VeriValue *value);
    virtual void SetMemberValue(const char * /*name*/, VeriValue *value);
    virtual unsigned ReplaceIdValue(VeriIdDef * /*id*/, VeriValue * /*value*/) { return 0; }
    virtual VeriIdDef *GetGenVarId() const { return nullptr; }
    virtual VeriIdDef *GetScopeOwnerId() const { return nullptr; }
    virtual VeriValue *GetOwnerValue() const { return nullptr; }
    virtual VeriValue *SetOwnerValue(VeriValue * /*owner*/) { return nullptr; }
    virtual void RemoveMember(const VeriValue * /*member*/) {}
    virtual void RebindToInterface(VeriValue * /*interface_value*/, Map * /*copy_map*/) {}
    virtual VeriValue *GetMemberValueOf(const VeriIdDef * /*id*/, unsigned /*detach*/) { return this; }
    virtual void TakeConstraintCache() {}
    virtual char *CreateHierName() const { return nullptr; }
    virtual VeriIdDef *FindIdByName(const char * /*name*/) const { return nullptr; }
    virtual Array *GetIterationIndices() const { return nullptr; }
    virtual Array *GetElements() const { return nullptr; }
    virtual VeriValue *GetCompositeElement(unsigned /*i*/) const { return nullptr; }
    virtual VeriValue *GetChildValue() const { return nullptr; }
    virtual VeriValue *SetChildValue(VeriValue *child);
    virtual VeriScopeValue *ToScopeValue() { return nullptr; }
    virtual void SetConstraintCache(Map * /*cache*/) {}
    virtual void SetScopeFlag() {}
    virtual unsigned GetScopeFlag() const { return 0; }
    // A value shaped like this one on fresh nets named after the identifier (new).
    virtual VeriValue *CreateIdValue(VeriValue * /*owner*/, const VeriConstraint * /*constraint*/,
                                     VeriIdDef * /*id*/, const char * /*name*/,
                                     const VeriConstraint * /*unpacked*/, const VeriValue * /*only_child*/,
                                     unsigned /*depth*/, Map * /*copy_map*/) const
    {
        return nullptr;
    }
    virtual void RemoveUnusedNets(Set * /*deleted_nets*/) {}
    virtual VeriConstraint *CreateConstraint() const { return nullptr; }
    virtual VeriValue *CopyWithOwner(Map * /*copy_map*/) const { return Copy(); }
    virtual Map *GetMemberValues() const { return nullptr; }
    virtual Map *GetMemberConstraints() const { return nullptr; }
    virtual Map *GetConstraintCache() const { return nullptr; }
    virtual void AppendTo(Array *values);
    virtual VeriValue *CreateAccessValue();

    // ---- Further operations of scope, generate-for and net values ----
    // Compacts the member storage of a scope value after members were removed, so that
    // members by position stay constant-time, with room for the scope's other declarations.
    virtual void ResizeMembers() {}
    // Records the value (taken over) of a class member: in the value whose scope declares it
    // (a base class's members live in the child value); others delete it.
    virtual void SetClassValue(VeriIdDef * /*id*/, VeriValue *value);
    // A generate-for value gets exactly count iterations: missing ones are null, indexed on
    // from the last index; those beyond count are deleted.
    virtual void SetIterationCount(unsigned /*count*/) {}
    // The value by which a variable of interface type refers to this instance (new; its nets
    // are the instance's): a copy, and for an unpacked dimension an array of copies whose
    // iterations take the dimension's indices.
    virtual VeriValue *CreateInterfacePortValue(const VeriConstraint * /*constraint*/, VeriIdDef * /*id*/,
                                                const char * /*name*/, const VeriConstraint * /*unpacked*/) const
    {
        return nullptr;
    }
    // Clean-up of a member against the scope value holding it: a modport view shares that
    // value's members for its plain items; with the flag, nested values clean their own.
    virtual void ClearMemberNets(VeriValue * /*scope_value*/, unsigned /*flag*/) {}
    // Records the bit nets of the members, by identifier, into the map (id -> Array of Net,
    // the arrays the caller's); nested values recursively, iterations appended in order.
    virtual void CollectNetsById(Map * /*nets_by_id*/) const {}
    // The identifier of the unit that holds the value's scope.
    virtual VeriIdDef *GetScopeModule() const;
    // Every bit from 0 up to Size - 1 has a net.
    virtual unsigned AllBitsHaveNets() const;
    // Net-value flag bit 7: Resize leaves it unchanged.
    virtual unsigned IsFixedSize() const { return 0; }
    virtual void SetFixedSize() {}
    // Ors flag bits into a net value's flag word.
    virtual void SetNetFlags(unsigned /*flags*/) {}

    // ---- Merging (VeriValue_ElabMerge.cpp) ----
    // select ? one : zero, consuming both values (either may be null); null after a failure.
    static VeriValue *MergeUnderCondition(Net *select, VeriValue *zero, VeriValue *one, const VeriTreeNode *from);
};

// The hash callback of Maps keyed by net values (equal nets in order: equal keys).
unsigned HashNonConstVal(const void *a, const void *b);

class VeriNonConstVal : public VeriValue {
public:
    // Flag bits.
    enum {
        SIGNED = 1u << 0,
        STRING = 1u << 1,
        BLOCKING = 1u << 2,
        NON_BLOCKING = 1u << 3,
        ONEHOT = 1u << 4,
        UNSIZED = 1u << 5,
        UNBASED_UNSIZED = 1u << 6,
        FIXED_SIZE = 1u << 7
    };
    // Takes the Array (null: no bits).
    explicit VeriNonConstVal(Array *nets) : _nets(nets), _flags(0) {}
    // One bit.
    explicit VeriNonConstVal(Net *net);
    ~VeriNonConstVal() override;

    VeriValue *Copy() const override;
    VeriValue *SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const override;
    void SetRange(VeriValue *value, unsigned value_size, unsigned lsb_offset) override;
    // VeriValue_ElabDrive.cpp: latches for feedback, tri-state drivers for Z paths.
    void DriveNets(VeriValue *source, unsigned net_type, unsigned value_size, unsigned lsb_offset, unsigned force,
                   const VeriTreeNode *from) override;
    VeriValue *UnaryOperation(const VeriTreeNode *from) override;
    VeriValue *BinaryOperation(const VeriTreeNode *from, VeriValue *right) override;
    VeriValue *BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *RealOperation(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left) override;
    void CreateSelector(const VeriValue *index, const Array *inputs, const VeriTreeNode *from) override;
    void CreateOneHotSelector(const Array *one_hot_nets, const Array *inputs, const VeriTreeNode *from) override;
    Instance *CreateCaseSelector(unsigned is_signed, const Array *select_nets, const Array *choices,
                                 const Array *item_values, const VeriValue *default_value, const Array *branches,
                                 const VeriTreeNode *from) override;
    unsigned ReplaceXZWithZero(const VeriConstraint *constraint) override;
    void ConnectPortBus(Instance *inst, PortBus *bus) override;
    void ConnectPort(Instance *inst, Port *port) override;
    // Fresh nets made by the constraint and named after the identifier (VeriValue_ElabFreshNets.cpp).
    VeriValue *CreateIdValue(VeriValue *owner, const VeriConstraint *constraint, VeriIdDef *id, const char *name,
                             const VeriConstraint *unpacked, const VeriValue *only_child, unsigned depth,
                             Map *copy_map) const override;
    // Ports of the present netlist on the nets (VeriValue_ElabScope.cpp): a bus name[w-1..0]
    // for two bits or more, else one port; a user-declared port of the name is an error.
    void CreatePorts(unsigned direction, const char *name, const VeriTreeNode *from) override;
    // Ports of the present netlist on the nets for a port identifier: on a bus named after
    // the identifier (ports named after the nets) for vectors, else a port of its name; a
    // nameless identifier takes the name given and the bus of that name (VeriValue_ElabScope.cpp).
    void CreateIdPorts(unsigned direction, VeriIdDef *id, const char *name, unsigned nesting) override;
    // Deletes the nets nothing uses (no port, reference or wired partner, nor such a net on
    // their bus), recording them in the set; their bits become null (VeriValue_ElabScope.cpp).
    void RemoveUnusedNets(Set *deleted_nets) override;
    void Resize(unsigned bits) override;
    void Minimize() override;
    // Final, and in line: the bit loops of the operator builders read a bit per step.
    Net *GetNet(unsigned bit) const final
    {
        const unsigned size = Size();
        if (bit < size) return static_cast<Net *>(_nets->At(size - 1 - bit));
        if (IsSigned()) return size ? static_cast<Net *>(_nets->At(0)) : nullptr;
        return Gnd();
    }
    void SetNet(unsigned bit, Net *net) override;
    Array *GetNets() const final { return _nets; }
    void AppendNets(Array *nets) const override;
    void RegisterNetBus(const char *name) const override;
    int Integer() const override;
    int64_t LongInteger() const override;
    double Real() const override;
    char *Image() const override;
    VeriExpression *CreateConstExpr() override;
    VeriNonConstVal *ToNonConstVal() override { return this; }
    VeriConstValue *ToConstValue() override;
    VeriValue *CastTo(const VeriConstraint *constraint) override;
    unsigned Size() const final { return _nets ? _nets->Size() : 0; }
    unsigned MinimumSize() const override;
    unsigned IsWithinSize(unsigned bit, unsigned keep_sign) const override;
    unsigned HasXZ() const override;
    unsigned IsConstant() const override;
    unsigned IsAllZero() const override;
    unsigned IsAllX() const override;
    unsigned IsReal() const override { return 0; }
    unsigned IsNonConst() const override { return 1; }
    unsigned IsString() const override { return (_flags & STRING) ? 1 : 0; }
    unsigned IsSigned() const final { return (_flags & SIGNED) ? 1 : 0; }
    void SetSigned() override { _flags |= SIGNED; }
    void ClearSigned() override { _flags &= ~(unsigned)SIGNED; }
    void ClearUnsized() override { _flags &= ~(unsigned)UNSIZED; }
    void ClearUnbasedUnsized() override { _flags &= ~(unsigned)UNBASED_UNSIZED; }
    unsigned IsOnehot() const override { return (_flags & ONEHOT) ? 1 : 0; }
    void SetOnehot() override { _flags |= ONEHOT; }
    void ClearOnehot() override { _flags &= ~(unsigned)ONEHOT; }
    void SetFlagBit3() override { _flags |= NON_BLOCKING; }
    void SetFlagBit2() override { _flags |= BLOCKING; }
    void ClearFlagBits2And3() override { _flags &= ~(unsigned)(BLOCKING | NON_BLOCKING); }
    unsigned GetFlagBit3() const override { return (_flags & NON_BLOCKING) ? 1 : 0; }
    unsigned GetFlagBit2() const override { return (_flags & BLOCKING) ? 1 : 0; }
    void CheckInitialValue(const VeriValue *initial, const VeriIdDef *id, const VeriTreeNode *node) override;
    VeriValue *CreateInitialValue() const override;
    void SetNetLocations(LineFileWord linefile) override;
    unsigned IsFixedSize() const override { return (_flags & FIXED_SIZE) ? 1 : 0; }
    void SetFixedSize() override { _flags |= FIXED_SIZE; }
    void SetNetFlags(unsigned flags) override { _flags |= flags; }
    // Each bit the process does not hold (its data differs from the own or the other
    // value's bit) becomes the output of a flip-flop on clock (VeriValue_ElabFlipFlops.cpp).
    void CreateFlipFlops(Net *clock, const VeriValue *own, const VeriValue *other, const VeriTreeNode *from) override;

    // ---- Operations added by net values, in their order ----
    // This value's bits become the 2^n decoded outputs of the input nets (output v at
    // position 2^n - 1 - v); 0, with nothing changed, for more than
    // min(veri_max_array_size, 30) inputs.
    virtual unsigned CreateDecoder(const Array *input_nets, const VeriTreeNode *from);
    virtual void CreateBuffers(const VeriValue * /*target*/, const VeriStrength * /*strength*/,
                               const VeriTreeNode * /*attributes*/, const VeriExpression * /*from*/,
                               unsigned /*force_all*/)
    {
    }
    // A new real of Real(); consumes this value.
    virtual VeriRealValue *ToRealValue();

    // ---- Flags and bits ----
    unsigned GetFlags() const { return _flags; }
    unsigned IsUnsized() const { return (_flags & UNSIZED) ? 1 : 0; }
    unsigned IsUnbasedUnsized() const { return (_flags & UNBASED_UNSIZED) ? 1 : 0; }
    void SetUnsized() { _flags |= UNSIZED; }
    void SetUnbasedUnsized() { _flags |= UNBASED_UNSIZED; }
    void SetString() { _flags |= STRING; }
    void ClearString() { _flags &= ~(unsigned)STRING; }
    // The marks of an assignment (blocking, non-blocking) that other carries are set here.
    void TakeMarks(const VeriValue *other)
    {
        if (other && other->GetFlagBit2()) SetFlagBit2();
        if (other && other->GetFlagBit3()) SetFlagBit3();
    }
    // Replaces the bit Array (taken over; the old one is deleted).
    void SetNets(Array *nets);
    // Appends other's nets (other becomes the less significant part) and deletes other.
    VeriNonConstVal *AppendValue(VeriValue *other);

    // ---- Case items (VeriValue_ElabCase.cpp) ----
    unsigned FitToCaseExpression(const VeriValue *case_value, unsigned x_allowed, unsigned z_allowed);
    unsigned MatchesNets(const VeriValue *other, unsigned x_dont_care, unsigned z_dont_care,
                         unsigned own_xz_dont_care) const;
    unsigned CannotMatch(const VeriValue *other, unsigned ignore_x, unsigned ignore_z) const;
    unsigned GetXMask() const;
    unsigned GetZMask() const;
    // a <= b on constants and don't-cares: the 1 net, the 0 net, the z net (undecided) or
    // null; changes both.
    static Net *LessOrEqualNet(VeriNonConstVal *a, VeriNonConstVal *b);
    // Adds to the set new values with x bits whose union is the range low..high (low is
    // changed); the values belong to the caller.
    static void CreateRangeCubes(VeriNonConstVal *low, const VeriNonConstVal *high, Set *cubes);

    // ---- Builders on net values; they consume their operands ----
    static VeriNonConstVal *Addition(VeriNonConstVal *a, VeriNonConstVal *b, Net *carry_in, const VeriTreeNode *from);
    static VeriNonConstVal *Subtraction(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from);
    static VeriNonConstVal *Multiplication(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from);
    static VeriNonConstVal *Division(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from);
    static VeriNonConstVal *Modulo(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from);
    static VeriNonConstVal *Power(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from);
    static VeriNonConstVal *Negation(VeriNonConstVal *a, const VeriTreeNode *from);
    // Two constants wider than 32 bits; null when either is missing or not constant.
    static VeriNonConstVal *LongDivision(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from);
    static VeriNonConstVal *PowerBySquaring(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from);
    static VeriNonConstVal *BitwiseOperation(VeriNonConstVal *left, VeriNonConstVal *right, unsigned oper,
                                             const VeriTreeNode *from);
    static VeriNonConstVal *Inversion(VeriNonConstVal *value, const VeriTreeNode *from);
    static VeriNonConstVal *Reduction(VeriNonConstVal *value, unsigned oper, const VeriTreeNode *from);
    static VeriNonConstVal *LessThan(VeriNonConstVal *a, VeriNonConstVal *b, unsigned or_equal,
                                     const VeriTreeNode *from);
    static VeriNonConstVal *Equality(VeriNonConstVal *a, VeriNonConstVal *b, unsigned inverted, unsigned case_equality,
                                     unsigned x_wildcard, unsigned z_wildcard, const VeriTreeNode *from);
    static VeriNonConstVal *Shift(VeriNonConstVal *value, VeriNonConstVal *amount, unsigned right,
                                  unsigned arithmetic, const VeriTreeNode *from);
    // select ? one : zero of two net values (consumed); null when zero is missing.
    static VeriNonConstVal *MergeNetsUnderCondition(VeriNonConstVal *one, Net *select, VeriNonConstVal *zero,
                                                    const VeriTreeNode *from);
    // The net of one bit chosen among data (one net per index value, highest first; null
    // entries allowed) by the index nets (most significant first).
    static Net *SelectBit(const Array *index_nets, const Array *data, const VeriTreeNode *from);
    // One bit of a one-hot selector over groups: data net -> Array of select nets.
    static Net *OneHotSelectBit(const Map *groups, const VeriTreeNode *from);

protected:
    Array *_nets;
    unsigned _flags;
};

// The value of a RAM identifier extracted as a RAM: a net value and the RAM net.
class VeriMultiPortVal final : public VeriNonConstVal {
public:
    VeriMultiPortVal(Array *nets, Net *ram) : VeriNonConstVal(nets), _ram_net(ram) {}
    VeriMultiPortVal(Net *net, Net *ram) : VeriNonConstVal(net), _ram_net(ram) {}
    ~VeriMultiPortVal() override { _ram_net = nullptr; }
    VeriValue *Copy() const override;
    VeriValue *SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const override;
    void AppendNets(Array *nets) const override;
    void RegisterNetBus(const char *name) const override;
    void CheckInitialValue(const VeriValue *initial, const VeriIdDef *id, const VeriTreeNode *node) override;
    VeriValue *CreateInitialValue() const override;
    void SetNetLocations(LineFileWord linefile) override;
    unsigned IsMultiPortVal() const override { return 1; }
    // Fresh bit nets as a net value's, and a copy of the RAM net in the present netlist.
    VeriValue *CreateIdValue(VeriValue *owner, const VeriConstraint *constraint, VeriIdDef *id, const char *name,
                             const VeriConstraint *unpacked, const VeriValue *only_child, unsigned depth,
                             Map *copy_map) const override;
    Net *GetRamNet() const override { return _ram_net; }
    void SetRamNet(Net *ram) override { _ram_net = ram; }

private:
    Net *_ram_net;
};

// A constant four-state bit string ('0', '1', 'x', 'z').
class VeriConstValue final : public VeriValue {
public:
    enum { SIGNED = 1u << 0, STRING = 1u << 1, UNSIZED = 1u << 2, UNBASED_UNSIZED = 1u << 3 };
    // Copies the text in lower case.
    VeriConstValue(const char *bits, unsigned is_signed);
    ~VeriConstValue() override;

    VeriValue *Copy() const override;
    VeriValue *SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const override;
    VeriValue *UnaryOperation(const VeriTreeNode *from) override;
    VeriValue *BinaryOperation(const VeriTreeNode *from, VeriValue *right) override;
    VeriValue *BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *RealOperation(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left) override;
    unsigned ReplaceXZWithZero(const VeriConstraint *constraint) override;
    void ConnectPortBus(Instance *inst, PortBus *bus) override;
    void ConnectPort(Instance *inst, Port *port) override;
    void Resize(unsigned bits) override;
    void Minimize() override;
    Net *GetNet(unsigned bit) const override;
    int Integer() const override;
    int64_t LongInteger() const override;
    double Real() const override;
    char *Image() const override;
    VeriExpression *CreateConstExpr() override;
    VeriNonConstVal *ToNonConstVal() override;
    VeriConstValue *ToConstValue() override { return this; }
    VeriExpression *CreateConstExprOfType(const VeriConstraint *constraint) override;
    unsigned Size() const override;
    unsigned MinimumSize() const override;
    unsigned IsWithinSize(unsigned bit, unsigned keep_sign) const override;
    unsigned HasXZ() const override;
    unsigned IsConstant() const override { return 1; }
    unsigned IsAllZero() const override;
    unsigned IsAllX() const override;
    unsigned IsReal() const override { return 0; }
    unsigned IsString() const override { return (_flags & STRING) ? 1 : 0; }
    unsigned IsSigned() const override { return (_flags & SIGNED) ? 1 : 0; }
    void SetSigned() override { _flags |= SIGNED; }
    void ClearSigned() override { _flags &= ~(unsigned)SIGNED; }
    void ClearUnsized() override { _flags &= ~(unsigned)UNSIZED; }
    void ClearUnbasedUnsized() override { _flags &= ~(unsigned)UNBASED_UNSIZED; }

    // Added by constants: a new real of Real(); consumes this value.
    virtual VeriRealValue *ToRealValue();

    const char *GetBits() const { return _bits; }
    unsigned GetFlags() const { return _flags; }
    void SetFlags(unsigned flags) { _flags = flags; }
    void SetString() { _flags |= STRING; }
    void SetUnsized() { _flags |= UNSIZED; }
    void SetUnbasedUnsized() { _flags |= UNBASED_UNSIZED; }
    // Takes a new bit string over (the old one is freed).
    void SetBits(char *bits);

private:
    char *_bits;
    unsigned _size;  // the length of _bits: bits are read one by one, often
    unsigned _flags;
};

// A 32-bit signed integer.
class VeriIntValue final : public VeriValue {
public:
    explicit VeriIntValue(int value) : _value(value) {}

    VeriValue *Copy() const override { return new VeriIntValue(_value); }
    VeriValue *SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const override;
    VeriValue *UnaryOperation(const VeriTreeNode *from) override;
    VeriValue *BinaryOperation(const VeriTreeNode *from, VeriValue *right) override;
    VeriValue *BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *RealOperation(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left) override;
    void ConnectPortBus(Instance *inst, PortBus *bus) override;
    void ConnectPort(Instance *inst, Port *port) override;
    void Resize(unsigned bits) override;
    Net *GetNet(unsigned bit) const override;
    int Integer() const override { return _value; }
    int64_t LongInteger() const override { return _value; }
    double Real() const override { return _value; }
    char *Image() const override;
    VeriExpression *CreateConstExpr() override;
    VeriNonConstVal *ToNonConstVal() override;
    VeriConstValue *ToConstValue() override;
    unsigned Size() const override { return 32; }
    unsigned MinimumSize() const override;
    unsigned IsWithinSize(unsigned bit, unsigned) const override { return bit < MinimumSize(); }
    unsigned HasXZ() const override { return 0; }
    unsigned IsConstant() const override { return 1; }
    unsigned IsAllZero() const override { return _value == 0; }
    unsigned IsReal() const override { return 0; }
    unsigned IsIntValue() const override { return 1; }
    unsigned IsSigned() const override { return 1; }

    // Added by integers: a new real of Real(); consumes this value.
    virtual VeriRealValue *ToRealValue();

    int GetValue() const { return _value; }
    void SetValue(int value) { _value = value; }

private:
    int _value;
};

// A double.
class VeriRealValue final : public VeriValue {
public:
    explicit VeriRealValue(double value) : _value(value) {}

    VeriValue *Copy() const override { return new VeriRealValue(_value); }
    VeriValue *SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const override;
    VeriValue *UnaryOperation(const VeriTreeNode *from) override;
    VeriValue *BinaryOperation(const VeriTreeNode *from, VeriValue *right) override;
    VeriValue *BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *RealOperation(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left) override;
    void ConnectPortBus(Instance *, PortBus *) override {}
    void ConnectPort(Instance *, Port *) override {}
    Net *GetNet(unsigned bit) const override;
    int Integer() const override;
    int64_t LongInteger() const override;
    double Real() const override { return _value; }
    char *Image() const override;
    VeriExpression *CreateConstExpr() override;
    VeriNonConstVal *ToNonConstVal() override;
    VeriConstValue *ToConstValue() override;
    VeriValue *ToConstForOperation() override;
    unsigned Size() const override { return 64; }
    unsigned MinimumSize() const override { return 64; }
    // Of the rounded integer the real converts to (every bit of one that is not finite).
    unsigned IsWithinSize(unsigned bit, unsigned keep_sign) const override;
    unsigned HasXZ() const override { return 0; }
    unsigned IsConstant() const override { return 1; }
    unsigned IsAllZero() const override { return _value == 0.0; }
    unsigned IsReal() const override { return 1; }
    unsigned IsSigned() const override { return 1; }

    double GetValue() const { return _value; }
    void SetValue(double value) { _value = value; }

private:
    double _value;
};

// An array or struct value: element values, element 0 the most significant.
class VeriCompositeValue final : public VeriValue {
public:
    // Takes the Array and its elements (null elements allowed).
    VeriCompositeValue(Array *elements, unsigned is_signed) : _elements(elements), _flags(is_signed ? 1 : 0) {}
    ~VeriCompositeValue() override;

    VeriValue *Copy() const override;
    VeriValue *SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const override;
    VeriValue *UnaryOperation(const VeriTreeNode *from) override;
    VeriValue *BinaryOperation(const VeriTreeNode *from, VeriValue *right) override;
    VeriValue *BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *RealOperation(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left) override;
    void CreateSelector(const VeriValue *index, const Array *inputs, const VeriTreeNode *from) override;
    void CreateOneHotSelector(const Array *one_hot_nets, const Array *inputs, const VeriTreeNode *from) override;
    unsigned ReplaceXZWithZero(const VeriConstraint *constraint) override;
    void ConnectPortBus(Instance *inst, PortBus *bus) override;
    void ConnectPort(Instance *inst, Port *port) override;
    Net *GetNet(unsigned bit) const override;
    void AppendNets(Array *nets) const override;
    int Integer() const override;
    int64_t LongInteger() const override;
    double Real() const override;
    char *Image() const override;
    VeriExpression *CreateConstExpr() override;
    VeriNonConstVal *ToNonConstVal() override;
    VeriConstValue *ToConstValue() override;
    VeriValue *CastTo(const VeriConstraint *constraint) override;
    VeriValue *ToConstForOperation() override;
    VeriExpression *CreateConstExprOfType(const VeriConstraint *constraint) override;
    unsigned Size() const override;
    unsigned MinimumSize() const override { return Size(); }
    unsigned IsWithinSize(unsigned bit, unsigned) const override { return bit < Size(); }
    unsigned HasXZ() const override;
    unsigned IsConstant() const override;
    unsigned IsAllZero() const override;
    unsigned IsAllX() const override;
    unsigned IsReal() const override { return 0; }
    unsigned IsCompositeValue() const override { return 1; }
    unsigned IsSigned() const override { return _flags & 1; }
    void SetNetLocations(LineFileWord linefile) override;
    unsigned NumOfElements() const override { return _elements ? _elements->Size() : 0; }
    VeriValue *GetElementAt(unsigned i) const override;
    VeriValue *TakeElement(unsigned i) override { return SetElement(i, nullptr); }
    VeriValue *SetElement(unsigned i, VeriValue *value) override;
    Array *GetElements() const override { return _elements; }
    VeriValue *GetCompositeElement(unsigned i) const override;

private:
    Array *_elements;
    unsigned _flags;
};

// The members of a scope: an interface or module instance, a generate block, a class.
class VeriScopeValue : public VeriValue {
public:
    explicit VeriScopeValue(VeriScope *scope);
    ~VeriScopeValue() override;

    VeriValue *Copy() const override { return CopyWithOwner(nullptr); }
    VeriValue *SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const override;
    VeriValue *UnaryOperation(const VeriTreeNode *from) override;
    VeriValue *BinaryOperation(const VeriTreeNode *from, VeriValue *right) override;
    VeriValue *BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *RealOperation(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left) override;
    void CreateSelector(const VeriValue *index, const Array *inputs, const VeriTreeNode *from) override;
    void CreateOneHotSelector(const Array *one_hot_nets, const Array *inputs, const VeriTreeNode *from) override;
    Instance *CreateCaseSelector(unsigned is_signed, const Array *select_nets, const Array *choices,
                                 const Array *item_values, const VeriValue *default_value, const Array *branches,
                                 const VeriTreeNode *from) override;
    void ConnectPortBus(Instance *inst, PortBus *bus) override;
    void ConnectPort(Instance *inst, Port *port) override;
    void AppendNets(Array *nets) const override;
    int Integer() const override { return 0; }
    int64_t LongInteger() const override { return 0; }
    double Real() const override { return 0.0; }
    char *Image() const override { return nullptr; }
    VeriExpression *CreateConstExpr() override;
    VeriNonConstVal *ToNonConstVal() override;
    VeriConstValue *ToConstValue() override;
    unsigned Size() const override { return 0; }
    unsigned MinimumSize() const override { return 0; }
    unsigned IsWithinSize(unsigned, unsigned) const override { return 0; }
    unsigned HasXZ() const override { return 0; }
    unsigned IsConstant() const override { return 0; }
    unsigned IsAllZero() const override { return 0; }
    unsigned IsReal() const override { return 0; }
    unsigned IsScopeValue() const override { return 1; }
    unsigned IsSigned() const override { return 0; }
    void SetNetLocations(LineFileWord linefile) override;
    unsigned NumOfElements() const override;
    VeriValue *GetElementAt(unsigned i) const override;
    VeriValue *TakeElement(unsigned i) override { return SetElement(i, nullptr); }
    VeriValue *SetElement(unsigned i, VeriValue *value) override;
    VeriScope *GetScope() const override { return _scope; }
    VeriValue *GetValue(const VeriIdDef *id) const override;
    VeriIdDef *GetOwnerIdOfValue(const VeriValue *value) const override;
    void SetValue(VeriIdDef *id, VeriValue *value) override;
    VeriValue *GetOwnerValue() const override { return _owner_value; }
    VeriValue *SetOwnerValue(VeriValue *owner) override;
    void RemoveMember(const VeriValue *member) override;
    VeriValue *GetChildValue() const override { return _child_value; }
    VeriValue *SetChildValue(VeriValue *child) override;
    VeriScopeValue *ToScopeValue() override { return this; }
    Map *GetMemberValues() const override { return _values; }
    Map *GetMemberConstraints() const override { return _member_constraints; }
    Map *GetConstraintCache() const override { return _constraint_cache; }
    void SetConstraintCache(Map *cache) override { _constraint_cache = cache; }
    void SetScopeFlag() override { _scope_flags |= 1; }
    unsigned GetScopeFlag() const override { return _scope_flags & 1; }
    VeriValue *CopyWithOwner(Map *copy_map) const override;
    VeriIdDef *GetScopeModule() const override;
    VeriIdDef *FindIdByName(const char *name) const override;
    char *CreateHierName() const override;
    void InstallOnIds(unsigned copy, unsigned extra) override;
    void CollectFromIds(VeriValue *target) override;
    VeriConstraint *CreateConstraint() const override;
    TypeRange *CreateTypeRange(const VeriConstraint *constraint, unsigned flag) const override;
    void ResizeMembers() override;
    void SetClassValue(VeriIdDef *id, VeriValue *value) override;
    VeriValue *CreateInterfacePortValue(const VeriConstraint *constraint, VeriIdDef *id, const char *name,
                                        const VeriConstraint *unpacked) const override;
    void ClearMemberNets(VeriValue *scope_value, unsigned flag) override;
    void CollectNetsById(Map *nets_by_id) const override;
    unsigned AllBitsHaveNets() const override;
    VeriIdDef *GetScopeOwnerId() const override;
    // Puts value (taken over) in the place of the id's value, here, in a nested value or in
    // the child value; 1 when done, else 0 and the value stays the caller's.
    unsigned ReplaceIdValue(VeriIdDef *id, VeriValue *value) override;
    VeriValue *SetMemberByName(const char *name, VeriValue *value) override;
    VeriValue *CreateIdValue(VeriValue *owner, const VeriConstraint *constraint, VeriIdDef *id, const char *name,
                             const VeriConstraint *unpacked, const VeriValue *only_child, unsigned depth,
                             Map *copy_map) const override;
    void RebindToInterface(VeriValue *interface_value, Map *copy_map) override;
    void TakeConstraintCache() override;
    // The width of a member: its recorded type's when that is not 1 bit; the value's of a
    // parameter, genvar, instance, modport or class type.
    unsigned GetMemberSize(const VeriIdDef *id) const override;
    // The member of the id; with detach, the nets of its bit members leave the cells that
    // read or drive them (the constant drivers excepted).
    VeriValue *GetMemberValueOf(const VeriIdDef *id, unsigned detach) override;
    void RemoveUnusedNets(Set *deleted_nets) override;
    // A port (bus) per member with a value, named name, the separator and the member's name.
    void CreatePorts(unsigned direction, const char *name, const VeriTreeNode *from) override;
    // The ports of an interface port identifier: a bus per vector member named name (else the
    // identifier's), the separator and the member's name, holding ports named after the
    // member's nets; nested instances one separator deeper (nesting counts them).
    void CreateIdPorts(unsigned direction, VeriIdDef *id, const char *name, unsigned nesting) override;

    // The parameter value expression of a parameter (replaced; deleted only when owned).
    void RecordParamValue(VeriIdDef *param, VeriExpression *value);
    VeriExpression *GetParamValue(const VeriIdDef *param) const override;
    VeriConstraint *GetMemberConstraint(const VeriIdDef *id) const override;
    // The type of a member (taken over; a replaced one is deleted, null deletes it).
    void RecordMemberConstraint(VeriIdDef *id, VeriConstraint *constraint);
    // Ids that name lookup through this value does not find.
    void HideId(VeriIdDef *id);
    unsigned IsIdVisible(const VeriIdDef *id) const;

    // Marks of the flag word: bit 1, the parameter value expressions are owned.
    void SetOwnsParamValues() { _scope_flags |= 2; }
    unsigned OwnsParamValues() const { return (_scope_flags >> 1) & 1; }
    // Stores a member value without the nested-value rules (taken over; the old one is
    // deleted unless it is value).
    void StoreMember(VeriIdDef *id, VeriValue *value);
    // Puts value (taken over) in the place of the member of the id and hands back the one
    // there before, its owner link to this value cleared; null when the id is no member.
    VeriValue *SwapMember(const VeriIdDef *id, VeriValue *value);

protected:
    // The destruction steps after the member map has been dealt with.
    void DestroyRest();
    // Copies parameter values, constraints, hidden ids, child and flags into copy.
    void CopyTail(VeriScopeValue *copy, Map *copy_map) const;
    // Without the copy flag, the type cache goes to the scope (unless it holds another).
    void HandCacheToScope(unsigned copy);
    // A copy of the constraint cache (null without one); the map then sends each array of
    // the cache to its copy, so that member types copied through it refer to the copy's.
    Map *CopyConstraintCache(Map *copy_map) const;

    Map *_values;
    Map *_param_values;
    Map *_member_constraints;
    VeriScope *_scope;
    Set *_hidden_ids;
    VeriValue *_owner_value;
    VeriValue *_child_value;
    Map *_constraint_cache;
    Map *_ref_members;
    Map *_ref_constraints;
    unsigned _scope_flags;
};

// A modport view of an interface value: the members of named ports are its own, the
// others belong to the interface value (the owner).
class VeriModportValue final : public VeriScopeValue {
public:
    VeriModportValue(VeriScope *scope, VeriValue *owner);
    ~VeriModportValue() override;
    unsigned IsModportValue() const override { return 1; }
    void SetValue(VeriIdDef *id, VeriValue *value) override;
    VeriValue *SetElement(unsigned i, VeriValue *value) override;
    VeriValue *CopyWithOwner(Map *copy_map) const override;
    char *CreateHierName() const override;
    void InstallOnIds(unsigned copy, unsigned extra) override;
    void CollectFromIds(VeriValue *target) override;
    // Makes the interface value its owner and takes its members for the items that name them.
    void RebindTo(VeriScopeValue *interface_value);
    void ClearMemberNets(VeriValue *scope_value, unsigned flag) override;
    // Every plain item takes the interface value's member for the id it names (and a copy of
    // its type); an expression port without value takes the scope value its id holds.
    void RebindToInterface(VeriValue *interface_value, Map *copy_map) override;
    unsigned ReplaceIdValue(VeriIdDef *id, VeriValue *value) override;
    // The nets of each member take the location of the member's id.
    void SetMemberLocations() override;
    // The members are the interface's, cleaned with it.
    void RemoveUnusedNets(Set *) override {}
    VeriValue *CreateIdValue(VeriValue *owner, const VeriConstraint *constraint, VeriIdDef *id, const char *name,
                             const VeriConstraint *unpacked, const VeriValue *only_child, unsigned depth,
                             Map *copy_map) const override;
};

// The iterations of a generate-for loop: one scope value per genvar value.
class VeriGenerateForValue final : public VeriValue {
public:
    explicit VeriGenerateForValue(VeriIdDef *genvar);
    ~VeriGenerateForValue() override;

    VeriValue *Copy() const override { return CopyWithOwner(nullptr); }
    VeriValue *SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const override;
    VeriValue *UnaryOperation(const VeriTreeNode *from) override;
    VeriValue *BinaryOperation(const VeriTreeNode *from, VeriValue *right) override;
    VeriValue *BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *RealOperation(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left) override;
    void SetRange(VeriValue *value, unsigned value_size, unsigned lsb_offset) override;
    void CreateSelector(const VeriValue *index, const Array *inputs, const VeriTreeNode *from) override;
    void CreateOneHotSelector(const Array *one_hot_nets, const Array *inputs, const VeriTreeNode *from) override;
    Instance *CreateCaseSelector(unsigned is_signed, const Array *select_nets, const Array *choices,
                                 const Array *item_values, const VeriValue *default_value, const Array *branches,
                                 const VeriTreeNode *from) override;
    void ConnectPortBus(Instance *inst, PortBus *bus) override;
    void ConnectPort(Instance *inst, Port *port) override;
    void AppendNets(Array *nets) const override;
    int Integer() const override;
    int64_t LongInteger() const override;
    double Real() const override;
    char *Image() const override;
    VeriExpression *CreateConstExpr() override;
    VeriNonConstVal *ToNonConstVal() override;
    VeriConstValue *ToConstValue() override;
    unsigned Size() const override { return 0; }
    unsigned MinimumSize() const override { return 0; }
    unsigned IsWithinSize(unsigned, unsigned) const override { return 0; }
    unsigned HasXZ() const override { return 0; }
    unsigned IsConstant() const override { return 0; }
    unsigned IsAllZero() const override { return 0; }
    unsigned IsReal() const override { return 0; }
    unsigned IsGenerateForValue() const override { return 1; }
    unsigned IsSigned() const override { return 0; }
    void SetNetLocations(LineFileWord linefile) override;
    unsigned NumOfElements() const override { return _values ? _values->Size() : 0; }
    VeriValue *GetElementAt(unsigned i) const override;
    VeriValue *TakeElement(unsigned i) override { return SetElement(i, nullptr); }
    VeriValue *SetElement(unsigned i, VeriValue *value) override;
    VeriValue *GetIterationValue(int index) const override;
    int GetIterationIndexOfValue(const VeriValue *value) const override;
    void AddIteration(int index, VeriValue *value) override;
    VeriIdDef *GetGenVarId() const override { return _genvar; }
    VeriValue *GetOwnerValue() const override { return _owner_value; }
    VeriValue *SetOwnerValue(VeriValue *owner) override;
    void RemoveMember(const VeriValue *member) override;
    Array *GetIterationIndices() const override { return _indices; }
    Array *GetElements() const override { return _values; }
    VeriValue *CopyWithOwner(Map *copy_map) const override;
    void AppendTo(Array *values) override;
    char *CreateHierName() const override;
    void InstallOnIds(unsigned copy, unsigned extra) override;
    void InstallNextIteration() override;
    void CollectFromIds(VeriValue *target) override;
    VeriConstraint *CreateConstraint() const override;
    TypeRange *CreateTypeRange(const VeriConstraint *constraint, unsigned flag) const override;
    void SetIterationCount(unsigned count) override;
    VeriValue *CreateInterfacePortValue(const VeriConstraint *constraint, VeriIdDef *id, const char *name,
                                        const VeriConstraint *unpacked) const override;
    void ClearMemberNets(VeriValue *scope_value, unsigned flag) override;
    void CollectNetsById(Map *nets_by_id) const override;
    unsigned AllBitsHaveNets() const override;
    VeriValue *SetMemberByName(const char *name, VeriValue *value) override;
    void RebindToInterface(VeriValue *interface_value, Map *copy_map) override;
    void TakeConstraintCache() override;
    void SetMemberLocations() override;
    VeriValue *CreateIdValue(VeriValue *owner, const VeriConstraint *constraint, VeriIdDef *id, const char *name,
                             const VeriConstraint *unpacked, const VeriValue *only_child, unsigned depth,
                             Map *copy_map) const override;
    // Each iteration becomes its member of the id (a modport iteration that views another
    // interface asks that interface); answers itself.
    VeriValue *GetMemberValueOf(const VeriIdDef *id, unsigned detach) override;
    void RemoveUnusedNets(Set *deleted_nets) override;
    // The ports of each iteration, named name[index].
    void CreatePorts(unsigned direction, const char *name, const VeriTreeNode *from) override;
    void CreateIdPorts(unsigned direction, VeriIdDef *id, const char *name, unsigned nesting) override;

private:
    Array *_indices;
    Array *_values;
    VeriIdDef *_genvar;
    VeriValue *_owner_value;
    unsigned _cursor;
};

// A RAM held as an array of element values.
class VeriDualPortRamValue final : public VeriValue {
public:
    // Takes the Array and its elements; null makes an empty Array.
    explicit VeriDualPortRamValue(Array *elements);
    ~VeriDualPortRamValue() override;

    VeriValue *Copy() const override;
    VeriValue *SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const override;
    VeriValue *UnaryOperation(const VeriTreeNode *from) override;
    VeriValue *BinaryOperation(const VeriTreeNode *from, VeriValue *right) override;
    VeriValue *BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *RealOperation(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left) override;
    void SetRange(VeriValue *value, unsigned value_size, unsigned lsb_offset) override;
    void CreateSelector(const VeriValue *index, const Array *inputs, const VeriTreeNode *from) override;
    void CreateOneHotSelector(const Array *one_hot_nets, const Array *inputs, const VeriTreeNode *from) override;
    Instance *CreateCaseSelector(unsigned is_signed, const Array *select_nets, const Array *choices,
                                 const Array *item_values, const VeriValue *default_value, const Array *branches,
                                 const VeriTreeNode *from) override;
    void ConnectPortBus(Instance *inst, PortBus *bus) override;
    void ConnectPort(Instance *inst, Port *port) override;
    void AppendNets(Array *nets) const override;
    int Integer() const override;
    int64_t LongInteger() const override;
    double Real() const override;
    char *Image() const override;
    VeriExpression *CreateConstExpr() override;
    VeriNonConstVal *ToNonConstVal() override;
    VeriConstValue *ToConstValue() override;
    unsigned Size() const override { return 0; }
    unsigned MinimumSize() const override { return 0; }
    unsigned IsWithinSize(unsigned, unsigned) const override { return 0; }
    unsigned HasXZ() const override { return 0; }
    unsigned IsConstant() const override { return 0; }
    unsigned IsAllZero() const override { return 0; }
    unsigned IsReal() const override { return 0; }
    unsigned IsSigned() const override { return 0; }
    void SetNetLocations(LineFileWord linefile) override;
    unsigned IsDualPortRamValue() const override { return 1; }
    unsigned NumOfElements() const override { return _elements->Size(); }
    VeriValue *GetElementAt(unsigned i) const override;
    VeriValue *TakeElement(unsigned i) override;
    VeriValue *SetElement(unsigned i, VeriValue *value) override;
    Array *GetElements() const override { return _elements; }

private:
    Array *_elements;
};

// The two bounds of a [left:right] range item.
class VeriRangeValue final : public VeriValue {
public:
    // Takes both (each required).
    VeriRangeValue(VeriValue *left, VeriValue *right);
    ~VeriRangeValue() override;

    VeriValue *Copy() const override;
    VeriValue *SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const override;
    VeriValue *UnaryOperation(const VeriTreeNode *from) override;
    VeriValue *BinaryOperation(const VeriTreeNode *from, VeriValue *right) override;
    VeriValue *BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *RealOperation(const VeriTreeNode *from, VeriValue *left) override;
    VeriValue *NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left) override;
    void ConnectPortBus(Instance *inst, PortBus *bus) override;
    void ConnectPort(Instance *inst, Port *port) override;
    int Integer() const override;
    int64_t LongInteger() const override;
    double Real() const override;
    char *Image() const override;
    VeriExpression *CreateConstExpr() override;
    VeriNonConstVal *ToNonConstVal() override;
    VeriConstValue *ToConstValue() override;
    unsigned Size() const override;
    unsigned MinimumSize() const override;
    unsigned IsWithinSize(unsigned bit, unsigned keep_sign) const override;
    unsigned HasXZ() const override;
    unsigned IsConstant() const override;
    unsigned IsAllZero() const override;
    unsigned IsAllX() const override;
    unsigned IsReal() const override;
    unsigned IsRangeValue() const override { return 1; }
    VeriRangeValue *ToRangeValue() override { return this; }
    unsigned IsSigned() const override;

    VeriValue *GetLeft() const { return _left; }
    VeriValue *GetRight() const { return _right; }
    // Replaces the right bound (taken over; the old one is deleted).
    void SetRight(VeriValue *right);
    // The value may lie inside the range (constant bounds, value bits partly constant).
    unsigned MayContain(const VeriValue *value) const;

private:
    VeriValue *_left;
    VeriValue *_right;
};

// The operations that a value standing for another passes on to it: an access value to
// the value it refers to, a min:typ:max value to typ (VeriValue_Elab.cpp and the files of
// each family).
#define DRAVIK_FORWARDED_OPERATIONS                                                                          \
    VeriValue *Copy() const override;                                                                      \
    VeriValue *Duplicate() const override;                                                                 \
    VeriValue *SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const override;            \
    void SetRange(VeriValue *value, unsigned value_size, unsigned lsb_offset) override;                    \
    VeriValue *UnaryOperation(const VeriTreeNode *from) override;                                          \
    VeriValue *BinaryOperation(const VeriTreeNode *from, VeriValue *right) override;                       \
    VeriValue *BinaryOperationOnRight(const VeriTreeNode *from, VeriValue *left) override;                 \
    VeriValue *RealOperation(const VeriTreeNode *from, VeriValue *left) override;                          \
    VeriValue *NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left) override;                \
    void CreateSelector(const VeriValue *index, const Array *inputs, const VeriTreeNode *from) override;   \
    void CreateOneHotSelector(const Array *one_hot_nets, const Array *inputs, const VeriTreeNode *from) override; \
    Instance *CreateCaseSelector(unsigned is_signed, const Array *select_nets, const Array *choices,       \
                                 const Array *item_values, const VeriValue *default_value,                \
                                 const Array *branches, const VeriTreeNode *from) override;               \
    unsigned ReplaceXZWithZero(const VeriConstraint *constraint) override;                                 \
    void ConnectPortBus(Instance *inst, PortBus *bus) override;                                            \
    void ConnectPort(Instance *inst, Port *port) override;                                                 \
    void Resize(unsigned bits) override;                                                                   \
    void Minimize() override;                                                                              \
    Net *GetNet(unsigned bit) const override;                                                              \
    Array *GetNets() const override;                                                                       \
    void AppendNets(Array *nets) const override;                                                           \
    int Integer() const override;                                                                          \
    int64_t LongInteger() const override;                                                                  \
    double Real() const override;                                                                          \
    char *Image() const override;                                                                          \
    VeriExpression *CreateConstExpr() override;                                                            \
    VeriNonConstVal *ToNonConstVal() override;                                                             \
    VeriConstValue *ToConstValue() override;                                                               \
    VeriValue *ToConstForOperation() override;                                                             \
    VeriExpression *CreateConstExprOfType(const VeriConstraint *constraint) override;                      \
    unsigned Size() const override;                                                                        \
    unsigned MinimumSize() const override;                                                                 \
    unsigned IsWithinSize(unsigned bit, unsigned keep_sign) const override;                                \
    unsigned HasXZ() const override;                                                                       \
    unsigned IsConstant() const override;                                                                  \
    unsigned IsAllZero() const override;                                                                   \
    unsigned IsSigned() const override;                                                                    \
    void SetSigned() override;                                                                             \
    void ClearSigned() override;                                                                           \
    unsigned IsOnehot() const override;                                                                    \
    void SetOnehot() override;                                                                             \
    void ClearOnehot() override;                                                                           \
    void SetFlagBit3() override;                                                                           \
    void SetFlagBit2() override;                                                                           \
    void ClearFlagBits2And3() override;                                                                    \
    unsigned GetFlagBit3() const override;                                                                 \
    unsigned GetFlagBit2() const override;                                                                 \
    void CheckInitialValue(const VeriValue *initial, const VeriIdDef *id, const VeriTreeNode *node) override; \
    VeriValue *CreateInitialValue() const override;                                                        \
    void SetNetLocations(LineFileWord linefile) override;                                                  \
    unsigned IsDualPortRamValue() const override;                                                          \
    unsigned NumOfElements() const override;                                                               \
    VeriValue *GetElementAt(unsigned i) const override;                                                    \
    unsigned IsMultiPortVal() const override;                                                              \
    Net *GetRamNet() const override;                                                                       \
    VeriScope *GetScope() const override;                                                                  \
    VeriValue *GetValue(const VeriIdDef *id) const override;

// A reference to another value (not owned).
class VeriAccessValue final : public VeriValue {
public:
    explicit VeriAccessValue(VeriValue *value) : _value(value) {}
    ~VeriAccessValue() override { _value = nullptr; }

    DRAVIK_FORWARDED_OPERATIONS
    unsigned IsReal() const override;
    unsigned IsNonConst() const override;
    unsigned IsScopeValue() const override;
    unsigned IsGenerateForValue() const override;
    unsigned IsModportValue() const override;
    unsigned IsAccessValue() const override { return 1; }
    unsigned IsCompositeValue() const override;
    unsigned IsMinTypMax() const override;
    VeriValue *CreateAccessValue() override;

    // The value referred to becomes its member of the id; answers itself.
    VeriValue *GetMemberValueOf(const VeriIdDef *id, unsigned detach) override;
    // Ports and netlist types are those of the value referred to.
    void CreatePorts(unsigned direction, const char *name, const VeriTreeNode *from) override;
    void CreateIdPorts(unsigned direction, VeriIdDef *id, const char *name, unsigned nesting) override;
    TypeRange *CreateTypeRange(const VeriConstraint *constraint, unsigned flag) const override;
    VeriConstraint *CreateConstraint() const override;

    VeriValue *GetAccessedValue() const { return _value; }
    // A copy of the value referred to, or null.
    VeriValue *CopyOfAccessed() const { return _value ? _value->Copy() : nullptr; }

private:
    VeriValue *_value;
};

// A min:typ:max triple; operations on it as one value work on typ.
class VeriMinTypMaxVal final : public VeriValue {
public:
    // Takes the three (any may be null).
    VeriMinTypMaxVal(VeriValue *min, VeriValue *typ, VeriValue *max) : _min(min), _typ(typ), _max(max) {}
    ~VeriMinTypMaxVal() override;

    DRAVIK_FORWARDED_OPERATIONS
    VeriValue *GetMin() const override { return _min; }
    VeriValue *GetTyp() const override { return _typ; }
    VeriValue *GetMax() const override { return _max; }
    unsigned IsAllX() const override;
    unsigned IsReal() const override { return 0; }
    unsigned IsMinTypMax() const override { return 1; }
    // The ports of typ.
    void CreatePorts(unsigned direction, const char *name, const VeriTreeNode *from) override;
    void CreateIdPorts(unsigned direction, VeriIdDef *id, const char *name, unsigned nesting) override;

    // Hands typ over (the triple keeps min and max).
    VeriValue *TakeTyp()
    {
        VeriValue *typ = _typ;
        _typ = nullptr;
        return typ;
    }

private:
    VeriValue *_min;
    VeriValue *_typ;
    VeriValue *_max;
};

#endif
