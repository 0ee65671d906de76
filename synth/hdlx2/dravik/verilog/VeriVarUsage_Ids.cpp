// The variable-usage pass at the identifiers: the common checks of every reference and the
// recording of how a variable is read and driven.
#include "VeriVarUsage.h"

#include "VeriTokens.h"

#include <cstdint>

#include "Map.h"
#include "RuntimeVariables.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"

namespace {

using Ctx = VeriVarUsageContext;

// Checks and records each reference to a variable, given a usage kind and an optional context.
// VeriVariable::VarUsage runs the checks first, those of VeriIdDef::VarUsage among them, because
// they read the flags that earlier references left; only then does it record this one. While a
// process or subprogram context is recording, reads and writes are mostly kept there under the
// identifier's index; otherwise they go straight onto the identifier and drivers are checked at
// once. Whole-name references also pass through VeriVarUsageWholeReference, which decides whether
// a memory can stay a RAM. The generate-scope answers are shared by all references until
// VeriForgetGenerateScopeAnswers drops them.
unsigned IsWrite(unsigned kind) { return kind >= VAR_USAGE_BLOCKING_WRITE && kind <= VAR_USAGE_PARTIAL_CONCURRENT_WRITE; }
unsigned IsWholeWrite(unsigned kind) { return kind == VAR_USAGE_BLOCKING_WRITE || kind == VAR_USAGE_CONCURRENT_WRITE; }

// The assignment rules of a write (kinds 6 to 9). The checks see the drivers recorded by
// earlier references; the recording runs after them. Non-register and non-net targets are
// reported by name resolution already.
void CheckAssignment(VeriIdDef *id, Ctx *context, unsigned kind, const VeriTreeNode *at)
{
    const unsigned whole = IsWholeWrite(kind);
    const unsigned in_generate = context && context->Has(Ctx::IN_GENERATE);
    if (context && context->IsProcedural()) {
        if (!VeriVarUsage::HasVariableType(id) && !id->IsCovergroupType() && !id->IsAssertionLocalVariable()) return;
        // Only a whole write to a variable that already carries the second assigned bit can be
        // reported, so a first write and any partial write leave here.
        if (!id->IsAssignedSecondBit() || !whole || id->IsAssertionLocalVariable()) return;
        if (context->Has(Ctx::INITIAL | Ctx::ANALOG | Ctx::IN_ASSERTION)) return;
        if (id->IsPort() || id->IsVariableBit25() || id->IsSeqPropertyFormal()) return;
        // Inside a generate region without a tree the process end reports it (might-have).
        if (in_generate) return;
        VeriVarUsageState::Error(at, "mixed concurrent and procedural assignments on '%s'", id->Name());
        return;
    }
    // Nets may legally have several drivers, so they leave before the driver flags are looked at.
    if (id->IsNet() || id->IsVariableBit25() || id->IsVariableBit26() || id->IsInterfacePort()) return;
    if (!VeriNode::IsSystemVerilog() || !id->IsVar()) return;
    if (!(id->IsAssignedSecondBit() || id->IsAssignedBit18()) || !whole) return;
    if (id->IsAssertionLocalVariable() || id->IsSeqPropertyFormal() || in_generate) return;
    // With bit 18 set, a variable that is no port gets the error, whether or not the second bit is
    // set too. With the second bit alone it gets the warning below. A port with bit 18 gets
    // neither.
    if (id->IsAssignedBit18() && !id->IsPort() && !id->IsVariableBit25())
        VeriVarUsageState::Error(at, "mixed concurrent and procedural assignments on '%s'", id->Name());
    else if (id->IsAssignedSecondBit() && !id->IsAssignedBit18())
        at->Warning("variable '%s' might have multiple concurrent drivers", id->Name());
}

// Whole-identifier reference kinds that keep a memory's RAM candidacy.
unsigned KeepsRam(unsigned kind)
{
    switch (kind) {
    case VAR_USAGE_PARTIAL_READ:
    case VAR_USAGE_PARTIAL_BLOCKING_WRITE:
    case VAR_USAGE_PARTIAL_CONCURRENT_WRITE:
    case VAR_USAGE_EVENT:
    case VAR_USAGE_SYSTEM_TASK_ARG:
    case VAR_USAGE_SCOPE_PREFIX:
    case VAR_USAGE_MEMBER_READ:
        return 1;
    // A plain read or a whole write of the memory's name lands here, and
    // VeriVarUsageWholeReference then calls ClearRam.
    default:
        return 0;
    }
}

void MarkOutside(VeriIdDef *id)
{
    // Bits 20 and 21 change together. Reads come here when the value was not definitely assigned
    // earlier in the recording process, so that it may come from outside it.
    id->SetUsageBit21();
    id->ClearUsageBit20();
}

// Where a write or a read happens: in analog code (inside an analog event control, for a
// write) or in digital code. Without a context the code is digital.
void MarkAnalogWrite(VeriIdDef *id, const Ctx *context)
{
    if (!context || !context->Has(Ctx::ANALOG)) {
        id->SetAssignedInDigital();
        return;
    }
    id->SetAssignedInAnalog();
    // This is set on top of the analog bit. VeriIdDef::VarUsage reports a continuous read only
    // when the analog bit stands without this one, so one write under an analog event is enough to
    // quiet it.
    if (context->Has(Ctx::ANALOG_EVENT)) id->SetAssignedInAnalogEvent();
}

void MarkAnalogUse(VeriIdDef *id, const Ctx *context)
{
    if (context && context->Has(Ctx::ANALOG)) id->SetUsedInAnalog();
    else id->SetUsedInDigital();
}

// The writes a checker's variables may not take: a free (rand) variable is not assigned
// by a blocking assignment or continuously, and no checker variable in an initial block.
void CheckCheckerVariableWrite(const VeriIdDef *id, const Ctx *context, unsigned kind, const VeriTreeNode *at)
{
    const Map *kinds = VeriVarUsageState::checker_var_kinds;
    // Without a tree node nothing is checked. Declarations pass null for their initial value, so
    // an initializer is not taken for an illegal assignment.
    const MapItem *item = kinds && at ? kinds->GetItem(id) : nullptr;
    if (!item) return;
    const unsigned in_assignment = context && context->Has(Ctx::IN_ASSIGNMENT);
    // The map's value serves as a flag: an entry with a null value is a checker variable that is
    // not free.
    const unsigned free_variable = item->Value() != nullptr;
    const unsigned blocking = kind == VAR_USAGE_BLOCKING_WRITE || kind == VAR_USAGE_PARTIAL_BLOCKING_WRITE;
    const unsigned concurrent = kind == VAR_USAGE_CONCURRENT_WRITE || kind == VAR_USAGE_PARTIAL_CONCURRENT_WRITE;
    // A concurrent write inside an assignment is a nonblocking one and passes: for a free variable
    // x, 'x = 1' is an error and 'x <= 1' is not.
    if (free_variable && ((blocking && in_assignment) || (concurrent && !in_assignment)))
        VeriVarUsageState::Error(at, "%s assignment to free checker variable '%s' is illegal",
                                 in_assignment ? "blocking procedural" : "continuous", id->Name());
    // This test is independent of the one above, so a blocking write to a free variable in an
    // initial block can give both errors.
    if ((blocking || concurrent) && context && context->Has(Ctx::INITIAL))
        VeriVarUsageState::Error(at, "checker variable '%s' may not be assigned to in an 'initial' procedure", id->Name());
}

// A write recorded in a process or subprogram context.
void RecordProceduralWrite(VeriIdDef *id, Ctx *context, unsigned index)
{
    context->SetAssigned(index);
    // Outside assertions a write is not definite by itself; the whole-write case in
    // VeriVariable::VarUsage sets that before it calls here, and the partial case leaves it unset.
    if (context->Has(Ctx::IN_ASSERTION)) context->SetDefinitelyAssigned(index);
    id->SetAssigned();
    MarkAnalogWrite(id, context);
}

// The end of a write that no process records: an assertion's write, then where it happened.
void EndUnrecordedWrite(VeriIdDef *id, Ctx *context, unsigned index)
{
    if (context && context->Has(Ctx::IN_ASSERTION)) context->SetDefinitelyAssigned(index);
    MarkAnalogWrite(id, context);
}

// Past this many scopes the walk of InGenerateScope keeps its answer for every scope it
// passed, so that the references of thousands of nested blocks do not each walk up to the
// unit; shallower walks keep nothing.
const unsigned kKeptWalk = 16;
Map *generate_answers = nullptr;  // scope -> 1 + answer, for the present unit's pass

unsigned InGenerateScope()
{
    VeriScope *const from = VeriNode::_present_scope;
    unsigned answer = 0, steps = 0;
    VeriScope *scope = from;
    for (; scope; scope = scope->Upper()) {
        // The first 16 scopes are walked without a lookup, and the kept answers are consulted from
        // the 17th on.
        if (++steps > kKeptWalk && generate_answers) {
            if (MapItem *item = generate_answers->GetItem(scope)) {
                answer = (unsigned)(uintptr_t)item->Value() - 1;
                break;
            }
        }
        // The flag is tested before the owner, so a flagged scope answers 1 even when a module,
        // function or task owns it.
        if (scope->GetFlags() & (1u << 1)) {
            answer = 1;
            break;
        }
        const VeriIdDef *owner = scope->Owner();
        if (owner && (owner->IsModuleId() || owner->IsFunction() || owner->IsTask())) break;
    }
    if (steps > kKeptWalk) {
        if (!generate_answers) generate_answers = new Map(POINTER_HASH, 64);
        // The scope that ended the walk is not stored. A walk that stops at its 20th scope keeps
        // 19 answers; a later one starting a level deeper finds the old 16th scope at its 17th
        // step and ends there.
        for (VeriScope *s = from; s != scope; s = s->Upper()) generate_answers->Insert(s, (void *)(uintptr_t)(answer + 1), 1);
    }
    return answer;
}

} // namespace

void VeriForgetGenerateScopeAnswers()
{
    // The keys are plain scope pointers, so an answer kept too long could be matched to another
    // scope at the same address. The null pointer lets the next long walk make a new map.
    delete generate_answers;
    generate_answers = nullptr;
}

void VeriIdDef::VarUsage(VeriVarUsageContext *context, unsigned kind, VeriTreeNode *at)
{
    // The checks below only report and change no usage flag, which lets VeriVariable::VarUsage
    // call this before it records.
    if (!IsVar() && !IsGenVar() && !IsParam()) return;
    const VeriTreeNode *report = at ? at : this;
    switch (kind) {
    case VAR_USAGE_EVENT:
        if (context && context->Has(Ctx::ANALOG)) break;
        [[fallthrough]];
    case VAR_USAGE_CONTINUOUS_READ:
        // Digital code reads what analog code assigns only at the analog events.
        if (IsAssignedInAnalog() && !IsAssignedInAnalogEvent())
            VeriVarUsageState::Error(report, "'%s' is not assigned in analog event control", Name());
        break;
    case VAR_USAGE_CONTRIBUTION:
        if (!IsAmsBranchId() && !GetTypeScopeOwner())
            VeriVarUsageState::Error(report, "only a branch/analog net can be assigned to in a contribution statement");
        break;
    case VAR_USAGE_BLOCKING_WRITE:
    case VAR_USAGE_PARTIAL_BLOCKING_WRITE:
        CheckAssignment(this, context, kind, report);
        break;
    case VAR_USAGE_CONCURRENT_WRITE:
    case VAR_USAGE_PARTIAL_CONCURRENT_WRITE:
        // A nonblocking or continuous write can take effect after an automatic variable is gone.
        // The exception needs both the secondary flag 28 and an enclosing assignment.
        if (IsAutomatic() && !(context && IsSecondaryFlag28() && context->Has(Ctx::IN_ASSIGNMENT)))
            VeriVarUsageState::Error(report, "automatic variable '%s' cannot be written in this context", Name());
        CheckAssignment(this, context, kind, report);
        break;
    default:
        break;
    }
}

void VeriVariable::VarUsage(VeriVarUsageContext *context, unsigned kind, VeriTreeNode *at)
{
    if (kind == VAR_USAGE_NONE) return;
    // A void function has no result variable that could be read or driven.
    if (IsFunction() && GetFunctionType() == VERI_VOID) return;
    CheckCheckerVariableWrite(this, context, kind, at);
    VeriIdDef::VarUsage(context, kind, at);
    const VeriTreeNode *report = at ? static_cast<const VeriTreeNode *>(at) : this;

    // Partial kinds are folded into their whole kind, since only blocking against nonblocking
    // matters here.
    if (context && context->Has(Ctx::IN_ASSIGNMENT)) {
        if (kind == VAR_USAGE_BLOCKING_WRITE || kind == VAR_USAGE_PARTIAL_BLOCKING_WRITE)
            VeriVarUsage::CheckMixedBlockingNonBlocking(this, VAR_USAGE_BLOCKING_WRITE, at);
        else if (kind == VAR_USAGE_CONCURRENT_WRITE || kind == VAR_USAGE_PARTIAL_CONCURRENT_WRITE)
            VeriVarUsage::CheckMixedBlockingNonBlocking(this, VAR_USAGE_CONCURRENT_WRITE, at);
    }
    // Indexes start at 1, the identifier at position 0 of the context's list having index 1, so 0
    // stands for no context.
    const unsigned index = context ? context->GetIdIndex(this) : 0;
    const unsigned recording = context && context->IsRecording();

    switch (kind) {
    case VAR_USAGE_READ:
    case VAR_USAGE_PARTIAL_READ:
    case VAR_USAGE_CONTINUOUS_READ:
    case VAR_USAGE_SCOPE_PREFIX:
    case VAR_USAGE_MEMBER_READ:
    case VAR_USAGE_INSIDE_OPERAND:
        if (!(recording && context->IsDefinitelyAssigned(index))) MarkOutside(this);
        // This must run before the read is recorded below, or a first read would count as a
        // second. With 'a = m[i]; b = m[j];' in one process the first read keeps the candidacy and
        // the second ends it.
        if (IsUsedSecondBit() || (context && context->IsReadHere(index))) {
            if (IsDualPortRamCandidate()) ClearDualPortRamCandidate();
        }
        if (recording)
            context->SetRead(index);
        else
            SetUsedBoth();
        SetUsed();
        if (context && context->Has(Ctx::IN_ASSERTION)) context->SetRead(index);
        // The tree node only decides whether to report; the message itself is placed at the
        // variable.
        if (IsAssertionLocalVariable() && context && !context->IsDefinitelyAssigned(index) && at)
            VeriVarUsageState::Error(this, "local variable '%s' referenced in expression where it does not flow", Name());
        MarkAnalogUse(this, context);
        break;
    case VAR_USAGE_CONCURRENT_WRITE:
    case VAR_USAGE_OUTSIDE_WRITE:
    case VAR_USAGE_BLOCKING_WRITE:
    case VAR_USAGE_CONTRIBUTION:
    case VAR_USAGE_ANALOG_WRITE:
        if (kind == VAR_USAGE_CONCURRENT_WRITE && IsEvent() && !IsPort())
            report->Warning("illegal reference to event type");
        if (kind == VAR_USAGE_CONCURRENT_WRITE || kind == VAR_USAGE_OUTSIDE_WRITE) MarkOutside(this);
        if (IsDualPortRamCandidate()) ClearDualPortRamCandidate();
        if (recording) {
            // The warning depends on the variable being read but not yet assigned here, so it must
            // come before the two recording calls below.
            if (VeriNode::IsRtlElabMode() && !IsAutomatic() && !IsVariableBit25() &&
                (context->ProcessKind() == 2 || context->ProcessKind() == 3) && !context->EdgeCount() &&
                !context->IsAssignedHere(index) && context->IsReadHere(index)) {
                // A plain self-assignment such as 'x = x' is let through, as its read is the value
                // being assigned.
                const VeriExpression *value = context->GetAssignmentValue();
                if (!(value && value->IsIdRef() && value->GetId() == this))
                    report->Warning("variable '%s' is used before it is assigned in an always_comb or always @* block; "
                                    "synthesis - simulation differences may occur",
                                    Name());
            }
            context->SetDefinitelyAssigned(index);
            RecordProceduralWrite(this, context, index);
        } else {
            SetAssignedBoth();
            // No process end will look at this write, so its driver is checked now. Writes
            // recorded in an always or initial block wait for CheckProcessDrivers.
            VeriVarUsage::CheckMultipleDrivers(this, VAR_DRIVER_WHOLE, at);
            EndUnrecordedWrite(this, context, index);
        }
        break;
    case VAR_USAGE_PARTIAL_CONCURRENT_WRITE:
    case VAR_USAGE_PARTIAL_BLOCKING_WRITE:
        if (kind == VAR_USAGE_PARTIAL_CONCURRENT_WRITE) MarkOutside(this);
        // The first partial write keeps the candidacy and a second one ends it, so this too has to
        // precede the recording. A write in a generate region outside any process is judged by the
        // identifier's flags alone.
        if ((IsAssignedSecondBit() || IsAssignedBit18()) ||
            (context && !(context->Has(Ctx::IN_GENERATE) && !context->ProcessKind()) && context->IsAssignedHere(index))) {
            if (IsDualPortRamCandidate()) ClearDualPortRamCandidate();
        }
        if (recording) {
            RecordProceduralWrite(this, context, index);
        } else {
            SetAssignedBoth();
            VeriVarUsage::CheckMultipleDrivers(this, VAR_DRIVER_PARTIAL, at);
            EndUnrecordedWrite(this, context, index);
        }
        break;
    case VAR_USAGE_READ_WRITE:
        // Connections of unknown direction and terminals of bidirectional gates arrive here; no
        // driver check is made for them.
        if (IsDualPortRamCandidate()) ClearDualPortRamCandidate();
        MarkOutside(this);
        SetAssignedBit19();
        SetUsedBoth();
        if (context && context->Has(Ctx::ANALOG)) {
            SetAssignedInAnalog();
            SetUsedInAnalog();
        } else {
            SetAssignedInDigital();
            SetUsedInDigital();
        }
        break;
    case VAR_USAGE_DECLARATION:
    case VAR_USAGE_SUBPROGRAM_NAME:
    case VAR_USAGE_EVENT:
        break;
    case VAR_USAGE_SEQUENCE_COUNT:
    case VAR_USAGE_SEQUENCE_RANGE_BOUND:
    case VAR_USAGE_SEQUENCE_ACTUAL:
    case VAR_USAGE_DISABLE_CONDITION:
    case VAR_USAGE_SEQUENCE:
        if (context) {
            // Unlike an ordinary read, these kinds leave the dual-port candidacy alone.
            if (!context->IsDefinitelyAssigned(index)) MarkOutside(this);
            if (context->IsProcedural())
                context->SetRead(index);
            else
                SetUsedBoth();
        } else {
            SetUsedBoth();
        }
        SetUsed();
        break;
    case VAR_USAGE_SYSTEM_TASK_ARG:
        // Neither SetUsed nor SetRead is called, so an argument of a system task does not count as
        // a read port.
        if (context && !context->IsDefinitelyAssigned(index)) MarkOutside(this);
        MarkAnalogUse(this, context);
        break;
    default:
        if (IsDualPortRamCandidate()) ClearDualPortRamCandidate();
        MarkOutside(this);
        MarkAnalogUse(this, context);
        break;
    }
    // Every reference inside a generate block counts as a read.
    if (InGenerateScope()) SetUsedBoth();
}

// Whole-identifier references: the RAM rule of the name level.
void VeriVarUsageWholeReference(VeriIdDef *id, VeriVarUsageContext *context, unsigned kind, const VeriTreeNode *at)
{
    if (!id) return;
    // References in initial blocks do not affect RAM candidacy, except inside an event control
    // there.
    if (context && context->Has(Ctx::INITIAL) && !VeriVarUsageState::in_initial_event_control) return;
    if (context && context->Has(Ctx::IN_FUNCTION)) {
        // KeepsRam is not asked in a function: even a partial read clears the candidacy.
        if (kind != VAR_USAGE_SYSTEM_TASK_ARG) VeriVarUsage::ClearRam(id, 1, 1, at);
        return;
    }
    if (KeepsRam(kind)) return;
    unsigned multi = 1;
    // Assigning a literal zero to the whole memory, as in a reset, passes 0 instead of 1 for this
    // argument of ClearRam, provided veri_allow_ram_reset is on.
    if (IsWholeWrite(kind) && context && VeriVarUsage::IsZeroLiteral(context->GetAssignmentValue()) &&
        RuntimeVariables::GetInt("veri_allow_ram_reset"))
        multi = 0;
    VeriVarUsage::ClearRam(id, 1, multi, at);
    (void)IsWrite;
}
