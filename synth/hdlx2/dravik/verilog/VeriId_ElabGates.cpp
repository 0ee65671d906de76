// Gate primitives in RTL elaboration: and, nand, or, nor, xor, xnor, buf, not and the
// tri-state buffers, single or as instance arrays. Each element takes bit k of every
// terminal; the outputs drive their targets as a continuous assignment does, so wand and
// wor targets are joined with the unit's other drivers.
#include <cstdio>

#include "Array.h"
#include "Instance.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

namespace {

enum Family { LOGIC, BUFFER, TRISTATE, UNBUILT };

Family FamilyOf(unsigned gate)
{
    switch (gate) {
    case VERI_AND:
    case VERI_NAND:
    case VERI_OR:
    case VERI_NOR:
    case VERI_XOR:
    case VERI_XNOR: return LOGIC;
    case VERI_BUF:
    case VERI_NOT: return BUFFER;
    case VERI_BUFIF0:
    case VERI_BUFIF1:
    case VERI_NOTIF0:
    case VERI_NOTIF1: return TRISTATE;
    default: return UNBUILT;
    }
}

// One element of a logic gate over its input bits: a buffer or inverter of one input, a
// two-input primitive, a reduction of more.
Net *LogicCell(Netlist *netlist, unsigned gate, const Array &bits, LineFileWord at)
{
    const unsigned inverted = gate == VERI_NAND || gate == VERI_NOR || gate == VERI_XNOR;
    Net *a = static_cast<Net *>(bits.At(0));
    if (bits.Size() == 1) return inverted ? netlist->Inv(a, at) : netlist->Buf(a, at);
    if (bits.Size() == 2) {
        Net *b = static_cast<Net *>(bits.At(1));
        switch (gate) {
        case VERI_AND: return netlist->And(a, b, at);
        case VERI_NAND: return netlist->Nand(a, b, at);
        case VERI_OR: return netlist->Or(a, b, at);
        case VERI_NOR: return netlist->Nor(a, b, at);
        case VERI_XOR: return netlist->Xor(a, b, at);
        default: return netlist->Xnor(a, b, at);
        }
    }
    Net *out = nullptr;
    switch (gate) {
    case VERI_AND: netlist->AddReduceAnd(&bits, &out, at); break;
    case VERI_NAND: netlist->AddReduceNand(&bits, &out, at); break;
    case VERI_OR: netlist->AddReduceOr(&bits, &out, at); break;
    case VERI_NOR: netlist->AddReduceNor(&bits, &out, at); break;
    case VERI_XOR: netlist->AddReduceXor(&bits, &out, at); break;
    default: netlist->AddReduceXnor(&bits, &out, at); break;
    }
    return out;
}

// The bit nets of a terminal at the element count, most significant first; null (reported)
// when it cannot be evaluated.
VeriNonConstVal *TerminalBits(const VeriExpression *terminal, unsigned length, unsigned is_array, unsigned is_output)
{
    const unsigned width = terminal->ElaboratedSize(nullptr);
    VeriValue *value = width ? terminal->Evaluate((int)width, nullptr, nullptr, nullptr) : nullptr;
    VeriNonConstVal *bits = value ? elab_util::Nets(value) : nullptr;
    if (!bits) {
        terminal->Error("%s is not yet supported for synthesis", "this gate terminal");
        return nullptr;
    }
    if (width != length) {
        if (!is_array && is_output) terminal->Error("primitive %s connection must be a scalar var or net", "output");
        else if (!is_array) terminal->Warning("actual bit length %d differs from formal bit length %d", (int)width, (int)length);
        else if (width != 1) terminal->Error("width %d of actual differs from width %d of formal", (int)width, (int)length);
        // A 1-bit actual is repeated into every element; a wider one keeps its low bits.
        bits->SetSigned();
        bits->Resize(length);
    }
    return bits;
}

// Names the cell driving an element's output after the instance (and its element index).
void NameCell(Netlist *netlist, Net *output, const char *name)
{
    Instance *cell = output ? output->Driver() : nullptr;
    if (!cell || !name || !*name || netlist->GetInst(name)) return;
    cell->SetName(name);
}

void ElaborateGate(const VeriGateInstantiation *item, const VeriIdDef *inst)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    const Array *terminals = inst->GetPortConnects();
    if (!netlist || !terminals || !terminals->Size()) return;
    const unsigned gate = item->GetGateType();
    int left = 0, right = 0;
    unsigned long long count = 1;
    const VeriRange *range = inst->GetDimensions();
    if (!elab_util::InstanceArrayRange(inst, &left, &right, &count)) return;
    const unsigned length = (unsigned)count;
    const Family family = FamilyOf(gate);
    const unsigned inputs_count = terminals->Size() - 1;
    if ((family == LOGIC || family == BUFFER) && !inputs_count) {
        inst->Error("need at least one output and one input to this gate");
        return;
    }
    if (family == TRISTATE && inputs_count != 2) {
        inst->Error("need %d terminals to this gate", 3);
        return;
    }
    // buf and not: every terminal but the last is an output.
    const unsigned outputs = family == BUFFER ? terminals->Size() - 1 : 1;
    Array values(terminals->Size());
    unsigned ok = 1;
    for (unsigned t = 0; t < terminals->Size(); t++) {
        const VeriExpression *terminal = static_cast<const VeriExpression *>(terminals->At(t));
        // An open or named terminal gives no nets: an output drives nothing, an input stops the gate.
        const unsigned given = terminal && !terminal->IsPortOpen() && terminal->GetClassId() != ID_VeriPortConnect;
        VeriNonConstVal *bits = given ? TerminalBits(terminal, length, range != nullptr, t < outputs) : nullptr;
        values.InsertLast(bits);
        if (t >= outputs && !bits) ok = 0;
    }
    const LineFileWord at = inst->GetLinefile();
    Array results(length);
    for (unsigned k = 0; ok && k < length; k++) {
        Array bits(inputs_count);
        for (unsigned t = outputs; t < values.Size(); t++) bits.InsertLast(static_cast<VeriNonConstVal *>(values.At(t))->GetNets()->At(k));
        Net *out = nullptr;
        if (family == LOGIC) {
            out = LogicCell(netlist, gate, bits, at);
        } else if (family == BUFFER) {
            Net *in = static_cast<Net *>(bits.At(0));
            out = gate == VERI_NOT ? netlist->Inv(in, at) : netlist->Buf(in, at);
        } else {
            Net *data = static_cast<Net *>(bits.At(0));
            Net *control = static_cast<Net *>(bits.At(1));
            if (gate == VERI_NOTIF0 || gate == VERI_NOTIF1) data = item->InvertNet(data);
            if (gate == VERI_BUFIF0 || gate == VERI_NOTIF0) control = item->InvertNet(control);
            out = netlist->BufIf1(data, control, at);
        }
        char *name = nullptr;
        if (inst->Name() && *inst->Name()) {
            char index[32] = "";
            if (range) snprintf(index, sizeof index, "[%d]", left > right ? left - (int)k : left + (int)k);
            name = Strings::concat(elab_util::ScopePrefix(), inst->Name(), index);
        }
        NameCell(netlist, out, name);
        Strings::free(name);
        results.InsertLast(out);
    }
    // Each output takes the element outputs as a continuous assignment.
    for (unsigned t = 0; ok && t < outputs; t++) {
        const VeriExpression *target = static_cast<const VeriExpression *>(terminals->At(t));
        if (!values.At(t)) continue;
        Array *nets = new Array(length);
        for (unsigned k = 0; k < length; k++) nets->InsertLast(results.At(k));
        VeriValue *driven = new VeriNonConstVal(nets);
        const unsigned width = target->ElaboratedSize(nullptr);
        driven->Resize(width);
        const VeriIdDef *id = target->GetReferencedId();
        target->EvaluateTarget(nullptr, driven, id && id->IsNet() ? id->GetNetType() : 0);
    }
    for (unsigned t = 0; t < values.Size(); t++) delete static_cast<VeriNonConstVal *>(values.At(t));
}

} // namespace

unsigned elab_util::InstanceArrayRange(const VeriIdDef *inst, int *left, int *right, unsigned long long *count)
{
    *left = *right = 0;
    *count = 1;
    const VeriRange *range = inst->GetDimensions();
    if (!range) return 1;
    if (range->GetNext() || !range->EvaluateWidth(left, right, nullptr)) {
        inst->Error("%s is not yet supported for synthesis", "this instance array range");
        return 0;
    }
    *count = (unsigned long long)(*left > *right ? (long long)*left - *right : (long long)*right - *left) + 1;
    // The elements count against the unit's budget of generate iterations and array elements.
    if (!elab_generate::CountAgainstBudget(*count)) {
        char text[48];
        snprintf(text, sizeof text, "%d:%d", *left, *right);
        inst->Error("illegal range [%s] in array instance '%s'", text, inst->Name() ? inst->Name() : "");
        return 0;
    }
    return 1;
}

void elab_util::ElaborateGateInstantiation(const VeriModuleItem *item)
{
    const VeriGateInstantiation *gates = static_cast<const VeriGateInstantiation *>(item);
    if (FamilyOf(gates->GetGateType()) == UNBUILT) {
        item->Error("%s is not yet supported for synthesis", "this gate primitive");
        return;
    }
    const Array *insts = gates->GetInstances();
    for (unsigned i = 0; insts && i < insts->Size() && !MessagePrinter::ErrorCount(); i++)
        if (const VeriIdDef *inst = static_cast<const VeriIdDef *>(insts->At(i))) ElaborateGate(gates, inst);
}
