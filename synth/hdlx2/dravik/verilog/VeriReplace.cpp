// Child replacement that forwards (a type reference offers an expression to its type
// name, an attribute instance to each of its specifications), and tree editing in place:
// ports added to and removed from design units, connections added to instances, a module
// item replaced by a list of items. Scopes, port lists, port identifiers and declarations
// are kept consistent; refusals are messages and 0 or null.
#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriReplace_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "veri_file.h"

unsigned VeriTypeRef::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    return _type_name ? _type_name->ReplaceChildExpression(old_node, new_node, delete_old) : 0;
}

unsigned VeriAttributeInstance::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node,
                                                       unsigned delete_old)
{
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next()) {
        VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(item->Value());
        if (spec && spec->ReplaceChildExpression(old_node, new_node, delete_old)) return 1;
    }
    return 0;
}

unsigned VeriAttributeInstance::ReplaceChildTreeNode(VeriTreeNode *old_node, VeriTreeNode *new_node, unsigned delete_old)
{
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next()) {
        VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(item->Value());
        if (spec && spec->ReplaceChildTreeNode(old_node, new_node, delete_old)) return 1;
    }
    return 0;
}

// The unpacked dimensions of variables and parameters are replaced as a whole chain.
unsigned VeriVariable::ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old)
{
    return veri_replace::ReplaceLink(_dimensions, old_node, new_node, delete_old);
}

unsigned VeriParamId::ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old)
{
    return veri_replace::ReplaceLink(_dimensions, old_node, new_node, delete_old);
}

// ==== Tree editing ====

namespace {

// The resolve contexts of a port expression, a named connection and a module item.
const unsigned kPortExpressionContext = 6;
const unsigned kPortConnectionContext = 8;
const unsigned kModuleItemContext = 65;

// Position of the element in the array, or -1.
int IndexOf(const Array *nodes, const void *element)
{
    for (unsigned i = 0; nodes && i < nodes->Size(); i++)
        if (nodes->At(i) == element) return (int)i;
    return -1;
}

unsigned RemoveElement(Array *nodes, const void *element)
{
    const int at = IndexOf(nodes, element);
    if (at < 0) return 0;
    nodes->Remove((unsigned)at);
    return 1;
}

const VeriExpression *FirstNonNull(const Array *nodes)
{
    for (unsigned i = 0; nodes && i < nodes->Size(); i++)
        if (nodes->At(i)) return static_cast<const VeriExpression *>(nodes->At(i));
    return nullptr;
}

// Inserts the element first or appends it; the array is made when absent.
void Place(Array *&nodes, void *element, unsigned first)
{
    if (!nodes) nodes = new Array(2);
    if (first) nodes->InsertFirst(element);
    else nodes->InsertLast(element);
}

// Puts the declaration first (prepend, or no port declaration yet) or right after the
// last port declaration of the items.
void PlaceAfterPortDecls(Array *&items, VeriModuleItem *decl, unsigned prepend)
{
    int after = -1;
    for (unsigned i = 0; !prepend && items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (item && item->IsPortDecl()) after = (int)i;
    }
    if (after < 0) Place(items, decl, 1);
    else items->InsertAfter((unsigned)after, decl);
}

// The ANSI declaration of the list that holds the identifier, or null.
VeriExpression *AnsiHolder(const Array *list, const VeriIdDef *id)
{
    for (unsigned i = 0; list && i < list->Size(); i++) {
        VeriExpression *decl = static_cast<VeriExpression *>(list->At(i));
        if (decl && decl->IsAnsiPortDecl() && IndexOf(decl->GetIds(), id) >= 0) return decl;
    }
    return nullptr;
}

// Takes the identifier out of the ANSI declaration that holds it: a declaration of that
// identifier alone goes, and so does the list when it becomes empty.
void TakeOutOfAnsiList(Array *&list, VeriExpression *holder, VeriIdDef *id)
{
    Array *ids = holder->GetIds();
    if (ids->Size() > 1) {
        RemoveElement(ids, id);
        return;
    }
    RemoveElement(list, holder);
    delete holder;
    if (list->Size()) return;
    delete list;
    list = nullptr;
}

// Takes the identifier out of the declaration items that hold it (every data declaration,
// or only the first item of any kind): an item declaring it alone is removed and deleted.
// Answers how many items held it.
unsigned TakeOutOfDecls(Array *items, VeriIdDef *id, unsigned every_data_decl)
{
    unsigned held = 0;
    for (unsigned i = 0; items && i < items->Size();) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        Array *ids = item && (!every_data_decl || item->IsDataDecl()) ? item->GetIds() : nullptr;
        if (IndexOf(ids, id) < 0) {
            i++;
            continue;
        }
        held++;
        if (ids->Size() == 1) {
            items->Remove(i);
            delete item;
        } else {
            RemoveElement(ids, id);
            i++;
        }
        if (!every_data_decl) break;
    }
    return held;
}

// A removed port leaves its scope and goes.
void DropId(VeriIdDef *id)
{
    if (VeriScope *declaring = id->GetDeclaringScope()) declaring->Undeclare(id);
    delete id;
}

// The port of that name declared in the scope, or null.
VeriIdDef *PortNamed(const VeriScope *scope, const char *name)
{
    VeriIdDef *id = name && scope ? scope->FindLocal(name) : nullptr;
    return id && id->IsPort() ? id : nullptr;
}

// Takes the port out of the ANSI declaration list and the ports, and deletes it; 0 with
// nothing changed when no declaration of the list holds it.
unsigned RemoveAnsiPort(Array *&list, Array *ports, VeriIdDef *id)
{
    VeriExpression *holder = AnsiHolder(list, id);
    if (!holder) return 0;
    TakeOutOfAnsiList(list, holder, id);
    RemoveElement(ports, id);
    DropId(id);
    return 1;
}

// The formal (made for the name) declared in the scope, or null (deleted) when the scope
// refuses it.
VeriIdDef *DeclareNew(VeriScope *scope, VeriIdDef *id)
{
    if (scope->Declare(id)) return id;
    delete id;
    return nullptr;
}

// The identifier already declared under the name is reported; 1 when there is one.
unsigned AlreadyDeclared(VeriScope *scope, const char *name)
{
    VeriIdDef *existing = scope->FindLocal(name);
    if (existing) existing->Error("'%s' is already declared", name);
    return existing ? 1 : 0;
}

// A new ANSI port declaration of a subprogram or assertion declaration resolved with the
// inherited direction, kind and type: those of the last port when there is one and the
// port is not prepended, else the given defaults.
void ResolveNewAnsiPort(VeriExpression *decl, VeriScope *scope, const Array *ports, unsigned prepend,
                        unsigned first_kind, unsigned default_kind, unsigned default_type)
{
    const VeriIdDef *last = ports && ports->Size() && !prepend ? static_cast<const VeriIdDef *>(ports->GetLast()) : nullptr;
    unsigned prev_dir = last ? last->GetDir() : (unsigned)VERI_INPUT;
    unsigned prev_kind = last ? last->GetNetKind() : first_kind;
    unsigned prev_type = last ? last->GetType() : default_type;
    decl->ResolveAnsiPort(scope, &prev_dir, &prev_kind, default_kind, &prev_type, default_type);
}

// The shared body of ReplaceModuleItemWithList over the owner's item array.
unsigned ReplaceInItems(VeriModuleItem *owner, Array *items, VeriModuleItem *old_item, Array *new_items)
{
    if (!old_item) return 0;
    const int at = IndexOf(items, old_item);
    // A bind directive lets go of its target before it goes.
    if (at >= 0 && old_item->IsBindDirective()) old_item->DetachFromBindTarget();
    if (!new_items) return owner->ReplaceChildModuleItem(old_item, nullptr, 1);
    if (at < 0) return 0;
    Array rest(items->Size() - (unsigned)at);
    for (unsigned i = (unsigned)at + 1; i < items->Size(); i++) rest.InsertLast(items->At(i));
    while (items->Size() > (unsigned)at + 1) items->RemoveLast();
    items->Insert((unsigned)at, nullptr);
    for (unsigned i = 0; i < new_items->Size(); i++)
        if (new_items->At(i)) items->InsertLast(new_items->At(i));
    for (unsigned i = 0; i < rest.Size(); i++) items->InsertLast(rest.At(i));
    delete old_item;
    return 1;
}

unsigned IsSystemVerilogMode(unsigned mode) { return mode >= 2 && mode <= 5; }

} // namespace

// ---- Roots ----

VeriIdDef *VeriModuleItem::AddPort(const char *, unsigned, VeriDataType *, VeriExpression *, unsigned) { return nullptr; }

unsigned VeriModuleItem::RemovePort(const char *) { return 0; }

unsigned VeriModuleItem::ReplaceModuleItemWithList(VeriModuleItem *, Array *) { return 0; }

unsigned VeriModule::ReplaceModuleItemWithList(VeriModuleItem *old_item, Array *new_items)
{
    return ReplaceInItems(this, _items, old_item, new_items);
}

unsigned VeriGenerateBlock::ReplaceModuleItemWithList(VeriModuleItem *old_item, Array *new_items)
{
    return ReplaceInItems(this, _items, old_item, new_items);
}

unsigned VeriGenerateConstruct::ReplaceModuleItemWithList(VeriModuleItem *old_item, Array *new_items)
{
    return ReplaceInItems(this, _items, old_item, new_items);
}

// ---- Bind directives ----

// The target's bound list holds the instantiation while the directive is attached; the
// directive table knows which unit that is (another library may hold a unit of that name).
void VeriBindDirective::DetachFromBindTarget() { RemoveBoundInstantiation(); }

// ---- Ports of design units ----

VeriIdDef *VeriModule::AddPort(const char *name, unsigned dir, VeriDataType *data_type, VeriExpression *,
                               unsigned prepend)
{
    if (!name || !dir || !_scope) return nullptr;
    // 2. The identifier: an existing variable (an implicit net) becomes the port; any
    // other declaration (a function's name too), or a name that already is a port, is
    // refused.
    VeriIdDef *id = _scope->FindLocal(name);
    if (id && (!id->IsVar() || id->IsFunction() || IndexOf(_port_ids, id) >= 0)) {
        id->Error("'%s' is already declared", name);
        return nullptr;
    }
    if (id) {
        if (VeriVariable *variable = dynamic_cast<VeriVariable *>(id)) variable->ClearImplicitlyDeclared();
    } else if (!(id = DeclareNew(_scope, new VeriVariable(Strings::dup(name))))) {
        return nullptr;
    }
    // 3. An interface port of a given interface type has no direction keyword.
    if (dir == VERI_INTERFACE && data_type) dir = 0;
    // 4. The style of the unit's port list.
    const VeriExpression *first = FirstNonNull(_ports);
    const unsigned ansi = first ? first->IsAnsiPortDecl()
                                : (dir == VERI_INTERFACE || IsSystemVerilogMode(GetAnalysisMode()) ? 1 : 0);
    const unsigned checker = IsChecker();
    const unsigned default_kind = checker ? (unsigned)VERI_LOGIC : GetDefaultNetType();
    if (ansi) {
        VeriAnsiPortDecl *decl = new VeriAnsiPortDecl(dir == VERI_INTERFACE ? 0 : dir, data_type, id);
        if (prepend) {
            DRAVIK_ASSERT(_id);
            if (_id) _id->Warning("adding port '%s' as first port of module '%s'; existing instances may need to be updated",
                                  name, Name() ? Name() : "");
        }
        Place(_ports, decl, prepend);
        // 5. Resolved with what the declaration inherits: as the new last element its own
        // direction, else the defaults of a first port.
        const unsigned default_type = checker ? (unsigned)VERI_UNTYPED : IsSystemVerilog() ? (unsigned)VERI_LOGIC : default_kind;
        unsigned prev_dir = prepend ? (checker ? (unsigned)VERI_INPUT : (unsigned)VERI_INOUT) : dir;
        unsigned prev_kind = prepend ? default_kind : id->GetNetKind();
        unsigned prev_type = prepend ? default_type : id->GetType();
        decl->ResolveAnsiPort(_scope, &prev_dir, &prev_kind, default_kind, &prev_type, default_type);
    } else if (dir == VERI_INTERFACE) {
        // A generic interface port has no non-ANSI form: the identifier alone is the port.
        const VeriTreeNode *at = first ? static_cast<const VeriTreeNode *>(first) : static_cast<const VeriTreeNode *>(this);
        at->Error("cannot add generic interface type port in non-ANSI mode");
    } else {
        VeriIdRef *ref = new VeriIdRef(id);
        Place(_ports, ref, 0);
        VeriDataDecl *decl = new VeriDataDecl(dir, data_type, id);
        PlaceAfterPortDecls(_items, decl, prepend);
        if (!dir) ref->ResolveInScope(_scope);
        ref->Resolve(_scope, kPortExpressionContext);
        decl->Resolve(_scope, kModuleItemContext);
    }
    // 7. The ports of the unit.
    id->SetUnitPort();
    Place(_port_ids, id, ansi && prepend);
    return id;
}

unsigned VeriModule::RemovePort(const char *name)
{
    if (!name) return 0;
    VeriIdDef *id = _port_scope ? _port_scope->FindLocal(name) : nullptr;
    if (!id && _scope) id = _scope->FindLocal(name);
    if (!id || !id->IsPort()) return 0;
    const VeriExpression *first = FirstNonNull(_ports);
    if (first && first->IsAnsiPortDecl()) {
        // The declaration that holds the port is found before anything changes: without
        // one the tree stays as it is.
        VeriExpression *holder = AnsiHolder(_ports, id);
        if (!holder) return 0;
        RemoveElement(_port_ids, id);
        TakeOutOfAnsiList(_ports, holder, id);
    } else {
        RemoveElement(_port_ids, id);
        for (unsigned i = 0; _ports && i < _ports->Size(); i++) {
            VeriExpression *port = static_cast<VeriExpression *>(_ports->At(i));
            if (!port || port->GetId() != id) continue;
            _ports->Remove(i);
            delete port;
            break;
        }
        // A direction declaration and a net declaration of the port both go.
        TakeOutOfDecls(_items, id, 1);
    }
    DropId(id);
    return 1;
}

// ---- Ports of subprograms ----

VeriIdDef *VeriSubprogramDecl::AddPort(const char *name, unsigned dir, VeriDataType *data_type,
                                       VeriExpression *port_expr, unsigned prepend)
{
    if (!name || !_scope) return nullptr;
    const char *what = IsTaskDecl() ? "task" : "function";
    if (port_expr) Info("%s cannot have named port; ignoring port expression", what);
    if (AlreadyDeclared(_scope, name)) return nullptr;
    VeriIdDef *made = dir == VERI_REF || dir == VERI_CONST ? static_cast<VeriIdDef *>(new VeriSeqPropertyFormal(Strings::dup(name)))
                                                           : new VeriVariable(Strings::dup(name));
    VeriIdDef *id = DeclareNew(_scope, made);
    if (!id) return nullptr;
    if (data_type && data_type->IsVirtualInterface() && !dir) dir = VERI_INOUT;
    if (!_ansi_io_list && _ports && _ports->Size()) {
        // Old style: a direction declaration among the declarations.
        VeriDataDecl *decl = new VeriDataDecl(dir, data_type, id);
        PlaceAfterPortDecls(_decls, decl, prepend);
        decl->Resolve(_scope, kModuleItemContext);
    } else {
        VeriAnsiPortDecl *decl = new VeriAnsiPortDecl(dir, data_type, id);
        Place(_ansi_io_list, decl, prepend);
        const unsigned default_type = IsSystemVerilog() ? (unsigned)VERI_LOGIC : (unsigned)VERI_REG;
        ResolveNewAnsiPort(decl, _scope, _ports, prepend, VERI_REG, VERI_REG, default_type);
    }
    Place(_ports, id, prepend);
    return id;
}

unsigned VeriSubprogramDecl::RemovePort(const char *name)
{
    VeriIdDef *id = PortNamed(_scope, name);
    if (!id) return 0;
    if (_ansi_io_list && _ansi_io_list->Size()) return RemoveAnsiPort(_ansi_io_list, _ports, id);
    // Old style: the first declaration item that holds it.
    if (!TakeOutOfDecls(_decls, id, 0)) return 0;
    if (_decls && !_decls->Size()) {
        delete _decls;
        _decls = nullptr;
    }
    RemoveElement(_ports, id);
    DropId(id);
    return 1;
}

// ---- Formals of properties and sequences ----

VeriIdDef *VeriPropertyDecl::AddPort(const char *name, unsigned dir, VeriDataType *data_type,
                                     VeriExpression *port_expr, unsigned prepend)
{
    if (!name || !_scope) return nullptr;
    if (port_expr) Info("%s cannot have named port; ignoring port expression", IsSequenceDecl() ? "sequence" : "property");
    if (AlreadyDeclared(_scope, name)) return nullptr;
    VeriIdDef *id = DeclareNew(_scope, new VeriSeqPropertyFormal(Strings::dup(name)));
    if (!id) return nullptr;
    VeriAnsiPortDecl *decl = new VeriAnsiPortDecl(dir, data_type, id);
    Place(_ansi_io_list, decl, prepend);
    ResolveNewAnsiPort(decl, _scope, _ports, prepend, VERI_LOGIC, VERI_REG, VERI_UNTYPED);
    Place(_ports, id, prepend);
    return id;
}

unsigned VeriPropertyDecl::RemovePort(const char *name)
{
    VeriIdDef *id = PortNamed(_scope, name);
    return id ? RemoveAnsiPort(_ansi_io_list, _ports, id) : 0;
}

// ---- Ports of modports ----

VeriIdDef *VeriModportDecl::AddPort(const char *name, unsigned dir, VeriDataType *data_type, VeriExpression *port_expr,
                                    unsigned prepend)
{
    if (!name || !dir || !_scope || data_type) return nullptr;
    if (AlreadyDeclared(_scope, name)) return nullptr;
    VeriIdDef *id = nullptr;
    VeriModuleItem *decl = nullptr;
    if (port_expr) {
        // A modport expression port: .name(expression).
        id = new VeriNamedPort(Strings::dup(name), port_expr);
        decl = new VeriDataDecl(dir, nullptr, id);
    } else {
        // A port standing for an object of the interface.
        VeriScope *interface_scope = _scope->Upper();
        VeriIdDef *found = interface_scope ? interface_scope->Find(name, this) : nullptr;
        if (!found) {
            Error("'%s' is not declared", name);
            return nullptr;
        }
        if (found->GetFunctionDecl() || found->IsTask()) {
            const unsigned task = found->IsTask();
            if (dir != VERI_IMPORT && dir != VERI_EXPORT) {
                Error("%s keyword '%s' used in incorrect context", veri_file::GetModeName(), task ? "task" : "function");
                return nullptr;
            }
            if (task) {
                id = new VeriTaskId(Strings::dup(name));
                decl = new VeriTaskDecl(0, id, nullptr, nullptr, nullptr, nullptr);
            } else {
                id = new VeriFunctionId(Strings::dup(name));
                decl = new VeriFunctionDecl(0, nullptr, new VeriIdRef(id), nullptr, nullptr, nullptr, nullptr, 1);
            }
            decl->SetQualifier(dir);
        } else if (found->IsClockingId()) {
            if (dir != VERI_CLOCKING) Error("modport port '%s' does not support declared direction %s", name, PrintToken(dir));
            id = new VeriPrototypeId(Strings::dup(name));
            decl = new VeriClockingDecl(id, nullptr, nullptr, nullptr);
        } else if (found->IsVar()) {
            id = new VeriPrototypeId(Strings::dup(name));
            decl = new VeriDataDecl(dir, nullptr, id);
        } else {
            return nullptr;
        }
        id->SetActualId(found);
        id->SetVariableBit26();
    }
    if (!_scope->Declare(id)) {
        // The declaration lets go of the identifier, which goes on its own.
        delete decl;
        delete id;
        return nullptr;
    }
    if (prepend) DRAVIK_ASSERT(_id);
    Place(_modport_port_decls, decl, prepend);
    Place(_ports, id, prepend);
    return id;
}

// ---- Connections of instances ----

unsigned VeriInstId::AddPortConnect(const char *formal, VeriExpression *actual, VeriScope *scope)
{
    if (!scope) return 0;
    unsigned named = 0;
    int match = -1;
    for (unsigned i = 0; i < _port_connects.Size(); i++) {
        VeriExpression *connect = static_cast<VeriExpression *>(_port_connects.At(i));
        if (!connect) continue;
        const char *name = connect->GetNamedFormal();
        if (connect->IsDotStar() || name) named = 1;
        if (!formal || !name || !Strings::equal(name, formal)) continue;
        const VeriExpression *connected = connect->GetConnection();
        if (connected && !connected->IsPortOpen()) {
            connect->Error("port '%s' is already connected", formal);
            return 0;
        }
        match = (int)i;
        break;
    }
    const unsigned to_named = match >= 0 || (formal && (named || !_port_connects.Size()));
    if (!formal && named) return 0;
    if (to_named) {
        VeriExpression *connect = actual;
        unsigned made = 0;
        if (!actual || !actual->GetNamedFormal()) {
            connect = new VeriPortConnect(Strings::dup(formal), actual ? actual : new VeriPortOpen());
            made = 1;
        }
        if (match >= 0) {
            delete static_cast<VeriExpression *>(_port_connects.At((unsigned)match));
            _port_connects.Insert((unsigned)match, connect);
        } else {
            _port_connects.InsertLast(connect);
        }
        if (made) connect->Resolve(scope, kPortConnectionContext);
        return 1;
    }
    // A positional list.
    if (actual && actual->GetNamedFormal()) return 0;
    if (!formal) {
        _port_connects.InsertLast(actual);
        return 1;
    }
    // The position of the formal among the ports of the instantiated unit.
    const VeriModuleItem *instantiation = _instantiation;
    const VeriName *unit_name = instantiation ? instantiation->GetModuleName() : nullptr;
    const VeriIdDef *unit_id = unit_name ? unit_name->GetId() : nullptr;
    const VeriModuleItem *unit = unit_id ? unit_id->GetModule() : nullptr;
    const char *instantiated = instantiation ? instantiation->GetInstantiatedUnitName() : nullptr;
    if (!unit && instantiated && instantiation->GetLibrary())
        unit = instantiation->GetLibrary()->GetModule(instantiated, 1, 1);
    if (!unit && instantiated) {
        // Unbound yet: the unit of that name in the library of the unit holding the instance.
        const VeriIdDef *holder_id = scope->GetContainingModule();
        const VeriModuleItem *holder = holder_id ? holder_id->GetModule() : nullptr;
        VeriLibrary *library = holder ? holder->GetLibrary() : nullptr;
        if (library) unit = library->GetModule(instantiated, 1, 1);
    }
    // Without a Verilog unit the formal would be a port of the VHDL entity of that name,
    // which this reader cannot have analysed: no formal, no position.
    if (!unit) return 0;
    const Array *ports = unit->GetPorts();
    int position = -1;
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        if (port && Strings::equal(port->Name(), formal)) {
            position = (int)i;
            break;
        }
    }
    if (position < 0) return 0;
    if ((unsigned)position < _port_connects.Size()) {
        VeriExpression *there = static_cast<VeriExpression *>(_port_connects.At((unsigned)position));
        if (there && !there->IsPortOpen()) {
            there->Error("port '%s' is already connected", formal);
            return 0;
        }
        delete there;
        _port_connects.Insert((unsigned)position, actual);
        return 1;
    }
    while (_port_connects.Size() < (unsigned)position) _port_connects.InsertLast(nullptr);
    _port_connects.InsertLast(actual);
    return 1;
}
