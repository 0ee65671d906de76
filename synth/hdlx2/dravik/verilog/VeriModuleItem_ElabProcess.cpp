// RTL elaboration of always constructs: the body runs in a root data flow; when the
// process has one edge every final value is clocked into flip-flops; the values then drive
// the identifiers' nets, and a bit whose value still depends on its own net (assigned on
// some paths only) becomes a latch.
#include <climits>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "VeriDataFlow.h"
#include "VeriElab_Ram.h"
#include "VeriElab_SysTasks.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "VeriVisitor.h"

namespace elab_process {
namespace {
void KeepBlockValues(const VeriDataFlow &root);
} // namespace
} // namespace elab_process

namespace {

unsigned s_errors_at_start = 0;
unsigned s_kind = 0;
const VeriStatement *s_body = nullptr;
// Set while the bits of a loop index nobody reads after its process are driven: the latch
// that keeps its last value has no reader and is swept, so it is not reported.
unsigned s_unread_loop_index = 0;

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
    if (s_unread_loop_index) return q;
    from->Warning("latch inferred for net %s", target->Name());
    if (s_kind == VERI_ALWAYS_COMB)
        from->Warning("'%s' inside always_comb block does not represent combinational logic",
                      target->IsUserDeclared() ? id->Name() : "behavior");
    return q;
}

// The identifier an assignment or an increment writes, through selects to its base.
const VeriIdDef *WrittenId(const VeriTreeNode *node)
{
    if (!node) return nullptr;
    const VeriExpression *target = nullptr;
    if (node->GetClassId() == ID_VeriBlockingAssign) target = static_cast<const VeriBlockingAssign *>(node)->GetTarget();
    else if (node->GetClassId() == ID_VeriNonBlockingAssign)
        target = static_cast<const VeriNonBlockingAssign *>(node)->GetLValue();
    else if (node->GetClassId() == ID_VeriUnaryOperator) target = static_cast<const VeriUnaryOperator *>(node)->GetArg();
    for (unsigned depth = 0; target && target->GetClassId() != ID_VeriIdRef && depth < 64; depth++)
        target = target->GetPrefix();
    return target ? target->GetReferencedId() : nullptr;
}

// The variables a process writes only as the control of for loops (`for (i = 0; ...; i++)`):
// an integer several processes use as their loop index.
class LoopOnlyIds : public VeriVisitor {
public:
    Set loops{POINTER_HASH}, data{POINTER_HASH};
    void VisitFor(VeriFor &node) override
    {
        const Array *lists[2] = {node.GetInitials(), node.GetRepetitions()};
        for (const Array *items : lists)
            for (unsigned i = 0; items && i < items->Size(); i++)
                if (const VeriIdDef *id = WrittenId(static_cast<const VeriTreeNode *>(items->At(i))))
                    loops.Insert(id);
        TraverseNode(node.GetCondition());
        TraverseNode(node.GetStatement());
    }
    void VisitBlockingAssign(VeriBlockingAssign &node) override
    {
        if (const VeriIdDef *id = WrittenId(&node)) data.Insert(id);
        VeriVisitor::VisitBlockingAssign(node);
    }
    void VisitNonBlockingAssign(VeriNonBlockingAssign &node) override
    {
        if (const VeriIdDef *id = WrittenId(&node)) data.Insert(id);
        VeriVisitor::VisitNonBlockingAssign(node);
    }
    unsigned IsLoopOnly(const VeriIdDef *id) const { return loops.GetItem(id) && !data.GetItem(id); }
};

// The variables the initial constructs among a unit's items (generate items too) assign.
class InitialWrites : public VeriVisitor {
public:
    Set *ids = new Set(POINTER_HASH);
    unsigned inside = 0;
    void VisitAlwaysConstruct(VeriAlwaysConstruct &) override {}
    void VisitContinuousAssign(VeriContinuousAssign &) override {}
    // Instances and net declarations hold expressions only, never an initial construct.
    void VisitModuleInstantiation(VeriModuleInstantiation &) override {}
    void VisitGateInstantiation(VeriGateInstantiation &) override {}
    void VisitNetDecl(VeriNetDecl &) override {}
    void VisitInitialConstruct(VeriInitialConstruct &node) override
    {
        inside++;
        VeriVisitor::VisitInitialConstruct(node);
        inside--;
    }
    void VisitBlockingAssign(VeriBlockingAssign &node) override
    {
        if (inside)
            if (const VeriIdDef *id = WrittenId(&node)) ids->Insert(id);
        VeriVisitor::VisitBlockingAssign(node);
    }
    void VisitNonBlockingAssign(VeriNonBlockingAssign &node) override
    {
        if (inside)
            if (const VeriIdDef *id = WrittenId(&node)) ids->Insert(id);
        VeriVisitor::VisitNonBlockingAssign(node);
    }
};

Set *s_initial_writes = nullptr;

// Whether a final value is constant in every bit and the identifier's nets are driven
// already: a loop index another process also counts with (its value after the loops is
// nobody's data; the first process's drives its nets).
unsigned KeepsOtherDriver(const VeriValue *target, const VeriValue *value)
{
    const unsigned size = target->Size() < value->Size() ? target->Size() : value->Size();
    unsigned driven = 0;
    for (unsigned bit = 0; bit < size; bit++) {
        const Net *net = value->GetNet(bit), *into = target->GetNet(bit);
        if (!net || !VeriNode::IsConstantNet(net)) return 0;
        if (into && (into->NumOfDriverRefs() || into->WiredNext() != into)) driven = 1;
    }
    return driven;
}

// Whether some bit of the identifier's nets has a driver already.
unsigned IsDrivenAlready(const VeriValue *target)
{
    for (unsigned bit = 0; bit < target->Size(); bit++) {
        const Net *into = target->GetNet(bit);
        if (into && (into->NumOfDriverRefs() || into->WiredNext() != into)) return 1;
    }
    return 0;
}

// A constant cell of the shared constant net's value.
Net *FreshConstant(const Net *shared, LineFileWord linefile)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    if (shared == VeriNode::Gnd()) return netlist->CreateGnd(linefile);
    if (shared == VeriNode::Pwr()) return netlist->CreatePwr(linefile);
    if (shared == VeriNode::X()) return netlist->CreateX(linefile);
    return netlist->CreateZ(linefile);
}

// Drives the identifier's nets from the process's final value (consumed); only bits low to
// high can differ from the nets.
void DriveProcessValue(const VeriIdDef *id, VeriValue *target, VeriValue *value, const VeriTreeNode *from,
                       unsigned low, unsigned high)
{
    VeriNonConstVal *source = elab_util::Nets(value);
    if (!source) return;
    source->Resize(target->Size());
    if (high >= target->Size()) high = target->Size() - 1;
    for (unsigned bit = high + 1; bit-- > low;) {
        Net *into = target->GetNet(bit), *net = source->GetNet(bit);
        if (!into || !net || into == net) continue;
        Net *driven = LatchOrSource(id, into, net, from);
        if (driven && driven != into) VeriNode::ConnectNets(into, driven, from->Linefile());
    }
    delete source;
}

// The final values of an initial construct: each assigned bit's constant becomes the
// power-up value of the identifier's net; a variable that nothing else assigns and that is
// read takes the constants as its value (elab_util::InitialValueUse warns).
void ApplyInitialValues(const VeriDataFlow &root, const VeriModuleItem *construct)
{
    MapIterator iter;
    for (iter.First(root.OwnValues()); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        VeriValue *target = id->GetElaboratedValue();
        const VeriValue *final_value = static_cast<const VeriValue *>(item->Value());
        if (!target || !final_value || id->IsParam()) continue;
        // A RAM records the value as its own initial content; other values than bit nets
        // would lose it.
        if (target->IsMultiPortVal()) {
            target->CheckInitialValue(final_value, id, construct);
            continue;
        }
        if (!target->IsNonConst()) {
            construct->Error("%s is not yet supported for synthesis", "an initial value of a variable of this type");
            return;
        }
        VeriNonConstVal *value = elab_util::Nets(final_value->Copy());
        if (!value) continue;
        value->Resize(target->Size());
        // Bits the construct never assigned still hold the identifier's own nets.
        unsigned non_constant = 0;
        for (unsigned bit = 0; bit < target->Size(); bit++) {
            Net *net = target->GetNet(bit), *source = value->GetNet(bit);
            if (!net || !source || net == source) continue;
            const char c = source == VeriNode::Pwr() ? '1' : source == VeriNode::Gnd() ? '0' : source == VeriNode::X() ? 'x'
                         : source == VeriNode::Z() ? 'z' : 0;
            if (c) net->SetInitValue(c);
            else non_constant = 1;
        }
        if (non_constant) construct->Warning("ignoring non-constant initial value of '%s'", id->Name());
        if (!id->IsDualPortRamCandidate() && elab_util::InitialValueUse(id) == 2) {
            // The value ignored, the declared one (left on the nets by the declaration) drives.
            VeriValue *declared = non_constant ? target->CreateInitialValue() : nullptr;
            const VeriValue *driver = non_constant ? declared : value;
            for (unsigned bit = 0; driver && bit < target->Size() && bit < driver->Size(); bit++) {
                Net *net = target->GetNet(bit), *source = driver->GetNet(bit);
                if (!net || !source || net == source) continue;
                // A net with a power-up value joined to a shared constant net would give that
                // value to every net the constant drives: it gets a constant cell of its own.
                if (net->InitValue() && VeriNode::IsConstantNet(source)) source = FreshConstant(source, construct->Linefile());
                VeriNode::ConnectNets(net, source, construct->Linefile());
            }
            delete declared;
        }
        delete value;
    }
}

// An initial construct: its body in a root flow of its own; the final values become
// initial values.
void ElaborateInitial(const VeriModuleItem *construct)
{
    if (construct->IsAnalog()) {
        construct->Warning("'%s' is ignored for synthesis", "analog initial block");
        return;
    }
    if (RuntimeVariables::GetInt("veri_ignore_initial_constructs")) {
        construct->Warning("'initial' construct is ignored");
        return;
    }
    const VeriStatement *body = construct->GetStatement();
    if (!body || elab_process::Stopped()) return;
    VeriDataFlow root(nullptr, nullptr, nullptr, 1);
    void *rams = elab_ram::HoldRamsOfInitial(construct);
    body->ElaborateInDataFlow(&root);
    elab_ram::ReleaseRamsOfInitial(rams);
    if (elab_process::Stopped()) return;
    if (root.HasGotoAreas()) construct->Warning("external disable constructs are not supported for synthesis");
    // A block variable that a name through its block reaches gets nets for a constant final
    // value that drives them (not a RAM's contents, nor a value other writes take over), which
    // the name reads.
    struct DropLocals {
        ~DropLocals() { elab_process::DropStaticLocalNets(); }
    } drop_locals;
    MapIterator named;
    for (named.First(root.OwnValues()); MapItem *item = named.Item(); named.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        const VeriValue *final_value = static_cast<const VeriValue *>(item->Value());
        if (id && !id->GetElaboratedValue() && final_value && final_value->IsConstant() &&
            !id->IsDualPortRamCandidate() && elab_process::IsNamedThroughBlock(id) && elab_util::InitialValueUse(id) == 2)
            elab_process::GiveStaticLocalNetsAtEnd(id);
    }
    ApplyInitialValues(root, construct);
    elab_process::KeepBlockValues(root);
    // Memories nothing else drives (ROMs) take the contents as their words' drivers.
    elab_readmem::TakeContents(root, construct);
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

const VeriStatement *CurrentBody()
{
    return s_body;
}

void *StartInitialWrites(const Array *items)
{
    Set *outer = s_initial_writes;
    InitialWrites writes;
    for (unsigned i = 0; items && i < items->Size(); i++)
        if (VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i))) item->Accept(writes);
    s_initial_writes = writes.ids;
    return outer;
}

void EndInitialWrites(void *outer)
{
    delete s_initial_writes;
    s_initial_writes = static_cast<Set *>(outer);
}

unsigned IsWrittenByInitial(const VeriIdDef *id)
{
    return s_initial_writes && s_initial_writes->GetItem(id) ? 1 : 0;
}

void StartUnit()
{
    s_errors_at_start = MessagePrinter::ErrorCount();
    ForgetStaticVariables();
}

namespace {

// Per unit, the variables that a name through their block reaches (b.x, top.b.x), found
// once per elaboration run: unit -> Set of identifiers.
Map *s_named_through_blocks = nullptr;

class BlockNames : public VeriVisitor {
public:
    BlockNames(Set *ids, const VeriModule *unit) : _ids(ids), _unit(unit) {}
    void VisitSelectedName(VeriSelectedName &node) override
    {
        const VeriExpression *prefix = node.GetPrefix();
        const VeriIdDef *block = prefix ? prefix->GetId() : nullptr;
        const VeriIdDef *id = node.GetId();
        // A name through generated scopes (g[1].b.x), which analysis leaves unbound.
        if (!id && prefix && node.GetSuffix()) {
            id = elab_interface::DeclaredThroughScopes(&node, _unit);
            const VeriScope *scope = id ? id->GetDeclaringScope() : nullptr;
            block = scope ? scope->Owner() : nullptr;
        }
        if (block && block->IsBlockId() && id && id->IsVar()) _ids->Insert(id);
        VeriVisitor::VisitSelectedName(node);
    }

private:
    Set *_ids;
    const VeriModule *_unit;
};


// The nets of the construct's static block variables that names through their blocks reach,
// kept under the path of those blocks (b.x, g[1].b.x); a name read before the construct
// takes them now. A variable of an unnamed block has no such name.
void KeepBlockValues(const VeriDataFlow &root)
{
    MapIterator iter;
    for (iter.First(root.OwnValues()); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        const VeriScope *scope = id && id->GetElaboratedValue() && IsNamedThroughBlock(id) ? id->GetDeclaringScope() : nullptr;
        if (!scope) continue;
        // The labels of the blocks from the declaring one out to the scope the construct is in.
        std::vector<const char *> labels;
        const VeriScope *up = scope;
        for (; up && !(up->GetFlags() & 2u); up = up->Upper()) {
            const VeriIdDef *owner = up->Owner();
            if (!owner || !owner->IsBlockId() || !owner->Name()) break;
            labels.push_back(owner->Name());
        }
        const VeriIdDef *outer = up ? up->Owner() : nullptr;
        const unsigned reached = up && ((up->GetFlags() & 2u) || (outer && outer->IsModuleId()));
        if (!reached || labels.empty()) continue;
        for (size_t k = labels.size(); k-- > 0;) elab_generate::EnterScope(labels[k], ".");
        elab_interface::KeepScopeValues(scope);
        for (size_t k = 0; k < labels.size(); k++) elab_generate::LeaveScope();
    }
}

} // namespace

unsigned IsNamedThroughBlock(const VeriIdDef *id)
{
    if (!id || !id->IsVar() || !VeriSelectedName::AnyMade()) return 0;
    const VeriScope *scope = id->GetDeclaringScope();
    const VeriIdDef *block = scope ? scope->Owner() : nullptr;
    if (!block || !block->IsBlockId() || scope->GetContainingSubprogram()) return 0;
    unsigned depth = 0;
    while (scope && !(scope->Owner() && scope->Owner()->IsModuleId()) && depth++ < 100000) scope = scope->Upper();
    VeriModule *unit = scope ? scope->Owner()->GetModule() : nullptr;
    if (!unit) return 0;
    if (!s_named_through_blocks) s_named_through_blocks = new Map(POINTER_HASH, 4);
    Set *ids = static_cast<Set *>(s_named_through_blocks->GetValue(unit));
    if (!ids) {
        ids = new Set(POINTER_HASH, 4);
        s_named_through_blocks->Insert(unit, ids);
        BlockNames names(ids, unit);
        const Array *items = unit->GetItems();
        for (unsigned i = 0; items && i < items->Size(); i++)
            if (VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i))) item->Accept(names);
    }
    return ids->GetItem(id) ? 1 : 0;
}

void ForgetBlockNames()
{
    MapIterator iter;
    for (iter.First(s_named_through_blocks); MapItem *item = iter.Item(); iter.Next())
        delete static_cast<Set *>(const_cast<void *>(item->Value()));
    delete s_named_through_blocks;
    s_named_through_blocks = nullptr;
}

void ElaborateConstruct(const VeriModuleItem *construct)
{
    elab_util::ShapeMemoScope shapes; // the types of its identifiers hold for the whole construct
    ForgetStaticVariables();
    if (construct->GetClassId() == ID_VeriInitialConstruct) {
        ElaborateInitial(construct);
        return;
    }
    const VeriStatement *body = construct->GetStatement();
    if (!body || Stopped()) return;
    // Nets given to static block variables serve this construct only (a construct of the
    // next generated scope has the same identifiers).
    struct DropLocals {
        ~DropLocals() { DropStaticLocalNets(); }
    } drop_locals;
    s_kind = construct->GetAlwaysKind();
    VeriDataFlow root(nullptr, nullptr, nullptr, 0);
    elab_ram::ProcessWrites ram_writes;
    s_body = body;
    body->ElaborateInDataFlow(&root);
    s_body = nullptr;
    s_kind = 0;
    if (Stopped()) return;
    ram_writes.Finish(&root);
    if (root.HasGotoAreas()) construct->Warning("external disable constructs are not supported for synthesis");
    Net *clock = root.Clock();
    s_kind = construct->GetAlwaysKind();
    // A block variable that a name through its block reaches gets nets for its final value.
    MapIterator named;
    for (named.First(root.OwnValues()); MapItem *item = named.Item(); named.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        if (id && !id->GetElaboratedValue() && IsNamedThroughBlock(id)) GiveStaticLocalNetsAtEnd(id);
    }
    // Walked only when a constant final value meets nets already driven.
    LoopOnlyIds loop_only;
    unsigned walked = 0;
    MapIterator iter;
    for (iter.First(root.OwnValues()); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        VeriValue *target = id->GetElaboratedValue();
        const VeriValue *final_value = static_cast<const VeriValue *>(item->Value());
        if (!target || !final_value) continue;
        // A variable every process reads only after writing it is read by nobody once its
        // process ends: as a loop index it keeps the first process's driver, whether the
        // other's last value is a constant or hangs on data (a loop left early, a loop under
        // a condition of a clocked process).
        const unsigned process_local = id->IsUsageBit20() && !id->IsPort();
        if (target->IsNonConst() &&
            (KeepsOtherDriver(target, final_value) || (process_local && IsDrivenAlready(target)))) {
            if (!walked) const_cast<VeriStatement *>(body)->Accept(loop_only);
            walked = 1;
            if (loop_only.IsLoopOnly(id)) continue;
        }
        // Outside the parts its statements wrote, a value holds the identifier's own nets: a
        // process writing one bit of a wide vector walks that bit only.
        unsigned low = 0, high = UINT_MAX, first = 0, last = 0;
        if (!clock && root.PartsWritten(id, &first, &last) && final_value->Size() == target->Size() &&
            last < target->Size()) {
            low = target->Size() - 1 - last;
            high = target->Size() - 1 - first;
        }
        VeriValue *value = final_value->Copy();
        if (clock) value->CreateFlipFlops(clock, target, target, construct);
        // A variable that every process reads only after writing it, and this one writes only
        // as a for-loop index, is read by nobody once the process ends.
        s_unread_loop_index = 0;
        if (!clock && process_local) {
            if (!walked) const_cast<VeriStatement *>(body)->Accept(loop_only);
            walked = 1;
            s_unread_loop_index = loop_only.IsLoopOnly(id);
        }
        DriveProcessValue(id, target, value, construct, low, high);
        s_unread_loop_index = 0;
    }
    s_kind = 0;
    KeepBlockValues(root);
}

} // namespace elab_process
