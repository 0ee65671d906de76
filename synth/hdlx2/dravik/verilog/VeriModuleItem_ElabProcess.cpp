// RTL elaboration of always constructs: the body runs in a root data flow; when the
// process has one edge every final value is clocked into flip-flops; the values then drive
// the identifiers' nets, and a bit whose value still depends on its own net (assigned on
// some paths only) becomes a latch.
#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "VeriDataFlow.h"
#include "VeriElab_Ram.h"
#include "VeriElab_Util.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

namespace {

unsigned s_errors_at_start = 0;
unsigned s_kind = 0;

// The driver of one target bit: the source, or, where the source depends on the target
// through multiplexers (the bit is held on some paths), a latch enabled where it is not;
// null when the bit is never driven.
Net *LatchOrSource(const VeriIdDef *id, Net *target, Net *source, const VeriTreeNode *from)
{
    if (!RuntimeVariables::GetInt("veri_break_loops") || !source->DependsOn(target, nullptr, 0, nullptr)) return source;
    Net *async_cond = nullptr, *async_value = nullptr;
    Net *data = source->ExtractAsyncSetReset(&async_cond, &async_value);
    if (!async_cond) async_cond = VeriNode::Gnd();
    if (!async_value) async_value = VeriNode::X();
    Net *enable = nullptr;
    data = data ? data->ExtractDriveCondition(target, &enable, 0, 1, nullptr, nullptr, 0) : nullptr;
    if (!enable) enable = VeriNode::Pwr();
    if (!data || (enable == VeriNode::Gnd() && async_cond == VeriNode::Gnd())) return nullptr;
    if (async_cond == VeriNode::Pwr()) return async_value;
    if (enable == VeriNode::Pwr() && async_cond == VeriNode::Gnd()) return data;
    Net *q = VeriNode::PresentNetlist()->Dlatch(data, enable, async_value, async_cond, from->Linefile());
    if (!q) return nullptr;
    if (Instance *latch = q->Driver()) latch->SetRegisterName(target, nullptr);
    from->Warning("latch inferred for net %s", target->Name());
    if (s_kind == VERI_ALWAYS_COMB)
        from->Warning("'%s' inside always_comb block does not represent combinational logic",
                      target->IsUserDeclared() ? id->Name() : "behavior");
    return q;
}

// Drives the identifier's nets from the process's final value (consumed).
void DriveProcessValue(const VeriIdDef *id, VeriValue *target, VeriValue *value, const VeriTreeNode *from)
{
    VeriNonConstVal *source = elab_util::Nets(value);
    if (!source) return;
    source->Resize(target->Size());
    for (unsigned bit = target->Size(); bit-- > 0;) {
        Net *into = target->GetNet(bit), *net = source->GetNet(bit);
        if (!into || !net || into == net) continue;
        Net *driven = LatchOrSource(id, into, net, from);
        if (driven && driven != into) VeriNode::ConnectNets(into, driven, from->Linefile());
    }
    delete source;
}

} // namespace

namespace elab_process {

unsigned Stopped()
{
    return MessagePrinter::ErrorCount() != s_errors_at_start;
}

unsigned CurrentKind()
{
    return s_kind;
}

void StartUnit()
{
    s_errors_at_start = MessagePrinter::ErrorCount();
}

void ElaborateConstruct(const VeriModuleItem *construct)
{
    if (construct->GetClassId() != ID_VeriAlwaysConstruct) {
        construct->Error("%s is not yet supported for synthesis", "initial construct");
        return;
    }
    const VeriStatement *body = construct->GetStatement();
    if (!body || Stopped()) return;
    s_kind = construct->GetAlwaysKind();
    VeriDataFlow root(nullptr, nullptr, nullptr, 0);
    elab_ram::ProcessWrites ram_writes;
    body->ElaborateInDataFlow(&root);
    s_kind = 0;
    if (Stopped()) return;
    ram_writes.Finish(&root);
    if (root.HasGotoAreas()) construct->Warning("external disable constructs are not supported for synthesis");
    Net *clock = root.Clock();
    s_kind = construct->GetAlwaysKind();
    MapIterator iter;
    for (iter.First(root.OwnValues()); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        VeriValue *target = id->GetElaboratedValue();
        const VeriValue *final_value = static_cast<const VeriValue *>(item->Value());
        if (!target || !final_value) continue;
        VeriValue *value = final_value->Copy();
        if (clock) value->CreateFlipFlops(clock, target, target, construct);
        DriveProcessValue(id, target, value, construct);
    }
    s_kind = 0;
}

} // namespace elab_process
