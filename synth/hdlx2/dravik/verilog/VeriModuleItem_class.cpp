// Classes, covergroups with their coverage specs, options and bins, clocking blocks,
// constraints, modports, the default disable iff and operator bindings; the specify items
// and UDP tables.
#include "VeriModuleItem.h"

#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriItemSupport.h"
#include "VeriMisc.h"
#include "VeriModuleItem_Checks.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "veri_file.h"
#include "veri_yacc.h"

using namespace veri_item;

// ==== VeriClass ====

VeriClass::VeriClass(VeriIdDef *id, Array *parameter_decls, VeriName *base_class_name, Array *items,
                     VeriScope *scope, Array *interface_classes, unsigned is_interface_class)
    : _id(id), _constructor(nullptr), _parameter_decls(parameter_decls), _base_class_name(base_class_name),
      _interface_classes(interface_classes), _items(items), _scope(scope), _parameters(nullptr), _class_flags(0),
      _elab_name(nullptr), _upper_scope(scope ? scope->Upper() : nullptr), _elab_info(nullptr), _class_link(nullptr)
{
    _any_declared = 1;
    if (is_interface_class) SetQualifier(VERI_INTERFACE);
    // The identifier points back at the class; the destructor tests this link before it detaches
    // the identifier.
    if (_id) _id->SetModuleItem(this);

    // This list only refers to the parameter identifiers, which the declarations bring along. One
    // declaration may add several, so its final size can exceed the number of declarations.
    _parameters = new Array(_parameter_decls && _parameter_decls->Size() ? _parameter_decls->Size() : 1);
    for (unsigned i = 0; _parameter_decls && i < _parameter_decls->Size(); i++)
        if (VeriModuleItem *decl = static_cast<VeriModuleItem *>(_parameter_decls->At(i)))
            decl->CollectParameterDecls(_parameters, 0, _id);

    const char *class_name = _id && _id->Name() ? _id->Name() : "";
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i));
        if (!item) continue;
        // A parameter written among the class items can't be overridden, so its identifiers become
        // localparams and the loop moves on without adding them to _parameters. The conversion
        // happens even when the class has no identifier; only the warning depends on it.
        if (item->IsParameterDecl()) {
            if (_id) item->Warning("parameter declared as class-item becomes localparam in class '%s'", class_name);
            const Array *ids = item->GetIds();
            for (unsigned k = 0; ids && k < ids->Size(); k++)
                if (VeriIdDef *param = static_cast<VeriIdDef *>(ids->At(k))) param->SetKind(VERI_LOCALPARAM);
            continue;
        }
        if (!item->IsFunctionDecl() && !item->IsTaskDecl()) continue;
        VeriIdDef *method = item->GetId();
        if (!method) continue;
        // Every function or task with an identifier is made automatic before the constructor test,
        // so new() and ordinary methods are treated alike.
        method->SetAutomatic();
        // A constructor is recognised by its function type rather than by comparing its name with
        // "new".
        if (method->GetFunctionType() != VERI_SYS_CALL_NEW) continue;
        // An out-of-block constructor of another class is not this class's.
        VeriIdDef *owner = PrefixId(item->GetSubprogramName());
        if (owner && owner != _id && owner->IsClassOrInterfaceType()) continue;
        // The first constructor wins. With two new() items the first sets _constructor, and the
        // second only raises the warning and changes nothing.
        if (!_constructor) _constructor = method;
        else Warning("multiple definitions of new() in class '%s'; using the first one", class_name);
    }

    // The base may be a type parameter, as in class C #(type T = B) extends T. The name then
    // resolves to T, and the class it stands for is taken from T's default type, here B. Without a
    // default, base becomes null and no base scope is linked.
    VeriIdDef *base = _base_class_name ? _base_class_name->GetId() : nullptr;
    if (base && base->IsParam() && base->IsTypeParam()) {
        const VeriExpression *default_type = base->GetInitialValue();
        base = default_type ? default_type->GetId() : nullptr;
    }
    // Linking the base's scope lets look-ups in this class go on to inherited members. The last
    // comparison keeps a class that names itself as its base from becoming its own base scope.
    VeriScope *base_scope = base ? base->ScopeOfDeclaredItem() : nullptr;
    if (_scope && base_scope && base_scope != _scope) _scope->SetBaseClassScope(base_scope);
}

VeriClass::~VeriClass()
{
    // Called first, while the class is still whole.
    VeriItemChecks::ForgetClassRuns();
    // The field is cleared before the identifier is touched, so anything that calls back into this
    // class during the detach finds no identifier. The other destructors here follow the same
    // pattern.
    VeriIdDef *id = _id;
    _id = nullptr;
    // The identifier may have been given to another item since construction; it is detached only
    // while it still refers to this class.
    if (id && id->GetModuleItem() == this) id->DetachFromItem();
    _constructor = nullptr;
    DeleteNodes(_parameter_decls);
    _parameter_decls = nullptr;
    DeleteNode(_base_class_name);
    _base_class_name = nullptr;
    DeleteNodes(_interface_classes);
    _interface_classes = nullptr;
    DeleteNodes(_items);
    _items = nullptr;
    // Only the array is deleted, because the identifiers in it came from the declarations deleted
    // above.
    delete _parameters;
    _parameters = nullptr;
    Strings::free(_elab_name);
    _elab_name = nullptr;
    // The upper scope belongs to the surroundings of the class, so the pointer is dropped and not
    // deleted.
    _upper_scope = nullptr;
    _elab_info = nullptr;
    _class_link = nullptr;
    // The class scope goes last, after the items that were written inside it.
    VeriScope *scope = _scope;
    _scope = nullptr;
    delete scope;
}

VeriTreeNode *VeriClass::GetBaseClassName() const { return _base_class_name; }

unsigned VeriClass::AddModuleItem(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    return AddItemAt(_items, item, position, no_resolve);
}

// One step up the 'extends' chain. The result is null when there is no base, when its name is
// unresolved, or when it leads to something other than a class. Unlike the constructor, this does
// not follow a type parameter to its default type.
VeriModuleItem *VeriClass::GetBaseClassItem() const
{
    VeriIdDef *base = _base_class_name ? _base_class_name->GetId() : nullptr;
    VeriModuleItem *item = base ? base->GetModuleItem() : nullptr;
    return item && item->IsClass() ? item : nullptr;
}

// Every walk along 'extends' keeps the classes it has seen: a cycle written in the
// source ends the walk as "not found".
unsigned VeriClass::HasTypeParameter() const
{
    Set seen(POINTER_HASH);
    for (const VeriModuleItem *c = this; c && c->IsClass(); c = c->GetBaseClassItem()) {
        // Insert fails on a class that was already seen. For A extends B and B extends A, the walk
        // enters A, then B, and is refused at A, so the answer is 0 unless a type parameter turned
        // up earlier.
        if (!seen.Insert(c)) return 0;
        const Array *parameters = c->GetParameters();
        for (unsigned i = 0; parameters && i < parameters->Size(); i++) {
            const VeriIdDef *param = static_cast<VeriIdDef *>(parameters->At(i));
            if (param && param->IsTypeParam()) return 1;
        }
    }
    return 0;
}

// Looks at this class's own parameters only, without following 'extends'. When the list holds no
// type parameter the answer is 1, since nothing needs a default.
unsigned VeriClass::HasDefaultTypeParameters() const
{
    for (unsigned i = 0; _parameters && i < _parameters->Size(); i++) {
        const VeriIdDef *param = static_cast<VeriIdDef *>(_parameters->At(i));
        if (param && param->IsTypeParam()) return param->GetInitialValue() ? 1 : 0;
    }
    return 1;
}

// Climbs from this class to the top of its chain. For C extends B and B extends A, it visits C, B
// and A and returns the identifier of A. The flag is only ever set, never cleared, so a caller
// that passes it must start it at 0; null may be passed when the reason for a null result doesn't
// matter.
VeriIdDef *VeriClass::GetRootClassId(unsigned *ends_in_type_parameter) const
{
    Set seen(POINTER_HASH);
    const VeriModuleItem *c = this;
    while (c) {
        if (!seen.Insert(c)) return nullptr;
        const VeriTreeNode *base_name = c->GetBaseClassName();
        VeriIdDef *base = base_name ? base_name->GetId() : nullptr;
        // A class without a base ends the climb, and so does one whose base name is unresolved:
        // the last class reached then counts as the root.
        if (!base) return c->GetId();
        // What a type parameter stands for differs between specialisations, so no single root can
        // be given; the flag lets the caller tell this from a cycle.
        if (base->IsParam() && base->IsTypeParam()) {
            if (ends_in_type_parameter) *ends_in_type_parameter = 1;
            return nullptr;
        }
        const VeriModuleItem *item = base->GetModuleItem();
        // The base is known by identifier but has no class item to climb through, so the base
        // identifier itself is the best root available.
        if (!item || !item->IsClass()) return base;
        c = item;
    }
    return nullptr;
}

// Finds the item that declares the identifier, in this class first and then in its bases.
// Identifiers are compared by address, so a member of the same name in a derived class does not
// match one asked for from a base. The kind narrows the search only for constraints and random
// variables; any other value accepts every item.
VeriModuleItem *VeriClass::FindMemberItem(const VeriIdDef *id, unsigned kind) const
{
    if (!id) return nullptr;
    Set seen(POINTER_HASH);
    for (const VeriModuleItem *c = this; c && c->IsClass(); c = c->GetBaseClassItem()) {
        if (!seen.Insert(c)) return nullptr;
        const Array *items = c->GetItems();
        for (unsigned i = 0; items && i < items->Size(); i++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
            if (!item) continue;
            if (kind == VERI_CONSTRAINT && !item->IsConstraintDecl()) continue;
            // Asking for either rand or randc accepts an item with either qualifier.
            if ((kind == VERI_RAND || kind == VERI_RANDC) && !item->GetQualifier(VERI_RAND) &&
                !item->GetQualifier(VERI_RANDC))
                continue;
            if (item->GetId() == id) return item;
            // A declaration such as "rand int a, b;" declares several identifiers, so its list is
            // searched as well as its own identifier.
            const Array *ids = item->IsDataDecl() ? item->GetIds() : nullptr;
            for (unsigned k = 0; ids && k < ids->Size(); k++)
                if (ids->At(k) == id) return item;
        }
    }
    return nullptr;
}

// ==== Covergroups ====

VeriCovergroup::VeriCovergroup(VeriIdDef *id, Array *port_decls, VeriExpression *event, VeriFunctionDecl *sample_func,
                               Array *items, VeriScope *scope)
    : _id(id), _port_decls(port_decls), _event(event), _sample_func(sample_func), _items(items), _scope(scope),
      _ports(nullptr), _implicit_coverpoints(nullptr)
{
    if (_id) {
        _id->SetModuleItem(this);
        _id->SetType(VERI_COVERGROUP);
    }
    // Collects the formals of all port declarations in one list. It does not own them: the
    // destructor deletes the array alone.
    _ports = new Array(2);
    for (unsigned i = 0; _port_decls && i < _port_decls->Size(); i++)
        AppendIds(_ports, static_cast<VeriTreeNode *>(_port_decls->At(i)));
    // A function given here overrides the predefined sample method. Its name comes from its
    // identifier, or from the name as written when there is no identifier. A wrong name is
    // reported, but the scopes are still linked and checked.
    if (_sample_func) {
        const VeriIdDef *func_id = _sample_func->GetId();
        const VeriName *func_name = _sample_func->GetSubprogramName();
        const char *name = func_id ? func_id->Name() : (func_name ? func_name->GetName() : nullptr);
        if (!Strings::equal(name, "sample"))
            _sample_func->Error("only predefined method samples can be overridden in a covergroup");
        // The function's scope is attached to the covergroup's, so that coverpoints can use the
        // arguments of sample. The destructor has to cut this link again.
        VeriScope *sample_scope = _sample_func->LocalScope();
        if (_scope && sample_scope) _scope->SetWithScope(sample_scope);
        // The covergroup's formals and those of sample are visible together, so they may not share
        // a name. For covergroup cg(int x) with function sample(int x), the formal x of the
        // covergroup is reported.
        for (unsigned i = 0; sample_scope && i < _ports->Size(); i++) {
            const VeriIdDef *formal = static_cast<VeriIdDef *>(_ports->At(i));
            if (formal && formal->Name() && OwnDeclaration(sample_scope, formal->Name()))
                formal->Error("'%s' is already declared", formal->Name());
        }
    } else if (_scope && OwnDeclaration(_scope, "sample")) {
        // Without an override the predefined sample still exists, so a declaration of that name in
        // the covergroup collides with it.
        Error("'%s' is already declared", "sample");
    }
    for (unsigned i = 0; i < _ports->Size(); i++)
        if (VeriIdDef *formal = static_cast<VeriIdDef *>(_ports->At(i))) formal->SetCovergroupFormal();
}

VeriCovergroup::~VeriCovergroup()
{
    VeriIdDef *id = _id;
    _id = nullptr;
    DetachId(id, nullptr);
    DeleteNodes(_port_decls);
    _port_decls = nullptr;
    DeleteNode(_event);
    _event = nullptr;
    DeleteNode(_sample_func);
    _sample_func = nullptr;
    DeleteNodes(_items);
    DeleteNodes(_implicit_coverpoints);
    _items = _implicit_coverpoints = nullptr;
    delete _ports;
    _ports = nullptr;
    VeriScope *scope = _scope;
    _scope = nullptr;
    // The sample function was deleted above and the link set in the constructor refers to its
    // scope, so it is cleared before this scope is destroyed.
    if (scope && scope->GetWithScope()) scope->SetWithScope(nullptr);
    delete scope;
}

VeriModuleItem *VeriCovergroup::GetSampleFunction() const { return _sample_func; }

// Takes ownership of the coverpoint, which the destructor deletes along with the written items.
// Implicit coverpoints are kept apart from _items, and the list is made when the first one
// arrives; null is ignored.
void VeriCovergroup::AddImplicitCoverpoint(VeriCoverageSpec *coverpoint)
{
    if (!coverpoint) return;
    if (!_implicit_coverpoints) _implicit_coverpoints = new Array(1);
    _implicit_coverpoints->InsertLast(coverpoint);
}

VeriCoverageSpec::VeriCoverageSpec(unsigned type, VeriIdDef *label, Array *point_list, VeriExpression *iff_expr,
                                   Array *bins, VeriScope *scope)
    : _type(type), _id(label), _data_type(nullptr), _point_list(point_list), _iff_expr(iff_expr), _bins(bins),
      _scope(scope), _implicit_decls(nullptr)
{
    if (_id) _id->SetModuleItem(this);
}

VeriCoverageSpec::VeriCoverageSpec(unsigned type, VeriIdDef *label, VeriExpression *point, VeriExpression *iff_expr,
                                   Array *bins, VeriScope *scope, VeriDataType *data_type)
    : _type(type), _id(label), _data_type(data_type), _point_list(nullptr), _iff_expr(iff_expr), _bins(bins),
      _scope(scope), _implicit_decls(nullptr)
{
    if (_id) _id->SetModuleItem(this);
    // The identifier and this item share the data type, which is owned here. The destructor
    // therefore detaches the identifier before it deletes the type.
    if (_id && _data_type) _id->SetDataType(_data_type);
    // Without an expression there is no point list and nothing to check, so _point_list stays
    // null.
    if (!point) return;
    _point_list = new Array(1);
    _point_list->InsertLast(point);
    // The covered identifier is marked only when the coverpoint has no label of its own.
    if (VeriIdDef *covered = ReferencedId(point))
        if (!_id) covered->SetSecondaryFlag29();
    CheckCoveredName(point);
}

// The names option and type_option are built into every covergroup, so a point may not refer to an
// object called that. The name is taken from the resolved identifier, or from the text of the
// reference when it is unresolved, which lets "coverpoint option" be caught either way. The point
// must not be null.
void VeriCoverageSpec::CheckCoveredName(const VeriExpression *point)
{
    const VeriIdDef *covered = ReferencedId(point);
    const char *name = covered ? covered->Name() : ReferencedName(point);
    if (Strings::equal(name, "option") || Strings::equal(name, "type_option"))
        point->Error("object or type with name '%s' already exists in this covergroup scope", name);
}

VeriCoverageSpec::~VeriCoverageSpec()
{
    VeriIdDef *id = _id;
    _id = nullptr;
    // This must come before the data type is deleted, because the identifier may still refer to
    // it.
    DetachId(id, _data_type);
    DeleteNode(_data_type);
    _data_type = nullptr;
    DeleteNodes(_point_list);
    _point_list = nullptr;
    DeleteNode(_iff_expr);
    _iff_expr = nullptr;
    DeleteNodes(_bins);
    DeleteNodes(_implicit_decls);
    _bins = _implicit_decls = nullptr;
    VeriScope *scope = _scope;
    _scope = nullptr;
    delete scope;
}

VeriCoverageOption::VeriCoverageOption(VeriExpression *option, VeriExpression *value) : _option(option), _value(value) {}

VeriCoverageOption::~VeriCoverageOption()
{
    DeleteNode(_option);
    DeleteNode(_value);
    _option = _value = nullptr;
}

VeriBinDecl::VeriBinDecl(unsigned wildcard, unsigned bins_type, VeriIdDef *id)
    : _wildcard(wildcard), _bins_type(bins_type), _id(id)
{
    if (_id) _id->SetModuleItem(this);
}

VeriBinDecl::~VeriBinDecl()
{
    VeriIdDef *id = _id;
    _id = nullptr;
    DetachId(id, nullptr);
}

// ==== Clocking blocks, constraints, modports, disable iff, operator bindings ====

VeriClockingDecl::VeriClockingDecl(VeriIdDef *id, VeriExpression *clocking_event, Array *clocking_items,
                                   VeriScope *scope)
    : _id(id), _clocking_event(clocking_event), _clocking_items(clocking_items), _scope(scope)
{
    // Without a scope the identifier keeps the item it already has, so a declaration that merely
    // names a clocking block doesn't take the identifier over.
    if (_id && _scope) _id->SetModuleItem(this);
}

VeriClockingDecl::~VeriClockingDecl()
{
    // The parser may remember this block as the default clocking; it has to drop the pointer
    // before the block is gone.
    veri_yacc::ForgetDefaultClockingDecl(this);
    VeriIdDef *id = _id;
    _id = nullptr;
    DetachId(id, nullptr);
    DeleteNode(_clocking_event);
    _clocking_event = nullptr;
    DeleteNodes(_clocking_items);
    _clocking_items = nullptr;
    VeriScope *scope = _scope;
    _scope = nullptr;
    delete scope;
}

VeriConstraintDecl::VeriConstraintDecl(VeriName *name, Array *constraint_blocks, VeriScope *scope)
    : _id(name ? name->GetId() : nullptr), _constraint_blocks(constraint_blocks), _scope(scope), _name(name)
{
    // The identifier comes from the name, so an unresolved or absent name leaves nothing to link.
    if (!_id) return;
    _id->SetModuleItem(this);
    // A constraint prototype has no blocks, so the mark separates a constraint with a body from a
    // mere declaration.
    if (_constraint_blocks) _id->SetHasConstraintBlock();
}

VeriConstraintDecl::~VeriConstraintDecl()
{
    VeriIdDef *id = _id;
    _id = nullptr;
    DetachId(id, nullptr);
    DeleteNodes(_constraint_blocks);
    _constraint_blocks = nullptr;
    _scope = nullptr;
    // The name is deleted after the identifier obtained through it has been detached.
    DeleteNode(_name);
    _name = nullptr;
}

VeriModport::VeriModport(Array *modport_decls) : _modport_decls(modport_decls) {}

VeriModport::~VeriModport()
{
    DeleteNodes(_modport_decls);
    _modport_decls = nullptr;
}

// Passes the request on to each modport declaration in the list, where the ports are actually
// linked.
void VeriModport::LinkModportPorts()
{
    for (unsigned i = 0; _modport_decls && i < _modport_decls->Size(); i++)
        if (VeriModuleItem *decl = static_cast<VeriModuleItem *>(_modport_decls->At(i))) decl->LinkModportPorts();
}

VeriModportDecl::VeriModportDecl(VeriIdDef *id, Array *modport_port_decls, VeriScope *scope)
    : _id(id), _modport_port_decls(modport_port_decls), _scope(scope), _ports(nullptr)
{
    if (_id) _id->SetModuleItem(this);
    // The list gathers the ports of every declaration in the order written, but does not own them.
    _ports = new Array(2);
    for (unsigned i = 0; _modport_port_decls && i < _modport_port_decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<VeriModuleItem *>(_modport_port_decls->At(i));
        if (!decl) continue;
        // A subprogram prototype brings its own identifier.
        if (VeriIdDef *own = decl->GetId()) _ports->InsertLast(own);
        else decl->AccumulatePorts(_ports);
    }
    for (unsigned i = 0; i < _ports->Size(); i++)
        if (VeriIdDef *port = static_cast<VeriIdDef *>(_ports->At(i))) port->SetVariableBit26();
}

VeriModportDecl::~VeriModportDecl()
{
    VeriIdDef *id = _id;
    _id = nullptr;
    DetachId(id, nullptr);
    // A port taken from a clocking block stands for a signal of the block's scope, which a
    // clocking block written before the modport has already deleted: the port forgets it.
    for (unsigned i = 0; _ports && i < _ports->Size(); i++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(_ports->At(i));
        if (port && port->GetClassId() == ID_VeriPrototypeId) port->SetActualId(nullptr);
    }
    // The loop above has to run before this, since the identifiers listed in _ports may go away
    // with their declarations or with the scope.
    DeleteNodes(_modport_port_decls);
    _modport_port_decls = nullptr;
    delete _ports;
    _ports = nullptr;
    VeriScope *scope = _scope;
    _scope = nullptr;
    delete scope;
}

// Connects each modport port with the interface object of the same name. This can only work once
// the interface's declarations are in the enclosing scope, because ports that find nothing there
// are left as they are.
void VeriModportDecl::LinkModportPorts()
{
    // The search starts one level above the modport's own scope, where the port names themselves
    // are declared; starting inside would find the port instead of the signal.
    VeriScope *lookup = _scope ? _scope->Upper() : nullptr;
    if (!lookup || !_ports) return;
    for (unsigned i = 0; i < _ports->Size(); i++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(_ports->At(i));
        // A named port, as in .P(expr), is defined by its expression, so its name need not match
        // anything in the interface.
        if (!port || port->GetClassId() == ID_VeriNamedPort || !port->Name()) continue;
        VeriIdDef *found = lookup->Find(port->Name(), port);
        if (!found || found == port) continue;
        // A plain port only borrows a data type when it has none. For "logic [7:0] data" and
        // "modport m(input data)", the port data takes the 8-bit type of the signal.
        if (port->IsPort()) {
            if (!port->GetDataType()) port->SetDataType(found->GetDataType());
            continue;
        }
        // Other entries, such as imported subprograms, take over the item and scope of the
        // declaration found, so that using them through the modport leads to the same declaration.
        port->SetModuleItem(found->GetModuleItem());
        port->SetScopeOfDeclaredItem(found->ScopeOfDeclaredItem());
    }
}

VeriDefaultDisableIff::VeriDefaultDisableIff(VeriExpression *expr) : _expr(expr) {}

VeriDefaultDisableIff::~VeriDefaultDisableIff()
{
    DeleteNode(_expr);
    _expr = nullptr;
}

VeriOperatorBinding::VeriOperatorBinding(VeriIdDef *id, VeriDataType *data_type, VeriName *func_name,
                                         Array *formal_types)
    : _id(id), _data_type(data_type), _func_name(func_name), _formal_types(formal_types)
{
    if (_id) _id->SetModuleItem(this);
}

VeriOperatorBinding::~VeriOperatorBinding()
{
    VeriIdDef *id = _id;
    _id = nullptr;
    // The identifier is detached while the data type handed over with it still exists.
    DetachId(id, _data_type);
    DeleteNode(_data_type);
    _data_type = nullptr;
    DeleteNode(_func_name);
    _func_name = nullptr;
    DeleteNodes(_formal_types);
    _formal_types = nullptr;
}

// ==== Specify items and UDP tables ====

VeriSpecifyBlock::VeriSpecifyBlock(Array *specify_items, VeriScope *scope) : _specify_items(specify_items), _scope(scope) {}

VeriSpecifyBlock::~VeriSpecifyBlock()
{
    // The items are deleted before the scope they were written in.
    DeleteNodes(_specify_items);
    _specify_items = nullptr;
    VeriScope *scope = _scope;
    _scope = nullptr;
    delete scope;
}

// Any non-zero ifnone, such as a token value, is stored as 1.
VeriPathDecl::VeriPathDecl(unsigned ifnone, VeriExpression *cond, VeriPath *path, Array *delay)
    : _ifnone(ifnone ? 1 : 0), _cond(cond), _path(path), _delay(delay)
{
}

VeriPathDecl::~VeriPathDecl()
{
    DeleteNode(_cond);
    _cond = nullptr;
    DeleteNode(_path);
    _path = nullptr;
    DeleteNodes(_delay);
    _delay = nullptr;
}

// Timing checks may use nets that were never declared, so construction also declares implicit nets
// in the parser's present scope. The last loop does this for arguments from index 7 on: in
// $setuphold(clk, d, 1, 2, n, , , dclk, dd), index 7 is dclk and index 8 is dd.
VeriSystemTimingCheck::VeriSystemTimingCheck(char *task_name, Array *args)
    : _task_name(task_name), _args(args), _function_type(GetSystemFunctionId(task_name))
{
    // The range test relies on the timing check codes lying together between these two. A name
    // outside it only draws a warning, and the arguments are still processed.
    if (_function_type < VERI_SYS_CALL_SETUP || _function_type > VERI_SYS_CALL_NOCHANGE)
        Warning("'%s' is not a predefined system timing check", _task_name ? _task_name : "");
    unsigned net_type = veri_file::GetDefaultNetType();
    VeriScope *scope = veri_yacc::GetPresentScope();
    // Under `default_nettype none, or without a present scope, no net may be made and the
    // arguments stay untouched.
    if (!_args || !net_type || net_type == VERI_NONE || !scope) return;
    // The reference and data events name nets that may be declared here.
    for (unsigned i = 0; i < 2 && i < _args->Size(); i++) {
        // In $setup(d, clk, 3) only d and clk are tried, and the limit 3 is not looked at.
        VeriExpression *arg = static_cast<VeriExpression *>(_args->At(i));
        if (!arg || DeclareImplicitNet(arg, scope, net_type)) continue;
        // The warning is for a name that could be neither declared nor found. An argument that has
        // no name passes silently.
        const char *name = ReferencedName(arg);
        if (name && !scope->Find(name, arg))
            Warning("argument %d of task '%s' cannot be implicitly defined", i + 1, _task_name ? _task_name : "");
    }
    // The delayed reference and data signals of $setuphold and $recrem.
    if ((_function_type == VERI_SYS_CALL_SETUPHOLD || _function_type == VERI_SYS_CALL_RECREM) && _args->Size() > 7)
        for (unsigned i = 7; i < _args->Size(); i++)
            DeclareImplicitNet(static_cast<VeriExpression *>(_args->At(i)), scope, net_type);
}

VeriSystemTimingCheck::~VeriSystemTimingCheck()
{
    Strings::free(_task_name);
    _task_name = nullptr;
    DeleteNodes(_args);
    _args = nullptr;
}

VeriPulseControl::VeriPulseControl(unsigned pulse_control_style, Array *path_list)
    : _pulse_control_style(pulse_control_style), _path_list(path_list)
{
}

VeriPulseControl::~VeriPulseControl()
{
    DeleteNodes(_path_list);
    _path_list = nullptr;
}

VeriTable::VeriTable(Array *table_entries) : _table_entries(table_entries), _primitive(nullptr), _flags(0), _table_link(nullptr) {}

VeriTable::~VeriTable()
{
    // Table entries are plain strings and not tree nodes, so each is freed by hand and the array
    // is then deleted on its own.
    for (unsigned i = 0; _table_entries && i < _table_entries->Size(); i++)
        Strings::free(static_cast<char *>(_table_entries->At(i)));
    delete _table_entries;
    _table_entries = nullptr;
    // The primitive is only referred to, so its pointer is dropped without a delete.
    _primitive = nullptr;
    _table_link = nullptr;
}
