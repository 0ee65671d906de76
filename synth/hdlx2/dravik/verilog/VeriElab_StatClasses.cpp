// Class specialisation under static elaboration: every data type naming a class with value
// parameters and actuals (`C #(8) h;`) is re-pointed at a copy of the class whose parameters
// hold the values, named after the values that differ from the defaults (`C(W=8)`); actuals
// that give the defaults (`C #(4)`) name the class itself. Equal values share one copy;
// copies are declared beside the class, and the class's plain name inside a copy names the
// copy. A copy whose body names the class with actuals again is walked in turn, up to a
// depth of 50 (`C #(N + 1)` in C's body stops there with a warning, the reference kept).
// Classes with type parameters, and classes declared ahead, keep their references; their
// actuals are matched to the parameters all the same, for the messages.
#include "VeriStaticElaborator.h"

#include <cstdio>
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"

namespace {

const unsigned kSpecialisationDepth = 50;

// The data types of a unit or class naming classes, each with the innermost class the
// reference stands in (null outside classes).
class ClassReferences : public VeriVisitor {
public:
    Array refs{8};     // VeriTypeRef*
    Array owners{8};   // per reference: the enclosing VeriClass or null
    void VisitClass(VeriClass &node) override
    {
        _classes.InsertLast(&node);
        VeriVisitor::VisitClass(node);
        _classes.RemoveLast();
    }
    void VisitTypeRef(VeriTypeRef &node) override
    {
        refs.InsertLast(&node);
        owners.InsertLast(_classes.Size() ? _classes.At(_classes.Size() - 1) : nullptr);
        VeriVisitor::VisitTypeRef(node);
    }

private:
    Array _classes{2};
};

// The class a type name names, or null.
VeriClass *NamedClass(const VeriExpression *name)
{
    const VeriIdDef *id = name ? name->GetId() : nullptr;
    VeriModuleItem *item = id && id->IsClassOrInterfaceType() ? id->GetModuleItem() : nullptr;
    if (!item || !item->IsClass() || item->GetClassId() != ID_VeriClass) return nullptr;
    VeriClass *cls = static_cast<VeriClass *>(item);
    return cls->LocalScope() && cls->GetId() && cls->GetId()->Name() ? cls : nullptr;
}

// The class a type name names, when it has parameters, all of them values.
VeriClass *ParameterisedClass(const VeriExpression *name)
{
    VeriClass *cls = NamedClass(name);
    const Array *params = cls ? cls->GetParameters() : nullptr;
    if (!params || !params->Size()) return nullptr;
    // A class declared ahead (`typedef class C;`) keeps its references.
    if (cls->GetId()->IsForwardTypedef()) return nullptr;
    for (unsigned i = 0; i < params->Size(); i++) {
        const VeriIdDef *param = static_cast<const VeriIdDef *>(params->At(i));
        if (!param || !param->Name() || param->IsTypeParam()) return nullptr;
    }
    return cls;
}

// Matches the actuals as written to the class's parameters: a named one by the name, an
// ordered one by its position. An actual that matches none is reported and left out; a class
// without parameters, or an ordered actual past the last one, ends the matching. Each actual
// matched with a value is handed to take (parameter index, value).
template <typename Take>
void MatchActuals(const VeriClass *cls, const Array *actuals, Take take)
{
    const Array *params = cls->GetParameters();
    const unsigned count = params ? params->Size() : 0;
    const char *class_name = cls->GetId()->Name();
    unsigned position = 0;
    for (unsigned i = 0; actuals && i < actuals->Size(); i++) {
        const VeriExpression *actual = static_cast<const VeriExpression *>(actuals->At(i));
        if (!count) {
            (actual ? static_cast<const VeriTreeNode *>(actual) : cls)->Error("class '%s' does not expect any parameter", class_name);
            return;
        }
        if (!actual) continue;
        const char *formal = actual->GetNamedFormal();
        unsigned index = count;
        if (formal) {
            for (unsigned k = 0; k < count; k++) {
                const VeriIdDef *param = static_cast<const VeriIdDef *>(params->At(k));
                if (param && Strings::equal(param->Name(), formal)) index = k;
            }
            if (index >= count) {
                actual->Error("class '%s' does not have a parameter named '%s'", class_name, formal);
                continue;
            }
            actual = actual->GetConnection();
        } else {
            index = position++;
            if (index >= count) {
                actual->Error("%s '%s' does not have %d parameters", "class", class_name, (int)actuals->Size());
                return;
            }
        }
        if (actual) take(index, actual);
    }
}

// The value of the expression for the parameter, as a literal (owned), or null; *decimal gets
// the decimal text of a known integral value of at most 64 bits (owned), else null.
VeriExpression *ValueLiteral(const VeriExpression *expression, VeriIdDef *param, char **decimal = nullptr)
{
    if (decimal) *decimal = nullptr;
    if (!expression || !param) return nullptr;
    // A parameter without type or packed dimension takes the value's own width, so does a
    // string (its default's width is no width of the type).
    const VeriDataType *type = param->GetDataType();
    const bool string = type && type->GetType() == VERI_STRING && !type->GetDimensions();
    const bool typed = type && (type->GetType() || type->GetDimensions()) && !string;
    int64_t size = typed ? param->StaticSizeSign(nullptr, expression) : expression->SizeSign(nullptr, nullptr);
    if (size > 0x7fffffff || size < -0x7fffffff) return nullptr;
    MessagePrinter::BeginSuppression();
    VeriBaseValue *value = expression->StaticEvaluateSized((int)size, nullptr, nullptr, 1);
    value = expression->FitValueToId(value, param, (int)size, nullptr);
    MessagePrinter::EndSuppression();
    VeriExpression *literal = value ? value->CreateExpression(param) : nullptr;
    const unsigned kind = value ? value->Type() : (unsigned)VeriBaseValue::NO_KIND;
    if (decimal && literal && (kind == VeriBaseValue::INTEGER || kind == VeriBaseValue::BASED_NUMBER) && !value->HasXZ()) {
        char *bits = value->GetBinaryString();
        if (bits && Strings::len(bits) <= 64) {
            char text[32];
            if (value->IsSigned()) snprintf(text, sizeof text, "%lld", (long long)value->Long());
            else snprintf(text, sizeof text, "%llu", (unsigned long long)value->UnsignedLong());
            *decimal = Strings::dup(text);
        }
        Strings::free(bits);
    }
    delete value;
    return literal;
}

bool IsSpecial(char c) { return c == '\\' || c == ',' || c == '=' || c == '(' || c == ')'; }

// The text of a value in a specialisation name, as class specialisation names write it: the
// printed value without the printer's outer blanks; a text holding a blank or a character
// that structures the name is escaped (a leading backslash, a backslash before '_' and those
// characters, a blank as a bare "_"), so that distinct values ("a b", "a_b") never meet.
char *Printed(const VeriExpression *expression)
{
    char *text = expression ? expression->PrettyPrintToString() : nullptr;
    if (!text) return nullptr;
    const char *start = text;
    while (*start == ' ') start++;
    const char *end = start + Strings::len(start);
    while (end > start && (end[-1] == ' ' || end[-1] == '\n')) end--;
    bool plain = true;
    for (const char *c = start; c < end; c++)
        if (*c == ' ' || *c == '\n' || IsSpecial(*c)) plain = false;
    char *image = Strings::allocate((unsigned long)(2 * (end - start) + 1));
    char *out = image;
    if (!plain) *out++ = '\\';
    for (const char *c = start; c < end; c++) {
        if (!plain && (*c == ' ' || *c == '\n')) {
            *out++ = '_';
            continue;
        }
        if (!plain && (*c == '_' || IsSpecial(*c))) *out++ = '\\';
        *out++ = *c;
    }
    *out = 0;
    Strings::free(text);
    return image;
}

// The state of one run: copies made (copy -> class it was made from), the probe names given
// up on (warned once each).
struct ClassCopies {
    Map origin{POINTER_HASH, 8};
    Set warned{STRING_HASH, 2};
    Array pending{4};  // copies whose bodies are still to be walked, with their depths
    Array depths{4};
    ~ClassCopies()
    {
        SetIterator it;
        for (it.First(&warned); it.Item(); it.Next()) Strings::free(static_cast<char *>(const_cast<void *>(it.Item()->Key())));
    }
};

// The copy of the class for the actuals (null: its default specialisation), made on first
// use; null when none can be had (the reference stays).
VeriClass *Specialise(ClassCopies &run, VeriClass *cls, const Array *actuals, const VeriTreeNode *at, unsigned depth)
{
    const Array *params = cls->GetParameters();
    const char *class_name = cls->GetId()->Name();
    // The actuals by parameter.
    Array given(params->Size());
    for (unsigned i = 0; i < params->Size(); i++) given.InsertLast(nullptr);
    char *probe = Strings::concat(class_name, "#(");
    unsigned probes = 0;
    MatchActuals(cls, actuals, [&](unsigned index, const VeriExpression *actual) {
        given.Insert(index, const_cast<VeriExpression *>(actual));
        char *text = actual->PrettyPrintToString();
        char *longer = Strings::concat(probe, probes++ ? "," : "", static_cast<const VeriIdDef *>(params->At(index))->Name(), "=",
                                       text ? text : "");
        Strings::free(text);
        Strings::free(probe);
        probe = longer;
    });
    char *closed = Strings::concat(probes ? probe : class_name, probes ? ")" : nullptr);
    Strings::free(probe);
    probe = closed;
    if (depth > kSpecialisationDepth) {
        if (!run.warned.Get(probe)) {
            run.warned.Insert(Strings::dup(probe));
            at->Warning("self-referencing of class '%s' through '%s'; keeping original reference", class_name, probe);
        }
        Strings::free(probe);
        return nullptr;
    }
    Strings::free(probe);
    // The values, and the name: the parameters whose value differs from the default's.
    Array values(params->Size());
    char *name = Strings::dup(class_name);
    unsigned entries = 0;
    bool failed = false;
    for (unsigned i = 0; i < params->Size(); i++) {
        VeriIdDef *param = static_cast<VeriIdDef *>(params->At(i));
        const VeriExpression *actual = static_cast<const VeriExpression *>(given.At(i));
        char *text = nullptr;
        VeriExpression *value = actual ? ValueLiteral(actual, param, &text) : nullptr;
        if (actual && !value) failed = true;
        values.InsertLast(value);
        if (!value) continue;
        char *own_text = nullptr;
        VeriExpression *own = ValueLiteral(param->GetInitialValue(), param, &own_text);
        if (!text) text = Printed(value);
        if (!own_text) own_text = Printed(own);
        delete own;
        if (text && !Strings::equal(text, own_text)) {
            char *longer = Strings::concat(name, entries++ ? "," : "(", param->Name(), "=", text);
            Strings::free(name);
            name = longer;
        }
        Strings::free(text);
        Strings::free(own_text);
    }
    if (entries) {
        char *longer = Strings::concat(name, ")");
        Strings::free(name);
        name = longer;
    } else {
        // The defaults: the class itself stands for them (a print elaborated again keeps its
        // names).
        for (unsigned i = 0; i < values.Size(); i++) delete static_cast<VeriExpression *>(values.At(i));
        Strings::free(name);
        return failed ? nullptr : cls;
    }
    VeriClass *answer = nullptr;
    VeriScope *declaring = cls->LocalScope()->Upper();
    if (!failed && name && declaring) {
        VeriIdDef *existing = declaring->FindLocal(name);
        VeriModuleItem *item = existing ? existing->GetModuleItem() : nullptr;
        if (item && run.origin.GetValue(item) == cls) {
            answer = static_cast<VeriClass *>(item);
        } else if (!existing) {
            VeriMapForCopy map(POINTER_HASH, 2);
            map.SetStaticElabMark();
            VeriModuleItem *made = cls->CopyWithName(name, map, 1);
            if (made && made->GetId() && Strings::equal(made->GetId()->Name(), name) && made->GetClassId() == ID_VeriClass) {
                answer = static_cast<VeriClass *>(made);
                // The values become the parameters' own.
                for (unsigned i = 0; i < params->Size(); i++) {
                    VeriExpression *value = static_cast<VeriExpression *>(values.At(i));
                    VeriIdDef *param = map.RepointAs(static_cast<VeriIdDef *>(params->At(i)));
                    if (!value || !param || param == params->At(i)) continue;
                    param->SetInitialValue(value);
                    values.Insert(i, nullptr);
                }
                run.origin.Insert(answer, cls);
                run.pending.InsertLast(answer);
                run.depths.InsertLast((void *)(uintptr_t)(depth + 1));
            } else if (made) {
                // The copy could not have its name: it does not stand.
                if (VeriIdDef *made_id = made->GetId()) declaring->Undeclare(made_id);
                VeriIdDef *owner = declaring->Owner();
                VeriModuleItem *holder = owner ? owner->GetModuleItem() : nullptr;
                if (Array *items = holder ? holder->GetItems() : nullptr) {
                    for (unsigned i = 0; i < items->Size(); i++)
                        if (items->At(i) == made) items->Remove(i);
                }
                delete made;
            }
        }
    }
    for (unsigned i = 0; i < values.Size(); i++) delete static_cast<VeriExpression *>(values.At(i));
    Strings::free(name);
    return answer;
}

// Re-points the class references of the tree (a unit, or a copy at depth) at specialisations.
void SpecialiseIn(ClassCopies &run, VeriTreeNode *tree, unsigned depth)
{
    ClassReferences walk;
    tree->Accept(walk);
    for (unsigned i = 0; i < walk.refs.Size(); i++) {
        VeriTypeRef *ref = static_cast<VeriTypeRef *>(walk.refs.At(i));
        const VeriClass *owner = static_cast<const VeriClass *>(walk.owners.At(i));
        VeriName *name = ref->GetTypeName();
        if (!name) continue;
        const Array *actuals = nullptr;
        VeriExpression *class_name = name;
        if (name->GetClassId() == ID_VeriScopeName) {
            // `C #(...)`: no member named after it.
            if (name->GetSuffix() || !name->GetParamValues()) continue;
            actuals = name->GetParamValues();
            class_name = name->GetPrefix();
        } else if (name->GetClassId() != ID_VeriIdRef) {
            continue;
        }
        VeriClass *cls = ParameterisedClass(class_name);
        if (!cls && actuals) {
            // A class that keeps its references still has its actuals matched.
            if (VeriClass *kept = NamedClass(class_name)) MatchActuals(kept, actuals, [](unsigned, const VeriExpression *) {});
        }
        if (!cls || run.origin.GetValue(cls)) continue;
        // A plain name elsewhere names the class with its defaults; inside a copy, the copy.
        if (!actuals && !(owner && run.origin.GetValue(owner) == cls)) continue;
        VeriClass *copy = !actuals ? const_cast<VeriClass *>(owner) : Specialise(run, cls, actuals, name, depth);
        if (!copy) continue;
        // A class of a package is named through the package (the reference may stand where
        // only an import, or nothing, makes the class visible).
        VeriScope *declaring = copy->LocalScope() ? copy->LocalScope()->Upper() : nullptr;
        VeriIdDef *package = declaring ? declaring->Owner() : nullptr;
        const VeriModuleItem *holder = package ? package->GetModuleItem() : nullptr;
        VeriName *repointed = nullptr;
        if (holder && holder->IsPackage() && !holder->IsCompilationUnit() && package->Name()) {
            VeriIdRef *prefix = new VeriIdRef(package);
            prefix->SetLinefile(name->GetLinefile());
            repointed = new VeriScopeName(prefix, Strings::dup(copy->GetId()->Name()), nullptr);
            repointed->SetReferencedVariable(copy->GetId());
        } else {
            repointed = new VeriIdRef(copy->GetId());
        }
        repointed->SetLinefile(name->GetLinefile());
        if (ref->ReplaceChildName(name, repointed, 1)) ref->SetReferencedVariable(copy->GetId());
        else delete repointed;
    }
}

} // namespace

void VeriStaticElaborator::SpecialiseClasses() const
{
    if (!VeriClass::AnyDeclared()) return;
    Array units(8);
    GetDesignUnits(&units);
    ClassCopies run;
    // The copies of a unit that names no type and has no type parameter name no class either:
    // one walk of the unit answers for all of them (origin -> 1 when it names none).
    Map plain(POINTER_HASH, 8);
    for (unsigned i = 0; i < units.Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(units.At(i));
        if (!unit) continue;
        VeriModule *origin = _copy_origins ? static_cast<VeriModule *>(_copy_origins->GetValue(unit)) : nullptr;
        if (origin) {
            MapItem *known = plain.GetItem(origin);
            if (!known) {
                unsigned names_none = 1;
                const Array *params = origin->GetParameters();
                for (unsigned k = 0; params && k < params->Size() && names_none; k++) {
                    const VeriIdDef *param = static_cast<const VeriIdDef *>(params->At(k));
                    if (param && param->IsTypeParam()) names_none = 0;
                }
                if (names_none) {
                    ClassReferences walk;
                    origin->Accept(walk);
                    names_none = walk.refs.Size() ? 0 : 1;
                }
                plain.Insert(origin, reinterpret_cast<void *>(static_cast<uintptr_t>(names_none)));
                known = plain.GetItem(origin);
            }
            if (known->Value()) continue;
        }
        SpecialiseIn(run, unit, 1);
    }
    // The bodies of the copies made, each once, in the order made.
    for (unsigned i = 0; i < run.pending.Size(); i++)
        SpecialiseIn(run, static_cast<VeriClass *>(run.pending.At(i)), (unsigned)(uintptr_t)run.depths.At(i));
}
