// Parameter values and unit copies of static elaboration: the override list of an
// instantiation (or the top's overrides) applied to the unit's parameters, the values of
// every parameter evaluated under them, one copy of the unit per distinct value set (equal
// sets share it) under a unique name, and the instantiations re-pointed at their units.
#include "VeriStaticElaborator.h"
#include "VeriExprEval_Util.h"

#include <cstdio>
#include <cstring>

#include "Array.h"
#include "BlockPool.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriPseudoTreeNode.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"

namespace {

// One value set of a base unit and the unit that stands for it (one per copy: kept in the
// kernel's block pool, as the copies are).
struct ValueSet {
    Array *values;       // per overridable parameter: its value (owned), null for a type parameter
    Array *images;       // per overridable parameter: a type parameter's type image (owned), else null
    VeriModule *unit;    // the base unit itself or its copy
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block); }
};

// A re-pointed instantiation and what it had before (one per instantiation: in the block pool).
struct Repointed {
    VeriModuleInstantiation *instantiation;
    VeriName *name;      // owned
    Array *values;       // owned (with the expressions)
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block); }
};

// A split instantiation: the unit whose items held it, the instantiation as analysed (out of
// the items, owned) and the instantiations that stand for it, one per instance, in order.
struct Split {
    VeriModule *unit;
    VeriModuleInstantiation *original;
    Array *singles;
};

// The data types given to the type parameters of a value set (the set's value Array ->
// an Array of data types by parameter position, owned), until the copy for the set takes
// them.
Map *s_type_values = nullptr;

void ForgetTypeValues(const Array *values)
{
    Array *types = s_type_values && values ? static_cast<Array *>(s_type_values->GetValue(values)) : nullptr;
    if (!types) return;
    s_type_values->Remove(values);
    for (unsigned i = 0; i < types->Size(); i++) VeriExpression::DeleteChild(static_cast<VeriTreeNode *>(types->At(i)));
    delete types;
}

// The evaluated types given to the listed type parameters of a value set (the set's value
// Array -> an Array of constraints by parameter position, owned): sets are told apart by
// these, not by the text the actuals were written in.
Map *s_type_shapes = nullptr;

void ForgetTypeShapes(const Array *values)
{
    Array *shapes = s_type_shapes && values ? static_cast<Array *>(s_type_shapes->GetValue(values)) : nullptr;
    if (!shapes) return;
    s_type_shapes->Remove(values);
    for (unsigned i = 0; i < shapes->Size(); i++) delete static_cast<VeriConstraint *>(shapes->At(i));
    delete shapes;
}

const VeriConstraint *TypeShapeAt(const Array *values, unsigned i)
{
    const Array *shapes = s_type_shapes && values ? static_cast<const Array *>(s_type_shapes->GetValue(values)) : nullptr;
    return shapes && i < shapes->Size() ? static_cast<const VeriConstraint *>(shapes->At(i)) : nullptr;
}

// The per-parameter Array of the map for the value set, made on first use.
Array *SlotsFor(Map **map, const Array *values, unsigned count)
{
    if (!*map) *map = new Map(POINTER_HASH, 4);
    Array *slots = static_cast<Array *>((*map)->GetValue(values));
    if (!slots) {
        slots = new Array(count ? count : 1);
        for (unsigned k = 0; k < count; k++) slots->InsertLast(nullptr);
        (*map)->Insert(values, slots);
    }
    return slots;
}

// An evaluated type that tells the type apart: not one that holds a class or interface type
// (the type model keeps no specialisation's values: `C#(8)` and `C#(16)` evaluate alike).
bool ShapeTellsApart(const VeriConstraint *type)
{
    for (unsigned guard = 0; type && guard < 4096; guard++, type = type->GetElementConstraint())
        if (type->IsScalarType() && type->GetType() == VERI_CHANDLE) return false;
    return type == nullptr;
}

// Two evaluated types build the same hardware: the same type, and at every level the same
// signing, state and width (a type match alone lets `int unsigned` stand for `int`).
bool SameShape(const VeriConstraint *a, const VeriConstraint *b)
{
    if (!VeriConstraint::TypesMatch(a, b)) return false;
    for (unsigned guard = 0; a && b && guard < 4096; guard++, a = a->GetElementConstraint(), b = b->GetElementConstraint()) {
        if (a->IsSigned() != b->IsSigned() || a->IsFourState() != b->IsFourState() || a->NumOfBits() != b->NumOfBits())
            return false;
    }
    return true;
}

void DeleteValues(Array *values)
{
    ForgetTypeValues(values);
    ForgetTypeShapes(values);
    for (unsigned i = 0; values && i < values->Size(); i++) delete static_cast<VeriBaseValue *>(values->At(i));
    delete values;
}

// Where a type value with unpacked dimensions gets its typedef: the unit whose instantiation
// gives the value, and that instantiation.
struct TypedefHome {
    VeriModule *unit;
    VeriModuleItem *instantiation;
    const VeriModule *instantiated;
};
TypedefHome s_typedef_home = {nullptr, nullptr, nullptr};

// A typedef made for such a value: its unit, its declaration, and the instantiation and
// parameter it was made for (the walk reaches an instantiation again in later passes).
struct MadeTypedef {
    VeriModule *unit;
    VeriDataDecl *decl;
    VeriIdDef *id;
    const VeriModuleItem *instantiation;
    const VeriIdDef *param;
    bool used;  // a copy's parameter names it
};
Array *s_made_typedefs = nullptr;

// Operands of type operators warned about (the walk reaches an instantiation in every pass).
Set *s_type_operands_warned = nullptr;

// The instance queries a unit reads (unit -> 1 | 2 for $param_given | 4 for $port_connected),
// the parameters of copies whose values an override list, a defparam or a top value gave,
// and the ports of copies their instances connect.
Map *s_instance_queries = nullptr;
Set *s_given_params = nullptr;
Set *s_connected_ports = nullptr;

// Values reported as coming back to themselves: the other values of the cycle are not reported again.
Set *s_cyclic_values = nullptr;
// The defaults of parameters whose value and shape are literals, evaluated once a run
// (parameter -> VeriBaseValue, owned).
Map *s_literal_defaults = nullptr;

class InstanceQueries : public VeriVisitor {
public:
    unsigned found = 1;
    void VisitSystemFunctionCall(VeriSystemFunctionCall &node) override
    {
        if (node.GetFunctionType() == VERI_SYS_CALL_PARAM_GIVEN) found |= 2;
        if (node.GetFunctionType() == VERI_SYS_CALL_PORT_CONNECTED) found |= 4;
        VeriVisitor::VisitSystemFunctionCall(node);
    }
};

unsigned InstanceQueriesOf(VeriModule *unit)
{
    if (!unit) return 0;
    if (!VeriSystemFunctionCall::InstanceQueriesMade()) return 1;
    if (!s_instance_queries) s_instance_queries = new Map(POINTER_HASH, 4);
    if (const void *known = s_instance_queries->GetValue(unit)) return (unsigned)(uintptr_t)known;
    InstanceQueries calls;
    unit->Accept(calls);
    s_instance_queries->Insert(unit, (void *)(uintptr_t)calls.found);
    return calls.found;
}

bool ReadsParamGiven(VeriModule *unit) { return InstanceQueriesOf(unit) & 2; }

// Units as analysed whose ports may bind interfaces: a port that is an interface port or
// whose type has a name (unit -> 1 may, 2 none; kept for the run).
Map *s_interface_port_units = nullptr;

// Whether an instance's bindings of interfaces can matter to the unit as analysed: false
// when no port of it is an interface port nor typed by a name.
bool MayBindInterfaces(const VeriModule *base)
{
    const Array *ports = base ? base->GetPorts() : nullptr;
    if (!ports) return false;
    if (!s_interface_port_units) s_interface_port_units = new Map(POINTER_HASH, 4);
    if (const void *known = s_interface_port_units->GetValue(base)) return (uintptr_t)known == 1;
    unsigned may = 0;
    for (unsigned i = 0; i < ports->Size() && !may; i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        const VeriDataType *type = port ? port->GetDataType() : nullptr;
        may = port && ((type && type->GetTypeName()) || elab_interface::IsInterfacePort(port));
    }
    s_interface_port_units->Insert(base, (void *)(uintptr_t)(may ? 1 : 2));
    return may;
}

// Whether every instance of the unit gets a unit of its own (veri_uniquify_all_instances);
// interfaces keep theirs under veri_do_not_uniquify_interface_instances.
unsigned UniquifiesEveryInstance(const VeriModule *unit)
{
    static RuntimeInt uniquify_all_instances("veri_uniquify_all_instances");
    if (!uniquify_all_instances.Get()) return 0;
    static RuntimeInt do_not_uniquify_interface_instances("veri_do_not_uniquify_interface_instances");
    return unit && unit->IsInterface() && do_not_uniquify_interface_instances.Get() ? 0 : 1;
}

// Units holding an instance of an unknown unit, themselves or below (unit -> 1 no, 2 yes): under
// veri_uniquify_all_blackbox_instances each instance of such a unit names its black boxes
// apart, so it needs a unit of its own.
Map *s_black_box_holders = nullptr;

class BlackBoxInstances : public VeriVisitor {
public:
    bool found = false;
    Array below{4};  // the known units instantiated
    void VisitModuleInstantiation(VeriModuleInstantiation &node) override
    {
        if (found) return;
        VeriModule *unit = node.GetInstantiatedUnit();
        if (!unit) found = true;
        else if (!unit->IsPrimitive() && !unit->IsPackage()) below.InsertLast(unit);
    }
};

bool HoldsBlackBoxes(VeriModule *unit, unsigned depth = 0)
{
    if (!unit) return false;
    if (!s_black_box_holders) s_black_box_holders = new Map(POINTER_HASH, 4);
    if (const void *known = s_black_box_holders->GetValue(unit)) return (uintptr_t)known == 2;
    // A unit met again on its own way (a recursive instantiation) or past the depth counts as none.
    s_black_box_holders->Insert(unit, (void *)(uintptr_t)1);
    BlackBoxInstances walk;
    unit->Accept(walk);
    bool holds = walk.found;
    for (unsigned i = 0; !holds && depth < 256 && i < walk.below.Size(); i++)
        holds = HoldsBlackBoxes(static_cast<VeriModule *>(walk.below.At(i)), depth + 1);
    if (holds) s_black_box_holders->Insert(unit, (void *)(uintptr_t)2, 1);
    return holds;
}

// For a unit that reads $port_connected: the ports the instance connects ("|connected|a,b"),
// which the unit's instances must agree on to share a unit; each such port's position in
// connected. Null otherwise. `.name` connects, `.name()` does not, `.*` connects the ports
// the instantiating scope declares a name for.
char *ConnectedText(VeriModule *unit, const VeriIdDef *instance, VeriScope *scope, Array *connected)
{
    const Array *ports = unit ? unit->GetPorts() : nullptr;
    if (!ports || !instance || !(InstanceQueriesOf(unit) & 4)) return nullptr;
    Array marks(ports->Size());
    for (unsigned i = 0; i < ports->Size(); i++) marks.InsertLast(nullptr);
    const Array *connects = instance->GetPortConnects();
    bool dot_star = false;
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *connection = static_cast<const VeriExpression *>(connects->At(i));
        if (!connection) continue;
        if (connection->IsDotStar()) {
            dot_star = true;
            continue;
        }
        const char *name = connection->GetNamedFormal();
        unsigned position = i;
        if (name) {
            position = ports->Size();
            for (unsigned k = 0; k < ports->Size(); k++) {
                const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(k));
                if (port && Strings::equal(port->Name(), name)) position = k;
            }
        }
        if (position >= ports->Size()) continue;
        const VeriExpression *actual = name ? connection->GetConnection() : connection;
        marks.Insert(position, (void *)(uintptr_t)(name && !actual ? 1 : actual && !actual->IsPortOpen() ? 1 : 2));
    }
    char *text = nullptr;
    for (unsigned k = 0; k < ports->Size(); k++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(k));
        unsigned mark = (unsigned)(uintptr_t)marks.At(k);
        if (!mark && dot_star && port && port->Name() && scope && scope->Find(port->Name())) mark = 1;
        if (mark != 1 || !port) continue;
        connected->InsertLast((void *)(uintptr_t)k);
        char *longer = Strings::concat(text ? text : "|connected|", text ? "," : "", port->Name() ? port->Name() : "");
        Strings::free(text);
        text = longer;
    }
    return text ? text : Strings::dup("|connected|");
}

// The ports at the positions of the unit (a copy) answer 1 to $port_connected.
void RecordConnectedPorts(const VeriModule *unit, const Array *connected)
{
    const Array *ports = unit ? unit->GetPorts() : nullptr;
    for (unsigned i = 0; ports && i < connected->Size(); i++) {
        const unsigned position = (unsigned)(uintptr_t)connected->At(i);
        if (position >= ports->Size() || !ports->At(position)) continue;
        if (!s_connected_ports) s_connected_ports = new Set(POINTER_HASH, 4);
        s_connected_ports->Insert(ports->At(position));
    }
}

// For a unit that reads $param_given: the parameters the actuals give a value ("|given|P,Q"),
// which the unit's instances must agree on to share a unit; else null.
char *GivenText(VeriModule *unit, const Array *actuals)
{
    const Array *params = unit ? unit->GetParameters() : nullptr;
    if (!params || !ReadsParamGiven(unit)) return nullptr;
    char *text = nullptr;
    for (unsigned i = 0; i < params->Size() && i < actuals->Size(); i++) {
        const VeriIdDef *param = static_cast<const VeriIdDef *>(params->At(i));
        if (!param || !actuals->At(i)) continue;
        char *longer = Strings::concat(text ? text : "|given|", text ? "," : "", param->Name() ? param->Name() : "");
        Strings::free(text);
        text = longer;
    }
    return text;
}

// The parameters of the unit (a copy) given a value by the actuals answer 1 to $param_given.
void RecordGivenParameters(const VeriModule *unit, const Array *actuals)
{
    const Array *params = unit ? unit->GetParameters() : nullptr;
    for (unsigned i = 0; params && i < params->Size() && i < actuals->Size(); i++) {
        if (!actuals->At(i) || !params->At(i)) continue;
        if (!s_given_params) s_given_params = new Set(POINTER_HASH, 4);
        s_given_params->Insert(params->At(i));
    }
}

// `$param_given` and `$port_connected` calls left in a unit after expansion (outside generate
// conditions) become the answers the unit's instances gave: a print read again instantiates the
// copy without its list, where the calls would answer otherwise.
class InstanceQueryAnswers : public VeriVisitor {
public:
    InstanceQueryAnswers() : _parents(16), _pending(4) {}

    void PreVisitChildren(VeriTreeNode *node) override { _parents.InsertLast(node); }
    void PostVisitChildren(VeriTreeNode *) override
    {
        if (_parents.Size()) _parents.RemoveLast();
    }
    void VisitSystemFunctionCall(VeriSystemFunctionCall &node) override
    {
        const unsigned type = node.GetFunctionType();
        const Array *args = node.GetArguments();
        const VeriExpression *first = args && args->Size() == 1 ? static_cast<const VeriExpression *>(args->At(0)) : nullptr;
        const VeriIdDef *id = first ? first->GetId() : nullptr;
        int answer = -1;
        if (type == VERI_SYS_CALL_PARAM_GIVEN && id && id->IsParam() && !id->IsEnumLiteral())
            answer = (int)VeriStaticElaborator::IsParamGiven(id);
        else if (type == VERI_SYS_CALL_PORT_CONNECTED && id && id->IsPort())
            answer = (int)VeriStaticElaborator::IsPortConnected(id);
        if (answer < 0 || !_parents.Size()) {
            VeriVisitor::VisitSystemFunctionCall(node);
            return;
        }
        _pending.InsertLast(_parents.At(_parents.Size() - 1));
        _pending.InsertLast(&node);
        _pending.InsertLast((void *)(uintptr_t)answer);
    }
    void Apply()
    {
        for (unsigned i = 0; i + 2 < _pending.Size(); i += 3) {
            VeriTreeNode *parent = static_cast<VeriTreeNode *>(_pending.At(i));
            VeriExpression *call = static_cast<VeriExpression *>(_pending.At(i + 1));
            VeriExpression *literal = new VeriIntVal((int)(uintptr_t)_pending.At(i + 2));
            literal->SetLinefile(call->GetLinefile());
            if (!parent->ReplaceChildExpression(call, literal, 1)) delete literal;
        }
        _pending.Reset();
    }

private:
    Array _parents;
    Array _pending;
};

void MarkTypedefUsed(const VeriDataType *type)
{
    const VeriIdDef *id = type && type->IsTypeRef() ? type->GetId() : nullptr;
    for (unsigned i = 0; id && s_made_typedefs && i < s_made_typedefs->Size(); i++) {
        MadeTypedef *made = static_cast<MadeTypedef *>(s_made_typedefs->At(i));
        if (made->id == id) made->used = true;
    }
}

bool HasUnpackedDimension(const VeriConstraint *type)
{
    for (unsigned guard = 0; type && guard < 4096; guard++, type = type->GetElementConstraint())
        if (type->IsArrayConstraint() && !type->IsPacked()) return true;
    return false;
}

// A type with unpacked dimensions is no data type: it is declared as a typedef "type_idN"
// (the first free N) in the instantiating unit, just before the instantiation, and named by
// a reference to it. Null without such a unit or when the element type cannot be declared.
VeriDataType *UnpackedTypeValue(const VeriConstraint *type, const VeriExpression *actual, VeriIdDef *param)
{
    VeriModule *unit = s_typedef_home.unit;
    VeriScope *scope = unit ? unit->LocalScope() : nullptr;
    // After an error the run fails: no item is added (the unit would not take it).
    if (MessagePrinter::ErrorCount()) return nullptr;
    // A typedef named: the copy names it too.
    const VeriIdDef *named = actual->GetId();
    if (named && named->GetClassId() == ID_VeriTypeId && !named->IsParam() && (actual->IsIdRef() || actual->IsScopeName())) {
        VeriMapForCopy map(POINTER_HASH, 2);
        VeriTypeRef *ref = new VeriTypeRef(static_cast<VeriName *>(actual->CopyExpr(map)), 0, nullptr);
        ref->SetLinefile(actual->GetLinefile());
        return ref;
    }
    if (!scope) return nullptr;
    for (unsigned i = 0; s_made_typedefs && i < s_made_typedefs->Size(); i++) {
        const MadeTypedef *made = static_cast<const MadeTypedef *>(s_made_typedefs->At(i));
        if (made->unit == unit && made->instantiation == s_typedef_home.instantiation && made->param == param) {
            VeriTypeRef *ref = new VeriTypeRef(made->id, 0, nullptr);
            ref->SetLinefile(actual->GetLinefile());
            return ref;
        }
    }
    const VeriConstraint *element = type;
    while (element && element->IsArrayConstraint() && !element->IsPacked()) element = element->GetElementConstraint();
    if (!element || element->ContainsEnum() || element->ContainsRecord() || element->ContainsUnion() || HasUnpackedDimension(element))
        return nullptr;
    VeriDataType *element_type = element->CreateDataType(actual, 0);
    VeriRange *dimensions = element_type ? type->CreateRange(1, actual) : nullptr;
    if (!dimensions) {
        VeriExpression::DeleteChild(element_type);
        return nullptr;
    }
    char *name = nullptr;
    for (unsigned n = 1; !name || scope->FindLocal(name); n++) {
        Strings::free(name);
        char *number = Strings::itoa((int)n);
        name = Strings::concat("type_id", number);
        Strings::free(number);
    }
    VeriTypeId *id = new VeriTypeId(name, dimensions);
    id->SetLinefile(actual->GetLinefile());
    element_type->SetLinefile(actual->GetLinefile());
    if (!scope->Declare(id, 0, nullptr)) {
        delete id;
        VeriExpression::DeleteChild(element_type);
        return nullptr;
    }
    VeriDataDecl *decl = new VeriDataDecl(VERI_TYPEDEF, element_type, id);
    decl->SetLinefile(actual->GetLinefile());
    // Before the instantiation (the walk meets the instantiation again: its instances have
    // their nodes by then), else first.
    Array *items = unit->GetItems();
    unsigned position = 0;
    for (unsigned i = 0; items && i < items->Size(); i++)
        if (items->At(i) == s_typedef_home.instantiation) position = i;
    if (items && items->Size()) items->InsertBefore(position, decl);
    else unit->AddModuleItem(decl, 0, 1);
    if (!s_made_typedefs) s_made_typedefs = new Array(2);
    s_made_typedefs->InsertLast(new MadeTypedef{unit, decl, id, s_typedef_home.instantiation, param, false});
    VeriTypeRef *ref = new VeriTypeRef(id, 0, nullptr);
    ref->SetLinefile(actual->GetLinefile());
    return ref;
}

VeriBaseValue *EvaluateFor(const VeriExpression *expression, VeriIdDef *param, const int64_t *own_size = nullptr);
char *DecimalText(int value);
const char *DecimalDigits(int value, char (&digits)[16]);
char *TypeImage(const VeriExpression *type);
VeriIdDef *ParameterNamed(const Array *params, const char *name);

// The specialisation a class type value names (`C#(8)`, `pk::C#(.W(8))`): the scope name
// with parameter values in the type's name, or null.
VeriScopeName *SpecialisationOf(const VeriExpression *type)
{
    const VeriExpression *name = type ? type->GetPrefix() : nullptr;
    for (unsigned guard = 0; name && guard < 4096; guard++, name = name->GetPrefix()) {
        if (name->GetClassId() != ID_VeriScopeName) continue;
        VeriScopeName *scope_name = const_cast<VeriScopeName *>(static_cast<const VeriScopeName *>(name));
        if (scope_name->GetParamValues()) return scope_name;
    }
    return nullptr;
}

// The class whose parameters the specialisation's values are given to.
const Array *SpecialisedParameters(const VeriExpression *specialisation)
{
    const VeriExpression *prefix = specialisation ? specialisation->GetPrefix() : nullptr;
    const VeriIdDef *id = prefix ? prefix->GetId() : nullptr;
    const VeriModuleItem *item = id ? id->GetModuleItem() : nullptr;
    return item && item->IsClass() ? item->GetParameters() : nullptr;
}

// A class named by a simple name that its package declares (the instantiating unit imports
// it) is named through its package: the copy need not import it.
VeriName *ThroughPackage(const VeriExpression *name)
{
    VeriIdDef *id = name && name->GetClassId() == ID_VeriIdRef ? name->GetId() : nullptr;
    if (!id || !id->Name() || !id->IsClassOrInterfaceType()) return nullptr;
    for (const VeriScope *scope = id->GetDeclaringScope(); scope; scope = scope->Upper()) {
        VeriIdDef *owner = scope->Owner();
        const VeriModuleItem *item = owner ? owner->GetModuleItem() : nullptr;
        if (!item || item->IsClass()) continue;
        if (!item->IsPackage() || item->IsCompilationUnit()) return nullptr;
        VeriIdRef *package = new VeriIdRef(owner);
        package->SetLinefile(name->GetLinefile());
        VeriScopeName *scoped = new VeriScopeName(package, Strings::dup(id->Name()), nullptr);
        scoped->SetReferencedVariable(id);
        scoped->SetLinefile(name->GetLinefile());
        return scoped;
    }
    return nullptr;
}

// The value a class type value gives the copy. The type model keeps no specialisation's
// values (`C#(8)` evaluates as `C` does), so the type is carried over as written, after the
// names it passes through in the instantiating unit (its type parameters and typedefs) were
// followed to the specialisation they stand for and each value given to a class parameter
// was made a constant: the copy sees neither those names nor that unit's parameters.
VeriDataType *ClassTypeValue(const VeriExpression *actual, VeriIdDef *param)
{
    VeriDataType *type = actual->ConvertToDataType(param, 0);
    for (unsigned guard = 0; type && guard < 64 && !SpecialisationOf(type); guard++) {
        const VeriIdDef *id = type->IsTypeRef() ? type->GetId() : nullptr;
        if (!id || id->IsClassOrInterfaceType()) break;
        const VeriExpression *named = id->IsTypeParam() ? id->GetInitialValue() : nullptr;
        if (!named && id->GetClassId() == ID_VeriTypeId) named = id->GetDataType();
        VeriDataType *next = named ? named->ConvertToDataType(param, 0) : nullptr;
        if (!next) break;
        VeriExpression::DeleteChild(type);
        type = next;
    }
    VeriScopeName *specialisation = SpecialisationOf(type);
    VeriExpression *named = specialisation ? specialisation->GetPrefix() : type ? type->GetPrefix() : nullptr;
    if (VeriName *scoped = ThroughPackage(named)) {
        VeriTreeNode *holder = specialisation ? static_cast<VeriTreeNode *>(specialisation) : type;
        if (!holder->ReplaceChildName(static_cast<VeriName *>(named), scoped, 1)) delete scoped;
    }
    const Array *values = specialisation ? specialisation->GetParamValues() : nullptr;
    const Array *formals = SpecialisedParameters(specialisation);
    for (unsigned i = 0; values && i < values->Size(); i++) {
        VeriExpression *element = static_cast<VeriExpression *>(values->At(i));
        if (!element) continue;
        const char *name = element->GetClassId() == ID_VeriPortConnect ? element->GetNamedFormal() : nullptr;
        VeriExpression *value = name ? element->GetConnection() : element;
        VeriIdDef *formal = name ? ParameterNamed(formals, name)
                                 : formals && i < formals->Size() ? static_cast<VeriIdDef *>(formals->At(i)) : nullptr;
        const VeriIdDef *value_id = value ? value->GetId() : nullptr;
        if (!value || !formal || formal->IsTypeParam() || value->IsDataType() || (value_id && value_id->IsTypeParam())) continue;
        VeriBaseValue *constant = EvaluateFor(value, formal);
        VeriExpression *literal = constant ? constant->CreateExpression(value) : nullptr;
        delete constant;
        if (!literal) continue;
        literal->SetLinefile(value->GetLinefile());
        if (!(name ? element : specialisation)->ReplaceChildExpression(value, literal, 1)) delete literal;
    }
    return type;
}

// The image of a class type value in a unit name: the class, then its parameter values named
// after the class's parameters: `C(W=8)`.
char *ClassValueImage(const VeriExpression *type)
{
    const VeriScopeName *specialisation = SpecialisationOf(type);
    if (!specialisation) return TypeImage(type);
    char *text = TypeImage(specialisation->GetPrefix());
    const Array *values = specialisation->GetParamValues();
    const Array *formals = SpecialisedParameters(specialisation);
    unsigned entries = 0;
    for (unsigned i = 0; values && i < values->Size(); i++) {
        const VeriExpression *element = static_cast<const VeriExpression *>(values->At(i));
        if (!element) continue;
        const char *name = element->GetClassId() == ID_VeriPortConnect ? element->GetNamedFormal() : nullptr;
        const VeriExpression *value = name ? element->GetConnection() : element;
        if (!value || value->IsPortOpen()) continue;
        const VeriIdDef *formal = !name && formals && i < formals->Size() ? static_cast<const VeriIdDef *>(formals->At(i)) : nullptr;
        if (formal) name = formal->Name();
        char *image = TypeImage(value);
        char *longer = Strings::concat(text, entries++ ? "," : "(", name ? name : "", name ? "=" : "", image);
        Strings::free(image);
        Strings::free(text);
        text = longer;
    }
    char *closed = Strings::concat(text, entries ? ")" : "");
    Strings::free(text);
    return closed;
}

// The data type a type parameter's actual gives the copy: the type evaluated where it was
// given, declared anew with constant bounds (a typedef name with packed ranges is an array
// of that type); what cannot be declared anew (enumerations, unpacked records) is the
// type the actual names; a class type value keeps its specialisation.
VeriDataType *TypeValueFor(const VeriExpression *actual, VeriIdDef *param)
{
    if (VeriConstraint *evaluated = actual->EvaluateTypeInNewFrame(nullptr, nullptr, nullptr)) {
        VeriDataType *made = HasUnpackedDimension(evaluated) ? UnpackedTypeValue(evaluated, actual, param) : nullptr;
        const bool unpacked = HasUnpackedDimension(evaluated);
        delete evaluated;
        if (unpacked && !made && !MessagePrinter::ErrorCount())
            actual->Error("%s is not yet supported for synthesis", "this type parameter value with unpacked dimensions");
        if (unpacked) return made;
    }
    VeriDataType *written = actual->ConvertToDataType(param, 0);
    if (!written) return nullptr;
    VeriConstraint *type = written->EvaluateTypeInNewFrame(nullptr, nullptr, nullptr);
    if (type && !ShapeTellsApart(type)) {
        delete type;
        VeriExpression::DeleteChild(written);
        return ClassTypeValue(actual, param);
    }
    VeriDataType *made = type && !type->ContainsEnum() ? type->CreateDataType(actual, 0) : nullptr;
    delete type;
    if (!made) return written;
    VeriExpression::DeleteChild(written);
    made->SetLinefile(actual->GetLinefile());
    return made;
}

// A type name written plainly (`t`, no dimensions) that names a typedef of a package, which
// the instantiated unit does not see by that name: the package-scoped name (`pkg::t`), which
// the copy reads alone. Null for any other value.
VeriDataType *PackageScopedType(const VeriExpression *actual, const VeriIdDef *param)
{
    if (!actual || !param) return nullptr;
    const unsigned kind = actual->GetClassId();
    const VeriExpression *name = kind == ID_VeriTypeRef ? actual->GetTypeName() : kind == ID_VeriIdRef ? actual : nullptr;
    if (!name || name->GetClassId() != ID_VeriIdRef || (kind == ID_VeriTypeRef && actual->GetDimensions())) return nullptr;
    VeriIdDef *id = actual->GetId();
    if (!id || id->GetClassId() != ID_VeriTypeId || !id->Name()) return nullptr;
    const VeriScope *declaring = id->GetDeclaringScope();
    VeriIdDef *owner = declaring ? declaring->Owner() : nullptr;
    const VeriModuleItem *package = owner ? owner->GetModuleItem() : nullptr;
    if (!package || !package->IsPackage() || !owner->Name()) return nullptr;
    VeriScope *below = param->GetDeclaringScope();
    if (!below || below->Find(id->Name()) == id) return nullptr;
    VeriIdRef *prefix = new VeriIdRef(owner);
    prefix->SetLinefile(actual->GetLinefile());
    VeriScopeName *scoped = new VeriScopeName(prefix, Strings::dup(id->Name()), nullptr);
    scoped->SetReferencedVariable(id);
    scoped->SetLinefile(actual->GetLinefile());
    VeriTypeRef *ref = new VeriTypeRef(scoped, 0, nullptr);
    ref->SetReferencedVariable(id);
    ref->SetLinefile(actual->GetLinefile());
    return ref;
}

// Past this depth of nested patterns the literals inside are left as they are.
const unsigned kPatternDepthLimit = 256;

// An enumeration literal of a package that the unit does not see by its name is written
// with its package (`pk::C`), so that the unit's parameter reads back alone; so are the
// literals inside the value's patterns and concatenations (a structure's or array's members).
VeriExpression *WithPackage(VeriExpression *literal, VeriModule *unit, unsigned depth = 0)
{
    const bool list = literal && (literal->IsAssignmentPattern() || literal->IsMultiAssignmentPattern() || literal->IsConcat());
    if (list && depth < kPatternDepthLimit) {
        Array *elements = literal->GetExpressions();
        for (unsigned i = 0; elements && i < elements->Size(); i++) {
            VeriExpression *element = static_cast<VeriExpression *>(elements->At(i));
            VeriExpression *named = WithPackage(element, unit, depth + 1);
            if (named != element) elements->Insert(i, named);
        }
        return literal;
    }
    VeriIdDef *id = literal && literal->GetClassId() == ID_VeriIdRef ? literal->GetId() : nullptr;
    if (!id || !id->IsEnumLiteral() || !id->Name()) return literal;
    VeriScope *scope = unit ? unit->LocalScope() : nullptr;
    if (!scope || scope->Find(id->Name()) == id) return literal;
    for (const VeriScope *s = id->GetDeclaringScope(); s; s = s->Upper()) {
        VeriIdDef *owner = s->Owner();
        const VeriModuleItem *item = owner ? owner->GetModuleItem() : nullptr;
        if (!item || !item->IsPackage()) continue;
        VeriIdRef *package = new VeriIdRef(owner);
        package->SetLinefile(literal->GetLinefile());
        VeriScopeName *name = new VeriScopeName(package, Strings::dup(id->Name()), nullptr);
        name->SetReferencedVariable(id);
        name->SetLinefile(literal->GetLinefile());
        delete literal;
        return name;
    }
    return literal;
}

void DeleteImages(Array *images)
{
    for (unsigned i = 0; images && i < images->Size(); i++) Strings::free(static_cast<char *>(images->At(i)));
    delete images;
}

void DeleteExpressions(Array *values)
{
    for (unsigned i = 0; values && i < values->Size(); i++) delete static_cast<VeriExpression *>(values->At(i));
    delete values;
}

int ClampSize(int64_t size)
{
    return size > 0x7fffffff ? 0x7fffffff : size < -0x7fffffff ? -0x7fffffff : (int)size;
}

// The unit holds constructs whose expansion depends on the values: its default instances
// are elaborated in a copy, so that the unit stays as analysed.
bool HoldsGenerateConstructs(const VeriModule *unit)
{
    const Array *items = unit ? unit->GetItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (!item) continue;
        if (item->IsGenerateConstruct() || item->IsGenerateFor() || item->IsGenerateConditional() ||
            item->IsGenerateBlock() || item->GetClassId() == ID_VeriGenerateCase || item->IsClass() || item->IsModule())
            return true;
    }
    return false;
}

// The image of a type in a unit name: keyword, signing, then each packed dimension.
char *TypeImage(const VeriExpression *type)
{
    char *text = type ? type->PrettyPrintToString() : nullptr;
    if (!text) return Strings::dup("");
    // Blanks around brackets and colons go; the others become "_".
    char *out = Strings::dup(text);
    unsigned n = 0;
    for (const char *p = text; *p; p++) {
        if (*p == ' ' || *p == '\n' || *p == '\t') {
            const char next = p[1];
            const char prev = n ? out[n - 1] : 0;
            if (next == '[' || next == ']' || next == ':' || next == ' ' || prev == '[' || prev == ':' || prev == '_' || !prev) continue;
            out[n++] = '_';
            continue;
        }
        out[n++] = *p;
    }
    out[n] = 0;
    Strings::free(text);
    while (n && out[n - 1] == '_') out[--n] = 0;
    return out;
}

// The operand of a type operator given to a type parameter: a hierarchical name is refused
// (the copy could not name what it reaches); a select of an element of a dynamic object
// (queue, dynamic or associative array, string) is warned about. False after an error.
bool CheckTypeOperand(const VeriExpression *actual, Set *warned)
{
    const VeriExpression *operand = actual && actual->IsTypeOperator() ? actual->GetArg() : nullptr;
    if (!operand) return true;
    if (operand->IsSelectedName() && !operand->GetId()) {
        operand->Error("type reference expression may not have hierarchical references");
        return false;
    }
    for (const VeriExpression *e = operand; e && (e->IsIndexedId() || e->IsIndexedMemoryId() || e->IsSelectedName());) {
        const VeriExpression *prefix = e->GetPrefix();
        if (!prefix) break;
        VeriConstraint *type = prefix->EvaluateTypeInNewFrame(nullptr, nullptr, nullptr);
        bool dynamic = false;
        for (const VeriConstraint *t = type; t && !dynamic; t = t->GetElementConstraint())
            dynamic = t->IsDynamic() || t->IsQueue() || t->IsAssociativeRange() || t->IsString();
        delete type;
        if (dynamic && !warned->Get(prefix)) {
            warned->Insert(prefix);
            prefix->Warning("type reference expression may not have references to elements of dynamic objects");
        }
        e = prefix;
    }
    return true;
}

// The image of a type value in a unit name: that of the data type declared anew from the
// evaluated type (keyword, signing, constant bounds: `logic_signed[5:0]`), so that a name
// passed down (`.T(T)`), a typedef name or bounds from parameters show the type they stand
// for; records and enumerations keep the written text (their declaration tells them apart).
char *ShapeImage(const VeriConstraint *type, const VeriDataType *made, const VeriExpression *written)
{
    if (type && HasUnpackedDimension(type)) {
        char *name = type->CreateName();
        if (name && *name) return name;
        Strings::free(name);
    }
    if (type && made && !type->ContainsRecord() && !type->ContainsUnion() && !type->ContainsEnum()) return TypeImage(made);
    // A type operator whose operand has no evaluated type (a system call) shows what it gave.
    if (!type && made && written && written->IsTypeOperator()) return TypeImage(made);
    return TypeImage(written);
}

// Lists a given type parameter's value in the set when it differs from what the default gives
// under the other values: its image in listed, the data type the copy declares, and the given
// type (taken out of given_types) as what tells the set apart.
void ListTypeValue(Array *values, unsigned i, const VeriExpression *actual, VeriIdDef *param, VeriConstraint *given,
                   Array *given_types, Array *listed)
{
    const unsigned count = listed->Size();
    const VeriExpression *def = param->GetInitialValue();
    const bool class_value = given && !ShapeTellsApart(given);
    if (class_value) given = nullptr;
    VeriConstraint *own = def && given ? def->EvaluateTypeInNewFrame(nullptr, nullptr, nullptr) : nullptr;
    if (own && !ShapeTellsApart(own)) {
        delete own;
        own = nullptr;
    }
    bool differs = true;
    if (given && own) {
        differs = !SameShape(given, own);
    } else {
        char *image = TypeImage(actual);
        char *default_image = TypeImage(def);
        differs = !Strings::equal(image, default_image);
        Strings::free(image);
        Strings::free(default_image);
    }
    delete own;
    if (!differs) return;
    VeriDataType *type = TypeValueFor(actual, param);
    listed->Insert(i, class_value && type ? ClassValueImage(type) : ShapeImage(given, type, actual));
    // The name keeps the shape; the copy declares the type by its package.
    if (VeriDataType *scoped = class_value ? nullptr : PackageScopedType(actual, param)) {
        VeriExpression::DeleteChild(type);
        type = scoped;
    }
    if (type) SlotsFor(&s_type_values, values, count)->Insert(i, type);
    for (unsigned k = 0; given && k < given_types->Size(); k++) {
        if (given_types->At(k) != given) continue;
        given_types->Insert(k, nullptr);
        SlotsFor(&s_type_shapes, values, count)->Insert(i, given);
        break;
    }
}

// The parameter's default and shape are literals: its value is the same under any other values.
bool HasLiteralDefault(const VeriIdDef *param)
{
    const VeriExpression *initial = param->GetInitialValue();
    if (!initial || !initial->IsConst() || initial->IsDataType()) return false;
    const VeriDataType *type = param->GetDataType();
    if (!type) return true;
    if (type->GetTypeName()) return false;
    for (const VeriRange *range = type->GetDimensions(); range; range = range->GetNext()) {
        const VeriExpression *left = range->GetLeft(), *right = range->GetRight();
        if (!left || !right || !left->IsConst() || !right->IsConst()) return false;
    }
    return true;
}

// The text of a value in a unit name.
char *ValueImage(const VeriBaseValue *value, const VeriTreeNode *at)
{
    // An integer's literal is an integer literal of its value: its digits without the literal.
    if (value && value->Type() == VeriBaseValue::INTEGER && value->Integer() >= 0) return DecimalText(value->Integer());
    // A number of up to 64 bits of 0 and 1 is the sized binary literal of its bits, which
    // keeps its text as written where literals do: that text directly.
    static RuntimeInt preserve_literals("veri_preserve_literals");
    if (value && value->Type() == VeriBaseValue::BASED_NUMBER && preserve_literals.Get()) {
        const char *bits = value->GetBitString();
        unsigned long n = 0;
        while (bits && n <= 64 && (bits[n] == '0' || bits[n] == '1')) n++;
        if (bits && n && n <= 64 && !bits[n]) {
            char size[16];
            return Strings::concat(DecimalDigits((int)n, size), value->IsSigned() ? "'sb" : "'b", bits);
        }
    }
    VeriExpression *literal = value ? value->CreateExpression(at) : nullptr;
    // A plain non-negative integer prints as its digits, a based number (not a string) as
    // its text, both without a stream.
    const unsigned cls = literal ? literal->GetClassId() : 0;
    char *text = cls == ID_VeriIntVal && literal->Integer() >= 0                                ? Strings::itoa(literal->Integer())
                 : cls == ID_VeriConstVal && !literal->IsStringLiteral() && !literal->IsProtected() ? literal->ToString()
                 : literal                                                                     ? literal->PrettyPrintToString()
                                                                                               : nullptr;
    delete literal;
    if (!text) return Strings::dup("");
    return text;
}

// The value of the expression for the parameter: at the parameter's width (or the
// expression's own when the parameter has no type), fitted to the parameter's type.
VeriBaseValue *EvaluateFor(const VeriExpression *expression, VeriIdDef *param, const int64_t *own_size)
{
    if (!expression) return nullptr;
    // A parameter without type or packed dimension takes the value's own width, so does a
    // string (its default's width is no width of the type). The caller may know that width.
    const VeriDataType *type = param->GetDataType();
    const bool string = type && type->GetType() == VERI_STRING && !type->GetDimensions();
    const bool typed = type && (type->GetType() || type->GetDimensions()) && !string;
    const int size = ClampSize(typed     ? param->StaticSizeSign(nullptr, expression)
                               : own_size ? *own_size
                                          : expression->SizeSign(nullptr, nullptr));
    // A pattern with keys (`'{default: 0}`, `'{1: a, default: b}`, member keys) is shaped by
    // the parameter's declared type; a type parameter naming that type stands for the type
    // registered for it (the instance's type value), else for its default. So is a
    // concatenation: for an unpacked type its items are the elements ({1, 2, 3} for a
    // `logic [3:0] P [3]` is three elements, not 96 bits cut to 12).
    VeriConstraint *target = nullptr;
    if (typed && (expression->IsAssignmentPattern() || expression->IsMultiAssignmentPattern() || expression->IsConcat() ||
                  expression->IsMultiConcat())) {
        MessagePrinter::BeginSuppression();
        target = param->CreateConstraintDispatch(nullptr, nullptr, 0);
        MessagePrinter::EndSuppression();
    }
    VeriBaseValue *value = expression->StaticEvaluateSized(size, nullptr, target, 0);
    delete target;
    return expression->FitValueToId(value, param, size, nullptr);
}

bool SameImages(const char *a, const char *b) { return (!a && !b) || (a && b && Strings::equal(a, b)); }

bool SameValues(const ValueSet *set, const Array *values, const Array *images)
{
    if (set->values->Size() != values->Size()) return false;
    for (unsigned i = 0; i < values->Size(); i++) {
        const VeriBaseValue *a = static_cast<const VeriBaseValue *>(set->values->At(i));
        const VeriBaseValue *b = static_cast<const VeriBaseValue *>(values->At(i));
        if ((a == nullptr) != (b == nullptr)) return false;
        if (a && !a->IsEqual(b, 0)) return false;
        if (!SameImages(static_cast<const char *>(set->images->At(i)), static_cast<const char *>(images->At(i)))) return false;
        const VeriConstraint *sa = TypeShapeAt(set->values, i), *sb = TypeShapeAt(values, i);
        if ((sa == nullptr) != (sb == nullptr) || (sa && !SameShape(sa, sb))) return false;
    }
    return true;
}

// The decimal digits of an integer, written by hand (a key is made for every instance).
// The decimal digits of a value written at the end of a buffer of 16 characters: their start.
const char *DecimalDigits(int value, char (&digits)[16])
{
    char *at = digits + sizeof digits - 1;
    *at = '\0';
    uint64_t magnitude = value < 0 ? (uint64_t)-(int64_t)value : (uint64_t)value;
    do *--at = (char)('0' + magnitude % 10);
    while (magnitude /= 10);
    if (value < 0) *--at = '-';
    return at;
}

char *DecimalText(int value)
{
    char digits[16];
    return Strings::dup(DecimalDigits(value, digits));
}

// A text built piece by piece: on the stack while short, else on the heap.
class KeyText {
public:
    KeyText() { _text[0] = '\0'; }
    ~KeyText()
    {
        if (_text != _local) Strings::free(_text);
    }
    KeyText(const KeyText &) = delete;
    KeyText &operator=(const KeyText &) = delete;
    void Append(const char *piece)
    {
        const unsigned long n = piece ? Strings::len(piece) : 0;
        if (_length + n >= _room) {
            unsigned long room = 2 * _room;
            while (_length + n >= room) room *= 2;
            char *grown = Strings::allocate(room);
            memcpy(grown, _text, _length + 1);
            if (_text != _local) Strings::free(_text);
            _text = grown;
            _room = room;
        }
        memcpy(_text + _length, piece ? piece : "", n + 1);
        _length += n;
    }
    char *Take() const { return Strings::dup(_text); }

private:
    char _local[256];
    char *_text = _local;
    unsigned long _length = 0;
    unsigned long _room = sizeof _local;
};

// A text that equal value sets of one base unit share: the unit's address, then each value's
// kind, signedness and bits (an integer's digits, a real's or string's image) and each type image.
char *ValueKey(const VeriModule *base, const Array *values, const Array *images)
{
    // Digits written by hand: the key is made for every instance.
    char address[2 * sizeof(uintptr_t) + 1];
    char *at = address + sizeof address - 1;
    *at = '\0';
    for (uintptr_t bits = reinterpret_cast<uintptr_t>(base); at == address + sizeof address - 1 || bits; bits >>= 4)
        *--at = "0123456789abcdef"[bits & 15];
    KeyText key;
    key.Append(at);
    for (unsigned i = 0; i < values->Size(); i++) {
        const VeriBaseValue *value = static_cast<const VeriBaseValue *>(values->At(i));
        char *text = nullptr;
        const char *shown = "";
        char kind[16] = "-";
        char number[16];
        if (value) {
            char digits[12];
            unsigned count = 0;
            for (unsigned type = value->Type(); count == 0 || type; type /= 10) digits[count++] = (char)('0' + type % 10);
            unsigned length = 0;
            while (count) kind[length++] = digits[--count];
            kind[length++] = value->IsSigned() ? 's' : 'u';
            kind[length] = '\0';
            // An integer (always 32 bits, signed) is told apart by its decimal digits.
            if (value->Type() == VeriBaseValue::INTEGER) {
                shown = DecimalDigits(value->Integer(), number);
            } else if (value->Type() == VeriBaseValue::REAL || value->Type() == VeriBaseValue::STRING) {
                shown = text = value->CreatePrintImage();
            } else if (const char *bits = value->GetBitString()) {
                shown = bits;
            } else {
                shown = text = value->GetBinaryString();
            }
        }
        const char *image = static_cast<const char *>(images->At(i));
        key.Append("|");
        key.Append(kind);
        key.Append(shown);
        if (image) {
            key.Append("|");
            key.Append(image);
        }
        Strings::free(text);
    }
    return key.Take();
}

const char *Keyword(const VeriModule *unit)
{
    const char *keyword = VeriNode::PrintToken(unit->GetKeyword());
    return keyword ? keyword : "module";
}

// The overridable parameter of that name, or null.
VeriIdDef *ParameterNamed(const Array *params, const char *name)
{
    for (unsigned i = 0; params && name && i < params->Size(); i++) {
        VeriIdDef *param = static_cast<VeriIdDef *>(params->At(i));
        if (param && Strings::equal(param->Name(), name)) return param;
    }
    return nullptr;
}

unsigned IndexOf(const Array *params, const VeriIdDef *param)
{
    for (unsigned i = 0; params && i < params->Size(); i++)
        if (params->At(i) == param) return i;
    return 0;
}

// The list applied to the unit's overridable parameters: actuals[i] the expression given for
// parameter i (not owned), null when none. Messages for what cannot be applied.
void ApplyOverrideList(const VeriModule *unit, const Array *list, const VeriIdDef *instance, Array *actuals)
{
    const Array *params = unit->GetParameters();
    const unsigned count = params ? params->Size() : 0;
    for (unsigned i = 0; i < count; i++) actuals->InsertLast(nullptr);
    const char *unit_name = unit->Name() ? unit->Name() : "";
    for (unsigned i = 0; list && i < list->Size(); i++) {
        const VeriExpression *element = static_cast<const VeriExpression *>(list->At(i));
        if (!element) continue;
        const char *formal = element->GetClassId() == ID_VeriPortConnect ? element->GetNamedFormal() : nullptr;
        const VeriExpression *actual = formal ? element->GetConnection() : element;
        VeriIdDef *param = nullptr;
        if (!count && (formal || actual)) {
            // A local parameter of the unit's parameter list named here goes on to be refused
            // as overwritten below, as on the other roads; anything else is not expected.
            const VeriScope *scope = formal ? unit->LocalScope() : nullptr;
            const VeriIdDef *local = scope ? scope->FindLocal(formal) : nullptr;
            if (!local || !local->IsParam() || local->IsEnumLiteral() || local->GetKind() == VERI_PARAMETER) {
                element->Warning("%s does not expect any parameters", Keyword(unit));
                return;
            }
        }
        if (formal) {
            param = ParameterNamed(params, formal);
            if (!param) {
                const VeriScope *scope = unit->LocalScope();
                VeriIdDef *found = scope ? scope->FindLocal(formal) : nullptr;
                if (!found) {
                    if (unit->IsInterface())
                        element->Error("interface '%s' does not have a parameter named '%s'", unit_name, formal);
                    else
                        element->Error("%s '%s' does not have a parameter named %s", Keyword(unit), unit_name, formal);
                } else if (!found->IsParam() || found->IsEnumLiteral()) {
                    element->Error("'%s' is not a parameter", formal);
                } else {
                    const char *kind = VeriNode::PrintToken(found->GetKind());
                    element->Error("%s '%s' cannot be overwritten", kind ? kind : "localparam", formal);
                }
                continue;
            }
            // The first of repeated names stands.
            if (actuals->At(IndexOf(params, param))) continue;
        } else {
            if (i >= count) {
                const char *shown = instance && instance->Name() ? instance->Name() : unit_name;
                element->Warning("too many parameters for %s instance '%s'", Keyword(unit), shown);
                continue;
            }
            param = static_cast<VeriIdDef *>(params->At(i));
        }
        if (!param || !actual || actual->IsPortOpen()) continue;
        actuals->Insert(IndexOf(params, param), const_cast<VeriExpression *>(actual));
    }
}

} // namespace

namespace {

// A copy of a nested unit stands among the items of the unit around it (not in a library):
// taken out of them and of that unit's scope before it is deleted.
void TakeOutOfEnclosingUnit(VeriModule *copy)
{
    VeriScope *own = copy->LocalScope();
    VeriScope *upper = own ? own->Upper() : nullptr;
    const VeriIdDef *owner = upper ? upper->Owner() : nullptr;
    VeriModuleItem *holder = owner && owner->IsModuleId() ? owner->GetModuleItem() : nullptr;
    Array *items = holder ? holder->GetItems() : nullptr;
    for (unsigned k = items ? items->Size() : 0; k-- > 0;) {
        if (items->At(k) != copy) continue;
        items->Remove(k);
        break;
    }
    if (!upper) return;
    if (upper->GetChildren() && upper->GetChildren()->GetItem(own)) upper->RemoveChildScope(own);
    if (VeriIdDef *id = copy->GetId()) {
        if (upper->FindLocal(id->Name()) == id) upper->Undeclare(id);
    }
}

} // namespace

// ---- The copy registry ----

void VeriStaticElaborator::RegisterModuleCopy(VeriModule *copy, VeriModule *source, VeriMapForCopy *)
{
    if (!copy || !copy->Name()) return;
    if (!_copies_by_name) {
        _copies_by_name = new Map(STRING_HASH, 16);
        _copy_origins = new Map(POINTER_HASH, 16);
        _copies = new Array(16);
    }
    _copies_by_name->Insert(copy->Name(), copy);
    if (source && _copy_origins->GetItem(source)) _copies_of_copies = 1;
    // A copy is new: not registered yet.
    _copy_origins->InsertAbsent(copy, source);
    _base_asked = nullptr;
    _copy_asked = nullptr;
    _copies->InsertLast(copy);
}

unsigned VeriStaticElaborator::IsParamGiven(const VeriIdDef *param)
{
    return param && s_given_params && s_given_params->Get(param) ? 1 : 0;
}

unsigned VeriStaticElaborator::IsPortConnected(const VeriIdDef *port)
{
    return port && s_connected_ports && s_connected_ports->Get(port) ? 1 : 0;
}

bool VeriStaticElaborator::IsElaboratorCopy(const char *name) const
{
    return name && _copies_by_name && _copies_by_name->GetValue(name);
}

bool VeriStaticElaborator::IsStaticElabCopy(const VeriModule *unit) const
{
    if (!unit || !_copy_origins) return false;
    if (unit != _copy_asked) {
        _copy_asked = unit;
        _copy_found = _copy_origins->GetItem(unit) != nullptr;
    }
    return _copy_found;
}

bool VeriStaticElaborator::HasDefaultCopy(const VeriModule *unit) const
{
    if (!unit || !unit->Name()) return false;
    char *name = Strings::concat(unit->Name(), "_default");
    const bool found = IsElaboratorCopy(name);
    Strings::free(name);
    return found;
}

const VeriBaseValue *VeriStaticElaborator::TakeGivenValue(const VeriIdDef *param)
{
    const VeriExpression *literal = param && _given_values && _given_values->Size() ? param->GetInitialValue() : nullptr;
    const MapItem *item = literal ? _given_values->GetItem(literal) : nullptr;
    if (!item) return nullptr;
    const VeriBaseValue *value = static_cast<const VeriBaseValue *>(item->Value());
    _given_values->Remove(literal);
    // The literal is still of the value's kind (an integer literal of the same integer).
    const unsigned kind = literal->GetClassId(), type = value->Type();
    const bool same = kind == ID_VeriIntVal    ? type == VeriBaseValue::INTEGER && literal->Integer() == value->Integer()
                      : kind == ID_VeriRealVal ? type == VeriBaseValue::REAL
                                               : kind == ID_VeriConstVal && (type == VeriBaseValue::BASED_NUMBER || type == VeriBaseValue::STRING);
    return same ? value : nullptr;
}

VeriModule *VeriStaticElaborator::BaseOf(VeriModule *unit) const
{
    if (unit && unit == _base_asked) return _base_found;
    VeriModule *base = unit;
    if (!_copies_of_copies) {
        // While every copy is of a unit that is no copy, one look-up finds the base.
        VeriModule *origin = unit && _copy_origins ? static_cast<VeriModule *>(_copy_origins->GetValue(unit)) : nullptr;
        if (origin) base = origin;
    } else {
        for (unsigned guard = 0; base && _copy_origins && guard < 1000000; guard++) {
            VeriModule *origin = static_cast<VeriModule *>(_copy_origins->GetValue(base));
            if (!origin) break;
            base = origin;
        }
    }
    _base_asked = unit;
    _base_found = base;
    return base;
}

namespace {

// Whether one of the unit's own items is a generate construct (a loop, a conditional, a
// region or a block).
unsigned HasGenerateConstruct(const VeriModule *unit)
{
    const Array *items = unit->GetItems();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (item && (item->IsGenerateConstruct() || item->IsGenerateFor() || item->IsGenerateConditional() ||
                     item->IsGenerateBlock()))
            return 1;
    }
    return 0;
}

}  // namespace

void VeriStaticElaborator::KeepPristine(VeriModule *unit)
{
    if (!unit || IsStaticElabCopy(unit) || unit->IsPrimitive() || unit->IsPackage()) return;
    const Array *params = unit->GetParameters();
    // A unit without parameters is copied only under defparams (an instance that defparams
    // reach below gets a copy of its own). One with generate constructs is kept as well: names
    // into the blocks its expansion leaves out are checked against it.
    if (_pristine && _pristine->GetItem(unit)) return;
    static RuntimeInt uniquify_all_instances("veri_uniquify_all_instances");
    if ((!params || !params->Size()) && !_defparams && !uniquify_all_instances.Get()) {
        // Asked once per instance of the unit's items: a unit found without generate
        // constructs is not searched again while its items stay as many.
        const Array *items = unit->GetItems();
        const uintptr_t count = items ? items->Size() : 0;
        MapItem *known = _without_generates ? _without_generates->GetItem(unit) : nullptr;
        if (known && (uintptr_t)known->Value() == count) return;
        if (!HasGenerateConstruct(unit)) {
            if (!_without_generates) _without_generates = new Map(POINTER_HASH, 8);
            _without_generates->Insert(unit, reinterpret_cast<void *>(count), 1);
            return;
        }
    }
    if (!_pristine) _pristine = new Map(POINTER_HASH, 16);
    VeriMapForCopy map(POINTER_HASH, 2);
    VeriModule *copy = unit->CopyUnit(map);
    if (copy) copy->SetLibrary(unit->GetLibrary());
    _pristine->Insert(unit, copy);
}

VeriModule *VeriStaticElaborator::Pristine(VeriModule *base)
{
    VeriModule *kept = _pristine ? static_cast<VeriModule *>(_pristine->GetValue(base)) : nullptr;
    return kept ? kept : base;
}

unsigned VeriStaticElaborator::CopyMayHold(VeriModule *unit, unsigned trait, unsigned (*scan)(VeriModule *))
{
    // An instantiation a bind directive put into a unit is in no unmodified copy.
    if (!unit || _bound_any) return 1;
    // Only a copy has a base other than itself.
    VeriModule *base = BaseOf(unit);
    if (base == unit) return 1;
    // A parameter's value can bring names and types of its own (an enumeration literal, a
    // package's constant, a type): only literals are known to bring none.
    const Array *params = unit->GetParameters();
    for (unsigned i = 0; params && i < params->Size(); i++) {
        const VeriIdDef *param = static_cast<const VeriIdDef *>(params->At(i));
        const VeriExpression *value = param && !param->IsTypeParam() ? param->GetInitialValue() : nullptr;
        const unsigned kind = value ? value->GetClassId() : 0;
        if (kind != ID_VeriIntVal && kind != ID_VeriConstVal && kind != ID_VeriRealVal) return 1;
    }
    if (!_copy_traits) _copy_traits = new Map(POINTER_HASH, 8);
    uintptr_t bits = reinterpret_cast<uintptr_t>(_copy_traits->GetValue(base));
    if (!(bits & trait)) {
        bits |= trait;
        if (scan(Pristine(base))) bits |= (uintptr_t)trait << 8;
        _copy_traits->Insert(base, reinterpret_cast<void *>(bits), 1);
    }
    return bits & ((uintptr_t)trait << 8) ? 1 : 0;
}

// ---- Names ----

char *VeriStaticElaborator::FreeCopyName(const VeriModule *base, const char *candidate, unsigned first) const
{
    VeriLibrary *library = base->GetLibrary();
    auto taken = [&](const char *name) {
        if (IsElaboratorCopy(name)) return true;
        if (library && library->GetModule(name, 1, 1)) return true;
        // A name the enclosing scope declares (a compilation-unit declaration) is taken too:
        // the copy could not be declared under it.
        const VeriScope *scope = base->LocalScope();
        const VeriScope *enclosing = scope ? scope->Upper() : nullptr;
        return enclosing && enclosing->FindLocal(name);
    };
    if (!taken(candidate)) return Strings::dup(candidate);
    for (unsigned n = first; n < 1000000; n++) {
        char *number = Strings::itoa((int)n);
        char *name = Strings::concat(candidate, "_", number);
        Strings::free(number);
        if (!taken(name)) return name;
        Strings::free(name);
    }
    return nullptr;
}

// A copy's type parameter that names a type the copy's own text cannot see (a typedef of the
// instantiating unit): the print does not read back alone.
static void WarnInvisibleType(const VeriModule *copy, const VeriModule *base, const VeriIdDef *param, const VeriDataType *type)
{
    if (RuntimeVariables::GetInt("veri_make_pretty_print_legal_for_type_parameter_override")) return;
    const VeriIdDef *id = type && type->IsTypeRef() ? type->GetId() : nullptr;
    const VeriExpression *name = type ? type->GetPrefix() : nullptr;
    if (!id || !id->Name() || (name && (name->IsScopeName() || name->IsHierarchicalName()))) return;
    VeriScope *scope = copy ? copy->LocalScope() : nullptr;
    if (!scope || scope->Find(id->Name()) == id) return;
    const char *keyword = VeriNode::PrintToken(base->GetKeyword());
    param->Warning("type identifier '%s' is not visible from %s '%s'; pretty-printed output will be illegal", id->Name(),
                   keyword ? keyword : "design element", base->Name() ? base->Name() : "");
}

VeriModule *VeriStaticElaborator::MakeCopy(VeriModule *base, const char *name, const Array *values, const VeriTreeNode *at)
{
    // After an error the run fails: no copy is made (a unit is not copied then).
    if (MessagePrinter::ErrorCount()) return nullptr;
    // A name of 200 characters or more is replaced, the same long name always the same way.
    char *wanted = Strings::dup(name);
    static RuntimeInt do_not_create_long_module_names("veri_do_not_create_long_module_names");
    if (do_not_create_long_module_names.Get() && Strings::len(wanted) >= 200) {
        if (!_long_names) _long_names = new Map(STRING_HASH, 4);
        const char *known = static_cast<const char *>(_long_names->GetValue(wanted));
        char *replacement = nullptr;
        if (known) {
            replacement = Strings::dup(known);
        } else {
            char *number = Strings::itoa((int)_long_names->Size() + 1);
            replacement = Strings::concat(base->Name() ? base->Name() : "", "_renamed_due_excessive_length_", number);
            Strings::free(number);
            _long_names->Insert(Strings::dup(wanted), Strings::dup(replacement));
        }
        Strings::free(wanted);
        wanted = replacement;
    }
    char *free_name = FreeCopyName(base, wanted);
    VeriModule *pristine = Pristine(base);
    VeriMapForCopy map(POINTER_HASH, 2);
    // The map of an earlier copy of the same unit tells how many pairs this one will hold:
    // room for them up front spares the map its growth steps.
    if (const uintptr_t pairs = _copy_map_sizes ? reinterpret_cast<uintptr_t>(_copy_map_sizes->GetValue(pristine)) : 0)
        map.Reserve((unsigned)pairs);
    map.SetStaticElabMark();
    // Only the parameters are looked up in the map afterwards.
    map.SetUnpairedNamesMark();
    // The free name holds no unit of the base's library.
    if (free_name) map.SetNameFreeIn(base->GetLibrary());
    VeriModule *copy = free_name ? static_cast<VeriModule *>(pristine->CopyWithName(free_name, map, 1)) : nullptr;
    if (!_copy_map_sizes) _copy_map_sizes = new Map(POINTER_HASH, 16);
    _copy_map_sizes->Insert(pristine, reinterpret_cast<void *>((uintptr_t)map.Size()), 1);
    if (!copy || !copy->Name() || !Strings::equal(copy->Name(), free_name)) {
        // The copy could not have the name it was given: it does not stand.
        if (copy) {
            if (VeriLibrary *library = copy->GetLibrary()) library->RemoveModule(copy);
            delete copy;
        }
        (at ? at : static_cast<const VeriTreeNode *>(base))->Error("name conflict during elaboration for '%s'", wanted);
        Strings::free(wanted);
        Strings::free(free_name);
        return nullptr;
    }
    Strings::free(wanted);
    Strings::free(free_name);
    RegisterModuleCopy(copy, base, &map);
    // The given values become the parameters' own.
    const Array *params = pristine->GetParameters();
    for (unsigned i = 0; values && params && i < params->Size() && i < values->Size(); i++) {
        const VeriBaseValue *value = static_cast<const VeriBaseValue *>(values->At(i));
        VeriIdDef *param = map.RepointAs(static_cast<VeriIdDef *>(params->At(i)));
        if (!value || !param) continue;
        VeriExpression *literal = WithPackage(value->CreateExpression(param), copy);
        if (!literal || !param->SetInitialValue(literal)) continue;
        // Only a literal of a parameter of a built-in type (or of none) evaluates to the
        // value again: a named type or a type operator may size it otherwise in the copy.
        const unsigned kind = literal->GetClassId();
        if (kind != ID_VeriIntVal && kind != ID_VeriConstVal && kind != ID_VeriRealVal) continue;
        const VeriDataType *type = param->GetDataType();
        if (type && (type->GetClassId() != ID_VeriDataType || type->GetTypeName())) continue;
        if (!_given_values) _given_values = new Map(POINTER_HASH, 16);
        _given_values->Insert(literal, value, 1);
    }
    // The given types become the type parameters' own.
    Array *types = s_type_values && values ? static_cast<Array *>(s_type_values->GetValue(values)) : nullptr;
    for (unsigned i = 0; types && params && i < params->Size() && i < types->Size(); i++) {
        VeriDataType *type = static_cast<VeriDataType *>(types->At(i));
        VeriIdDef *param = map.RepointAs(static_cast<VeriIdDef *>(params->At(i)));
        if (!type || !param || !param->IsTypeParam()) continue;
        types->Insert(i, nullptr);
        MarkTypedefUsed(type);
        WarnInvisibleType(copy, base, param, type);
        // An enumeration's literals are declared where the copy declares the type: a name the
        // copy declares already cannot be declared again (the print would not read back).
        const Array *literals = type->IsEnum() ? type->GetEnumIds() : nullptr;
        VeriScope *scope = copy->LocalScope();
        for (unsigned k = 0; scope && literals && k < literals->Size(); k++) {
            const VeriIdDef *literal = static_cast<const VeriIdDef *>(literals->At(k));
            VeriIdDef *existing = literal && literal->Name() ? scope->FindLocal(literal->Name()) : nullptr;
            if (!existing || existing == literal) continue;
            (copy->GetId() ? static_cast<const VeriTreeNode *>(copy->GetId()) : copy)->Error("'%s' is already declared", literal->Name());
            existing->Info("previous declaration of '%s' is from here", literal->Name());
        }
        param->SetInitialValue(type);
    }
    ForgetTypeValues(values);
    return copy;
}

const Array *VeriStaticElaborator::OriginalParamValues(const VeriModuleItem *instantiation) const
{
    for (unsigned i = 0; _repointed && i < _repointed->Size(); i++) {
        const Repointed *record = static_cast<const Repointed *>(_repointed->At(i));
        if (record->instantiation == instantiation && record->values) return record->values;
    }
    return nullptr;
}

void VeriStaticElaborator::Repoint(VeriModuleItem *item, VeriModule *target)
{
    if (!item || item->GetClassId() != ID_VeriModuleInstantiation || !target || !target->GetId()) return;
    VeriModuleInstantiation *instantiation = static_cast<VeriModuleInstantiation *>(item);
    static RuntimeInt preserve_parameter_override_list("veri_preserve_parameter_override_list");
    const unsigned keep_list = preserve_parameter_override_list.Get() ? 1 : 0;
    const Array *list = instantiation->GetParamValues();
    if ((keep_list || !list) && instantiation->GetInstantiatedUnit() == target) return;
    Repointed *record = new Repointed{instantiation, nullptr, nullptr};
    VeriIdRef *name = new VeriIdRef(target->GetId());
    name->SetLinefile(instantiation->GetModuleName() ? instantiation->GetModuleName()->GetLinefile() : instantiation->GetLinefile());
    record->name = instantiation->SwapModuleName(name);
    if (!keep_list) record->values = instantiation->SwapParamValues(nullptr);
    if (!_repointed) _repointed = new Array(16);
    _repointed->InsertLast(record);
}

void VeriStaticElaborator::ForgetRepointed(const VeriModuleItem *instantiation)
{
    for (unsigned i = _repointed ? _repointed->Size() : 0; instantiation && i-- > 0;) {
        Repointed *record = static_cast<Repointed *>(_repointed->At(i));
        if (record->instantiation != instantiation) continue;
        delete record->name;
        DeleteExpressions(record->values);
        delete record;
        _repointed->Remove(i);
    }
}

void VeriStaticElaborator::ReplacedByElements(const VeriModuleItem *instantiation, const Array &elements)
{
    if (!instantiation) return;
    const unsigned records = _repointed ? _repointed->Size() : 0;
    for (unsigned i = 0; i < records; i++) {
        const Repointed *record = static_cast<const Repointed *>(_repointed->At(i));
        if (record->instantiation != instantiation) continue;
        for (unsigned e = 0; e < elements.Size(); e++) {
            VeriModuleItem *element = static_cast<VeriModuleItem *>(elements.At(e));
            if (!element || element->GetClassId() != ID_VeriModuleInstantiation) continue;
            VeriMapForCopy copies(POINTER_HASH, 2);
            VeriName *name = record->name ? record->name->CopyName(copies) : nullptr;
            Array *values = VeriExpression::CopyExpressionArray(record->values, copies);
            _repointed->InsertLast(new Repointed{static_cast<VeriModuleInstantiation *>(element), name, values});
        }
    }
    ForgetRepointed(instantiation);
    for (unsigned i = 0; _split && i < _split->Size(); i++) {
        Array *singles = static_cast<Split *>(_split->At(i))->singles;
        for (unsigned k = 0; k < singles->Size(); k++)
            if (singles->At(k) == instantiation) singles->Insert(k, nullptr);
    }
}

VeriModuleItem *VeriStaticElaborator::SplitInstantiation(VeriModule *unit, unsigned position)
{
    Array *items = unit ? unit->GetItems() : nullptr;
    VeriModuleItem *item = items && position < items->Size() ? static_cast<VeriModuleItem *>(items->At(position)) : nullptr;
    if (!item || item->GetClassId() != ID_VeriModuleInstantiation) return item;
    VeriModuleInstantiation *original = static_cast<VeriModuleInstantiation *>(item);
    const Array *instances = original->GetInstances();
    if (!instances || instances->Size() < 2) return item;
    Array *singles = new Array(instances->Size());
    const Array *attributes = original->GetAttributes();
    for (unsigned i = 0; i < instances->Size(); i++) {
        VeriIdDef *instance = static_cast<VeriIdDef *>(instances->At(i));
        if (!instance) continue;
        VeriMapForCopy copies(POINTER_HASH, 2);
        VeriName *name = original->GetModuleName() ? original->GetModuleName()->CopyName(copies) : nullptr;
        VeriStrength *strength = original->GetStrength() ? original->GetStrength()->Copy(copies) : nullptr;
        VeriModuleInstantiation *single = new VeriModuleInstantiation(
            name, strength, VeriExpression::CopyExpressionArray(original->GetParamValues(), copies), instance, nullptr);
        single->SetLibrary(original->GetLibrary());
        single->SetLinefile(original->GetLinefile());
        if (attributes && attributes->Size()) {
            Array *copied = new Array(attributes->Size());
            for (unsigned k = 0; k < attributes->Size(); k++) {
                const VeriAttributeInstance *attribute = static_cast<const VeriAttributeInstance *>(attributes->At(k));
                if (attribute) copied->InsertLast(attribute->Copy(copies));
            }
            single->AddAttributeInstances(copied, 0);
        }
        singles->InsertLast(single);
    }
    items->Insert(position, singles->At(0));
    for (unsigned k = 1; k < singles->Size(); k++) items->InsertAfter(position + k - 1, singles->At(k));
    if (!_split) _split = new Array(4);
    _split->InsertLast(new Split{unit, original, singles});
    return static_cast<VeriModuleItem *>(singles->At(0));
}

unsigned VeriStaticElaborator::NeedsOwnInstantiation(const VeriPseudoTreeNode *parent, VeriIdDef *instance)
{
    VeriModule *unit = instance ? instance->GetInstantiatedUnit() : nullptr;
    static RuntimeInt uniquify_all_blackbox_instances("veri_uniquify_all_blackbox_instances");
    if (!unit) return instance && uniquify_all_blackbox_instances.Get() ? 1 : 0;
    if (unit->IsPrimitive() || unit->IsPackage()) return 0;
    // Under a configuration each instance may be bound to a unit of its own.
    if (_config_scope || unit->IsConfiguration()) return 1;
    if (UniquifiesEveryInstance(unit) || HasDefparamsFor(parent, instance)) return 1;
    VeriModule *base = BaseOf(unit);
    char *texts[] = {DefparamsBelow(parent, instance), BindsFor(parent, instance, base, nullptr),
                     InterfaceActualsText(parent, instance, base), UpwardNamesText(parent, instance, base)};
    unsigned any = 0;
    for (char *text : texts) {
        if (text) any = 1;
        Strings::free(text);
    }
    return any;
}

const char *VeriStaticElaborator::OriginalUnitName(const VeriModuleItem *instantiation) const
{
    for (unsigned i = 0; _repointed && i < _repointed->Size(); i++) {
        const Repointed *record = static_cast<const Repointed *>(_repointed->At(i));
        if (record->instantiation == instantiation && record->name) return record->name->GetName();
    }
    return nullptr;
}

const char *VeriStaticElaborator::NameBlackBoxInstance(VeriModuleItem *item, const char *unit_name, VeriLibrary *library)
{
    if (!item || item->GetClassId() != ID_VeriModuleInstantiation || !unit_name) return nullptr;
    if (OriginalUnitName(item)) return nullptr;
    VeriModuleInstantiation *instantiation = static_cast<VeriModuleInstantiation *>(item);
    if (!_uniq_counters) _uniq_counters = new Map(STRING_HASH, 4);
    const unsigned next = (unsigned)(uintptr_t)_uniq_counters->GetValue(unit_name);
    unsigned k = next ? next : 1;
    char *candidate = nullptr;
    // Not the name of another unknown unit, nor of a unit the library holds (the instance
    // would name that unit instead).
    for (;; k++) {
        char *number = Strings::itoa((int)k);
        candidate = Strings::concat(unit_name, "_uniq_", number);
        Strings::free(number);
        if (!_unknown_units->Get(candidate) && !(library && library->GetModule(candidate, 1, 1)) && !IsElaboratorCopy(candidate)) break;
        Strings::free(candidate);
    }
    if (MapItem *counter = _uniq_counters->GetItem(unit_name)) _uniq_counters->Insert(counter->Key(), (void *)(uintptr_t)(k + 1), 1);
    else _uniq_counters->Insert(Strings::dup(unit_name), (void *)(uintptr_t)(k + 1));
    VeriIdRef *name = new VeriIdRef(candidate);
    name->SetLinefile(instantiation->GetModuleName() ? instantiation->GetModuleName()->GetLinefile() : instantiation->GetLinefile());
    Repointed *record = new Repointed{instantiation, instantiation->SwapModuleName(name), nullptr};
    if (!_repointed) _repointed = new Array(16);
    _repointed->InsertLast(record);
    return record->name ? record->name->GetName() : unit_name;
}

// ---- Value sets ----

VeriModule *VeriStaticElaborator::UnitForValues(VeriModule *base, VeriModule *unit, Array *values, Array *listed,
                                                const VeriTreeNode *at, unsigned needs_default, const char *below,
                                                const char *suffix)
{
    VeriModule *pristine = Pristine(base);
    const Array *params = pristine->GetParameters();
    Array *images = new Array(values->Size());
    for (unsigned i = 0; i < values->Size(); i++) images->InsertLast(nullptr);
    unsigned entries = 0;
    for (unsigned i = 0; params && i < params->Size(); i++) {
        const char *image_in = static_cast<const char *>(listed->At(i));
        if (!image_in) continue;
        if (static_cast<const VeriIdDef *>(params->At(i))->IsTypeParam()) images->Insert(i, Strings::dup(image_in));
        entries++;
    }
    const unsigned uniquify_all = UniquifiesEveryInstance(base);
    if (!uniquify_all && !entries && !needs_default && !below) {
        // The unit's own values: the unit itself (a copy keeps its values).
        DeleteValues(values);
        DeleteImages(images);
        return unit;
    }
    // The sets of the base unit whose values print alike, found by their key.
    if (!_value_sets) _value_sets = new Map(STRING_HASH, 16);
    char *key = ValueKey(base, values, images);
    if (below) {
        char *longer = Strings::concat(key, "|below|", below);
        Strings::free(key);
        key = longer;
    }
    // One hash serves the look-up and the entry of a new key.
    const unsigned hash = StringKeyHash(key);
    const MapItem *known = _value_sets->GetItemWithHash(key, hash);
    Array *sets = known ? static_cast<Array *>(known->Value()) : nullptr;
    if (!sets) {
        sets = new Array(1);
        _value_sets->InsertAbsent(key, sets, hash);
    } else {
        Strings::free(key);
    }
    // Distinct values never share a copy; equal ones do.
    for (unsigned i = 0; !uniquify_all && i < sets->Size(); i++) {
        const ValueSet *set = static_cast<const ValueSet *>(sets->At(i));
        if (!SameValues(set, values, images)) continue;
        DeleteValues(values);
        DeleteImages(images);
        return set->unit;
    }
    // The name of a new copy: the parameters given a value other than their default, in
    // declaration order.
    static RuntimeInt create_non_escaped_names("veri_create_non_escaped_names");
    const unsigned plain = create_non_escaped_names.Get() ? 1 : 0;
    KeyText built;
    built.Append(base->Name());
    for (unsigned i = 0, written = 0; params && i < params->Size(); i++) {
        const char *image_in = static_cast<const char *>(listed->At(i));
        if (!image_in) continue;
        const VeriIdDef *param = static_cast<const VeriIdDef *>(params->At(i));
        char *image = Strings::dup(image_in);
        for (char *p = image; *p; p++) {
            if (plain ? !((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9')) : (*p == ' ' || *p == '\n'))
                *p = '_';
        }
        built.Append(plain ? "_" : written ? "," : "(");
        built.Append(param->Name());
        built.Append(plain ? "_" : "=");
        built.Append(image);
        Strings::free(image);
        written++;
    }
    if (entries && !plain) built.Append(")");
    if (suffix) built.Append(suffix);
    char *name = built.Take();
    if (uniquify_all) {
        if (!_uniq_counters) _uniq_counters = new Map(STRING_HASH, 4);
        const char *key = base->Name() ? base->Name() : "";
        const unsigned next = (unsigned)(uintptr_t)_uniq_counters->GetValue(key);
        unsigned k = next ? next : 1;
        char *candidate = nullptr;
        VeriLibrary *library = base->GetLibrary();
        for (;; k++) {
            char *number = Strings::itoa((int)k);
            candidate = Strings::concat(key, "_uniq_", number);
            Strings::free(number);
            if (!(library && library->GetModule(candidate, 1, 1)) && !IsElaboratorCopy(candidate)) break;
            Strings::free(candidate);
        }
        if (MapItem *item = _uniq_counters->GetItem(key)) _uniq_counters->Insert(item->Key(), (void *)(uintptr_t)(k + 1), 1);
        else _uniq_counters->Insert(Strings::dup(key), (void *)(uintptr_t)(k + 1));
        Strings::free(name);
        name = candidate;
    } else if (below) {
        // The instance's own copy: the name of its values, else that name numbered as a
        // further class of instances sharing it, the first class keeping the name ("m_2",
        // "m(P=3)_2").
        char *free_name = FreeCopyName(base, name, 2);
        if (free_name) {
            Strings::free(name);
            name = free_name;
        }
    } else if (!entries) {
        Strings::free(name);
        name = Strings::concat(base->Name() ? base->Name() : "", "_default");
    }
    VeriModule *copy = MakeCopy(base, name, values, at);
    Strings::free(name);
    if (!copy) {
        DeleteValues(values);
        DeleteImages(images);
        return unit;
    }
    if (!entries && !uniquify_all && !below) {
        if (!_default_units) _default_units = new Set(POINTER_HASH, 4);
        _default_units->Insert(base);
    }
    sets->InsertLast(new ValueSet{values, images, copy});
    return copy;
}

// The values of every overridable parameter of the pristine unit under the actuals; listed
// gets, per parameter, the image of a given value that differs from what its default gives
// (owned strings), else null. Null after an error.
namespace {

// Whether an expression reads a parameter of that name through that instance (`u.P`).
class ReadsThroughInstance : public VeriVisitor {
public:
    ReadsThroughInstance(const VeriIdDef *instance, const char *name) : _instance(instance), _name(name) {}
    unsigned found = 0;
    void VisitSelectedName(VeriSelectedName &node) override
    {
        const VeriExpression *prefix = node.GetPrefix();
        // The prefix is bound to the instance, or not bound and named like it.
        const VeriIdDef *id = prefix && prefix->GetClassId() == ID_VeriIdRef ? prefix->GetId() : nullptr;
        if (prefix && prefix->GetClassId() == ID_VeriIdRef && (id ? id == _instance : Strings::equal(prefix->GetName(), _instance->Name())) &&
            Strings::equal(node.GetSuffix(), _name))
            found = 1;
        if (!found) VeriVisitor::VisitSelectedName(node);
    }

private:
    const VeriIdDef *_instance;
    const char *_name;
};

// The parameters a value reads through instances (`v.P`): the instance identifier (null when
// the prefix is not bound) or the prefix's name, and the parameter's name.
class InstanceParameterReads : public VeriVisitor {
public:
    Array reads{4};  // pairs: identifier or name text, parameter name
    Array bound{4};  // per pair: 1 when the first is an identifier
    void VisitSelectedName(VeriSelectedName &node) override
    {
        const VeriExpression *prefix = node.GetPrefix();
        if (prefix && prefix->GetClassId() == ID_VeriIdRef && node.GetSuffix()) {
            const VeriIdDef *id = prefix->GetId();
            reads.InsertLast(id ? (void *)id : (void *)prefix->GetName());
            reads.InsertLast((void *)node.GetSuffix());
            bound.InsertLast((void *)(uintptr_t)(id ? 1 : 0));
        }
        VeriVisitor::VisitSelectedName(node);
    }
};

// Whether an expression holds a dotted name (`u.P`): only such a name reads through an instance.
class HoldsSelectedName : public VeriVisitor {
public:
    unsigned found = 0;
    void VisitSelectedName(VeriSelectedName &) override { found = 1; }
};

// The value an instance's override list gives the parameter named (named or by position), or null.
const VeriExpression *ListedValue(const VeriIdDef *instance, const char *name)
{
    const VeriModuleItem *item = instance && instance->IsInst() ? instance->GetModuleInstantiation() : nullptr;
    const Array *list = item ? item->GetParameterValues() : nullptr;
    if (!list || !name || item->GetClassId() != ID_VeriModuleInstantiation) return nullptr;
    const VeriModule *unit = static_cast<const VeriModuleInstantiation *>(item)->GetInstantiatedUnit();
    const Array *params = unit ? unit->GetParameters() : nullptr;
    for (unsigned i = 0; i < list->Size(); i++) {
        const VeriExpression *element = static_cast<const VeriExpression *>(list->At(i));
        if (!element) continue;
        const char *formal = element->GetClassId() == ID_VeriPortConnect ? element->GetNamedFormal() : nullptr;
        if (formal) {
            if (Strings::equal(formal, name)) return element->GetConnection();
            continue;
        }
        const VeriIdDef *param = params && i < params->Size() ? static_cast<const VeriIdDef *>(params->At(i)) : nullptr;
        if (param && Strings::equal(param->Name(), name)) return element;
    }
    return nullptr;
}

// Whether the value, followed through the override lists of the instances it reads (u's value
// reads `v.P`, v's list gives P a value reading `u.P`), reads the instance's parameter of the
// name: the values then come back to themselves, however long the way.
// The values met on the way go to seen.
bool ComesBackThroughLists(const VeriExpression *value, const VeriIdDef *instance, const char *name, Set &seen)
{
    if (!value || !instance || !name) return false;
    Array pending(4);
    pending.InsertLast(const_cast<VeriExpression *>(value));
    while (pending.Size()) {
        VeriExpression *next = static_cast<VeriExpression *>(pending.RemoveLast());
        if (!next || seen.Get(next)) continue;
        seen.Insert(next);
        InstanceParameterReads walk;
        next->Accept(walk);
        for (unsigned i = 0; i + 1 < walk.reads.Size(); i += 2) {
            const bool bound = walk.bound.At(i / 2) != nullptr;
            const char *param = static_cast<const char *>(walk.reads.At(i + 1));
            const VeriIdDef *id = bound ? static_cast<const VeriIdDef *>(walk.reads.At(i)) : nullptr;
            const bool same = bound ? id == instance : Strings::equal(static_cast<const char *>(walk.reads.At(i)), instance->Name());
            if (same && Strings::equal(param, name)) return true;
            if (const VeriExpression *further = ListedValue(id, param)) pending.InsertLast(const_cast<VeriExpression *>(further));
        }
    }
    return false;
}

} // namespace

static Array *EvaluateValueSet(VeriModule *pristine, const Array *actuals, Array *listed, const VeriTreeNode *at,
                               const VeriIdDef *instance = nullptr)
{
    const Array *params = pristine->GetParameters();
    const unsigned count = params ? params->Size() : 0;
    Map *saved_values = VeriParamValueTable::GetLocalValues();
    Map *saved_constraints = VeriParamValueTable::GetLocalConstraints();
    VeriParamValueTable::Clear(0);
    Array *values = new Array(count ? count : 1);
    for (unsigned i = 0; i < count; i++) {
        values->InsertLast(nullptr);
        listed->InsertLast(nullptr);
    }
    const unsigned errors_before = MessagePrinter::ErrorCount();
    Array given_types(2);  // the types registered for given type parameters (owned)
    Array given_by_param(count ? count : 1);  // per parameter: its given type among them
    for (unsigned i = 0; i < count; i++) given_by_param.InsertLast(nullptr);
    static RuntimeInt max_array_size("veri_max_array_size");
    int limit = max_array_size.Get();
    if (limit < 0 || limit > 31) limit = 31;
    // Given values first: the defaults that follow see them.
    for (unsigned i = 0; i < count; i++) {
        VeriIdDef *param = static_cast<VeriIdDef *>(params->At(i));
        const VeriExpression *actual = static_cast<const VeriExpression *>(actuals->At(i));
        if (!param || !actual) continue;
        if (param->IsTypeParam()) {
            if (!actual->IsDataType() && !actual->GetId()) {
                actual->Error("actual for type parameter '%s' should be a data type", param->Name() ? param->Name() : "");
                continue;
            }
            if (!s_type_operands_warned) s_type_operands_warned = new Set(POINTER_HASH, 4);
            if (!CheckTypeOperand(actual, s_type_operands_warned)) continue;
            // The parameters declared with this type see the given one; whether it differs
            // from the default is judged once every value is known.
            if (VeriConstraint *given = actual->EvaluateTypeInNewFrame(nullptr, nullptr, nullptr)) {
                VeriParamValueTable::Register(param, nullptr, given, 0);
                given_types.InsertLast(given);
                given_by_param.Insert(i, given);
            }
            continue;
        }
        const VeriIdDef *named = actual->GetId();
        if (actual->IsDataType() || (named && (named->IsTypeParam() || named->GetClassId() == ID_VeriTypeId || named->IsClassOrInterfaceType()))) {
            actual->Error("value for parameter '%s' is not constant", param->Name() ? param->Name() : " ");
            continue;
        }
        // A pattern is counted against the parameter's type by its evaluation first.
        const bool pattern = actual->IsAssignmentPattern() || actual->IsMultiAssignmentPattern();
        const unsigned long attempts = MessagePrinter::EmitAttempts();
        const int64_t width = pattern ? 0 : actual->SizeSign(nullptr, nullptr);
        // The width serves the evaluation too when working it out said nothing (asked again,
        // it would say nothing again).
        const bool width_known = !pattern && MessagePrinter::EmitAttempts() == attempts;
        const uint64_t magnitude = width < 0 ? (uint64_t)(-width) : (uint64_t)width;
        if (magnitude > ((uint64_t)1 << limit)) {
            actual->Error("expression size is larger than 2**%d bits", limit);
            continue;
        }
        // A value read through the instance it is given to (`defparam u.P = u.P + 1;`) comes
        // back to itself (a literal reads nothing).
        const bool literal = actual->IsConst();
        // Nor does a plain name or anything else without a dotted name.
        HoldsSelectedName dotted;
        if (!literal && actual->GetClassId() != ID_VeriIdRef) const_cast<VeriExpression *>(actual)->Accept(dotted);
        const bool walked = dotted.found;
        ReadsThroughInstance self(instance, param->Name());
        if (walked && instance && param->Name()) const_cast<VeriExpression *>(actual)->Accept(self);
        Set way(POINTER_HASH, 8);
        if (walked && (self.found || ComesBackThroughLists(actual, instance, param->Name(), way))) {
            bool reported = false;
            SetIterator it;
            for (it.First(&way); !reported && it.Item(); it.Next()) reported = s_cyclic_values && s_cyclic_values->Get(it.Item()->Key());
            if (!reported) {
                actual->Error("value of '%s' refers to itself; value is ignored", param->Name());
                if (!s_cyclic_values) s_cyclic_values = new Set(POINTER_HASH, 4);
                s_cyclic_values->Insert(const_cast<VeriExpression *>(actual));
            }
            continue;
        }
        if (!literal && VeriStaticElaborator::ReadsInstanceParameter(actual))
            actual->Warning("value of parameter '%s' cannot contain a hierarchical identifier", param->Name() ? param->Name() : " ");
        const unsigned errors_here = MessagePrinter::ErrorCount();
        VeriBaseValue *value = EvaluateFor(actual, param, width_known ? &width : nullptr);
        if (!value) {
            if (MessagePrinter::ErrorCount() == errors_here)
                actual->Error("value for parameter '%s' is not constant", param->Name() ? param->Name() : " ");
            continue;
        }
        values->Insert(i, value);
        VeriParamValueTable::Register(param, value, nullptr, 0);
    }
    // The other parameters from their defaults.
    Array own_values(count ? count : 1);
    Array defaults(count ? count : 1);
    for (unsigned i = 0; i < count; i++) {
        VeriIdDef *param = static_cast<VeriIdDef *>(params->At(i));
        if (param && !param->IsTypeParam() && !values->At(i)) defaults.InsertLast(param);
    }
    // A long chain of defaults each naming the next is evaluated from its far end.
    eval_util::DependencyOrder(&defaults);
    for (unsigned i = 0; i < defaults.Size() && MessagePrinter::ErrorCount() == errors_before; i++) {
        VeriIdDef *param = static_cast<VeriIdDef *>(defaults.At(i));
        if (!param->GetInitialValue()) {
            param->Error("parameter '%s' has no actual or default value", param->Name() ? param->Name() : "");
            break;
        }
        VeriIdRef ref(param);
        ref.SetLinefile(param->GetLinefile());
        const int size = ClampSize(param->StaticSizeSign(nullptr, nullptr));
        VeriBaseValue *value = ref.FitValueToId(ref.StaticEvaluateSized(size, nullptr, nullptr, 0), param, size, nullptr);
        if (!value) continue;
        own_values.InsertLast(value);
        VeriParamValueTable::Register(param, value, nullptr, 0);
    }
    // A given value enters the name unless its default, under the other values, gives it too.
    // The default stands for nothing here: evaluated quietly, as under other values it need
    // not fit (an array parameter's pattern for a size another parameter sets).
    for (unsigned i = 0; i < count && MessagePrinter::ErrorCount() == errors_before; i++) {
        VeriIdDef *param = static_cast<VeriIdDef *>(params->At(i));
        if (param && param->IsTypeParam() && actuals->At(i)) {
            ListTypeValue(values, i, static_cast<const VeriExpression *>(actuals->At(i)), param,
                          static_cast<VeriConstraint *>(given_by_param.At(i)), &given_types, listed);
            continue;
        }
        const VeriBaseValue *given = static_cast<const VeriBaseValue *>(values->At(i));
        if (!param || !given) continue;
        // A literal default is the same for every instance: evaluated once.
        if (HasLiteralDefault(param)) {
            if (!s_literal_defaults) s_literal_defaults = new Map(POINTER_HASH, 8);
            MapItem *known = s_literal_defaults->GetItem(param);
            if (!known) {
                MessagePrinter::BeginSuppression();
                s_literal_defaults->Insert(param, EvaluateFor(param->GetInitialValue(), param));
                MessagePrinter::EndSuppression();
                known = s_literal_defaults->GetItem(param);
            }
            const VeriBaseValue *def = static_cast<const VeriBaseValue *>(known->Value());
            if (!def || !def->IsEqual(given, 0)) listed->Insert(i, ValueImage(given, at));
            continue;
        }
        MessagePrinter::BeginSuppression();
        VeriBaseValue *def = EvaluateFor(param->GetInitialValue(), param);
        MessagePrinter::EndSuppression();
        if (!def || !def->IsEqual(given, 0)) listed->Insert(i, ValueImage(given, at));
        delete def;
    }
    for (unsigned i = 0; i < own_values.Size(); i++) delete static_cast<VeriBaseValue *>(own_values.At(i));
    VeriParamValueTable::Restore(saved_values, saved_constraints);
    for (unsigned i = 0; i < given_types.Size(); i++) delete static_cast<VeriConstraint *>(given_types.At(i));
    if (MessagePrinter::ErrorCount() != errors_before) {
        DeleteValues(values);
        for (unsigned i = 0; i < listed->Size(); i++) Strings::free(static_cast<char *>(listed->At(i)));
        listed->Reset();
        return nullptr;
    }
    return values;
}

VeriModule *VeriStaticElaborator::UnitForInstance(VeriPseudoTreeNode *parent, VeriIdDef *instance, VeriModuleItem *instantiation,
                                                  VeriModule *unit)
{
    if (!unit || unit->IsPrimitive() || unit->IsPackage() || !instantiation) return unit;
    if (parent && parent->GetUnit()) KeepPristine(parent->GetUnit());
    const Array *list = instantiation->GetParameterValues();
    VeriModule *base = BaseOf(unit);
    const unsigned uniquify_all = UniquifiesEveryInstance(base);
    char *below = DefparamsBelow(parent, instance);
    // Directives binding into this instance alone give it a copy of its own as well.
    Array bound(2);
    if (char *binds = BindsFor(parent, instance, base, &bound)) {
        char *longer = Strings::concat(below ? below : "", "|", binds);
        Strings::free(below);
        Strings::free(binds);
        below = longer;
    }
    const unsigned defparams = HasDefparamsFor(parent, instance) || below;
    // With defparams the instance's values are made again from its own list.
    if (defparams && !list) list = OriginalParamValues(instantiation);
    const bool given = list && list->Size();
    const bool is_copy = base != unit && !defparams;
    // A copy already stands for its values (a list kept by veri_preserve_parameter_override_list
    // names them again).
    static RuntimeInt preserve_parameter_override_list("veri_preserve_parameter_override_list");
    if (is_copy && (!given || preserve_parameter_override_list.Get())) return unit;
    if (defparams) {
        const Array *instances = instantiation->GetInstances();
        if (instances && instances->Size() > 1) {
            instance->Error("%s is not yet supported for synthesis", "a defparam into one instance of an instantiation of several");
            Strings::free(below);
            return unit;
        }
    }
    // Instances bound to differently parameterised interfaces get copies of their own.
    bool retype = false;
    const bool interfaces = !is_copy && MayBindInterfaces(base);
    if (char *bound = interfaces ? InterfaceActualsText(parent, instance, base) : nullptr) {
        retype = true;
        // The instances of one instantiation share its unit: they must be bound alike.
        const Array *instances = instantiation->GetInstances();
        for (unsigned i = 0; instances && i < instances->Size(); i++) {
            const VeriIdDef *other = static_cast<const VeriIdDef *>(instances->At(i));
            if (!other || other == instance) continue;
            char *text = InterfaceActualsText(parent, other, base);
            const bool same = Strings::equal(text, bound);
            Strings::free(text);
            if (same) continue;
            instance->Error("%s is not yet supported for synthesis",
                            "an instance bound to a parameterised interface among several of one instantiation");
            Strings::free(bound);
            Strings::free(below);
            return unit;
        }
        char *longer = Strings::concat(below ? below : "", bound);
        Strings::free(below);
        Strings::free(bound);
        below = longer;
    }
    // Instances whose generic interface ports are bound to other interfaces or modports get
    // copies of their own, named after them, whose ports name what they are bound to.
    char *generic = interfaces ? GenericInterfaceNames(parent, instance, base) : nullptr;
    if (generic) {
        const Array *instances = instantiation->GetInstances();
        for (unsigned i = 0; instances && i < instances->Size(); i++) {
            const VeriIdDef *other = static_cast<const VeriIdDef *>(instances->At(i));
            if (!other || other == instance) continue;
            char *names = GenericInterfaceNames(parent, other, base);
            const bool same = Strings::equal(names, generic);
            Strings::free(names);
            if (same) continue;
            instance->Error("%s is not yet supported for synthesis",
                            "an instantiation whose instances bind generic interface ports differently");
            Strings::free(generic);
            Strings::free(below);
            return unit;
        }
        char *longer = Strings::concat(below ? below : "", "|generic|", generic);
        Strings::free(below);
        below = longer;
    }
    // Instances whose upward names by unit name reach differently named copies get copies of
    // their own.
    if (char *upward = is_copy ? nullptr : UpwardNamesText(parent, instance, base)) {
        char *longer = Strings::concat(below ? below : "", "|up|", upward);
        Strings::free(below);
        Strings::free(upward);
        below = longer;
    }
    const bool needs_default = parent && !is_copy && HoldsGenerateConstructs(base);
    bool missing_default = false;
    const Array *own_params = base->GetParameters();
    for (unsigned i = 0; !is_copy && own_params && i < own_params->Size(); i++) {
        const VeriIdDef *param = static_cast<const VeriIdDef *>(own_params->At(i));
        if (param && !param->IsTypeParam() && !param->GetInitialValue()) missing_default = true;
    }
    // A unit reading $port_connected answers per instance even without a generate construct.
    const bool asks_ports = !is_copy && (InstanceQueriesOf(base) & 4);
    // Each instance of a unit holding black boxes names them apart: a unit of its own each.
    static RuntimeInt uniquify_all_blackbox_instances("veri_uniquify_all_blackbox_instances");
    if (!is_copy && parent && uniquify_all_blackbox_instances.Get() && HoldsBlackBoxes(base)) {
        char number[32];
        snprintf(number, sizeof number, "|black boxes|%p", static_cast<const void *>(instance));
        char *longer = Strings::concat(below ? below : "", number);
        Strings::free(below);
        below = longer;
    }
    // Under a configuration whose rules reach below the instance, each binding of them gets
    // its own unit.
    if (char *configured = is_copy ? nullptr : ConfigScopeText(base)) {
        char *longer = Strings::concat(below ? below : "", configured);
        Strings::free(below);
        Strings::free(configured);
        below = longer;
    }
    const bool config_values = !is_copy && HasConfigValues();
    if (!given && !config_values && !needs_default && !uniquify_all && !missing_default && !defparams && !below && !asks_ports)
        return unit;
    if (uniquify_all && !given && !needs_default && !parent && !defparams) return unit;
    KeepPristine(base);
    VeriModule *pristine = Pristine(base);
    Array actuals(4);
    ApplyOverrideList(pristine, given ? list : nullptr, instance, &actuals);
    if (config_values) ApplyConfigValues(pristine, &actuals);
    if (defparams) ApplyDefparamsFor(parent, instance, pristine, &actuals);
    Array listed(4);
    s_typedef_home = {parent ? parent->GetUnit() : nullptr, instantiation, pristine};
    Array *values = EvaluateValueSet(pristine, &actuals, &listed, instantiation, instance);
    s_typedef_home = {nullptr, nullptr, nullptr};
    if (!values) {
        Strings::free(generic);
        Strings::free(below);
        return unit;
    }
    // Instances that differ in the parameters given to a unit reading $param_given do not share.
    if (char *given_text = GivenText(pristine, &actuals)) {
        char *longer = Strings::concat(below ? below : "", given_text);
        Strings::free(below);
        Strings::free(given_text);
        below = longer;
    }
    // Likewise for the ports connected to a unit reading $port_connected.
    Array connected(2);
    const VeriModule *owner = parent ? parent->GetUnit() : nullptr;
    if (char *connected_text = ConnectedText(pristine, instance, owner ? owner->LocalScope() : nullptr, &connected)) {
        char *longer = Strings::concat(below ? below : "", connected_text);
        Strings::free(below);
        Strings::free(connected_text);
        below = longer;
    }
    // Values back at the defaults stand for the unit as analysed, not for an earlier copy.
    VeriModule *target =
        UnitForValues(base, defparams ? base : unit, values, &listed, instantiation, needs_default ? 1 : 0, below, generic);
    Strings::free(below);
    if (target != base && IsStaticElabCopy(target) && ReadsParamGiven(pristine)) RecordGivenParameters(target, &actuals);
    if (target != base && IsStaticElabCopy(target)) RecordConnectedPorts(target, &connected);
    if (retype && target != base) RetypeInterfacePorts(parent, instance, target);
    if (generic && target != base) RetypeGenericInterfacePorts(parent, instance, target);
    Strings::free(generic);
    for (unsigned i = 0; target != base && i < bound.Size(); i++) InsertBound(target, static_cast<const VeriModuleItem *>(bound.At(i)));
    for (unsigned i = 0; i < listed.Size(); i++) Strings::free(static_cast<char *>(listed.At(i)));
    Repoint(instantiation, target);
    return target;
}

VeriModule *VeriStaticElaborator::UnitForArrayPorts(VeriIdDef *instance, const char *element, VeriModuleItem *instantiation,
                                                    VeriModule *unit)
{
    if (!unit || unit->IsPrimitive() || unit->IsPackage() || !instantiation) return unit;
    const Array *list = instantiation->GetParameterValues();
    char *parent_path = _current_node ? PathOf(_current_node) : nullptr;
    char *path = element ? (parent_path ? Strings::concat(parent_path, ".", element) : Strings::dup(element)) : nullptr;
    Strings::free(parent_path);
    const bool defparams = path && _defparams && _defparams->GetValue(path);
    if ((!list || !list->Size()) && !defparams) {
        Strings::free(path);
        return unit;
    }
    // After an error no copy is made (the run fails): the array stays whole, with no
    // second message against widths its list would change.
    if (MessagePrinter::ErrorCount()) {
        Strings::free(path);
        return nullptr;
    }
    VeriModule *base = BaseOf(unit);
    KeepPristine(base);
    VeriModule *pristine = Pristine(base);
    Array actuals(4);
    ApplyOverrideList(pristine, list, instance, &actuals);
    if (defparams) ApplyDefparams(path, pristine, &actuals, 0);
    Strings::free(path);
    if (MessagePrinter::ErrorCount()) return nullptr;
    Array listed(4);
    Array *values = EvaluateValueSet(pristine, &actuals, &listed, instantiation);
    if (!values) return nullptr;
    // The same value set the elements' own instances reach later: they share this unit.
    VeriModule *target = UnitForValues(base, unit, values, &listed, instantiation, 0);
    for (unsigned i = 0; i < listed.Size(); i++) Strings::free(static_cast<char *>(listed.At(i)));
    return target;
}

VeriModule *VeriStaticElaborator::UnitForTop(VeriModule *top)
{
    // Under veri_copy_top_before_static_elab the top is elaborated in a copy of its own.
    const unsigned copy_top = top && !top->IsPackage() && !_unit_below_vhdl &&
                              RuntimeVariables::GetInt("veri_copy_top_before_static_elab");
    const unsigned defparams = top && top->Name() && _defparams && _defparams->GetValue(top->Name());
    if (!top || ((!_top_param_overrides || !_top_param_overrides->Size()) && !copy_top && !defparams)) return top;
    const Array *params = top->GetParameters();
    Array actuals(4);
    unsigned any = 0;
    for (unsigned i = 0; params && i < params->Size(); i++) {
        const VeriIdDef *param = static_cast<const VeriIdDef *>(params->At(i));
        VeriExpression *value = param && param->Name() && _top_param_overrides
                                    ? static_cast<VeriExpression *>(_top_param_overrides->GetValue(param->Name()))
                                    : nullptr;
        actuals.InsertLast(value);
        if (value) any = 1;
    }
    // Defparams of the top's parameters, below its -G values.
    if (top->Name() && ApplyDefparams(top->Name(), top, &actuals, 1)) any = 1;
    if (!any && !copy_top) return top;
    KeepPristine(top);
    Array listed(4);
    Array *values = EvaluateValueSet(Pristine(top), &actuals, &listed, top);
    if (!values) return top;
    unsigned entries = 0;
    for (unsigned i = 0; i < listed.Size(); i++)
        if (listed.At(i)) entries++;
    VeriModule *target = top;
    if (entries && RuntimeVariables::GetInt("veri_do_not_copy_top_level_module_for_param_change")) {
        // The top is elaborated in place with the values.
        for (unsigned i = 0; params && i < params->Size() && i < values->Size(); i++) {
            const VeriBaseValue *value = static_cast<const VeriBaseValue *>(values->At(i));
            VeriIdDef *param = static_cast<VeriIdDef *>(params->At(i));
            VeriExpression *literal = value && param ? WithPackage(value->CreateExpression(param), top) : nullptr;
            if (literal) param->SetInitialValue(literal);
        }
        DeleteValues(values);
    } else {
        char *given_text = GivenText(Pristine(top), &actuals);
        target = UnitForValues(top, top, values, &listed, top, copy_top, given_text);
        Strings::free(given_text);
        if (target != top && ReadsParamGiven(Pristine(top))) RecordGivenParameters(target, &actuals);
    }
    for (unsigned i = 0; i < listed.Size(); i++) Strings::free(static_cast<char *>(listed.At(i)));
    return target;
}

void VeriStaticElaborator::GetDesignUnits(Array *out) const
{
    if (!out) return;
    // Room for every copy up front: the set does not grow step by step in a design of many.
    Set seen(POINTER_HASH, 16 + (_copies ? _copies->Size() : 0));
    Array pending(16);
    for (unsigned i = 0; _top_nodes && i < _top_nodes->Size(); i++) {
        VeriModule *unit = static_cast<const VeriPseudoTreeNode *>(_top_nodes->At(i))->GetUnit();
        if (unit && seen.Insert(unit)) out->InsertLast(unit);
    }
    // Depth first without recursion, children in order.
    for (unsigned i = _top_nodes ? _top_nodes->Size() : 0; i-- > 0;) pending.InsertLast(_top_nodes->At(i));
    while (pending.Size()) {
        const VeriPseudoTreeNode *node = static_cast<const VeriPseudoTreeNode *>(pending.RemoveLast());
        VeriModule *unit = node->GetUnit();
        if (unit && seen.Insert(unit)) out->InsertLast(unit);
        for (unsigned i = node->ChildCount(); i-- > 0;) pending.InsertLast(node->GetChild(i));
    }
}

VeriModule *VeriStaticElaborator::TakeUnitAsWritten(const VeriModule *unit)
{
    VeriModule *copy = unit && _as_written ? static_cast<VeriModule *>(_as_written->GetValue(unit)) : nullptr;
    if (copy) _as_written->Remove(unit);
    return copy;
}

void VeriStaticElaborator::GetCopiesOnlyBelow(const Set &root_paths, const Set *as_written, Array *out, Array *bases) const
{
    if (!out || !root_paths.Size() || !_top_nodes) return;
    // The Verilog nodes, parents before children, without recursion.
    Array nodes(16), pending(16);
    for (unsigned i = _top_nodes->Size(); i-- > 0;) pending.InsertLast(_top_nodes->At(i));
    while (pending.Size()) {
        const VeriPseudoTreeNode *node = static_cast<const VeriPseudoTreeNode *>(pending.RemoveLast());
        if (!node->IsVhdlNode() && node->GetUnit()) nodes.InsertLast(const_cast<VeriPseudoTreeNode *>(node));
        for (unsigned i = node->ChildCount(); i-- > 0;) pending.InsertLast(node->GetChild(i));
    }
    // The roots: nodes below VHDL nodes, by their paths (a rebuilt tree has other nodes).
    Set roots(POINTER_HASH, 8);
    for (unsigned i = 0; i < nodes.Size(); i++) {
        const VeriPseudoTreeNode *node = static_cast<const VeriPseudoTreeNode *>(nodes.At(i));
        if (!node->GetParent() || !node->GetParent()->IsVhdlNode()) continue;
        char *path = node->GetHierarchicalPath();
        if (path && root_paths.Get(path)) roots.Insert(node);
        Strings::free(path);
    }
    // A node is made anew when it is a root, its parent is, or its parent's unit is printed as
    // written, while its unit is a copy left out; a copy that any other node holds stays, and
    // its children are then not made anew.
    // Starting from every copy, the set only shrinks until it holds.
    Set left(POINTER_HASH, 16);
    for (unsigned i = 0; i < nodes.Size(); i++) {
        VeriModule *unit = static_cast<const VeriPseudoTreeNode *>(nodes.At(i))->GetUnit();
        if (IsStaticElabCopy(unit)) left.Insert(unit);
    }
    for (unsigned changed = 1; changed && left.Size();) {
        changed = 0;
        Set anew(POINTER_HASH, 16);
        for (unsigned i = 0; i < nodes.Size(); i++) {
            const VeriPseudoTreeNode *node = static_cast<const VeriPseudoTreeNode *>(nodes.At(i));
            const VeriPseudoTreeNode *parent = node->GetParent();
            const VeriModule *above = parent ? parent->GetUnit() : nullptr;
            if (left.Get(node->GetUnit()) &&
                (roots.Get(node) || (parent && anew.Get(parent)) || (above && as_written && as_written->Get(above))))
                anew.Insert(node);
        }
        for (unsigned i = 0; i < nodes.Size(); i++) {
            const VeriPseudoTreeNode *node = static_cast<const VeriPseudoTreeNode *>(nodes.At(i));
            if (!anew.Get(node) && left.Remove(node->GetUnit())) changed = 1;
        }
    }
    Set seen(POINTER_HASH, 16);
    for (unsigned i = 0; i < nodes.Size(); i++) {
        VeriModule *unit = static_cast<const VeriPseudoTreeNode *>(nodes.At(i))->GetUnit();
        if (!left.Get(unit) || !seen.Insert(unit)) continue;
        out->InsertLast(unit);
        VeriModule *base = BaseOf(unit);
        if (bases && base && base != unit && !left.Get(base)) bases->InsertLast(base);
    }
}

// ---- The end of a run ----

void VeriStaticElaborator::FinishCopies(unsigned ok)
{
    if (ok && s_instance_queries) {
        Array units(8);
        GetDesignUnits(&units);
        for (unsigned i = 0; i < units.Size(); i++) {
            VeriModule *unit = static_cast<VeriModule *>(units.At(i));
            // Copies read what the units they were made from read.
            if (!unit || !(InstanceQueriesOf(BaseOf(unit)) & 6)) continue;
            InstanceQueryAnswers answers;
            unit->Accept(answers);
            answers.Apply();
        }
    }
    for (unsigned i = _repointed ? _repointed->Size() : 0; i-- > 0;) {
        Repointed *record = static_cast<Repointed *>(_repointed->At(i));
        if (ok) {
            delete record->name;
            DeleteExpressions(record->values);
        } else {
            delete record->instantiation->SwapModuleName(record->name);
            if (record->values) DeleteExpressions(record->instantiation->SwapParamValues(record->values));
        }
        delete record;
    }
    delete _repointed;
    _repointed = nullptr;
    // Split instantiations: after a failure the one analysed stands again in a unit that stays;
    // else it goes.
    for (unsigned i = _split ? _split->Size() : 0; i-- > 0;) {
        Split *split = static_cast<Split *>(_split->At(i));
        // A single replaced by the elements of its array leaves the unit as it is.
        unsigned whole = 1;
        for (unsigned k = 0; k < split->singles->Size(); k++) whole &= split->singles->At(k) != nullptr;
        if (!ok && whole && !IsStaticElabCopy(split->unit)) {
            Array *items = split->unit->GetItems();
            const unsigned count = split->singles->Size();
            for (unsigned k = 0; items && k + count <= items->Size(); k++) {
                if (items->At(k) != split->singles->At(0)) continue;
                items->Remove(k, count);
                if (k < items->Size()) items->InsertBefore(k, split->original);
                else items->InsertLast(split->original);
                const Array *instances = split->original->GetInstances();
                for (unsigned n = 0; instances && n < instances->Size(); n++)
                    if (VeriIdDef *instance = static_cast<VeriIdDef *>(instances->At(n))) instance->SetInstantiation(split->original);
                for (unsigned n = 0; n < count; n++) delete static_cast<VeriModuleItem *>(split->singles->At(n));
                split->original = nullptr;
                break;
            }
        }
        delete split->original;
        delete split->singles;
        delete split;
    }
    delete _split;
    _split = nullptr;
    // Typedefs made for type values that a copy names stay after a run that succeeded; the
    // others are taken out again (those of copies a failed run deletes go with them).
    for (unsigned i = s_made_typedefs ? s_made_typedefs->Size() : 0; i-- > 0;) {
        MadeTypedef *made = static_cast<MadeTypedef *>(s_made_typedefs->At(i));
        if ((!ok && !IsStaticElabCopy(made->unit)) || (ok && !made->used)) {
            Array *items = made->unit->GetItems();
            for (unsigned k = 0; items && k < items->Size(); k++) {
                if (items->At(k) != made->decl) continue;
                items->Remove(k);
                break;
            }
            if (VeriScope *scope = made->unit->LocalScope()) scope->Undeclare(made->id);
            delete made->decl;
            delete made->id;
        }
        delete made;
    }
    delete s_made_typedefs;
    s_made_typedefs = nullptr;
    delete s_type_operands_warned;
    s_type_operands_warned = nullptr;
    delete s_instance_queries;
    s_instance_queries = nullptr;
    delete s_given_params;
    s_given_params = nullptr;
    delete s_connected_ports;
    s_connected_ports = nullptr;
    delete s_cyclic_values;
    s_cyclic_values = nullptr;
    MapIterator defaults;
    for (defaults.First(s_literal_defaults); MapItem *item = defaults.Item(); defaults.Next())
        delete static_cast<VeriBaseValue *>(const_cast<void *>(item->Value()));
    delete s_literal_defaults;
    s_literal_defaults = nullptr;
    delete s_interface_port_units;
    s_interface_port_units = nullptr;
    delete s_black_box_holders;
    s_black_box_holders = nullptr;
    if (!ok) {
        // A failed run leaves no copy.
        for (unsigned i = _copies ? _copies->Size() : 0; i-- > 0;) {
            VeriModule *copy = static_cast<VeriModule *>(_copies->At(i));
            if (VeriLibrary *library = copy->GetLibrary()) library->RemoveModule(copy);
            else TakeOutOfEnclosingUnit(copy);
            delete copy;
        }
    }
    delete _copies;
    _copies = nullptr;
    delete _copies_by_name;
    _copies_by_name = nullptr;
    delete _copy_origins;
    _copy_origins = nullptr;
    _copies_of_copies = 0;
    _base_asked = nullptr;
    _copy_asked = nullptr;
    MapIterator it;
    for (it.First(_pristine); MapItem *item = it.Item(); it.Next()) delete static_cast<VeriModule *>(item->Value());
    delete _pristine;
    _pristine = nullptr;
    delete _copy_map_sizes;
    _copy_map_sizes = nullptr;
    delete _copy_traits;
    _copy_traits = nullptr;
    for (it.First(_value_sets); MapItem *item = it.Item(); it.Next()) {
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
        Array *sets = static_cast<Array *>(item->Value());
        for (unsigned i = 0; i < sets->Size(); i++) {
            ValueSet *set = static_cast<ValueSet *>(sets->At(i));
            DeleteValues(set->values);
            DeleteImages(set->images);
            delete set;
        }
        delete sets;
    }
    delete _value_sets;
    _value_sets = nullptr;
    delete _given_values;
    _given_values = nullptr;
    for (it.First(_long_names); MapItem *item = it.Item(); it.Next()) {
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
        Strings::free(static_cast<char *>(item->Value()));
    }
    delete _long_names;
    _long_names = nullptr;
    for (it.First(_uniq_counters); MapItem *item = it.Item(); it.Next())
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
    delete _uniq_counters;
    _uniq_counters = nullptr;
    delete _default_units;
    _default_units = nullptr;
    for (it.First(_upward_names); MapItem *item = it.Item(); it.Next()) {
        Array *names = static_cast<Array *>(item->Value());
        for (unsigned i = 0; i < names->Size(); i++) Strings::free(static_cast<char *>(names->At(i)));
        delete names;
    }
    delete _upward_names;
    _upward_names = nullptr;
}

char *VeriVhdlNode::TimeGenericText(int64_t value, const char *timescale)
{
    int64_t factor = 1;
    const char *unit = "ns";
    const char *unit_end = unit + 2;
    if (timescale) {
        const char *p = timescale;
        while (*p == ' ' || *p == '\t') p++;
        int overflow = 0;
        const uint32_t number = (*p >= '0' && *p <= '9') ? Strings::dec_to_uint32(p, &overflow) : 0;
        if (overflow) return nullptr;
        if (number) factor = number;
        while (*p >= '0' && *p <= '9') p++;
        while (*p == ' ' || *p == '\t') p++;
        const char *end = p;
        while (*end && *end != '/') end++;
        while (end > p && (end[-1] == ' ' || end[-1] == '\t')) end--;
        if (end > p) {
            unit = p;
            unit_end = end;
        }
    }
    int64_t product = 0;
    if (__builtin_mul_overflow(value, factor, &product)) return nullptr;
    char number[32];
    snprintf(number, sizeof number, "%lld ", (long long)product);
    const size_t length = Strings::len(number);
    char *text = Strings::allocate(length + (size_t)(unit_end - unit));
    memcpy(text, number, length);
    memcpy(text + length, unit, (size_t)(unit_end - unit));
    text[length + (unit_end - unit)] = 0;
    return text;
}
