// --param-values of the host program: each parameter of a top unit evaluated in declaration
// order, as static elaboration evaluates it (at its own width, fitted to its declared type),
// and registered for the parameters after it.
#include "hdlx2_params.h"

#include <algorithm>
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
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriStaticElaborator.h"
#include "VeriTokens.h"
#include "veri_file.h"
#include "veri_yacc.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"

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

// The Verilog top unit of that name: of the library first (discovery files its units in a
// library of their own, so then of any library); null when there is none.
VeriModule *FindTopUnit(const std::string &top, const std::string &library)
{
    VeriModule *unit = veri_file::GetModule(top.c_str(), 1, library.c_str());
    if (!unit) unit = veri_file::GetModuleFromAnyLibrary(top.c_str(), 1, 0);
    return unit;
}

// The VHDL entity or configuration of that name: of the library first, then of any library.
VhdlPrimaryUnit *FindVhdlTopUnit(const std::string &top, const std::string &library)
{
    VhdlLibrary *own = vhdl_file::GetLibrary(library.c_str(), 0);
    VhdlPrimaryUnit *unit = own ? own->GetPrimUnit(top.c_str(), 0, 1) : nullptr;
    if (unit && !unit->Id()->IsEntity() && !unit->Id()->IsConfiguration()) unit = nullptr;
    if (!unit) unit = vhdl_file::GetEntityOrConfigurationInAnyLibrary(top.c_str(), 0, 1);
    return unit;
}

// One line per generic of a VHDL top, from their defaults.
void PrintVhdlUnitValues(const VhdlPrimaryUnit *unit)
{
    const Array *lines = vhdl_file::GetGenericDefaultValues(unit);
    for (unsigned i = 0; lines && i < lines->Size(); i++) {
        const std::string line = fmt::format("{}\n", static_cast<const char *>(lines->At(i)));
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    std::fflush(stdout);
}

} // namespace

namespace {

// The units of the last successful static elaboration: tops first, then in instantiation
// order, each once. Empty when none ran.
std::vector<VeriModule *> s_elaborated;
bool s_elaborated_design = false;
// The VHDL units of the design, when VHDL tops were elaborated.
std::vector<VhdlPrimaryUnit *> s_vhdl_elaborated;
// Copies the print leaves out (made anew when it is read again) and the units they were made
// from, which it holds instead.
std::vector<const void *> s_left_out;
std::vector<VeriModule *> s_printed_bases;
// Units changed in place -> their text before the elaboration (owned; kept to the end).
Map &UnitsAsWritten()
{
    static Map *units = new Map(POINTER_HASH, 4);
    return *units;
}

void ForgetUnitsAsWritten()
{
    MapIterator items;
    for (items.First(&UnitsAsWritten()); MapItem *item = items.Item(); items.Next()) delete static_cast<VeriModule *>(item->Value());
    UnitsAsWritten().Reset();
}

// One line per parameter of the unit, evaluated in declaration order under the values
// registered for the ones before it.
void PrintUnitValues(const VeriModule *unit)
{
    const VeriScope *scope = unit->LocalScope();
    // The values are registered, as static elaboration registers them, for the span of
    // the unit's bracket.
    Map *saved_values = VeriParamValueTable::GetLocalValues();
    Map *saved_constraints = VeriParamValueTable::GetLocalConstraints();
    VeriParamValueTable::Clear(0);
    std::vector<std::unique_ptr<VeriBaseValue>> values;
    auto evaluate = [](VeriIdDef *id) -> VeriBaseValue * {
        VeriIdRef ref(id);
        ref.SetLinefile(id->GetLinefile());
        const int64_t own = id->StaticSizeSign(nullptr, nullptr);
        const int size = own > 0x7fffffff ? 0x7fffffff : own < -0x7fffffff ? -0x7fffffff : (int)own;
        return ref.FitValueToId(ref.StaticEvaluateSized(size, nullptr, nullptr, 0), id, size, nullptr);
    };
    Array params(4);
    MapIterator ids;
    for (ids.First(scope ? scope->GetDeclarations() : nullptr); MapItem *item = ids.Item(); ids.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
        if (id && id->IsParam() && !id->IsEnumLiteral() && id->GetDeclaringScope() == scope) params.InsertLast(id);
    }
    // A long chain of parameters each naming the next is evaluated from its far end first;
    // the lines keep the declaration order.
    Array ordered(params);
    eval_util::DependencyOrder(&ordered);
    unsigned reordered = 0;
    for (unsigned i = 0; i < params.Size(); i++) reordered |= ordered.At(i) != params.At(i);
    for (unsigned i = 0; reordered && i < ordered.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(ordered.At(i));
        if (id->IsTypeParam() || VeriParamValueTable::GetValue(id)) continue;
        if (VeriBaseValue *value = evaluate(id)) {
            VeriParamValueTable::Register(id, value, nullptr, 0);
            values.emplace_back(value);
        }
    }
    for (unsigned i = 0; i < params.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(params.At(i));
        VeriBaseValue *value = nullptr;
        if (!id->IsTypeParam()) {
            const VeriBaseValue *known = VeriParamValueTable::GetValue(id);
            value = known ? known->Copy() : evaluate(id);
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

} // namespace

bool PrintParameterValues(const std::vector<std::string> &tops, const std::string &library)
{
    // After static elaboration: every unit of the elaborated design, each under its name, the
    // VHDL tops (with their generic values) first.
    if (s_elaborated_design) {
        const Array *vhdl_tops = vhdl_file::GetStaticElabTopValues();
        for (unsigned i = 0; vhdl_tops && i < vhdl_tops->Size(); i++) {
            const std::string line = fmt::format("{}\n", static_cast<const char *>(vhdl_tops->At(i)));
            std::fwrite(line.data(), 1, line.size(), stdout);
        }
        for (const VeriModule *unit : s_elaborated) {
            const std::string line = fmt::format("unit {}\n", unit->Name() ? unit->Name() : "");
            std::fwrite(line.data(), 1, line.size(), stdout);
            PrintUnitValues(unit);
        }
        return true;
    }
    bool found_all = true;
    for (const std::string &top : tops) {
        VeriModule *unit = FindTopUnit(top, library);
        VhdlPrimaryUnit *vhdl_unit = unit ? nullptr : FindVhdlTopUnit(top, library);
        if (vhdl_unit) {
            PrintVhdlUnitValues(vhdl_unit);
            continue;
        }
        if (!unit || !unit->LocalScope()) {
            fmt::print(stderr, "hdlx2: top unit '{}' not found\n", top);
            found_all = false;
            continue;
        }
        PrintUnitValues(unit);
    }
    return found_all;
}

bool ElaborateStaticTops(const std::vector<std::string> &tops, const std::string &library,
                         const std::vector<std::pair<std::string, std::string>> &overrides, bool *usage_error)
{
    if (usage_error) *usage_error = false;
    s_elaborated.clear();
    s_vhdl_elaborated.clear();
    s_left_out.clear();
    s_printed_bases.clear();
    ForgetUnitsAsWritten();
    s_elaborated_design = false;
    // -G values are read as expressions of the mode in force.
    Map values(STRING_HASH, 4);
    std::vector<std::unique_ptr<VeriExpression>> owned;
    for (const auto &[name, text] : overrides) {
        VeriExpression *value = veri_file::AnalyzeExpr(text.c_str(), veri_file::GetAnalysisMode(), 0);
        if (!value) {
            fmt::print(stderr, "hdlx2: cannot read the value '{}' of -G {}\n", text, name);
            if (usage_error) *usage_error = true;
            return false;
        }
        owned.emplace_back(value);
        // A name given again takes the later value.
        values.Insert(name.c_str(), value, 1);
    }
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
    vhdl_file::ClearStaticElabDesign();
    VeriStaticElaborator elaborator(&units, values.Size() ? &values : nullptr);
    if (!elaborator.Run()) return false;
    Array design(16);
    elaborator.GetDesignUnits(&design);
    for (unsigned i = 0; i < design.Size(); i++) s_elaborated.push_back(static_cast<VeriModule *>(design.At(i)));
    // The VHDL entities below Verilog instances belong to the design too.
    NoteVhdlElaboratedDesign();
    return true;
}

bool HasElaboratedDesign() { return s_elaborated_design; }

void NoteVhdlElaboratedDesign()
{
    const Array *verilog = vhdl_file::GetStaticElabVerilogUnits();
    for (unsigned i = 0; verilog && i < verilog->Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(verilog->At(i));
        if (std::find(s_elaborated.begin(), s_elaborated.end(), unit) == s_elaborated.end()) s_elaborated.push_back(unit);
    }
    const Array *vhdl = vhdl_file::GetStaticElabVhdlUnits();
    for (unsigned i = 0; vhdl && i < vhdl->Size(); i++) {
        VhdlPrimaryUnit *unit = static_cast<VhdlPrimaryUnit *>(vhdl->At(i));
        if (std::find(s_vhdl_elaborated.begin(), s_vhdl_elaborated.end(), unit) == s_vhdl_elaborated.end())
            s_vhdl_elaborated.push_back(unit);
    }
    const Array *left_out = vhdl_file::GetStaticElabLeftOutUnits();
    for (unsigned i = 0; left_out && i < left_out->Size(); i++) s_left_out.push_back(left_out->At(i));
    const Array *bases = vhdl_file::GetStaticElabPrintedBases();
    for (unsigned i = 0; bases && i < bases->Size(); i++) {
        VeriModule *base = static_cast<VeriModule *>(bases->At(i));
        if (std::find(s_printed_bases.begin(), s_printed_bases.end(), base) == s_printed_bases.end()) s_printed_bases.push_back(base);
    }
    Map taken(POINTER_HASH, 4);
    vhdl_file::TakeStaticElabUnitsAsWritten(&taken);
    MapIterator items;
    for (items.First(&taken); MapItem *item = items.Item(); items.Next()) {
        if (VeriModule *older = static_cast<VeriModule *>(UnitsAsWritten().GetValue(item->Key()))) delete older;
        UnitsAsWritten().Insert(item->Key(), item->Value(), 1);
    }
    s_elaborated_design = true;
}

void PrintElaboratedDesign(std::ostream &out, const std::string &library)
{
    VeriLibrary *work = veri_file::GetLibrary(library.c_str());
    const Map *table = work ? work->GetModuleTable() : nullptr;
    // The packages the design and the compilation units use.
    Array users(16);
    for (VeriModule *unit : s_elaborated) users.InsertLast(unit);
    MapIterator units;
    for (units.First(table); MapItem *item = units.Item(); units.Next()) {
        VeriModule *unit = static_cast<VeriModule *>(item->Value());
        if (unit && unit->IsCompilationUnit()) users.InsertLast(unit);
    }
    Array found(8);
    VeriStaticElaborator::GetUsedPackages(&users, &found);
    std::vector<const VeriModule *> packages;
    for (unsigned i = 0; i < found.Size(); i++) packages.push_back(static_cast<const VeriModule *>(found.At(i)));
    // Copies that only instantiations bound as written reach are made anew when the print is
    // read again: printed, they would take their own names.
    // The units they were made from are printed instead.
    const auto printed = [](const VeriModule *unit) {
        return std::find(s_left_out.begin(), s_left_out.end(), unit) == s_left_out.end();
    };
    // A unit changed in place whose copies are made anew prints as it was written.
    const auto AsWritten = [](const VeriModule *unit) {
        const VeriModule *before = static_cast<const VeriModule *>(UnitsAsWritten().GetValue(unit));
        return before ? before : unit;
    };
    std::vector<VeriModule *> design = s_elaborated;
    for (VeriModule *base : s_printed_bases)
        if (std::find(design.begin(), design.end(), base) == design.end()) design.push_back(base);
    // Packages first, then the compilation units and the units of the design, in library order.
    for (unsigned pass = 0; pass < 2; pass++) {
        MapIterator iter;
        for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) {
            VeriModule *unit = static_cast<VeriModule *>(item->Value());
            if (!unit) continue;
            const bool early = unit->IsPackage() && !unit->IsCompilationUnit();
            if ((pass == 0) != early) continue;
            if (early && std::find(packages.begin(), packages.end(), unit) == packages.end()) continue;
            if (!early && !unit->IsCompilationUnit() &&
                std::find(design.begin(), design.end(), unit) == design.end())
                continue;
            if (!printed(unit)) continue;
            VeriNode::BeginUnitWalks();
            AsWritten(unit)->PrettyPrint(out, 0);
        }
    }
    // Units of other libraries a configuration bound instances to, in design order (a copy of
    // a nested unit is in no library: it prints inside the unit around it).
    for (VeriModule *unit : design) {
        if (!unit || unit->IsPackage() || !unit->GetLibrary() || unit->GetLibrary() == work || !printed(unit)) continue;
        VeriNode::BeginUnitWalks();
        AsWritten(unit)->PrettyPrint(out, 0);
    }
    // The VHDL units, in the order they can be analysed in.
    for (const VhdlPrimaryUnit *unit : s_vhdl_elaborated) unit->PrettyPrint(out, 0);
}
