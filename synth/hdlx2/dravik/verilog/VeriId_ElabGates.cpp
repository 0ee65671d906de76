// Gate primitives in RTL elaboration: and, nand, or, nor, xor, xnor, buf, not, the
// tri-state buffers, pullup and pulldown and the switches (MOS switches driving their output,
// bidirectional tran switches joining two nets), single or as instance arrays. Each element
// takes bit k of every terminal; the outputs drive their targets as a continuous assignment
// does, so wand and wor targets are joined with the unit's other drivers. A drive strength
// becomes the strength0 and strength1 attributes of the driving cell.
#include <cstdio>

#include "Array.h"
#include "DesignObj.h"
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

enum Family { LOGIC, BUFFER, TRISTATE, MOS, CMOS, PULL, TRAN, TRANIF, UNBUILT };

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
    case VERI_NMOS:
    case VERI_PMOS:
    case VERI_RNMOS:
    case VERI_RPMOS: return MOS;
    case VERI_CMOS:
    case VERI_RCMOS: return CMOS;
    case VERI_PULLUP:
    case VERI_PULLDOWN: return PULL;
    case VERI_TRAN:
    case VERI_RTRAN: return TRAN;
    case VERI_TRANIF0:
    case VERI_TRANIF1:
    case VERI_RTRANIF0:
    case VERI_RTRANIF1: return TRANIF;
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
    // A reduction cell cannot carry a drive strength into the netlist.
    if (family == LOGIC && inputs_count > 2 && item->GetStrength()) {
        inst->Error("%s is not yet supported for synthesis", "a drive strength on a gate of more than two inputs");
        return;
    }
    if ((family == LOGIC || family == BUFFER) && !inputs_count) {
        inst->Error("need at least one output and one input to this gate");
        return;
    }
    // The terminals each family needs after its output.
    const int needed = family == TRISTATE || family == MOS || family == TRANIF ? 2 : family == CMOS ? 3 : family == TRAN ? 1 : -1;
    if (needed >= 0 && inputs_count != (unsigned)needed) {
        inst->Error("need %d terminals to this gate", needed + 1);
        return;
    }
    if (family == PULL && inputs_count) {
        inst->Error("no support for multiple terminals on pullup/pulldown sources");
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
        char *name = nullptr;
        if (inst->Name() && *inst->Name()) {
            char index[32] = "";
            if (range) snprintf(index, sizeof index, elab_util::ArrayNamingStyle(range), "", left > right ? left - (int)k : left + (int)k);
            name = Strings::concat(elab_util::ScopePrefix(), inst->Name(), index);
        }
        if (family == TRAN || family == TRANIF) {
            // A switch between the output's net and the first input's, on while its control is.
            VeriNonConstVal *first = static_cast<VeriNonConstVal *>(values.At(0));
            Net *one = first ? first->GetNet(k) : nullptr;
            Net *other = static_cast<Net *>(bits.At(0));
            Net *control = family == TRAN ? VeriNode::Pwr() : static_cast<Net *>(bits.At(1));
            if (gate == VERI_TRANIF0 || gate == VERI_RTRANIF0) control = item->InvertNet(control);
            const unsigned resistive = gate == VERI_RTRAN || gate == VERI_RTRANIF0 || gate == VERI_RTRANIF1;
            Instance *sw = one && other ? (resistive ? netlist->Rtran(one, other, control, at) : netlist->Tran(one, other, control, at))
                                        : nullptr;
            if (sw && name && !netlist->GetInst(name)) sw->SetName(name);
            Strings::free(name);
            results.InsertLast(nullptr);
            continue;
        }
        if (family == PULL) {
            out = gate == VERI_PULLUP ? netlist->Pullup(at) : netlist->Pulldown(at);
        } else if (family == MOS || family == CMOS) {
            Net *data = static_cast<Net *>(bits.At(0));
            Net *control = static_cast<Net *>(bits.At(1));
            switch (gate) {
            case VERI_NMOS: out = netlist->Nmos(data, control, at); break;
            case VERI_PMOS: out = netlist->Pmos(data, control, at); break;
            case VERI_RNMOS: out = netlist->Rnmos(data, control, at); break;
            case VERI_RPMOS: out = netlist->Rpmos(data, control, at); break;
            case VERI_CMOS: out = netlist->Cmos(data, control, static_cast<Net *>(bits.At(2)), at); break;
            default: out = netlist->Rcmos(data, control, static_cast<Net *>(bits.At(2)), at); break;
            }
        } else if (family == LOGIC) {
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
        NameCell(netlist, out, name);
        elab_util::AddStrengthAttributes(item->GetStrength(), out ? out->Driver() : nullptr);
        Strings::free(name);
        results.InsertLast(out);
    }
    // Each output takes the element outputs as a continuous assignment (a switch joined its
    // nets already).
    for (unsigned t = 0; ok && family != TRAN && family != TRANIF && t < outputs; t++) {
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

namespace {

// The tokens of a drive strength for the value 0 and the value 1 (0 for one not given).
void StrengthTokens(const VeriStrength *strength, unsigned *zero, unsigned *one)
{
    const unsigned first = strength->GetLVal(), second = strength->GetRVal();
    const unsigned first_is_1 = VeriStrength::IsStrength1(first);
    *zero = first_is_1 ? second : first;
    *one = first_is_1 ? first : second;
}

} // namespace

void elab_util::AddStrengthAttributes(const VeriStrength *strength, DesignObj *object)
{
    if (!strength || !object || !strength->GetLVal()) return;
    unsigned zero = 0, one = 0;
    StrengthTokens(strength, &zero, &one);
    if (zero) object->AddAtt(new Att("strength0", VeriNode::PrintToken(zero)));
    if (one) object->AddAtt(new Att("strength1", VeriNode::PrintToken(one)));
}

Net *elab_util::DriveWithStrength(const VeriStrength *strength, Net *net, LineFileWord linefile)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    if (!strength || !strength->GetLVal() || !net || !netlist) return net;
    if (net == VeriNode::Pwr() || net == VeriNode::Gnd()) {
        // A constant driven with a strength is a pull source of that strength (none for highz).
        const unsigned is_one = net == VeriNode::Pwr();
        unsigned zero = 0, one = 0;
        StrengthTokens(strength, &zero, &one);
        const unsigned token = is_one ? one : zero;
        if (token == VERI_HIGHZ0 || token == VERI_HIGHZ1) return VeriNode::Z();
        Net *pulled = is_one ? netlist->Pullup(linefile) : netlist->Pulldown(linefile);
        Instance *source = pulled ? pulled->Driver() : nullptr;
        if (source && token) source->AddAtt(new Att(is_one ? "strength1" : "strength0", VeriNode::PrintToken(token)));
        return pulled ? pulled : net;
    }
    Net *out = netlist->Buf(net, linefile);
    AddStrengthAttributes(strength, out ? out->Driver() : nullptr);
    return out ? out : net;
}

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
