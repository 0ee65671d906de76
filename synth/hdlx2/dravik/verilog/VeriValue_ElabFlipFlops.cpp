// Flip-flop inference on net values: the value a clocked process computes for an
// identifier becomes the outputs of flip-flops on the process clock, bit by bit (or as one
// word-level register under db_infer_wide_operators).
#include "Array.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "VeriElab_Fsm.h"
#include "VeriValue_Elab.h"

namespace {

Net *BitOf(const VeriValue *value, unsigned bit)
{
    return value && bit < value->Size() ? value->GetNet(bit) : nullptr;
}

unsigned IsFlipFlopOutput(const Net *net)
{
    const PortRef *ref = net ? net->DriverRef() : nullptr;
    const unsigned type = ref && ref->GetInst() ? ref->GetInst()->Type() : 0;
    return type == PRIM_DFF || type == OPER_WIDE_DFF;
}

// Whether one word-level register can take the whole value: no held bit, and the other
// value either equal to the own value everywhere or nowhere.
unsigned WideForm(const VeriNonConstVal *value, const VeriValue *own, const VeriValue *other)
{
    if (!RuntimeVariables::GetInt("db_infer_wide_operators") || value->Size() < 2 || value->IsOnehot()) return 0;
    unsigned equal = 0, differ = 0;
    for (unsigned bit = 0; bit < value->Size(); bit++) {
        Net *d = value->GetNet(bit), *a = BitOf(own, bit), *b = BitOf(other, bit);
        if (!d) continue;
        if (d == a && d == b) return 0;
        if (a == b) equal = 1;
        else differ = 1;
    }
    return !(equal && differ);
}

} // namespace

void VeriNonConstVal::CreateFlipFlops(Net *clock, const VeriValue *own, const VeriValue *other, const VeriTreeNode *from)
{
    DRAVIK_ASSERT(from);
    Netlist *netlist = PresentNetlist();
    if (!_nets || !clock || !netlist || !from) return;
    const unsigned size = Size();
    const LineFileWord at = from->Linefile();
    if (WideForm(this, own, other)) {
        Array data(size), values(size), conditions(size), outputs(size);
        for (unsigned i = 0; i < size; i++) {
            data.InsertLast(_nets->At(i));
            values.InsertLast(X());
            conditions.InsertLast(Gnd());
        }
        Instance *inst = netlist->AddWideDff(&data, &values, &conditions, clock, &outputs, at);
        if (inst) inst->SetRegisterName(BitOf(own, 0), nullptr);
        for (unsigned i = 0; i < size && i < outputs.Size(); i++) _nets->Insert(i, outputs.At(i));
        return;
    }
    // The flip-flops of a state register encoded one-hot are the states of its state machine.
    Fsm *fsm = nullptr;
    unsigned fsm_vetoed = 0;
    for (unsigned bit = 0; bit < size; bit++) {
        const unsigned pos = size - 1 - bit;
        Net *d = static_cast<Net *>(_nets->At(pos));
        Net *a = BitOf(own, bit), *b = BitOf(other, bit);
        if (!d || (d == a && d == b)) continue;
        if (a && !a->IsUserDeclared() && IsFlipFlopOutput(a)) {
            from->Error("signal clocked multiple times is not synthesizable");
            continue;
        }
        Net *q = netlist->Dff(d, clock, X(), Gnd(), at);
        if (!q) {
            MessagePrinter::Emit(MESSAGE_PROGRAM_ERROR, nullptr, at, "%s", "a flip-flop without output net");
            _nets->Insert(pos, nullptr);
            continue;
        }
        if (Instance *inst = q->Driver()) inst->SetRegisterName(a, nullptr);
        if (IsOnehot() && a) elab_fsm::RecordStateRegister(netlist, a, q->Driver(), &fsm, &fsm_vetoed);
        _nets->Insert(pos, q);
    }
}
