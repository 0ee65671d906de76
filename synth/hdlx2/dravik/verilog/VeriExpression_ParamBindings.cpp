// Class parameters bound to the actuals of a class specialisation for one question, so that
// `C#(string)::f(s)` checks its arguments against f's formals with T standing for string and
// `C#(8)::g()` answers g's type with W standing for 8. Each bound parameter has its value
// (for a type parameter also its data type and type token) swapped for the actual, which
// stays owned where it is written; VeriParamBindings puts everything back when it goes.
#include <cstdint>
#include <cstdio>

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriStaticElaborator.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"

namespace {

struct SavedBinding {
    VeriParamId *param;
    VeriParamId::TemporaryBinding previous;
};

// Typedefs of specialisations followed for one question (`typedef a_t b_t; b_t::f`).
constexpr unsigned kMaxTypedefDepth = 32;

unsigned Within(const VeriScope *scope, const VeriScope *outer)
{
    for (; scope; scope = scope->Upper())
        if (scope == outer) return 1;
    return 0;
}

// Whether an expression names something declared inside a class: an actual that does
// (`C#(T)` inside C itself) would make a parameter stand for itself.
class ReachesInto : public VeriVisitor {
public:
    explicit ReachesInto(const VeriScope *scope) : _scope(scope) {}
    void VisitIdRef(VeriIdRef &node) override { Check(node.GetId()); }
    void VisitSelectedName(VeriSelectedName &node) override
    {
        Check(node.GetId());
        VeriVisitor::VisitSelectedName(node);
    }
    void VisitTypeRef(VeriTypeRef &node) override
    {
        Check(node.GetId());
        VeriVisitor::VisitTypeRef(node);
    }
    unsigned _found = 0;

private:
    void Check(const VeriIdDef *id)
    {
        if (id && Within(id->GetDeclaringScope(), _scope)) _found = 1;
    }
    const VeriScope *_scope;
};

unsigned Reaches(const VeriExpression *expression, const VeriScope *scope)
{
    if (!expression) return 0;
    ReachesInto visit(scope);
    visit.TraverseNode(const_cast<VeriExpression *>(expression));
    return visit._found;
}

unsigned ContextReaches(const Array *context, const VeriScope *scope)
{
    for (unsigned i = 0; context && i < context->Size(); i++)
        if (Reaches(static_cast<const VeriExpression *>(context->At(i)), scope)) return 1;
    return 0;
}

unsigned Holds(const Array *list, const void *element)
{
    for (unsigned i = 0; list && i < list->Size(); i++)
        if (list->At(i) == element) return 1;
    return 0;
}

// The class parameter a value of a specialisation's list gives (a named one by its name, else
// the next by position, counted in *position); *value becomes the value itself (null for a
// named entry without one). Null for a name the class has no parameter of.
const VeriIdDef *ParameterOfValue(const Array *params, const VeriScope *scope, VeriExpression **value, unsigned *position)
{
    const char *named = *value ? (*value)->GetNamedFormal() : nullptr;
    if (named) {
        const VeriIdDef *param = scope->FindLocal(named);
        if (!Holds(params, param)) return nullptr;
        *value = (*value)->GetConnection() == *value ? nullptr : (*value)->GetConnection();
        return param;
    }
    const unsigned at = (*position)++;
    return params && at < params->Size() ? static_cast<const VeriIdDef *>(params->At(at)) : nullptr;
}

// The data type a type parameter takes from its actual: a data-type node as written, or a
// temporary reference over a name of a type (kept in the bindings); null for anything else.
VeriDataType *TypeOfActual(VeriExpression *actual, VeriParamBindings &bindings)
{
    if (VeriDataType *data_type = actual->AsDataType()) return data_type;
    const VeriIdDef *id = actual->AsName() ? actual->GetId() : nullptr;
    if (!id || !(id->IsTypeParam() || id->IsClassOrInterfaceType())) return nullptr;
    VeriTypeRef *reference = new VeriTypeRef(static_cast<VeriName *>(actual), 0, nullptr);
    reference->SetLinefile(actual->GetLinefile());
    bindings._type_refs.InsertLast(reference);
    return reference;
}

void Bind(VeriParamId *param, VeriExpression *actual, VeriParamBindings &bindings)
{
    VeriParamId::TemporaryBinding binding = {param->GetInitialValue(), param->GetDataType(), param->GetActualType(),
                                             param->GetType(), 1};
    if (actual && param->IsTypeParam()) {
        VeriDataType *data_type = TypeOfActual(actual, bindings);
        if (!data_type) return;
        binding = {data_type, data_type, nullptr, data_type->GetType(), 1};
    } else if (actual) {
        binding.value = actual;
        binding.actual_type = nullptr;
    }
    SavedBinding *saved = new SavedBinding{param, param->SwapTemporaryBinding(binding)};
    bindings._saved.InsertLast(saved);
}

// Binds the parameters of the class a specialisation names to its actuals; a parameter
// without an actual keeps its default but is bound all the same: the specialisation fixes
// it. An actual (or a context expression) reaching into the class leaves the class unbound.
void BindClass(const VeriIdDef *class_id, const Array *values, VeriParamBindings &bindings, unsigned type_params_only)
{
    const VeriModuleItem *item = class_id ? class_id->GetModuleItem() : nullptr;
    if (!item || !item->IsClass()) return;
    const Array *params = item->GetParameters();
    const VeriScope *scope = item->LocalScope();
    const unsigned count = params ? params->Size() : 0;
    if (!count || !scope) return;
    const unsigned defaults = !values || (values->Size() == 1 && !values->At(0));
    if (defaults && static_cast<const VeriClass *>(item)->IsClassFlag(7)) return;
    Map actuals(POINTER_HASH, count);
    unsigned position = 0;
    for (unsigned i = 0; !defaults && i < values->Size(); i++) {
        VeriExpression *value = static_cast<VeriExpression *>(values->At(i));
        const VeriIdDef *param = ParameterOfValue(params, scope, &value, &position);
        // An open entry (`#(, 16)`) leaves its parameter at the default.
        if (!param || !value || value->IsPortOpen()) continue;
        if (Reaches(value, scope)) {
            // A value of the class's own parameters (`R#(N-1)` inside R) is taken as it is
            // now, before the parameters take the new values; any other stays unbound.
            if (param->IsTypeParam()) return;
            VeriBaseValue *now = value->StaticEvaluateSized(0, nullptr, nullptr, 1);
            VeriExpression *constant = now ? now->CreateExpression(value) : nullptr;
            delete now;
            if (!constant) return;
            constant->SetLinefile(value->GetLinefile());
            bindings._constants.InsertLast(constant);
            value = constant;
        }
        actuals.Insert(param, value);
    }
    if (ContextReaches(bindings._context, scope)) return;
    for (unsigned i = 0; i < count; i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(params->At(i));
        if (!id || !id->IsParam() || id->GetClassId() != ID_VeriParamId) continue;
        if (type_params_only && !id->IsTypeParam()) continue;
        // A type parameter without an actual stands for its default type.
        VeriExpression *actual = static_cast<VeriExpression *>(actuals.GetValue(id));
        if (!actual && id->IsTypeParam()) actual = id->GetInitialValue();
        Bind(static_cast<VeriParamId *>(id), actual, bindings);
    }
}

// A typedef of a specialisation (`typedef C#(8) c8_t; c8_t::f`) binds through its type.
void FollowTypedef(const VeriIdDef *id, VeriParamBindings &bindings, unsigned type_params_only)
{
    if (!id || id->IsParam() || !id->IsTypeParam()) return;
    const VeriDataType *data_type = id->GetDataType();
    if (!data_type || !data_type->IsTypeRef() || bindings._typedef_depth >= kMaxTypedefDepth) return;
    bindings._typedef_depth++;
    data_type->ResolveSpecializationScope(bindings, type_params_only);
    bindings._typedef_depth--;
}

} // namespace

namespace {

// A level with a parameter value list; `#()` (one null entry) is the specialisation with
// every parameter at its default.
unsigned CarriesValues(const VeriExpression *name)
{
    return name->IsScopeName() && static_cast<const VeriName *>(name)->GetParamValues() ? 1 : 0;
}

} // namespace

unsigned VeriParamBindings::Specialises(const VeriExpression *name)
{
    if (!name || !name->IsScopeName()) return 0;
    if (CarriesValues(name)) return 1;
    for (const VeriExpression *prefix = name->GetPrefix(); prefix; prefix = prefix->GetPrefix()) {
        if (CarriesValues(prefix)) return 1;
        // A typedef of a class (of a specialisation, as a rule) counts alike.
        const VeriIdDef *prefix_id = prefix->GetId();
        if (prefix_id && !prefix_id->IsClassOrInterfaceType() && VeriResolve::ClassOfTypedef(prefix_id)) return 1;
    }
    return 0;
}

namespace {

Map *s_class_actuals = nullptr;

// The member x that T::x names when T is a type parameter standing for a class in the unit
// being elaborated, with the class's parameters bound to the values the class is named
// with; null for any other name.
VeriIdDef *MemberThroughTypeParameter(const VeriScopeName *name, VeriParamBindings &bindings, unsigned type_params_only)
{
    const VeriExpression *prefix = name->GetPrefix();
    const VeriIdDef *param = prefix && !prefix->IsScopeName() ? prefix->GetId() : nullptr;
    const char *suffix = name->GetSuffix();
    if (!param || !suffix || !param->IsTypeParam()) return nullptr;
    const VeriExpression *actual = s_class_actuals ? static_cast<const VeriExpression *>(s_class_actuals->GetValue(param)) : nullptr;
    // In static elaboration the parameter stands for its own value (a copy's holds the
    // instance's, else the default); netlist elaboration binds every class value it gives.
    if (!actual && VeriStaticElaborator::GetCurrent()) actual = param->GetInitialValue();
    const VeriIdDef *class_id = VeriParamBindings::ClassNamed(actual);
    const VeriModuleItem *item = class_id ? class_id->GetModuleItem() : nullptr;
    const VeriScope *scope = item && item->IsClass() ? item->LocalScope() : nullptr;
    if (!scope) return nullptr;
    VeriIdDef *member = scope->FindLocal(suffix);
    if (!member) member = scope->FindInClassHierarchy(suffix, name, nullptr, 0);
    if (!member) return nullptr;
    // T standing for C#(8) or a typedef of a specialisation binds C's parameters.
    const VeriExpression *named = actual->IsDataType() && actual->GetTypeName() ? actual->GetTypeName() : actual;
    named->ResolveSpecializationScope(bindings, type_params_only);
    return member;
}

} // namespace

namespace {

// The specialisations reported in this elaboration: "class|values" (keys owned).
Map *s_specialisations = nullptr;

// The class whose scope (or a scope inside it) declares the member; null for none.
const VeriIdDef *ClassDeclaring(const VeriIdDef *member)
{
    for (const VeriScope *scope = member ? member->GetDeclaringScope() : nullptr; scope; scope = scope->Upper()) {
        const VeriIdDef *owner = scope->Owner();
        const VeriModuleItem *item = owner ? owner->GetModuleItem() : nullptr;
        if (item && item->IsClass()) return owner;
    }
    return nullptr;
}

// The parameter values written on one level of a name (C#(..)::x) against the class's
// parameter list: names that are no overridable parameter and positions beyond the list
// are errors (the binding skips them).
void CheckValues(const VeriExpression *level, const VeriIdDef *class_id, const Array *values)
{
    const VeriModuleItem *item = class_id ? class_id->GetModuleItem() : nullptr;
    const VeriScope *scope = item ? item->LocalScope() : nullptr;
    if (!scope || !values || (values->Size() == 1 && !values->At(0))) return;
    const Array *params = item->GetParameters();
    const unsigned count = params ? params->Size() : 0;
    unsigned positional = 0;
    for (unsigned i = 0; i < values->Size(); i++) {
        const VeriExpression *value = static_cast<const VeriExpression *>(values->At(i));
        if (value && !value->GetNamedFormal()) positional++;
    }
    unsigned position = 0;
    for (unsigned i = 0; i < values->Size(); i++) {
        const VeriExpression *value = static_cast<const VeriExpression *>(values->At(i));
        if (!value) continue;
        const VeriTreeNode *at = value->GetLinefile() ? static_cast<const VeriTreeNode *>(value) : level;
        if (const char *named = value->GetNamedFormal()) {
            const VeriIdDef *id = scope->FindLocal(named);
            if (!id) at->Error("class '%s' does not have a parameter named '%s'", class_id->Name(), named);
            else if (!id->IsParam()) at->Error("'%s' is not a parameter", named);
            else if (!Holds(params, id)) at->Error("%s '%s' cannot be overwritten", "localparam", named);
            continue;
        }
        if (!count) {
            at->Error("%s does not expect any parameters", "class");
            return;
        }
        if (position++ >= count) {
            at->Error("%s '%s' does not have %d parameters", "class", class_id->Name(), (int)positional);
            return;
        }
    }
}

} // namespace

void VeriParamBindings::NoteSpecialisation(const VeriExpression *name, const VeriIdDef *member)
{
    const VeriIdDef *class_id = VeriNode::PresentNetlist() ? ClassDeclaring(member) : nullptr;
    if (!name || !class_id) return;
    const VeriTreeNode *at = name;
    for (const VeriExpression *level = name; level; level = level->IsScopeName() ? level->GetPrefix() : nullptr) {
        const Array *values = level->IsScopeName() ? static_cast<const VeriName *>(level)->GetParamValues() : nullptr;
        if (!values) continue;
        // The level names the class (C#(8)) or the member under it (C#(8)::x).
        const VeriIdDef *named = level->GetId();
        const VeriModuleItem *item = named ? named->GetModuleItem() : nullptr;
        if (!(item && item->IsClass()) && level->GetPrefix()) named = level->GetPrefix()->GetId();
        item = named ? named->GetModuleItem() : nullptr;
        if (item && item->IsClass()) CheckValues(level, named, values);
    }
    // The key: the class and the value of each of its parameters as bound now.
    char address[32];
    snprintf(address, sizeof address, "%p", static_cast<const void *>(class_id));
    char *key = Strings::dup(address);
    const Array *params = class_id->GetModuleItem()->GetParameters();
    for (unsigned i = 0; params && i < params->Size(); i++) {
        VeriIdDef *param = static_cast<VeriIdDef *>(params->At(i));
        if (!param) continue;
        char *text = nullptr;
        if (param->IsTypeParam()) {
            char type[32];
            snprintf(type, sizeof type, "%p", static_cast<const void *>(param->GetDataType()));
            text = Strings::dup(type);
        } else {
            VeriIdRef ref(param);
            ref.SetLinefile(at->GetLinefile());
            VeriBaseValue *value = ref.StaticEvaluate(0, nullptr, nullptr, 1);
            text = value ? value->GetBinaryString() : nullptr;
            delete value;
        }
        char *longer = Strings::concat(key, "|", text ? text : "?");
        Strings::free(text);
        Strings::free(key);
        key = longer;
    }
    if (!s_specialisations) s_specialisations = new Map(STRING_HASH);
    if (s_specialisations->GetItem(key)) {
        Strings::free(key);
        return;
    }
    s_specialisations->Insert(key, nullptr);
    elab_util::RefuseNonSynthesizable(at, "class");
}

unsigned VeriParamBindings::BindEvaluated(const VeriIdDef *class_id, const Array *values)
{
    const VeriModuleItem *item = class_id ? class_id->GetModuleItem() : nullptr;
    if (!item || !item->IsClass()) return 0;
    const Array *params = item->GetParameters();
    const VeriScope *scope = item->LocalScope();
    const unsigned count = params ? params->Size() : 0;
    if (!count) return 1;
    if (!scope) return 0;
    const unsigned defaults = !values || (values->Size() == 1 && !values->At(0));
    Map actuals(POINTER_HASH, count);
    unsigned position = 0;
    for (unsigned i = 0; !defaults && i < values->Size(); i++) {
        VeriExpression *value = static_cast<VeriExpression *>(values->At(i));
        const VeriIdDef *param = ParameterOfValue(params, scope, &value, &position);
        if (!param || !value || value->IsPortOpen()) continue;
        if (!param->IsTypeParam()) {
            VeriBaseValue *now = value->StaticEvaluateSized(0, nullptr, nullptr, 1);
            VeriExpression *constant = now ? now->CreateExpression(value) : nullptr;
            delete now;
            if (!constant) return 0;
            constant->SetLinefile(value->GetLinefile());
            _constants.InsertLast(constant);
            value = constant;
        }
        actuals.Insert(param, value);
    }
    for (unsigned i = 0; i < count; i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(params->At(i));
        if (!id || !id->IsParam() || id->GetClassId() != ID_VeriParamId) continue;
        VeriExpression *actual = static_cast<VeriExpression *>(actuals.GetValue(id));
        if (!actual && id->IsTypeParam()) actual = id->GetInitialValue();
        Bind(static_cast<VeriParamId *>(id), actual, *this);
    }
    return 1;
}

namespace {

// The specialisations whose objects were followed in this elaboration, "class|name" (keys
// owned) -> 1 when they hold no object of themselves, 2 when refused (already reported).
Map *s_object_walks = nullptr;

// The class an object's data type names and the parameter values written on it, through
// typedefs (`typedef C#(N+1) next_t; next_t n;`). Null for a type naming no class.
const VeriIdDef *ClassOfObjectType(const VeriDataType *type, const Array **values)
{
    *values = nullptr;
    for (unsigned depth = 0; type && depth < kMaxTypedefDepth; depth++) {
        const VeriName *name = type->GetTypeName();
        const VeriIdDef *id = name && !type->GetPackedDimensions() ? name->GetId() : nullptr;
        if (!id) return nullptr;
        if (id->IsClassOrInterfaceType()) {
            const VeriModuleItem *item = id->GetModuleItem();
            if (!item || !item->IsClass()) return nullptr;
            *values = name->IsScopeName() ? name->GetParamValues() : nullptr;
            return id;
        }
        if (id->IsParam() || !id->IsTypeParam()) return nullptr;
        type = id->GetDataType();
    }
    return nullptr;
}

// A specialisation being followed: its class, the bindings that make it, its name and key,
// and how far its members and base are followed.
struct ObjectFrame {
    const VeriClass *cls;
    VeriParamBindings *bindings;
    char *name;
    char *key;
    unsigned next_item;
};

// The name of the specialisation that the class's parameters, as bound now, make; null
// where a value parameter has no constant value (the walk then cannot tell).
char *BoundSpecialisationName(const VeriClass *cls)
{
    const Array *params = cls->GetParameters();
    const unsigned count = params ? params->Size() : 0;
    Array actuals(count ? count : 1);
    Array owned(count ? count : 1);
    unsigned constant = 1;
    for (unsigned i = 0; i < count && constant; i++) {
        VeriIdDef *param = static_cast<VeriIdDef *>(params->At(i));
        if (!param) {
            actuals.InsertLast(nullptr);
            continue;
        }
        if (param->IsTypeParam()) {
            actuals.InsertLast(param->GetDataType());
            continue;
        }
        VeriIdRef ref(param);
        ref.SetLinefile(param->GetLinefile());
        VeriBaseValue *value = ref.StaticEvaluate(0, nullptr, nullptr, 1);
        VeriExpression *expression = value ? value->CreateExpression(&ref) : nullptr;
        delete value;
        if (!expression) constant = 0;
        owned.InsertLast(expression);
        actuals.InsertLast(expression);
    }
    char *name = constant ? cls->GetSpecializationName(&actuals) : nullptr;
    for (unsigned i = 0; i < owned.Size(); i++) delete static_cast<VeriExpression *>(owned.At(i));
    return name;
}

void MarkWalked(const char *key, unsigned status)
{
    if (!s_object_walks) s_object_walks = new Map(STRING_HASH);
    if (s_object_walks->GetItem(key)) return;
    s_object_walks->Insert(Strings::dup(key), reinterpret_cast<void *>(static_cast<uintptr_t>(status)));
}

unsigned WalkedStatus(const char *key)
{
    return s_object_walks ? static_cast<unsigned>(reinterpret_cast<uintptr_t>(s_object_walks->GetValue(key))) : 0;
}

// Follows the specialisation chain of objects from one class object, depth first with a
// stack of its own (a chain may be as deep as the hierarchy depth limit). Answers 1 when the
// chain of distinct specialisations runs beyond the limit (reported here, or when walked
// before): a class that names itself with ever new parameter values.
class ObjectWalk {
public:
    ObjectWalk() : _limit(RuntimeVariables::GetInt("veri_max_hierarchy_depth")), _on_path(STRING_HASH) {}
    ~ObjectWalk()
    {
        while (_path.Size()) Pop();
    }
    unsigned Run(const VeriIdDef *class_id, const Array *values, const VeriIdDef *object)
    {
        unsigned refused = Enter(class_id, values, object, object);
        while (!refused && _path.Size()) {
            ObjectFrame *frame = static_cast<ObjectFrame *>(_path.At(_path.Size() - 1));
            const Array *items = frame->cls->GetItems();
            const unsigned count = items ? items->Size() : 0;
            if (frame->next_item > count) {
                MarkWalked(frame->key, 1);
                Pop();
                continue;
            }
            // The members first, the base class last.
            const unsigned at = frame->next_item++;
            if (at == count) {
                const VeriName *base = static_cast<const VeriName *>(frame->cls->GetBaseClassName());
                const VeriIdDef *base_id = base ? base->GetId() : nullptr;
                if (base_id && base_id->IsClassOrInterfaceType())
                    refused = Enter(base_id, base->IsScopeName() ? base->GetParamValues() : nullptr, nullptr, base);
                continue;
            }
            const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(at));
            if (!item || !item->IsDataDecl() || item->GetDeclType() == VERI_TYPEDEF) continue;
            const Array *ids = item->GetIds();
            const VeriIdDef *member = ids && ids->Size() ? static_cast<const VeriIdDef *>(ids->At(0)) : nullptr;
            if (!member || member->IsParam()) continue;
            const Array *member_values = nullptr;
            const VeriIdDef *member_class = ClassOfObjectType(item->GetDataType(), &member_values);
            if (member_class) refused = Enter(member_class, member_values, member, member);
        }
        if (refused)
            for (unsigned i = 0; i < _path.Size(); i++) MarkWalked(static_cast<ObjectFrame *>(_path.At(i))->key, 2);
        return refused;
    }

private:
    // Binds the class to the values, as they evaluate under the specialisations entered so
    // far, and enters the specialisation they make unless it has been followed before. The
    // member is the object declared of the class (null for a base class), `at` the node that
    // names the class (the member, or the base class name).
    unsigned Enter(const VeriIdDef *class_id, const Array *values, const VeriIdDef *member, const VeriTreeNode *at)
    {
        const VeriClass *cls = static_cast<const VeriClass *>(class_id->GetModuleItem());
        VeriParamBindings *bindings = new VeriParamBindings();
        // Inside a class its bare name is the specialisation being followed.
        const VeriScope *declared = member ? member->GetDeclaringScope() : nullptr;
        const unsigned same = !values && _path.Size() && Within(declared, cls->LocalScope());
        if (!same && !bindings->BindEvaluated(class_id, values)) {
            delete bindings;
            return 0;
        }
        char *name = BoundSpecialisationName(cls);
        char address[32];
        snprintf(address, sizeof address, "%p|", static_cast<const void *>(cls));
        char *key = name ? Strings::concat(address, name) : nullptr;
        const unsigned status = key ? WalkedStatus(key) : 1;
        if (status || !key) {
            Strings::free(name);
            Strings::free(key);
            delete bindings;
            return status == 2;
        }
        // A handle of a specialisation being followed (`node next;`, a parent or a singleton
        // of its own type) closes the chain: nothing new to follow.
        const unsigned closed = _on_path.GetItem(key) ? 1 : 0;
        if (!closed && (int)_path.Size() <= _limit) {
            _path.InsertLast(new ObjectFrame{cls, bindings, name, key, 0});
            _on_path.Insert(key, nullptr);
            return 0;
        }
        Strings::free(name);
        Strings::free(key);
        delete bindings;
        if (closed) return 0;
        // Ever new values (`C#(N+1) next;`): the specialisation of this class the chain
        // started from is named, where the class is named again.
        const char *first = nullptr;
        for (unsigned i = 0; i < _path.Size() && !first; i++) {
            const ObjectFrame *frame = static_cast<const ObjectFrame *>(_path.At(i));
            if (frame->cls == cls) first = frame->name;
        }
        at->Error("illegal recursive %s instantiation of '%s'", "class", first ? first : class_id->Name());
        return 1;
    }
    void Pop()
    {
        ObjectFrame *frame = static_cast<ObjectFrame *>(_path.At(_path.Size() - 1));
        _path.Remove(_path.Size() - 1);
        _on_path.Remove(frame->key);
        delete frame->bindings;
        Strings::free(frame->name);
        Strings::free(frame->key);
        delete frame;
    }

    const int _limit;
    Array _path;   // of ObjectFrame (owned), outermost first
    Map _on_path;  // the keys of the frames
};

} // namespace

unsigned VeriParamBindings::RefuseRecursiveObject(const VeriIdDef *object)
{
    if (!object || object->IsParam()) return 0;
    const Array *values = nullptr;
    const VeriIdDef *class_id = ClassOfObjectType(object->GetDataType(), &values);
    if (!class_id) return 0;
    ObjectWalk walk;
    return walk.Run(class_id, values, object);
}

void VeriParamBindings::ForgetSpecialisations()
{
    MapIterator walks;
    for (walks.First(s_object_walks); MapItem *item = walks.Item(); walks.Next())
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
    delete s_object_walks;
    s_object_walks = nullptr;
    MapIterator keys;
    for (keys.First(s_specialisations); MapItem *item = keys.Item(); keys.Next())
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
    delete s_specialisations;
    s_specialisations = nullptr;
}

Map *VeriParamBindings::SwapClassActuals(Map *actuals)
{
    Map *outer = s_class_actuals;
    s_class_actuals = actuals;
    return outer;
}

const VeriIdDef *VeriParamBindings::ClassNamed(const VeriExpression *name)
{
    if (!name) return nullptr;
    if (const VeriDataType *type = name->AsDataType()) {
        if (!type->GetTypeName() || type->GetPackedDimensions()) return nullptr;
        name = type->GetTypeName();
    }
    const VeriIdDef *id = name->AsName() ? name->GetId() : nullptr;
    if (!id) return nullptr;
    if (!id->IsClassOrInterfaceType()) id = VeriResolve::ClassOfTypedef(id);
    const VeriModuleItem *item = id ? id->GetModuleItem() : nullptr;
    return item && item->IsClass() ? id : nullptr;
}

const VeriExpression *VeriParamBindings::ClassActual(const VeriExpression *name)
{
    if (!name) return nullptr;
    const VeriExpression *named = name->AsDataType() && name->GetTypeName() ? name->GetTypeName() : name;
    const VeriIdDef *id = named->AsName() && !named->IsScopeName() ? named->GetId() : nullptr;
    if (s_class_actuals && id && id->IsTypeParam() && !(name->AsDataType() && name->AsDataType()->GetPackedDimensions()))
        if (const void *actual = s_class_actuals->GetValue(id)) return static_cast<const VeriExpression *>(actual);
    return ClassNamed(name) ? name : nullptr;
}

VeriIdDef *VeriScopeName::ResolveSpecializationScope(VeriParamBindings &bindings, unsigned type_params_only) const
{
    if (VeriIdDef *member = MemberThroughTypeParameter(this, bindings, type_params_only)) return member;
    // Every level from the first name in: a level with parameter values binds the class it
    // names, a typedef prefix binds through its type. A later level binds last, so that in
    // `C#(byte)::long_t::f` the typedef inside C#(byte) decides what C's parameters are.
    Array levels(4);
    for (const VeriExpression *name = this; name; name = name->IsScopeName() ? name->GetPrefix() : nullptr)
        levels.InsertLast(name);
    for (unsigned i = levels.Size(); i-- > 0;) {
        const VeriExpression *name = static_cast<const VeriExpression *>(levels.At(i));
        const Array *values = name->IsScopeName() ? static_cast<const VeriName *>(name)->GetParamValues() : nullptr;
        if (values) BindClass(name->GetId(), values, bindings, type_params_only);
        else if (name != this) FollowTypedef(name->GetId(), bindings, type_params_only);
    }
    return GetId();
}

VeriIdDef *VeriIdRef::ResolveSpecializationScope(VeriParamBindings &bindings, unsigned type_params_only) const
{
    FollowTypedef(Id(), bindings, type_params_only);
    return Id();
}

VeriIdDef *VeriTypeRef::ResolveSpecializationScope(VeriParamBindings &bindings, unsigned type_params_only) const
{
    return _type_name ? _type_name->ResolveSpecializationScope(bindings, type_params_only) : nullptr;
}

void VeriExpression::RestoreTemporaryBindings(VeriParamBindings &bindings)
{
    for (unsigned i = bindings._saved.Size(); i-- > 0;) {
        SavedBinding *saved = static_cast<SavedBinding *>(bindings._saved.At(i));
        saved->param->SwapTemporaryBinding(saved->previous);
        delete saved;
    }
    bindings._saved.Reset();
    for (unsigned i = 0; i < bindings._type_refs.Size(); i++) {
        VeriTypeRef *reference = static_cast<VeriTypeRef *>(bindings._type_refs.At(i));
        reference->ReplaceChildName(reference->GetTypeName(), nullptr, 0);
        delete reference;
    }
    bindings._type_refs.Reset();
    for (unsigned i = 0; i < bindings._constants.Size(); i++) delete static_cast<VeriExpression *>(bindings._constants.At(i));
    bindings._constants.Reset();
}
