// Verilog-AMS constructs for the parser's actions: branches, analog functions, connect
// modules, paramsets with their value ranges, disciplines, natures and connect rules.
#include "veri_yacc.h"

#include "Array.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "veri_yacc_values.h"

// Builds tree nodes for Verilog-AMS constructs from the pieces the grammar actions hand over.
// BeginAmsUnit opens a scope and returns it wrapped in a region; each End function passes its
// region to EndAmsRegion, which makes the enclosing scope present again, and gives the scope to
// the node it builds. The other functions work in one step and keep no state between calls. Where
// a construct is refused, by dialect or by form, the error is reported and the node is still
// built, so the parser goes on with a complete tree.
void VeriYaccRegionScopeTaken(void *region);
VeriScope *VeriYaccRegionScope(void *region);
VeriScope *VeriYaccRegionEnclosing(void *region);

namespace {

// The region's scope, taken from it; the scope present before the region is present again.
VeriScope *EndAmsRegion(void *region)
{
    // Both scopes are read first, while the region is still open; CloseRegion below ends it.
    VeriScope *scope = VeriYaccRegionScope(region);
    VeriScope *enclosing = VeriYaccRegionEnclosing(region);
    VeriYaccRegionScopeTaken(region);
    veri_yacc::CloseRegion(region);
    if (scope) veri_yacc::ApplyPendingAttributePragmas(scope, 0);
    veri_yacc::SetPresentScope(enclosing);
    return scope;
}

} // namespace

// ---- Branches ----

VeriExpression *veri_yacc::MakeBranchTerminal(VeriExpression *name, VeriParseValue &dims)
{
    // No first dimension means a plain name, returned unchanged. An array left in dims.second has
    // no node to go to, so it is deleted here.
    if (!dims.word.node) {
        if (dims.second) VeriTreeNode::DeleteNodeArray(static_cast<Array *>(dims.second));
        return name;
    }
    return MakeIndexedName(name, static_cast<VeriRange *>(DimensionsToRange(dims)));
}

VeriIdDef *veri_yacc::DeclareBranchId(char *name, VeriRange *range)
{
    return DeclareId(new VeriAmsBranchId(name, range));
}

// ---- Analog functions ----

VeriModuleItem *veri_yacc::EndAnalogFunction(void *region, unsigned type, VeriExpression *name, Map *pragmas,
                                             Array *items, Array *stmts)
{
    _in_subprogram_header = 0;
    VeriScope *scope = EndAmsRegion(region);
    // A type of 0 means none was given: the function then gets a null return type, not a type node
    // holding 0.
    VeriDataType *return_type = type ? new VeriDataType(type) : nullptr;
    VeriModuleItem *decl = new VeriFunctionDecl(1, 0, return_type, static_cast<VeriName *>(name), nullptr, items,
                                                stmts, scope);
    AddPragmas(decl, pragmas);
    return decl;
}

// ---- Connect modules and paramsets ----

void *veri_yacc::BeginAmsUnit(VeriIdDef *id) { return OpenRegion(OpenScope(id, 0, 0, 0), 0); }

VeriModuleItem *veri_yacc::EndConnectModule(void *region, VeriIdDef *id, Map *pragmas1, Array *params, Array *ports,
                                            Map *pragmas2, Array *items)
{
    VeriScope *scope = EndAmsRegion(region);
    VeriModuleItem *unit = new VeriAmsConnectModule(id, params, ports, items, scope);
    AddPragmas(unit, pragmas1);
    AddPragmas(unit, pragmas2);
    return unit;
}

VeriModuleItem *veri_yacc::EndParamset(void *region, VeriIdDef *id, VeriExpression *module_name, Array *items,
                                       Array *stmts)
{
    VeriScope *scope = EndAmsRegion(region);
    // The cast is unchecked, so module_name must be a VeriName or null.
    return new VeriAmsParamSet(id, static_cast<VeriName *>(module_name), items, stmts, scope);
}

VeriModuleItem *veri_yacc::MakeParamsetItem(VeriModuleItem *item, Array *attributes, Array *pre_comments,
                                            Array *comments, const VeriParseLocation *location)
{
    // With no item to attach them to, the attributes and both comment arrays are deleted here.
    if (!item) {
        DeleteAttributeInstances(attributes);
        VeriTreeNode::DeleteNodeArray(pre_comments);
        VeriTreeNode::DeleteNodeArray(comments);
        return nullptr;
    }
    // Only attributes move the start of the item, to the given location; an item without them
    // keeps the line it has.
    if (attributes) {
        AddAttributes(item, attributes);
        StampLineInStartingMode(item, location);
    }
    AddCommentsBefore(item, pre_comments);
    AddTrailingComments(item, comments);
    return item;
}

// ---- Value ranges of parameters ----

VeriTreeNode *veri_yacc::MakeRangeSpec(unsigned low_open, VeriExpression *low, VeriExpression *high,
                                       unsigned high_open)
{
    // The constructor takes the two bounds first and then the two open flags, unlike the parameter
    // order here.
    return new VeriAmsRangeConstraint(low, high, low_open, high_open);
}

// The range and the single value are alternatives: when a range is given, single is not looked at.
VeriTreeNode *veri_yacc::MakeValueRange(unsigned kind, VeriTreeNode *range, VeriExpression *single)
{
    VeriAmsRangeConstraint *constraint = static_cast<VeriAmsRangeConstraint *>(range);
    if (constraint) {
        StampLineInStartingMode(constraint, nullptr);
    } else {
        // A single value is kept as a low bound with no high one: for 5, low is 5, high is null
        // and both open flags are 0.
        constraint = new VeriAmsRangeConstraint(single, nullptr, 0, 0);
    }
    constraint->SetRangeKind(kind);
    return constraint;
}

VeriIdDef *veri_yacc::DeclareParamWithRanges(VeriExpression *name, VeriParseValue *dims, VeriExpression *init,
                                             Array *ranges)
{
    _resolve_references = 1;
    VeriIdDef *id = DeclareParamId(static_cast<VeriName *>(name), dims ? UnpackedDimensions(*dims) : nullptr, init);
    // The declaration may give null or another kind of identifier; the class check is what makes
    // the cast below valid.
    if (id && id->GetClassId() == ID_VeriParamId) {
        VeriParamId *param = static_cast<VeriParamId *>(id);
        // Ranges the identifier already holds are deleted before the new array goes in; the other
        // way round, the new array would be the one deleted.
        VeriTreeNode::DeleteNodeArray(param->GetValueRanges());
        param->SetValueRangesField(ranges);
    } else {
        // No parameter takes the ranges, so they are deleted here.
        VeriTreeNode::DeleteNodeArray(ranges);
    }
    return id;
}

// ---- Disciplines, natures and connect rules ----

VeriTreeNode *veri_yacc::MakeAttrOverride(char *pot_or_flow, char *attribute, VeriExpression *value)
{
    // The word "flow" gives VERI_FLOW, any other word VERI_POTENTIAL. The name is built from the
    // token, so the text can be freed at once: "flow" with "abstol" becomes flow.abstol.
    unsigned token = Strings::equal(pot_or_flow, "flow") ? VERI_FLOW : VERI_POTENTIAL;
    Strings::free(pot_or_flow);
    VeriExpression *name = MakeSelectedName(new VeriKeyword(token), attribute);
    return new VeriAmsAttributeOverride(static_cast<VeriName *>(name), value);
}

VeriExpression *veri_yacc::MakeNatureAccess(VeriExpression *discipline, char *pot_or_flow)
{
    VeriSelectedName *name = static_cast<VeriSelectedName *>(MakeSelectedName(discipline, pot_or_flow));
    if (name) name->SetNatureAccess();
    return name;
}

// ---- Contribution statements ----

VeriStatement *veri_yacc::MakeBranchContribution(VeriExpression *name, Array *args, const VeriParseLocation *paren,
                                                 VeriExpression *value, VeriExpression *equation,
                                                 const VeriParseLocation *equation_location)
{
    // Only a surplus is reported: V(a) and V(a, b) pass, V(a, b, c) does not. The call is built
    // either way.
    if (name && args && args->Size() > 2) {
        name->Error("'%s' requires %d arguments", name->GetName() ? name->GetName() : "", 2);
    }
    VeriExpression *call = MakeFunctionCall(name, nullptr, args);
    StampLineInEndingMode(call, paren);
    if (!equation) return new VeriAmsBranchContribution(call, value);
    // In the indirect form the two sides become one equality: for V(out) : V(in) == 0, value is
    // V(in) and equation is 0.
    VeriExpression *eq = new VeriBinaryOperator(VERI_LOGEQ, value, equation);
    StampLineInStartingMode(eq, equation_location);
    return new VeriAmsIndirectBranchAssign(call, eq);
}

// ---- Declarations with a discipline ----

VeriExpression *veri_yacc::MakeAmsAnsiPort(unsigned dir, unsigned var, VeriExpression *discipline, unsigned port_type,
                                           unsigned signing, VeriRange *dims, VeriIdDef *id)
{
    // A discipline before the net type is Verilog-AMS only: elsewhere the name would be an
    // unknown type that nothing checks, printed after the net type where it no longer reads.
    if (var || !VeriNode::IsAms()) {
        // The type node is not built yet, so a temporary node gives the error its place. The word
        // reported is the direction when var is set, otherwise the net type.
        VeriTreeNode here;
        VeriTreeNode::ReportSyntaxError(&here, VeriNode::PrintToken(var ? dir : port_type));
    }
    VeriDataType *type = new VeriDisciplinedType(port_type, signing, dims, static_cast<VeriName *>(discipline));
    return MakeAnsiPort(dir, var, type, id);
}

VeriModuleItem *veri_yacc::MakeAmsIoDecl(unsigned dir, unsigned var, VeriDataType *port_type,
                                         VeriExpression *discipline, unsigned ams_type, unsigned signing,
                                         VeriRange *dims, Array *ids)
{
    VeriDataType *type = new VeriDisciplinedType(ams_type, signing, dims, static_cast<VeriName *>(discipline));
    VeriModuleItem *decl = new VeriDataDecl(dir, type, ids);
    // At most one error is reported: a var or a second port type comes before the dialect check.
    // The declaration is built first so that the error has a node to stand on.
    if (var || port_type) VeriTreeNode::ReportSyntaxError(decl, VeriNode::PrintToken(dir));
    else if (!VeriNode::IsAms()) VeriTreeNode::ReportSyntaxError(decl, VeriNode::PrintToken(ams_type));
    // Only the presence of port_type matters; the declaration uses the disciplined type, so this
    // one is deleted.
    delete port_type;
    return decl;
}

VeriModuleItem *veri_yacc::MakeAmsVariableDecl(VeriDataType *type, VeriExpression *discipline, unsigned signing,
                                               VeriRange *dims, Array *ids)
{
    // Read now because type is deleted before the new type is built; 0 stands for no type.
    unsigned keyword = type ? type->GetType() : 0;
    // Here a written type may only be a bare reg: its own signing or dimensions, or another
    // keyword, is an error. Signing and dims for the result come from the separate parameters.
    if (!discipline || VeriNode::IsAms()) {
        if (type && (type->GetSigning() || type->GetDimensions() || keyword != VERI_REG))
            VeriTreeNode::ReportSyntaxError(type, VeriNode::PrintToken(keyword));
    } else {
        char *text = discipline->PrettyPrintToString();
        VeriTreeNode::ReportSyntaxError(discipline, text ? text : "");
        Strings::free(text);
    }
    delete type;
    VeriDataType *disciplined = new VeriDisciplinedType(keyword, signing, dims, static_cast<VeriName *>(discipline));
    // The declaration is marked VERI_REG even when no type was written and the disciplined type
    // holds 0.
    return new VeriDataDecl(VERI_REG, disciplined, ids);
}
