// Shared pieces of the resolve walk: the child walkers, the depth guard, the identifier
// kind tests the identifier model does not answer, the unit's error count, and the
// stand-ins of the identifier checks that the identifier semantics will provide (the
// per-context reference check, the identifier's own resolve and the without-arguments
// test). The stand-ins keep to the checks the resolve walk needs and carry their final
// names' arguments, so that folding them is a change of the call.
#include <cstdint>

#include "Array.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"

namespace VeriResolve {

// ---- Child walkers ----

void Expr(VeriExpression *expr, VeriScope *scope, unsigned context)
{
    if (expr) expr->Resolve(scope, context);
}

void Target(VeriExpression *expr, VeriScope *scope, unsigned context)
{
    if (expr) expr->ResolveAsTarget(scope, context);
}

// A null array is an empty list, and null elements are passed over by Expr, so callers need no
// checks of their own.
void Exprs(const Array *exprs, VeriScope *scope, unsigned context)
{
    for (unsigned i = 0; exprs && i < exprs->Size(); i++) Expr(static_cast<VeriExpression *>(exprs->At(i)), scope, context);
}

void Item(VeriModuleItem *item, VeriScope *scope, unsigned context)
{
    if (item) item->Resolve(scope, context);
}

void Items(const Array *items, VeriScope *scope, unsigned context)
{
    // Size is read again on each round, so an item appended to this same array while an earlier
    // one resolves is still visited.
    for (unsigned i = 0; items && i < items->Size(); i++) Item(static_cast<VeriModuleItem *>(items->At(i)), scope, context);
}

// ---- Depth guard ----

namespace {
// Nesting of the recursive walks; the limit leaves room on an 8 MB stack for the frames
// of a sanitizer build.
constexpr unsigned kMaxDepth = 2000;
// One counter for all walks that call Enter, so nesting through different node kinds adds up to a
// single depth.
unsigned depth = 0;
unsigned reported = 0;
} // namespace

// Answers 1 when the caller may descend and must later call Leave exactly once. On 0 the depth was
// not raised, so the caller must neither descend nor call Leave, or the count would drop below the
// real nesting.
unsigned Enter(const VeriTreeNode *at)
{
    // With the limit at 2000, the calls made at depths 0 to 1999 succeed and the next nested one
    // is refused.
    if (depth >= kMaxDepth) {
        if (!reported && at) at->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", "expression", (int)kMaxDepth);
        reported = 1;
        return 0;
    }
    depth++;
    return 1;
}

void Leave()
{
    if (depth) depth--;
    // Only the return to depth 0 re-arms the message, so a walk that hits the limit on many
    // branches reports it once, and the next outermost walk can report again.
    if (!depth) reported = 0;
}

// ---- Unit error count ----

namespace {
unsigned error_base = 0;
} // namespace

void SetUnitErrorBase() { error_base = MessagePrinter::ErrorCount(); }

namespace {
// Error counts at the starts of the units being parsed, innermost last.
Array *unit_starts = nullptr;
// Zero is a valid error count, so the absence of a note needs a value of its own.
constexpr uintptr_t kNoNote = ~static_cast<uintptr_t>(0);
uintptr_t ended_unit_start = kNoNote;
} // namespace

// Pushes the current error count; each call is paired with one NoteUnitEnd. The counts are stored
// directly in the pointer slots of the Array, so the elements must never be dereferenced or
// deleted.
void NoteUnitStart()
{
    if (!unit_starts) unit_starts = new Array(4);
    unit_starts->InsertLast(reinterpret_cast<void *>(static_cast<uintptr_t>(MessagePrinter::ErrorCount())));
}

void NoteUnitEnd()
{
    if (!unit_starts || !unit_starts->Size()) return;
    // Units nest, so the last start pushed belongs to the unit now ending. There is room for one
    // ended unit only: its note must be taken before the next unit ends, or it is overwritten.
    ended_unit_start = reinterpret_cast<uintptr_t>(unit_starts->RemoveLast());
    if (!unit_starts->Size()) {
        delete unit_starts;
        unit_starts = nullptr;
    }
}

// Makes the start of the unit that ended last the base for UnitErrorCount, and answers 1 if errors
// have been reported since. With a noted start of 3 and a present count of 5, the base becomes 3,
// the answer is 1 and UnitErrorCount then gives 2. The note is used up: a second call finds none,
// takes the present count as base and answers 0.
unsigned TakeUnitStartNote()
{
    const uintptr_t start = ended_unit_start;
    ended_unit_start = kNoNote;
    if (start == kNoNote) {
        SetUnitErrorBase();
        return 0;
    }
    error_base = static_cast<unsigned>(start);
    return MessagePrinter::ErrorCount() > error_base ? 1 : 0;
}

unsigned UnitErrorCount()
{
    unsigned now = MessagePrinter::ErrorCount();
    // The counts are unsigned, so a total below the base gives 0 here instead of wrapping to a
    // huge number.
    return now > error_base ? now - error_base : 0;
}

// ---- Identifier kinds ----

unsigned IsSequenceId(const VeriIdDef *id)
{
    if (!id) return 0;
    if (id->IsSequenceDeclId()) return 1;
    VeriModuleItem *item = id->GetModuleItem();
    // The item must be the declaration that this identifier names; being linked to a sequence
    // declaration is not enough.
    return item && item->IsSequenceDecl() && item->GetId() == id ? 1 : 0;
}

unsigned IsPropertyId(const VeriIdDef *id)
{
    if (!id) return 0;
    if (id->IsPropertyDeclId()) return 1;
    VeriModuleItem *item = id->GetModuleItem();
    return item && item->IsPropertyDecl() && item->GetId() == id ? 1 : 0;
}

unsigned IsNamedPortId(const VeriIdDef *id) { return id && id->GetClassId() == ID_VeriNamedPort ? 1 : 0; }

unsigned IsMemory(const VeriIdDef *id) { return id && id->IsVar() && id->GetDimensions() ? 1 : 0; }

// The ports of a function, task, property, sequence or let, given only for the identifier that
// names the declaration. Null therefore means "not such a declaration" as well as "no port list".
Array *FormalsOf(const VeriIdDef *id)
{
    if (!id) return nullptr;
    VeriModuleItem *item = id->GetModuleItem();
    if (!item || item->GetId() != id) return nullptr;
    if (!item->IsFunctionDecl() && !item->IsTaskDecl() && !item->IsPropertyDecl() && !item->IsSequenceDecl() && !item->IsLetDecl())
        return nullptr;
    return item->GetPorts();
}

// ---- Stand-ins ----

namespace {

unsigned IsEventVariable(const VeriIdDef *id) { return id->IsVar() && id->GetType() == VERI_EVENT; }

// A variable, not a net: no net kind, or a variable keyword as net kind.
unsigned IsRegLike(const VeriIdDef *id)
{
    if (!id->IsVar()) return 0;
    unsigned kind = id->GetNetKind();
    if (!kind) return !id->IsNet();
    return VeriNode::IsNetToken(kind) ? 0 : 1;
}

// Nothing declared yet tells whether such a port is a net or a variable, so the target checks
// accept it on either side.
unsigned IsUntypedPort(const VeriIdDef *id)
{
    return id->IsPort() && !id->GetEffectiveDataType() && !id->GetType() && !id->GetNetKind();
}

// The expression check: the identifier stands for a value.
void ValueCheck(VeriIdDef *id, const VeriTreeNode *at, unsigned no_mark)
{
    // The type test comes first because a type parameter also answers IsParam and would otherwise
    // pass as a value.
    unsigned ok = !id->IsTypeParam() &&
                  (id->IsVar() || id->IsParam() || id->IsGenVar() || id->IsCovergroupType() || id->IsLetId() ||
                   id->IsFunction() || IsEventVariable(id));
    if (!ok) at->Error("'%s' is not valid in an expression", id->Name());
    if (!no_mark) id->SetUsed();
}

// Contexts 5 and 21 get only the variable test; the others add a rule on the kind of variable. The
// identifier is marked assigned even after an error.
void TargetCheck(VeriIdDef *id, unsigned context, const VeriTreeNode *at, unsigned no_mark)
{
    if (!id->IsVar()) {
        if (!id->IsGenVar() && !id->IsGenerateLoopIndexParam() && !id->IsCovergroupType())
            at->Error("cannot assign to non-variable '%s'", id->Name());
    } else if (context == 20 || context == 53) {
        if (!IsUntypedPort(id) && !IsRegLike(id) && !id->IsCovergroupType() && !id->IsAssertionLocalVariable())
            at->Error("procedural assignment to a non-register '%s' is not permitted", id->Name());
    } else if (context == 18 || context == 19) {
        // SystemVerilog allows a continuous assignment to a variable, so the net rule applies only
        // in the other language modes.
        if (!IsUntypedPort(id) && !id->IsNet() && !id->IsVariableBit25() && !id->IsVariableBit26() &&
            !VeriNode::IsSystemVerilog())
            at->Error("concurrent assignment to a non-net '%s' is not permitted", id->Name());
    } else if (context == 22) {
        if (!id->IsGenVar() && !id->IsGenerateLoopIndexParam()) at->Error("only genvar can be assigned here");
    }
    if (!no_mark) id->SetAssigned();
}

// Type parameters pass here too, through IsParam, so a context that wants a constant value has to
// reject them separately, as context 9 does.
unsigned IsConstantLike(const VeriIdDef *id)
{
    return id->IsParam() || id->IsGenVar() || id->IsFunction() || id->IsLetId() || id->IsVariableBit25();
}

} // namespace

// Checks the kind of an identifier against the context it is referenced in, and marks it used or
// assigned. Setting no_mark suppresses the marks but not the messages. A context without a case is
// accepted silently and marks nothing.
void StandInCheckReference(VeriIdDef *id, unsigned context, const VeriTreeNode *at, unsigned no_mark)
{
    if (!id) return;
    if (!at) at = id;
    // A subprogram without body yet is not checked.
    if ((id->IsFunction() || id->IsTask()) && !id->GetModuleItem()) return;
    switch (context) {
    case 0: case 1: case 2: case 3: case 4: case 33: case 39: case 40: case 58: case 59:
        ValueCheck(id, at, no_mark);
        return;
    case 5: case 18: case 19: case 20: case 21: case 22: case 53:
        TargetCheck(id, context, at, no_mark);
        return;
    // A non-port is an error in context 6 but a warning in 7, and either way the marking below
    // still runs.
    case 6: case 7:
        if (!id->IsPort()) {
            if (context == 6) at->Error("no definition could be found for port '%s'", id->Name());
            else at->Warning("illegal reference to '%s' in path description; expected port", id->Name());
        }
        if (no_mark) return;
        // The marks stand for the far side of the port: an input is driven from outside, so it
        // counts as assigned, and an output is read outside, so it counts as used.
        if (id->IsInout()) {
            id->SetUsed();
            id->SetAssigned();
        } else if (id->IsInput()) {
            id->SetAssigned();
        } else if (id->IsOutput()) {
            id->SetUsed();
        }
        return;
    case 8:
        if (id->IsTypeParam()) at->Error("type identifier '%s' used in illegal context", id->Name());
        return;
    case 9: case 10: case 11:
        if (!IsConstantLike(id)) at->Error("'%s' is not a constant", id->Name());
        if (id->IsTypeParam() && context == 9) at->Error("type identifier '%s' used in illegal context", id->Name());
        if (!no_mark) id->SetUsed();
        return;
    case 25:
        // Unlike contexts 9 to 11, types are accepted here, since a dimension may be written as a
        // type, as in an associative array's index.
        if (!IsConstantLike(id) && !id->IsTypeParam() && !id->IsClassOrInterfaceType())
            at->Error("'%s' is not a constant", id->Name());
        if (!no_mark) id->SetUsed();
        return;
    case 14:
        if (!no_mark) id->SetUsed();
        return;
    case 15: case 16: case 17: case 56:
        if (id->IsVar() || id->IsParam() || IsEventVariable(id) || id->IsGenVar() || IsSequenceId(id) || id->IsLetId()) {
            // A clocking identifier is turned down in context 16 even when it passes the kind test
            // above.
            if (!(context == 16 && id->IsClockingId())) return;
        }
        at->Error("'%s' is not valid in an expression", id->Name());
        return;
    case 28:
        if (!IsUntypedPort(id) && !id->IsNet()) at->Error("illegal expression in target");
        if (!no_mark) {
            id->SetUsed();
            id->SetAssigned();
        }
        return;
    case 12: case 27: case 61:
        if (!id->IsTypeParam() && !id->IsInterfaceId() && !id->IsModportId() && !id->IsClassOrInterfaceType() &&
            !id->IsCovergroupType() && !id->IsAmsDisciplineId())
            at->Error("'%s' is not a type", id->Name());
        return;
    case 38:
        // Context 38 is context 37 with this one test added, hence the fall through.
        if (IsPropertyId(id)) at->Error("property instance '%s' is not allowed in a sequence expression", id->Name());
        [[fallthrough]];
    case 37:
        if (id->IsBlockId()) at->Error("'%s' is not valid in an expression", id->Name());
        return;
    default:
        return;
    }
}

// Resolves what hangs on the declaration: every dimension in the chain, then the initial value, in
// a context chosen by the kind of identifier. Context 65 leaves the identifier untouched.
void StandInResolveId(VeriIdDef *id, VeriScope *scope, unsigned context)
{
    if (!id || context == 65) return;
    const unsigned is_param = id->IsParam();
    for (VeriRange *dim = id->GetDimensions(); dim; dim = dim->GetNext()) dim->Resolve(scope, is_param ? 25 : 26);
    VeriExpression *init = id->GetInitialValue();
    if (!init) return;
    if (is_param) {
        // A type parameter's default is a type.
        init->Resolve(scope, id->IsTypeParam() ? 27 : 10);
    } else if (id->IsGenVar()) {
        // A genvar's initial value must be constant and not a type, which is what context 9
        // demands of a reference.
        init->Resolve(scope, 9);
    } else {
        init->Resolve(scope, 0);
    }
}

} // namespace VeriResolve
