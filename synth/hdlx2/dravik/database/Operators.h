// Word-level operator cells. An operator cell is the view "INTERFACE" of a cell in the
// library "Operators", one per class, widths and signedness, shared by every instance.
// Its ports are single ports and port buses; a bus of width w holds the ports "name[w-1]"
// down to "name[0]" in port order, so bit accessors count from the most significant end.
// Unless db_do_not_elaborate_operators is set, the constructor builds the gate-level body
// (primitives, for some classes nested operator instances) that defines the function.
// The cells are made by the Netlist::Add... creation members (NetlistOperators.inc).
#ifndef DRAVIK_OPERATORS_H
#define DRAVIK_OPERATORS_H

#include <cstdint>

#include "Netlist.h"

class Operator : public Netlist {
public:
    Operator();
    // Copy: the netlist copy of the interface (and what the netlist copy carries).
    Operator(const Operator &from, Map *old_to_new) : Netlist(from, old_to_new) {}
    ~Operator() override;

    unsigned IsOperator() const override { return 1; }
    unsigned IsCombinational() const override { return 1; }
    // The operator merge (Operators_Optimize.cpp): inst2's outputs join inst1's.
    unsigned MergeEquivalentInsts(Instance *inst1, Instance *inst2) const override;
    // Equal directly, or with the two operands exchanged (same carry-in).
    virtual unsigned AreEquivalentSwapped(const Instance *inst1, const Instance *inst2) const;
    // The input bits are the same nets in any order.
    virtual unsigned HaveSameInputSet(const Instance *inst1, const Instance *inst2) const;

    // ---- Body construction (bit arrays indexed by bit number, element 0 least significant) ----
    using Netlist::AddPortBus;
    // A bus of width ports "name[width-1]" .. "name[0]"; null for width 0.
    PortBus *AddPortBus(const char *name, unsigned width, unsigned direction);
    Net *MakeCinNet();
    // A net named like the port, connected to it.
    Net *MakePortNet(Port *port);
    Array *MakeInput1Nets(unsigned width);
    Array *MakeInput2Nets(unsigned width);
    Array *MakeInputNets(unsigned width);
    void ConnectOutputNets(const Array *nets, unsigned count);
    void ConnectOutputNet(Net *net);
    // nets holding count nets, filled up to width with fill (a new array; the old one freed).
    static Array *ExtendNets(Array *nets, Net *fill, unsigned count, unsigned width);
    // Balanced tree of type 7 (AND), 9 (OR) or 11 (XOR) over nets[from .. from+count-1].
    Net *ReduceTree(const Array *nets, unsigned from, unsigned count, unsigned type);
    Net *CreateEqual(const Array *first, const Array *second, unsigned count);
    Net *CreateMultiplier(const Array *a, unsigned asize, const Array *b, unsigned bsize, Array *out,
                          unsigned osize, unsigned is_signed, Net *gnd);
    void CreateShifter(Array *data, unsigned size, const Array *amount, unsigned amount_size, unsigned is_signed,
                       Net *fill);
    void CreateRotator(Array *data, unsigned size, const Array *amount, unsigned amount_size, unsigned is_signed);
    // out receives 2**count nets.
    void CreateDecoder(Net *enable, const Array *select, unsigned count, Array *out);
    Net *CreateMuxTree(const Array *data, unsigned from, unsigned count, const Array *select);

protected:
    // Bit 'bit' (from the most significant end) of the bus at positions start .. start+width-1.
    Port *BusBit(unsigned start, unsigned width, unsigned bit) const
    {
        return bit < width ? GetPortAt(start + bit) : nullptr;
    }
    unsigned Elaborate() const;
};

#define DRAVIK_OPER_TYPE(number) \
    unsigned Type() const override { return number; }

// Copy of a class that adds no member to its base.
#define DRAVIK_OPER_COPY(cls, base)                                                              \
    cls(const cls &from, Map *old_to_new) : base(from, old_to_new) {}                            \
    Netlist *Copy(Map *old_to_new) const override { return new cls(*this, old_to_new); }

// Copy of a class with members: they are copied one by one.
#define DRAVIK_OPER_COPY_MEMBERS(cls, base, ...)                                                 \
    cls(const cls &from, Map *old_to_new) : base(from, old_to_new) { CopyMembers(from); }       \
    Netlist *Copy(Map *old_to_new) const override { return new cls(*this, old_to_new); }        \
    void CopyMembers(const cls &from) { __VA_ARGS__; }

// {cout, o} = a + b + cin; the narrower operand is zero-extended.
class OperAdder : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperAdder, Operator, _lsize = from._lsize; _rsize = from._rsize; _osize = from._osize)
    OperAdder(unsigned lsize, unsigned rsize);
    DRAVIK_OPER_TYPE(OPER_ADDER)
    unsigned OptimizeInstance(Instance *inst) const override;
    unsigned AreEquivalentInsts(const Instance *a, const Instance *b) const override { return AreEquivalentSwapped(a, b); }
    unsigned IsCommutative() const override { return 1; }
    Port *GetCin() const override { return GetPortAt(0); }
    Port *GetCout() const override { return GetPortAt(CoutIndex()); }
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(1, _lsize, bit); }
    Port *GetInput2Bit(unsigned bit) const override { return BusBit(1 + _lsize, _rsize, bit); }
    Port *GetOutputBit(unsigned bit) const override { return BusBit(1 + _lsize + _rsize, _osize, bit); }
    unsigned OutputSize() const override { return _osize; }
    unsigned Input1Size() const override { return _lsize; }
    unsigned Input2Size() const override { return _rsize; }
    virtual unsigned Input1BitIndex(unsigned bit) const { return 1 + bit; }
    virtual unsigned Input2BitIndex(unsigned bit) const { return 1 + _lsize + bit; }
    virtual unsigned OutputBitIndex(unsigned bit) const { return 1 + _lsize + _rsize + bit; }
    virtual unsigned CinIndex() const { return 0; }
    virtual unsigned CoutIndex() const { return 1 + _lsize + _rsize + _osize; }

private:
    unsigned _lsize, _rsize, _osize;
};

// Two operands "a", "b" and an output bus "o" in that order.
class OperBinaryBus : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperBinaryBus, Operator, _lsize = from._lsize; _rsize = from._rsize; _osize = from._osize)
    OperBinaryBus(unsigned lsize, unsigned rsize, unsigned osize);
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(0, _lsize, bit); }
    Port *GetInput2Bit(unsigned bit) const override { return BusBit(_lsize, _rsize, bit); }
    Port *GetOutputBit(unsigned bit) const override { return BusBit(_lsize + _rsize, _osize, bit); }
    unsigned OutputSize() const override { return _osize; }
    unsigned Input1Size() const override { return _lsize; }
    unsigned Input2Size() const override { return _rsize; }
    virtual unsigned Input1BitIndex(unsigned bit) const { return bit; }
    virtual unsigned Input2BitIndex(unsigned bit) const { return _lsize + bit; }
    virtual unsigned OutputBitIndex(unsigned bit) const { return _lsize + _rsize + bit; }

protected:
    OperBinaryBus(unsigned lsize, unsigned rsize, unsigned osize, const char *second_name);
    unsigned _lsize, _rsize, _osize;
};

// o = a - b.
class OperMinus : public OperBinaryBus {
public:
    DRAVIK_OPER_COPY(OperMinus, OperBinaryBus)
    explicit OperMinus(unsigned size);
    DRAVIK_OPER_TYPE(OPER_MINUS)
};

// a * b in lsize + rsize bits; signed: two's complement.
class OperMult : public OperBinaryBus {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperMult, OperBinaryBus, _signed = from._signed)
    // with_body 0: the cell gets no gate-level body (size guard).
    OperMult(unsigned lsize, unsigned rsize, unsigned is_signed, unsigned with_body = 1);
    DRAVIK_OPER_TYPE(OPER_MULT)
    unsigned IsCommutative() const override { return 1; }
    unsigned OptimizeInstance(Instance *inst) const override;
    unsigned AreEquivalentInsts(const Instance *a, const Instance *b) const override { return AreEquivalentSwapped(a, b); }
    unsigned MatchesWiderOutput(const Instance *inst, const Array *nets) const override;
    unsigned IsSigned() const override { return _signed; }

private:
    unsigned _signed;
};

// Quotient (lsize bits, lsize + 1 signed), floored modulo and truncated remainder (rsize bits).
class OperDivision : public OperBinaryBus {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperDivision, OperBinaryBus, _signed = from._signed)
    // with_body 0: the cell gets no gate-level body (size guard).
    OperDivision(unsigned lsize, unsigned rsize, unsigned osize, unsigned is_signed, unsigned kind,
                 unsigned with_body = 1);
    unsigned IsSigned() const override { return _signed; }

protected:
    unsigned _signed;
};

class OperDiv : public OperDivision {
public:
    DRAVIK_OPER_COPY(OperDiv, OperDivision)
    OperDiv(unsigned lsize, unsigned rsize, unsigned is_signed, unsigned with_body = 1);
    DRAVIK_OPER_TYPE(OPER_DIV)
    unsigned OptimizeInstance(Instance *inst) const override;
};

class OperMod : public OperDivision {
public:
    DRAVIK_OPER_COPY(OperMod, OperDivision)
    OperMod(unsigned lsize, unsigned rsize, unsigned is_signed, unsigned with_body = 1);
    DRAVIK_OPER_TYPE(OPER_MOD)
    unsigned OptimizeInstance(Instance *inst) const override;
};

class OperRem : public OperDivision {
public:
    DRAVIK_OPER_COPY(OperRem, OperDivision)
    OperRem(unsigned lsize, unsigned rsize, unsigned is_signed, unsigned with_body = 1);
    DRAVIK_OPER_TYPE(OPER_REM)
};

// o = a ** b in osize bits; a negative exponent gives 0 unless the base is 1 or -1.
class OperPow : public OperBinaryBus {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperPow, OperBinaryBus, _signed = from._signed; _rsigned = from._rsigned)
    // with_body 0: the cell gets no gate-level body (size guard).
    OperPow(unsigned lsize, unsigned rsize, unsigned osize, unsigned is_signed, unsigned rsigned, unsigned with_body = 1);
    DRAVIK_OPER_TYPE(OPER_POW)
    unsigned OptimizeInstance(Instance *inst) const override;
    unsigned IsSigned() const override { return _signed; }
    unsigned IsInput2Signed() const override { return _rsigned; }
    // The product of the most-significant-first factor arrays, cut to osize bits.
    Array *MultiplyAll(const Array *factors, LineFileWord linefile);

private:
    unsigned _signed, _rsigned;
};

// o = a < b (unsigned); "cin" when a equals b.
class OperLessThan : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperLessThan, Operator, _lsize = from._lsize; _rsize = from._rsize)
    OperLessThan(unsigned lsize, unsigned rsize);
    DRAVIK_OPER_TYPE(OPER_LESS_THAN)
    // The operator merge, else a < b and b < a with complementary carry-ins.
    unsigned MergeEquivalentInsts(Instance *inst1, Instance *inst2) const override;
    unsigned IsSigned() const override { return 0; }
    Port *GetCin() const override { return GetPortAt(0); }
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(1, _lsize, bit); }
    Port *GetInput2Bit(unsigned bit) const override { return BusBit(1 + _lsize, _rsize, bit); }
    Port *GetOutput() const override { return GetPortAt(1 + _lsize + _rsize); }
    unsigned OutputSize() const override { return 1; }
    unsigned Input1Size() const override { return _lsize; }
    unsigned Input2Size() const override { return _rsize; }
    virtual unsigned CinIndex() const { return 0; }
    virtual unsigned Input1BitIndex(unsigned bit) const { return 1 + bit; }
    virtual unsigned Input2BitIndex(unsigned bit) const { return 1 + _lsize + bit; }
    virtual unsigned OutputIndex() const { return 1 + _lsize + _rsize; }

private:
    unsigned _lsize, _rsize;
};

// o = (a == b) or (a != b).
class OperCompare : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperCompare, Operator, _size = from._size)
    OperCompare(unsigned size, unsigned inverted);
    unsigned IsCommutative() const override { return 1; }
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(0, _size, bit); }
    Port *GetInput2Bit(unsigned bit) const override { return BusBit(_size, _size, bit); }
    Port *GetOutput() const override { return GetPortAt(2 * _size); }
    unsigned OutputSize() const override { return 1; }
    unsigned Input1Size() const override { return _size; }
    unsigned Input2Size() const override { return _size; }
    virtual unsigned Input1BitIndex(unsigned bit) const { return bit; }
    virtual unsigned Input2BitIndex(unsigned bit) const { return _size + bit; }
    virtual unsigned OutputIndex() const { return 2 * _size; }

private:
    unsigned _size;
};

class OperEqual : public OperCompare {
public:
    DRAVIK_OPER_COPY(OperEqual, OperCompare)
    explicit OperEqual(unsigned size) : OperCompare(size, 0) {}
    DRAVIK_OPER_TYPE(OPER_EQUAL)
};

class OperNotEqual : public OperCompare {
public:
    DRAVIK_OPER_COPY(OperNotEqual, OperCompare)
    explicit OperNotEqual(unsigned size) : OperCompare(size, 1) {}
    DRAVIK_OPER_TYPE(OPER_NOT_EQUAL)
};

// Shifts ("cin" shifted in) and rotations of "a" by "amount" (signed: negative goes the other way).
class OperShiftRotate : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperShiftRotate, Operator, _size = from._size; _amount_size = from._amount_size; _signed = from._signed; _has_cin = from._has_cin)
    OperShiftRotate(unsigned size, unsigned amount_size, unsigned is_signed, unsigned has_cin, unsigned left,
                    unsigned rotate);
    unsigned IsSigned() const override { return _signed; }
    unsigned OptimizeInstance(Instance *inst) const override;
    Port *GetCin() const override { return _has_cin ? GetPortAt(0) : nullptr; }
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(_has_cin, _size, bit); }
    Port *GetInput2Bit(unsigned bit) const override { return BusBit(_has_cin + _size, _amount_size, bit); }
    Port *GetOutputBit(unsigned bit) const override { return BusBit(_has_cin + _size + _amount_size, _size, bit); }
    unsigned OutputSize() const override { return _size; }
    unsigned Input1Size() const override { return _size; }
    unsigned Input2Size() const override { return _amount_size; }
    virtual unsigned CinIndex() const { return 0; }
    virtual unsigned Input1BitIndex(unsigned bit) const { return _has_cin + bit; }
    virtual unsigned Input2BitIndex(unsigned bit) const { return _has_cin + _size + bit; }
    virtual unsigned OutputBitIndex(unsigned bit) const { return _has_cin + _size + _amount_size + bit; }

private:
    unsigned _size, _amount_size, _signed, _has_cin;
};

#define DRAVIK_OPER_SHIFT(cls, type, has_cin, left, rotate)                             \
    class cls : public OperShiftRotate {                                                 \
    public:                                                                              \
        DRAVIK_OPER_COPY(cls, OperShiftRotate)                                           \
        cls(unsigned size, unsigned amount_size, unsigned is_signed)                     \
            : OperShiftRotate(size, amount_size, is_signed, has_cin, left, rotate) {}    \
        DRAVIK_OPER_TYPE(type)                                                           \
    };
DRAVIK_OPER_SHIFT(OperShiftLeft, OPER_SHIFT_LEFT, 1, 1, 0)
DRAVIK_OPER_SHIFT(OperShiftRight, OPER_SHIFT_RIGHT, 1, 0, 0)
DRAVIK_OPER_SHIFT(OperRotateLeft, OPER_ROTATE_LEFT, 0, 1, 1)
DRAVIK_OPER_SHIFT(OperRotateRight, OPER_ROTATE_RIGHT, 0, 0, 1)
#undef DRAVIK_OPER_SHIFT

// Reduction of an input bus "a" to one output "o".
class OperReduce : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperReduce, Operator, _size = from._size)
    OperReduce(unsigned size, unsigned gate_type, unsigned inverted);
    unsigned OptimizeInstance(Instance *inst) const override;
    unsigned AreEquivalentInsts(const Instance *a, const Instance *b) const override;
    Port *GetOutput() const override { return GetPortAt(_size); }
    Port *GetInputBit(unsigned bit) const override { return BusBit(0, _size, bit); }
    unsigned InputSize() const override { return _size; }
    unsigned OutputSize() const override { return 1; }
    unsigned IsCommutative() const override { return 1; }
    virtual unsigned InputBitIndex(unsigned bit) const { return bit; }
    virtual unsigned OutputIndex() const { return _size; }

private:
    unsigned _size;
};

#define DRAVIK_OPER_REDUCE(cls, type, gate, inverted)                    \
    class cls : public OperReduce {                                      \
    public:                                                              \
        explicit cls(unsigned size) : OperReduce(size, gate, inverted) {} \
        DRAVIK_OPER_COPY(cls, OperReduce)                                \
        DRAVIK_OPER_TYPE(type)                                           \
    };
DRAVIK_OPER_REDUCE(OperReduceAnd, OPER_REDUCE_AND, PRIM_AND, 0)
DRAVIK_OPER_REDUCE(OperReduceOr, OPER_REDUCE_OR, PRIM_OR, 0)
DRAVIK_OPER_REDUCE(OperReduceXor, OPER_REDUCE_XOR, PRIM_XOR, 0)
DRAVIK_OPER_REDUCE(OperReduceNand, OPER_REDUCE_NAND, PRIM_AND, 1)
DRAVIK_OPER_REDUCE(OperReduceNor, OPER_REDUCE_NOR, PRIM_OR, 1)
DRAVIK_OPER_REDUCE(OperReduceXnor, OPER_REDUCE_XNOR, PRIM_XOR, 1)
#undef DRAVIK_OPER_REDUCE

// AND-OR selector ("sel", "data", "o") and priority selector ("cin" first; the highest
// select bit set wins, "cin" when none).
class OperSelectorBase : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperSelectorBase, Operator, _size = from._size; _prio = from._prio)
    OperSelectorBase(unsigned size, unsigned priority);
    void CollectDataInputs(Instance *inst, Net *output, Array *inputs) const override;
    Net *ExtractDriveCondition(Instance *inst, Net *driven_net, Net *target, Net **condition, unsigned z_mode,
                               unsigned copy, Map *condition_map, Map *data_map, Map *one_use_map,
                               unsigned stop_at_user) const override;
    unsigned OptimizeInstance(Instance *inst) const override;
    Port *GetCin() const override { return _prio ? GetPortAt(0) : nullptr; }
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(_prio, _size, bit); }
    Port *GetInput2Bit(unsigned bit) const override { return BusBit(_prio + _size, _size, bit); }
    Port *GetOutput() const override { return GetPortAt(_prio + 2 * _size); }
    unsigned OutputSize() const override { return 1; }
    unsigned InputSize() const override { return _size; }
    unsigned Input1Size() const override { return _size; }
    unsigned Input2Size() const override { return _size; }
    virtual unsigned CinIndex() const { return 0; }
    virtual unsigned Input1BitIndex(unsigned bit) const { return _prio + bit; }
    virtual unsigned Input2BitIndex(unsigned bit) const { return _prio + _size + bit; }
    virtual unsigned OutputIndex() const { return _prio + 2 * _size; }

private:
    unsigned _size, _prio;
};

class OperSelector : public OperSelectorBase {
public:
    DRAVIK_OPER_COPY(OperSelector, OperSelectorBase)
    explicit OperSelector(unsigned size) : OperSelectorBase(size, 0) {}
    DRAVIK_OPER_TYPE(OPER_SELECTOR)
};

class OperPrioSelector : public OperSelectorBase {
public:
    DRAVIK_OPER_COPY(OperPrioSelector, OperSelectorBase)
    explicit OperPrioSelector(unsigned size) : OperSelectorBase(size, 1) {}
    DRAVIK_OPER_TYPE(OPER_PRIO_SELECTOR)
};

// One-hot decoder of "i" into 2**size outputs; the enabled form has "en" first.
class OperDecoderBase : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperDecoderBase, Operator, _size = from._size; _osize = from._osize; _enabled = from._enabled)
    OperDecoderBase(unsigned size, unsigned enabled);
    unsigned OptimizeInstance(Instance *inst) const override;
    Port *GetControl() const override { return _enabled ? GetPortAt(0) : nullptr; }
    Port *GetInputBit(unsigned bit) const override { return BusBit(_enabled, _size, bit); }
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(_enabled, _size, bit); }
    Port *GetOutputBit(unsigned bit) const override { return BusBit(_enabled + _size, _osize, bit); }
    unsigned OutputSize() const override { return _osize; }
    unsigned InputSize() const override { return _size; }
    virtual unsigned ControlIndex() const { return 0; }
    virtual unsigned InputBitIndex(unsigned bit) const { return _enabled + bit; }
    virtual unsigned Input1BitIndex(unsigned bit) const { return _enabled + bit; }
    virtual unsigned OutputBitIndex(unsigned bit) const { return _enabled + _size + bit; }

private:
    unsigned _size, _osize, _enabled;
};

class OperDecoder : public OperDecoderBase {
public:
    DRAVIK_OPER_COPY(OperDecoder, OperDecoderBase)
    explicit OperDecoder(unsigned size) : OperDecoderBase(size, 0) {}
    DRAVIK_OPER_TYPE(OPER_DECODER)
    // Removes the constant bits of in (most significant first): the outputs (out, element e
    // for the value 2**n-1-e) that they exclude are merged with constant zero, select gets
    // the remaining (traced) bits and new_outs the surviving outputs. With an instance, it
    // is detached first and the merges are resolved at once. Returns the number of
    // constant bits removed.
    static unsigned ReduceConstantInputs(const Array *in, Array *out, Array *select, Array *new_outs,
                                         Netlist *netlist, Instance *instance);
};

class OperEnabledDecoder : public OperDecoderBase {
public:
    DRAVIK_OPER_COPY(OperEnabledDecoder, OperDecoderBase)
    explicit OperEnabledDecoder(unsigned size) : OperDecoderBase(size, 1) {}
    DRAVIK_OPER_TYPE(OPER_ENABLED_DECODER)
};

// o = data[sel].
class OperNto1Mux : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperNto1Mux, Operator, _select_size = from._select_size; _num_branches = from._num_branches)
    OperNto1Mux(unsigned select_size, unsigned num_branches);
    DRAVIK_OPER_TYPE(OPER_NTO1_MUX)
    void CollectDataInputs(Instance *inst, Net *output, Array *inputs) const override;
    Net *ExtractDriveCondition(Instance *inst, Net *driven_net, Net *target, Net **condition, unsigned z_mode,
                               unsigned copy, Map *condition_map, Map *data_map, Map *one_use_map,
                               unsigned stop_at_user) const override;
    unsigned OptimizeInstance(Instance *inst) const override;
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(0, _select_size, bit); }
    Port *GetInput2Bit(unsigned bit) const override { return BusBit(_select_size, _num_branches, bit); }
    Port *GetOutput() const override { return GetPortAt(_select_size + _num_branches); }
    unsigned OutputSize() const override { return 1; }
    unsigned Input1Size() const override { return _select_size; }
    unsigned Input2Size() const override { return _num_branches; }
    virtual unsigned OutputIndex() const { return _select_size + _num_branches; }
    virtual unsigned Input1BitIndex(unsigned bit) const { return bit; }
    virtual unsigned Input2BitIndex(unsigned bit) const { return _select_size + bit; }
    // Removes the select bits driven by constants, with the data inputs they exclude, from
    // both arrays (most significant first). Returns the number of bits removed.
    static unsigned ReduceConstantSelect(Array *sel, Array *data);

private:
    unsigned _select_size, _num_branches;
};

// Bus-wide two-input gate; the type is the kind (61 to 66).
class OperWideBinary : public OperBinaryBus {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperWideBinary, OperBinaryBus, _type = from._type)
    OperWideBinary(unsigned type, unsigned size);
    unsigned Type() const override { return _type; }
    unsigned IsCommutative() const override { return 1; }
    unsigned AreEquivalentInsts(const Instance *a, const Instance *b) const override { return AreEquivalentSwapped(a, b); }
    unsigned OptimizeInstance(Instance *inst) const override;

private:
    unsigned _type;
};

// Bus-wide buffer, inverter and negation: "i", "o".
class OperUnaryBus : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperUnaryBus, Operator, _size = from._size; _type = from._type)
    OperUnaryBus(unsigned size, unsigned type);
    void CollectDataInputs(Instance *inst, Net *output, Array *inputs) const override;
    Net *ExtractDriveCondition(Instance *inst, Net *driven_net, Net *target, Net **condition, unsigned z_mode,
                               unsigned copy, Map *condition_map, Map *data_map, Map *one_use_map,
                               unsigned stop_at_user) const override;
    unsigned OptimizeInstance(Instance *inst) const override;
    unsigned Type() const override { return _type; }
    Port *GetInputBit(unsigned bit) const override { return BusBit(0, _size, bit); }
    Port *GetOutputBit(unsigned bit) const override { return BusBit(_size, _size, bit); }
    unsigned OutputSize() const override { return _size; }
    unsigned InputSize() const override { return _size; }
    virtual unsigned InputBitIndex(unsigned bit) const { return bit; }
    virtual unsigned OutputBitIndex(unsigned bit) const { return _size + bit; }

private:
    unsigned _size, _type;
};

// An operator of a fixed type over a base made from one size: constructor and copy.
#define DRAVIK_OPER_SIZED(cls, base, type)                                               \
    class cls : public base {                                                            \
    public:                                                                              \
        DRAVIK_OPER_COPY(cls, base)                                                      \
        explicit cls(unsigned size) : base(size, type) {}                                \
    };

DRAVIK_OPER_SIZED(OperWideBuffer, OperUnaryBus, OPER_WIDE_BUFFER)
DRAVIK_OPER_SIZED(OperWideInv, OperUnaryBus, OPER_WIDE_INV)
DRAVIK_OPER_SIZED(OperUnaryMinus, OperUnaryBus, OPER_UNARY_MINUS)

// o = c ? i : z.
class OperWideTristate : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperWideTristate, Operator, _size = from._size)
    explicit OperWideTristate(unsigned size);
    DRAVIK_OPER_TYPE(OPER_WIDE_TRISTATE)
    Port *GetInputBit(unsigned bit) const override { return BusBit(0, _size, bit); }
    Port *GetControl() const override { return GetPortAt(_size); }
    Port *GetOutputBit(unsigned bit) const override { return BusBit(_size + 1, _size, bit); }
    unsigned OutputSize() const override { return _size; }
    unsigned InputSize() const override { return _size; }
    virtual unsigned InputBitIndex(unsigned bit) const { return bit; }
    virtual unsigned OutputBitIndex(unsigned bit) const { return _size + 1 + bit; }
    virtual unsigned ControlIndex() const { return _size; }

private:
    unsigned _size;
};

// o = cond ? d1 : d0.
class OperWideMux : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperWideMux, Operator, _size = from._size)
    explicit OperWideMux(unsigned size);
    DRAVIK_OPER_TYPE(OPER_WIDE_MUX)
    void CollectDataInputs(Instance *inst, Net *output, Array *inputs) const override;
    Net *ExtractDriveCondition(Instance *inst, Net *driven_net, Net *target, Net **condition, unsigned z_mode,
                               unsigned copy, Map *condition_map, Map *data_map, Map *one_use_map,
                               unsigned stop_at_user) const override;
    unsigned OptimizeInstance(Instance *inst) const override;
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(0, _size, bit); }
    Port *GetInput2Bit(unsigned bit) const override { return BusBit(_size, _size, bit); }
    Port *GetControl() const override { return GetPortAt(2 * _size); }
    Port *GetOutputBit(unsigned bit) const override { return BusBit(2 * _size + 1, _size, bit); }
    unsigned OutputSize() const override { return _size; }
    unsigned Input1Size() const override { return _size; }
    unsigned Input2Size() const override { return _size; }
    virtual unsigned Input1BitIndex(unsigned bit) const { return bit; }
    virtual unsigned Input2BitIndex(unsigned bit) const { return _size + bit; }
    virtual unsigned ControlIndex() const { return 2 * _size; }
    virtual unsigned OutputBitIndex(unsigned bit) const { return 2 * _size + 1 + bit; }
    virtual unsigned ControlSize() const { return 1; }

private:
    unsigned _size;
};

// Bus-wide selection among slices of "data" (slice v is bits v*size+size-1 .. v*size):
// the N-to-1 multiplexer by select value, the AND-OR selector and the priority selector
// (with "carry_in") by select bit.
class OperWideSelect : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperWideSelect, Operator, _select_size = from._select_size; _size = from._size; _num_branches = from._num_branches; _type = from._type)
    OperWideSelect(unsigned select_size, unsigned size, unsigned num_branches, unsigned type);
    void CollectDataInputs(Instance *inst, Net *output, Array *inputs) const override;
    Net *ExtractDriveCondition(Instance *inst, Net *driven_net, Net *target, Net **condition, unsigned z_mode,
                               unsigned copy, Map *condition_map, Map *data_map, Map *one_use_map,
                               unsigned stop_at_user) const override;
    unsigned Type() const override { return _type; }
    unsigned OptimizeInstance(Instance *inst) const override;
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(0, _select_size, bit); }
    Port *GetInput2Bit(unsigned bit) const override { return BusBit(_select_size, _num_branches * _size, bit); }
    Port *GetDataBit(unsigned bit, unsigned branch) const override
    {
        return bit < _size && branch < _num_branches ? GetPortAt(_select_size + branch * _size + bit) : nullptr;
    }
    Port *GetInputBit(unsigned bit) const override;
    Port *GetOutputBit(unsigned bit) const override;
    unsigned OutputSize() const override { return _size; }
    unsigned InputSize() const override { return _type == OPER_WIDE_PRIO_SELECTOR ? _size : 0; }
    unsigned Input1Size() const override { return _select_size; }
    unsigned Input2Size() const override { return _num_branches * _size; }

private:
    unsigned _select_size, _size, _num_branches, _type;
};

class OperWideNto1Mux : public OperWideSelect {
public:
    DRAVIK_OPER_COPY(OperWideNto1Mux, OperWideSelect)
    OperWideNto1Mux(unsigned select_size, unsigned size, unsigned num_branches)
        : OperWideSelect(select_size, size, num_branches, OPER_WIDE_NTO1_MUX) {}
};

class OperWideSelector : public OperWideSelect {
public:
    DRAVIK_OPER_COPY(OperWideSelector, OperWideSelect)
    OperWideSelector(unsigned num_branches, unsigned size)
        : OperWideSelect(num_branches, size, num_branches, OPER_WIDE_SELECTOR) {}
};

class OperWidePrioSelector : public OperWideSelect {
public:
    DRAVIK_OPER_COPY(OperWidePrioSelector, OperWideSelect)
    OperWidePrioSelector(unsigned num_branches, unsigned size)
        : OperWideSelect(num_branches, size, num_branches, OPER_WIDE_PRIO_SELECTOR) {}
};

// Bus-wide flip-flops and latches: "d", "async_val"/"set", "async_cond"/"reset", "clock", "q".
class OperWideRegister : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperWideRegister, Operator, _size = from._size; _type = from._type)
    OperWideRegister(unsigned size, unsigned type);
    unsigned Type() const override { return _type; }
    unsigned IsCombinational() const override { return 0; }
    void CollectDataInputs(Instance *inst, Net *output, Array *inputs) const override;
    Net *ExtractDriveCondition(Instance *inst, Net *driven_net, Net *target, Net **condition, unsigned z_mode,
                               unsigned copy, Map *condition_map, Map *data_map, Map *one_use_map,
                               unsigned stop_at_user) const override;
    unsigned OptimizeInstance(Instance *inst) const override;
    Port *GetInputBit(unsigned bit) const override { return BusBit(0, _size, bit); }
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(_size, _size, bit); }
    Port *GetInput2Bit(unsigned bit) const override { return BusBit(2 * _size, _size, bit); }
    Port *GetControl() const override { return GetPortAt(3 * _size); }
    Port *GetClock() const override { return GetPortAt(3 * _size); }
    Port *GetOutputBit(unsigned bit) const override { return BusBit(3 * _size + 1, _size, bit); }
    unsigned OutputSize() const override { return _size; }
    unsigned InputSize() const override { return _size; }
    unsigned Input1Size() const override { return _size; }
    unsigned Input2Size() const override { return _size; }
    virtual unsigned InputBitIndex(unsigned bit) const { return bit; }
    virtual unsigned Input1BitIndex(unsigned bit) const { return _size + bit; }
    virtual unsigned Input2BitIndex(unsigned bit) const { return 2 * _size + bit; }
    virtual unsigned ControlIndex() const { return 3 * _size; }
    virtual unsigned ClockIndex() const { return 3 * _size; }
    virtual unsigned OutputBitIndex(unsigned bit) const { return 3 * _size + 1 + bit; }

private:
    unsigned _size, _type;
};

DRAVIK_OPER_SIZED(OperWideDff, OperWideRegister, OPER_WIDE_DFF)
DRAVIK_OPER_SIZED(OperWideDffrs, OperWideRegister, OPER_WIDE_DFFRS)
DRAVIK_OPER_SIZED(OperWideDlatch, OperWideRegister, OPER_WIDE_DLATCH)
DRAVIK_OPER_SIZED(OperWideDlatchrs, OperWideRegister, OPER_WIDE_DLATCHRS)
#undef DRAVIK_OPER_SIZED

// RAM access ports (no body). The "Ram" port is one wide port of the whole memory.
class OperRamPort : public Operator {
public:
    // Keeps a copy of the type range; takes the offsets array.
    OperRamPort(unsigned type, unsigned address_size, unsigned data_size, const TypeRange *type_range,
                Array *offsets);
    // Copies the type range and the offsets.
    OperRamPort(const OperRamPort &from, Map *old_to_new);
    ~OperRamPort() override;
    unsigned Type() const override { return _type; }
    unsigned IsCombinational() const override { return _type != OPER_CLOCKED_WRITE_PORT; }
    Port *GetControl() const override { return GetPortAt(Base()); }
    Port *GetClock() const override { return _type == OPER_CLOCKED_WRITE_PORT ? GetPortAt(0) : nullptr; }
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(Base() + 1, _address_size, bit); }
    Port *GetInput2Bit(unsigned bit) const override { return IsRead() ? nullptr : DataBit(bit); }
    Port *GetInputBit(unsigned bit) const override { return IsRead() ? nullptr : DataBit(bit); }
    Port *GetOutputBit(unsigned bit) const override { return IsRead() ? DataBit(bit) : nullptr; }
    Port *GetInput() const override { return IsRead() ? RamPort() : nullptr; }
    Port *GetCin() const override { return IsRead() ? RamPort() : nullptr; }
    Port *GetOutput() const override { return IsRead() ? nullptr : RamPort(); }
    Port *GetCout() const override { return IsRead() ? nullptr : RamPort(); }
    unsigned OutputSize() const override { return IsRead() ? _data_size : 1; }
    unsigned InputSize() const override { return IsRead() ? 1 : _data_size; }
    unsigned Input1Size() const override { return _address_size; }
    unsigned Input2Size() const override { return IsRead() ? 0 : _data_size; }
    TypeRange *RamTypeRange() const override { return _type_range; }
    Array *StructureOffsets() const override { return _structure_offsets; }
    unsigned OptimizeInstance(Instance *inst) const override;
    // Reads: the operator merge, else two reads that one multiplexer chooses between become
    // one read of a multiplexed address. Writes: two writes of one address become one
    // (Operators_Ram.cpp).
    unsigned MergeEquivalentInsts(Instance *inst1, Instance *inst2) const override;
    unsigned MergeWritePorts(Instance *inst1, Instance *inst2) const;
    unsigned MergeMultiplexedReads(Instance *inst1, Instance *inst2) const;

private:
    unsigned IsRead() const { return _type == OPER_READ_PORT; }
    unsigned Base() const { return _type == OPER_CLOCKED_WRITE_PORT ? 1 : 0; }
    Port *DataBit(unsigned bit) const { return BusBit(Base() + 1 + _address_size, _data_size, bit); }
    Port *RamPort() const { return GetPortAt(Base() + 1 + _address_size + _data_size); }

    unsigned _type, _address_size, _data_size;
    TypeRange *_type_range;
    Array *_structure_offsets;
};

class OperReadPort : public OperRamPort {
public:
    DRAVIK_OPER_COPY(OperReadPort, OperRamPort)
    OperReadPort(unsigned address_size, unsigned data_size, const TypeRange *type_range, Array *offsets)
        : OperRamPort(OPER_READ_PORT, address_size, data_size, type_range, offsets) {}
};
class OperWritePort : public OperRamPort {
public:
    DRAVIK_OPER_COPY(OperWritePort, OperRamPort)
    OperWritePort(unsigned address_size, unsigned data_size, const TypeRange *type_range, Array *offsets)
        : OperRamPort(OPER_WRITE_PORT, address_size, data_size, type_range, offsets) {}
};
class OperClockedWritePort : public OperRamPort {
public:
    DRAVIK_OPER_COPY(OperClockedWritePort, OperRamPort)
    OperClockedWritePort(unsigned address_size, unsigned data_size, const TypeRange *type_range, Array *offsets)
        : OperRamPort(OPER_CLOCKED_WRITE_PORT, address_size, data_size, type_range, offsets) {}
};

// Memory with one write and one read port (no body).
class OperDualPortRam : public Operator {
public:
    DRAVIK_OPER_COPY_MEMBERS(OperDualPortRam, Operator, _address_size = from._address_size; _data_size = from._data_size)
    OperDualPortRam(unsigned address_size, unsigned data_size);
    DRAVIK_OPER_TYPE(OPER_DUAL_PORT_RAM)
    Port *GetControl() const override { return GetPortAt(0); }
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(1, _address_size, bit); }
    Port *GetInputBit(unsigned bit) const override { return BusBit(1 + _address_size, _data_size, bit); }
    Port *GetInput2Bit(unsigned bit) const override { return BusBit(1 + _address_size + _data_size, _address_size, bit); }
    Port *GetOutputBit(unsigned bit) const override
    {
        return BusBit(1 + 2 * _address_size + _data_size, _data_size, bit);
    }
    unsigned OutputSize() const override { return _data_size; }
    unsigned InputSize() const override { return _data_size; }
    unsigned Input1Size() const override { return _address_size; }
    unsigned Input2Size() const override { return _address_size; }

private:
    unsigned _address_size, _data_size;
};

// Case selection (no body): "select", "select_values", "data_values", "default_value",
// "out_value". Each case item has choices, a single value (0) or a range (1); the values
// follow each other in "select_values", the first one most significant; "data_values"
// holds one value per case item, the first item most significant.
class OperWideCaseSelector : public Operator {
public:
    // case_items: one Array per case item, one number per choice (copied).
    OperWideCaseSelector(unsigned is_signed, unsigned select_size, unsigned data_size, const Array *case_items);
    OperWideCaseSelector(const OperWideCaseSelector &from, Map *old_to_new);
    Netlist *Copy(Map *old_to_new) const override { return new OperWideCaseSelector(*this, old_to_new); }
    ~OperWideCaseSelector() override;
    DRAVIK_OPER_TYPE(OPER_WIDE_CASE_SELECTOR)
    unsigned IsSigned() const override { return _signed; }
    Port *GetInputBit(unsigned bit) const override { return BusBit(0, _select_size, bit); }
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(_select_size, _select_values_size, bit); }
    Port *GetInput2Bit(unsigned bit) const override
    {
        return BusBit(_select_size + _select_values_size, _num_branches * _data_size, bit);
    }
    Port *GetDefaultBit(unsigned bit) const override
    {
        return BusBit(_select_size + _select_values_size + _num_branches * _data_size, _data_size, bit);
    }
    Port *GetOutputBit(unsigned bit) const override
    {
        return BusBit(_select_size + _select_values_size + (_num_branches + 1) * _data_size, _data_size, bit);
    }
    unsigned OutputSize() const override { return _data_size; }
    unsigned InputSize() const override { return _select_size; }
    unsigned Input1Size() const override { return _select_values_size; }
    unsigned Input2Size() const override { return _num_branches * _data_size; }
    unsigned DataSize() const override { return _data_size; }
    unsigned NumOfCaseItems() const override { return _num_branches; }
    unsigned NumOfChoices(unsigned item) const override;
    // The ports of one choice's value (a range: its low value in first, high in second).
    unsigned GetChoicePorts(unsigned item, unsigned choice, Array *first, Array *second) const override;
    // One Array per case item, one number per choice (0 a single value, else a range).
    const Array *CaseItems() const { return _case_item_expr_range; }

private:
    unsigned _select_size, _data_size, _select_values_size, _num_branches, _signed;
    // One Array per case item, an empty one for an item without choices, so that item
    // numbers stay aligned with the data values.
    Array *_case_item_expr_range;
};

// Word-level SVA functions: the type is the SVA kind.
class OperSva : public Operator {
public:
    explicit OperSva(unsigned kind) : _kind(kind) {}
    OperSva(const OperSva &from, Map *old_to_new) : Operator(from, old_to_new), _kind(from._kind) {}
    unsigned Type() const override { return _kind; }

protected:
    unsigned _kind;
};

// "a0" (lsize), "a1" (rsize: 1 or lsize), "o" (lsize): one SVA primitive per bit, kind 142
// sampled, 143 stable.
class OperSvaBinary : public OperSva {
public:
    OperSvaBinary(unsigned kind, unsigned lsize, unsigned rsize);
    OperSvaBinary(const OperSvaBinary &from, Map *old_to_new)
        : OperSva(from, old_to_new), _lsize(from._lsize), _rsize(from._rsize) {}
    Netlist *Copy(Map *old_to_new) const override { return new OperSvaBinary(*this, old_to_new); }
    Port *GetInput1Bit(unsigned bit) const override { return BusBit(0, _lsize, bit); }
    Port *GetInput2Bit(unsigned bit) const override { return BusBit(_lsize, _rsize, bit); }
    Port *GetOutputBit(unsigned bit) const override { return BusBit(_lsize + _rsize, _lsize, bit); }
    unsigned OutputSize() const override { return _lsize; }
    unsigned Input1Size() const override { return _lsize; }
    unsigned Input2Size() const override { return _rsize; }

private:
    unsigned _lsize, _rsize;
};

#undef DRAVIK_OPER_TYPE
#undef DRAVIK_OPER_COPY
#undef DRAVIK_OPER_COPY_MEMBERS

#endif
