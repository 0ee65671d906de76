// Checks of data and net declarations and continuous assignments that concern the single
// declaration: lifetimes allowed where it stands, parameters in generate blocks, port types
// of the Verilog modes, strengths, the resolution functions of nettypes.
#include <cstring>

#include "Array.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriConstraint.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"

namespace {

// A charge strength (of trireg nets) rather than a drive strength.
unsigned IsChargeStrength(unsigned token) { return token == VERI_LARGE || token == VERI_MEDIUM || token == VERI_SMALL; }

// The net type keyword of a net data type (wire, trireg ...), else 0.
unsigned NetTypeOf(const VeriDataType *type)
{
    if (!type) return 0;
    return type->IsNetType() ? type->GetNetType() : type->GetType();
}

// A type the rules can read: known, not the type of types, not typeless, not from VHDL.
unsigned Usable(const VeriTypeInfo *type)
{
    return type && !type->IsTypeTypeOrTypeless() && !type->IsFromVhdl() ? 1 : 0;
}

} // namespace

namespace {

const VeriScope *s_block_declarations = nullptr;

// A variable the declaration gives a static lifetime without writing it: of a task or a
// function without lifetime outside classes, or of a begin-end block outside subprograms. Its initialiser runs once, which the lifetime is
// to say. The local variables of sequences and properties are assigned at each attempt.
unsigned IsImplicitlyStatic(const VeriDataDecl &decl, const VeriScope *scope)
{
    if (!VeriNode::IsSystemVerilog() || !scope || (scope->GetFlags() & 2u)) return 0;
    if (decl.GetQualifier(VERI_AUTOMATIC) || decl.GetQualifier(VERI_STATIC)) return 0;
    const VeriIdDef *subprogram = scope->GetContainingSubprogram();
    // A begin-end block of a process: its variables are static whatever the unit says.
    if (!subprogram) return scope == s_block_declarations ? 1 : 0;
    if (subprogram->IsSequenceDeclId() || subprogram->IsPropertyDeclId()) return 0;
    const VeriModuleItem *subprogram_decl = subprogram->GetModuleItem();
    return subprogram_decl && !subprogram_decl->GetLifetime() && !scope->GetContainingClass() ? 1 : 0;
}

} // namespace

const VeriScope *VeriItemChecks::EnterBlockDeclarations(const VeriScope *scope)
{
    const VeriScope *previous = s_block_declarations;
    s_block_declarations = scope;
    return previous;
}

void VeriItemChecks::DataDeclInitialValues(const VeriDataDecl &decl, const VeriScope *scope)
{
    const VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    const unsigned in_unit = owner && owner->IsModuleId();
    const unsigned in_generate = scope && (scope->GetFlags() & 2u);
    const unsigned implicitly_static = IsImplicitlyStatic(decl, scope);
    const Array *ids = decl.GetIds();
    for (unsigned i = 0; ids && i < ids->Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(i));
        const VeriExpression *init = id ? id->GetInitialValue() : nullptr;
        if (!init || !id->IsVar() || id->IsNet() || id->IsParam()) continue;
        const char *name = id->Name() ? id->Name() : "";
        // Named blocks and subprograms; the variable a for loop declares takes the loop's start.
        const unsigned local_owner = owner && (owner->IsBlockId() || owner->IsFunction() || owner->IsTask());
        if (!VeriNode::IsSystemVerilog() && !VeriNode::IsAms() && local_owner && !in_generate && !id->GetDir())
            id->Warning("non-module variable '%s' cannot be initialized at declaration", name);
        if (implicitly_static && !id->IsPort() && !id->IsAutomatic())
            id->Warning("variable '%s' must explicitly be declared as automatic or static", name);
        if (in_unit && id->GetDir() == VERI_OUTPUT && !init->IsConstExpr())
            id->Warning("non-constant initial value of non-net output port '%s' is not allowed", name);
    }
}

void VeriItemChecks::GroundNets(const VeriDataDecl &decl)
{
    if (NetTypeOf(decl.GetDataType()) != VERI_GROUND && decl.GetDeclType() != VERI_GROUND) return;
    const Array *ids = decl.GetIds();
    for (unsigned i = 0; ids && i < ids->Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(i));
        if (!id) continue;
        // A net without a discipline takes one from what it connects to.
        const VeriIdDef *discipline = id->GetTypeScopeOwner();
        if (discipline && !discipline->IsContinuousDiscipline())
            id->Error("ground '%s' should have continuous discipline", id->Name() ? id->Name() : "");
    }
}

void VeriItemChecks::DataDeclBefore(VeriDataDecl &decl, VeriScope *scope)
{
    VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    VeriModule *unit = owner && owner->IsModuleId() ? owner->GetModule() : nullptr;
    if (unit && decl.GetQualifier(VERI_AUTOMATIC))
        decl.Error("automatic variables are not allowed in %s", VeriNode::PrintToken(unit->GetKeyword()));

    // Parameters of a generate block are local to it.
    if (scope && (scope->GetFlags() & 2u) && decl.GetDeclType() == VERI_PARAMETER) {
        if (!VeriNode::IsSystemVerilog()) {
            decl.Warning("%s declaration is not allowed here in this mode of Verilog", "parameter");
        } else {
            const Array *ids = decl.GetIds();
            for (unsigned i = 0; ids && i < ids->Size(); i++) {
                VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(i));
                if (!id || !id->IsParam()) continue;
                id->SetKind(VERI_LOCALPARAM);
                id->Warning("parameter '%s' declared inside generate block shall be treated as localparam",
                            id->Name() ? id->Name() : "");
            }
        }
    }

    // A const variable (also a const ref port) keeps its initial value: writes to it are refused.
    if (decl.GetQualifier(VERI_CONST) || decl.GetDeclType() == VERI_CONST) {
        const Array *ids = decl.GetIds();
        for (unsigned i = 0; ids && i < ids->Size(); i++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(i));
            if (id && id->IsVar()) id->SetVariableBit28();
        }
    }

    // A constant member that is static takes its value where it is declared.
    if (owner && owner->IsClassOrInterfaceType() && decl.GetQualifier(VERI_CONST) && decl.GetQualifier(VERI_STATIC)) {
        const Array *ids = decl.GetIds();
        for (unsigned i = 0; ids && i < ids->Size(); i++) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(i));
            if (id && !id->GetInitialValue())
                decl.Error("instance constant '%s' cannot be declared static", id->Name() ? id->Name() : "");
        }
    }

    // Variables declared 'automatic' and variables of an automatic subprogram are automatic.
    // Class properties that are not static were marked by their class before any item was
    // resolved (VeriClass::MarkStaticMembers), so that earlier methods see them.
    const VeriIdDef *subprogram = scope ? scope->GetContainingSubprogram() : nullptr;
    const unsigned automatic = decl.GetQualifier(VERI_AUTOMATIC) || (subprogram && subprogram->IsAutomatic());
    if (automatic && !decl.GetQualifier(VERI_STATIC) && decl.GetDeclType() != VERI_TYPEDEF && !decl.IsParameterDecl()) {
        const Array *ids = decl.GetIds();
        for (unsigned i = 0; ids && i < ids->Size(); i++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(i));
            if (id && id->IsVar() && !id->IsVariableBit25() && !id->IsAutomatic()) id->SetAutomatic();
        }
    }

    if ((VeriNode::IsVerilog95() || VeriNode::IsVerilog2000()) && unit && decl.IsPortDecl()) {
        const VeriDataType *type = decl.GetDataType();
        if (type && type->GetType() == VERI_REAL) decl.Error("real type port is not allowed in this mode of Verilog");
    }
}

void VeriItemChecks::DataDeclTypes(const VeriDataDecl &decl)
{
    VeriDataType *type = decl.GetDataType();
    const Array *ids = decl.GetIds();
    if (!type || !ids) return;
    const VeriRange *packed = type->GetPackedDimensions();
    const unsigned multiple_packed = !VeriNode::IsSystemVerilog() && packed && packed->IsRange() && packed->GetNext();
    const unsigned randc = decl.GetQualifier(VERI_RANDC), rand = decl.GetQualifier(VERI_RAND);
    unsigned invalid_random = 0;
    if (rand || randc) {
        VeriTypeInfo *info = type->CreateTypeInfo(nullptr);
        const VeriTypeInfo *element = info;
        while (element && element->IsUnpackedArray() && element->GetElementType()) element = element->GetElementType();
        if (!element || element->IsTypeless() || element->IsTypeType()) {
            invalid_random = 0;
        } else if (randc) {
            invalid_random = !element->IsIntegral();
        } else {
            invalid_random = element->IsReal() || element->IsEvent() || element->IsString() || element->IsChandle() ||
                             (element->IsUnion() && !element->IsIntegral());
        }
        delete info;
    }
    for (unsigned i = 0; i < ids->Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(i));
        if (!id || id->GetDataType() != type) continue;
        if (multiple_packed) id->Warning("multiple packed dimensions are not allowed in this mode of Verilog");
        if (invalid_random) id->Error("invalid data type for random variable '%s'", id->Name() ? id->Name() : "");
    }
}

void VeriItemChecks::PackedDimensionBounds(const VeriDataType *type)
{
    // A net declaration refuses such a dimension as a dynamic range of its own.
    if (!type || type->GetClassId() == ID_VeriNetDataType) return;
    for (const VeriRange *range = type->GetPackedDimensions(); range; range = range->GetNext()) {
        // A dimension without bounds ([], an open array of a C or DPI formal) is judged where
        // the data type is resolved.
        if (range->IsUnpackedDimension() || (!range->GetLeft() && !range->GetRight())) continue;
        if (range->HasDollar() && range->GetLeft() && range->GetRight())
            range->Error("range must be bounded by constant expressions");
        else if (range->HasDollar() || range->IsAssociative())
            range->Error("packed dimension must specify a range");
        else
            continue;
        return;
    }
}

void VeriItemChecks::NetDeclStrength(const VeriNetDecl &decl)
{
    // scalared and vectored qualify vectors: a known one-bit type without packed dimension
    // takes neither.
    if (decl.GetQualifier(VERI_SCALARED) || decl.GetQualifier(VERI_VECTORED)) {
        VeriDataType *type = decl.GetDataType();
        VeriTypeInfo *info = type && !type->GetPackedDimensions() ? type->CreateTypeInfo(nullptr) : nullptr;
        const unsigned scalar = info && !info->IsTypeless() && !info->IsTypeType() && !info->NumOfPackedDims() &&
                                info->BaseWidth() == 1;
        delete info;
        if (scalar) type->Warning("keywords 'scalared' and 'vectored' can only be used with vectored data types");
    }
    const VeriStrength *strength = decl.GetStrength();
    if (!strength || !strength->GetLVal()) return;
    if (IsChargeStrength(strength->GetLVal())) {
        if (NetTypeOf(decl.GetDataType()) != VERI_TRIREG)
            strength->Error("only trireg nets can have a charge strength specification");
        return;
    }
    if (!strength->GetRVal()) decl.Error("both strengths are required for %s", "net declaration");
    const Array *ids = decl.GetIds();
    for (unsigned i = 0; ids && i < ids->Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(i));
        if (id && !id->GetInitialValue()) id->Error("strength without assignment is not allowed in net declaration");
    }
}

void VeriItemChecks::NetDataType(const VeriDataType *type, unsigned reg_allowed)
{
    if (!type || type->GetClassId() != ID_VeriNetDataType) return;
    const unsigned kind = type->GetNetType();
    if (kind == VERI_WREAL || kind == VERI_GROUND || kind == VERI_INTERCONNECT) return;
    const VeriDataType *inner = type->GetDataType();
    if (inner && inner->GetTypeName() && !inner->GetId() && inner->GetName()) {
        inner->Error("'%s' is not declared", inner->GetName());
        return;
    }
    VeriTypeInfo *info = inner ? inner->CreateTypeInfo(nullptr) : nullptr;
    if (info) info->CheckNetDataType(inner, reg_allowed);
    delete info;
}

void VeriItemChecks::ContinuousAssignStrength(const VeriContinuousAssign &assign)
{
    const VeriStrength *strength = assign.GetStrength();
    if (strength && (!strength->GetLVal() || !strength->GetRVal()))
        assign.Error("both strengths are required for %s", "continuous assignment");
}

void VeriItemChecks::DefaultDisableIff(const VeriModuleItem &item, VeriScope *scope)
{
    VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    if (!owner) return;
    VeriModuleItem *container = owner->GetModule();
    if (!container) container = owner->GetModuleItem();
    const Array *items = container ? container->GetItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *other = static_cast<const VeriModuleItem *>(items->At(i));
        if (other == &item) return;
        if (other && other->GetClassId() == ID_VeriDefaultDisableIff) {
            item.Error("illegal multiple default disable iff within the same scope");
            return;
        }
    }
}

namespace {

// The bits of an alias member, 0 when they are not known without elaboration.
unsigned MemberBits(const VeriExpression *member)
{
    VeriConstraint *constraint = member->EvaluateTypeInNewFrame();
    const unsigned bits = constraint ? constraint->NumOfBits() : 0;
    delete constraint;
    return bits;
}

// Members of one alias are of one type: compatible types of the same width.
unsigned AliasCompatible(const VeriTypeInfo *first, unsigned first_bits, const VeriTypeInfo *type, const VeriExpression *member)
{
    if (!first || !type || first->IsTypeless() || type->IsTypeless() || first->IsTypeType() || type->IsTypeType()) return 1;
    if (!first->IsTypeCompatible(type)) return 0;
    const unsigned bits = first_bits ? MemberBits(member) : 0;
    return !bits || bits == first_bits ? 1 : 0;
}

} // namespace

void VeriItemChecks::NetAliasMembers(const VeriNetAlias &alias)
{
    // Only nets are aliased: a member whose type is a variable's is refused (concatenations
    // are left to their elements' declarations).
    const Array *all = alias.GetMembers();
    VeriTypeInfo *first_type = nullptr;
    unsigned first_bits = 0;
    for (unsigned i = 0; i <= (all ? all->Size() : 0); i++) {
        VeriExpression *member = i ? static_cast<VeriExpression *>(all->At(i - 1)) : alias.GetLeft();
        if (!member || member->IsConcat()) continue;
        VeriTypeInfo *type = TypeOf(member);
        const unsigned variable = type && !type->IsTypeless() && !type->IsNetType() && type->IsVariableType();
        if (variable) {
            delete type;
            member->Error("aliasing can be done only on net types");
            break;
        }
        if (!first_type) {
            first_type = type;
            first_bits = type ? MemberBits(member) : 0;
            continue;
        }
        if (!AliasCompatible(first_type, first_bits, type, member))
            member->Error("nets connected in alias statement must be type compatible");
        delete type;
    }
    delete first_type;

    const VeriExpression *left = alias.GetLeft();
    const VeriIdDef *first = left ? left->GetId() : nullptr;
    const Array *members = alias.GetMembers();
    if (!first || !members) return;
    for (unsigned i = 0; i < members->Size(); i++) {
        const VeriExpression *member = static_cast<const VeriExpression *>(members->At(i));
        if (!member || member->GetId() != first || member->GetClassId() != left->GetClassId()) continue;
        // Parts of one signal (different selects) may be aliased to each other.
        if (member->GetClassId() != ID_VeriIdRef) continue;
        alias.Error("aliasing an individual signal '%s' to itself is not allowed", first->Name() ? first->Name() : "");
        return;
    }
}

void VeriItemChecks::NettypeResolution(const VeriDataDecl &decl)
{
    const VeriName *name = decl.GetResolutionFunction();
    const VeriIdDef *function = name ? name->GetId() : nullptr;
    if (!function || !function->IsFunction() || !decl.GetDataType()) return;
    const char *fname = function->Name() ? function->Name() : "";
    VeriTypeInfo *net = decl.GetDataType()->CreateTypeInfo(nullptr);
    // The type is named as written; types the rules cannot read match anything.
    char *image = Usable(net) ? decl.GetDataType()->PrettyPrintToString() : nullptr;
    for (size_t n = image ? strlen(image) : 0; n && image[n - 1] == ' '; n--) image[n - 1] = 0;
    auto mismatch = [&](const VeriTypeInfo *type) {
        return image && Usable(type) && !type->IsEquivalent(net, 0, nullptr, 0);
    };
    VeriTypeInfo *result = function->CreateTypeInfo();
    if (mismatch(result))
        name->Error("'%s' is not a valid resolution function for type '%s' : %s", fname, image, "return type mismatch");
    delete result;
    if (!function->IsAutomatic()) name->Error("resolution function '%s' must be automatic", fname);
    const Array *formals = function->GetPortIds();
    const VeriIdDef *formal = formals && formals->Size() == 1 ? static_cast<const VeriIdDef *>(formals->At(0)) : nullptr;
    if (!formals || formals->Size() != 1) {
        name->Error("resolution function '%s' must have a single input argument", fname);
    } else if (formal) {
        const char *formal_name = formal->Name() ? formal->Name() : "";
        VeriTypeInfo *drivers = formal->CreateTypeInfo();
        if (drivers && Usable(drivers) && !drivers->IsDynamicArray())
            name->Error("argument '%s' of resolution function '%s' must be a dynamic array", formal_name, fname);
        else if (drivers && drivers->IsDynamicArray() && mismatch(drivers->GetElementType()))
            name->Error("'%s' is not a valid resolution function for type '%s' : %s", fname, image, "argument type mismatch");
        delete drivers;
        if (formal->GetDir() != VERI_INPUT) name->Error("argument '%s' of resolution function '%s' must be an input", formal_name, fname);
    }
    Strings::free(image);
    delete net;
}
