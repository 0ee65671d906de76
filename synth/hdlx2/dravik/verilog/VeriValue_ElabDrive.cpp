// Driving the declared nets of a target from a computed value: latches where a bit's new
// value depends on the bit itself, tri-state drivers where a path yields Z, wired nets
// joined by their reduction, every other bit connected.
#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "Primitives.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "VeriElab_Util.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "VeriValue_Elab.h"

namespace {

// Values up to this many bits are checked for shared logic without a table.
constexpr unsigned kScannedBits = 64;
// Z cells up to this many are looked at before a search for a path that yields Z.
constexpr unsigned kScannedZCells = 16;

// Whether some source bit's logic is shared with another bit (then the drive-condition
// extraction rebuilds what it changes instead of editing it in place).
unsigned SharesLogic(const VeriNonConstVal *source)
{
    if (source->GetFlagBit2()) return 1;
    // A narrow value's traced nets are compared in a list, a wide one's in a table.
    const unsigned size = source->Size();
    const unsigned scan = size <= kScannedBits;
    const Net *listed[kScannedBits];
    unsigned num_listed = 0;
    Set seen(POINTER_HASH, scan ? 2 : size + 1);
    for (unsigned i = 0; i < size; i++) {
        const Net *net = static_cast<const Net *>(source->GetNets()->At(i));
        if (!net) continue;
        // The trace goes on from buffers only.
        const Instance *driver = net->Driver();
        const unsigned type = driver ? driver->Type() : 0;
        const Net *traced = net;
        if (type == PRIM_BUF || type == OPER_WIDE_BUFFER) {
            Set visited(POINTER_HASH, 4);
            traced = net->TraceThroughBuffers(&visited);
            if (!traced) traced = net;
        }
        if (VeriNode::IsConstantNet(traced)) continue;
        if (!scan) {
            if (!seen.Insert(traced)) return 1;
            continue;
        }
        for (unsigned k = 0; k < num_listed; k++)
            if (listed[k] == traced) return 1;
        listed[num_listed++] = traced;
    }
    return 0;
}

// Whether a Z can reach the net through its driver: logic gates and arithmetic, comparison,
// reduction and shift operators make X of a Z, so a search from a net they drive ends there.
unsigned MayPassZ(const Net *net)
{
    const Instance *driver = net->Driver();
    if (!driver) return 0;
    switch (driver->Type()) {
    case PRIM_INV: case PRIM_AND: case PRIM_NAND: case PRIM_OR: case PRIM_NOR: case PRIM_XOR: case PRIM_XNOR:
    case OPER_ADDER: case OPER_MINUS: case OPER_MULT: case OPER_LESS_THAN: case OPER_EQUAL:
    case OPER_REDUCE_AND: case OPER_REDUCE_OR: case OPER_REDUCE_XOR: case OPER_REDUCE_NAND: case OPER_REDUCE_NOR:
    case OPER_REDUCE_XNOR: case OPER_SHIFT_LEFT: case OPER_SHIFT_RIGHT: return 0;
    default: return 1;
    }
}

// Whether a search through data paths could meet a Z: it meets one at a net a Z cell drives,
// reached as an input of a cell it passes (the net is read) or as the net it starts from.
// Beyond a few Z cells the search itself answers.
unsigned MayMeetZ(const Net *start)
{
    if (start->IsZ()) return 1;
    const Set *cells = PrimZ::Get()->GetRefs();
    if (!cells) return 0;
    if (cells->Size() > kScannedZCells) return 1;
    SetIterator iter;
    for (iter.First(cells); SetItem *item = iter.Item(); iter.Next()) {
        const Net *net = static_cast<const Instance *>(item->Key())->GetOutput();
        if (net && net->NumOfPortRefs() != net->NumOfDriverRefs()) return 1;
    }
    return 0;
}

// The net that drives target from source once feedback is cut: a latch (with the warning at
// from), the asynchronous value, the data itself; null when the bit is never driven.
Net *BreakLoop(Net *target, Net *source, unsigned shared, LineFileWord linefile, const VeriTreeNode *from)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    Net *condition = nullptr, *async_value = nullptr;
    Net *data = source->ExtractAsyncSetReset(&condition, &async_value);
    if (!condition) condition = VeriNode::Gnd();
    if (!async_value) async_value = VeriNode::X();
    Net *enable = nullptr;
    if (data) {
        Map done(POINTER_HASH), results(POINTER_HASH);
        data = data->ExtractDriveCondition(target, &enable, 0, shared, &done, &results, 1);
    }
    if (!enable) enable = VeriNode::Pwr();
    Net *gnd = VeriNode::Gnd(), *pwr = VeriNode::Pwr();
    enable = enable->Simplify(&gnd, &pwr);
    condition = condition->Simplify(&gnd, &pwr);
    if (!data || !enable || !condition || (enable == VeriNode::Gnd() && condition == VeriNode::Gnd())) return nullptr;
    if (condition == VeriNode::Pwr()) return async_value;
    if (enable == VeriNode::Pwr() && condition == VeriNode::Gnd()) return data;
    Net *latch = netlist->Dlatch(data, enable, async_value, condition, linefile);
    if (Instance *inst = latch ? latch->Driver() : nullptr) inst->SetRegisterName(target, nullptr);
    if (from) from->Warning("latch inferred for net %s", target->Name() ? target->Name() : "");
    return latch;
}

// Z and pulls give way to every other driver.
unsigned IsYielding(unsigned type) { return type == PRIM_Z || type == PRIM_PULLUP || type == PRIM_PULLDOWN; }

// How a net is driven, for the test of a second driver on a plain net.
enum DriveKind : unsigned { DRIVE_NONE = 0, DRIVE_WEAK = 1, DRIVE_STRONG = 2, DRIVE_OPAQUE = 3 };

// DRIVE_WEAK: only drivers that may coexist (tri-state drivers, switches; Z and pulls
// count as no driver);
// DRIVE_STRONG: logic, a constant or an input port; DRIVE_OPAQUE: an instance of a unit,
// whose drive is not known here. The strongest kind of the net's wired ring is the answer;
// *driver is a driver instance of that kind when there is one, *driven_net its net.
unsigned RingDriveKind(const Net *net, const Instance **driver, const Net **driven_net = nullptr)
{
    unsigned kind = DRIVE_NONE;
    const Net *member = net;
    do {
        const Instance *inst = member->Driver();
        unsigned k = DRIVE_NONE;
        if (inst && inst->Type() == CELL_TYPE_USER) k = DRIVE_OPAQUE;
        else if (inst && (IsYielding(inst->Type()) || inst->GetAtt("strength0") || inst->GetAtt("strength1"))) k = DRIVE_NONE;
        else if (member->IsActivelyDriven()) k = DRIVE_STRONG;
        else if (inst) k = DRIVE_WEAK;
        else if (member->NumOfDriverRefs() ? member->FindPortThroughBuffers(DIR_IN, nullptr) != nullptr
                                            : member->GetPortByDir(DIR_IN) != nullptr)
            k = DRIVE_STRONG;
        if (k > kind) {
            kind = k;
            if (driver) *driver = inst;
            if (driven_net) *driven_net = member;
        }
        if (kind == DRIVE_OPAQUE) break;
        member = member->WiredNext();
    } while (member && member != net);
    return kind;
}

// Whether the present netlist may own a Z cell that RemoveZDrivers would take off (one not
// driving the shared Z net): a few Z cells in the design are looked at, more are taken to
// include one.
unsigned MayOwnRemovableZCell()
{
    const Set *cells = PrimZ::Get()->GetRefs();
    if (!cells) return 0;
    if (cells->Size() > kScannedZCells) return 1;
    SetIterator iter;
    for (iter.First(cells); SetItem *item = iter.Item(); iter.Next()) {
        const Instance *inst = static_cast<const Instance *>(item->Key());
        const Net *net = inst->GetOutput();
        if (inst->Owner() == VeriNode::PresentNetlist() && !(net && VeriNode::IsConstantNet(net))) return 1;
    }
    return 0;
}

// Takes the Z cells off the nets of the target's ring: they yield to the driver being added.
// Without a Z cell in the netlist the ring is not walked.
void RemoveZDrivers(Net *target)
{
    if (!MayOwnRemovableZCell()) return;
    Net *member = target;
    do {
        Instance *inst = member->Driver();
        if (inst && inst->Type() == PRIM_Z && inst->Owner() == VeriNode::PresentNetlist() &&
            !VeriNode::IsConstantNet(member))
            delete inst;
        member = member->WiredNext();
    } while (member && member != target);
}

// Whether no net of the ring has a driver or an input port: joining a net to it then has no
// driver conflict to check.
unsigned RingUndriven(const Net *net)
{
    const Net *member = net;
    do {
        if (member->NumOfDriverRefs() || member->GetPortByDir(DIR_IN)) return 0;
        member = member->WiredNext();
    } while (member && member != net);
    return 1;
}

// A net on no ring, with no driver, reference to a driver or port: joining it to a ring
// brings in no driver, so that ring's drive needs no test (the one ring a chain
// 'assign a0 = a1; assign a1 = a2; ...' grows is then not walked once per link).
unsigned IsBlank(const Net *net)
{
    return !net->IsWired() && !net->Driver() && !net->NumOfDriverRefs() && !net->GetPorts();
}

unsigned InSameRing(const Net *a, const Net *b)
{
    for (const Net *member = a->WiredNext(); member && member != a; member = member->WiredNext())
        if (member == b) return 1;
    return 0;
}

// Whether driving target from driven would join two drivers that cannot share a plain net
// (two strong drivers, or a strong one and a tri-state one); the conflict is reported, and
// the caller leaves the bit alone: merging would make every net joined to either side one
// wire. A Z source on a target already driven adds nothing and is dropped (*drop).
unsigned DriverConflict(Net *target, Net *driven, LineFileWord linefile, unsigned *drop)
{
    *drop = 0;
    const Instance *existing = nullptr;
    const Net *existing_net = nullptr;
    const unsigned old_kind = RingDriveKind(target, &existing, &existing_net);
    if (old_kind == DRIVE_NONE || old_kind == DRIVE_OPAQUE || InSameRing(target, driven)) return 0;
    if (driven->IsZ()) {
        *drop = 1;
        return 0;
    }
    const unsigned new_kind = RingDriveKind(driven, nullptr);
    if (new_kind == DRIVE_NONE || new_kind == DRIVE_OPAQUE) return 0;
    if (old_kind == DRIVE_WEAK && new_kind == DRIVE_WEAK) return 0;
    // The same logic twice drives the same value.
    if (old_kind == DRIVE_STRONG && new_kind == DRIVE_STRONG && VeriNode::NetsMatch(existing_net, driven, 0)) return 0;
    Net carrier(nullptr, linefile);
    carrier.Error("net '%s' is constantly driven from multiple places", target->DisplayName());
    if (existing && existing->Linefile()) existing->Error("found another driver here");
    return 1;
}

Net *FreshConstant(Net *shared, LineFileWord linefile)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    if (shared == VeriNode::Gnd()) return netlist->CreateGnd(linefile);
    if (shared == VeriNode::Pwr()) return netlist->CreatePwr(linefile);
    if (shared == VeriNode::X()) return netlist->CreateX(linefile);
    return netlist->CreateZ(linefile);
}

} // namespace

void VeriNonConstVal::DriveNets(VeriValue *source, unsigned net_type, unsigned value_size, unsigned lsb_offset,
                                unsigned /*force*/, const VeriTreeNode *from)
{
    const unsigned size = Size();
    // Errors are not tested here: the unit's elaboration drops its netlist after errors of
    // its own, and errors elsewhere must not leave this netlist undriven.
    if (!_nets || lsb_offset >= size) {
        delete source;
        return;
    }
    unsigned n = value_size ? value_size : (lsb_offset ? 0 : size);
    if (lsb_offset + (unsigned long long)n > size) n = size - lsb_offset;
    VeriNonConstVal *nets = n && source ? source->ToNonConstVal() : (delete source, nullptr);
    if (!nets) return;
    nets->Resize(n);
    const unsigned wired = net_type == VERI_WAND || net_type == VERI_WOR || net_type == VERI_TRIAND || net_type == VERI_TRIOR;
    static RuntimeInt break_loops_setting("veri_break_loops");
    const unsigned break_loops = break_loops_setting.Get() != 0;
    const unsigned shared = wired ? 0 : SharesLogic(nets);
    LineFileWord linefile = from ? from->GetLinefile() : 0;
    for (unsigned i = 0; i < n; i++) {
        Net *target = static_cast<Net *>(_nets->At(size - n - lsb_offset + i));
        Net *driven = static_cast<Net *>(nets->GetNets()->At(i));
        if (!target || !driven || target == driven) continue;
        if (!linefile) linefile = driven->Linefile();
        if (wired) {
            // Wired nets collect their drivers; one reduction per net joins them at the end.
            elab_util::AddWiredDriver(target, driven, net_type == VERI_WAND || net_type == VERI_TRIAND ? VERI_WAND : VERI_WOR);
            continue;
        }
        // Feedback needs a path from the target into its source: a target that nothing reads
        // yet has none.
        const unsigned read = target->NumOfPortRefs() != target->NumOfDriverRefs();
        if (break_loops && read && !IsConstantNet(driven) && driven->DependsOn(target, nullptr, 1, nullptr)) {
            driven = BreakLoop(target, driven, shared, linefile, from);
            if (!driven) continue;
        }
        if (!IsConstantNet(driven) && MayPassZ(driven) && MayMeetZ(driven) &&
            driven->DependsOn(nullptr, nullptr, 1, nullptr)) {
            // The paths that yield Z become the enable of a tri-state driver.
            Net *enable = nullptr;
            Map done(POINTER_HASH), results(POINTER_HASH);
            Net *data = driven->ExtractDriveCondition(nullptr, &enable, 1, shared, &done, &results, 1);
            if (data && enable) driven = PresentNetlist()->Tristate(data, enable, linefile);
            else if (data) driven = data;
        }
        // A target on no ring, without references and ports (a declared net's first driver)
        // has no driver to conflict with and no Z to give way: its ring walks are left out.
        const unsigned alone = !target->IsWired() && !target->NumOfPortRefs() && !target->GetPorts();
        // A blank source has no driver to conflict with the target's, and its join needs no
        // test of the ring's drivers either.
        const unsigned blank = IsBlank(driven);
        unsigned drop = 0;
        if (!alone && !blank && (DriverConflict(target, driven, linefile, &drop) || drop)) continue;
        // A shared constant net joined to a target joins every target driven by that
        // constant: a Z (to which tri-state drivers may be added later) and a constant
        // beside another driver get a constant cell of their own. A Z already on the target
        // yields to any other driver.
        if (driven == Z()) {
            driven = PresentNetlist()->CreateZ(linefile);
        } else if (!alone) {
            RemoveZDrivers(target);
            if (IsConstantNet(driven) && RingDriveKind(target, nullptr) != DRIVE_NONE)
                driven = FreshConstant(driven, linefile);
        }
        Netlist *present = PresentNetlist();
        if (present && target->Owner() == present && driven->Owner() == present && !present->GetAtt(" package") &&
            (alone || blank || RingUndriven(target)))
            target->Merge(driven, 0);
        else
            ConnectNets(target, driven, linefile);
    }
    delete nets;
}
