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

// The resolve context of a named connection.
const unsigned kPortConnectionContext = 8;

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

// The shared body of ReplaceModuleItemWithList over the owner's item array.
unsigned ReplaceInItems(VeriModuleItem *owner, Array *items, VeriModuleItem *old_item, Array *new_items)
{
    if (!old_item) return 0;
    if (!new_items) return owner->ReplaceChildModuleItem(old_item, nullptr, 1);
    const int at = IndexOf(items, old_item);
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

// ---- Ports of design units ----

VeriIdDef *VeriModule::AddPort(const char *name, unsigned dir, VeriDataType *data_type, VeriExpression *,
                               unsigned prepend)
{
    if (!name || !dir || !_scope) return nullptr;
    // 2. The identifier: an existing variable (an implicit net) becomes the port; any
    // other declaration, or a name that already is a port, is refused.
    VeriIdDef *id = _scope->FindLocal(name);
    if (id && (!id->IsVar() || IndexOf(_port_ids, id) >= 0)) {
        id->Error("'%s' is already declared", name);
        return nullptr;
    }
    if (id) {
        if (VeriVariable *variable = dynamic_cast<VeriVariable *>(id)) variable->ClearImplicitlyDeclared();
    } else {
        id = new VeriVariable(Strings::dup(name));
        if (!_scope->Declare(id)) {
            delete id;
            return nullptr;
        }
    }
    // 3. An interface port of a given interface type has no direction keyword.
    if (dir == VERI_INTERFACE && data_type) dir = 0;
    // 4. The style of the unit's port list.
    const VeriExpression *first = FirstNonNull(_ports);
    const unsigned ansi = first ? first->IsAnsiPortDecl()
                                : (dir == VERI_INTERFACE || IsSystemVerilogMode(GetAnalysisMode()) ? 1 : 0);
    if (ansi) {
        VeriAnsiPortDecl *decl = new VeriAnsiPortDecl(dir == VERI_INTERFACE ? 0 : dir, data_type, id);
        if (!_ports) _ports = new Array(2);
        if (prepend) {
            DRAVIK_ASSERT(_id);
            if (_id) _id->Warning("adding port '%s' as first port of module '%s'; existing instances may need to be updated",
                                  name, Name() ? Name() : "");
            _ports->InsertFirst(decl);
        } else {
            _ports->InsertLast(decl);
        }
    } else if (dir == VERI_INTERFACE) {
        // A generic interface port has no non-ANSI form: the identifier alone is the port.
        const VeriTreeNode *at = first ? static_cast<const VeriTreeNode *>(first) : static_cast<const VeriTreeNode *>(this);
        at->Error("cannot add generic interface type port in non-ANSI mode");
    } else {
        if (!_ports) _ports = new Array(2);
        _ports->InsertLast(new VeriIdRef(id));
        VeriDataDecl *decl = new VeriDataDecl(dir, data_type, id);
        if (!_items) _items = new Array(2);
        int after = -1;
        for (unsigned i = 0; !prepend && i < _items->Size(); i++) {
            const VeriModuleItem *item = static_cast<const VeriModuleItem *>(_items->At(i));
            if (item && item->IsPortDecl()) after = (int)i;
        }
        if (prepend || after < 0) _items->InsertFirst(decl);
        else _items->InsertAfter((unsigned)after, decl);
    }
    // 7. The ports of the unit.
    if (!_port_ids) _port_ids = new Array(2);
    if (ansi && prepend) _port_ids->InsertFirst(id);
    else _port_ids->InsertLast(id);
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
        VeriExpression *holder = nullptr;
        for (unsigned i = 0; !holder && _ports && i < _ports->Size(); i++) {
            VeriExpression *decl = static_cast<VeriExpression *>(_ports->At(i));
            if (decl && decl->IsAnsiPortDecl() && IndexOf(decl->GetIds(), id) >= 0) holder = decl;
        }
        if (!holder) return 0;
        RemoveElement(_port_ids, id);
        Array *ids = holder->GetIds();
        if (ids->Size() == 1) {
            RemoveElement(_ports, holder);
            delete holder;
            if (!_ports->Size()) {
                delete _ports;
                _ports = nullptr;
            }
        } else {
            RemoveElement(ids, id);
        }
    } else {
        RemoveElement(_port_ids, id);
        for (unsigned i = 0; _ports && i < _ports->Size(); i++) {
            VeriExpression *port = static_cast<VeriExpression *>(_ports->At(i));
            if (!port || port->GetId() != id) continue;
            _ports->Remove(i);
            delete port;
            break;
        }
        for (unsigned i = 0; _items && i < _items->Size();) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i));
            Array *ids = item && item->IsDataDecl() ? item->GetIds() : nullptr;
            if (IndexOf(ids, id) < 0) {
                i++;
                continue;
            }
            if (ids->Size() == 1) {
                _items->Remove(i);
                delete item;
                continue;
            }
            RemoveElement(ids, id);
            i++;
        }
    }
    if (VeriScope *declaring = id->GetDeclaringScope()) declaring->Undeclare(id);
    delete id;
    return 1;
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
    if (!unit && instantiation && instantiation->GetInstantiatedUnitName() && instantiation->GetLibrary())
        unit = instantiation->GetLibrary()->GetModule(instantiation->GetInstantiatedUnitName(), 1, 1);
    if (!unit && instantiation && instantiation->GetInstantiatedUnitName()) {
        // Unbound yet: the unit of that name in the library of the unit holding the instance.
        const VeriIdDef *holder_id = scope->GetContainingModule();
        const VeriModuleItem *holder = holder_id ? holder_id->GetModule() : nullptr;
        VeriLibrary *library = holder ? holder->GetLibrary() : nullptr;
        if (library) unit = library->GetModule(instantiation->GetInstantiatedUnitName(), 1, 1);
    }
    const Array *ports = unit ? unit->GetPorts() : nullptr;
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
