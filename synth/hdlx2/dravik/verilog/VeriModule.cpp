// Design units: construction, identifier link and destruction.
#include "VeriModule.h"

#include "Array.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriScope.h"

VeriModule::VeriModule(VeriIdDef *id, Array *parameter_ports, Array *ports, Array *items,
                       VeriScope *scope)
    : _id(id), _parameter_ports(parameter_ports), _ports(ports), _items(items), _scope(scope),
      _bound_instantiations(nullptr), _flags(VeriNode::GetAnalysisMode() & 0xfu), _library(nullptr),
      _port_scope(nullptr)
{
    if (_id) _id->SetModule(this);
}

VeriModule::~VeriModule() { DestroyUnit(); }

void VeriModule::DestroyUnit()
{
    // A library forgets the unit; a unit no library holds leaves the scope above its own.
    if (_library) {
        _library->RemoveModule(this);
        _library = nullptr;
    } else if (_id && _scope && _scope->Upper()) {
        _scope->Upper()->Undeclare(_id);
    }
    DeleteNodeArray(_ports);
    DeleteNodeArray(_parameter_ports);
    DeleteNodeArray(_items);
    _ports = _parameter_ports = _items = nullptr;
    VeriScope *scope = _scope;
    _scope = nullptr;
    delete scope;
    delete _port_scope;
    _port_scope = nullptr;
    VeriIdDef *id = _id;
    _id = nullptr;
    if (id && id->GetModule() == this) id->SetModule(nullptr);
    delete id;
    delete _bound_instantiations;
    _bound_instantiations = nullptr;
}

void VeriModule::UpdateLibraryReference(VeriLibrary *library, VeriScope * /*scope*/)
{
    if (!_items) return;
    for (unsigned i = 0; i < _items->Size(); i++)
        if (VeriModuleItem *item = (VeriModuleItem *)_items->At(i)) item->UpdateLibraryReference(library, _scope);
}

void VeriModule::CollectInstantiatedUnits(Set *names, Set *visited, Set *defined)
{
    if (!_items) return;
    for (unsigned i = 0; i < _items->Size(); i++)
        if (VeriModuleItem *item = (VeriModuleItem *)_items->At(i)) item->CollectInstantiatedUnits(names, visited, defined);
}

const char *VeriModule::Name() const { return _id ? _id->Name() : nullptr; }

void VeriModule::AddBoundInstantiation(VeriModuleItem *instantiation)
{
    if (!instantiation) return;
    if (!_bound_instantiations) _bound_instantiations = new Array(2);
    _bound_instantiations->InsertLast(instantiation);
}

VeriPackage::VeriPackage(VeriIdDef *id, Array *items, VeriScope *scope)
    : VeriModule(id, nullptr, nullptr, items, scope)
{
    if (_id) _id->SetModuleIdFlag1();
}

VeriIdDef *VeriModule::CreatePortId(const char *name, unsigned dir, VeriExpression *port_expr, unsigned position)
{
    char *port_name = nullptr;
    if (name) {
        port_name = Strings::dup(name);
    } else {
        char *number = Strings::itoa((int)(position + 1));
        port_name = Strings::concat("number ", number);
        Strings::free(number);
    }
    VeriSeqPropertyFormal *port = new VeriSeqPropertyFormal(port_name);
    port->SetDir(dir);
    port->SetActualType(port_expr);
    port->SetSecondaryFlag17();
    if (!_port_scope) _port_scope = new VeriScope(nullptr, nullptr);
    VeriIdDef *existing = nullptr;
    if (_port_scope->Declare(port, name ? 0 : 1, &existing)) return port;
    const VeriTreeNode *at = port_expr ? static_cast<const VeriTreeNode *>(port_expr) : this;
    at->Error("explicitly declared port '%s' cannot be redeclared", name);
    if (existing) existing->Info("previous declaration of '%s' is from here", name);
    delete port;
    return nullptr;
}
