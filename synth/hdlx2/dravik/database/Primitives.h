// The bit-level primitive cells. A primitive is a netlist with ports only, the single
// view "INTERFACE" of a cell in the library "Primitives". The fixed primitives exist
// once per process (singletons, made when the library is made; PrimForce on first use);
// every instance of a gate in every netlist shares the one object as its view.
// The SVA primitives exist once per SVA kind name, made on first use.
#ifndef DRAVIK_PRIMITIVES_H
#define DRAVIK_PRIMITIVES_H

#include "Netlist.h"

class Prim : public Netlist {
public:
    // Files the new object as a view of the cell of that name in "Primitives".
    explicit Prim(const char *cell_name);
    Prim(const Prim &from, Map *old_to_new) : Netlist(from, old_to_new) {}
    ~Prim() override;

    unsigned IsPrimitive() const override { return 1; }
    unsigned Type() const override = 0;
    // The primitive merge: inst2's outputs join inst1's, inst2 is deleted (Primitives_Optimize.cpp).
    unsigned MergeEquivalentInsts(Instance *inst1, Instance *inst2) const override;

    // Creates every fixed primitive (except PrimForce) whose singleton is unset, in the
    // order in which their cells enter the library.
    static void CreateAll();

protected:
    // Adds a port without location; the position is the order of the calls.
    Port *AddPrimPort(const char *name, unsigned direction);
    Port *PortAt(unsigned position) const;
};

class CombPrim : public Prim {
public:
    using Prim::Prim;
    unsigned IsCombinational() const override { return 1; }
};

class NonCombPrim : public Prim {
public:
    using Prim::Prim;
};

// A port accessor and its position, for a port at a fixed position.
#define DRAVIK_PRIM_PORT(name, position)                                      \
    Port *Get##name() const override { return PortAt(position); }             \
    virtual unsigned name##Index() const { return position; }

// The constant drivers: one output "o".
class ConstantPrim : public CombPrim {
public:
    using CombPrim::CombPrim;
    unsigned IsConstant() const override { return 1; }
    DRAVIK_PRIM_PORT(Output, 0)
};

// The two-input gates: "a0", "a1" in, "o" out.
class PrimBinary : public CombPrim {
public:
    using CombPrim::CombPrim;
    unsigned IsCommutative() const override { return 1; }
    // Equal inputs in order or crosswise.
    unsigned AreEquivalentInsts(const Instance *inst1, const Instance *inst2) const override;
    unsigned MergeEquivalentInsts(Instance *inst1, Instance *inst2) const override;
    DRAVIK_PRIM_PORT(Input1, 0)
    DRAVIK_PRIM_PORT(Input2, 1)
    DRAVIK_PRIM_PORT(Output, 2)
};

// The declarations of the fixed classes: a constructor without arguments (adding the
// ports), a copy constructor for Copy, the type, and the singleton.
// The simplification of one instance of the cell (Primitives_Optimize.cpp).
#define DRAVIK_PRIM_OPTIMIZE unsigned OptimizeInstance(Instance *inst) const override;
// The cell's steps of drive-condition extraction (Primitives_DriveCondition.cpp).
#define DRAVIK_PRIM_DRIVE                                                                                   \
    void CollectDataInputs(Instance *inst, Net *output, Array *inputs) const override;                     \
    Net *ExtractDriveCondition(Instance *inst, Net *driven_net, Net *target, Net **condition, unsigned z_mode, \
                               unsigned copy, Map *condition_map, Map *data_map, Map *one_use_map,         \
                               unsigned stop_at_user) const override;

#define DRAVIK_PRIM_CLASS_COMMON(cls)                                         \
public:                                                                       \
    cls();                                                                    \
    cls(const cls &from, Map *old_to_new);                                    \
    ~cls() override;                                                          \
    Netlist *Copy(Map *old_to_new) const override;                            \
    unsigned Type() const override;                                           \
    /* The singleton, made (with the library) when missing. */                \
    static cls *Get();                                                        \
    static cls *Singleton() { return _singleton; }                            \
private:                                                                      \
    static cls *_singleton;                                                   \
public:

class PrimPwr : public ConstantPrim { DRAVIK_PRIM_CLASS_COMMON(PrimPwr) };
class PrimGnd : public ConstantPrim { DRAVIK_PRIM_CLASS_COMMON(PrimGnd) };
class PrimX : public ConstantPrim { DRAVIK_PRIM_CLASS_COMMON(PrimX) };
class PrimZ : public ConstantPrim { DRAVIK_PRIM_CLASS_COMMON(PrimZ) };

class PrimAnd : public PrimBinary { DRAVIK_PRIM_CLASS_COMMON(PrimAnd) DRAVIK_PRIM_OPTIMIZE };
class PrimNand : public PrimBinary { DRAVIK_PRIM_CLASS_COMMON(PrimNand) DRAVIK_PRIM_OPTIMIZE };
class PrimOr : public PrimBinary { DRAVIK_PRIM_CLASS_COMMON(PrimOr) DRAVIK_PRIM_OPTIMIZE };
class PrimNor : public PrimBinary { DRAVIK_PRIM_CLASS_COMMON(PrimNor) DRAVIK_PRIM_OPTIMIZE };
class PrimXor : public PrimBinary { DRAVIK_PRIM_CLASS_COMMON(PrimXor) DRAVIK_PRIM_OPTIMIZE };
class PrimXnor : public PrimBinary { DRAVIK_PRIM_CLASS_COMMON(PrimXnor) DRAVIK_PRIM_OPTIMIZE };

// "i" in, "o" out.
class PrimInv : public CombPrim {
    DRAVIK_PRIM_CLASS_COMMON(PrimInv)
    DRAVIK_PRIM_OPTIMIZE
    unsigned MergeEquivalentInsts(Instance *inst1, Instance *inst2) const override;
    DRAVIK_PRIM_PORT(Input, 0)
    DRAVIK_PRIM_PORT(Output, 1)
};

// "i" in, "o" out; PrimForce shares its ports.
class PrimBuf : public CombPrim {
    DRAVIK_PRIM_CLASS_COMMON(PrimBuf)
    DRAVIK_PRIM_DRIVE
    explicit PrimBuf(const char *cell_name);
    DRAVIK_PRIM_PORT(Input, 0)
    DRAVIK_PRIM_PORT(Output, 1)
};

class PrimForce : public PrimBuf { DRAVIK_PRIM_CLASS_COMMON(PrimForce) };

// "a0", "a1", "c" in, "o" out: a1 when c is 1.
class PrimMux : public CombPrim {
    DRAVIK_PRIM_CLASS_COMMON(PrimMux)
    DRAVIK_PRIM_OPTIMIZE
    DRAVIK_PRIM_DRIVE
    DRAVIK_PRIM_PORT(Input1, 0)
    DRAVIK_PRIM_PORT(Input2, 1)
    DRAVIK_PRIM_PORT(Control, 2)
    DRAVIK_PRIM_PORT(Output, 3)
};

// Full adder: "cin", "a", "b" in, "o" (sum) and "cout" out.
class PrimFadd : public CombPrim {
    DRAVIK_PRIM_CLASS_COMMON(PrimFadd)
    DRAVIK_PRIM_OPTIMIZE
    unsigned IsCommutative() const override { return 1; }
    DRAVIK_PRIM_PORT(Cin, 0)
    DRAVIK_PRIM_PORT(Input1, 1)
    DRAVIK_PRIM_PORT(Input2, 2)
    DRAVIK_PRIM_PORT(Output, 3)
    DRAVIK_PRIM_PORT(Cout, 4)
};

// Pull sources: one output "o".
class PrimPullup : public NonCombPrim {
    DRAVIK_PRIM_CLASS_COMMON(PrimPullup)
    DRAVIK_PRIM_PORT(Output, 0)
};
class PrimPulldown : public NonCombPrim {
    DRAVIK_PRIM_CLASS_COMMON(PrimPulldown)
    DRAVIK_PRIM_PORT(Output, 0)
};

// Controlled drivers: data "i" (or "d"), control "c" in, "o" out.
#define DRAVIK_PRIM_CONTROLLED(cls)                                           \
    class cls : public NonCombPrim {                                          \
        DRAVIK_PRIM_CLASS_COMMON(cls)                                         \
        DRAVIK_PRIM_PORT(Input, 0)                                            \
        DRAVIK_PRIM_PORT(Control, 1)                                          \
        DRAVIK_PRIM_PORT(Output, 2)                                           \
    };
DRAVIK_PRIM_CONTROLLED(PrimTristate)
DRAVIK_PRIM_CONTROLLED(PrimBufIf1)
DRAVIK_PRIM_CONTROLLED(PrimNmos)
DRAVIK_PRIM_CONTROLLED(PrimPmos)
DRAVIK_PRIM_CONTROLLED(PrimRnmos)
DRAVIK_PRIM_CONTROLLED(PrimRpmos)
#undef DRAVIK_PRIM_CONTROLLED

// CMOS switches: "d", "nc", "pc" in, "o" out.
#define DRAVIK_PRIM_CMOS(cls)                                                 \
    class cls : public NonCombPrim {                                          \
        DRAVIK_PRIM_CLASS_COMMON(cls)                                         \
        DRAVIK_PRIM_PORT(Input, 0)                                            \
        DRAVIK_PRIM_PORT(Input1, 1)                                           \
        DRAVIK_PRIM_PORT(Input2, 2)                                           \
        DRAVIK_PRIM_PORT(Output, 3)                                           \
    };
DRAVIK_PRIM_CMOS(PrimCmos)
DRAVIK_PRIM_CMOS(PrimRcmos)
#undef DRAVIK_PRIM_CMOS

// Transmission switches: "inout1", "inout2" inout, "control" in; no output.
#define DRAVIK_PRIM_TRAN(cls)                                                 \
    class cls : public NonCombPrim {                                          \
        DRAVIK_PRIM_CLASS_COMMON(cls)                                         \
        DRAVIK_PRIM_PORT(Input1, 0)                                           \
        DRAVIK_PRIM_PORT(Input2, 1)                                           \
        DRAVIK_PRIM_PORT(Control, 2)                                          \
    };
DRAVIK_PRIM_TRAN(PrimTran)
DRAVIK_PRIM_TRAN(PrimRtran)
#undef DRAVIK_PRIM_TRAN

// Flip-flops and latches: "d", "clk" (or "gate"), two asynchronous controls, "q" out.
// The controls are "async_val", "async_cond" or "s", "r".
#define DRAVIK_PRIM_REG(cls, control2, control3)                              \
    class cls : public NonCombPrim {                                          \
        DRAVIK_PRIM_CLASS_COMMON(cls)                                         \
        DRAVIK_PRIM_OPTIMIZE                                                  \
        DRAVIK_PRIM_DRIVE                                                     \
        DRAVIK_PRIM_PORT(Input, 0)                                            \
        DRAVIK_PRIM_PORT(Control, 1)                                          \
        DRAVIK_PRIM_PORT(Clock, 1)                                            \
        DRAVIK_PRIM_PORT(control2, 2)                                         \
        DRAVIK_PRIM_PORT(control3, 3)                                         \
        DRAVIK_PRIM_PORT(Output, 4)                                           \
    };
DRAVIK_PRIM_REG(PrimDlatch, AsyncValue, AsyncCond)
DRAVIK_PRIM_REG(PrimDff, AsyncValue, AsyncCond)
DRAVIK_PRIM_REG(PrimDlatchrs, Set, Reset)
DRAVIK_PRIM_REG(PrimDffrs, Set, Reset)
#undef DRAVIK_PRIM_REG

class PrimAssertion : public Prim {
public:
    using Prim::Prim;
    unsigned IsAssertion() const override { return 1; }
    DRAVIK_PRIM_PORT(Input, 0)
};

// An HDL assertion: one input "condition".
class PrimHdlAssertion : public PrimAssertion { DRAVIK_PRIM_CLASS_COMMON(PrimHdlAssertion) };

#undef DRAVIK_PRIM_CLASS_COMMON
#undef DRAVIK_PRIM_OPTIMIZE
#undef DRAVIK_PRIM_DRIVE

// ---- SVA primitives: one object per kind name; the type is the kind ----
class PrimSva : public Prim {
public:
    PrimSva(unsigned kind);
    PrimSva(const PrimSva &from, Map *old_to_new) : Prim(from, old_to_new), _kind(from._kind) {}

    unsigned Type() const override { return _kind; }
    // The cell name of an SVA kind (82 to 143).
    static const char *KindName(unsigned kind);

protected:
    unsigned _kind;
};

class PrimSvaDirective : public PrimSva {
public:
    explicit PrimSvaDirective(unsigned kind);
    PrimSvaDirective(const PrimSvaDirective &from, Map *old_to_new) : PrimSva(from, old_to_new) {}
    Netlist *Copy(Map *old_to_new) const override { return new PrimSvaDirective(*this, old_to_new); }
    unsigned IsAssertion() const override { return 1; }
    DRAVIK_PRIM_PORT(Input, 0)
};

class PrimSvaUnary : public PrimSva {
public:
    explicit PrimSvaUnary(unsigned kind);
    PrimSvaUnary(const PrimSvaUnary &from, Map *old_to_new) : PrimSva(from, old_to_new) {}
    Netlist *Copy(Map *old_to_new) const override { return new PrimSvaUnary(*this, old_to_new); }
    DRAVIK_PRIM_PORT(Input, 0)
    DRAVIK_PRIM_PORT(Output, 1)
};

class PrimSvaBinary : public PrimSva {
public:
    explicit PrimSvaBinary(unsigned kind);
    PrimSvaBinary(const PrimSvaBinary &from, Map *old_to_new) : PrimSva(from, old_to_new) {}
    Netlist *Copy(Map *old_to_new) const override { return new PrimSvaBinary(*this, old_to_new); }
    DRAVIK_PRIM_PORT(Input1, 0)
    DRAVIK_PRIM_PORT(Input2, 1)
    DRAVIK_PRIM_PORT(Output, 2)
};

class PrimSvaTrinary : public PrimSva {
public:
    explicit PrimSvaTrinary(unsigned kind);
    PrimSvaTrinary(const PrimSvaTrinary &from, Map *old_to_new) : PrimSva(from, old_to_new) {}
    Netlist *Copy(Map *old_to_new) const override { return new PrimSvaTrinary(*this, old_to_new); }
    DRAVIK_PRIM_PORT(Input1, 0)
    DRAVIK_PRIM_PORT(Input2, 1)
    DRAVIK_PRIM_PORT(Input3, 2)
    DRAVIK_PRIM_PORT(Output, 3)
};

#undef DRAVIK_PRIM_PORT

#endif
