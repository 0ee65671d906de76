/*
 * Builds, checks, hashes and frees the specification nodes of a VHDL parse tree. A subprogram
 * specification is constructed first and completed by SetInterface, which stores the formals and
 * return parts, calls the virtual DeclareDesignator to check them and declare the identifier, then
 * points that identifier back at the specification. Component specifications are resolved by a
 * separate ResolveBinding call, while guarded signal specifications are checked in their
 * constructor. Name lookups go through the shared _present_scope, so it must be set to the right
 * scope when these run. Rule violations are reported through Error and do not stop the work.
 */
#include "VhdlSpecification.h"

#include "Array.h"
#include "HashKinds.h"
#include "Set.h"
#include "VhdlDeclaration.h"
#include "VhdlIdDef.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlTokens.h"

namespace {

// The order of mixing matters: Mix(2, 3) is 69 while Mix(3, 2) is 101. Overflow simply wraps, as
// the arithmetic is unsigned.
inline unsigned Mix(unsigned h, unsigned value) { return h * 33 + value; }

// Hashes the class tag as if it were a pointer value, so two nodes of the same class get the same
// hash wherever they are in memory.
inline unsigned TagHash(const VhdlTreeNode *node) { return HashNumber((const void *)(uintptr_t)node->GetClassId()); }

} // namespace

// ==== Subprogram specifications ====

VhdlSubprogramSpecification::VhdlSubprogramSpecification(VhdlIdDef *id, Array *generics, Array *generic_map,
                                                         Array *formals, VhdlScope *scope, unsigned parameter)
    : _id(id), _generics(generics), _generic_map(generic_map), _formals(formals), _scope(scope), _parameter(parameter)
{
}

VhdlSubprogramSpecification::~VhdlSubprogramSpecification()
{
    if (_id) {
        // A declaration and its repetition or body hold each other's specification: the one
        // left gets its own back.
        VhdlSpecification *linked = _id->GetSpec();
        // Say this is A, its identifier a holds specification B, and B's identifier b holds A.
        // Then linked is B and other is b, and b is set back to B so that it does not keep a
        // pointer to the deleted A. When a already holds A, there is no other to repair.
        VhdlIdDef *other = linked && linked != this ? linked->GetId() : nullptr;
        if (other && other->GetSpec() == this) other->SetSpec(linked);
        _id->SetSpec(nullptr);
    }
    // The links are undone above while _id is still alive, since both GetSpec and SetSpec are
    // called on it. The scope is owned here too, but _source_decl is not and is left alone.
    DeleteNode(_id);
    DeleteNodes(_generics);
    DeleteNodes(_generic_map);
    DeleteNodes(_formals);
    delete _scope;
}

void VhdlSubprogramSpecification::SetInterface(Array *formals, VhdlName *return_type, unsigned parameter,
                                               VhdlIdRef *return_id)
{
    // Passing the list already held must not free it, so the old formals are deleted only when a
    // different array replaces them.
    if (formals != _formals) DeleteNodes(_formals);
    _formals = formals;
    _parameter = parameter;
    // The return parts have to be in place before DeclareDesignator runs, because the function
    // version reads _return_type to find its result type.
    if (VhdlFunctionSpec *function = IsFunctionSpec() ? static_cast<VhdlFunctionSpec *>(this) : nullptr)
        function->SetReturnParts(return_type, return_id);
    // Without an identifier the formals are still stored, but there is nothing to declare or
    // check.
    if (!_id) return;
    DeclareDesignator(_id->CollectDeclaredIds(_formals), _id->CollectDeclaredIds(_generics));
    _id->SetSpec(this);
}

VhdlProcedureSpec::VhdlProcedureSpec(VhdlIdDef *id, Array *generics, Array *generic_map, Array *formals,
                                     VhdlScope *scope, unsigned parameter)
    : VhdlSubprogramSpecification(id, generics, generic_map, formals, scope, parameter)
{
}

void VhdlProcedureSpec::CollectChildren(VhdlChildren &children) const
{
    // Children are added in the order they are written in the source. The scope is owned but is
    // not a child.
    children.Add(_id);
    children.AddList(_generics);
    children.AddList(_generic_map);
    children.AddList(_formals);
}

namespace {

// A parameter of a protected type is a variable of mode inout: its methods may change it.
void CheckProtectedParameters(const Array *parameters)
{
    // A null list and null entries are both accepted, and a parameter whose type is not known is
    // passed over without a report.
    for (unsigned i = 0; parameters && i < parameters->Size(); i++) {
        const VhdlIdDef *parameter = (const VhdlIdDef *)parameters->At(i);
        const VhdlIdDef *kind = parameter ? VhdlName::KnownType(parameter->Type()) : nullptr;
        if (kind && kind->IsProtectedType() && !parameter->IsInout())
            parameter->Error("parameter '%s' of protected type must be of mode inout", parameter->Name());
    }
}

// The methods of a protected type pass no file and no access value in or out: the subprogram's
// scope, or one around it, is the protected type's declaration (its body is not judged again).
void CheckProtectedTypeMethod(const VhdlIdDef *subprogram, const VhdlIdDef *return_type, const Array *parameters)
{
    // True for a file type, an access type, or a composite that holds one of them as an element.
    // An unknown type counts as neither, so it raises no error.
    auto Special = [](const VhdlIdDef *type) {
        const VhdlIdDef *kind = VhdlName::KnownType(type);
        return kind && (kind->IsFileType() || kind->IsAccessType() || VhdlDeclaration::HasFileOrAccessElement(kind));
    };
    // The search starts at the subprogram's own scope when it has one, otherwise at the scope now
    // being analysed. The depth limit ends the walk even if the chain of upper scopes is damaged.
    const VhdlScope *scope = subprogram && subprogram->LocalScope() ? subprogram->LocalScope() : VhdlNode::_present_scope;
    for (unsigned depth = 0; scope && depth < 10000; scope = scope->Upper(), depth++) {
        const VhdlIdDef *owner = scope->GetOwner();
        // Scopes without an owner, and the subprogram's own scope, say nothing about where it is
        // declared, so the walk moves outwards.
        if (!owner || owner == subprogram) continue;
        if (owner->IsDesignUnit() || owner->GetClassId() == 0xc00000afu) return;
        // Other owners are stepped over, so an enclosing protected type declaration is found
        // through nested scopes. The first one found decides, and the walk ends there.
        if (owner->GetClassId() != 0xc00000acu) continue;
        if (return_type && Special(return_type)) subprogram->Error("protected type method cannot return a file or access type");
        for (unsigned i = 0; parameters && i < parameters->Size(); i++) {
            const VhdlIdDef *parameter = (const VhdlIdDef *)parameters->At(i);
            if (parameter && Special(parameter->Type())) parameter->Error("protected type method argument cannot be file or access type");
        }
        return;
    }
}

} // namespace

void VhdlProcedureSpec::DeclareDesignator(Array *parameters, Array *generics)
{
    // A procedure's parameters are read, written or both: no buffer or linkage modes.
    for (unsigned i = 0; _formals && i < _formals->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)_formals->At(i);
        // The tag test is what makes the static_cast below valid; formals of another class have no
        // mode to check here.
        if (!node || node->GetClassId() != 0xc000001au) continue;
        const VhdlInterfaceDecl *formal = static_cast<const VhdlInterfaceDecl *>(node);
        const unsigned mode = formal->GetMode();
        if (mode == VHDL_BUFFER || mode == VHDL_LINKAGE)
            formal->Error("mode '%s' is not allowed for subprogram parameters", KeywordName(mode));
    }
    CheckProtectedParameters(parameters);
    // A procedure has no result, so the null return type skips that half of the check.
    CheckProtectedTypeMethod(_id, nullptr, parameters);
    // The identifier is declared even after errors above, so later uses of the name still meet a
    // procedure.
    _id->DeclareProcedure(parameters, generics);
}

VhdlFunctionSpec::VhdlFunctionSpec(unsigned pure_impure, VhdlIdDef *id, Array *generics, Array *generic_map,
                                   Array *formals, VhdlName *return_type, VhdlScope *scope, unsigned parameter)
    : VhdlSubprogramSpecification(id, generics, generic_map, formals, scope, parameter), _return_type(return_type),
      _pure_impure(pure_impure)
{
}

VhdlFunctionSpec::~VhdlFunctionSpec()
{
    DeleteNode(_return_type);
    DeleteNode(_return_id);
}

void VhdlFunctionSpec::CollectChildren(VhdlChildren &children) const
{
    children.Add(_id);
    children.AddList(_generics);
    children.AddList(_generic_map);
    children.AddList(_formals);
    children.Add(_return_type);
}

// The purity keyword is not a child node, so it is mixed in here to tell a pure function from an
// impure one with the same children.
unsigned VhdlFunctionSpec::LocalSignature() const { return Mix(TagHash(this), _pure_impure); }

void VhdlFunctionSpec::SetReturnParts(VhdlName *return_type, VhdlIdRef *return_id)
{
    // As with the formals, each part is freed only when a different node replaces it.
    if (return_type != _return_type) DeleteNode(_return_type);
    _return_type = return_type;
    if (return_id != _return_id) DeleteNode(_return_id);
    _return_id = return_id;
}

void VhdlFunctionSpec::DeclareDesignator(Array *parameters, Array *generics)
{
    // A function's parameters are read only: of mode in, and no variables (from VHDL-2019 an
    // impure function may have others).
    for (unsigned i = 0; _formals && !(IsVhdl2019() && IsImpure()) && i < _formals->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)_formals->At(i);
        if (!node || node->GetClassId() != 0xc000001au) continue;
        const VhdlInterfaceDecl *formal = static_cast<const VhdlInterfaceDecl *>(node);
        const unsigned mode = formal->GetMode();
        // At most one error is given per formal: a variable of mode out is reported for its mode,
        // and its object kind is tested only when the mode is acceptable.
        if (mode == VHDL_OUT || mode == VHDL_INOUT || mode == VHDL_BUFFER || mode == VHDL_LINKAGE)
            formal->Error("mode '%s' is not allowed for function parameters", KeywordName(mode));
        else if (formal->GetInterfaceKind() == VHDL_VARIABLE)
            formal->Error("object kind '%s' is not allowed for function parameters", KeywordName(VHDL_VARIABLE));
    }
    CheckProtectedParameters(parameters);
    VhdlDeclaration::CheckTypeMark(_return_type);
    VhdlIdDef *result = VhdlDeclaration::TypeOf(_return_type);
    // A function returns no file and no protected object, and from VHDL-2008 a pure one no
    // access value.
    const VhdlIdDef *kind = VhdlName::KnownType(result);
    // An unknown result type leaves kind null and passes both tests. File and protected results
    // are refused for pure and impure functions alike, access results only for pure ones from
    // VHDL-2008.
    if (kind && (kind->IsFileType() || kind->IsProtectedType()))
        Error("return type of a function cannot be of a file type or protected type");
    else if (kind && kind->IsAccessType() && !IsImpure() && IsVhdl2008())
        Error("return type of a pure function cannot be of access type");
    CheckProtectedTypeMethod(_id, result, parameters);
    _id->DeclareFunction(result, parameters, generics);
}

// ==== Component, entity and guarded signal specifications ====

VhdlComponentSpec::VhdlComponentSpec(Array *instantiation_labels, VhdlName *component_name)
    : _instantiation_labels(instantiation_labels), _component_name(component_name)
{
}

VhdlComponentSpec::~VhdlComponentSpec()
{
    DeleteNodes(_instantiation_labels);
    DeleteNode(_component_name);
}

void VhdlComponentSpec::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_instantiation_labels);
    children.Add(_component_name);
}

// Reports a wrong or undeclared component name without changing anything.
void VhdlComponentSpec::CheckComponentName() const
{
    // The instances are named by the component they instantiate.
    const char *component = (_component_name && _component_name->GetClassId() == 0xc0000080u) ? _component_name->Name() : nullptr;
    // A leading backslash marks an extended identifier, which is not looked up here.
    if (!component || *component == '\\' || !_present_scope) return;
    const VhdlIdDef *id = _present_scope->Find(component);
    // An alias is let through because what it stands for is not examined here. A name that is not
    // found is an error only if the scope can see every name; otherwise its declaration may merely
    // be out of view.
    if (id && !id->IsComponent() && !id->IsAlias()) _component_name->Error("'%s' is not a component", component);
    else if (!id && _present_scope->SeesEveryName()) _component_name->Error("'%s' is not declared", component);
}

// Finds the unit named by the binding, records it there, checks the maps against it and, unless
// incremental, attaches the binding to the named instances.
VhdlIdDef *VhdlComponentSpec::ResolveBinding(VhdlBindingIndication *binding, unsigned incremental)
{
    if (!_component_name) return nullptr;
    CheckComponentName();
    VhdlName *aspect = binding ? binding->GetEntityAspect() : nullptr;
    VhdlIdDef *unit = (aspect && !aspect->IsOpen()) ? aspect->ResolveUnitName() : nullptr;
    // Only an entity or a configuration can be bound; any other unit is treated as if none were
    // named.
    if (unit && !unit->IsEntity() && !unit->IsConfiguration()) unit = nullptr;
    // Called with null as well, so a binding that is open or unresolved does not keep a unit from
    // an earlier call.
    if (binding) binding->SetBoundUnit(unit);
    if (binding && unit) {
        VhdlName::CheckBindingFormals(unit, binding->GetGenericMapAspect(), 313);
        VhdlName::CheckBindingFormals(unit, binding->GetPortMapAspect(), 342);
    }
    // An incremental binding returns its unit but leaves the configuration specification of the
    // labels untouched.
    if (incremental || !binding || !_present_scope) return unit;
    // A configuration specification binds the instances it names.
    for (unsigned i = 0; _instantiation_labels && i < _instantiation_labels->Size(); i++) {
        const VhdlDiscreteRange *designator = (const VhdlDiscreteRange *)_instantiation_labels->At(i);
        VhdlIdDef *label = designator && designator->Name() ? _present_scope->FindLocal(designator->Name()) : nullptr;
        // The tag test limits this to simple names, so 'all' and 'others' attach nothing here. A
        // label receives the binding even when unit is null, as with an open aspect.
        if (label && label->IsLabel() && designator->GetClassId() == 0xc0000080u) label->SetConfigSpec(binding);
    }
    return unit;
}

VhdlEntitySpec::VhdlEntitySpec(Array *entity_designators, unsigned entity_class)
    : _entity_designators(entity_designators), _entity_class(entity_class)
{
}

VhdlEntitySpec::~VhdlEntitySpec()
{
    DeleteNodes(_entity_designators);
    delete _decorated;
}

void VhdlEntitySpec::AddDecorated(VhdlIdDef *id)
{
    // The set is made on first use, so GetDecoratedIds answers null until an identifier has been
    // added. It is keyed by pointer, not by name.
    if (!_decorated) _decorated = new Set(POINTER_HASH, 2);
    _decorated->Insert(id);
}

void VhdlEntitySpec::CollectChildren(VhdlChildren &children) const { children.AddList(_entity_designators); }

// The entity class is a plain number rather than a child, so it is mixed in to separate
// specifications that differ only in it.
unsigned VhdlEntitySpec::LocalSignature() const { return Mix(TagHash(this), _entity_class); }

VhdlGuardedSignalSpec::VhdlGuardedSignalSpec(Array *signal_names, VhdlName *type_mark)
    : _signal_names(signal_names), _type_mark(type_mark)
{
    // Only the drivers of guarded signals are disconnected: each named signal is of kind bus
    // or register, and 'all' or 'others' stands alone.
    const unsigned size = _signal_names ? _signal_names->Size() : 0;
    // For the list "all, s" size is 2, so 'all' is reported and s is still checked as a signal. A
    // null entry gets tag 0, finds no identifier and is not reported.
    for (unsigned i = 0; i < size; i++) {
        const VhdlName *name = (const VhdlName *)_signal_names->At(i);
        const unsigned tag = name ? name->GetClassId() : 0;
        if (tag == 0xc0000015u || tag == 0xc00000a4u) {
            if (size > 1) name->Error("'others' or 'all' should be the only signal name in the list");
            continue;
        }
        const char *text = tag == 0xc0000080u ? name->Name() : nullptr;
        // The lookup happens during construction, so a signal that the present scope cannot find
        // at that moment is left unjudged.
        const VhdlIdDef *id = (text && *text != '\\' && _present_scope) ? _present_scope->FindLocal(text) : nullptr;
        // A signal kind of zero means neither bus nor register. Aliases and elements of package
        // instances are exempt from this test and from the type test below.
        if (id && id->IsSignal() && !id->IsAlias() && !id->IsPackageInstElement() && !id->GetSignalKind())
            name->Error("'%s' is not a guarded signal", text);
        // The signal is of the type the type mark names.
        const VhdlIdDef *mark = (_type_mark && _type_mark->GetClassId() == 0xc0000080u && _type_mark->Name() &&
                                 *_type_mark->Name() != '\\' && _present_scope) ? _present_scope->Find(_type_mark->Name()) : nullptr;
        const VhdlIdDef *wanted = (mark && !mark->IsAlias() && !mark->IsPackageInstElement() && (mark->IsType() || mark->IsSubtype()))
                                      ? VhdlName::KnownType(mark) : nullptr;
        const VhdlIdDef *given = (id && id->IsSignal() && !id->IsAlias() && !id->IsPackageInstElement()) ? VhdlName::KnownType(id->Type()) : nullptr;
        // Types are compared by identity after KnownType, and only when both are known. A non-null
        // given implies that text was found, so it can be printed. One name can receive both this
        // error and the one above.
        if (wanted && given && wanted != given && mark->Name())
            name->Error("type error near '%s'; expected type '%s'", text, mark->Name());
    }
}

VhdlGuardedSignalSpec::~VhdlGuardedSignalSpec()
{
    DeleteNodes(_signal_names);
    DeleteNode(_type_mark);
}

void VhdlGuardedSignalSpec::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_signal_names);
    children.Add(_type_mark);
}
