// RTL values: construction, copy and destruction, sizes, bit nets, flags and kind tests,
// the element operations of the containers, and the base answers of the operations other
// families implement.
#include <cstring>

#include "Array.h"
#include "DesignObj.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "PortRef.h"
#include "Primitives.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokenGroups.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "VeriValue_Util.h"

using namespace rtl_value;

// ---- Shared helpers ----

Array *rtl_value::NetsOf(Net *net, unsigned count)
{
    // The same Net pointer fills the slots, so the result is one net replicated, for instance a
    // sign bit spread over count positions. A count of 0 gives an empty array, not null.
    Array *nets = new Array(count);
    for (unsigned i = 0; i < count; i++) nets->InsertLast(net);
    return nets;
}

// The new value takes the array over and frees it in its destructor; the net itself is only
// referred to.
VeriNonConstVal *rtl_value::ValueOf(Net *net, unsigned count) { return new VeriNonConstVal(NetsOf(net, count)); }

// Keeps the order of the text: the leftmost character lands at index 0, which is the most
// significant bit throughout these net arrays. For "10" index 0 holds the net for '1' and is bit 1
// of the value. Null text gives an empty array.
Array *rtl_value::NetsOfBits(const char *bits)
{
    const unsigned n = bits ? (unsigned)Strings::len(bits) : 0;
    Array *nets = new Array(n);
    for (unsigned i = 0; i < n; i++) nets->InsertLast(NetOfBit(bits[i]));
    return nets;
}

// The reverse of NetsOfBits, again with index 0 as the leftmost character. The string belongs to
// the caller, and it has the form that VeriConstValue::SetBits adopts. A null array gives an empty
// string.
char *rtl_value::BitsOfNets(const Array *nets, char other_net)
{
    const unsigned n = nets ? nets->Size() : 0;
    char *bits = Strings::allocate(n);
    for (unsigned i = 0; i < n; i++) bits[i] = BitOfNet(static_cast<const Net *>(nets->At(i)), other_net);
    bits[n] = 0;
    return bits;
}

// Overwrites the slots in place, so the width and the flags of the value stay as they were. A null
// value, or one without a net array, is left alone.
void rtl_value::SetAllX(VeriNonConstVal *value)
{
    Array *nets = value ? value->GetNets() : nullptr;
    for (unsigned i = 0; nets && i < nets->Size(); i++) nets->Insert(i, VeriNode::X());
}

unsigned rtl_value::BaseOperator(unsigned oper) { return AssignmentBaseToken(oper); }

const char *rtl_value::OperatorText(const VeriTreeNode *from) { return VeriNode::PrintToken(from->OperType()); }

// Builds the number at its full 64 bits first and lets Resize cut or extend it. With value 5 and
// width 4 the low four nets remain, 0101; with value -1 and width 70 the six added bits repeat the
// sign.
VeriNonConstVal *rtl_value::IntegerResult(int64_t value, unsigned width, unsigned is_signed)
{
    Array *nets = new Array(64);
    // Runs from bit 63 down to 0 because the array is stored with the most significant bit first.
    // The shift is done on the unsigned form so that a negative value is read as its plain two's
    // complement bits.
    for (unsigned i = 64; i-- > 0;) nets->InsertLast(((uint64_t)value >> i) & 1u ? VeriNode::Pwr() : VeriNode::Gnd());
    VeriNonConstVal *result = new VeriNonConstVal(nets);
    // The sign must be set before Resize, or a negative value would be widened with zeros. It is
    // dropped again afterwards if the caller wants an unsigned result, which changes the flag but
    // not the bits.
    result->SetSigned();
    result->Resize(width);
    if (!is_signed) result->ClearSigned();
    return result;
}

// Follows the Verilog rule that an operation is signed only when both operands are. If just one is
// signed, both end up unsigned; two operands that already agree are left untouched.
void rtl_value::AlignSign(VeriNonConstVal *a, VeriNonConstVal *b)
{
    if (a->IsSigned() == b->IsSigned()) return;
    a->ClearSigned();
    b->ClearSigned();
}

void rtl_value::AlignString(VeriNonConstVal *a, VeriNonConstVal *b)
{
    if (a->IsString() && !b->IsString()) a->ClearString();
}

namespace {

// Extends the value to width bits by its own signedness even where Resize keeps a
// value's width (one-hot or fixed-size values).
void ExtendTo(VeriNonConstVal *value, unsigned width)
{
    value->Resize(width);
    // Resize has already done the work for ordinary values. Going on from here means that it kept
    // the narrower width, so the wider array has to be built by hand.
    if (value->Size() >= width) return;
    Array *nets = new Array(width);
    // Asks GetNet for positions beyond the present size too, and takes its answers there as the
    // extension bits. The order is from the top bit down, to match the storage.
    for (unsigned bit = width; bit-- > 0;) nets->InsertLast(value->GetNet(bit));
    // Must follow the loop: SetNets frees the old array, which GetNet was still reading.
    value->SetNets(nets);
}

} // namespace

// Only the narrower value grows, and it does so by its own sign, so AlignSign has to come first
// where the signs differ. Take a signed 1000 against an unsigned 8-bit value: aligned first, it
// becomes 00001000; otherwise it would become 11111000.
void rtl_value::AlignWidth(VeriNonConstVal *a, VeriNonConstVal *b)
{
    const unsigned wa = a->Size(), wb = b->Size();
    if (wa < wb) ExtendTo(a, wb);
    else if (wb < wa) ExtendTo(b, wa);
}

// Creates a nameless net and hands it to the present netlist. Without a present netlist the net is
// still returned, but it is attached to none.
Net *rtl_value::NewNet()
{
    Net *net = new Net(nullptr, 0);
    if (Netlist *netlist = VeriNode::PresentNetlist()) netlist->AddNet(net);
    return net;
}

// Unlike NetsOf, each slot gets a net of its own, so the bits can be driven independently.
Array *rtl_value::FreshNets(unsigned count)
{
    Array *nets = new Array(count);
    for (unsigned i = 0; i < count; i++) nets->InsertLast(NewNet());
    return nets;
}

// Here first is an array index counted from the most significant end, not a bit number. From an
// 8-net array, first 0 and count 4 pick bits 7 to 4. The caller must keep first + count within the
// array; the nets are shared, while the returned array is new and the caller's.
Array *rtl_value::SliceOf(const Array *nets, unsigned first, unsigned count)
{
    Array *slice = new Array(count);
    for (unsigned i = 0; i < count; i++) slice->InsertLast(nets->At(first + i));
    return slice;
}

Map *rtl_value::NetlistRefTable::For(const Netlist *of)
{
    // The table serves one netlist at a time. Asking for another one empties the map before it is
    // reused, so that references recorded for the earlier netlist cannot be found under the new
    // one. The test on refs makes the first call allocate the map even when the netlist asked for
    // is null.
    if (netlist != of || !refs) {
        if (refs) refs->Reset();
        else refs = new Map(POINTER_HASH, 64);
        netlist = of;
    }
    return refs;
}

// Decides whether a gate remembered through one of its port references can still be reused for
// this input, and returns its output net if so. Netlist edits may have happened since the
// reference was stored, so each condition is tested afresh and a failed one gives null.
Net *rtl_value::KeptGateOutput(Net *input, PortRef *ref, const Netlist *netlist, unsigned type)
{
    // The pointer is looked up among the input's current references before it is followed. A
    // reference that is no longer connected to this net is turned away here without being read.
    if (!ref || !input->GetPortRefs() || !input->GetPortRefs()->Get(ref)) return nullptr;
    Instance *gate = ref->GetInst();
    // The gate has to sit in the same netlist and still be of the requested type, and the
    // reference must be one of its input pins; a reference at the gate's output would mean that
    // the gate drives this net.
    if (!gate || gate->Owner() != netlist || gate->Type() != type || !ref->IsInput()) return nullptr;
    Net *out = gate->GetOutput();
    // The output must be a separate, purely internal net. One that the user declared, that is
    // wired, or that connects to a port has a role beyond being this gate's result, so it is not
    // shared.
    if (!out || out == input || out->Owner() != netlist || out->IsUserDeclared() || out->IsWired() || out->NumOfPorts())
        return nullptr;
    return out;
}

// Adds one test for inverters: the net found must itself report input as the net it inverts.
Net *rtl_value::KeptInverterOutput(Net *input, PortRef *ref, const Netlist *netlist)
{
    Net *out = KeptGateOutput(input, ref, netlist, PRIM_INV);
    return out && out->InverterInput() == input ? out : nullptr;
}

// Expects a net returned by KeptGateOutput or KeptInverterOutput, because it follows the net's
// driver without a test. It then gives the reused gate the marks that this use calls for.
void rtl_value::TakeKeptGate(Net *out, LineFileWord linefile, Netlist *netlist)
{
    Instance *inv = out->Driver();
    // A location that is already there stays, so a gate shared by several expressions keeps the
    // one it was first given.
    if (!inv->Linefile()) inv->SetLinefile(linefile);
    // The attribute is added only while an indexed expression is being handled and outside
    // operator netlists. The GetAtt test prevents a second copy when the same gate is reused
    // again.
    if (Netlist::_indexed_expression_depth && !netlist->IsOperator() && !inv->GetAtt("indexed_expression"))
        inv->AddAtt(new Att("indexed_expression", "1"));
    netlist->SkipCountedGateNames();
}

// ---- VeriValue: base answers ----

void VeriValue::SetRange(VeriValue *value, unsigned, unsigned)
{
    // The value is handed over by the caller, so it is released even though this base class has no
    // range to write it into.
    delete value;
    DRAVIK_ASSERT(0 && "SetRange");
}

void VeriValue::DriveNets(VeriValue *source, unsigned, unsigned, unsigned, unsigned, const VeriTreeNode *)
{
    // Ownership of source passes in here as well; the base answer is to drive nothing and release
    // it.
    delete source;
}

void VeriValue::CreateSelector(const VeriValue *, const Array *, const VeriTreeNode *)
{
    DRAVIK_ASSERT(0 && "CreateSelector");
}

void VeriValue::CreateOneHotSelector(const Array *, const Array *, const VeriTreeNode *)
{
    DRAVIK_ASSERT(0 && "CreateOneHotSelector");
}

Instance *VeriValue::CreateCaseSelector(unsigned, const Array *, const Array *, const Array *, const VeriValue *,
                                        const Array *, const VeriTreeNode *)
{
    DRAVIK_ASSERT(0 && "CreateCaseSelector");
    // Reached only when the assertion lets execution continue; the caller then sees that no
    // instance was made.
    return nullptr;
}

void VeriValue::RegisterNetBus(const char *name) const
{
    // The netlist records the buses under its own conditions (db_add_id_vs_netbus_map,
    // user-declared buses) and takes the set.
    Netlist *netlist = PresentNetlist();
    if (!name || !netlist) return;
    // AppendNets is virtual, so a container delivers the nets of its elements here and a
    // multi-port value delivers its RAM net.
    Array nets(4);
    AppendNets(&nets);
    Set *buses = new Set(POINTER_HASH);
    for (unsigned i = 0; i < nets.Size(); i++) {
        Net *net = static_cast<Net *>(nets.At(i));
        if (!net) continue;
        // A net that belongs to a bus is represented by the bus, and the set folds repeats
        // together. A value made of an 8-bit bus and two loose nets therefore gives three entries,
        // not ten.
        buses->Insert(net->Bus() ? static_cast<const void *>(net->Bus()) : net);
    }
    netlist->AddIdVsNetBusSet(name, buses);
}

void VeriValue::ConnectDummyXrefNets() const
{
    Netlist *netlist = PresentNetlist();
    if (!netlist) return;
    Array nets(4);
    AppendNets(&nets);
    for (unsigned i = 0; i < nets.Size(); i++) {
        Net *net = static_cast<Net *>(nets.At(i));
        if (!net) continue;
        // One dummy is made per entry of the list, all with the same name, so a net that occurs
        // twice in the value is merged twice. The dummy goes into the netlist before the merge,
        // and the pointer used is the one that AddNet returns.
        Net *dummy = netlist->AddNet(new Net("_dravik_dummy_xref_net_", 0));
        net->Merge(dummy);
    }
}

// The general route for values without a cast of their own: turn into nets first, then let the net
// form apply the constraint. If there is no net form, the result is null.
VeriValue *VeriValue::CastTo(const VeriConstraint *constraint)
{
    VeriNonConstVal *nets = ToNonConstVal();
    return nets ? nets->CastTo(constraint) : nullptr;
}

VeriValue *VeriValue::ToConstForOperation() { return ToConstValue(); }

VeriExpression *VeriValue::CreateConstExprOfType(const VeriConstraint *constraint)
{
    // Only record constraints need the detour through constant bits, where the expression can be
    // built to match the type. Other constraints, and null, take the ordinary expression.
    if (!constraint || !constraint->IsRecordConstraint()) return CreateConstExpr();
    VeriConstValue *bits = ToConstValue();
    return bits ? bits->CreateConstExprOfType(constraint) : nullptr;
}

// Consumes the value: after this call the object is gone and the caller must not touch it,
// although the result is null.
VhdlValue *VeriValue::ToVhdlValue()
{
    delete this;
    return nullptr;
}

// Compares the four special kinds and nothing else, so a constant and a net value count as the
// same kind. A wrapper such as VeriAccessValue takes part with the kind of the value it stands for
// where it forwards the test.
unsigned VeriValue::IsSameKind(const VeriValue *other) const
{
    if (!other) return 0;
    return IsScopeValue() == other->IsScopeValue() && IsGenerateForValue() == other->IsGenerateForValue() &&
           IsDualPortRamValue() == other->IsDualPortRamValue() && IsMultiPortVal() == other->IsMultiPortVal();
}

// Scans upward from bit 0 and stops at the first bit that settles the answer. A value of size 0
// has no references.
unsigned VeriValue::HasPortRefs() const
{
    const unsigned size = Size();
    for (unsigned i = 0; i < size; i++) {
        const Net *net = GetNet(i);
        if (!net) return 0;
        if (net->NumOfPortRefs()) return 1;
    }
    return 0;
}

VeriValue *VeriValue::TakeElement(unsigned)
{
    DRAVIK_ASSERT(0 && "TakeElement");
    return nullptr;
}

VeriValue *VeriValue::SetElement(unsigned, VeriValue *value)
{
    // Containers return the element that was displaced. With no element to displace, the base
    // releases the new value and returns null, so the caller has nothing to free.
    delete value;
    return nullptr;
}

VeriValue *VeriValue::SetMemberByName(const char *, VeriValue *value)
{
    delete value;
    return nullptr;
}

void VeriValue::AddIteration(int, VeriValue *value) { delete value; }

// The base has no variables to store into; it releases the value so that callers can hand it over
// without asking for the kind first.
void VeriValue::SetValue(VeriIdDef *, VeriValue *value) { delete value; }

void VeriValue::SetMemberValue(const char *name, VeriValue *value)
{
    // Only names declared directly in the value's own scope are found, as the lookup is FindLocal.
    // Either way the value leaves the caller's hands: SetValue receives it if the name exists,
    // otherwise it is deleted here.
    VeriScope *scope = GetScope();
    VeriIdDef *id = scope && name ? scope->FindLocal(name) : nullptr;
    if (id) SetValue(id, value);
    else delete value;
}

VeriValue *VeriValue::SetChildValue(VeriValue *child)
{
    delete child;
    return nullptr;
}

void VeriValue::AppendTo(Array *values)
{
    // The array receives this very object and not a copy, so the caller must not go on treating it
    // as separately owned. With a null array nothing happens.
    if (values) values->InsertLast(this);
}

// The wrapper refers to this object without copying it, so changes made through the wrapper show
// in the original.
VeriValue *VeriValue::CreateAccessValue() { return new VeriAccessValue(this); }

void VeriValue::SetClassValue(VeriIdDef *, VeriValue *value) { delete value; }

VeriIdDef *VeriValue::GetScopeModule() const
{
    VeriScope *scope = GetScope();
    return scope ? scope->GetContainingModule() : nullptr;
}

unsigned VeriValue::AllBitsHaveNets() const
{
    // A value of size 0 passes, as it has no bit that lacks a net.
    const unsigned size = Size();
    for (unsigned i = 0; i < size; i++)
        if (!GetNet(i)) return 0;
    return 1;
}

// ---- HashNonConstVal ----

unsigned HashNonConstVal(const void *a, const void *b)
{
    // One function plays both parts that a hash container needs: with b null it returns the hash
    // of a, and with b given it returns 1 for equal and 0 for different. Equality means the same
    // Net pointers in the same order; flags such as signedness play no part.
    const VeriValue *first = static_cast<const VeriValue *>(a);
    const Array *nets = first ? first->GetNets() : nullptr;
    if (b) {
        const Array *others = static_cast<const VeriValue *>(b)->GetNets();
        // A value without a net array equals nothing here, not even itself.
        if (!nets || !others || nets->Size() != others->Size()) return 0;
        for (unsigned i = 0; i < nets->Size(); i++)
            if (nets->At(i) != others->At(i)) return 0;
        return 1;
    }
    unsigned hash = 0;
    for (unsigned i = 0; nets && i < nets->Size(); i++) {
        const Net *net = static_cast<const Net *>(nets->At(i));
        unsigned h;
        if (net && net->IsConstant()) {
            // Constant nets contribute a key taken from their driver instead of their address, so
            // their share of the hash does not depend on where they were allocated.
            h = (unsigned)net->Driver()->CseKey(1);
        } else {
            const uintptr_t p = reinterpret_cast<uintptr_t>(net);
            // The lowest address bits are dropped because alignment makes them nearly the same for
            // different objects, and higher bits are mixed in. A null net contributes 0.
            h = (unsigned)(p >> 4) ^ (unsigned)(p >> 20);
        }
        // The multiplication makes the order count: contributions 1, 2 give 33, while 2, 1 give
        // 63. Overflow simply wraps, as the type is unsigned.
        hash = hash * 31u + h;
    }
    return hash;
}

// ---- VeriNonConstVal ----

VeriNonConstVal::VeriNonConstVal(Net *net) : _nets(new Array(1)), _flags(0) { _nets->InsertLast(net); }

// Releases the array alone. The nets in it are shared with other values and with the netlist, so
// they must outlive this object.
VeriNonConstVal::~VeriNonConstVal() { delete _nets; }

void VeriNonConstVal::SetNets(Array *nets)
{
    // Passing the array already held would otherwise free it and then keep the dangling pointer.
    // In other cases the value takes ownership of the new array.
    if (nets == _nets) return;
    delete _nets;
    _nets = nets;
}

VeriValue *VeriNonConstVal::Copy() const
{
    VeriNonConstVal *copy = new VeriNonConstVal(_nets ? new Array(*_nets) : nullptr);
    // The array is duplicated but the nets are shared. Just the flags named here travel with the
    // copy; a flag added to the class is lost on copying unless it is added to this mask, and to
    // the one in VeriMultiPortVal::Copy.
    copy->_flags = _flags & (SIGNED | STRING | BLOCKING | NON_BLOCKING | ONEHOT);
    return copy;
}

// Concatenates other at the low end and consumes it. Appending a 2-bit value to a 4-bit one moves
// the old bits 3 to 0 up to 5 to 2. A null argument changes nothing, and returning this allows
// chained calls.
VeriNonConstVal *VeriNonConstVal::AppendValue(VeriValue *other)
{
    if (!other) return this;
    if (_nets) {
        Array tail(4);
        other->AppendNets(&tail);
        _nets->Append(&tail);
    }
    delete other;
    return this;
}

unsigned VeriNonConstVal::MinimumSize() const
{
    const unsigned size = Size();
    if (!size) return 0;
    const unsigned is_signed = IsSigned();
    // A signed value is compared with its own top net, an unsigned one with ground. The comparison
    // is by net identity, so a sign bit replicated from an ordinary signal is recognised just like
    // a constant one.
    const Net *reference = is_signed ? static_cast<Net *>(_nets->At(0)) : Gnd();
    unsigned count = 0;
    while (count < size && _nets->At(count) == reference) count++;
    // The signed case counts one sign bit back in. Signed 11110101 has four equal leading bits, so
    // 8 - 4 + 1 = 5 bits remain, 10101, which is still -11. Unsigned 00000101 gives 8 - 5 = 3.
    unsigned result = size - count + (is_signed ? 1 : 0);
    // An unsigned zero would come out as 0 bits; one bit is the least that a non-empty value
    // needs.
    return result ? result : 1;
}

unsigned VeriNonConstVal::IsWithinSize(unsigned bit, unsigned keep_sign) const
{
    unsigned d = MinimumSize();
    // For a signed value that is known not to be negative, the leading zero carries no information
    // unless the caller wants to keep the sign. Signed 00000101 has a minimum size of 4, bit 3 is
    // ground, so only bits 2 to 0 count as within the size.
    if (IsSigned() && !keep_sign && d > 1 && GetNet(d - 1) == Gnd()) d--;
    return bit < d;
}

void VeriNonConstVal::SetNet(unsigned bit, Net *net)
{
    DRAVIK_ASSERT(_nets);
    if (!_nets || !net || bit >= _nets->Size()) return;
    // Bit numbers count from the right and array indexes from the left: in an 8-net value bit 0 is
    // index 7. A null net or a bit beyond the width has already been ignored, so this call cannot
    // grow the value.
    _nets->Insert(_nets->Size() - 1 - bit, net);
}

void VeriNonConstVal::AppendNets(Array *nets) const
{
    if (nets && _nets) nets->Append(_nets);
}

void VeriNonConstVal::RegisterNetBus(const char *name) const { VeriValue::RegisterNetBus(name); }

void VeriNonConstVal::SetNetLocations(LineFileWord linefile)
{
    for (unsigned i = 0; _nets && i < _nets->Size(); i++) {
        Net *net = static_cast<Net *>(_nets->At(i));
        if (net) net->SetLinefile(linefile);
    }
}

unsigned VeriNonConstVal::HasXZ() const
{
    for (unsigned i = 0; _nets && i < _nets->Size(); i++) {
        const void *net = _nets->At(i);
        // The constants are single shared nets, so comparing pointers is enough to recognise them.
        if (net == X() || net == Z()) return 1;
    }
    return 0;
}

unsigned VeriNonConstVal::IsConstant() const
{
    for (unsigned i = 0; _nets && i < _nets->Size(); i++)
        if (!IsConstantNet(static_cast<const Net *>(_nets->At(i)))) return 0;
    // An empty value counts as constant; the same holds for IsAllZero and IsAllX below, so callers
    // for whom emptiness matters must test Size themselves.
    return 1;
}

unsigned VeriNonConstVal::IsAllZero() const
{
    for (unsigned i = 0; _nets && i < _nets->Size(); i++)
        if (_nets->At(i) != Gnd()) return 0;
    return 1;
}

unsigned VeriNonConstVal::IsAllX() const
{
    for (unsigned i = 0; _nets && i < _nets->Size(); i++)
        if (_nets->At(i) != X()) return 0;
    return 1;
}

// ---- VeriMultiPortVal ----

VeriValue *VeriMultiPortVal::Copy() const
{
    // The bit nets get a new array, but the copy refers to the same RAM net: both values describe
    // one memory, not two.
    VeriMultiPortVal *copy = new VeriMultiPortVal(_nets ? new Array(*_nets) : static_cast<Array *>(nullptr), _ram_net);
    copy->_flags = _flags & (SIGNED | STRING | BLOCKING | NON_BLOCKING | ONEHOT);
    return copy;
}

void VeriMultiPortVal::AppendNets(Array *nets) const
{
    // Contributes the RAM net as a single entry in place of the bit nets. The number of nets
    // appended can therefore differ from Size().
    if (nets) nets->InsertLast(_ram_net);
}

void VeriMultiPortVal::RegisterNetBus(const char *name) const
{
    Netlist *netlist = PresentNetlist();
    // Replaces the set built by the base version, since one net stands for the entire memory.
    if (name && netlist && _ram_net) netlist->AddIdVsNetBus(name, _ram_net);
}

void VeriMultiPortVal::SetNetLocations(LineFileWord linefile)
{
    if (_ram_net) _ram_net->SetLinefile(linefile);
    VeriNonConstVal::SetNetLocations(linefile);
}

// ---- VeriConstValue ----

VeriConstValue::VeriConstValue(const char *bits, unsigned is_signed)
    : _bits(Strings::dup(bits)), _size(_bits ? (unsigned)Strings::len(_bits) : 0), _flags(is_signed ? SIGNED : 0)
{
    // Bits are brought to lower case once, on construction, so that tests such as HasXZ need to
    // look only for 'x' and 'z'.
    for (char *p = _bits; p && *p; p++)
        if (*p >= 'A' && *p <= 'Z') *p = (char)(*p - 'A' + 'a');
}

VeriConstValue::~VeriConstValue() { Strings::free(_bits); }

void VeriConstValue::SetBits(char *bits)
{
    // As in VeriNonConstVal::SetNets, the check keeps the string from being freed while it stays
    // in use. The new string is adopted, not duplicated, and _size must be renewed with it. It is
    // stored as given, so it should already be in lower case.
    if (bits == _bits) return;
    Strings::free(_bits);
    _bits = bits;
    _size = bits ? (unsigned)Strings::len(bits) : 0;
}

VeriValue *VeriConstValue::Copy() const
{
    VeriConstValue *copy = new VeriConstValue(_bits, 0);
    // The constructor knows only about signedness, so the entire flag word is copied afterwards.
    // Unlike the copy of a net value, no flag is filtered out.
    copy->_flags = _flags;
    return copy;
}

unsigned VeriConstValue::Size() const { return _size; }

unsigned VeriConstValue::MinimumSize() const
{
    const unsigned size = Size();
    if (!size) return 0;
    const unsigned is_signed = IsSigned();
    // The counterpart of VeriNonConstVal::MinimumSize on characters. For a signed constant the
    // leading character may also be x or z: signed "xxx1" shrinks to 2 bits, "x1", while an
    // unsigned one keeps its 4.
    const char reference = is_signed ? _bits[0] : '0';
    unsigned count = 0;
    while (count < size && _bits[count] == reference) count++;
    unsigned result = size - count + (is_signed ? 1 : 0);
    return result ? result : 1;
}

unsigned VeriConstValue::IsWithinSize(unsigned bit, unsigned keep_sign) const
{
    unsigned d = MinimumSize();
    // Drops the zero sign bit by the same rule as the net version: signed "0101" needs 4 bits, but
    // only bits 2 to 0 are within the size unless keep_sign is set.
    if (IsSigned() && !keep_sign && d > 1 && GetNet(d - 1) == Gnd()) d--;
    return bit < d;
}

Net *VeriConstValue::GetNet(unsigned bit) const
{
    const unsigned size = Size();
    if (bit < size) return NetOfBit(_bits[size - 1 - bit]);
    // Beyond the stored width a signed constant repeats its leading character and an unsigned one
    // gives ground. For signed "100", bit 5 is '1' as is bit 2. An empty signed constant has no
    // sign to repeat and gives null.
    if (IsSigned()) return size ? NetOfBit(_bits[0]) : nullptr;
    return Gnd();
}

unsigned VeriConstValue::HasXZ() const
{
    for (const char *p = _bits; p && *p; p++)
        if (*p == 'x' || *p == 'z') return 1;
    return 0;
}

unsigned VeriConstValue::IsAllZero() const
{
    for (const char *p = _bits; p && *p; p++)
        if (*p != '0') return 0;
    return 1;
}

unsigned VeriConstValue::IsAllX() const
{
    for (const char *p = _bits; p && *p; p++)
        if (*p != 'x' && *p != 'X') return 0;
    return 1;
}

// ---- VeriIntValue and VeriRealValue ----

unsigned VeriIntValue::MinimumSize() const
{
    // Complementing a negative value turns its leading ones into zeros, so both signs can be
    // measured alike, and it avoids the overflow that negating the smallest integer would cause.
    uint32_t v = (uint32_t)(_value < 0 ? ~_value : _value);
    unsigned b = 1;
    while (b < 32 && (v >> b)) b++;
    // Only negative values get a sign bit on top. 5 is 101 and gives 3; -5 complements to 4, which
    // is 100, and gives 3 + 1 = 4, matching 1011. Zero gives 1.
    return b + (_value < 0 ? 1 : 0);
}

Net *VeriIntValue::GetNet(unsigned bit) const
{
    // Positions above 31 repeat the sign bit, which makes the integer look sign-extended to
    // whatever width is asked for. It also keeps the shift below within the 32-bit range.
    if (bit > 31) bit = 31;
    return ((uint32_t)_value >> bit) & 1u ? Pwr() : Gnd();
}

// A real offers no bit pattern through this interface, so the answer is ground for any position.
Net *VeriRealValue::GetNet(unsigned) const { return Gnd(); }

// ---- VeriCompositeValue ----

VeriCompositeValue::~VeriCompositeValue()
{
    // The composite owns its elements as well as the array. Empty slots are harmless, as deleting
    // null does nothing.
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) delete static_cast<VeriValue *>(_elements->At(i));
    delete _elements;
}

VeriValue *VeriCompositeValue::Copy() const
{
    Array *elements = nullptr;
    if (_elements) {
        elements = new Array(_elements->Size());
        for (unsigned i = 0; i < _elements->Size(); i++) {
            const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
            // Copies deeply, and keeps empty slots as null so that the elements of the copy have
            // the same indexes as the originals.
            elements->InsertLast(e ? e->Copy() : nullptr);
        }
    }
    return new VeriCompositeValue(elements, IsSigned());
}

unsigned VeriCompositeValue::Size() const
{
    unsigned size = 0;
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        if (e) size += e->Size();
    }
    return size;
}

Net *VeriCompositeValue::GetNet(unsigned bit) const
{
    // Element 0 holds the most significant bits, so the search starts at the last element and
    // takes off each width that it passes. With elements of 4 and 2 bits, bit 3 skips the last
    // element (3 - 2 = 1) and is bit 1 of element 0.
    for (unsigned i = _elements ? _elements->Size() : 0; i-- > 0;) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        if (!e) continue;
        const unsigned size = e->Size();
        if (bit < size) return e->GetNet(bit);
        bit -= size;
    }
    if (IsSigned()) {
        for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
            const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
            if (!e) continue;
            // The bit lies beyond the total width. A signed composite extends with the top bit of
            // its first non-null element; if that element has no bits, the search ends and ground
            // is returned.
            if (const unsigned s = e->Size()) return e->GetNet(s - 1);
            break;
        }
    }
    return Gnd();
}

void VeriCompositeValue::AppendNets(Array *nets) const
{
    // Going from first to last yields the nets with the most significant first, the same order
    // that GetNet assumes.
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        if (e) e->AppendNets(nets);
    }
}

unsigned VeriCompositeValue::HasXZ() const
{
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        if (e && e->HasXZ()) return 1;
    }
    return 0;
}

unsigned VeriCompositeValue::IsConstant() const
{
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        // Empty slots do not count against the result, here and in the two tests that follow; a
        // composite without elements thus passes all three.
        if (e && !e->IsConstant()) return 0;
    }
    return 1;
}

unsigned VeriCompositeValue::IsAllZero() const
{
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        if (e && !e->IsAllZero()) return 0;
    }
    return 1;
}

unsigned VeriCompositeValue::IsAllX() const
{
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        if (e && !e->IsAllX()) return 0;
    }
    return 1;
}

void VeriCompositeValue::SetNetLocations(LineFileWord linefile)
{
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        VeriValue *e = static_cast<VeriValue *>(_elements->At(i));
        if (e) e->SetNetLocations(linefile);
    }
}

VeriValue *VeriCompositeValue::GetElementAt(unsigned i) const
{
    // The element is lent, not given away: the composite goes on owning it. The index counts from
    // the left, as stored.
    return _elements && i < _elements->Size() ? static_cast<VeriValue *>(_elements->At(i)) : nullptr;
}

VeriValue *VeriCompositeValue::SetElement(unsigned i, VeriValue *value)
{
    if (!_elements || i >= _elements->Size()) return nullptr;
    VeriValue *old = static_cast<VeriValue *>(_elements->At(i));
    // Insert overwrites the slot, so the old element is fetched first. It goes back to the caller,
    // who then owns it, while the composite owns the new one.
    _elements->Insert(i, value);
    return old;
}

VeriValue *VeriCompositeValue::GetCompositeElement(unsigned i) const
{
    const unsigned n = NumOfElements();
    // Counts from the right-hand end, the opposite of GetElementAt: with three elements, index 0
    // is the one stored at position 2.
    return i < n ? static_cast<VeriValue *>(_elements->At(n - 1 - i)) : nullptr;
}

// ---- VeriDualPortRamValue ----

VeriDualPortRamValue::VeriDualPortRamValue(Array *elements) : _elements(elements ? elements : new Array(1)) {}

VeriDualPortRamValue::~VeriDualPortRamValue()
{
    // No null test is needed on the array, because the constructor supplies an empty one when it
    // is given none.
    for (unsigned i = 0; i < _elements->Size(); i++) delete static_cast<VeriValue *>(_elements->At(i));
    delete _elements;
}

VeriValue *VeriDualPortRamValue::Copy() const
{
    Array *elements = new Array(_elements->Size());
    for (unsigned i = 0; i < _elements->Size(); i++) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        elements->InsertLast(e ? e->Copy() : nullptr);
    }
    return new VeriDualPortRamValue(elements);
}

void VeriDualPortRamValue::AppendNets(Array *nets) const
{
    for (unsigned i = 0; i < _elements->Size(); i++) {
        const VeriValue *e = static_cast<const VeriValue *>(_elements->At(i));
        if (e) e->AppendNets(nets);
    }
}

void VeriDualPortRamValue::SetNetLocations(LineFileWord linefile)
{
    for (unsigned i = 0; i < _elements->Size(); i++) {
        VeriValue *e = static_cast<VeriValue *>(_elements->At(i));
        if (e) e->SetNetLocations(linefile);
    }
}

VeriValue *VeriDualPortRamValue::GetElementAt(unsigned i) const
{
    // Returns a borrowed pointer; use TakeElement to obtain ownership.
    return i < _elements->Size() ? static_cast<VeriValue *>(_elements->At(i)) : nullptr;
}

VeriValue *VeriDualPortRamValue::TakeElement(unsigned i)
{
    DRAVIK_ASSERT(_elements && i < _elements->Size());
    if (i >= _elements->Size()) return nullptr;
    VeriValue *old = static_cast<VeriValue *>(_elements->At(i));
    // Emptying the slot transfers ownership to the caller: the destructor will no longer free the
    // element, and the others keep their indexes. The remaining methods must therefore accept null
    // slots.
    _elements->Insert(i, nullptr);
    return old;
}

VeriValue *VeriDualPortRamValue::SetElement(unsigned i, VeriValue *value)
{
    DRAVIK_ASSERT(i < _elements->Size());
    if (i >= _elements->Size()) {
        // The value was handed over, so it is released when there is no slot for it. A null result
        // can thus mean a bad index as well as a slot that was empty.
        delete value;
        return nullptr;
    }
    VeriValue *old = static_cast<VeriValue *>(_elements->At(i));
    _elements->Insert(i, value);
    return old;
}

// ---- VeriRangeValue ----

VeriRangeValue::VeriRangeValue(VeriValue *left, VeriValue *right) : _left(left), _right(right)
{
    // Both bounds are required and are owned by the range from here on; the destructor deletes
    // them.
    DRAVIK_ASSERT(left && right);
}

VeriRangeValue::~VeriRangeValue()
{
    delete _left;
    delete _right;
}

VeriValue *VeriRangeValue::Copy() const
{
    DRAVIK_ASSERT(_left && _right);
    // The bounds are copied too, since each range deletes its own.
    return new VeriRangeValue(_left ? _left->Copy() : nullptr, _right ? _right->Copy() : nullptr);
}

void VeriRangeValue::SetRight(VeriValue *right)
{
    DRAVIK_ASSERT(_right);
    // Setting the bound already held must not free it. Otherwise the old bound is deleted and the
    // new one adopted, so a pointer to the old one must not be used afterwards.
    if (right == _right) return;
    delete _right;
    _right = right;
}

unsigned VeriRangeValue::Size() const
{
    DRAVIK_ASSERT(_left && _right);
    if (!_left || !_right) return 0;
    const unsigned l = _left->Size(), r = _right->Size();
    // A range is as wide as its wider bound, so that either fits: bounds of 3 and 5 bits give 5.
    return l > r ? l : r;
}

unsigned VeriRangeValue::MinimumSize() const
{
    // The bits of a range do not form one number, so a minimum size has no meaning for the pair
    // and asking for it is a caller's error.
    DRAVIK_ASSERT(0 && "MinimumSize of a range");
    return 0;
}

unsigned VeriRangeValue::IsWithinSize(unsigned, unsigned) const
{
    DRAVIK_ASSERT(0 && "IsWithinSize of a range");
    return 0;
}

// One unknown bit in either bound is enough here, whereas the tests below need both bounds to
// agree and answer 0 if one is missing.
unsigned VeriRangeValue::HasXZ() const { return (_left && _left->HasXZ()) || (_right && _right->HasXZ()); }
unsigned VeriRangeValue::IsConstant() const { return _left && _right && _left->IsConstant() && _right->IsConstant(); }
unsigned VeriRangeValue::IsAllZero() const { return _left && _right && _left->IsAllZero() && _right->IsAllZero(); }
unsigned VeriRangeValue::IsAllX() const { return _left && _right && _left->IsAllX() && _right->IsAllX(); }
unsigned VeriRangeValue::IsReal() const { return _left && _right && _left->IsReal() && _right->IsReal(); }
unsigned VeriRangeValue::IsSigned() const { return _left && _right && _left->IsSigned() && _right->IsSigned(); }

// ---- Values that stand for another ----

// The operations that pass straight on to the value stood for (INNER), with the answer
// when there is none.
#define DRAVIK_FORWARD_TO(cls, INNER)                                                                     \
    void cls::SetRange(VeriValue *value, unsigned value_size, unsigned lsb_offset)                       \
    {                                                                                                    \
        if (INNER) INNER->SetRange(value, value_size, lsb_offset);                                       \
        else delete value;                                                                               \
    }                                                                                                    \
    void cls::Resize(unsigned bits)                                                                      \
    {                                                                                                    \
        if (INNER) INNER->Resize(bits);                                                                  \
    }                                                                                                    \
    void cls::Minimize()                                                                                 \
    {                                                                                                    \
        if (INNER) INNER->Minimize();                                                                    \
    }                                                                                                    \
    Net *cls::GetNet(unsigned bit) const { return INNER ? INNER->GetNet(bit) : nullptr; }                \
    void cls::AppendNets(Array *nets) const                                                              \
    {                                                                                                    \
        if (INNER) INNER->AppendNets(nets);                                                              \
    }                                                                                                    \
    unsigned cls::Size() const { return INNER ? INNER->Size() : 0; }                                     \
    unsigned cls::MinimumSize() const { return INNER ? INNER->MinimumSize() : 0; }                       \
    unsigned cls::IsWithinSize(unsigned bit, unsigned keep_sign) const                                   \
    {                                                                                                    \
        return INNER ? INNER->IsWithinSize(bit, keep_sign) : 0;                                          \
    }                                                                                                    \
    unsigned cls::HasXZ() const { return INNER ? INNER->HasXZ() : 0; }                                   \
    unsigned cls::IsConstant() const { return INNER ? INNER->IsConstant() : 0; }                         \
    unsigned cls::IsAllZero() const { return INNER ? INNER->IsAllZero() : 0; }                           \
    unsigned cls::IsSigned() const { return INNER ? INNER->IsSigned() : 0; }                             \
    void cls::SetSigned()                                                                                \
    {                                                                                                    \
        if (INNER) INNER->SetSigned();                                                                   \
    }                                                                                                    \
    void cls::ClearSigned()                                                                              \
    {                                                                                                    \
        if (INNER) INNER->ClearSigned();                                                                 \
    }                                                                                                    \
    unsigned cls::IsOnehot() const { return INNER ? INNER->IsOnehot() : 0; }                             \
    void cls::SetOnehot()                                                                                \
    {                                                                                                    \
        if (INNER) INNER->SetOnehot();                                                                   \
    }                                                                                                    \
    void cls::ClearOnehot()                                                                              \
    {                                                                                                    \
        if (INNER) INNER->ClearOnehot();                                                                 \
    }                                                                                                    \
    void cls::SetFlagBit3()                                                                              \
    {                                                                                                    \
        if (INNER) INNER->SetFlagBit3();                                                                 \
    }                                                                                                    \
    void cls::SetFlagBit2()                                                                              \
    {                                                                                                    \
        if (INNER) INNER->SetFlagBit2();                                                                 \
    }                                                                                                    \
    void cls::ClearFlagBits2And3()                                                                       \
    {                                                                                                    \
        if (INNER) INNER->ClearFlagBits2And3();                                                          \
    }                                                                                                    \
    unsigned cls::GetFlagBit3() const { return INNER ? INNER->GetFlagBit3() : 0; }                       \
    unsigned cls::GetFlagBit2() const { return INNER ? INNER->GetFlagBit2() : 0; }                       \
    void cls::CheckInitialValue(const VeriValue *initial, const VeriIdDef *id, const VeriTreeNode *node) \
    {                                                                                                    \
        if (INNER) INNER->CheckInitialValue(initial, id, node);                                          \
    }                                                                                                    \
    VeriValue *cls::CreateInitialValue() const { return INNER ? INNER->CreateInitialValue() : nullptr; } \
    void cls::SetNetLocations(LineFileWord linefile)                                                     \
    {                                                                                                    \
        if (INNER) INNER->SetNetLocations(linefile);                                                     \
    }                                                                                                    \
    unsigned cls::IsDualPortRamValue() const { return INNER ? INNER->IsDualPortRamValue() : 0; }         \
    unsigned cls::NumOfElements() const { return INNER ? INNER->NumOfElements() : 0; }                   \
    VeriValue *cls::GetElementAt(unsigned i) const { return INNER ? INNER->GetElementAt(i) : nullptr; }  \
    unsigned cls::IsMultiPortVal() const { return INNER ? INNER->IsMultiPortVal() : 0; }                 \
    Net *cls::GetRamNet() const { return INNER ? INNER->GetRamNet() : nullptr; }                         \
    VeriScope *cls::GetScope() const { return INNER ? INNER->GetScope() : nullptr; }                     \
    VeriValue *cls::GetValue(const VeriIdDef *id) const { return INNER ? INNER->GetValue(id) : nullptr; } \
    void cls::ConnectPort(Instance *inst, Port *port)                                                    \
    {                                                                                                    \
        if (INNER) INNER->ConnectPort(inst, port);                                                       \
    }                                                                                                    \
    void cls::ConnectPortBus(Instance *inst, PortBus *bus)                                               \
    {                                                                                                    \
        if (INNER) INNER->ConnectPortBus(inst, bus);                                                     \
    }                                                                                                    \
    int cls::Integer() const { return INNER ? INNER->Integer() : 0; }                                    \
    int64_t cls::LongInteger() const { return INNER ? INNER->LongInteger() : 0; }                        \
    double cls::Real() const { return INNER ? INNER->Real() : 0.0; }                                     \
    void cls::CreateSelector(const VeriValue *index, const Array *inputs, const VeriTreeNode *from)      \
    {                                                                                                    \
        if (INNER) INNER->CreateSelector(index, inputs, from);                                           \
    }                                                                                                    \
    void cls::CreateOneHotSelector(const Array *one_hot_nets, const Array *inputs, const VeriTreeNode *from) \
    {                                                                                                    \
        if (INNER) INNER->CreateOneHotSelector(one_hot_nets, inputs, from);                              \
    }                                                                                                    \
    Instance *cls::CreateCaseSelector(unsigned is_signed, const Array *select_nets, const Array *choices, \
                                      const Array *item_values, const VeriValue *default_value,          \
                                      const Array *branches, const VeriTreeNode *from)                   \
    {                                                                                                    \
        return INNER ? INNER->CreateCaseSelector(is_signed, select_nets, choices, item_values, default_value, \
                                                 branches, from)                                         \
                     : nullptr;                                                                          \
    }

// An access value passes these operations to the value it refers to, a min:typ:max value to its
// typical one. For the latter, calls such as Resize or SetSigned leave the minimum and maximum
// unchanged. A method in the macro is defined for both classes, so one that has to differ between
// them must be written out below instead.
DRAVIK_FORWARD_TO(VeriAccessValue, _value)
DRAVIK_FORWARD_TO(VeriMinTypMaxVal, _typ)
#undef DRAVIK_FORWARD_TO

VeriValue *VeriAccessValue::Copy() const
{
    DRAVIK_ASSERT(_value);
    // The copy refers to the same inner value, so writing through either one is visible through
    // both. Duplicate is the way to get independent contents.
    return new VeriAccessValue(_value);
}

// Returns the duplicate of the inner value itself, without a wrapper around it; only an empty
// access value yields another access value.
VeriValue *VeriAccessValue::Duplicate() const { return _value ? _value->Duplicate() : new VeriAccessValue(nullptr); }

// Wraps the inner value and not this wrapper, so access values do not pile up in chains and the
// new one does not depend on this object's lifetime.
VeriValue *VeriAccessValue::CreateAccessValue() { return new VeriAccessValue(_value); }

unsigned VeriAccessValue::ReplaceXZWithZero(const VeriConstraint *constraint)
{
    return _value ? _value->ReplaceXZWithZero(constraint) : 0;
}

// The inner value is asked for nets only when it is a net value; for other kinds the answer is
// null, so callers must be ready for that.
Array *VeriAccessValue::GetNets() const { return _value && _value->IsNonConst() ? _value->GetNets() : nullptr; }
unsigned VeriAccessValue::IsReal() const { return _value ? _value->IsReal() : 0; }
// This and the kind tests below describe the inner value. A true answer therefore does not tell
// the class of this object, and casting the wrapper on the strength of it would be wrong.
unsigned VeriAccessValue::IsNonConst() const { return _value ? _value->IsNonConst() : 0; }
unsigned VeriAccessValue::IsScopeValue() const { return _value ? _value->IsScopeValue() : 0; }
unsigned VeriAccessValue::IsGenerateForValue() const { return _value ? _value->IsGenerateForValue() : 0; }
unsigned VeriAccessValue::IsModportValue() const { return _value ? _value->IsModportValue() : 0; }
unsigned VeriAccessValue::IsCompositeValue() const { return _value ? _value->IsCompositeValue() : 0; }
unsigned VeriAccessValue::IsMinTypMax() const { return _value ? _value->IsMinTypMax() : 0; }

// ---- VeriMinTypMaxVal ----

VeriMinTypMaxVal::~VeriMinTypMaxVal()
{
    // The three values are owned separately, and a missing one is simply null.
    delete _min;
    delete _typ;
    delete _max;
}

VeriValue *VeriMinTypMaxVal::Copy() const
{
    // Copies the three parts separately, keeping missing ones null. Where a part is an access
    // value, its Copy still shares the inner value, while Duplicate below goes through to the
    // contents.
    return new VeriMinTypMaxVal(_min ? _min->Copy() : nullptr, _typ ? _typ->Copy() : nullptr,
                                _max ? _max->Copy() : nullptr);
}

VeriValue *VeriMinTypMaxVal::Duplicate() const
{
    return new VeriMinTypMaxVal(_min ? _min->Duplicate() : nullptr, _typ ? _typ->Duplicate() : nullptr,
                                _max ? _max->Duplicate() : nullptr);
}

unsigned VeriMinTypMaxVal::ReplaceXZWithZero(const VeriConstraint *constraint)
{
    // Unlike the forwarded operations, this one treats the minimum and maximum as well, so that no
    // x or z is left behind in a part that is chosen later. The result is the sum of what the
    // three parts report.
    unsigned count = 0;
    if (_min) count += _min->ReplaceXZWithZero(constraint);
    if (_typ) count += _typ->ReplaceXZWithZero(constraint);
    if (_max) count += _max->ReplaceXZWithZero(constraint);
    return count;
}

// As with the forwarded operations, the typical value speaks for the three; without one there are
// no nets.
Array *VeriMinTypMaxVal::GetNets() const { return _typ ? _typ->GetNets() : nullptr; }
unsigned VeriMinTypMaxVal::IsAllX() const { return _typ ? _typ->IsAllX() : 0; }
