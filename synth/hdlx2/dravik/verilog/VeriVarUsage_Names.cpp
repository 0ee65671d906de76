// The variable-usage pass at names: identifier references, indexed names and selected
// names hand the identifier its usage and apply the RAM rules of element accesses.
#include "VeriVarUsage.h"

#include "VeriTokens.h"

#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "VeriTypeInfo.h"
#include "veri_file.h"

void VeriVarUsageWholeReference(VeriIdDef *id, VeriVarUsageContext *context, unsigned kind, const VeriTreeNode *at);
unsigned VeriVarUsageFormal(VeriIdDef *formal, VeriVarUsageContext *context, unsigned kind);

namespace {

using Ctx = VeriVarUsageContext;

unsigned IsConcurrent(const Ctx *context) { return !context || !context->IsProcedural(); }

// Prefix kind of an indexed name.
unsigned IndexedPrefixKind(unsigned kind)
{
    switch (kind) {
    case VAR_USAGE_READ:
    case VAR_USAGE_CONTINUOUS_READ:
        return VAR_USAGE_PARTIAL_READ;
    case VAR_USAGE_BLOCKING_WRITE:
        return VAR_USAGE_PARTIAL_BLOCKING_WRITE;
    case VAR_USAGE_CONCURRENT_WRITE:
        return VAR_USAGE_PARTIAL_CONCURRENT_WRITE;
    default:
        return kind;
    }
}

unsigned IsConstantIndex(const VeriExpression *index)
{
    if (!index) return 1;
    if (index->IsConst()) return 1;
    const VeriIdDef *id = index->IsIdRef() ? index->GetId() : nullptr;
    return id && (id->IsParam() || id->IsGenVar()) ? 1 : 0;
}

unsigned InInitialWithoutEvent(const Ctx *context)
{
    return context && context->Has(Ctx::INITIAL) && !VeriVarUsageState::in_initial_event_control;
}

// The RAM rules of an access of one element (or range) of a memory.
void ElementRamRules(VeriIdDef *memory, const VeriExpression *index, Ctx *context, unsigned kind, unsigned prefix_kind,
                     const VeriTreeNode *at)
{
    if (!memory || kind == VAR_USAGE_SYSTEM_TASK_ARG || InInitialWithoutEvent(context)) return;
    if (!memory->IsDualPortRamCandidate() && !memory->IsMultiPortRamCandidate()) return;
    const unsigned partial_write =
        prefix_kind == VAR_USAGE_PARTIAL_BLOCKING_WRITE || prefix_kind == VAR_USAGE_PARTIAL_CONCURRENT_WRITE;
    if (index && index->IsRange()) {
        VeriVarUsage::ClearRam(memory, 1, 1, at);
        return;
    }
    if (IsConstantIndex(index) || (kind == VAR_USAGE_CONCURRENT_WRITE && IsConcurrent(context))) {
        const unsigned allowed = RuntimeVariables::GetInt("veri_allow_ram_with_constant_index") ||
                                 (RuntimeVariables::GetInt("veri_allow_ram_with_constant_index_read") && !partial_write);
        if (!allowed) VeriVarUsage::ClearRam(memory, 1, 1, at);
    }
    if (memory->IsForeachIndexVariable()) VeriVarUsage::ClearRam(memory, 1, 1, at);
    const unsigned zero = partial_write && context && VeriVarUsage::IsZeroLiteral(context->GetAssignmentValue()) &&
                          RuntimeVariables::GetInt("veri_allow_ram_reset");
    if (VeriVarUsageState::loop_depth) {
        VeriVarUsage::ClearRam(memory, 1, 0, at);
        const unsigned allowed = RuntimeVariables::GetInt("veri_allow_any_ram_in_loop") ||
                                 (VeriVarUsageState::in_generate_loop && RuntimeVariables::GetInt("veri_allow_ram_in_generate_loop"));
        if (!allowed && !zero) VeriVarUsage::ClearRam(memory, 0, 1, at);
    }
    if (!zero && context && context->IsProcedural() && context->EdgeCount() != 1 && partial_write &&
        !RuntimeVariables::GetInt("veri_allow_asynchronous_ram"))
        VeriVarUsage::ClearRam(memory, 0, 1, at);
}

// 'ended' and 'matched' are not allowed in a 'disable iff' condition, and neither they nor
// 'triggered' in the argument of a sampled-value function.
void SequenceMethodContext(const VeriSelectedName *name, unsigned kind)
{
    const char *method = name->GetSuffix();
    if (!method) return;
    const unsigned ended = Strings::equal(method, "ended") || Strings::equal(method, "matched");
    if (ended && kind == VAR_USAGE_DISABLE_CONDITION)
        VeriVarUsageState::Error(name, "method %s is not allowed in disable iff condition", method);
    if ((ended || Strings::equal(method, "triggered")) && VeriVarUsageState::sampled_value_depth)
        VeriVarUsageState::Error(name, "method %s is not allowed in argument of sampled value function", method);
}

// Outside procedural code - a continuous assignment, or a module-level instance connection -
// elements of dynamic variables are not read; the operand of a cast is left to the cast.
unsigned OutsideProcedural(const Ctx *context, unsigned kind)
{
    if (VeriVarUsageState::in_cast || kind == VAR_USAGE_CONCURRENT_WRITE || kind == VAR_USAGE_PARTIAL_CONCURRENT_WRITE)
        return 0;
    return kind == VAR_USAGE_CONTINUOUS_READ || (!context && VeriVarUsageState::in_instance_ports);
}

// A prefix of dynamic type that is neither a class nor a fixed-size array.
unsigned IsDynamicPrefix(VeriExpression *prefix)
{
    VeriTypeInfo *type = prefix ? prefix->CheckType(nullptr, TC_EXPRESSION) : nullptr;
    const unsigned dynamic = type && type->IsDynamicType() && !type->IsClassType() && !type->IsFixedSizeArray() &&
                             !type->IsTypeless() && !type->IsTypeType();
    delete type;
    return dynamic;
}

// A checker samples only what it declares: an element of a dynamic variable of the unit
// around it is not seen.
unsigned ElementOfOuterDynamic(const VeriIdDef *id, VeriExpression *prefix)
{
    const Set *checker_ids = VeriVarUsageState::checker_ids;
    if (!checker_ids || !id || id->IsParam() || checker_ids->GetItem(id) || VeriVarUsageState::in_cast) return 0;
    return IsDynamicPrefix(prefix);
}

} // namespace

namespace {

// A name left unbound that names a design unit: from inside a package only packages and
// interfaces are reached (a package holds no references into the design hierarchy).
void CheckUnitReferenceFromPackage(const VeriTreeNode &at, const char *name, const VeriModule *unit)
{
    const VeriIdDef *here = VeriNode::_present_scope ? VeriNode::_present_scope->GetContainingModule() : nullptr;
    const VeriModule *package = here ? here->GetModule() : nullptr;
    if (!package || !package->IsPackage() || package->IsCompilationUnit() || !name) return;
    VeriLibrary *work = veri_file::GetWorkLibrary();
    if (!unit) unit = work ? work->GetModule(name, 1, 1) : nullptr;
    if (!unit || unit->IsPackage() || unit->IsInterface()) return;
    VeriVarUsageState::Error(&at, "hierarchical reference from package '%s' into %s '%s' is not allowed",
                             here->Name() ? here->Name() : "", VeriNode::PrintToken(unit->GetKeyword()), name);
}

// Writing inst.option.per_instance (and the other options fixed with the model) outside
// the covergroup.
void CheckCoverageOptionWrite(const VeriTreeNode &at, const VeriIdDef *option, const char *member)
{
    if (!option->IsCovgOptionId() || !option->Name()) return;
    static const char *const kOptions[] = {"per_instance", "get_inst_coverage", "auto_bin_max", "detect_overlap"};
    static const char *const kTypeOptions[] = {"strobe", "merge_instances"};
    unsigned fixed = 0;
    if (Strings::equal(option->Name(), "option")) {
        for (const char *name : kOptions) fixed |= Strings::equal(member, name);
    } else if (Strings::equal(option->Name(), "type_option")) {
        for (const char *name : kTypeOptions) fixed |= Strings::equal(member, name);
    }
    if (!fixed) return;
    for (const VeriScope *scope = VeriNode::_present_scope; scope; scope = scope->Upper())
        if (scope->Owner() && scope->Owner()->IsCovergroupType()) return;
    VeriVarUsageState::Error(&at, "'%s.%s' can only be assigned from inside the covergroup declaration", option->Name(), member);
}

// A port declared 'ifc.mp name' reaches only what modport mp lists: a variable or net of
// interface ifc that the modport leaves out, a port of the interface too, is not visible
// through it. The port's type is left unbound by the analysis: the interface is looked up
// among the units.
struct ModportView {
    VeriModule *unit = nullptr;              // the interface
    VeriScope *interface_scope = nullptr;
    const VeriScope *modport_scope = nullptr;
    const char *modport_name = nullptr;
};

ModportView ModportViewOfPort(const VeriIdDef *port)
{
    ModportView view;
    const VeriDataType *type = port->IsVar() ? port->GetDataType() : nullptr;
    const VeriName *type_name = type ? type->GetTypeName() : nullptr;
    const VeriExpression *interface_name = type_name ? type_name->GetPrefix() : nullptr;
    const char *modport_name = type_name ? type_name->GetSuffix() : nullptr;
    if (!modport_name || !interface_name || interface_name->GetClassId() != ID_VeriIdRef || !interface_name->GetName())
        return view;
    VeriLibrary *library = veri_file::GetWorkLibrary();
    VeriModule *unit = library ? library->GetModule(interface_name->GetName(), 1) : nullptr;
    VeriScope *interface_scope = unit && unit->IsInterface() ? unit->LocalScope() : nullptr;
    const VeriIdDef *modport = interface_scope ? interface_scope->FindLocal(modport_name) : nullptr;
    const VeriScope *modport_scope = modport && modport->IsModportId() ? modport->ScopeOfDeclaredItem() : nullptr;
    if (!modport_scope) return view;
    view.unit = unit;
    view.interface_scope = interface_scope;
    view.modport_scope = modport_scope;
    view.modport_name = modport_name;
    return view;
}

void CheckModportVisibility(const VeriSelectedName &name, const VeriIdDef *port)
{
    const ModportView view = ModportViewOfPort(port);
    if (!view.modport_scope || view.modport_scope->FindLocal(name.GetSuffix())) return;
    const VeriIdDef *hidden = view.interface_scope->FindLocal(name.GetSuffix());
    if (!hidden || !(hidden->IsVar() || hidden->IsNet()) || hidden->IsClockingId() || hidden->IsInst() || hidden->IsParam())
        return;
    VeriVarUsageState::Error(&name, "object '%s' is not visible under prefix '%s' via modport '%s' of interface '%s'",
                             name.GetSuffix(), port->Name(), view.modport_name, view.unit->Name());
}

// The interface's declaration of a member that the port's modport lists, when the port's
// type names a modport.
VeriIdDef *MemberThroughModport(const VeriIdDef *port, const char *suffix)
{
    const ModportView view = ModportViewOfPort(port);
    if (!view.modport_scope || !suffix || !view.modport_scope->FindLocal(suffix)) return nullptr;
    return view.interface_scope->FindLocal(suffix);
}

// Whether a scope nested in the given one (to any depth) declares the name.
unsigned DeclaredInScopeBelow(const VeriScope *scope, const char *name, unsigned depth)
{
    const Set *children = scope && depth < 256 ? scope->GetChildren() : nullptr;
    SetIterator iter;
    for (iter.First(children); SetItem *item = iter.Item(); iter.Next()) {
        const VeriScope *child = static_cast<const VeriScope *>(item->Key());
        if (child && (child->FindLocal(name) || DeclaredInScopeBelow(child, name, depth + 1))) return 1;
    }
    return 0;
}

// The scope that declares the members of a variable's class or of an interface port's
// interface, also of a class with parameters the type model leaves open.
const VeriScope *DeclaredScopeOfType(const VeriIdDef *id)
{
    const VeriDataType *data_type = id->GetDataType();
    const VeriIdDef *type_id = data_type ? data_type->GetId() : nullptr;
    if (type_id && type_id->LocalScope()) return type_id->LocalScope();
    const VeriName *type_name = data_type ? data_type->GetTypeName() : nullptr;
    const char *unit_name = type_name && type_name->GetClassId() == ID_VeriIdRef ? type_name->GetName() : nullptr;
    VeriLibrary *library = unit_name ? veri_file::GetWorkLibrary() : nullptr;
    VeriModule *unit = library ? library->GetModule(unit_name, 1) : nullptr;
    return unit && unit->IsInterface() ? unit->LocalScope() : nullptr;
}

// A modport of an array of interfaces is selected in one element: the prefix gives an index
// for every dimension, the last no range.
void CheckModportOfInterfaceArray(const VeriSelectedName &name, const VeriIdDef *prefix_id)
{
    const VeriExpression *prefix = name.GetPrefix();
    const unsigned dimensions = prefix_id->DimensionCount();
    if (!prefix || !name.GetSuffix() || !dimensions || !(prefix_id->IsInst() || (prefix_id->IsPort() && prefix_id->IsVar())))
        return;
    const VeriScope *scope = nullptr;
    if (prefix_id->IsInst()) {
        const VeriModuleItem *instantiation = prefix_id->GetModuleInstantiation();
        const VeriName *unit_name = instantiation ? instantiation->GetModuleName() : nullptr;
        VeriLibrary *library = unit_name && unit_name->GetName() ? veri_file::GetWorkLibrary() : nullptr;
        const VeriModule *unit = library ? library->GetModule(unit_name->GetName(), 1) : nullptr;
        scope = unit && unit->IsInterface() ? unit->LocalScope() : nullptr;
    } else {
        scope = DeclaredScopeOfType(prefix_id);
    }
    const VeriIdDef *modport = scope ? scope->FindLocal(name.GetSuffix()) : nullptr;
    if (!modport || !modport->IsModportId()) return;
    unsigned indexes = 0;
    const VeriExpression *last = nullptr;
    if (const Array *list = prefix->GetIndexes()) {
        indexes = list->Size();
        last = indexes ? static_cast<const VeriExpression *>(list->At(indexes - 1)) : nullptr;
    } else if (prefix->GetClassId() == ID_VeriIndexedId) {
        last = prefix->GetDimensions();
        indexes = last ? 1 : 0;
    }
    const unsigned range = last && last->IsRange();
    if (indexes != dimensions || range)
        VeriVarUsageState::Error(&name, "modport '%s' is selected inside interface array '%s' %s indexing", modport->Name(),
                                 prefix_id->Name(), range ? "with range" : "without");
}

// Whether a class and all its bases are known here: declared with a scope, none a
// built-in class of package std. With a member name, *declared tells whether one of
// them declares it.
unsigned ClassChainKnown(const VeriIdDef *class_id, const char *member, unsigned *declared)
{
    Set visited(POINTER_HASH);
    while (class_id && visited.Insert(class_id)) {
        const VeriScope *scope = class_id->LocalScope();
        const VeriScope *declaring = class_id->GetDeclaringScope();
        const VeriModuleItem *decl = class_id->GetModuleItem();
        if (!scope || !declaring || declaring->IsInStdPackage() || !decl) return 0;
        if (member && declared && scope->FindLocal(member)) *declared = 1;
        const VeriModuleItem *base = decl->GetBaseClassName() ? decl->GetBaseClassItem() : nullptr;
        if (decl->GetBaseClassName() && !base) return 0;
        class_id = base ? base->GetId() : nullptr;
    }
    return 1;
}

// When unit_name names an interface of the work library: an error for a member that the
// interface declares nowhere, also in none of its generate blocks; 1. Otherwise 0.
unsigned CheckInterfaceMember(const VeriExpression *unit_name, const VeriSelectedName &name, const char *member,
                              const VeriIdDef *prefix_id)
{
    const char *text = unit_name && unit_name->GetClassId() == ID_VeriIdRef ? unit_name->GetName() : nullptr;
    VeriLibrary *library = text ? veri_file::GetWorkLibrary() : nullptr;
    VeriModule *unit = library ? library->GetModule(text, 1) : nullptr;
    if (!unit || !unit->IsInterface()) return 0;
    const VeriScope *scope = unit->LocalScope();
    if (scope && !scope->FindLocal(member) && !DeclaredInScopeBelow(scope, member, 0))
        VeriVarUsageState::Error(&name, "'%s' is not declared under prefix '%s'", member, prefix_id->Name());
    return 1;
}

// A member that the prefix's structure, union or class does not declare, or any member of an
// integral variable. Only a variable (or a coverage option) of a type known here is looked at:
// instances, ports of interfaces, parameters and types left to elaboration (a class with
// parameters or with a base not resolved here, a built-in class) stay unchecked.
void CheckMemberDeclared(const VeriSelectedName &name, const VeriIdDef *prefix_id, const VeriVarUsageContext *context)
{
    const char *member = name.GetSuffix();
    const VeriExpression *prefix = name.GetPrefix();
    if (!member || !prefix || (context && context->Has(Ctx::IN_GENERATE))) return;
    // 'this' and 'super' name a class: its members and those of its bases. A built-in
    // method is checked against its prefix elsewhere.
    const unsigned keyword = prefix->GetKeywordToken();
    if (keyword == VERI_THIS || keyword == VERI_SUPER) {
        if (name.GetFunctionType() || !prefix_id->IsClassOrInterfaceType()) return;
        unsigned declared = 0;
        if (ClassChainKnown(prefix_id, member, &declared) && !declared)
            VeriVarUsageState::Error(&name, "'%s' is not declared under prefix '%s'", member,
                                     keyword == VERI_THIS ? "this" : "super");
        return;
    }
    if (keyword) return;
    // A clocking block declares its signals in its own scope.
    if (prefix_id->IsClockingId()) {
        const VeriModuleItem *clocking = prefix_id->GetModuleItem();
        const VeriScope *scope = clocking ? clocking->LocalScope() : nullptr;
        if (scope && !scope->FindLocal(member))
            VeriVarUsageState::Error(&name, "'%s' is not declared under prefix '%s'", member, prefix_id->Name());
        return;
    }
    // A port of a named interface type, through a modport of it or not, reaches what the interface
    // declares, also in one of its generate blocks; a generic interface port is left to
    // elaboration.
    if (prefix_id->IsVar() && !prefix_id->IsVirtualInterface() && prefix->GetClassId() == ID_VeriIdRef &&
        !name.GetFunctionType()) {
        const VeriDataType *data_type = prefix_id->GetDataType();
        const VeriName *type_name = data_type ? data_type->GetTypeName() : nullptr;
        const VeriExpression *unit_name =
            type_name && type_name->GetClassId() == ID_VeriSelectedName ? type_name->GetPrefix() : type_name;
        if (CheckInterfaceMember(unit_name, name, member, prefix_id)) return;
    }
    if (!(prefix_id->IsVar() || prefix_id->IsCovgOptionId()) || prefix_id->IsParam() || prefix_id->IsInterfacePort() ||
        prefix_id->IsInst())
        return;
    if (prefix_id->IsVirtualInterface()) {
        // A virtual interface of the interface itself (not of a modport), named alone: a name
        // the interface declares, also in one of its generate blocks.
        const VeriDataType *data_type = prefix->GetClassId() == ID_VeriIdRef ? prefix_id->GetDataType() : nullptr;
        CheckInterfaceMember(data_type ? data_type->GetTypeName() : nullptr, name, member, prefix_id);
        return;
    }
    VeriTypeInfo *type = VeriTypeInfo::TypeOfName(prefix);
    unsigned known = type && !type->IsTypeless() && !type->IsTypeType() && (type->IsStruct() || type->IsUnion());
    // A data variable of integer or vector type (not an enumeration, whose methods may stand
    // without parentheses) has no members at all. Subprograms, coverpoints, crosses and bins
    // open scopes of their own: their names are reached through them. In AMS a disciplined
    // net or a branch has its natures, 'potential' and 'flow'.
    const unsigned nature = VeriNode::IsAms() && (Strings::equal(member, "potential") || Strings::equal(member, "flow"));
    const unsigned plain_variable = !prefix_id->LocalScope() && !prefix_id->IsFunction() && !prefix_id->IsTask() &&
                                    !prefix_id->IsCoverageSpecId() && !prefix_id->IsBinsId() &&
                                    !prefix_id->IsCovgOptionId() && !prefix_id->IsAmsBranchId() && !nature;
    if (type && !known && plain_variable && !type->IsTypeless() && !type->IsTypeType() && type->IsIntegral() &&
        !type->IsEnumType())
        known = 1;
    // An enumeration or a string has built-in methods alone: a suffix that is none of them
    // names nothing.
    if (type && !known && plain_variable && !name.GetFunctionType() && !type->IsTypeless() && !type->IsTypeType() &&
        (type->IsEnumType() || type->IsString()))
        known = 1;
    if (type && !known && type->IsClassType() && !type->IsTypeless()) known = ClassChainKnown(type->GetTypeId(), nullptr, nullptr);
    const unsigned missing = known && !type->FindMember(member);
    delete type;
    if (missing) VeriVarUsageState::Error(&name, "'%s' is not declared under prefix '%s'", member, prefix_id->Name());
}

// A queue is written at an index from 0 to its size: a negative index, or one past '$ + 1',
// writes nothing.
void QueueWriteIndex(const VeriIndexedId &name, const VeriExpression *index, const VeriVarUsageContext *context,
                     unsigned kind)
{
    const VeriIdDef *id = name.GetId();
    if (kind != VAR_USAGE_BLOCKING_WRITE && kind != VAR_USAGE_CONCURRENT_WRITE) return;
    if (!id || id->IsTypeParam() || !index || index->IsRange() || (context && context->Has(Ctx::IN_GENERATE))) return;
    VeriTypeInfo *type = VeriTypeInfo::TypeOfName(name.GetPrefix());
    const unsigned queue = type && type->IsQueue();
    delete type;
    if (!queue) return;
    const VeriExpression *left = index->GetClassId() == ID_VeriBinaryOperator ? index->GetLeft() : nullptr;
    const unsigned past_end = left && left->IsDollar() && index->OperType() == VERI_PLUS;
    int value = 0;
    if (past_end ? VeriVarUsage::StaticInteger(index->GetRight(), &value) && value > 1
                 : VeriVarUsage::StaticInteger(index, &value) && value < 0)
        name.Warning("invalid index value for writing operation on queue '%s'", id->Name());
}

// A variable of a sequence or property expression must have a type the assertion can sample
// (no event, chandle or class handle; reals, strings and dynamic arrays by edition). An
// automatic variable is allowed only where the assertion stands inside a process.
void AssertionReference(const VeriIdDef *id, const VeriTreeNode *ref, const Ctx *context, unsigned kind)
{
    if (!context || !context->Has(Ctx::IN_ASSERTION)) return;
    if (kind == VAR_USAGE_SCOPE_PREFIX || kind == VAR_USAGE_MEMBER_READ || kind == VAR_USAGE_TYPE_OPERAND) return;
    if (kind == VAR_USAGE_SUBPROGRAM_NAME && !id->IsFunction() && !id->IsSequenceDeclId() && !id->IsPropertyDeclId()) return;
    VeriTypeInfo *type = id->CreateTypeInfo();
    if (type && !type->IsTypeless() && !type->IsTypeType() && !type->IsFromVhdl()) {
        const unsigned in_process = context->ProcessKind() || VeriVarUsageState::enclosing_process_kind;
        // The type model reports on its own; the pass counts what it reported.
        const unsigned before = MessagePrinter::ErrorCount();
        type->CheckReferenceInSequence(id, ref, in_process);
        VeriVarUsageState::errors += MessagePrinter::ErrorCount() - before;
    }
    delete type;
}

} // namespace

VeriIdDef *VeriVarUsage::MemberOfOpenType(const VeriSelectedName *name)
{
    const VeriExpression *prefix = name ? name->GetPrefix() : nullptr;
    const VeriIdDef *prefix_id = prefix && prefix->GetClassId() == ID_VeriIdRef ? prefix->GetId() : nullptr;
    if (!prefix_id || !name->GetSuffix() || !prefix_id->IsVar() || prefix_id->IsParam()) return nullptr;
    const VeriScope *scope = DeclaredScopeOfType(prefix_id);
    return scope ? scope->FindLocal(name->GetSuffix()) : nullptr;
}

// A package is entered with '::', not with a dot. Resolution leaves a prefix it does not see
// unbound, for elaboration to find along the hierarchy: a package it is not.
void VeriVarUsage::CheckPackageEnteredByDot(const VeriSelectedName &name)
{
    const VeriExpression *prefix = name.GetPrefix();
    const VeriIdDef *prefix_id = name.GetSuffixId();  // the id the prefix resolved to
    if (name.IsScopeName()) return;
    const VeriIdDef *package_id = prefix_id && prefix_id->IsUnitIdOfPackage() ? prefix_id : nullptr;
    if (!prefix_id && prefix && prefix->GetClassId() == ID_VeriIdRef && prefix->GetName() &&
        !(VeriNode::_present_scope && VeriNode::_present_scope->Find(prefix->GetName(), &name))) {
        VeriLibrary *work = veri_file::GetWorkLibrary();
        const VeriModule *unit = work ? work->GetModule(prefix->GetName(), 1) : nullptr;
        if (unit && unit->IsPackage() && !unit->IsCompilationUnit()) package_id = unit->GetId();
    }
    if (!package_id) return;
    VeriVarUsageState::Error(&name, "incorrect hierarchical reference within package '%s'", package_id->Name());
    name.Info("use class scope resolution operator '::' instead of dot '.'");
}

void VeriVarUsage::CheckCalledMember(const VeriName *name, const VeriVarUsageContext *context)
{
    if (!name || name->GetClassId() != ID_VeriSelectedName || name->GetId() || name->GetFunctionType()) return;
    const VeriExpression *prefix = name->GetPrefix();
    const VeriIdDef *prefix_id = prefix ? prefix->GetId() : nullptr;
    if (prefix_id) CheckMemberDeclared(*static_cast<const VeriSelectedName *>(name), prefix_id, context);
}



namespace {

// A name resolution left unbound that is still to be reported: outside continuous code, not a
// reserved word of a later edition, not a unit of the work library and not declared in a
// block of the unit (elaboration binds those).
unsigned UnboundNameToReport(const char *name, const VeriVarUsageContext *context)
{
    const VeriScope *present = VeriNode::_present_scope;
    if (!name || !present || (context && !context->IsProcedural())) return 0;
    // A reserved word of a later edition (uwire, logic ...) names a type of that edition.
    if (VeriNode::IsKeyword(name, 5) || VeriNode::IsKeyword(name, 6)) return 0;
    VeriLibrary *work = veri_file::GetWorkLibrary();
    if (work && work->GetModule(name, 1, 1)) return 0;
    const VeriIdDef *unit = present->GetContainingModule();
    const VeriScope *unit_scope = unit ? unit->LocalScope() : nullptr;
    return unit_scope && !DeclaredInScopeBelow(unit_scope, name, 0) ? 1 : 0;
}

} // namespace

// The type name of a declaration that resolution left unbound names nothing unless it is a
// unit of the work library or a block of the unit declares it (elaboration binds those).
void VeriVarUsage::UndeclaredTypeName(const VeriIdRef &ref, const VeriVarUsageContext *context)
{
    const char *name = ref.GetName();
    if (!UnboundNameToReport(name, context)) return;
    // An extern declaration promises a unit the library does not hold yet.
    VeriLibrary *work = veri_file::GetWorkLibrary();
    if (VeriModule *prototype = work ? work->GetExternModule(name, 1, 0) : nullptr) {
        VeriVarUsageState::Error(&ref, "'%s' is declared as extern and is not fully defined", name);
        prototype->Info("'%s' is declared here", name);
        return;
    }
    VeriVarUsageState::Error(&ref, "'%s' is not declared", name);
}

namespace {

// A port of the unit around the present scope: of an interface type, its type names are
// reached through it (a port of another type has none).
unsigned IsPortOfPresentUnit(const VeriIdDef *id)
{
    if (id->IsPort() || id->IsInterfacePort()) return 1;
    const VeriIdDef *unit = VeriNode::_present_scope ? VeriNode::_present_scope->GetContainingModule() : nullptr;
    const Array *ports = unit ? unit->GetPortIds() : nullptr;
    for (unsigned i = 0; ports && i < ports->Size(); i++)
        if (ports->At(i) == id) return 1;
    return 0;
}

} // namespace

// A dotted type name whose first name resolution left unbound: a type is reached through a
// package or class scope or a port of an interface, never through an instance or a variable.
void VeriVarUsage::HierarchicalTypeName(const VeriSelectedName &name, const VeriVarUsageContext *context)
{
    const VeriExpression *root = &name;
    while (root->GetClassId() == ID_VeriSelectedName && root->GetPrefix()) root = root->GetPrefix();
    if (root == &name || root->GetClassId() != ID_VeriIdRef || root->GetId()) return;
    const VeriIdRef &ref = *static_cast<const VeriIdRef *>(root);
    if (!UnboundNameToReport(ref.GetName(), context)) return;
    const VeriIdDef *found = VeriNode::_present_scope->Find(ref.GetName(), &ref);
    if (!found)
        VeriVarUsageState::Error(&ref, "'%s' is not declared", ref.GetName());
    else if (!IsPortOfPresentUnit(found))
        VeriVarUsageState::Error(&name, "hierarchical name cannot be used as type in this context");
}

void VeriIdRef::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    if (!Id()) {
        CheckUnitReferenceFromPackage(*this, GetName(), nullptr);
        return;
    }
    VeriIdDef *id = Id();
    // A formal of a sequence, property or let stands for its actual.
    if (VeriVarUsageFormal(id, context, kind)) return;
    // Sequences, properties and lets named without arguments stand for their bodies.
    if (VeriVarUsage::AssertionDeclaration(id)) {
        if (kind != VAR_USAGE_BLOCKING_WRITE && kind != VAR_USAGE_CONCURRENT_WRITE)
            VeriVarUsage::CallOfDeclaration(id, nullptr, this, context, kind);
        return;
    }
    VeriVarUsageWholeReference(id, context, kind, this);
    // A sampled value is taken in the preponed region, where no local variable has a value.
    if (VeriVarUsageState::sampled_value_depth && id->IsAssertionLocalVariable())
        VeriVarUsageState::Error(this, "use of local variable '%s' in sampled value function is illegal", id->Name());
    // An automatic has no value in the preponed region, where the sampled value is taken.
    if (VeriVarUsageState::sampled_value_depth && id->IsAutomatic() && !id->IsAssertionLocalVariable()) {
        if (!id->IsFunction())
            VeriVarUsageState::Error(this, "use of automatic variable '%s' in sampled value function is illegal", id->Name());
        else if (VeriNode::IsSystemVerilog2009())
            Warning("reference of automatic function '%s' is not allowed in %s", id->Name(), "sampled value function");
    }
    AssertionReference(id, this, context, kind);
    // A genvar has a value only inside the generate loop it controls. Subprogram bodies count
    // their loops afresh, so a function inside a generate loop is told by the loop nesting.
    if (id->IsGenVar() && !VeriNode::IsAms() && !VeriVarUsageState::loop_depth &&
        !VeriVarUsageState::in_generate_loop && (!context || context->IsProcedural()) &&
        !VeriVarUsageState::enclosing_process_kind && kind != VAR_USAGE_GENVAR_INIT)
        VeriVarUsageState::Error(this, "invalid context for genvar '%s'", id->Name());
    id->VarUsage(context, kind, this);
}

// `this` stands for the class around it and `super` for its base: outside a class, or in a
// class without a base, the keyword names nothing. Only a keyword that resolution left unbound
// is tested, against the scope present here.
void VeriKeyword::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    if (!Id() && (_token == VERI_THIS || _token == VERI_SUPER)) {
        VeriScope *scope = VeriNode::_present_scope;
        VeriIdDef *cls = scope ? scope->GetContainingClass() : nullptr;
        VeriModuleItem *decl = cls ? cls->GetModuleItem() : nullptr;
        const unsigned names_nothing = _token == VERI_THIS ? !cls : !(decl && decl->GetBaseClassName());
        if (names_nothing) VeriVarUsageState::Error(this, "'%s' is not declared", VeriNode::PrintToken(_token));
        return;
    }
    VeriIdRef::VarUsage(context, kind);
}

void VeriIndexedId::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    const unsigned prefix_kind = IndexedPrefixKind(kind);
    if (VeriVarUsageState::in_port_connection && prefix_kind == VAR_USAGE_PARTIAL_READ && _id && _id->IsUsed()) {
        // A partial read of an identifier already used here is not analysed again.
    } else if (_prefix) {
        VeriVarUsage::Operand(_prefix, context, prefix_kind);
    }
    ElementRamRules(_id, _index, context, kind, prefix_kind, this);
    QueueWriteIndex(*this, _index, context, kind);
    if (_id && !_id->IsParam() && OutsideProcedural(context, kind) && IsDynamicPrefix(_prefix))
        VeriVarUsageState::Error(this, "elements of dynamic variables are only allowed in procedural blocks");
    else if (ElementOfOuterDynamic(_id ? _id : _prefix ? _prefix->GetId() : nullptr, _prefix))
        Warning("elements or members of dynamic variables not declared in checker will not be referenced in checker");
    // An element of a dynamic array or queue has no storage a continuous driver could hold;
    // non-blocking assignments are warned about where they are checked.
    if ((kind == VAR_USAGE_CONCURRENT_WRITE || kind == VAR_USAGE_PARTIAL_CONCURRENT_WRITE) && _id && !_id->IsParam() &&
        !(context && context->Has(Ctx::IN_ASSIGNMENT)) && IsDynamicPrefix(_prefix))
        VeriVarUsageState::Error(this, "elements of dynamic variables may not be written to with non-blocking, continuous, or "
                                       "procedural continuous assignments");
    const unsigned constant = (kind == VAR_USAGE_CONCURRENT_WRITE && IsConcurrent(context)) || (_id && _id->IsInst());
    if (_index) {
        if (_index->IsRange()) {
            VeriVarUsage::Expr(_index->GetLeft(), context, constant ? VAR_USAGE_CONSTANT_READ : VAR_USAGE_READ);
            VeriVarUsage::Expr(_index->GetRight(), context, constant ? VAR_USAGE_CONSTANT_READ : VAR_USAGE_READ);
        } else {
            VeriVarUsage::Expr(_index, context, constant ? VAR_USAGE_CONSTANT_READ : VAR_USAGE_READ);
        }
    }
}

void VeriIndexedMemoryId::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    const unsigned prefix_kind = IndexedPrefixKind(kind);
    VeriVarUsage::Operand(_prefix, context, prefix_kind);
    VeriIdDef *memory = _id;
    if (memory && kind != VAR_USAGE_SYSTEM_TASK_ARG && !InInitialWithoutEvent(context) &&
        (memory->IsDualPortRamCandidate() || memory->IsMultiPortRamCandidate())) {
        VeriVarUsage::ClearRam(memory, 1, 0, this);
        const unsigned partial_write =
            prefix_kind == VAR_USAGE_PARTIAL_BLOCKING_WRITE || prefix_kind == VAR_USAGE_PARTIAL_CONCURRENT_WRITE;
        if (partial_write) {
            unsigned all_constant = 1;
            for (unsigned i = 0; _indexes && i < _indexes->Size(); i++) {
                const VeriExpression *index = static_cast<const VeriExpression *>(_indexes->At(i));
                if (!(index && index->IsRange()) && !IsConstantIndex(index)) all_constant = 0;
            }
            if (all_constant && !RuntimeVariables::GetInt("veri_allow_ram_with_constant_index"))
                VeriVarUsage::ClearRam(memory, 1, 1, this);
        }
        if ((kind == VAR_USAGE_CONCURRENT_WRITE && IsConcurrent(context)) || memory->IsForeachIndexVariable())
            VeriVarUsage::ClearRam(memory, 1, 1, this);
        const unsigned zero = context && VeriVarUsage::IsZeroLiteral(context->GetAssignmentValue()) &&
                              RuntimeVariables::GetInt("veri_allow_ram_reset");
        if (!zero && partial_write && context && context->IsProcedural() && context->EdgeCount() != 1 &&
            !RuntimeVariables::GetInt("veri_allow_asynchronous_ram"))
            VeriVarUsage::ClearRam(memory, 0, 1, this);
    }
    const unsigned constant = (kind == VAR_USAGE_CONCURRENT_WRITE && IsConcurrent(context)) || (_id && _id->IsInst());
    for (unsigned i = 0; _indexes && i < _indexes->Size(); i++) {
        VeriExpression *index = static_cast<VeriExpression *>(_indexes->At(i));
        if (index && index->IsRange()) {
            VeriVarUsage::Expr(index->GetLeft(), context, constant ? VAR_USAGE_CONSTANT_READ : VAR_USAGE_READ);
            VeriVarUsage::Expr(index->GetRight(), context, constant ? VAR_USAGE_CONSTANT_READ : VAR_USAGE_READ);
        } else {
            VeriVarUsage::Expr(index, context, constant ? VAR_USAGE_CONSTANT_READ : VAR_USAGE_READ);
        }
    }
}

void VeriSelectedName::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    const unsigned scope_name = IsScopeName();
    unsigned prefix_kind = kind;
    switch (kind) {
    case VAR_USAGE_READ:
    case VAR_USAGE_CONTINUOUS_READ:
        prefix_kind = scope_name ? VAR_USAGE_SCOPE_PREFIX : VAR_USAGE_MEMBER_READ;
        break;
    case VAR_USAGE_BLOCKING_WRITE:
        prefix_kind = scope_name ? VAR_USAGE_SCOPE_PREFIX : VAR_USAGE_PARTIAL_BLOCKING_WRITE;
        break;
    case VAR_USAGE_CONCURRENT_WRITE:
        prefix_kind = scope_name ? VAR_USAGE_SCOPE_PREFIX : VAR_USAGE_PARTIAL_CONCURRENT_WRITE;
        break;
    case VAR_USAGE_DECLARATION:
        prefix_kind = VAR_USAGE_TYPE;
        break;
    default:
        break;
    }
    // The queries 'first', 'last' and 'num' ask the prefix's type, not its value.
    const unsigned query = GetFunctionType();
    if (kind != VAR_USAGE_SUBPROGRAM_NAME &&
        (query == VERI_SYS_CALL_FIRST || query == VERI_SYS_CALL_LAST || query == VERI_SYS_CALL_NUM))
        prefix_kind = VAR_USAGE_TYPE_OPERAND;
    VeriIdDef *prefix_id = _prefix_id;
    // 's.triggered', 's.ended': the sequence in sequence context.
    // The prefix may be a call of the sequence, 's(x).triggered'.
    const VeriExpression *called = _prefix && _prefix->GetClassId() == ID_VeriFunctionCall ? _prefix->GetPrefix() : nullptr;
    const VeriModuleItem *prefix_decl =
        VeriVarUsage::AssertionDeclaration(prefix_id ? prefix_id : called ? called->GetId() : nullptr);
    if (prefix_decl && prefix_decl->IsSequenceDecl()) {
        prefix_kind = context && context->Has(Ctx::IN_ASSERTION) ? (unsigned)VAR_USAGE_SEQUENCE : (unsigned)VAR_USAGE_READ;
        SequenceMethodContext(this, kind);
    }
    if (prefix_id) CheckModportOfInterfaceArray(*this, prefix_id);
    // Without a resolved prefix, or through a generate block or an instance, the
    // elaboration resolves the name: only the prefix's own usage is recorded here.
    if (_prefix && !(prefix_id && (prefix_id->IsInst() || prefix_id->IsModuleId() || prefix_id->IsBlockId())))
        VeriVarUsage::Operand(_prefix, context, prefix_kind);
    // Options that shape the coverage model are set in the covergroup declaration only.
    if ((kind == VAR_USAGE_BLOCKING_WRITE || kind == VAR_USAGE_CONCURRENT_WRITE) && prefix_id && _suffix)
        CheckCoverageOptionWrite(*this, prefix_id, _suffix);
    // A design unit named as the prefix of a path (top.y) is out of a package's reach.
    if (prefix_id && prefix_id->IsModuleId() && _prefix && _prefix->GetClassId() == ID_VeriIdRef)
        CheckUnitReferenceFromPackage(*_prefix, prefix_id->Name(), prefix_id->GetModule());
    VeriVarUsage::CheckPackageEnteredByDot(*this);
    // A modport restricts a port's view of an interface; it is no scope of names.
    if (prefix_id && prefix_id->IsModportId())
        Warning("modport '%s' should not be used in a hierarchical reference", prefix_id->Name());
    if (prefix_id && !_id && _suffix && !query && _prefix && _prefix->GetClassId() == ID_VeriIdRef)
        CheckModportVisibility(*this, prefix_id);
    if (prefix_id && !_id && !query) CheckMemberDeclared(*this, prefix_id, context);
    // An analog block assigns only what its own module declares.
    if (_suffix && (kind == VAR_USAGE_BLOCKING_WRITE || kind == VAR_USAGE_ANALOG_WRITE) && context &&
        context->Has(Ctx::ANALOG))
        Warning("hierarchical assignment of a variable from another scope or module is not allowed in analog block");
    VeriIdDef *suffix = _id;
    // An assertion local variable lives in one evaluation attempt of its sequence or property:
    // no name reaches it from outside.
    const VeriScope *declared = prefix_decl && !suffix && _suffix ? prefix_decl->LocalScope() : nullptr;
    const VeriIdDef *local = declared ? declared->FindLocal(_suffix) : nullptr;
    if (local && local->IsAssertionLocalVariable()) {
        VeriVarUsageState::Error(this, "hierarchical access to local variable '%s' is illegal", local->Name());
        return;
    }
    if (prefix_id && !suffix && _suffix && prefix_id->IsClockingId()) {
        // A clocking-block signal: declared in the clocking block's scope.
        const VeriModuleItem *clocking = prefix_id->GetModuleItem();
        const VeriScope *scope = clocking ? clocking->LocalScope() : nullptr;
        suffix = scope ? scope->FindLocal(_suffix) : nullptr;
    }
    const unsigned write = kind >= VAR_USAGE_BLOCKING_WRITE && kind <= VAR_USAGE_PARTIAL_CONCURRENT_WRITE;
    // A member of a handle or a port of an interface that resolution left to elaboration is
    // still known to be a parameter or a let by its declaration.
    // A name through an instance, a unit or a block reaches the object itself, let or not.
    const unsigned through_scope = prefix_id && (prefix_id->IsInst() || prefix_id->IsModuleId() || prefix_id->IsBlockId());
    const VeriIdDef *member = through_scope ? nullptr : suffix;
    if (!member && prefix_id && _suffix && !query && !through_scope)
        member = VeriTypeInfo::FindMemberOfName(_prefix, _suffix);
    if (!member && prefix_id && _suffix && !query && !through_scope && prefix_id->IsVirtualInterface())
        member = MemberThroughModport(prefix_id, _suffix);
    if (!member && !query) member = VeriVarUsage::MemberOfOpenType(this);
    if (member && write && member->IsParam())
        VeriVarUsageState::Error(this, "parameter '%s' cannot be used on the left hand side of assignment", member->Name());
    // A let stands for its expression where it is named; no path reaches into it.
    if (member && member->IsLetId() && !scope_name)
        VeriVarUsageState::Error(this, "illegal hierarchical reference to 'let' declaration '%s'", member->Name());
    // A member of a virtual interface is found through the interface when resolution left
    // it to elaboration: it is read through the handle as one bound at analysis is.
    if (prefix_id && !suffix && member && prefix_id->IsVirtualInterface() && !prefix_id->IsParam() &&
        !member->IsSecondaryFlag22() && OutsideProcedural(context, kind))
        VeriVarUsageState::Error(this, "virtual interface variable '%s' cannot be used outside procedural blocks",
                                 prefix_id->Name());
    if (!prefix_id || !suffix) return;
    // A function reached through a handle or scope is called, not assigned ('h.f = 1'); its
    // own body may set its return value.
    const VeriScope *present = VeriNode::_present_scope;
    if ((kind == VAR_USAGE_BLOCKING_WRITE || kind == VAR_USAGE_CONCURRENT_WRITE) && suffix->IsFunction() &&
        !(present && present->GetContainingSubprogram() == suffix)) {
        const unsigned keyword = _prefix ? _prefix->GetKeywordToken() : 0;
        VeriVarUsageState::Error(this, "usage of '%s.%s' is inconsistent with %s object",
                                 keyword == VERI_THIS || keyword == VERI_SUPER ? VeriNode::PrintToken(keyword) : prefix_id->Name(),
                                 _suffix, "function");
    }


    // Clocking blocks: inputs are not driven, outputs not read, signals driven only by
    // non-blocking assignments.
    if (prefix_id->IsClockingId()) {
        const unsigned dir = suffix->GetDir();
        if (write && dir == VERI_INPUT) {
            VeriVarUsageState::Error(this, "clocking block input signal '%s' cannot be driven", suffix->Name());
        } else if (write && (kind == VAR_USAGE_BLOCKING_WRITE || kind == VAR_USAGE_PARTIAL_BLOCKING_WRITE ||
                             IsConcurrent(context))) {
            VeriVarUsageState::Error(this, "clocking block signal '%s' can only be driven by a non-blocking assignment",
                                     suffix->Name());
        } else if (!write && (kind == VAR_USAGE_READ || kind == VAR_USAGE_PARTIAL_READ || kind == VAR_USAGE_CONTINUOUS_READ) &&
                   dir == VERI_OUTPUT) {
            VeriVarUsageState::Error(this, "clocking block output signal '%s' cannot be read", suffix->Name());
        }
        return;
    }
    if (prefix_id->IsInst() || prefix_id->IsModuleId()) {
        VeriVarUsage::ClearRam(suffix, 1, 1, this);
        return;
    }
    if (prefix_id->IsBlockId()) return;
    if (!prefix_id->IsParam() && !suffix->IsSecondaryFlag22() && OutsideProcedural(context, kind)) {
        if (prefix_id->IsVirtualInterface())
            VeriVarUsageState::Error(this, "virtual interface variable '%s' cannot be used outside procedural blocks",
                                     prefix_id->Name());
        else if (IsDynamicPrefix(_prefix))
            VeriVarUsageState::Error(this, "elements of dynamic variables are only allowed in procedural blocks");
    }
    if (kind == VAR_USAGE_BLOCKING_WRITE || kind == VAR_USAGE_CONCURRENT_WRITE) VeriVarUsage::ClearRam(suffix, 1, 1, this);
    if (write && (suffix->IsAssignedSecondBit() || suffix->IsAssignedBit18())) VeriVarUsage::ClearRam(suffix, 1, 0, this);
    const VeriDataType *prefix_type = prefix_id->GetDataType();
    const VeriIdDef *prefix_type_id = prefix_type ? prefix_type->GetId() : nullptr;
    const unsigned through_class = prefix_id->IsUnitIdOfPackage() || prefix_id->IsClassOrInterfaceType() ||
                                   (prefix_type_id && prefix_type_id->IsClassOrInterfaceType());
    if (!write || suffix->IsVariableBit25() || (through_class && !suffix->IsVirtualInterface())) {
        const unsigned guard = prefix_id->IsParam() && context && !context->Has(Ctx::IN_SELECTED_NAME);
        if (guard) context->SetFlag(Ctx::IN_SELECTED_NAME);
        suffix->VarUsage(context, kind, this);
        if (guard) context->ClearFlag(Ctx::IN_SELECTED_NAME);
    }
    VeriVarUsageWholeReference(suffix, context, kind, this);
}
