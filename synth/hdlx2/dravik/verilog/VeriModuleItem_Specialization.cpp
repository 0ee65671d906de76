// The names of class specializations: the class name with the value of every parameter,
// "fifo(W=16,T=logic)". The parameters are read, never changed: the value of a parameter
// is the text of its actual, or of its default when no actual binds it.
#include <string>

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"

namespace {

// Characters that structure a specialization name, and the escape character itself.
unsigned IsSpecial(char c) { return c == '\\' || c == ',' || c == '=' || c == '(' || c == ')'; }

// Appends the value text. Blanks become "_". So that distinct texts give distinct names, a
// text holding a blank or a structuring character is written escaped after a leading
// backslash: those characters and '_' get a backslash, a blank is a bare "_". Texts without
// them (the usual numbers and type names) stand as they are.
void AppendValue(std::string &name, const char *text)
{
    // The printer's blanks around the text (after a type keyword) are not part of it.
    const char *end = text + Strings::len(text);
    while (*text == ' ') text++;
    while (end > text && (end[-1] == ' ' || end[-1] == '\n')) end--;
    unsigned plain = 1;
    for (const char *c = text; c < end; c++)
        if (*c == ' ' || IsSpecial(*c)) plain = 0;
    if (plain) {
        name.append(text, end);
        return;
    }
    name += '\\';
    for (const char *c = text; c < end; c++) {
        if (*c == ' ') {
            name += '_';
            continue;
        }
        if (*c == '_' || IsSpecial(*c)) name += '\\';
        name += *c;
    }
}

unsigned Contains(const Array *list, const void *element)
{
    for (unsigned i = 0; list && i < list->Size(); i++)
        if (list->At(i) == element) return 1;
    return 0;
}

} // namespace

char *VeriClass::GetSpecializationName(const Array *actuals) const
{
    if (!_id || !_id->Name()) return nullptr;
    const unsigned count = _parameters ? _parameters->Size() : 0;
    // The value each actual gives its parameter, by parameter.
    Map bound(POINTER_HASH, count ? count : 1);
    unsigned position = 0;
    for (unsigned i = 0; actuals && i < actuals->Size(); i++) {
        const VeriExpression *actual = static_cast<const VeriExpression *>(actuals->At(i));
        const char *formal = actual ? actual->GetNamedFormal() : nullptr;
        if (!formal) {
            if (position >= count) break;
            const void *param = _parameters->At(position++);
            if (actual && param) bound.Insert(param, actual);
            continue;
        }
        const VeriExpression *value = actual->GetConnection();
        const VeriIdDef *param = _scope ? _scope->FindLocal(formal) : nullptr;
        if (!param || !Contains(_parameters, param)) {
            actual->Error("class '%s' does not have a parameter named '%s'", _id->Name(), formal);
            continue;
        }
        if (value && value != actual) bound.Insert(param, value);
    }
    std::string name = _id->Name();
    unsigned contributed = 0;
    for (unsigned i = 0; i < count; i++) {
        const VeriIdDef *param = static_cast<const VeriIdDef *>(_parameters->At(i));
        if (!param || !param->Name()) continue;
        const VeriExpression *value = static_cast<const VeriExpression *>(bound.GetValue(param));
        if (!value) value = param->GetInitialValue();
        char *text = value ? value->PrettyPrintToString() : nullptr;
        if (!text) continue;
        name += contributed++ ? "," : "(";
        name += param->Name();
        name += '=';
        AppendValue(name, text);
        Strings::free(text);
    }
    if (contributed) name += ')';
    return Strings::dup(name.c_str());
}

char *VeriDataDecl::GetSpecializationName(const Array *actuals) const
{
    if (GetDeclType() != VERI_TYPEDEF || !_data_type) return nullptr;
    const VeriIdDef *named = _data_type->GetId();
    const VeriModuleItem *cls = named && named->IsClassOrInterfaceType() ? named->GetModuleItem() : nullptr;
    if (!cls || !cls->IsClass()) return nullptr;
    // The actuals written in the type, #(...) of its name, or else the given ones.
    const VeriName *type_name = _data_type->GetTypeName();
    const Array *written = type_name ? type_name->GetParamValues() : nullptr;
    if (written && actuals) return nullptr;
    return static_cast<const VeriClass *>(cls)->GetSpecializationName(written ? written : actuals);
}
