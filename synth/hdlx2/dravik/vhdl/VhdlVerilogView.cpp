// Verilog modules seen from VHDL: finding the module a VHDL name denotes, the VHDL forms of
// Verilog identifiers, and the VHDL entity that stands for a module (converted on demand
// and filed into the VHDL library named after the module's library).
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "../containers/Array.h"
#include "../containers/Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriTreeNode.h"
#include "VhdlDeclaration.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlUnits.h"
#include "veri_file.h"
#include "vhdl_file.h"

namespace {

std::string Lowered(const char *text)
{
    std::string lowered = text ? text : "";
    for (char &c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// A message of the Verilog catalogue, reported by the module.
constexpr char kNoVlLibrary[] = "cannot bind module '%s'; mixed-language library vl is not compiled yet";

unsigned IsExtended(const char *name) { return name && name[0] == '\\' ? 1 : 0; }

// The module of a library by a VHDL basic name: the lower-cased name exactly, else the one
// module whose name equals it ignoring case (two or more: none), else the name ignoring case.
VeriModule *ModuleByBasicName(VeriLibrary *library, const char *name)
{
    const std::string lowered = Lowered(name);
    if (VeriModule *exact = library->GetModule(lowered.c_str(), 1, 1)) return exact;
    VeriModule *only = nullptr;
    unsigned matches = 0;
    MapIterator units;
    for (units.First(library->GetModuleTable()); MapItem *item = units.Item(); units.Next()) {
        VeriModule *module = (VeriModule *)item->Value();
        if (!module || !module->Name() || Lowered(module->Name()) != lowered) continue;
        only = module;
        matches++;
    }
    if (matches > 1) return nullptr;
    if (only) return only;
    return library->GetModule(name, 0, 1);
}

} // namespace

char *vhdl_file::ConvertVerilogIdentifier(const char *name)
{
    if (!name) return nullptr;
    const size_t length = std::strlen(name);
    std::string body;
    if (length >= 2 && name[0] == '\\' && name[length - 1] == ' ' &&
        RuntimeVariables::GetInt("veri_preserve_true_escaped_names")) {
        body.assign(name + 1, length - 2);
    } else {
        bool upper = false;
        for (size_t i = 0; i < length; i++) upper = upper || (name[i] >= 'A' && name[i] <= 'Z');
        if (!upper && !VeriTreeNode::NeedsEscaping(name)) return Strings::dup(name);
        body = name;
    }
    // Inner backslashes are doubled: a single one would end the extended identifier early.
    std::string extended = "\\";
    for (char c : body) extended += c == '\\' ? std::string("\\\\") : std::string(1, c);
    extended += "\\";
    return Strings::dup(extended.c_str());
}

VhdlPrimaryUnit *vhdl_file::GetUnitForVerilog(const char *library_name, const char *name, unsigned restore)
{
    if (!name || !*name) return nullptr;
    // A Verilog escaped name is looked up without its backslash and closing blank; then as an
    // extended identifier.
    const size_t length = std::strlen(name);
    const std::string plain = length >= 2 && name[0] == '\\' && name[length - 1] == ' ' ? std::string(name + 1, length - 2)
                                                                                       : std::string(name);
    const std::string extended = "\\" + plain + "\\";
    if (!library_name) {
        if (VhdlPrimaryUnit *unit = GetUnitFromSearchOrder(plain.c_str(), restore, 1)) return unit;
        return GetUnitFromSearchOrder(extended.c_str(), restore, 1);
    }
    const VhdlLibrary *library = GetLibrary(library_name, 0);
    if (!library) return nullptr;
    if (VhdlPrimaryUnit *unit = library->GetPrimUnit(plain.c_str(), restore, 1)) return unit;
    return library->GetPrimUnit(extended.c_str(), restore, 1);
}

VeriModule *vhdl_file::GetVerilogModule(const char *library_name, const char *unit_name, unsigned keep_work)
{
    if (!library_name || !unit_name) return nullptr;
    // WORK stands for the VHDL work library unless the Verilog library WORK is meant.
    std::string library = library_name;
    if (!keep_work && Lowered(library_name) == "work" && GetWorkLib() && GetWorkLib()->Name())
        library = GetWorkLib()->Name();
    VeriLibrary *verilog = nullptr;
    if (IsExtended(library.c_str())) {
        char *plain = VhdlTreeNode::UnescapeExtendedIdentifier(library.c_str());
        verilog = veri_file::GetLibrary(plain, 0, 1);
        Strings::free(plain);
    } else {
        verilog = veri_file::GetLibrary(library.c_str(), 0, 1);
        if (!verilog) verilog = veri_file::GetLibrary(library.c_str(), 0, 0);
    }
    // A lookup that finds nothing leaves the Verilog library table as it was.
    if (!verilog) return nullptr;
    VeriModule *module = nullptr;
    if (IsExtended(unit_name)) {
        char *plain = VhdlTreeNode::UnescapeExtendedIdentifier(unit_name);
        module = verilog->GetModule(plain, 1, 1);
        if (!module && RuntimeVariables::GetInt("veri_preserve_true_escaped_names")) {
            const std::string escaped = std::string("\\") + plain + " ";
            module = verilog->GetModule(escaped.c_str(), 1, 1);
        }
        Strings::free(plain);
    } else {
        module = ModuleByBasicName(verilog, unit_name);
    }
    return module;
}

VhdlPrimaryUnit *vhdl_file::GetConvertedVerilogModule(const char *library_name, const char *module_name,
                                                      unsigned keep_work, unsigned find_only)
{
    VeriModule *module = GetVerilogModule(library_name, module_name, keep_work);
    VeriLibrary *verilog = module ? module->GetLibrary() : nullptr;
    if (!verilog || !verilog->GetName()) return nullptr;
    char *library_text = ConvertVerilogIdentifier(verilog->GetName());
    VhdlLibrary *library = GetLibrary(library_text, 1);
    Strings::free(library_text);
    char *name = ConvertVerilogIdentifier(module->Name());
    VhdlPrimaryUnit *existing = library ? library->GetPrimUnit(name, 1, 1) : nullptr;
    Strings::free(name);
    if (existing && existing->IsConvertedFromVerilog()) return existing;
    if (find_only || !library) return nullptr;
    VhdlLibrary *vl = GetLibrary("vl", 1);
    if (!vl || !vl->GetPrimUnit("vl_types", 1, 0)) {
        module->Warning(kNoVlLibrary, module->Name());
        return nullptr;
    }
    VhdlPrimaryUnit *unit = module->ConvertToVhdlUnit(library->Name());
    if (!unit) return nullptr;
    if (unit->Id() && library->GetPrimUnit(unit->Name(), 0, 0)) {
        // A VHDL unit of that name stays what the name denotes: nothing would own the
        // converted one, which is dropped.
        VhdlTreeNode::DeleteNode(unit);
        return nullptr;
    }
    return library->AddPrimUnit(unit, 1) ? unit : nullptr;
}

unsigned vhdl_file::VerilogParameterHasDefault(const VhdlDesignUnit *unit, const char *generic)
{
    const VhdlLibrary *library = unit ? unit->GetOwningLibrary() : nullptr;
    const VeriModule *module = library && unit->Name() ? GetVerilogModule(library->Name(), unit->Name(), 1) : nullptr;
    const Array *parameters = module && generic ? module->GetParameters() : nullptr;
    for (unsigned i = 0; parameters && i < parameters->Size(); i++) {
        const VeriIdDef *parameter = (const VeriIdDef *)parameters->At(i);
        char *name = parameter ? ConvertVerilogIdentifier(parameter->Name()) : nullptr;
        const bool same = name && Lowered(name) == Lowered(generic);
        Strings::free(name);
        if (same) return parameter->GetInitialValue() ? 1 : 0;
    }
    return 0;
}

// ---- The VHDL entity of a Verilog module ----

namespace {

constexpr unsigned kGenericToken = 313;
constexpr unsigned kPortToken = 342;
constexpr unsigned kDowntoToken = 303;
constexpr unsigned kToToken = 366;
constexpr unsigned kConstantToken = 301;
constexpr unsigned kSignalToken = 358;

// A type mark of package vl_types (bound to its declaration when the package is there), or
// of package STANDARD.
VhdlName *TypeMark(const char *name)
{
    VhdlLibrary *vl = vhdl_file::GetLibrary("vl", 0);
    VhdlPrimaryUnit *types = vl ? vl->GetPrimUnit("vl_types", 1, 0) : nullptr;
    VhdlScope *scope = types ? types->LocalScope() : nullptr;
    VhdlIdDef *id = scope ? scope->FindLocal(name) : nullptr;
    return id ? VhdlIdRef::Denoting(id) : VhdlIdRef::Make(Strings::dup(name));
}

// The value of a constant bound; 0 when the bound is not a literal (a literal under unary
// minus counts as negative).
unsigned ConstantBound(const VeriExpression *bound, long long *value)
{
    if (!bound) return 0;
    if (bound->IsConst()) {
        *value = bound->Integer();
        return 1;
    }
    return 0;
}

// vl_logic_vector with the packed range as written, unconstrained when a bound is not constant.
VhdlSubtypeIndication *VectorOf(const VeriRange *range)
{
    long long left = 0, right = 0;
    if (!range || !ConstantBound(range->GetLeft(), &left) || !ConstantBound(range->GetRight(), &right))
        return TypeMark("vl_logic_vector");
    Array *index = new Array(1);
    index->InsertLast(new VhdlRange(new VhdlInteger(left), right < left ? kDowntoToken : kToToken, new VhdlInteger(right)));
    return new VhdlIndexedName(TypeMark("vl_logic_vector"), index);
}

// The width of a keyword type without a packed range.
unsigned long KeywordWidth(const std::string &keyword)
{
    if (keyword == "byte") return 8;
    if (keyword == "shortint") return 16;
    if (keyword == "int" || keyword == "integer") return 32;
    if (keyword == "longint" || keyword == "time") return 64;
    return 1;
}

// vl_logic_vector(width - 1 downto 0), or vl_logic for one bit.
VhdlSubtypeIndication *VectorOfWidth(unsigned long width)
{
    if (width < 2) return TypeMark("vl_logic");
    Array *index = new Array(1);
    index->InsertLast(new VhdlRange(new VhdlInteger((long long)width - 1), kDowntoToken, new VhdlInteger(0)));
    return new VhdlIndexedName(TypeMark("vl_logic_vector"), index);
}

// The bits of packed dimensions with constant bounds, all of them multiplied; 0 when a bound is
// not constant.
unsigned long PackedWidth(const VeriRange *range)
{
    unsigned long width = 1;
    for (; range; range = range->GetNext()) {
        long long left = 0, right = 0;
        if (!ConstantBound(range->GetLeft(), &left) || !ConstantBound(range->GetRight(), &right)) return 0;
        const unsigned long bits = (unsigned long)(left > right ? left - right : right - left) + 1;
        if (bits > (1ul << 31) / width) return 0;
        width *= bits;
    }
    return width;
}

// The VHDL type of a port of the module: its declared type (typedefs followed) as a logic
// vector of its bits, or the matching VHDL type.
VhdlSubtypeIndication *TypeOfObject(const VeriIdDef *id)
{
    const VeriDataType *type = id ? id->GetDataType() : nullptr;
    if (type && type->GetClassId() != ID_VeriDataType && !type->GetDimensions() && id->GetActualDataType())
        type = id->GetActualDataType();
    const VeriRange *packed = type ? type->GetDimensions() : nullptr;
    const VeriRange *unpacked = id ? id->GetDimensions() : nullptr;
    const std::string keyword = type && type->GetType() ? VeriTreeNode::PrintToken(type->GetType()) : "";
    if (!unpacked) {
        if (keyword == "integer" || keyword == "int") return TypeMark("integer");
        if (keyword == "real" || keyword == "shortreal" || keyword == "realtime") return TypeMark("real");
        if (keyword == "string") return TypeMark("string");
    }
    // Structures, unions, enumerations: a vector of their bits.
    const bool composite = type && type->GetClassId() != ID_VeriDataType;
    if (unpacked) {
        // One bit an element: the unpacked range indexes the vector; wider elements have no
        // VHDL form here but an unconstrained vector.
        if (!composite && !packed && KeywordWidth(keyword) == 1 && !unpacked->GetNext()) return VectorOf(unpacked);
        return TypeMark("vl_logic_vector");
    }
    if (packed && !packed->GetNext()) return VectorOf(packed);
    if (packed) {
        const unsigned long width = PackedWidth(packed);
        return width ? VectorOfWidth(width) : TypeMark("vl_logic_vector");
    }
    if (composite) return TypeMark("vl_logic_vector");
    return VectorOfWidth(KeywordWidth(keyword));
}

// The parameter's value, evaluated quietly; null when it has none or it is not constant.
VeriBaseValue *ParameterValue(const VeriIdDef *parameter)
{
    const VeriExpression *value = parameter->GetInitialValue();
    return value ? value->StaticEvaluate(0, nullptr, nullptr, 1) : nullptr;
}

// A bit-string literal B"..." of the value's low width bits (extended by its sign when it is
// signed, else by zeros); null when the value has x or z bits among them or is no number.
VhdlExpression *BitStringOf(const VeriBaseValue *value, unsigned long width)
{
    if (!value || !width || width > 1u << 20) return nullptr;
    if (value->Type() != VeriBaseValue::INTEGER && value->Type() != VeriBaseValue::BASED_NUMBER) return nullptr;
    unsigned is_signed = 0;
    char *bits = value->GetBinaryString(&is_signed);
    if (!bits) return nullptr;
    std::string text = bits;
    Strings::free(bits);
    if (text.empty()) return nullptr;
    const char fill = (is_signed || value->IsSigned()) && text[0] == '1' ? '1' : '0';
    if (text.size() < width) text.insert(0, width - text.size(), fill);
    text = text.substr(text.size() - width);
    for (char c : text)
        if (c != '0' && c != '1') return nullptr;
    return new VhdlBitStringLiteral(Strings::dup(("B\"" + text + "\"").c_str()));
}

// '0' or '1' of the value's lowest bit; null with an x or z bit there.
VhdlExpression *BitOf(const VeriBaseValue *value)
{
    VhdlExpression *bits = BitStringOf(value, 1);
    if (!bits) return nullptr;
    const char bit = static_cast<VhdlBitStringLiteral *>(bits)->Name()[2];
    VhdlTreeNode::DeleteNode(bits);
    return new VhdlCharacterLiteral(Strings::dup(bit == '1' ? "'1'" : "'0'"));
}

VhdlExpression *IntegerOf(const VeriBaseValue *value)
{
    if (!value || (value->Type() != VeriBaseValue::INTEGER && value->Type() != VeriBaseValue::BASED_NUMBER)) return nullptr;
    if (value->Type() == VeriBaseValue::BASED_NUMBER) {
        char *bits = value->GetBinaryString();
        const bool xz = bits && std::strpbrk(bits, "xXzZ?");
        Strings::free(bits);
        if (xz) return nullptr;
    }
    const int64_t integer = value->Long();
    if (integer < INT32_MIN || integer > INT32_MAX) return nullptr;
    return new VhdlInteger(integer);
}

VhdlExpression *RealOf(const VeriBaseValue *value)
{
    if (!value || value->Type() == VeriBaseValue::STRING || value->Type() == VeriBaseValue::ARRAY) return nullptr;
    return new VhdlReal(value->Real());
}

// The string literal's characters as a VHDL string literal (held as the scanner holds one:
// between quotes, a quote inside taken once); null for no string literal and for one with a
// character that is not graphic.
VhdlExpression *StringOf(const VeriExpression *literal)
{
    if (!literal || !literal->IsStringLiteral() || literal->GetClassId() != ID_VeriConstVal) return nullptr;
    const VeriConstVal *constant = static_cast<const VeriConstVal *>(literal);
    const unsigned char *bytes = constant->GetValueBits();
    std::string quoted = "\"";
    for (unsigned i = constant->Size() / 8; bytes && i-- > 0;) {
        const unsigned char c = bytes[i];
        if (!c) continue;
        if (c < 32 || c == 127) return nullptr;
        quoted += (char)c;
    }
    quoted += "\"";
    return new VhdlStringLiteral(Strings::dup(quoted.c_str()));
}

// A parameter's VHDL type and default value: the type of its declaration (or, untyped, of its
// value) and the value as a literal of that type when it is constant and has no x or z bits.
// A type parameter has no VHDL generic (null).
VhdlSubtypeIndication *TypeOfParameter(const VeriIdDef *parameter, VhdlExpression **default_value)
{
    *default_value = nullptr;
    if (parameter->IsTypeParam()) return nullptr;
    const VeriDataType *type = parameter->GetDataType();
    const VeriExpression *literal = parameter->GetInitialValue();
    const VeriRange *packed = type ? type->GetDimensions() : nullptr;
    const std::string keyword = type && type->GetType() ? VeriTreeNode::PrintToken(type->GetType()) : "";
    const bool untyped = !type || (keyword.empty() && !packed && type->GetClassId() == ID_VeriDataType);
    VeriBaseValue *value = ParameterValue(parameter);
    VhdlSubtypeIndication *result = nullptr;
    if (untyped) {
        if (literal && literal->IsStringLiteral()) {
            result = TypeMark("string");
            *default_value = StringOf(literal);
        } else if (value && value->Type() == VeriBaseValue::REAL) {
            result = TypeMark("real");
            *default_value = RealOf(value);
        } else if (!value || value->Type() == VeriBaseValue::INTEGER ||
                   (literal && literal->IsConst() && literal->IsUnsized() && !literal->HasXZ())) {
            result = TypeMark("integer");
            *default_value = IntegerOf(value);
        } else {
            result = TypeMark("vl_logic_vector");
            *default_value = BitStringOf(value, value->NumOfBits());
        }
    } else if (keyword == "integer" || keyword == "time") {
        result = TypeMark("integer");
        *default_value = IntegerOf(value);
    } else if (keyword == "real" || keyword == "realtime" || keyword == "shortreal") {
        result = TypeMark("real");
        *default_value = RealOf(value);
    } else if (keyword == "string") {
        result = TypeMark("string");
        *default_value = StringOf(literal);
    } else if (packed) {
        long long left = 0, right = 0;
        result = VectorOf(packed);
        const bool constant = ConstantBound(packed->GetLeft(), &left) && ConstantBound(packed->GetRight(), &right);
        if (!packed->GetNext() && constant)
            *default_value = BitStringOf(value, (unsigned long)(left > right ? left - right : right - left) + 1);
        else if (!constant && value)  // [W-1:0]: the unconstrained vector takes the value's own bits
            *default_value = BitStringOf(value, value->NumOfBits());
    } else if (!keyword.empty()) {
        const unsigned long width = KeywordWidth(keyword);
        result = VectorOfWidth(width);
        *default_value = width >= 2 ? BitStringOf(value, width) : BitOf(value);
    } else {
        // A named type: its bits as a vector.
        result = TypeMark("vl_logic_vector");
        *default_value = value ? BitStringOf(value, value->NumOfBits()) : nullptr;
    }
    delete value;
    return result;
}

VhdlDeclaration *Interface(unsigned kind, const char *name, LineFileWord location, unsigned mode,
                           VhdlSubtypeIndication *type, VhdlExpression *default_value = nullptr)
{
    char *converted = vhdl_file::ConvertVerilogIdentifier(name ? name : "");
    VhdlIdDef *id = new VhdlInterfaceId(converted);
    id->SetLinefile(location);
    if (VhdlNode::_present_scope) VhdlNode::_present_scope->Declare(id);
    Array *ids = new Array(1);
    ids->InsertLast(id);
    // A generic is a constant, a port a signal; the check gives the identifier its kind.
    VhdlDeclaration *decl = new VhdlInterfaceDecl(kind == kGenericToken ? kConstantToken : kSignalToken, ids, mode, type, 0, default_value);
    id->DeclareInterfaceChecks(kind);
    return decl;
}

// use LIBRARY.PACKAGE.all
VhdlDeclaration *UseAll(const char *library, const char *package)
{
    VhdlName *prefix = new VhdlSelectedName(VhdlIdRef::Make(Strings::dup(library)), VhdlIdRef::Make(Strings::dup(package)));
    Array *names = new Array(1);
    names->InsertLast(new VhdlSelectedName(prefix, new VhdlAll()));
    return new VhdlUseClause(names, 0);
}

} // namespace

VhdlPrimaryUnit *VeriModule::ConvertToVhdlUnit(const char *library_name) const
{
    if (IsProgram() || IsConfiguration()) return nullptr;
    const VeriLibrary *own = GetLibrary();
    const char *library = own && own->GetName() ? own->GetName() : library_name;
    if (!library || !Name()) return nullptr;
    VhdlScope *saved = VhdlNode::_present_scope;
    VhdlNode::_present_scope = nullptr;
    VhdlIdDef *entity = new VhdlEntityId(vhdl_file::ConvertVerilogIdentifier(Name()));
    entity->SetLinefile(Linefile());
    VhdlScope *scope = VhdlScope::Push(entity, 0);
    // library std, LIBRARY, vl; use std.standard.all; use vl.vl_types.all;
    Array *libraries = new Array(3);
    char *library_text = vhdl_file::ConvertVerilogIdentifier(library);
    for (const char *name : {"std", (const char *)library_text, "vl"}) {
        VhdlIdDef *id = new VhdlLibraryId(Strings::dup(name));
        if (!scope->Declare(id)) {
            VhdlTreeNode::DeleteNode(id);
            continue;
        }
        libraries->InsertLast(id);
    }
    Strings::free(library_text);
    Array *context = new Array(3);
    context->InsertLast(new VhdlLibraryClause(libraries, 0));
    context->InsertLast(UseAll("std", "standard"));
    context->InsertLast(UseAll("vl", "vl_types"));
    scope->Declare(entity);

    Array *generics = nullptr;
    const Array *parameters = GetParameters();
    for (unsigned i = 0; parameters && i < parameters->Size(); i++) {
        const VeriIdDef *parameter = (const VeriIdDef *)parameters->At(i);
        if (!parameter) continue;
        if (!generics) generics = new Array(parameters->Size());
        VhdlExpression *default_value = nullptr;
        VhdlSubtypeIndication *type = TypeOfParameter(parameter, &default_value);
        if (!type) continue;
        generics->InsertLast(Interface(kGenericToken, parameter->Name(), parameter->Linefile(), 0, type, default_value));
    }
    Array *ports = nullptr;
    const Array *port_ids = GetPorts();
    for (unsigned i = 0; port_ids && i < port_ids->Size(); i++) {
        const VeriIdDef *port = (const VeriIdDef *)port_ids->At(i);
        if (!port) continue;
        const unsigned mode = port->IsInout()    ? VhdlTreeNode::InoutToken
                              : port->IsOutput() ? VhdlTreeNode::OutToken
                                                 : VhdlTreeNode::InToken;
        if (!ports) ports = new Array(port_ids->Size());
        ports->InsertLast(Interface(kPortToken, port->Name(), port->Linefile(), mode, TypeOfObject(port)));
    }
    VhdlScope::Pop();
    VhdlNode::_present_scope = saved;
    VhdlEntityDecl *unit = new VhdlEntityDecl(context, entity, generics, ports, nullptr, nullptr, scope);
    unit->SetLinefile(Linefile());
    unit->SetConvertedFromVerilog();
    return unit;
}
