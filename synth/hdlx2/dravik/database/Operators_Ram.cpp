// Merging RAM port instances: two write ports of one address become one port, and two read
// ports that one multiplexer chooses between become one read of a multiplexed address.
#include "Operators.h"

#include "Array.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"
#include "Set.h"

unsigned OperRamPort::MergeEquivalentInsts(Instance *inst1, Instance *inst2) const
{
    if (!inst1 || !inst2 || inst1 == inst2) return 0;
    if (!IsRead()) return MergeWritePorts(inst1, inst2);
    if (Operator::MergeEquivalentInsts(inst1, inst2)) return 1;
    return MergeMultiplexedReads(inst1, inst2);
}

unsigned OperRamPort::MergeWritePorts(Instance *inst1, Instance *inst2) const
{
    DRAVIK_ASSERT(inst1->View() == this);
    if (inst1->View() != this || inst2->View() != this) return 0;
    Netlist *owner = inst1->Owner();
    DRAVIK_ASSERT(owner && "container");
    if (!owner) return 0;
    Net *ram = inst1->GetOutput();
    if (!ram || !ram->IsRamNet() || inst2->GetOutput() != ram) return 0;
    if (inst1->GetClockNet() != inst2->GetClockNet()) return 0;
    for (unsigned i = 0; i < _address_size; i++) {
        if (inst1->GetInput1Bit(i) != inst2->GetInput1Bit(i)) return 0;
    }
    if (inst1->IsRamWritePortImmediateUpdate() != inst2->IsRamWritePortImmediateUpdate()) return 0;
    Net *enable1 = inst1->GetControl(), *enable2 = inst2->GetControl();
    if (!enable1 || !enable2) return 0;
    Array data1(_data_size), data2(_data_size);
    unsigned same_data = 1;
    for (unsigned i = 0; i < _data_size; i++) {
        Net *a = inst1->GetInput2Net(i), *b = inst2->GetInput2Net(i);
        if (!a || !b) return 0;
        data1.InsertLast(a);
        data2.InsertLast(b);
        if (a != b) same_data = 0;
    }
    inst1->CopyAtts(inst2);
    delete inst2;
    LineFileWord loc = inst1->Linefile();
    if (enable1 != enable2) {
        inst1->Disconnect(GetControl());
        inst1->Connect(GetControl(), owner->Or(enable1, enable2, loc));
    }
    if (!same_data) {
        // When both write, the second one's data wins.
        for (unsigned i = 0; i < _data_size; i++) {
            Net *chosen = owner->Mux(static_cast<Net *>(data1.At(i)), static_cast<Net *>(data2.At(i)), enable2, loc);
            inst1->Disconnect(GetInput2Bit(i));
            inst1->Connect(GetInput2Bit(i), chosen);
        }
    }
    return 1;
}

namespace {

// The instance that reads a net besides its driver, when the net has exactly two references
// and no netlist port.
Instance *OtherReader(const Net *net, const Instance *driver)
{
    if (!net || net->NumOfPorts() || net->NumOfPortRefs() != 2) return nullptr;
    NetRefIterator iter;
    for (iter.First(net->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        PortRef *ref = static_cast<PortRef *>(item->Key());
        if (ref->GetInst() != driver && ref->IsInput()) return ref->GetInst();
    }
    return nullptr;
}

} // namespace

unsigned OperRamPort::MergeMultiplexedReads(Instance *inst1, Instance *inst2) const
{
    DRAVIK_ASSERT(inst1->View() == this);
    if (inst1->View() != this || inst2->View() != this) return 0;
    Netlist *owner = inst1->Owner();
    Net *ram = inst1->GetCinNet();
    if (!owner || !ram || inst2->GetCinNet() != ram) return 0;
    // The enables are not part of the multiplexer: only reads of one enable merge.
    if (inst1->GetControl() != inst2->GetControl()) return 0;
    Net *select = nullptr;
    Instance *wide = nullptr;
    int first_side = -1;  // inst1 feeds the multiplexer's first data input (1) or not (0)
    Array muxes(_data_size), outs(_data_size), r1s(_data_size), r2s(_data_size);
    for (unsigned i = 0; i < _data_size; i++) {
        Net *r1 = inst1->GetNet(GetOutputBit(i)), *r2 = inst2->GetNet(GetOutputBit(i));
        Instance *m = OtherReader(r1, inst1);
        if (!r1 || !r2 || !m || OtherReader(r2, inst2) != m) return 0;
        unsigned type = m->Type();
        Net *a0 = nullptr, *a1 = nullptr, *out = nullptr;
        if (type == PRIM_MUX) {
            a0 = m->GetInput1();
            a1 = m->GetInput2();
            out = m->GetOutput();
        } else if (type == OPER_WIDE_MUX) {
            // A wide multiplexer goes with the merge: every bit of it must be these reads'.
            if ((wide && wide != m) || m->View()->OutputSize() != _data_size) return 0;
            wide = m;
            // The bit of the wide multiplexer that r1 feeds.
            Netlist *view = m->View();
            unsigned k = 0;
            for (k = 0; k < view->OutputSize(); k++) {
                if (m->GetNet(view->GetInput1Bit(k)) == r1 || m->GetNet(view->GetInput2Bit(k)) == r1) break;
            }
            if (k == view->OutputSize()) return 0;
            a0 = m->GetNet(view->GetInput1Bit(k));
            a1 = m->GetNet(view->GetInput2Bit(k));
            out = m->GetNet(view->GetOutputBit(k));
        } else {
            return 0;
        }
        Net *sel = m->GetControl();
        if (!select) select = sel;
        if (!sel || sel != select) return 0;
        int side = (a0 == r1 && a1 == r2) ? 1 : ((a0 == r2 && a1 == r1) ? 0 : -1);
        if (side < 0 || (first_side >= 0 && side != first_side)) return 0;
        first_side = side;
        if (out && !out->IsMergeableWith(r1)) return 0;
        muxes.InsertLast(m);
        outs.InsertLast(out);
        r1s.InsertLast(r1);
        r2s.InsertLast(r2);
    }
    DRAVIK_ASSERT(inst1->View()->Input1Size() == inst2->View()->Input1Size());
    LineFileWord loc = inst1->Linefile();
    Array address2(_address_size);
    for (unsigned b = 0; b < _address_size; b++) address2.InsertLast(inst2->GetInput1Bit(b));
    // The multiplexers go; inst1's result takes their outputs' place.
    Set deleted(POINTER_HASH, 4);
    for (unsigned i = 0; i < muxes.Size(); i++) {
        Instance *m = static_cast<Instance *>(muxes.At(i));
        if (deleted.Insert(m)) delete m;
    }
    delete inst2;
    for (unsigned i = 0; i < r2s.Size(); i++) {
        Net *r2 = static_cast<Net *>(r2s.At(i));
        if (!r2->NumOfPortRefs() && !r2->NumOfPorts()) delete r2;
        Net *out = static_cast<Net *>(outs.At(i));
        if (out) out->Merge(static_cast<Net *>(r1s.At(i)))->ResolveWired();
    }
    // The address is chosen as the data were.
    for (unsigned b = 0; b < _address_size; b++) {
        Net *mine = inst1->GetInput1Bit(b), *theirs = static_cast<Net *>(address2.At(b));
        Net *chosen = first_side ? owner->Mux(mine, theirs, select, loc) : owner->Mux(theirs, mine, select, loc);
        inst1->Disconnect(GetInput1Bit(b));
        inst1->Connect(GetInput1Bit(b), chosen);
    }
    return 1;
}
