// Design units: construction, identifier link and destruction.
#include "VeriModule.h"

#include "Array.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriScope.h"
#include "DesignStack.h"
#include "Map.h"
#include "Message.h"
#include "VeriTokens.h"
#include "veri_file.h"

VeriModule::VeriModule(VeriIdDef *id, Array *parameter_ports, Array *ports, Array *items,
                       VeriScope *scope)
    : _id(id), _parameter_ports(parameter_ports), _ports(ports), _items(items), _scope(scope),
      _bound_instantiations(nullptr), _flags(VeriNode::GetAnalysisMode() & 0xfu), _library(nullptr),
      _port_scope(nullptr), _header_items(nullptr), _parameters(nullptr), _port_ids(nullptr),
      _compiler_directives(nullptr)
{
    if (_id) _id->SetModule(this);
    // The pending import-by-use record belongs to the unit now.
    veri_file::ClearLastImplicitImport();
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
    if (veri_file::GetCompilationUnit() == this) veri_file::ForgetCompilationUnit();
    DeleteNodeArray(_ports);
    DeleteNodeArray(_header_items);
    _header_items = nullptr;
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
    delete _parameters;
    _parameters = nullptr;
    delete _port_ids;
    _port_ids = nullptr;
    if (_compiler_directives) veri_file::DeleteDirectives(_compiler_directives, 0);
    _compiler_directives = nullptr;
}

void VeriModule::SetPortScope(VeriScope *scope)
{
    if (scope == _port_scope) return;
    delete _port_scope;
    _port_scope = scope;
}

void VeriModule::SetCompilerDirectives(Map *directives)
{
    if (directives == _compiler_directives) return;
    if (_compiler_directives) veri_file::DeleteDirectives(_compiler_directives, 0);
    _compiler_directives = directives;
}

void VeriModule::SetPackageImports(Array *imports)
{
    if (imports == _header_items) return;
    DeleteNodeArray(_header_items);
    _header_items = imports;
}

unsigned VeriModule::HasAnsiPorts() const
{
    if (!_ports) return 0;
    for (unsigned i = 0; i < _ports->Size(); i++) {
        VeriExpression *port = (VeriExpression *)_ports->At(i);
        if (port && port->IsAnsiPortDecl()) return 1;
    }
    return 0;
}

void VeriModule::Resolve(VeriScope *, unsigned) { FinishAnalysis(); }

unsigned VeriModule::AddModuleItem(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    if (!item) return 1;
    if (MessagePrinter::ErrorCount()) {
        delete item;
        return 0;
    }
    if (!_items) _items = new Array(4);
    if (!position || position == _items->Size() + 1) {
        _items->InsertLast(item);
    } else if (position <= _items->Size()) {
        _items->Insert(position - 1, item);
    } else {
        delete item;
        return 0;
    }
    if (IsCompilationUnit() && !_library) {
        VeriLibrary *work = veri_file::GetWorkLibrary();
        if (work && !work->AddModule(this)) return 0;
        if (_id && !LineFile::LineNumber(_id->GetLinefile())) _id->SetLinefile(item->GetLinefile());
    }
    if (!no_resolve) item->Resolve(_scope, 65);
    return 1;
}

// Binds the simple names of a port-list expression to the unit's declarations.
static void BindPortNames(VeriExpression *expr, VeriScope *scope)
{
    if (!expr || !scope) return;
    if (expr->IsIdRef()) {
        VeriIdRef *ref = static_cast<VeriIdRef *>(expr);
        if (!ref->GetId() && ref->GetName()) {
            VeriIdDef *id = scope->FindLocal(ref->GetName());
            if (id) ref->SetId(id);
        }
        return;
    }
    if (expr->IsConcat()) {
        Array *elements = expr->GetExpressions();
        for (unsigned i = 0; elements && i < elements->Size(); i++) BindPortNames((VeriExpression *)elements->At(i), scope);
        return;
    }
    if (expr->IsIndexedName()) {
        BindPortNames(expr->GetPrefix(), scope);
        return;
    }
    VeriExpression *connection = expr->GetConnection();
    if (connection && connection != expr) BindPortNames(connection, scope);
}

void VeriModule::FinishAnalysis()
{
    // "( )": no ports.
    if (_ports && _ports->Size() == 1) {
        VeriExpression *only = (VeriExpression *)_ports->At(0);
        if (only && only->IsPortOpen()) {
            delete only;
            _ports->Reset();
        }
    }
    VeriScope *saved_scope = VeriNode::_present_scope;
    VeriNode::_present_scope = _scope;
    VeriLibrary *lib = _library ? _library : veri_file::GetWorkLibrary();
    DesignStack::PushModule(lib ? lib->GetName() : nullptr, Name(), GetLinefile(), 1);
    if (!_port_ids) _port_ids = new Array(2);
    else _port_ids->Reset();
    if (!_parameters) _parameters = new Array(2);
    else _parameters->Reset();
    // Header parameters, then those of the body.
    for (unsigned i = 0; _parameter_ports && i < _parameter_ports->Size(); i++) {
        VeriModuleItem *decl = (VeriModuleItem *)_parameter_ports->At(i);
        Array *ids = decl ? decl->GetIds() : nullptr;
        for (unsigned j = 0; ids && j < ids->Size(); j++)
            if (ids->At(j)) _parameters->InsertLast(ids->At(j));
    }
    unsigned local_params = (_parameter_ports || IsCompilationUnit() || IsPackage()) ? 1 : 0;
    unsigned ansi = 0;
    for (unsigned i = 0; _ports && i < _ports->Size(); i++) {
        VeriExpression *port = (VeriExpression *)_ports->At(i);
        if (!port) continue;
        if (port->IsAnsiPortDecl()) ansi = 1;
        else BindPortNames(port, _scope);
        port->CollectIds(_port_ids);
    }
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        VeriModuleItem *item = (VeriModuleItem *)_items->At(i);
        if (!item) continue;
        if (item->IsParameterDecl() || item->IsLocalparamDecl()) {
            Array *ids = item->GetIds();
            for (unsigned j = 0; ids && j < ids->Size(); j++) {
                VeriIdDef *id = (VeriIdDef *)ids->At(j);
                if (!id) continue;
                if (local_params && item->IsParameterDecl() && !IsCompilationUnit() && !IsPackage()) id->SetKind(VERI_LOCALPARAM);
                _parameters->InsertLast(id);
            }
        }
        if (ansi && item->IsPortDecl()) item->Error("port declaration not allowed in '%s' with formal port declaration list", Name() ? Name() : "");
        if (item->IsModule() && !IsSystemVerilog()) item->Error("'%s' is not allowed in this dialect; use SystemVerilog mode instead", "nested module");
    }
    if (!_port_ids->Size()) {
        delete _port_ids;
        _port_ids = nullptr;
    }
    if (!_parameters->Size()) {
        delete _parameters;
        _parameters = nullptr;
    }
    DesignStack::PopModule();
    VeriNode::_present_scope = saved_scope;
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

// ---- User-defined primitives ----

VeriPrimitive::VeriPrimitive(VeriIdDef *id, Array *ports, Array *items, VeriModuleItem *table, VeriScope *scope)
    : VeriModule(id, nullptr, ports, items, scope)
{
    // An extern declaration comes without items and without table.
    if (!_items) {
        delete table;
        return;
    }
    if (table) {
        _items->InsertLast(table);
        if (table->IsTable()) static_cast<VeriTable *>(table)->SetPrimitive(this);
    } else {
        Warning("UDP primitive '%s' does not have a table", _id && _id->Name() ? _id->Name() : "");
    }
}

VeriModuleItem *VeriPrimitive::GetUdpTable() const
{
    for (unsigned i = _items ? _items->Size() : 0; i-- > 0;) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i));
        if (item && item->IsTable()) return item;
    }
    return nullptr;
}
