// --param-values of the host program: each parameter of a top unit evaluated in declaration
// order, as static elaboration evaluates it (at its own width, fitted to its declared type),
// and registered for the parameters after it.
#include "hdlx2_params.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

#include <fmt/core.h>

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriStaticElaborator.h"
#include "VeriTokens.h"
#include "veri_file.h"
#include "veri_yacc.h"

namespace {

std::string Take(char *text)
{
    std::string s = text ? text : "";
    Strings::free(text);
    return s;
}

// The line of one parameter's value.
std::string ValueLine(const VeriIdDef *param, const VeriBaseValue *value)
{
    const std::string name = param->Name() ? param->Name() : "";
    if (!value) return fmt::format("param {} none", name);
    const VeriDataType *type = param->GetEffectiveDataType();
    const unsigned is_string = param->GetType() == VERI_STRING || (type && type->GetType() == VERI_STRING);
    if (is_string && value->Type() == VeriBaseValue::STRING) {
        std::string text;
        char *chars = value->Image();
        const unsigned count = value->NumOfChars();
        for (unsigned i = 0; chars && i < count; i++) {
            const unsigned char c = (unsigned char)chars[i];
            if (c == '"' || c == '\\') text += '\\';
            if (c >= 32 && c < 127) text += (char)c;
            else if (c) text += fmt::format("\\{:03o}", c);
        }
        Strings::free(chars);
        return fmt::format("param {} string \"{}\"", name, text);
    }
    if (value->Type() == VeriBaseValue::REAL) {
        char text[64];
        const std::to_chars_result r = std::to_chars(text, text + sizeof text - 1, value->Real());
        *r.ptr = 0;
        return fmt::format("param {} real {}", name, text);
    }
    // Values of packed types have bits; unpacked aggregates, enumeration literals and
    // min:typ:max triples are shown by their image.
    unsigned packed = value->Type() != VeriBaseValue::ARRAY || value->IsPacked();
    if (!packed) {
        std::unique_ptr<VeriConstraint> own(param->CreateConstraintDispatch(nullptr, nullptr, 0));
        packed = own && own->IsPacked();
    }
    if (value->Type() != VeriBaseValue::ENUM && packed && value->Type() != VeriBaseValue::MIN_TYP_MAX) {
        std::string bits = Take(value->GetBinaryString());
        if (!bits.empty()) {
            for (char &c : bits) c = c == 'X' ? 'x' : c == 'Z' ? 'z' : c;
            return fmt::format("param {} {} {}", name, bits.size(), bits);
        }
    }
    char *image = value->CreatePrintImage();
    if (!image) return fmt::format("param {} none", name);
    return fmt::format("param {} value {}", name, Take(image));
}

// The top unit of that name: of the library first (discovery files its units in a library of
// their own, so then of any library); null after a message on standard error.
VeriModule *FindTopUnit(const std::string &top, const std::string &library)
{
    VeriModule *unit = veri_file::GetModule(top.c_str(), 1, library.c_str());
    if (!unit) unit = veri_file::GetModuleFromAnyLibrary(top.c_str(), 1, 0);
    if (!unit) fmt::print(stderr, "hdlx2: top unit '{}' not found\n", top);
    return unit;
}

} // namespace

bool PrintParameterValues(const std::vector<std::string> &tops, const std::string &library)
{
    bool found_all = true;
    for (const std::string &top : tops) {
        VeriModule *unit = FindTopUnit(top, library);
        const VeriScope *scope = unit ? unit->LocalScope() : nullptr;
        if (!scope) {
            if (unit) fmt::print(stderr, "hdlx2: top unit '{}' not found\n", top);
            found_all = false;
            continue;
        }
        // The values are registered, as static elaboration registers them, for the span of
        // the unit's bracket.
        Map *saved_values = VeriParamValueTable::GetLocalValues();
        Map *saved_constraints = VeriParamValueTable::GetLocalConstraints();
        VeriParamValueTable::Clear(0);
        std::vector<std::unique_ptr<VeriBaseValue>> values;
        MapIterator ids;
        for (ids.First(scope->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
            VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
            if (!id || !id->IsParam() || id->IsEnumLiteral() || id->GetDeclaringScope() != scope) continue;
            VeriBaseValue *value = nullptr;
            if (!id->IsTypeParam()) {
                VeriIdRef ref(id);
                ref.SetLinefile(id->GetLinefile());
                const int64_t own = id->StaticSizeSign(nullptr, nullptr);
                const int size = own > 0x7fffffff ? 0x7fffffff : own < -0x7fffffff ? -0x7fffffff : (int)own;
                value = ref.StaticEvaluateSized(size, nullptr, nullptr, 0);
                value = ref.FitValueToId(value, id, size, nullptr);
            }
            const std::string line = ValueLine(id, value) + "\n";
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fflush(stdout);
            if (value) {
                VeriParamValueTable::Register(id, value, nullptr, 0);
                values.emplace_back(value);
            }
        }
        VeriParamValueTable::Restore(saved_values, saved_constraints);
    }
    return found_all;
}

bool ElaborateStaticTops(const std::vector<std::string> &tops, const std::string &library)
{
    bool ok = true;
    Array units(tops.size() + 1);
    for (const std::string &top : tops) {
        VeriModule *unit = FindTopUnit(top, library);
        if (!unit) {
            ok = false;
            continue;
        }
        units.InsertLast(unit);
    }
    // Without --top, the tops of the analysed design, in the order the unit listing gives.
    if (tops.empty()) {
        veri_file::RegisterTopUnits();
        const Array *found = veri_yacc::GetTopUnits();
        for (unsigned i = 0; found && i < found->Size(); i++) units.InsertLast(found->At(i));
    }
    if (!ok) return false;
    VeriStaticElaborator elaborator(&units, nullptr);
    return elaborator.Run() != 0;
}
