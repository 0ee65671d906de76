// Bind directives at analysis. The target names resolve where the directive stands; the
// bound instantiation resolves in the target unit's scope once both the directive and its
// target are analysed: a directive met before its target waits for a unit of the target's
// name to enter a library. A table of the directives remembers which unit each one is
// attached to, so that a deleted directive leaves its target's bound list and a deleted
// target lets its directives go back to waiting (their names unbound first).
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "veri_file.h"

namespace {

// Directive -> the unit it is attached to (null while it waits for its target), and the
// number of waiting directives (a unit entering a library looks at the table only then).
Map *s_directives = nullptr;
unsigned s_waiting = 0;

void Record(const VeriBindDirective *bind, const VeriModule *target)
{
    if (!s_directives) s_directives = new Map(POINTER_HASH, 4);
    MapItem *entry = s_directives->GetItem(bind);
    if (entry && !entry->Value()) s_waiting--;
    if (!target) s_waiting++;
    s_directives->Insert(bind, target, 1);
}

// Lets every name of the instantiation go (it keeps its text), before the identifiers it
// was bound to in a target are deleted.
class UnbindNames : public VeriVisitor {
public:
    void VisitIdRef(VeriIdRef &node) override { node.SetReferencedVariable(nullptr); }
    void VisitSelectedName(VeriSelectedName &node) override
    {
        node.SetReferencedVariable(nullptr);
        VeriVisitor::VisitSelectedName(node);
    }
    void VisitScopeName(VeriScopeName &node) override
    {
        node.SetReferencedVariable(nullptr);
        VeriVisitor::VisitScopeName(node);
    }
};

// The unit of a library, by name: the work library, the user libraries, the liblist.
VeriModule *FindUnit(const char *name)
{
    if (!name) return nullptr;
    VeriLibrary *work = veri_file::GetWorkLibrary();
    if (VeriModule *unit = work ? work->GetModule(name, 1, 1) : nullptr) return unit;
    MapIterator iter;
    for (iter.First(veri_file::GetLibraryTable()); MapItem *item = iter.Item(); iter.Next()) {
        VeriLibrary *library = static_cast<VeriLibrary *>(item->Value());
        if (!library || library == work || !library->IsUserLibrary()) continue;
        if (VeriModule *unit = library->GetModule(name, 1, 1)) return unit;
    }
    return veri_file::GetModuleFromLiblist(name, 1, 1);
}

// The design unit around a scope.
VeriModule *UnitAround(const VeriScope *scope)
{
    VeriIdDef *id = scope ? scope->GetContainingModule() : nullptr;
    return id ? id->GetModule() : nullptr;
}

// The unit an instance instantiates (an array of instances when indexed); null for any
// other identifier.
VeriModule *InstanceUnit(const VeriIdDef *inst, unsigned indexed)
{
    if (!inst || !inst->IsInst() || (inst->GetDimensions() ? 1u : 0u) != indexed) return nullptr;
    VeriModuleItem *item = inst->GetModuleItem();
    VeriModuleItem *instantiation = item ? item->AsModuleInstantiation() : nullptr;
    return instantiation ? static_cast<VeriModuleInstantiation *>(instantiation)->GetInstantiatedUnit() : nullptr;
}

// The unit at the end of a dotted path of instance names, elements of instance arrays
// included (`top.u1.s`, `$root.top.arr[1]`, or `u1.s` from the unit around the directive);
// null for a path through anything else.
VeriModule *PathUnit(const VeriExpression *name, const VeriScope *scope)
{
    char *text = name ? name->PrettyPrintToString() : nullptr;
    if (!text) return nullptr;
    const char *at = text;
    const unsigned rooted = !strncmp(at, "$root.", 6);
    if (rooted) at += 6;
    VeriModule *unit = nullptr;
    unsigned first = 1, ok = 1;
    while (ok && *at) {
        // One step: a name, then any indices.
        const size_t length = strcspn(at, ".[");
        char *step = Strings::dup(at);
        step[length] = 0;
        at += length;
        unsigned indexed = 0;
        while (*at == '[') {
            const char *close = strchr(at, ']');
            if (!close) {
                ok = 0;
                break;
            }
            indexed = 1;
            at = close + 1;
        }
        if (*at == '.') at++;
        else if (*at) ok = 0;
        if (ok && first) {
            const VeriModule *holder = rooted ? nullptr : UnitAround(scope);
            const VeriIdDef *inst = holder && holder->LocalScope() ? holder->LocalScope()->FindLocal(step) : nullptr;
            unit = inst && inst->IsInst() ? InstanceUnit(inst, indexed) : indexed ? nullptr : FindUnit(step);
        } else if (ok) {
            const VeriScope *inner = unit ? unit->LocalScope() : nullptr;
            unit = inner ? InstanceUnit(inner->FindLocal(step), indexed) : nullptr;
        }
        Strings::free(step);
        first = 0;
        ok = ok && unit;
    }
    Strings::free(text);
    return ok ? unit : nullptr;
}

} // namespace

// The name of the unit the directive targets: the written unit name, or the single target
// when it is a plain name that does not stand for an instance of the unit around it.
namespace {

// Directives in source order (the registry is keyed by address).
void SortBySource(Array *directives)
{
    for (unsigned i = 1; i < directives->Size(); i++)
        for (unsigned k = i; k > 0; k--) {
            const VeriBindDirective *a = static_cast<const VeriBindDirective *>(directives->At(k - 1));
            const VeriBindDirective *b = static_cast<const VeriBindDirective *>(directives->At(k));
            if (a->GetLinefile() <= b->GetLinefile()) break;
            directives->Insert(k - 1, b);
            directives->Insert(k, a);
        }
}

} // namespace

const char *VeriBindDirective::TargetUnitName() const
{
    if (_target_mod_name) return _target_mod_name;
    VeriExpression *first = _target_inst_list && _target_inst_list->Size()
                                ? static_cast<VeriExpression *>(_target_inst_list->At(0))
                                : nullptr;
    if (!first || !first->IsIdRef() || first->IsHierarchicalName()) return nullptr;
    VeriIdDef *id = first->GetId();
    if (id && !id->IsModuleId()) return nullptr;
    return first->GetName();
}

unsigned VeriBindDirective::BindsEveryInstance() const
{
    if (_target_mod_name) return !_target_inst_list || !_target_inst_list->Size() ? 1 : 0;
    return _target_inst_list && _target_inst_list->Size() == 1 && TargetUnitName() ? 1 : 0;
}

const VeriBindDirective *VeriBindDirective::DirectiveOf(const VeriModuleItem *instantiation)
{
    MapIterator iter;
    for (iter.First(s_directives); MapItem *item = iter.Item(); iter.Next()) {
        const VeriBindDirective *directive = static_cast<const VeriBindDirective *>(item->Key());
        if (directive && directive->_instantiation == instantiation) return directive;
    }
    return nullptr;
}

void VeriBindDirective::ChosenInstanceDirectives(Array *out, unsigned with_scopes)
{
    MapIterator iter;
    for (iter.First(s_directives); MapItem *item = iter.Item(); iter.Next()) {
        const VeriBindDirective *directive = static_cast<const VeriBindDirective *>(item->Key());
        if (directive && item->Value() && !directive->BindsEveryInstance() && (with_scopes || directive->TargetUnitName()))
            out->InsertLast(const_cast<VeriBindDirective *>(directive));
    }
    SortBySource(out);
}

namespace {

// Only instances of modules stand in the hierarchy tree as nodes of their own.
unsigned IsModuleTarget(const VeriModule *target)
{
    return target && !target->IsInterface() && !target->IsProgram() && !target->IsChecker() && !target->IsPackage() &&
           !target->IsConfiguration() && !target->IsPrimitive();
}

} // namespace

unsigned VeriBindDirective::BindsTargetScope() const
{
    return !TargetUnitName() && IsModuleTarget(AttachedUnit()) ? 1 : 0;
}

VeriModule *VeriBindDirective::AttachedUnit() const
{
    MapItem *entry = s_directives ? s_directives->GetItem(this) : nullptr;
    return entry ? static_cast<VeriModule *>(entry->Value()) : nullptr;
}

void VeriBindDirective::AttachScopeTargets()
{
    Array scopes(2);
    MapIterator iter;
    for (iter.First(s_directives); MapItem *item = iter.Item(); iter.Next()) {
        const VeriBindDirective *directive = static_cast<const VeriBindDirective *>(item->Key());
        if (directive && !directive->_target_mod_name && !directive->TargetUnitName() && directive->_instantiation &&
            directive->_target_inst_list && directive->_target_inst_list->Size() == 1)
            scopes.InsertLast(const_cast<VeriBindDirective *>(directive));
    }
    for (unsigned i = 0; i < scopes.Size(); i++) {
        VeriBindDirective *directive = static_cast<VeriBindDirective *>(scopes.At(i));
        VeriModule *target = directive->AttachedUnit();
        if (!target) {
            target = PathUnit(static_cast<const VeriExpression *>(directive->_target_inst_list->At(0)), directive->_scope);
            if (!IsModuleTarget(target)) continue;
            directive->AttachTo(target);
            if (directive->AttachedUnit() != target) continue;
        }
        if (!IsModuleTarget(target)) continue;
        const Array *bound = target ? target->GetBoundInstantiations() : nullptr;
        unsigned held = 0;
        for (unsigned k = 0; bound && k < bound->Size(); k++) held |= bound->At(k) == directive->_instantiation;
        if (target && !held) target->AddBoundInstantiation(directive->_instantiation);
    }
}

void VeriBindDirective::UnitLevelScopeDirectives(Array *out, unsigned attached)
{
    MapIterator iter;
    for (iter.First(s_directives); MapItem *item = iter.Item(); iter.Next()) {
        const VeriBindDirective *directive = static_cast<const VeriBindDirective *>(item->Key());
        const VeriModule *holder = directive ? directive->HolderUnit() : nullptr;
        if (!holder || !holder->IsCompilationUnit() || directive->TargetUnitName() || !directive->_instantiation) continue;
        if ((item->Value() ? 1u : 0u) == attached) out->InsertLast(const_cast<VeriBindDirective *>(directive));
    }
}

unsigned VeriBindDirective::NamesNoTarget() const
{
    const char *name = TargetUnitName();
    if (!name || !_instantiation || AttachedUnit() || FindUnit(name) || veri_file::IsUserBlackBox(name)) return 0;
    // A VHDL unit, of the holder's library or of the search order (it takes no bind here).
    const VeriModule *holder = HolderUnit();
    const VeriLibrary *library = holder ? holder->GetLibrary() : nullptr;
    if (library && veri_file::GetVhdlUnit(library->GetName(), name, 0)) return 0;
    return veri_file::GetVhdlUnit(nullptr, name, 0) ? 0 : 1;
}

void VeriBindDirective::ReportDirectivesNamingNothing(const VeriModule *holder)
{
    Array nowhere(2);
    MapIterator iter;
    for (iter.First(s_directives); MapItem *item = iter.Item(); iter.Next()) {
        const VeriBindDirective *directive = static_cast<const VeriBindDirective *>(item->Key());
        const VeriModule *around = directive ? directive->HolderUnit() : nullptr;
        if (around && (holder ? around == holder : around->IsCompilationUnit()) && directive->NamesNoTarget())
            nowhere.InsertLast(const_cast<VeriBindDirective *>(directive));
    }
    SortBySource(&nowhere);
    for (unsigned i = 0; i < nowhere.Size(); i++) {
        const VeriBindDirective *directive = static_cast<const VeriBindDirective *>(nowhere.At(i));
        directive->Error("no valid target '%s' exists for this bind instance", directive->TargetUnitName());
    }
}

const VeriModule *VeriBindDirective::HolderUnit() const { return UnitAround(_scope); }

// The unit whose scope the instantiation resolves in: the target unit found by name, or the
// unit of the instance of the enclosing unit that the single target names.
VeriModule *VeriBindDirective::FindTargetUnit() const
{
    if (const char *name = TargetUnitName()) return FindUnit(name);
    VeriExpression *first = _target_inst_list && _target_inst_list->Size() == 1 && !_target_mod_name
                                ? static_cast<VeriExpression *>(_target_inst_list->At(0))
                                : nullptr;
    VeriIdDef *inst = first && first->IsIdRef() ? first->GetId() : nullptr;
    VeriModuleItem *item = inst && inst->IsInst() ? inst->GetModuleItem() : nullptr;
    VeriModuleItem *instantiation = item ? item->AsModuleInstantiation() : nullptr;
    return instantiation ? static_cast<VeriModuleInstantiation *>(instantiation)->GetInstantiatedUnit() : nullptr;
}

void VeriBindDirective::Resolve(VeriScope *scope, unsigned /*context*/)
{
    // With a unit name the targets are instances inside that unit: they resolve there.
    if (!_target_mod_name) VeriResolve::Exprs(_target_inst_list, scope, 23);
    // A directive of a compilation unit: the units it names depend on that unit.
    VeriModule *holder = UnitAround(scope);
    if (holder && holder->IsCompilationUnit()) {
        for (unsigned i = 0; _target_inst_list && i < _target_inst_list->Size(); i++) {
            const VeriExpression *target = static_cast<VeriExpression *>(_target_inst_list->At(i));
            const VeriExpression *first = target;
            while (first && first->GetPrefix()) first = first->GetPrefix();
            VeriModule *unit = first ? veri_file::GetModule(first->GetName(), 1, nullptr) : nullptr;
            if (unit && unit->LocalScope()) unit->LocalScope()->DependsOn(scope);
        }
        VeriModule *unit = _target_mod_name ? veri_file::GetModule(_target_mod_name, 1, nullptr) : nullptr;
        if (unit && unit->LocalScope()) unit->LocalScope()->DependsOn(scope);
    }
    ResolveAttributes(scope);
    // Attached now when the target is there, else when it comes.
    VeriModule *target = FindTargetUnit();
    if (target) AttachTo(target);
    else if (!s_directives || !s_directives->GetItem(this)) Record(this, nullptr);
}

void VeriBindDirective::AttachTo(VeriModule *target)
{
    MapItem *entry = s_directives ? s_directives->GetItem(this) : nullptr;
    if (entry && entry->Value() == target) return;
    VeriScope *target_scope = target ? target->LocalScope() : nullptr;
    if (!target_scope || !_instantiation) return;
    if (target->IsChecker()) {
        Error("checker cannot be the target of bind; expected module or interface");
        Record(this, target);
        return;
    }
    if (target->IsPackage() || target->IsConfiguration() || target->IsPrimitive()) {
        Error("target is invalid; bind is not performed");
        Record(this, target);
        return;
    }
    Record(this, target);
    // The holder's mode and the target's net type while the instantiation is bound.
    const unsigned saved_mode = VeriNode::GetAnalysisMode();
    const unsigned saved_net_type = veri_file::GetDefaultNetTypeSetting();
    VeriModule *holder = UnitAround(_scope);
    if (holder) VeriNode::SetAnalysisMode(holder->GetAnalysisMode());
    VeriScope *saved_scope = VeriNode::_present_scope;
    VeriNode::_present_scope = target_scope;
    veri_file::SetDefaultNettype(target->GetDefaultNetType());
    target->AddBindInstances(_instantiation, nullptr, 1);
    if (_target_mod_name) VeriResolve::Exprs(_target_inst_list, target_scope, 23);
    _instantiation->Resolve(target_scope, 65);
    // A unit-wide bind goes into every instance of the unit; a bind of one instance is
    // elaboration's to place.
    if (TargetUnitName()) target->AddBoundInstantiation(_instantiation);
    VeriNode::_present_scope = saved_scope;
    veri_file::SetDefaultNettype(saved_net_type);
    VeriNode::SetAnalysisMode(saved_mode);
}

void VeriBindDirective::RemoveBoundInstantiation()
{
    MapItem *entry = s_directives ? s_directives->GetItem(this) : nullptr;
    if (!entry) return;
    VeriModule *target = static_cast<VeriModule *>(entry->Value());
    if (!target) s_waiting--;
    s_directives->RemoveItem(entry);
    if (!s_directives->Size()) {
        delete s_directives;
        s_directives = nullptr;
    }
    if (target) target->RemoveBoundInstantiation(_instantiation);
}

void VeriBindDirective::TargetAvailable(VeriModule *unit)
{
    if (!s_waiting || !s_directives || !unit || !unit->Name()) return;
    // Attaching may report and resolve; the waiting directives are taken first.
    Array waiting(2);
    MapIterator iter;
    for (iter.First(s_directives); MapItem *item = iter.Item(); iter.Next()) {
        VeriBindDirective *bind = static_cast<VeriBindDirective *>(item->Key());
        if (!item->Value() && Strings::equal(bind->TargetUnitName(), unit->Name())) waiting.InsertLast(bind);
    }
    for (unsigned i = 0; i < waiting.Size(); i++) {
        VeriBindDirective *bind = static_cast<VeriBindDirective *>(waiting.At(i));
        if (bind->FindTargetUnit() == unit) bind->AttachTo(unit);
    }
}

void VeriBindDirective::TargetGoes(VeriModule *unit)
{
    if (!s_directives || !unit) return;
    MapIterator iter;
    for (iter.First(s_directives); MapItem *item = iter.Item(); iter.Next()) {
        if (item->Value() != unit) continue;
        VeriBindDirective *bind = static_cast<VeriBindDirective *>(item->Key());
        UnbindNames unbind;
        unbind.TraverseNode(bind->_instantiation);
        if (bind->_target_mod_name) unbind.TraverseArray(bind->_target_inst_list);
        iter.SetValue(nullptr);
        s_waiting++;
    }
}

void VeriBindDirective::SharesTargetOf(const VeriBindDirective &original)
{
    VeriModule *target = s_directives ? static_cast<VeriModule *>(s_directives->GetValue(&original)) : nullptr;
    if (target) Record(this, target);
}
