// RTL values: construction, copy and destruction, sizes, bit nets, flags and kind tests,
// the element operations of the containers, and the base answers of the operations other
// families implement.
#include <cstring>

#include "Array.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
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
    Array *nets = new Array(count);
    for (unsigned i = 0; i < count; i++) nets->InsertLast(net);
    return nets;
}

VeriNonConstVal *rtl_value::ValueOf(Net *net, unsigned count) { return new VeriNonConstVal(NetsOf(net, count)); }

Array *rtl_value::NetsOfBits(const char *bits)
{
    const unsigned n = bits ? (unsigned)Strings::len(bits) : 0;
    Array *nets = new Array(n);
    for (unsigned i = 0; i < n; i++) nets->InsertLast(NetOfBit(bits[i]));
    return nets;
}

char *rtl_value::BitsOfNets(const Array *nets, char other_net)
{
    const unsigned n = nets ? nets->Size() : 0;
    char *bits = Strings::allocate(n);
    for (unsigned i = 0; i < n; i++) bits[i] = BitOfNet(static_cast<const Net *>(nets->At(i)), other_net);
    bits[n] = 0;
    return bits;
}

void rtl_value::SetAllX(VeriNonConstVal *value)
{
    Array *nets = value ? value->GetNets() : nullptr;
    for (unsigned i = 0; nets && i < nets->Size(); i++) nets->Insert(i, VeriNode::X());
}

unsigned rtl_value::BaseOperator(unsigned oper) { return AssignmentBaseToken(oper); }

const char *rtl_value::OperatorText(const VeriTreeNode *from) { return VeriNode::PrintToken(from->OperType()); }

VeriNonConstVal *rtl_value::IntegerResult(int64_t value, unsigned width, unsigned is_signed)
{
    Array *nets = new Array(64);
    for (unsigned i = 64; i-- > 0;) nets->InsertLast(((uint64_t)value >> i) & 1u ? VeriNode::Pwr() : VeriNode::Gnd());
    VeriNonConstVal *result = new VeriNonConstVal(nets);
    result->SetSigned();
    result->Resize(width);
    if (!is_signed) result->ClearSigned();
    return result;
}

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
    if (value->Size() >= width) return;
    Array *nets = new Array(width);
    for (unsigned bit = width; bit-- > 0;) nets->InsertLast(value->GetNet(bit));
    value->SetNets(nets);
}

} // namespace

void rtl_value::AlignWidth(VeriNonConstVal *a, VeriNonConstVal *b)
{
    const unsigned wa = a->Size(), wb = b->Size();
    if (wa < wb) ExtendTo(a, wb);
    else if (wb < wa) ExtendTo(b, wa);
}

Net *rtl_value::NewNet()
{
    Net *net = new Net(nullptr, 0);
    if (Netlist *netlist = VeriNode::PresentNetlist()) netlist->AddNet(net);
    return net;
}

Array *rtl_value::FreshNets(unsigned count)
{
    Array *nets = new Array(count);
    for (unsigned i = 0; i < count; i++) nets->InsertLast(NewNet());
    return nets;
}

Array *rtl_value::SliceOf(const Array *nets, unsigned first, unsigned count)
{
    Array *slice = new Array(count);
    for (unsigned i = 0; i < count; i++) slice->InsertLast(nets->At(first + i));
    return slice;
}

// ---- VeriValue: base answers ----

void VeriValue::SetRange(VeriValue *value, unsigned, unsigned)
{
    delete value;
    DRAVIK_ASSERT(0 && "SetRange");
}

void VeriValue::DriveNets(VeriValue *source, unsigned, unsigned, unsigned, unsigned, const VeriTreeNode *)
{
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
    return nullptr;
}

void VeriValue::RegisterNetBus(const char *name) const
{
    // The netlist records the buses under its own conditions (db_add_id_vs_netbus_map,
    // user-declared buses) and takes the set.
    Netlist *netlist = PresentNetlist();
    if (!name || !netlist) return;
    Array nets(4);
    AppendNets(&nets);
    Set *buses = new Set(POINTER_HASH);
    for (unsigned i = 0; i < nets.Size(); i++) {
        Net *net = static_cast<Net *>(nets.At(i));
        if (!net) continue;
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
        Net *dummy = netlist->AddNet(new Net("_dravik_dummy_xref_net_", 0));
        net->Merge(dummy);
    }
}

VeriValue *VeriValue::CastTo(const VeriConstraint *constraint)
{
    VeriNonConstVal *nets = ToNonConstVal();
    return nets ? nets->CastTo(constraint) : nullptr;
}

VeriValue *VeriValue::ToConstForOperation() { return ToConstValue(); }

VeriExpression *VeriValue::CreateConstExprOfType(const VeriConstraint *constraint)
{
    if (!constraint || !constraint->IsRecordConstraint()) return CreateConstExpr();
    VeriConstValue *bits = ToConstValue();
    return bits ? bits->CreateConstExprOfType(constraint) : nullptr;
}

VhdlValue *VeriValue::ToVhdlValue()
{
    delete this;
    return nullptr;
}

unsigned VeriValue::IsSameKind(const VeriValue *other) const
{
    if (!other) return 0;
    return IsScopeValue() == other->IsScopeValue() && IsGenerateForValue() == other->IsGenerateForValue() &&
           IsDualPortRamValue() == other->IsDualPortRamValue() && IsMultiPortVal() == other->IsMultiPortVal();
}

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
    delete value;
    return nullptr;
}

VeriValue *VeriValue::SetMemberByName(const char *, VeriValue *value)
{
    delete value;
    return nullptr;
}

void VeriValue::AddIteration(int, VeriValue *value) { delete value; }

void VeriValue::SetValue(VeriIdDef *, VeriValue *value) { delete value; }

void VeriValue::SetMemberValue(const char *name, VeriValue *value)
{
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
    if (values) values->InsertLast(this);
}

VeriValue *VeriValue::CreateAccessValue() { return new VeriAccessValue(this); }

void VeriValue::SetClassValue(VeriIdDef *, VeriValue *value) { delete value; }

VeriIdDef *VeriValue::GetScopeModule() const
{
    VeriScope *scope = GetScope();
    return scope ? scope->GetContainingModule() : nullptr;
}

unsigned VeriValue::AllBitsHaveNets() const
{
    const unsigned size = Size();
    for (unsigned i = 0; i < size; i++)
        if (!GetNet(i)) return 0;
    return 1;
}

// ---- HashNonConstVal ----

unsigned HashNonConstVal(const void *a, const void *b)
{
    const VeriValue *first = static_cast<const VeriValue *>(a);
    const Array *nets = first ? first->GetNets() : nullptr;
    if (b) {
        const Array *others = static_cast<const VeriValue *>(b)->GetNets();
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
            h = (unsigned)net->Driver()->CseKey(1);
        } else {
            const uintptr_t p = reinterpret_cast<uintptr_t>(net);
            h = (unsigned)(p >> 4) ^ (unsigned)(p >> 20);
        }
        hash = hash * 31u + h;
    }
    return hash;
}

// ---- VeriNonConstVal ----

VeriNonConstVal::VeriNonConstVal(Net *net) : _nets(new Array(1)), _flags(0) { _nets->InsertLast(net); }

VeriNonConstVal::~VeriNonConstVal() { delete _nets; }

void VeriNonConstVal::SetNets(Array *nets)
{
    if (nets == _nets) return;
    delete _nets;
    _nets = nets;
}

VeriValue *VeriNonConstVal::Copy() const
{
    VeriNonConstVal *copy = new VeriNonConstVal(_nets ? new Array(*_nets) : nullptr);
    copy->_flags = _flags & (SIGNED | STRING | BLOCKING | NON_BLOCKING | ONEHOT);
    return copy;
}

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
    const Net *reference = is_signed ? static_cast<Net *>(_nets->At(0)) : Gnd();
    unsigned count = 0;
    while (count < size && _nets->At(count) == reference) count++;
    unsigned result = size - count + (is_signed ? 1 : 0);
    return result ? result : 1;
}

unsigned VeriNonConstVal::IsWithinSize(unsigned bit, unsigned keep_sign) const
{
    unsigned d = MinimumSize();
    if (IsSigned() && !keep_sign && d > 1 && GetNet(d - 1) == Gnd()) d--;
    return bit < d;
}

Net *VeriNonConstVal::GetNet(unsigned bit) const
{
    const unsigned size = Size();
    if (bit < size) return static_cast<Net *>(_nets->At(size - 1 - bit));
    if (IsSigned()) return size ? static_cast<Net *>(_nets->At(0)) : nullptr;
    return Gnd();
}

void VeriNonConstVal::SetNet(unsigned bit, Net *net)
{
    DRAVIK_ASSERT(_nets);
    if (!_nets || !net || bit >= _nets->Size()) return;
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
        if (net == X() || net == Z()) return 1;
    }
    return 0;
}

unsigned VeriNonConstVal::IsConstant() const
{
    for (unsigned i = 0; _nets && i < _nets->Size(); i++)
        if (!IsConstantNet(static_cast<const Net *>(_nets->At(i)))) return 0;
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
    VeriMultiPortVal *copy = new VeriMultiPortVal(_nets ? new Array(*_nets) : static_cast<Array *>(nullptr), _ram_net);
    copy->_flags = _flags & (SIGNED | STRING | BLOCKING | NON_BLOCKING | ONEHOT);
    return copy;
}

void VeriMultiPortVal::AppendNets(Array *nets) const
{
    if (nets) nets->InsertLast(_ram_net);
}

void VeriMultiPortVal::RegisterNetBus(const char *name) const
{
    Netlist *netlist = PresentNetlist();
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
    for (char *p = _bits; p && *p; p++)
        if (*p >= 'A' && *p <= 'Z') *p = (char)(*p - 'A' + 'a');
}

VeriConstValue::~VeriConstValue() { Strings::free(_bits); }

void VeriConstValue::SetBits(char *bits)
{
    if (bits == _bits) return;
    Strings::free(_bits);
    _bits = bits;
    _size = bits ? (unsigned)Strings::len(bits) : 0;
}

VeriValue *VeriConstValue::Copy() const
{
    VeriConstValue *copy = new VeriConstValue(_bits, 0);
    copy->_flags = _flags;
    return copy;
}

unsigned VeriConstValue::Size() const { return _size; }

unsigned VeriConstValue::MinimumSize() const
{
    const unsigned size = Size();
    if (!size) return 0;
    const unsigned is_signed = IsSigned();
    const char reference = is_signed ? _bits[0] : '0';
    unsigned count = 0;
    while (count < size && _bits[count] == reference) count++;
    unsigned result = size - count + (is_signed ? 1 : 0);
    return result ? result : 1;
}

unsigned VeriConstValue::IsWithinSize(unsigned bit, unsigned keep_sign) const
{
    unsigned d = MinimumSize();
    if (IsSigned() && !keep_sign && d > 1 && GetNet(d - 1) == Gnd()) d--;
    return bit < d;
}

Net *VeriConstValue::GetNet(unsigned bit) const
{
    const unsigned size = Size();
    if (bit < size) return NetOfBit(_bits[size - 1 - bit]);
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
    uint32_t v = (uint32_t)(_value < 0 ? ~_value : _value);
    unsigned b = 1;
    while (b < 32 && (v >> b)) b++;
    return b + (_value < 0 ? 1 : 0);
}

Net *VeriIntValue::GetNet(unsigned bit) const
{
    if (bit > 31) bit = 31;
    return ((uint32_t)_value >> bit) & 1u ? Pwr() : Gnd();
}

Net *VeriRealValue::GetNet(unsigned) const { return Gnd(); }

// ---- VeriCompositeValue ----

VeriCompositeValue::~VeriCompositeValue()
{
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
            if (const unsigned s = e->Size()) return e->GetNet(s - 1);
            break;
        }
    }
    return Gnd();
}

void VeriCompositeValue::AppendNets(Array *nets) const
{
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
    return _elements && i < _elements->Size() ? static_cast<VeriValue *>(_elements->At(i)) : nullptr;
}

VeriValue *VeriCompositeValue::SetElement(unsigned i, VeriValue *value)
{
    if (!_elements || i >= _elements->Size()) return nullptr;
    VeriValue *old = static_cast<VeriValue *>(_elements->At(i));
    _elements->Insert(i, value);
    return old;
}

VeriValue *VeriCompositeValue::GetCompositeElement(unsigned i) const
{
    const unsigned n = NumOfElements();
    return i < n ? static_cast<VeriValue *>(_elements->At(n - 1 - i)) : nullptr;
}

// ---- VeriDualPortRamValue ----

VeriDualPortRamValue::VeriDualPortRamValue(Array *elements) : _elements(elements ? elements : new Array(1)) {}

VeriDualPortRamValue::~VeriDualPortRamValue()
{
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
    return i < _elements->Size() ? static_cast<VeriValue *>(_elements->At(i)) : nullptr;
}

VeriValue *VeriDualPortRamValue::TakeElement(unsigned i)
{
    DRAVIK_ASSERT(_elements && i < _elements->Size());
    if (i >= _elements->Size()) return nullptr;
    VeriValue *old = static_cast<VeriValue *>(_elements->At(i));
    _elements->Insert(i, nullptr);
    return old;
}

VeriValue *VeriDualPortRamValue::SetElement(unsigned i, VeriValue *value)
{
    DRAVIK_ASSERT(i < _elements->Size());
    if (i >= _elements->Size()) {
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
    return new VeriRangeValue(_left ? _left->Copy() : nullptr, _right ? _right->Copy() : nullptr);
}

void VeriRangeValue::SetRight(VeriValue *right)
{
    DRAVIK_ASSERT(_right);
    if (right == _right) return;
    delete _right;
    _right = right;
}

unsigned VeriRangeValue::Size() const
{
    DRAVIK_ASSERT(_left && _right);
    if (!_left || !_right) return 0;
    const unsigned l = _left->Size(), r = _right->Size();
    return l > r ? l : r;
}

unsigned VeriRangeValue::MinimumSize() const
{
    DRAVIK_ASSERT(0 && "MinimumSize of a range");
    return 0;
}

unsigned VeriRangeValue::IsWithinSize(unsigned, unsigned) const
{
    DRAVIK_ASSERT(0 && "IsWithinSize of a range");
    return 0;
}

unsigned VeriRangeValue::HasXZ() const { return (_left && _left->HasXZ()) || (_right && _right->HasXZ()); }
unsigned VeriRangeValue::IsConstant() const { return _left && _right && _left->IsConstant() && _right->IsConstant(); }
unsigned VeriRangeValue::IsAllZero() const { return _left && _right && _left->IsAllZero() && _right->IsAllZero(); }
unsigned VeriRangeValue::IsAllX() const { return _left && _right && _left->IsAllX() && _right->IsAllX(); }
unsigned VeriRangeValue::IsReal() const { return _left && _right && _left->IsReal() && _right->IsReal(); }
unsigned VeriRangeValue::IsSigned() const { return _left && _right && _left->IsSigned() && _right->IsSigned(); }

// ---- VeriScopeValue ----

VeriScopeValue::VeriScopeValue(VeriScope *scope)
    : _values(nullptr), _param_values(nullptr), _member_constraints(nullptr), _scope(scope), _hidden_ids(nullptr),
      _owner_value(nullptr), _child_value(nullptr), _constraint_cache(nullptr), _ref_members(nullptr),
      _ref_constraints(nullptr), _scope_flags(0)
{
}

VeriScopeValue::~VeriScopeValue()
{
    if (_owner_value) _owner_value->RemoveMember(this);
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (member && member->GetOwnerValue() == this) member->SetOwnerValue(nullptr);
        delete member;
    }
    delete _values;
    _values = nullptr;
    DestroyRest();
}

void VeriScopeValue::DestroyRest()
{
    MapIterator iter;
    if (OwnsParamValues()) {
        for (iter.First(_param_values); MapItem *item = iter.Item(); iter.Next())
            delete static_cast<VeriExpression *>(item->Value());
    }
    delete _param_values;
    for (iter.First(_member_constraints); MapItem *item = iter.Item(); iter.Next())
        delete static_cast<VeriConstraint *>(item->Value());
    delete _member_constraints;
    _scope = nullptr;
    delete _hidden_ids;
    delete _child_value;
    VeriValue *owner = _owner_value;
    _owner_value = nullptr;
    delete owner;
    for (iter.First(_constraint_cache); MapItem *item = iter.Item(); iter.Next()) {
        Array *constraints = static_cast<Array *>(item->Value());
        for (unsigned i = 0; constraints && i < constraints->Size(); i++)
            delete static_cast<VeriConstraint *>(constraints->At(i));
        delete constraints;
    }
    delete _constraint_cache;
    delete _ref_members;
    delete _ref_constraints;
    _param_values = _member_constraints = _constraint_cache = _ref_members = _ref_constraints = nullptr;
    _hidden_ids = nullptr;
    _child_value = nullptr;
}

void VeriScopeValue::StoreMember(VeriIdDef *id, VeriValue *value)
{
    if (!_values) _values = new Map(POINTER_HASH);
    MapItem *item = _values->GetItem(id);
    VeriValue *old = item ? static_cast<VeriValue *>(item->Value()) : nullptr;
    if (value && !value->GetOwnerValue() && !value->IsModportValue()) value->SetOwnerValue(this);
    if (item) {
        _values->Insert(id, value, 1);
    } else {
        _values->Insert(id, value);
    }
    if (old && old != value) {
        if (old->GetOwnerValue() == this) old->SetOwnerValue(nullptr);
        delete old;
    }
}

void VeriScopeValue::SetValue(VeriIdDef *id, VeriValue *value)
{
    if (!id) {
        delete value;
        return;
    }
    StoreMember(id, value);
}

VeriValue *VeriScopeValue::GetValue(const VeriIdDef *id) const
{
    if (_ref_members) {
        if (MapItem *item = _ref_members->GetItem(id)) return static_cast<VeriValue *>(item->Value());
    }
    if (_values) {
        if (MapItem *item = _values->GetItem(id)) return static_cast<VeriValue *>(item->Value());
    }
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriValue *member = static_cast<const VeriValue *>(item->Value());
        if (member && member != this && member->IsScopeValue() && !member->IsModportValue())
            if (VeriValue *found = member->GetValue(id)) return found;
    }
    if (VeriValue *found = _child_value ? _child_value->GetValue(id) : nullptr) return found;
    // A generate block's or loop's value is stored under the label id of its own scope.
    const VeriModuleItem *block = id && id->IsBlockId() ? id->GetModuleItem() : nullptr;
    const VeriScope *own = block && (block->GetClassId() == ID_VeriGenerateBlock || block->GetClassId() == ID_VeriGenerateFor)
                               ? block->LocalScope()
                               : nullptr;
    if (const Map *declared = own ? own->GetDeclarations() : nullptr) {
        const VeriIdDef *label = static_cast<const VeriIdDef *>(declared->GetValue(" gen_block_label"));
        if (!label) label = static_cast<const VeriIdDef *>(declared->GetValue(" gen_loop_label"));
        if (label && label != id) return GetValue(label);
    }
    // A prototype stands for the id it names.
    if (id && id->IsPrototypeId() && id->GetActualId() && id->GetActualId() != id) return GetValue(id->GetActualId());
    return nullptr;
}

void VeriScopeValue::RecordParamValue(VeriIdDef *param, VeriExpression *value)
{
    if (!param || !param->IsParam()) {
        if (OwnsParamValues()) delete value;
        return;
    }
    if (!_param_values) _param_values = new Map(POINTER_HASH);
    MapItem *item = _param_values->GetItem(param);
    VeriExpression *old = item ? static_cast<VeriExpression *>(const_cast<void *>(item->Value())) : nullptr;
    _param_values->Insert(param, value, 1);
    if (old && old != value && OwnsParamValues()) delete old;
}

VeriExpression *VeriScopeValue::GetParamValue(const VeriIdDef *param) const
{
    return _param_values ? static_cast<VeriExpression *>(const_cast<void *>(_param_values->GetValue(param))) : nullptr;
}

void VeriScopeValue::RecordMemberConstraint(VeriIdDef *id, VeriConstraint *constraint)
{
    if (!id) {
        delete constraint;
        return;
    }
    if (!_member_constraints) _member_constraints = new Map(POINTER_HASH);
    MapItem *item = _member_constraints->GetItem(id);
    VeriConstraint *old = item ? static_cast<VeriConstraint *>(const_cast<void *>(item->Value())) : nullptr;
    _member_constraints->Insert(id, constraint, 1);
    if (old != constraint) delete old;
}

void VeriScopeValue::HideId(VeriIdDef *id)
{
    if (!id) return;
    if (!_hidden_ids) _hidden_ids = new Set(POINTER_HASH);
    _hidden_ids->Insert(id);
}

unsigned VeriScopeValue::IsIdVisible(const VeriIdDef *id) const { return _hidden_ids && _hidden_ids->GetItem(id) ? 0 : 1; }

VeriIdDef *VeriScopeValue::FindIdByName(const char *name) const
{
    VeriIdDef *id = _scope && name ? _scope->FindLocal(name) : nullptr;
    if (id && IsIdVisible(id)) return id;
    return _child_value ? _child_value->FindIdByName(name) : nullptr;
}

namespace {

// Appends ", NAME=TEXT" (with "(" first) to a hierarchical name; text is taken over.
void AppendHierItem(char **name, unsigned *items, const char *item, char *text)
{
    char *longer = Strings::concat(*name, (*items)++ ? "," : "(", item, "=", text);
    Strings::free(*name);
    Strings::free(text);
    *name = longer;
}

} // namespace

char *VeriScopeValue::CreateHierName() const
{
    VeriIdDef *owner_id = _scope ? _scope->Owner() : nullptr;
    if (!owner_id || !owner_id->Name()) return nullptr;
    char *name = nullptr;
    const VeriModule *unit = owner_id->IsModuleId() ? owner_id->GetModule() : nullptr;
    if (!_owner_value || (owner_id->IsInterfaceId() && unit && unit->GetLibrary())) {
        name = Strings::dup(owner_id->Name());
    } else {
        char *outer = _owner_value->CreateHierName();
        name = Strings::concat(outer ? outer : "", "_", owner_id->Name());
        Strings::free(outer);
    }
    if (_owner_value && _owner_value->IsGenerateForValue() && _owner_value->GetGenVarId()) {
        char *index = Strings::itoa(_owner_value->GetIterationIndexOfValue(this));
        char *longer = Strings::concat(name, "[", index, "]");
        Strings::free(name);
        Strings::free(index);
        name = longer;
    }
    unsigned items = 0;
    MapIterator iter;
    for (iter.First(_param_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *param = static_cast<const VeriIdDef *>(item->Key());
        const VeriExpression *expr = static_cast<const VeriExpression *>(item->Value());
        if (!param || !expr || expr == param->GetInitialValue()) continue;
        char *text = nullptr;
        if (param->IsTypeParam()) {
            text = expr->ToString();
        } else if (const VeriValue *member = GetValue(param)) {
            VeriValue *copy = member->Copy();
            VeriExpression *constant = copy ? copy->CreateConstExpr() : nullptr;  // consumes the copy
            text = constant ? constant->ToString() : nullptr;
            delete constant;
        }
        if (text) AppendHierItem(&name, &items, param->Name(), text);
    }
    const Array *ports = unit ? unit->GetPorts() : nullptr;
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        const VeriValue *member = port && port->IsInterfacePort() ? GetValue(port) : nullptr;
        if (char *text = member ? member->CreateHierName() : nullptr) AppendHierItem(&name, &items, port->Name(), text);
    }
    if (items) {
        char *closed = Strings::concat(name, ")");
        Strings::free(name);
        name = closed;
    }
    return name;
}

VeriConstraint *VeriScopeValue::CreateConstraint() const
{
    if (!_member_constraints || !_member_constraints->Size()) return nullptr;
    Array *elements = new Array(_member_constraints->Size());
    Map *names = new Map(STRING_HASH);
    Map positions(STRING_HASH);
    MapIterator iter;
    for (iter.First(_member_constraints); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Key()));
        // A generate label stands for its block's id.
        if (id && id->Name() && id->Name()[0] == ' ' && id->GetModuleItem() && id->GetModuleItem()->GetId())
            id = id->GetModuleItem()->GetId();
        if (!id || !id->Name()) continue;
        const VeriConstraint *recorded = static_cast<const VeriConstraint *>(item->Value());
        const VeriValue *member = GetValue(id);
        VeriConstraint *element = recorded ? recorded->CopyWithElements() : member ? member->CreateConstraint() : nullptr;
        if (MapItem *seen = positions.GetItem(id->Name())) {
            // A repeated name keeps the id the scope's own look-up finds, at the first place.
            if (!_scope || _scope->FindLocal(id->Name()) != id) {
                delete element;
                continue;
            }
            const unsigned at = (unsigned)(uintptr_t)seen->Value();
            delete static_cast<VeriConstraint *>(elements->At(at));
            elements->Insert(at, element);
            names->Insert(id->Name(), id, 1);
            continue;
        }
        positions.Insert(id->Name(), reinterpret_cast<void *>((uintptr_t)elements->Size()));
        elements->InsertLast(element);
        names->Insert(id->Name(), id);
    }
    const VeriIdDef *owner_id = _scope ? _scope->Owner() : nullptr;
    const unsigned token = IsModportValue()                                                  ? VERI_MODPORT
                           : owner_id && owner_id->IsClassOrInterfaceType()        ? VERI_CLASS
                                                                                              : VERI_INTERFACE;
    return new VeriRecordConstraintWithElementConstraintOwned(elements, names, token, 0, 0, _scope);
}

namespace {

// The direction of a member in a type range: inout and ref 0, input 1, output 2, else 3.
unsigned TypeRangeDirection(const VeriIdDef *id)
{
    switch (id->GetDir()) {
    case VERI_INOUT: case VERI_REF: return 0;
    case VERI_INPUT: return 1;
    case VERI_OUTPUT: return 2;
    default: return 3;
    }
}

// The array levels of a constraint around a type range, innermost first; null (and the type
// deleted) when a level has no index.
TypeRange *WrapInArrayLevels(TypeRange *type, const VeriConstraint *constraint, unsigned direction)
{
    Array levels(2);
    for (const VeriConstraint *level = constraint; level && level->IsArrayConstraint() && levels.Size() < 64;
         level = level->GetElementConstraint())
        levels.InsertLast(const_cast<VeriConstraint *>(level->GetIndexConstraint()));
    for (unsigned k = levels.Size(); type && k-- > 0;) {
        const VeriConstraint *index = static_cast<const VeriConstraint *>(levels.At(k));
        if (!index) {
            delete type;
            return nullptr;
        }
        TypeRange *array = new TypeRangeArray(direction, index->Left(), index->Right(), nullptr, type);
        array->SetPacked(index->IsPacked());
        array->SetSigned(index->IsSigned());
        type = array;
    }
    return type;
}

} // namespace

TypeRange *VeriScopeValue::CreateTypeRange(const VeriConstraint *constraint, unsigned flag) const
{
    const VeriIdDef *interface_id = _scope ? _scope->GetContainingInterface() : nullptr;
    if (!interface_id) return nullptr;
    Map *members = new Map(STRING_HASH);
    MapIterator iter;
    for (iter.First(_member_constraints); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        const VeriConstraint *type = static_cast<const VeriConstraint *>(item->Value());
        if (!id || !type || !id->Name() || !id->IsVar() || id->IsFunction() || id->IsTask() || id->IsClockingId() ||
            members->GetItem(id->Name()))
            continue;
        TypeRange *range = type->CreateTypeRange(flag ? 0 : TypeRangeDirection(id), flag, this);
        if (range) members->Insert(Strings::dup(id->Name()), range);
    }
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        const VeriValue *member = static_cast<const VeriValue *>(item->Value());
        // A generate label stands for its block's id.
        if (id && id->Name() && id->Name()[0] == ' ' && id->GetModuleItem() && id->GetModuleItem()->GetId())
            id = id->GetModuleItem()->GetId();
        if (!id || !member || member == this || !id->Name() || members->GetItem(id->Name())) continue;
        if (!id->IsInst() && !id->IsModportId() && !id->IsBlockId()) continue;
        const MapItem *recorded = _member_constraints ? _member_constraints->GetItem(item->Key()) : nullptr;
        TypeRange *range =
            member->CreateTypeRange(recorded ? static_cast<const VeriConstraint *>(recorded->Value()) : nullptr, flag);
        if (range) members->Insert(Strings::dup(id->Name()), range);
    }
    const VeriIdDef *owner_id = _scope->Owner();
    const unsigned kind = IsModportValue() ? TYPE_RANGE_MODPORT
                          : owner_id && owner_id->IsBlockId() ? TYPE_RANGE_BLOCK
                                                              : TYPE_RANGE_INTERFACE;
    const unsigned direction = flag ? 0 : 3;
    char *name = nullptr;
    if (IsModportValue() && owner_id && owner_id->Name() && interface_id->Name()) {
        // The modport's name and the interface's, one after the other.
        const size_t first = strlen(owner_id->Name()), second = strlen(interface_id->Name());
        name = Strings::allocate((unsigned)(first + second + 1));
        memcpy(name, owner_id->Name(), first + 1);
        memcpy(name + first + 1, interface_id->Name(), second + 1);
    } else {
        name = Strings::dup(owner_id && owner_id->Name() ? owner_id->Name() : interface_id->Name());
    }
    TypeRange *type = new TypeRangeStruct(members, kind, direction, name);
    Strings::free(name);
    return constraint ? WrapInArrayLevels(type, constraint, direction) : type;
}

void VeriScopeValue::InstallOnIds(unsigned copy, unsigned extra)
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Key()));
        VeriValue *member = static_cast<VeriValue *>(const_cast<void *>(item->Value()));
        if (!id) continue;
        VeriValue *owner = member && member->GetOwnerValue() == this ? member->SetOwnerValue(nullptr) : nullptr;
        VeriValue *installed = member ? member->CopyWithOwner(nullptr) : nullptr;
        if (owner) member->SetOwnerValue(owner);
        // An id that had no value gets none back.
        const VeriValue *held = id->GetElaboratedValue();
        if (installed && installed->GetScopeFlag() && held && held->GetScopeFlag()) {
            delete installed;
            installed = nullptr;
        }
        id->AssignValue(installed);
    }
    if (_child_value) _child_value->InstallOnIds(copy, extra);
}

VeriIdDef *VeriScopeValue::GetOwnerIdOfValue(const VeriValue *value) const
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next())
        if (item->Value() == value) return static_cast<VeriIdDef *>(item->Key());
    return nullptr;
}

VeriValue *VeriScopeValue::SetOwnerValue(VeriValue *owner)
{
    VeriValue *old = _owner_value;
    _owner_value = owner;
    return old;
}

void VeriScopeValue::RemoveMember(const VeriValue *member)
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next())
        if (item->Value() == member) iter.SetValue(nullptr);
    if (_child_value == member) _child_value = nullptr;
}

VeriValue *VeriScopeValue::SetChildValue(VeriValue *child)
{
    VeriValue *old = _child_value;
    _child_value = child;
    return old;
}

unsigned VeriScopeValue::NumOfElements() const { return _values ? _values->Size() : 0; }

VeriValue *VeriScopeValue::GetElementAt(unsigned i) const
{
    return _values && i < _values->Size() ? static_cast<VeriValue *>(_values->GetValueAt(i)) : nullptr;
}

VeriValue *VeriScopeValue::SetElement(unsigned i, VeriValue *value)
{
    DRAVIK_ASSERT(_values && i < _values->Size());
    if (!_values || i >= _values->Size()) {
        delete value;
        return nullptr;
    }
    // By position in constant time: the entry of the key at i takes the value in place.
    const void *key = _values->GetKeyAt(i);
    VeriValue *old = static_cast<VeriValue *>(_values->GetValueAt(i));
    _values->Insert(key, value, 1);
    if (value && !IsModportValue()) value->SetOwnerValue(this);
    if (old && old->GetOwnerValue() == this) old->SetOwnerValue(nullptr);
    return old;
}

void VeriScopeValue::AppendNets(Array *nets) const
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriValue *member = static_cast<const VeriValue *>(item->Value());
        if (member) member->AppendNets(nets);
    }
}

void VeriScopeValue::SetNetLocations(LineFileWord linefile)
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (member) member->SetNetLocations(linefile);
    }
}

VeriIdDef *VeriScopeValue::GetScopeModule() const { return _scope ? _scope->GetContainingModule() : nullptr; }

void VeriScopeValue::CopyTail(VeriScopeValue *copy, Map *copy_map) const
{
    MapIterator iter;
    for (iter.First(_param_values); MapItem *item = iter.Item(); iter.Next()) {
        if (!copy->_param_values) copy->_param_values = new Map(POINTER_HASH);
        copy->_param_values->Insert(item->Key(), item->Value());
    }
    for (iter.First(_member_constraints); MapItem *item = iter.Item(); iter.Next()) {
        const VeriConstraint *c = static_cast<const VeriConstraint *>(item->Value());
        if (!copy->_member_constraints) copy->_member_constraints = new Map(POINTER_HASH);
        copy->_member_constraints->Insert(item->Key(), c ? c->CopyResolved(copy_map) : nullptr);
    }
    if (_hidden_ids) copy->_hidden_ids = new Set(*_hidden_ids);
    if (_ref_members) copy->_ref_members = new Map(*_ref_members);
    if (_ref_constraints) copy->_ref_constraints = new Map(*_ref_constraints);
    copy->_scope_flags |= _scope_flags & 1;
}

VeriValue *VeriScopeValue::CopyWithOwner(Map *copy_map) const
{
    if (_owner_value) {
        // A member is copied together with its owner; the result is the counterpart.
        VeriValue *owner_copy = _owner_value->CopyWithOwner(copy_map);
        DRAVIK_ASSERT(owner_copy);
        if (!owner_copy) return nullptr;
        VeriValue *copied_val = _owner_value->IsGenerateForValue()
                                    ? owner_copy->GetIterationValue(_owner_value->GetIterationIndexOfValue(this))
                                    : owner_copy->GetValue(_owner_value->GetOwnerIdOfValue(this));
        DRAVIK_ASSERT(copied_val);
        if (!copied_val) delete owner_copy;
        return copied_val;
    }
    VeriScopeValue *copy = new VeriScopeValue(_scope);
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        VeriValue *member_copy = nullptr;
        if (member) {
            VeriValue *owner = member->GetOwnerValue() == this ? member->SetOwnerValue(nullptr) : nullptr;
            member_copy = member->CopyWithOwner(copy_map);
            if (owner) member->SetOwnerValue(owner);
        }
        copy->StoreMember(static_cast<VeriIdDef *>(item->Key()), member_copy);
    }
    CopyTail(copy, copy_map);
    if (_child_value) copy->_child_value = _child_value->CopyWithOwner(copy_map);
    // A modport member views the copy: its owner, and the copy's members for its items.
    for (iter.First(copy->_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriValue *member = static_cast<VeriValue *>(const_cast<void *>(item->Value()));
        if (member && member->IsModportValue() && !member->GetOwnerValue()) static_cast<VeriModportValue *>(member)->RebindTo(copy);
    }
    return copy;
}

// ---- VeriModportValue ----

VeriModportValue::VeriModportValue(VeriScope *scope, VeriValue *owner) : VeriScopeValue(scope) { _owner_value = owner; }

VeriModportValue::~VeriModportValue()
{
    if (_owner_value) _owner_value->RemoveMember(this);
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (!member || !id || !id->IsNamedPort()) continue;
        if (member->GetOwnerValue() == this) member->SetOwnerValue(nullptr);
        delete member;
    }
    delete _values;
    _values = nullptr;
    VeriValue *owner = _owner_value;
    _owner_value = nullptr;
    delete owner;
}

void VeriModportValue::SetValue(VeriIdDef *id, VeriValue *value)
{
    if (!id) {
        delete value;
        return;
    }
    if (!_values) _values = new Map(POINTER_HASH);
    MapItem *item = _values->GetItem(id);
    VeriValue *old = item ? static_cast<VeriValue *>(item->Value()) : nullptr;
    _values->Insert(id, value, 1);
    if (old && old != value && id->IsNamedPort()) {
        if (old->GetOwnerValue() == this) old->SetOwnerValue(nullptr);
        delete old;
    }
}

VeriValue *VeriModportValue::CopyWithOwner(Map *copy_map) const
{
    if (_owner_value) return VeriScopeValue::CopyWithOwner(copy_map);
    VeriModportValue *copy = new VeriModportValue(_scope, nullptr);
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(item->Key());
        const VeriValue *member = static_cast<const VeriValue *>(item->Value());
        copy->SetValue(id, member && id->IsNamedPort() ? member->CopyWithOwner(copy_map) : nullptr);
    }
    CopyTail(copy, copy_map);
    return copy;
}

void VeriModportValue::RebindTo(VeriScopeValue *interface_value)
{
    _owner_value = interface_value;
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        if (!id || id->IsNamedPort() || item->Value()) continue;
        const VeriIdDef *named = id->GetActualId() ? id->GetActualId() : id;
        iter.SetValue(interface_value->GetValue(named));
    }
}

char *VeriModportValue::CreateHierName() const
{
    VeriIdDef *owner_id = _scope ? _scope->Owner() : nullptr;
    char *outer = _owner_value && owner_id ? _owner_value->CreateHierName() : nullptr;
    if (!outer) return nullptr;
    char *name = Strings::concat(outer, "_", owner_id->Name());
    Strings::free(outer);
    return name;
}

// The members of a modport are the interface's: its view installs nothing of its own but the
// child value.
void VeriModportValue::InstallOnIds(unsigned copy, unsigned extra)
{
    if (_child_value) _child_value->InstallOnIds(copy, extra);
}

// ---- VeriGenerateForValue ----

VeriGenerateForValue::VeriGenerateForValue(VeriIdDef *genvar)
    : _indices(new Array(2)), _values(new Array(2)), _genvar(genvar), _owner_value(nullptr), _cursor(0)
{
}

VeriGenerateForValue::~VeriGenerateForValue()
{
    if (_owner_value) _owner_value->RemoveMember(this);
    delete _indices;
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (iteration && iteration->GetOwnerValue() == this) iteration->SetOwnerValue(nullptr);
        delete iteration;
    }
    delete _values;
    _genvar = nullptr;
    VeriValue *owner = _owner_value;
    _owner_value = nullptr;
    delete owner;
}

void VeriGenerateForValue::AddIteration(int index, VeriValue *value)
{
    _indices->InsertLast(reinterpret_cast<void *>((intptr_t)index));
    _values->InsertLast(value);
    if (value && !value->IsModportValue()) value->SetOwnerValue(this);
}

VeriValue *VeriGenerateForValue::GetIterationValue(int index) const
{
    for (unsigned i = 0; i < _indices->Size(); i++)
        if ((int)(intptr_t)_indices->At(i) == index) return static_cast<VeriValue *>(_values->At(i));
    return nullptr;
}

int VeriGenerateForValue::GetIterationIndexOfValue(const VeriValue *value) const
{
    for (unsigned i = 0; i < _values->Size(); i++)
        if (_values->At(i) == value) return (int)(intptr_t)_indices->At(i);
    return 0;
}

VeriValue *VeriGenerateForValue::SetOwnerValue(VeriValue *owner)
{
    VeriValue *old = _owner_value;
    _owner_value = owner;
    return old;
}

void VeriGenerateForValue::RemoveMember(const VeriValue *member)
{
    for (unsigned i = 0; i < _values->Size(); i++)
        if (_values->At(i) == member) _values->Insert(i, nullptr);
}

VeriValue *VeriGenerateForValue::GetElementAt(unsigned i) const
{
    return i < _values->Size() ? static_cast<VeriValue *>(_values->At(i)) : nullptr;
}

VeriValue *VeriGenerateForValue::SetElement(unsigned i, VeriValue *value)
{
    DRAVIK_ASSERT(i < _values->Size());
    if (i >= _values->Size()) {
        delete value;
        return nullptr;
    }
    VeriValue *old = static_cast<VeriValue *>(_values->At(i));
    _values->Insert(i, value);
    if (value && !value->IsModportValue()) value->SetOwnerValue(this);
    if (old && old->GetOwnerValue() == this) old->SetOwnerValue(nullptr);
    return old;
}

void VeriGenerateForValue::AppendNets(Array *nets) const
{
    for (unsigned i = 0; i < _values->Size(); i++) {
        const VeriValue *iteration = static_cast<const VeriValue *>(_values->At(i));
        if (iteration) iteration->AppendNets(nets);
    }
}

void VeriGenerateForValue::SetNetLocations(LineFileWord linefile)
{
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (iteration) iteration->SetNetLocations(linefile);
    }
}

VeriValue *VeriGenerateForValue::CopyWithOwner(Map *copy_map) const
{
    if (_owner_value) {
        VeriValue *owner_copy = _owner_value->CopyWithOwner(copy_map);
        DRAVIK_ASSERT(owner_copy);
        if (!owner_copy) return nullptr;
        VeriValue *copied_val = owner_copy->GetValue(_owner_value->GetOwnerIdOfValue(this));
        DRAVIK_ASSERT(copied_val);
        if (!copied_val) delete owner_copy;
        return copied_val;
    }
    VeriGenerateForValue *copy = new VeriGenerateForValue(_genvar);
    copy->_cursor = _cursor;
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        VeriValue *iteration_copy = nullptr;
        if (iteration) {
            VeriValue *owner = iteration->GetOwnerValue() == this ? iteration->SetOwnerValue(nullptr) : nullptr;
            iteration_copy = iteration->CopyWithOwner(copy_map);
            if (owner) iteration->SetOwnerValue(owner);
        }
        copy->AddIteration((int)(intptr_t)_indices->At(i), iteration_copy);
    }
    return copy;
}

char *VeriGenerateForValue::CreateHierName() const { return _owner_value ? _owner_value->CreateHierName() : nullptr; }

void VeriGenerateForValue::InstallOnIds(unsigned copy, unsigned extra)
{
    const unsigned position = _cursor ? _cursor - 1 : 0;
    VeriValue *iteration = position < _values->Size() ? static_cast<VeriValue *>(_values->At(position)) : nullptr;
    if (iteration) iteration->InstallOnIds(copy, extra);
}

VeriConstraint *VeriGenerateForValue::CreateConstraint() const
{
    if (!_indices->Size() || !_values->Size()) return nullptr;
    Array *elements = new Array(_values->Size());
    for (unsigned i = 0; i < _values->Size(); i++) {
        const VeriValue *iteration = static_cast<const VeriValue *>(_values->At(i));
        elements->InsertLast(iteration ? iteration->CreateConstraint() : nullptr);
    }
    const VeriValue *first_iteration = static_cast<const VeriValue *>(_values->At(0));
    VeriConstraint *first = first_iteration ? first_iteration->CreateConstraint() : nullptr;
    const int left = (int)(intptr_t)_indices->At(0), right = (int)(intptr_t)_indices->At(_indices->Size() - 1);
    // Iterations of different shapes (interfaces of other parameter values) are kept each.
    unsigned differ = 0;
    for (unsigned i = 0; first && first->IsRecordConstraint() && i < elements->Size() && !differ; i++) {
        const VeriConstraint *element = static_cast<const VeriConstraint *>(elements->At(i));
        differ = !element || !element->IsCompatible(first);
    }
    if (differ) {
        delete first;
        return new VeriInstanceArrayConstraint(new VeriRangeConstraint(left, right), elements);
    }
    for (unsigned i = 0; i < elements->Size(); i++) delete static_cast<VeriConstraint *>(elements->At(i));
    delete elements;
    return new VeriArrayConstraint(new VeriRangeConstraint(left, right), first);
}

TypeRange *VeriGenerateForValue::CreateTypeRange(const VeriConstraint *constraint, unsigned flag) const
{
    VeriConstraint *made = nullptr;
    if (!constraint) {
        // An array over the iteration indices.
        const int left = _indices->Size() ? (int)(intptr_t)_indices->At(0) : 0;
        const int right = _indices->Size() ? (int)(intptr_t)_indices->At(_indices->Size() - 1)
                                           : (int)_values->Size() - 1;
        made = new VeriArrayConstraint(new VeriRangeConstraint(left, right), new VeriScalarTypeConstraint(VERI_REG));
        constraint = made;
    }
    TypeRange *type = nullptr;
    for (unsigned i = 0; i < _values->Size() && !type; i++) {
        const VeriValue *iteration = static_cast<const VeriValue *>(_values->At(i));
        if (iteration) type = iteration->CreateTypeRange(constraint, flag);
    }
    delete made;
    return type;
}

void VeriGenerateForValue::InstallNextIteration()
{
    if (_cursor >= _values->Size()) return;
    VeriValue *iteration = static_cast<VeriValue *>(_values->At(_cursor++));
    if (iteration) iteration->InstallOnIds(1, 0);
}

void VeriGenerateForValue::AppendTo(Array *values)
{
    for (unsigned i = 0; values && i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (iteration) iteration->AppendTo(values);
    }
}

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

DRAVIK_FORWARD_TO(VeriAccessValue, _value)
DRAVIK_FORWARD_TO(VeriMinTypMaxVal, _typ)
#undef DRAVIK_FORWARD_TO

VeriValue *VeriAccessValue::Copy() const
{
    DRAVIK_ASSERT(_value);
    return new VeriAccessValue(_value);
}

VeriValue *VeriAccessValue::Duplicate() const { return _value ? _value->Duplicate() : new VeriAccessValue(nullptr); }

VeriValue *VeriAccessValue::CreateAccessValue() { return new VeriAccessValue(_value); }

unsigned VeriAccessValue::ReplaceXZWithZero(const VeriConstraint *constraint)
{
    return _value ? _value->ReplaceXZWithZero(constraint) : 0;
}

Array *VeriAccessValue::GetNets() const { return _value && _value->IsNonConst() ? _value->GetNets() : nullptr; }
unsigned VeriAccessValue::IsReal() const { return _value ? _value->IsReal() : 0; }
unsigned VeriAccessValue::IsNonConst() const { return _value ? _value->IsNonConst() : 0; }
unsigned VeriAccessValue::IsScopeValue() const { return _value ? _value->IsScopeValue() : 0; }
unsigned VeriAccessValue::IsGenerateForValue() const { return _value ? _value->IsGenerateForValue() : 0; }
unsigned VeriAccessValue::IsModportValue() const { return _value ? _value->IsModportValue() : 0; }
unsigned VeriAccessValue::IsCompositeValue() const { return _value ? _value->IsCompositeValue() : 0; }
unsigned VeriAccessValue::IsMinTypMax() const { return _value ? _value->IsMinTypMax() : 0; }

// ---- VeriMinTypMaxVal ----

VeriMinTypMaxVal::~VeriMinTypMaxVal()
{
    delete _min;
    delete _typ;
    delete _max;
}

VeriValue *VeriMinTypMaxVal::Copy() const
{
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
    unsigned count = 0;
    if (_min) count += _min->ReplaceXZWithZero(constraint);
    if (_typ) count += _typ->ReplaceXZWithZero(constraint);
    if (_max) count += _max->ReplaceXZWithZero(constraint);
    return count;
}

Array *VeriMinTypMaxVal::GetNets() const { return _typ ? _typ->GetNets() : nullptr; }
unsigned VeriMinTypMaxVal::IsAllX() const { return _typ ? _typ->IsAllX() : 0; }
