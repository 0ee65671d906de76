// Design units: construction, identifier link and destruction.
#include "VeriModule.h"

#include "Array.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriUserLibrary.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "DesignStack.h"
#include "Map.h"
#include "Set.h"
#include "RuntimeVariables.h"
#include "Message.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "veri_file.h"
#include "veri_yacc.h"
#include <cstdint>
#include <cstring>
#include "VeriVisitor.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriResolve_Util.h"
#include "VeriStatement_State.h"
#include "HashKinds.h"

VeriModule::VeriModule(VeriIdDef *id, Array *parameter_ports, Array *ports, Array *items,
                       VeriScope *scope)
    : _id(id), _parameter_ports(parameter_ports), _ports(ports), _items(items), _scope(scope),
      _bound_instantiations(nullptr), _bound_set(nullptr), _flags(VeriNode::GetAnalysisMode() & 0xfu), _library(nullptr),
      _port_scope(nullptr), _header_items(nullptr), _parameters(nullptr), _port_ids(nullptr),
      _compiler_directives(nullptr), _keywords_versions(0), _serial(NextSerial()), _copied_from(nullptr)
{
    if (_id) _id->SetModule(this);
    // The pending import-by-use record belongs to the unit now.
    veri_file::ClearImplicitImports();
}

VeriModule::~VeriModule()
{
    // A look-up that found this unit must not find it again.
    VeriLibrary::NoteUnitsChanged();
    DestroyUnit();
}

unsigned long VeriModule::NextSerial()
{
    static unsigned long s_last_serial = 0;
    return ++s_last_serial;
}

void VeriModule::DestroyUnit()
{
    // Bind directives attached to the unit let go of its identifiers first.
    VeriBindDirective::TargetGoes(this);
    // A library forgets the unit; a unit no library holds leaves the scope above its own.
    if (_library) {
        _library->RemoveModule(this);
        _library = nullptr;
    } else if (_id && _scope && _scope->Upper()) {
        _scope->Upper()->Undeclare(_id);
    }
    if (veri_file::GetCompilationUnit() == this) veri_file::ForgetCompilationUnit();
    veri_yacc::RemoveTopUnit(this);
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
    delete _bound_set;
    _bound_set = nullptr;
    delete _parameters;
    _parameters = nullptr;
    delete _port_ids;
    _port_ids = nullptr;
    if (_compiler_directives) veri_file::DeleteDirectives(_compiler_directives, 0);
    _compiler_directives = nullptr;
    Strings::free(_copied_from);
    _copied_from = nullptr;
    // Units replaced while this compilation unit was open and used them (its items referred
    // to them until now).
    if (IsCompilationUnit()) veri_file::DeleteUnitsSetAsideFor(this);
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

// A nested unit is finished within the walk of the unit around it, a level deeper.
void VeriModule::Resolve(VeriScope *, unsigned)
{
    const VeriWalkLevel level(this, "module item");
    if (level.Entered()) FinishAnalysis();
}

unsigned VeriModule::AddModuleItem(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    if (!item) return 1;
    if (MessagePrinter::ErrorCount()) {
        delete item;
        return 0;
    }
    return InsertItem(item, position, no_resolve);
}

unsigned VeriModule::AddRootItem(VeriModuleItem *item) { return item ? InsertItem(item, 0, 0) : 1; }

unsigned VeriModule::InsertItem(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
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

unsigned VeriModule::GetDefaultNetType() const
{
    VeriCompilerDirective *directive = veri_file::GetDirective(_compiler_directives, "default_nettype");
    unsigned token = directive ? directive->GetUnsignedValue() : 0;
    return token ? token : (unsigned)VERI_WIRE;
}

unsigned VeriModule::HasInterfacePorts() const { return (_flags >> 23) & 1; }

namespace {

// The variables a checker's always_ff assigns are sampled: they take non-blocking
// assignments only (the procedure's own variables excepted).
class CheckerBlockingWrites : public VeriVisitor {
public:
    explicit CheckerBlockingWrites(const VeriScope *checker) : _checker(checker) {}
    void VisitBlockingAssign(VeriBlockingAssign &node) override
    {
        const VeriExpression *target = node.GetTarget() ? node.GetTarget() : node.GetValue();
        // The body is resolved per instance: an unbound target is looked up by its name.
        const VeriIdDef *id = target ? target->GetId() : nullptr;
        if (!id && target && target->GetName() && _checker) id = _checker->FindLocal(target->GetName());
        if (id && id->GetDeclaringScope() == _checker)
            node.Warning("always_ff procedure inside checker cannot have blocking assignment");
        VeriVisitor::VisitBlockingAssign(node);
    }

private:
    const VeriScope *_checker;
};

// The writers of a unit's own variables by continuous assignments and by the processes of
// its items: a variable written both ways is an error where the writes meet on a term of it.
// A write names the whole variable, one element by a literal index, or some part of it; a
// whole write meets every other, two elements meet on the same index, other parts are left
// alone. Generate regions (whose branches may never coexist) are not looked into.
class MixedWriters : public VeriVisitor {
public:
    explicit MixedWriters(const VeriScope *unit) : _unit(unit) {}
    MixedWriters(const MixedWriters &) = delete;
    MixedWriters &operator=(const MixedWriters &) = delete;
    ~MixedWriters()
    {
        for (Map *map : {&_continuous, &_procedural}) {
            MapIterator iter;
            for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) delete static_cast<Array *>(item->Value());
        }
    }
    void Item(VeriModuleItem *item)
    {
        if (item->IsAlwaysOrInitial()) {
            TraverseNode(item->GetStatement());
            return;
        }
        const Array *assigns = item->GetClassId() == ID_VeriContinuousAssign ? item->GetNetAssigns() : nullptr;
        for (unsigned i = 0; assigns && i < assigns->Size(); i++) {
            const VeriNetRegAssign *assign = static_cast<const VeriNetRegAssign *>(assigns->At(i));
            if (assign) Take(assign->GetLValue(), 1);
        }
    }
    void VisitBlockingAssign(VeriBlockingAssign &node) override
    {
        Take(node.GetTarget(), 0);
        VeriVisitor::VisitBlockingAssign(node);
    }
    void VisitNonBlockingAssign(VeriNonBlockingAssign &node) override
    {
        Take(node.GetLValue(), 0);
        VeriVisitor::VisitNonBlockingAssign(node);
    }
    // An else-if chain is walked along, not down: however long, it takes one level.
    void VisitConditionalStatement(VeriConditionalStatement &node) override
    {
        VeriStatement *at = &node;
        while (at && at->GetClassId() == ID_VeriConditionalStatement) {
            const VeriConditionalStatement *branch = static_cast<const VeriConditionalStatement *>(at);
            TraverseNode(branch->GetThenStatement());
            at = branch->GetElseStatement();
        }
        TraverseNode(at);
    }

private:
    // Part codes: the whole variable, some part of it, else the literal index.
    enum : uintptr_t { kWhole = 0, kPart = 1, kIndex = 2 };
    void Take(const VeriExpression *target, unsigned continuous)
    {
        Array pending(2);
        pending.InsertLast(const_cast<VeriExpression *>(target));
        while (pending.Size()) {
            const VeriExpression *at = static_cast<const VeriExpression *>(pending.RemoveLast());
            if (!at) continue;
            if (at->IsConcat()) {
                const Array *parts = at->GetExpressions();
                for (unsigned i = 0; parts && i < parts->Size(); i++) pending.InsertLast(parts->At(i));
                continue;
            }
            uintptr_t part = kWhole;
            if (at->IsIndexedId()) {
                const VeriExpression *prefix = at->GetPrefix();
                if (!prefix || !prefix->IsIdRef()) continue;
                const VeriExpression *index = at->GetDimensions();
                const int value = index && index->IsIntVal() ? index->Integer() : -1;
                part = value >= 0 ? kIndex + (uintptr_t)value : kPart;
            } else if (!at->IsIdRef()) {
                continue;
            }
            VeriIdDef *id = at->GetId();
            if (!id || !id->IsVar() || id->IsNet() || id->GetDeclaringScope() != _unit) continue;
            Record(id, part, at, continuous);
        }
    }
    void Record(VeriIdDef *id, uintptr_t part, const VeriExpression *at, unsigned continuous)
    {
        const Array *others = static_cast<const Array *>((continuous ? _procedural : _continuous).GetValue(id));
        for (unsigned i = 0; others && i < others->Size() && !_reported.GetItem(id); i++) {
            const uintptr_t other = (uintptr_t)others->At(i);
            if (part == kWhole || other == kWhole || (part >= kIndex && part == other)) {
                _reported.Insert(id);
                at->Error("variable '%s' is written to by both continuous and procedural assignments", id->Name());
            }
        }
        Map &own = continuous ? _continuous : _procedural;
        Array *parts = static_cast<Array *>(own.GetValue(id));
        if (!parts) {
            parts = new Array(2);
            own.Insert(id, parts);
        }
        parts->InsertLast((void *)part);
    }
    const VeriScope *_unit;
    Map _continuous{POINTER_HASH};
    Map _procedural{POINTER_HASH};
    Set _reported{POINTER_HASH};
};

// The time-unit declarations of a unit's items, checked in item order: each kind is
// declared once (a different literal a second time is an error), the first of each kind
// before every other item, and the precision no coarser than the unit.
class TimeUnitCheck {
public:
    void Item(const VeriModuleItem *item)
    {
        if (!item->IsTimeUnit()) {
            if (!_others) _others = 1;
            return;
        }
        unsigned is_unit = item->GetTimeUnitKind() == VERI_TIMEUNIT;
        VeriExpression *literal = item->GetTimeLiteral();
        See(item, literal, is_unit ? &_unit : &_precision, is_unit ? "timeunit" : "timeprecision", 1);
        if (is_unit && item->GetTimePrecisionLiteral())
            See(item, item->GetTimePrecisionLiteral(), &_precision, "timeprecision", 0);
        if (!_unit || !_precision || _order_reported) return;
        char *unit = Text(_unit), *precision = Text(_precision);
        if (VeriNode::IsGreaterTimeLiteral(unit, precision)) {
            _order_reported = 1;
            item->Error("error in timescale or timeprecision statement; <timeprecision> must be at least as precise as <timeunit>");
        }
        Strings::free(unit);
        Strings::free(precision);
    }

private:
    // The literal as written (10ns); a new string or null.
    static char *Text(const VeriExpression *literal) { return literal ? literal->ToString() : nullptr; }

    void See(const VeriModuleItem *item, VeriExpression *literal, VeriExpression **first, const char *kind,
             unsigned order_matters)
    {
        if (*first) {
            char *a = Text(*first), *b = Text(literal);
            if (a && b && !Strings::equal(a, b)) item->Error("multiple definitions of %s", kind);
            Strings::free(a);
            Strings::free(b);
            return;
        }
        if (order_matters && _others) item->Error("unexpected %s", kind);
        *first = literal;
    }

    VeriExpression *_unit = nullptr;
    VeriExpression *_precision = nullptr;
    unsigned _others = 0;
    unsigned _order_reported = 0;
};

// The type a parameter declares (a type parameter: its default type, looked at quietly); null
// for one that declares none. Owned by the caller.
VeriTypeInfo *DeclaredParameterType(const VeriIdDef *param)
{
    if (param->IsTypeParam()) {
        VeriExpression *type = param->GetInitialValue();
        if (!type) return nullptr;
        MessagePrinter::BeginSuppression();
        VeriTypeInfo *info = type->CheckType(nullptr, 21);
        MessagePrinter::EndSuppression();
        return info;
    }
    return param->GetDataType() ? param->CreateTypeInfo() : nullptr;
}

// A port or parameter of a definition against the one at its position in the extern
// declaration: names and port directions must agree, the types of ports must be equivalent,
// those value parameters declare cast compatible, and a type parameter stands against a type
// parameter whose default is the same type.
void ReportExternMismatch(const VeriIdDef *actual, const VeriIdDef *prototype, const VeriModule *unit)
{
    const char *keyword = VeriNode::PrintToken(unit->GetKeyword());
    const unsigned is_port = actual->IsPort();
    const unsigned names_differ = !Strings::equal(actual->Name(), prototype->Name());
    if (names_differ) {
        actual->Warning("name of %s declaration in %s definition does not match that in extern %s",
                        is_port ? "port" : "parameter", keyword, keyword);
        if (is_port)
            actual->Warning("port '%s' should exactly match its corresponding port in extern %s", actual->Name(), keyword);
        else
            actual->Warning("parameter '%s' should exactly match its corresponding parameter in extern %s '%s'",
                            actual->Name(), keyword, unit->Name() ? unit->Name() : "");
    }
    if (is_port && actual->GetDir() && prototype->GetDir() && actual->GetDir() != prototype->GetDir())
        actual->Warning("direction of port '%s' does not match that in extern %s declaration", actual->Name(), keyword);
    // A type parameter against a value parameter: no types to compare.
    if (!is_port && !actual->IsTypeParam() != !prototype->IsTypeParam()) {
        if (!names_differ)
            actual->Warning("parameter '%s' should exactly match its corresponding parameter in extern %s '%s'",
                            actual->Name(), keyword, unit->Name() ? unit->Name() : "");
        return;
    }
    const unsigned type_params = !is_port && actual->IsTypeParam();
    VeriTypeInfo *own = is_port ? actual->CreateTypeInfo() : DeclaredParameterType(actual);
    VeriTypeInfo *declared = is_port ? prototype->CreateTypeInfo() : DeclaredParameterType(prototype);
    const unsigned compared = own && declared && !own->IsTypeTypeOrTypeless() && !declared->IsTypeTypeOrTypeless();
    if (compared && is_port && !own->IsEquivalent(declared, 0, nullptr, 0))
        actual->Warning("port '%s' should exactly match its corresponding port in extern %s", actual->Name(), keyword);
    if (compared && !is_port && !(type_params ? own->IsSameType(declared, 0) : own->IsTypeCompatible(declared)))
        actual->Warning("parameter '%s' should exactly match its corresponding parameter in extern %s '%s'", actual->Name(),
                        keyword, unit->Name() ? unit->Name() : "");
    delete own;
    delete declared;
}

} // namespace

void VeriModule::MatchExternDeclaration(const VeriModule *prototype) const
{
    const char *keyword = PrintToken(GetKeyword());
    const unsigned count = _port_ids ? _port_ids->Size() : 0;
    unsigned position = 0;
    const Array *ports = prototype->GetPortList();
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriExpression *entry = static_cast<const VeriExpression *>(ports->At(i));
        if (!entry) continue;
        Array one(1);
        const Array *ids = entry->IsAnsiPortDecl() ? entry->GetIds() : nullptr;
        if (!entry->IsAnsiPortDecl()) {
            if (VeriIdDef *id = entry->GetReferencedId()) one.InsertLast(id);
            ids = &one;
        }
        if (!ids->Size()) {
            // A port named only by its expression: its name counts.
            const char *name = entry->GetName();
            VeriIdDef *actual = position < count ? static_cast<VeriIdDef *>(_port_ids->At(position)) : nullptr;
            position++;
            if (!actual) {
                Error("actual %s definition does not have port '%s'", keyword, name ? name : "");
            } else if (name && !Strings::equal(actual->Name(), name)) {
                actual->Warning("name of %s declaration in %s definition does not match that in extern %s", "port", keyword, keyword);
                actual->Warning("port '%s' should exactly match its corresponding port in extern %s", actual->Name(), keyword);
            }
            continue;
        }
        for (unsigned j = 0; j < ids->Size(); j++, position++) {
            const VeriIdDef *proto_id = static_cast<const VeriIdDef *>(ids->At(j));
            VeriIdDef *actual = position < count ? static_cast<VeriIdDef *>(_port_ids->At(position)) : nullptr;
            if (!proto_id) continue;
            if (!actual) Error("actual %s definition does not have port '%s'", keyword, proto_id->Name() ? proto_id->Name() : "");
            else ReportExternMismatch(actual, proto_id, this);
        }
    }
    // Nor may the definition add ports to those its extern declaration lists.
    for (unsigned i = position; ports && i < count; i++)
        if (VeriIdDef *extra = static_cast<VeriIdDef *>(_port_ids->At(i)))
            extra->Error("port '%s' of %s definition is not declared in extern %s", extra->Name() ? extra->Name() : "", keyword, keyword);
    const unsigned param_count = _parameters ? _parameters->Size() : 0;
    position = 0;
    const Array *decls = prototype->GetParameterPortList();
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(decls->At(i));
        const Array *ids = decl ? decl->GetIds() : nullptr;
        for (unsigned j = 0; ids && j < ids->Size(); j++, position++) {
            const VeriIdDef *proto_id = static_cast<const VeriIdDef *>(ids->At(j));
            VeriIdDef *actual = position < param_count ? static_cast<VeriIdDef *>(_parameters->At(position)) : nullptr;
            if (!proto_id) continue;
            if (!actual) Error("actual %s definition does not have parameter '%s'", keyword, proto_id->Name() ? proto_id->Name() : "");
            else ReportExternMismatch(actual, proto_id, this);
        }
    }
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
    // An extern declaration names its ports only when it declares them.
    const unsigned is_extern = GetQualifier(VERI_EXTERN);
    if (is_extern && !HasAnsiPorts()) {
        VeriResolve::TakeUnitStartNote();
        return;
    }
    VeriScope *saved_scope = VeriNode::_present_scope;
    VeriNode::_present_scope = _scope;
    // The statement checks' statics hold for this unit only.
    VeriUnitResolveState statement_state(_items);
    VeriResolve::ConnectionCheckMemo connection_checks;
    // A checker's assertions take the clock of each instantiation, not one inferred here.
    if (IsChecker()) VeriNode::_in_checker = 1;
    // A unit whose text gave errors is refused; its trees are not walked.
    const unsigned walk = !VeriResolve::TakeUnitStartNote();
    const unsigned saved_net_type = veri_file::GetDefaultNetTypeSetting();
    VeriLibrary *lib = _library ? _library : veri_file::GetWorkLibrary();
    DesignStack::PushModule(lib ? lib->GetName() : nullptr, Name(), GetLinefile(), 1);
    if (!_port_ids) _port_ids = new Array(2);
    else _port_ids->Reset();
    if (!_parameters) _parameters = new Array(2);
    else _parameters->Reset();
    const unsigned checker = IsChecker();

    for (unsigned i = 0; _header_items && i < _header_items->Size(); i++)
        if (VeriModuleItem *item = walk ? (VeriModuleItem *)_header_items->At(i) : nullptr) item->Resolve(_scope, 65);

    // Header parameters; under the mark, the parameters of the body become local ones.
    unsigned parameter_list_mark = IsCompilationUnit() || IsPackage() ? 1 : 0;
    if (_parameter_ports) parameter_list_mark = 1;
    for (unsigned i = 0; _parameter_ports && i < _parameter_ports->Size(); i++) {
        VeriModuleItem *decl = (VeriModuleItem *)_parameter_ports->At(i);
        if (!decl) continue;
        if (walk) decl->Resolve(_scope, 65);
        decl->CollectParameterDecls(_parameters, 0, _id);
    }

    // The unit's default net type is the reader's while its items are bound. A primitive's
    // ports are nets whatever the directive says: its declarations can name no net type.
    veri_file::SetDefaultNettype(checker ? (unsigned)VERI_LOGIC : IsPrimitive() ? (unsigned)VERI_WIRE : GetDefaultNetType());

    // Port list: before the first ANSI declaration every entry is bound in the unit scope.
    unsigned ansi = 0;
    unsigned prev_dir = 0, prev_kind = 0, prev_type = 0;
    const unsigned default_net_type = veri_file::GetDefaultNetType();
    for (unsigned i = 0; _ports && i < _ports->Size(); i++) {
        VeriExpression *port = (VeriExpression *)_ports->At(i);
        if (!port) continue;
        if (port->IsAnsiPortDecl()) ansi = 1;
        if (!ansi) {
            BindPortNames(port, _scope);
            port->ResolveInScope(_scope);
        }
        if (walk && ansi) port->ResolveAnsiPort(_scope, &prev_dir, &prev_kind, default_net_type, &prev_type, VERI_LOGIC);
        else if (walk) port->Resolve(_scope, 6);
        port->CollectIds(_port_ids);
    }
    if (is_extern) {
        veri_file::SetDefaultNettype(saved_net_type);
        DesignStack::PopModule();
        VeriNode::_present_scope = saved_scope;
        return;
    }

    TimeUnitCheck time_units;
    MixedWriters mixed_writers(_scope);
    const unsigned check_writers = walk && !checker && IsSystemVerilog();
    Array nested_externs(1);
    // Consecutive concurrent assertions of the unit resolve the declarations they use in one
    // state, so they share the marks of the declarations resolved: a chain of sequences named
    // by N assertions is walked once, not N times. Any other item ends the run.
    unsigned assertion_run = 0;
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        VeriModuleItem *item = (VeriModuleItem *)_items->At(i);
        if (!item) continue;
        // Property, sequence and let declarations are resolved where they are used.
        if (item->IsPropertyDecl() || item->IsSequenceDecl() || item->IsLetDecl()) continue;
        if (!checker || item->IsChecker()) {
            if (item->IsGenerateBlock() && IsSystemVerilog()) item->Warning("design contains a SystemVerilog implicit generate region");
            const unsigned in_run = walk && item->IsConcurrentAssertion();
            if (in_run != assertion_run) {
                if (in_run) VeriItemChecks::BeginAssertionDeclRun();
                else VeriItemChecks::EndAssertionDeclRun();
                assertion_run = in_run;
            }
            if (walk) item->Resolve(_scope, 65);
        }
        if (checker && item->IsAlwaysConstruct()) {
            unsigned kind = item->GetAlwaysKind();
            if (!kind) {
                if (GetAnalysisMode() != SYSTEM_VERILOG_2009) item->Warning("checker body cannot have always construct");
            } else if (GetAnalysisMode() == SYSTEM_VERILOG_2009) {
                item->Error("checker body cannot have always_ff/always_comb/always_latch/final construct in SystemVerilog 1800-2009 dialect");
            } else if (kind == VERI_ALWAYS_FF && walk) {
                CheckerBlockingWrites writes(_scope);
                writes.TraverseNode(item->GetStatement());
            }
        }
        time_units.Item(item);
        if (check_writers) mixed_writers.Item(item);
        item->CollectParameterDecls(_parameters, parameter_list_mark, _id);
        if (ansi && item->IsPortDecl()) item->Error("port declaration not allowed in '%s' with formal port declaration list", Name() ? Name() : "");
        if (item->IsModule() && !IsSystemVerilog()) item->Error("'%s' is not allowed in this dialect; use SystemVerilog mode instead", "nested module");
        if (item->IsModule() && item->GetQualifier(VERI_EXTERN)) nested_externs.InsertLast((void *)(uintptr_t)i);
    }
    if (assertion_run) VeriItemChecks::EndAssertionDeclRun();
    if (walk && !checker) VeriResolve::ResolveUnusedAssertionDecls(_items, _scope);
    VeriResolve::ForgetResolvedAssertionDecls();
    if (!_port_ids->Size()) {
        delete _port_ids;
        _port_ids = nullptr;
    }
    if (!_parameters->Size()) {
        delete _parameters;
        _parameters = nullptr;
    }
    if (const VeriModule *prototype = _id ? _id->FindExternDeclaration() : nullptr) MatchExternDeclaration(prototype);
    // Nested extern declarations have served the definitions that followed them.
    for (unsigned i = 0; i < nested_externs.Size(); i++) {
        const unsigned at = (unsigned)(uintptr_t)nested_externs.At(i);
        delete static_cast<VeriModuleItem *>(_items->At(at));
        _items->Insert(at, nullptr);
    }
    // Interface ports keep a unit from being a top.
    _flags &= ~(1u << 23);
    for (unsigned i = 0; _port_ids && i < _port_ids->Size(); i++) {
        VeriIdDef *port = (VeriIdDef *)_port_ids->At(i);
        if (port && port->IsInterfacePort()) _flags |= 1u << 23;
    }
    // A unit inside a compilation unit that a library keeps depends on its scope (a unit
    // no library keeps goes with the end of the compilation unit).
    VeriScope *upper = _scope ? _scope->Upper() : nullptr;
    VeriIdDef *upper_owner = upper ? upper->Owner() : nullptr;
    VeriModule *upper_unit = upper_owner ? upper_owner->GetModule() : nullptr;
    if (upper_unit && upper_unit != this && upper_unit->IsCompilationUnit() && upper_unit->GetLibrary())
        _scope->DependsOn(upper);
    if (walk) CheckConnectModule();
    ResolveAttributes(_scope);
    if (walk) VeriItemChecks::GenerateBlockLabels(_items, _scope);
    if (walk) NameGenerateBlocks();

    veri_file::SetDefaultNettype(saved_net_type);
    DesignStack::PopModule();
    VeriNode::_present_scope = saved_scope;
}

// The unit named by the type of an interface port (`bus_if.master p`: bus_if), or null for a
// port of any other type, a generic interface port or a type that names no interface.
static const char *NamedInterfaceOfPort(const VeriIdDef *port)
{
    const VeriDataType *data_type = port ? port->GetDataType() : nullptr;
    const VeriName *type_name = data_type ? data_type->GetTypeName() : nullptr;
    if (!type_name || type_name->IsScopeName()) return nullptr;
    const VeriIdDef *type_id = type_name->GetId();
    if (type_id && !type_id->IsInterfaceId() && !type_id->IsModportId()) return nullptr;
    const VeriExpression *first = type_name;
    while (first->GetPrefix()) first = first->GetPrefix();
    return first->GetName();
}

void VeriModule::UpdateLibraryReference(VeriLibrary *library, VeriScope * /*scope*/)
{
    for (unsigned i = 0; _items && i < _items->Size(); i++)
        if (VeriModuleItem *item = (VeriModuleItem *)_items->At(i)) item->UpdateLibraryReference(library, _scope);
    QueueInterfacesOfPorts(library);
}

void VeriModule::QueueInterfacesOfPorts(VeriLibrary *library)
{
    VeriUserLibrary *present = VeriUserLibrary::GetPresent();
    if (!present) return;
    VeriLibrary *pending = present->IsTmpLibrary() || present->HasNoUselibOptions() ? library : present;
    for (unsigned i = 0; pending && _port_ids && i < _port_ids->Size(); i++)
        if (const char *name = NamedInterfaceOfPort((const VeriIdDef *)_port_ids->At(i))) pending->AddPendingUnit(name);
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
    // An instance of the unit's own of the same name (other kinds are reported by
    // AddBindInstances).
    const Array *ids = instantiation->GetIds();
    for (unsigned i = 0; ids && _scope && i < ids->Size(); i++) {
        const VeriIdDef *inst = static_cast<const VeriIdDef *>(ids->At(i));
        VeriIdDef *existing = inst ? _scope->FindLocal(inst->Name()) : nullptr;
        if (!existing || existing == inst || !existing->IsInst()) continue;
        instantiation->Error("instance '%s' is already declared in the bind target scope", inst->Name());
        existing->Info("'%s' is declared here", existing->Name());
    }
    if (!_bound_instantiations) {
        _bound_instantiations = new Array(2);
        _bound_set = new Set(POINTER_HASH);
    }
    if (!_bound_set->Insert(instantiation)) return;
    _bound_instantiations->InsertLast(instantiation);
}

void VeriModule::RemoveBoundInstantiation(const VeriModuleItem *instantiation)
{
    if (!_bound_set || !_bound_set->Remove(instantiation)) return;
    for (unsigned i = 0; _bound_instantiations && i < _bound_instantiations->Size(); i++) {
        if (_bound_instantiations->At(i) != instantiation) continue;
        _bound_instantiations->Remove(i);
        i--;
    }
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
// ---- Interface ports of a top unit ----

namespace {

// Appends the part to the ", "-joined list (a kernel string, replaced).
void AppendListPart(char **list, const char *part)
{
    if (!part) return;
    char *joined = *list ? Strings::concat(*list, ", ", part) : Strings::dup(part);
    Strings::free(*list);
    *list = joined;
}

// An interface port of no named interface (written with the keyword interface).
unsigned IsGenericInterfacePort(const VeriIdDef *port)
{
    if (!port || !port->IsInterfacePort()) return 0;
    VeriDataType *type = port->GetDataType();
    return type && type->GetTypeName() ? 0 : 1;
}

} // namespace

char *VeriModule::GetInterfacePortNames() const
{
    char *names = nullptr;
    for (unsigned i = 0; _port_ids && i < _port_ids->Size(); i++) {
        VeriIdDef *port = (VeriIdDef *)_port_ids->At(i);
        if (port && port->IsInterfacePort()) AppendListPart(&names, port->Name());
    }
    return names;
}

char *VeriModule::GetGenericInterfacePortNames(unsigned recurse, Set *visited, const char *prefix) const
{
    Set *own = visited ? nullptr : new Set(POINTER_HASH);
    if (!visited) visited = own;
    char *names = nullptr;
    if (visited->Insert(this)) {
        for (unsigned i = 0; _port_ids && i < _port_ids->Size(); i++) {
            VeriIdDef *port = (VeriIdDef *)_port_ids->At(i);
            if (!port || !port->IsInterfacePort()) continue;
            if (IsGenericInterfacePort(port)) {
                char *name = Strings::concat(prefix ? prefix : "", port->Name() ? port->Name() : "");
                AppendListPart(&names, name);
                Strings::free(name);
                continue;
            }
            if (!recurse) continue;
            // The unit of a named interface: through the type's id, else by name.
            VeriDataType *type = port->GetDataType();
            VeriName *type_name = type ? type->GetTypeName() : nullptr;
            while (type_name && type_name->GetPrefix() && type_name->IsHierarchicalName())
                type_name = (VeriName *)type_name->GetPrefix();
            VeriIdDef *type_id = type_name ? type_name->GetId() : nullptr;
            VeriModule *unit = type_id ? type_id->GetModule() : nullptr;
            const char *unit_name = type_name ? type_name->GetName() : nullptr;
            if (!unit && unit_name && _library) unit = veri_file::GetModule(unit_name, 1, _library->GetName());
            if (!unit && unit_name) unit = veri_file::GetModuleFromLiblist(unit_name, 1, 0);
            if (!unit) continue;
            char *inner_prefix = Strings::concat(prefix ? prefix : "", port->Name() ? port->Name() : "", ".");
            char *inner = unit->GetGenericInterfacePortNames(1, visited, inner_prefix);
            AppendListPart(&names, inner);
            Strings::free(inner);
            Strings::free(inner_prefix);
        }
    }
    delete own;
    return names;
}

unsigned VeriModule::HasGenericInterfacePorts(unsigned recurse, Set *visited) const
{
    char *names = GetGenericInterfacePortNames(recurse, visited, nullptr);
    unsigned any = names ? 1 : 0;
    Strings::free(names);
    return any;
}

// ---- Parameters ----

VeriIdDef *VeriModule::GetParameter(const char *name) const
{
    if ((!_parameters && GetAnalysisMode() != VERILOG_AMS) || !_scope || !name) return nullptr;
    VeriIdDef *id = _scope->FindLocal(name);
    if (id && id->GetActualId()) id = id->GetActualId();
    return id && id->IsParam() ? id : nullptr;
}

VeriIdDef *VeriModule::GetParameterAt(unsigned position) const
{
    return _parameters && position < _parameters->Size() ? (VeriIdDef *)_parameters->At(position) : nullptr;
}

VeriIdDef *VeriModule::FindParameterForOverride(const char *name, unsigned quiet) const
{
    if (!name) return nullptr;
    VeriIdDef *found = GetParameter(name);
    // Case-insensitive match over the parameters.
    for (unsigned i = 0; !found && _parameters && i < _parameters->Size(); i++) {
        VeriIdDef *id = (VeriIdDef *)_parameters->At(i);
        if (id && Strings::equal_nocase(id->Name(), name)) found = id;
    }
    if (!found) {
        // unit/parameter names this unit.
        const char *slash = name[0] == '\\' ? nullptr : strchr(name, '/');
        if (slash) {
            char *unit = Strings::dup(name);
            unit[slash - name] = 0;
            unsigned ours = Strings::equal(unit, Name());
            Strings::free(unit);
            if (!ours) return nullptr;
            found = GetParameter(slash + 1);
        }
    }
    if (!found && !quiet) {
        const VeriTreeNode *at = _id ? static_cast<const VeriTreeNode *>(_id) : this;
        at->Warning("module '%s' does not have a parameter named '%s' to override", Name() ? Name() : "", name);
    }
    return found;
}

Map *VeriModule::SetParameterOverrides(const Map *overrides) const
{
    if (!_scope || !overrides) return nullptr;
    Map *result = new Map(STRING_HASH);
    unsigned i = 0;
    MapIterator iter;
    for (iter.First(overrides); MapItem *entry = iter.Item(); iter.Next(), i++) {
        const char *name = (const char *)entry->Key();
        const char *text = (const char *)entry->Value();
        if (!text) continue;
        VeriIdDef *param = nullptr;
        if (name) {
            param = FindParameterForOverride(name, 0);
            if (!param) continue;
        } else {
            param = GetParameterAt(i);
            if (!param) {
                Error("%s '%s' does not have %d parameters", PrintToken(GetKeyword()), Name() ? Name() : "", (int)(i + 1));
                continue;
            }
        }
        VeriExpression *value = veri_file::AnalyzeExpr(text, GetAnalysisMode(), param->GetLinefile());
        if (!value) {
            param->Error("unknown literal value '%s' of parameter '%s' is ignored", text, param->Name() ? param->Name() : "");
            continue;
        }
        VeriScope *saved = VeriNode::_present_scope;
        VeriNode::_present_scope = _scope;
        value->Resolve(_scope, 65);
        VeriNode::_present_scope = saved;
        value->SetLinefile(param->GetLinefile());
        // A later override of the same parameter wins.
        if (MapItem *old = result->GetItem(param->Name())) {
            char *old_key = (char *)old->Key();
            delete (VeriExpression *)old->Value();
            result->RemoveItem(old);
            Strings::free(old_key);
        }
        result->Insert(Strings::dup(param->Name()), value);
    }
    return result;
}

void VeriModule::DeleteParameterOverrides(Map *overrides)
{
    if (!overrides) return;
    MapIterator iter;
    for (iter.First(overrides); MapItem *entry = iter.Item(); iter.Next()) {
        Strings::free((char *)entry->Key());
        delete (VeriExpression *)entry->Value();
    }
    delete overrides;
}

