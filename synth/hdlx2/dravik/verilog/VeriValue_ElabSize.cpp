// RTL values: resizing and minimizing, x and z of two-state types, initial values of
// declared nets, and the connection of values to instance ports.
#include <cstring>

#include "Array.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstraint.h"
#include "VeriId.h"
#include "VeriUtil_Stat.h"
#include "VeriValue_Elab.h"
#include "VeriValue_Util.h"

using namespace rtl_value;

namespace {

unsigned KeepStringLiterals() { return RuntimeVariables::GetInt("veri_do_not_resize_string_literals"); }

// Keeps the last n elements of the Array, or puts n - Size copies of fill in front.
Array *ResizedNets(const Array *nets, unsigned n, Net *fill)
{
    const unsigned size = nets->Size();
    Array *result = new Array(n);
    if (n <= size) {
        for (unsigned i = size - n; i < size; i++) result->InsertLast(nets->At(i));
        return result;
    }
    for (unsigned i = size; i < n; i++) result->InsertLast(fill);
    result->Append(nets);
    return result;
}

// The length of the leading run that Minimize drops: unsigned, the 0 bits; signed, the
// bits after the first that repeat it; one stays before an x or z, and one bit is left.
// same(i, j): bits i and j are one; zero(i): bit i is 0; xz(i): bit i is x or z.
template <class Same, class Zero, class XZ>
unsigned MinimizeCount(unsigned size, unsigned is_signed, Same same, Zero zero, XZ xz)
{
    if (!size) return 0;
    unsigned count = 0;
    if (is_signed) {
        while (1 + count < size && same(1 + count, 0)) count++;
    } else {
        while (count < size && zero(count)) count++;
    }
    const unsigned next = is_signed ? 1 + count : count;
    if (count && next < size && xz(next)) count--;
    if (count >= size) count = size - 1;
    return count;
}

} // namespace

// ---- Resize ----

void VeriNonConstVal::Resize(unsigned n)
{
    const unsigned unsized = IsUnsized(), unbased = IsUnbasedUnsized();
    _flags &= ~(unsigned)(UNSIZED | UNBASED_UNSIZED);
    const unsigned size = Size();
    // Beyond the widest vector (2^min(veri_max_array_size, 31) bits) the value is left as it
    // is; the caller reports the size.
    if (!_nets || !n || n == size || IsOnehot() || IsFixedSize() || n > BitStrings::WidthLimit()) return;
    Net *fill = Gnd();
    if (n > size) {
        Net *msb = size ? static_cast<Net *>(_nets->At(0)) : Gnd();
        if (unbased || IsSigned() || (unsized && IsXOrZNet(msb) && n > 32)) fill = msb;
    }
    SetNets(ResizedNets(_nets, n, fill));
}

void VeriConstValue::Resize(unsigned n)
{
    const unsigned size = Size();
    if (!n || !_bits || !size || size == n || n > BitStrings::WidthLimit()) return;
    if (IsString() && n > size && KeepStringLiterals()) return;
    const unsigned unsized = (_flags & UNSIZED) != 0, unbased = (_flags & UNBASED_UNSIZED) != 0;
    _flags &= ~(unsigned)(UNSIZED | UNBASED_UNSIZED);
    char *bits = Strings::allocate(n);
    if (n < size) {
        std::memcpy(bits, _bits + (size - n), n);
    } else {
        const char first = _bits[0];
        const char fill = unbased || IsSigned() || (unsized && (first == 'x' || first == 'z') && n > 32) ? first : '0';
        std::memset(bits, fill, n - size);
        std::memcpy(bits + (n - size), _bits, size);
    }
    bits[n] = 0;
    SetBits(bits);
}

void VeriIntValue::Resize(unsigned n)
{
    if (!n || n >= 32) return;
    const uint32_t mask = ~(uint32_t)0 << n;
    _value = (int)(_value < 0 ? (uint32_t)_value | mask : (uint32_t)_value & ~mask);
}

// ---- Minimize ----

void VeriConstValue::Minimize()
{
    if (!_bits || (IsString() && KeepStringLiterals())) return;
    const unsigned size = Size();
    const unsigned count = MinimizeCount(
        size, IsSigned(), [this](unsigned i, unsigned j) { return _bits[i] == _bits[j]; },
        [this](unsigned i) { return _bits[i] == '0'; }, [this](unsigned i) { return _bits[i] == 'x' || _bits[i] == 'z'; });
    if (!count) return;
    SetBits(Strings::dup(_bits + count));
}

void VeriNonConstVal::Minimize()
{
    const unsigned size = Size();
    if (!size) return;
    const unsigned count = MinimizeCount(
        size, IsSigned(), [this](unsigned i, unsigned j) { return _nets->At(i) == _nets->At(j); },
        [this](unsigned i) { return _nets->At(i) == Gnd(); },
        [this](unsigned i) { return IsXOrZNet(static_cast<const Net *>(_nets->At(i))); });
    if (count) _nets->Remove(0, count);
}

// ---- ReplaceXZWithZero ----

unsigned VeriNonConstVal::ReplaceXZWithZero(const VeriConstraint *constraint)
{
    return constraint && _nets ? constraint->ReplaceXZWithZero(_nets) : 0;
}

unsigned VeriConstValue::ReplaceXZWithZero(const VeriConstraint *constraint)
{
    if (!constraint || !_bits || !constraint->IsTwoState()) return 0;
    Array *nets = NetsOfBits(_bits);
    const unsigned count = constraint->ReplaceXZWithZero(nets);
    if (count) {
        DRAVIK_ASSERT(nets->Size() == Size());
        char *bits = BitsOfNets(nets, 'x');
        SetBits(bits);
    }
    delete nets;
    return count;
}

unsigned VeriCompositeValue::ReplaceXZWithZero(const VeriConstraint *constraint)
{
    if (!constraint || !_elements) return 0;
    const unsigned record = constraint->IsRecordConstraint();
    unsigned count = 0;
    for (unsigned i = 0; i < _elements->Size(); i++) {
        VeriValue *e = static_cast<VeriValue *>(_elements->At(i));
        if (!e) continue;
        count += e->ReplaceXZWithZero(record ? constraint->GetElementConstraintAt(i)
                                             : constraint->GetElementConstraint());
    }
    return count;
}

// ---- Initial values ----

void VeriNonConstVal::CheckInitialValue(const VeriValue *initial, const VeriIdDef *id, const VeriTreeNode *node)
{
    if (!initial || !Size()) return;
    if (!initial->IsConstant()) {
        if (node && id) node->Warning("ignoring non-constant initial value of '%s'", id->Name());
        return;
    }
    const unsigned size = Size();
    for (unsigned bit = 0; bit < size; bit++) {
        Net *net = GetNet(bit);
        if (!net) continue;
        const char c = BitOfNet(initial->GetNet(bit), 0);
        if (c) net->SetInitValue(c);
    }
}

void VeriMultiPortVal::CheckInitialValue(const VeriValue *initial, const VeriIdDef *id, const VeriTreeNode *node)
{
    if (!initial || !_ram_net) return;
    // A content of nets other than constants has no text a netlist could give it: reported
    // and dropped, as for a variable of bits.
    if (!initial->IsConstant()) {
        if (node && id) node->Warning("ignoring non-constant initial value of '%s'", id->Name());
        return;
    }
    _ram_net->SetInitialValue(initial->Image());
}

VeriValue *VeriNonConstVal::CreateInitialValue() const
{
    if (!Size()) return nullptr;
    Array *nets = new Array(Size());
    for (unsigned i = 0; i < _nets->Size(); i++) {
        const Net *net = static_cast<const Net *>(_nets->At(i));
        if (!net) continue;
        Net *bit = NetOfBit(net->InitValue());
        if (!bit) {
            delete nets;
            return nullptr;
        }
        nets->InsertLast(bit);
    }
    return new VeriNonConstVal(nets);
}

// The RAM's initial-value text is evaluated as an expression by expression elaboration,
// which is not built yet: no value.
VeriValue *VeriMultiPortVal::CreateInitialValue() const { return nullptr; }

// ---- Port connection ----

namespace {

// Connects the instance's port to the net: the output of a primitive drives a new net that
// is joined to the bit net.
void ConnectBit(Instance *inst, Port *port, Net *net)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    if (inst->View()->IsPrimitive() && port->GetDir() == DIR_OUT && netlist) {
        Net *fresh = netlist->AddNet(new Net(nullptr, 0));
        inst->Connect(port, fresh);
        VeriNode::ConnectNets(net, fresh, 0);
        return;
    }
    inst->Connect(port, net);
}

} // namespace

void VeriNonConstVal::ConnectPort(Instance *inst, Port *port)
{
    if (!inst || !port || !Size()) return;
    Net *lsb = static_cast<Net *>(_nets->GetLast());
    if (lsb) ConnectBit(inst, port, lsb);
}

void VeriNonConstVal::ConnectPortBus(Instance *inst, PortBus *bus)
{
    if (!Size() || !inst || !bus) return;
    if (bus->GetDir() == DIR_IN) Resize(bus->Size());
    const unsigned size = Size(), width = bus->Size();
    // Only a primitive's output takes a net of its own: the bits of another instance connect
    // to their nets directly.
    const unsigned primitive = inst->View()->IsPrimitive();
    const unsigned bits = width < size ? width : size;
    // Bit k is the net at size - 1 - k (the nets are held most significant first).
    if (primitive) {
        for (unsigned k = 0; k < bits; k++) {
            Port *port = bus->GetPortAt(width - 1 - k);
            Net *net = static_cast<Net *>(_nets->At(size - 1 - k));
            if (!port || !net) continue;
            DRAVIK_ASSERT(port->GetDir() != DIR_OUT);
            ConnectBit(inst, port, net);
        }
        return;
    }
    // The bits in runs, each connected by one call.
    constexpr unsigned RUN = 64;
    Port *ports[RUN];
    Net *nets[RUN];
    for (unsigned k = 0; k < bits;) {
        unsigned n = 0;
        for (; n < RUN && k < bits; n++, k++) {
            ports[n] = bus->GetPortAt(width - 1 - k);
            nets[n] = static_cast<Net *>(_nets->At(size - 1 - k));
        }
        inst->ConnectEach(ports, nets, n);
    }
}

void VeriIntValue::ConnectPort(Instance *inst, Port *port)
{
    if (inst && port) inst->Connect(port, _value & 1 ? Pwr() : Gnd());
}

void VeriIntValue::ConnectPortBus(Instance *inst, PortBus *bus)
{
    VeriNonConstVal *non_const = Copy()->ToNonConstVal();
    DRAVIK_ASSERT(non_const);
    if (non_const) non_const->ConnectPortBus(inst, bus);
    delete non_const;
}

#define DRAVIK_CONNECT_AS_NETS(cls)                                   \
    void cls::ConnectPort(Instance *inst, Port *port)                 \
    {                                                                 \
        VeriNonConstVal *non_const = Copy()->ToNonConstVal();         \
        if (non_const) non_const->ConnectPort(inst, port);            \
        delete non_const;                                             \
    }                                                                 \
    void cls::ConnectPortBus(Instance *inst, PortBus *bus)            \
    {                                                                 \
        VeriNonConstVal *non_const = Copy()->ToNonConstVal();         \
        if (non_const) non_const->ConnectPortBus(inst, bus);          \
        delete non_const;                                             \
    }

DRAVIK_CONNECT_AS_NETS(VeriConstValue)
DRAVIK_CONNECT_AS_NETS(VeriCompositeValue)
#undef DRAVIK_CONNECT_AS_NETS

#define DRAVIK_NO_PORT_CONNECTION(cls)                                \
    void cls::ConnectPort(Instance *, Port *) { DRAVIK_ASSERT(0 && "ConnectPort of " #cls); } \
    void cls::ConnectPortBus(Instance *, PortBus *) { DRAVIK_ASSERT(0 && "ConnectPortBus of " #cls); }

DRAVIK_NO_PORT_CONNECTION(VeriScopeValue)
DRAVIK_NO_PORT_CONNECTION(VeriGenerateForValue)
DRAVIK_NO_PORT_CONNECTION(VeriDualPortRamValue)
DRAVIK_NO_PORT_CONNECTION(VeriRangeValue)
#undef DRAVIK_NO_PORT_CONNECTION
