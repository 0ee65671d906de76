// RTL elaboration of checker instances. A checker has no netlist of its own: each instance
// elaborates a copy of the checker into the instantiating netlist, its formals and variables
// named by the instance ("k1.v"), each input formal driven from its argument (or its default,
// $inferred_clock the clock where the instance stands),
// each output formal driving its argument, its items elaborated under the instance name.
// Formals that stand for an event, a sequence, a property or an untyped expression are
// refused. Every instance reports that checkers are not synthesizable; its logic is
// elaborated only when that error has been downgraded.
#include "Array.h"
#include "VeriCopy.h"
#include "Map.h"
#include "Message.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

namespace {

// The checkers being elaborated in place, outermost first: an instance of one of them inside
// itself would never end.
Array *s_active = nullptr;

unsigned IsActive(const VeriModule *checker)
{
    for (unsigned i = 0; s_active && i < s_active->Size(); i++)
        if (s_active->At(i) == checker) return 1;
    return 0;
}

void Refuse(const VeriTreeNode *at, const char *what) { at->Error("%s is not yet supported for synthesis", what); }

// Whether a formal is a value the checker's logic can carry as nets: not an event, sequence,
// property or untyped formal.
unsigned IsDataFormal(const VeriIdDef *formal)
{
    const VeriDataType *type = formal->GetDataType();
    if (!type) return !formal->IsSeqPropertyFormal();
    if (type->IsUntyped()) return 0;
    const unsigned token = type->GetType();
    return token != VERI_EVENT && token != VERI_SEQUENCE && token != VERI_PROPERTY ? 1 : 0;
}

// Whether a formal's default is $inferred_clock: an input left without argument takes the
// clock inferred where the instance stands.
unsigned DefaultsToInferredClock(const VeriIdDef *formal)
{
    const VeriExpression *initial = formal ? formal->GetInitialValue() : nullptr;
    return initial && initial->GetClassId() == ID_VeriSystemFunctionCall && Strings::equal(initial->GetName(), "inferred_clock")
               ? 1
               : 0;
}

// The argument of each formal of the checker for the instance, by position, name or .*; a
// formal without one takes its default. Null entries for formals left without either; the
// references made for .* go into made.
unsigned BindArguments(const VeriModule *checker, const VeriIdDef *inst, const Array *formals, Array *bound, Array *made)
{
    const Array *connects = inst->GetPortConnects();
    const unsigned count = formals ? formals->Size() : 0;
    for (unsigned k = 0; k < count; k++) bound->InsertLast(nullptr);
    const VeriExpression *star = nullptr;
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *c = static_cast<const VeriExpression *>(connects->At(i));
        if (!c) continue;
        if (c->IsDotStar()) {
            star = c;
            continue;
        }
        const char *named = c->GetNamedFormal();
        const VeriExpression *actual = c;
        unsigned position = i;
        if (named || c->IsDotName()) {
            if (!named) named = c->GetPortName() ? c->GetPortName()->GetName() : nullptr;
            position = count;
            for (unsigned k = 0; named && k < count; k++) {
                const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(k));
                if (formal && Strings::equal(formal->Name(), named)) position = k;
            }
            // A name that is no formal of the checker is left alone.
            if (position == count) continue;
            actual = named == c->GetNamedFormal() ? c->GetConnection() : c->GetPortName();
        } else if (i >= count) {
            c->Error("'%s' requires %d arguments", checker->Name(), (int)count);
            return 0;
        }
        if (actual && actual->IsPortOpen()) actual = nullptr;
        bound->Insert(position, const_cast<VeriExpression *>(actual));
    }
    for (unsigned k = 0; star && k < count; k++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(k));
        if (!formal || bound->At(k)) continue;
        // .* names the formal's namesake where the instance is.
        VeriScope *scope = VeriNode::_present_scope;
        VeriIdDef *found = scope && formal->Name() ? scope->Find(formal->Name()) : nullptr;
        if (!found) {
            star->Error("'%s' is not found for implicit %s port connection", formal->Name(), ".*");
            return 0;
        }
        VeriIdRef *ref = new VeriIdRef(found);
        ref->SetLinefile(star->GetLinefile());
        bound->Insert(k, ref);
        made->InsertLast(ref);
    }
    return 1;
}

// One checker instance in the present netlist.
void ElaborateChecker(const VeriModule *checker, const VeriIdDef *inst)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    if (!netlist || !inst->Name() || !*inst->Name()) return;
    if (IsActive(checker)) {
        inst->Error("illegal recursive %s instantiation of '%s'", "checker", checker->Name());
        return;
    }
    const int limit = RuntimeVariables::GetInt("veri_max_hierarchy_depth");
    if ((s_active && (int)s_active->Size() > limit) || !VeriNode::StackHasRoom()) {
        inst->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", checker->Name(), limit);
        return;
    }
    if (inst->GetDimensions()) {
        Refuse(inst, "an array of checker instances");
        return;
    }
    VeriMapForCopy map(POINTER_HASH, 2);
    VeriModule *copy = checker->CopyUnit(map);
    if (!copy || !copy->LocalScope()) {
        delete copy;
        Refuse(inst, "this checker instance");
        return;
    }
    elab_interface::KeepUnitCopy(copy);
    if (!copy->IsVarUsageDone()) copy->AnalyzeVarUsage();
    if (copy->HasVarUsageErrors()) return;
    const Array *formals = copy->GetPorts();
    Array bound(formals && formals->Size() ? formals->Size() : 1), made(1);
    struct Made {
        Array &refs;
        ~Made()
        {
            for (unsigned i = 0; i < refs.Size(); i++) delete static_cast<VeriExpression *>(refs.At(i));
        }
    } made_guard{made};
    if (!BindArguments(copy, inst, formals, &bound, &made)) return;
    const unsigned errors = MessagePrinter::ErrorCount();
    for (unsigned k = 0; formals && k < formals->Size(); k++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(k));
        if (!formal) {
            Refuse(inst, "this checker instance");
            break;
        }
        if (!IsDataFormal(formal)) Refuse(formal, "this kind of checker formal");
        if (formal->IsInout()) Refuse(formal, "an inout checker formal");
        const VeriExpression *initial = formal ? formal->GetInitialValue() : nullptr;
        if (formal && !bound.At(k) && initial && initial->GetClassId() == ID_VeriSystemFunctionCall &&
            !(DefaultsToInferredClock(formal) && formal->IsInput()))
            Refuse(initial, "this default of a checker formal");
    }
    if (MessagePrinter::ErrorCount() != errors) return;
    // The formals' and variables' nets, named by the instance.
    elab_generate::EnterScope(inst->Name(), ".");
    MapIterator ids;
    for (unsigned k = 0; formals && k < formals->Size(); k++)
        elab_util::ElaborateDeclaration(netlist, static_cast<VeriIdDef *>(formals->At(k)));
    for (ids.First(copy->LocalScope()->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
        if (!id || id->GetElaboratedValue() || id->IsParam() || (!id->IsNet() && !id->IsVar())) continue;
        if (id->IsFunction() || id->IsTask() || id->IsLetId() || id->IsGenVar() || id->IsPort()) continue;
        elab_util::ElaborateDeclaration(netlist, id);
    }
    elab_generate::LeaveScope();
    if (MessagePrinter::ErrorCount() != errors) return;
    // Arguments are read where the instance is: inputs drive their formals, outputs are
    // driven by theirs. A formal without argument takes its default, read in the checker;
    // $inferred_clock is read where the instance is (its default clocking).
    VeriScope *outer_scope = VeriNode::_present_scope;
    for (unsigned k = 0; formals && k < formals->Size(); k++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(k));
        const VeriExpression *actual = static_cast<const VeriExpression *>(bound.At(k));
        const unsigned output = formal->IsOutput();
        if (!actual && !output) actual = formal->GetInitialValue();
        if (!actual) continue;
        if (actual == formal->GetInitialValue() && DefaultsToInferredClock(formal)) {
            // The clock net drives the formal (a single net: its width is no expression's).
            VeriNode::_present_scope = outer_scope;
            VeriValue *clock = actual->Evaluate(1, nullptr, nullptr, nullptr);
            if (!clock) continue;
            VeriIdRef ref(const_cast<VeriIdDef *>(formal));
            ref.SetLinefile(inst->GetLinefile());
            const unsigned width = ref.ElaboratedSize(nullptr);
            if (width) clock->Resize(width);
            ref.EvaluateTarget(nullptr, clock, formal->GetNetType());
            continue;
        }
        VeriNode::_present_scope = actual == formal->GetInitialValue() ? copy->LocalScope() : outer_scope;
        elab_interface::ConnectAcross(formal, actual, output ? VERI_OUTPUT : VERI_INPUT);
    }
    VeriNode::_present_scope = outer_scope;
    if (MessagePrinter::ErrorCount() != errors) return;
    if (!s_active) s_active = new Array(4);
    s_active->InsertLast(const_cast<VeriModule *>(checker));
    elab_generate::EnterScope(inst->Name(), ".");
    VeriNode::_present_scope = copy->LocalScope();
    const Array *items = copy->GetItems();
    for (unsigned i = 0; items && i < items->Size() && MessagePrinter::ErrorCount() == errors; i++)
        elab_util::ElaborateUnitItem(static_cast<const VeriModuleItem *>(items->At(i)));
    VeriNode::_present_scope = outer_scope;
    elab_generate::LeaveScope();
    s_active->Remove(s_active->Size() - 1);
    if (!s_active->Size()) {
        delete s_active;
        s_active = nullptr;
    }
}

} // namespace

void elab_checker::ElaborateInstances(const VeriModuleItem *item, const VeriModule *checker)
{
    const Array *insts = item->GetInstances();
    for (unsigned i = 0; insts && i < insts->Size(); i++) {
        const VeriIdDef *inst = static_cast<const VeriIdDef *>(insts->At(i));
        if (!inst) continue;
        const unsigned errors = MessagePrinter::ErrorCount();
        elab_util::RefuseNonSynthesizable(inst, "checker");
        if (MessagePrinter::ErrorCount() == errors) ElaborateChecker(checker, inst);
    }
}
