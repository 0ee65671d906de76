// Data types for the parser's actions: struct and union member scopes, enumeration literals
// (range items expanded, range bounds folded at parse time), typedefs and type parameters,
// package imports and exports, and modport views of interfaces.
#include "veri_yacc.h"

#include <cstdint>

#include "Array.h"
#include "LineFile.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "veri_lex.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "veri_file.h"

// Builds tree nodes for struct and union types, enums, typedefs, type parameters, packages,
// imports, exports and modports from what the parser has just read. Constructs with a scope of
// their own are split over several actions: the opening ones make a region and a scope, names are
// then declared into that scope, and the closing one takes the scope back from the region and
// gives it to the new node. Flags such as _in_struct_union, _in_package and _in_package_export
// carry context between actions. Many actions take over the nodes and strings passed to them and
// free what does not end up in the tree.
void VeriYaccRegionSetScope(void *region, VeriScope *scope);
void VeriYaccRegionScopeTaken(void *region);
VeriScope *VeriYaccRegionScope(void *region);
Map *VeriYaccRegionTakeDirectives(void *region);

namespace {

// A scope opened for struct or union members carries this mark.
const unsigned kStructScopeMark = 1u << 3;

// Literals one enum item may expand to: name[0:2147483647] must not run for ever.
const int64_t kMaxEnumItemLiterals = 1 << 20;

// A null scope counts as not a struct scope. DeclareEnumId uses this test to step out of member
// scopes before it declares a literal.
unsigned IsStructScope(const VeriScope *scope) { return scope && (scope->GetFlags() & kStructScopeMark) ? 1 : 0; }

// The 32-bit value a folded 64-bit result keeps (two's complement wrap, never a trap).
int Wrap32(int64_t value) { return (int)(int32_t)(uint32_t)(uint64_t)value; }

} // namespace

// ---- Struct and union types ----

void *veri_yacc::OpenStructUnionScope()
{
    // The scope is recorded in the region because the region is all that is returned:
    // MakeStructUnion gets the scope back from it once the members have been read.
    void *region = OpenRegion(nullptr, 0);
    VeriScope *scope = OpenScope(nullptr, 0, 1, 0);
    VeriYaccRegionSetScope(region, scope);
    _in_struct_union = 1;
    return region;
}

VeriDataType *veri_yacc::MakeStructUnion(void *region, unsigned token, unsigned tagged, unsigned packed,
                                         unsigned signing, Array *members, VeriRange *dimensions)
{
    VeriScope *scope = VeriYaccRegionScope(region);
    if (scope) CloseScopeAndRestore(scope);
    // The scope outlives the region, since the new type receives it, so the region gives it up
    // before it is closed.
    VeriYaccRegionScopeTaken(region);
    CloseRegion(region);
    VeriStructUnion *type = new VeriStructUnion(token, signing, dimensions, members, scope);
    if (tagged) type->SetIsTagged();
    if (packed) type->SetIsPacked();
    _in_struct_union = 0;
    return type;
}

// A member is an ordinary data declaration marked VERI_STRUCT where a variable would have its own
// keyword. A qualifier of 0 means that none was written.
VeriModuleItem *veri_yacc::MakeStructMember(Array *attributes, unsigned qualifier, VeriDataType *type, Array *ids)
{
    VeriDataDecl *decl = new VeriDataDecl(VERI_STRUCT, type, ids);
    if (qualifier) decl->SetQualifier(qualifier);
    AddAttributes(decl, attributes);
    return decl;
}

// Builds a name with actuals and an optional trailing name, as in bus#(8).master. Without a name
// to attach them to, the actuals are deleted here, and the trailing name is deleted too when there
// is no result to carry it.
VeriName *veri_yacc::MakeParameterizedName(VeriExpression *name, Array *params, VeriExpression *dot_name)
{
    VeriName *result = name ? static_cast<VeriName *>(name)->CreateScopeName(params) : nullptr;
    if (!name) VeriTreeNode::DeleteNodeArray(params);
    if (dot_name && result) result->SetTrailingName(static_cast<VeriName *>(dot_name));
    else delete dot_name;
    return result;
}

VeriDataType *veri_yacc::MakeNamedType(VeriExpression *name, Array *params, VeriRange *dimensions)
{
    return MakeNamedType(name, params, 0, dimensions, 0);
}

VeriDataType *veri_yacc::MakeVirtualType(VeriExpression *name, Array *params, VeriExpression *dot_name)
{
    // The scope name of the actuals when there are any, else the name itself; a modport
    // name after it goes on the name.
    VeriName *type_name = static_cast<VeriName *>(name);
    // The actuals are applied before the trailing name. For bus#(8).master the node returned by
    // CreateScopeName is the one that goes into the type, so master has to be set on that node.
    if (params) {
        if (type_name) type_name = type_name->CreateScopeName(params);
        else VeriTreeNode::DeleteNodeArray(params);
    }
    if (dot_name && type_name) type_name->SetTrailingName(static_cast<VeriName *>(dot_name));
    else delete dot_name;
    return new VeriTypeRef(VERI_VIRTUAL, type_name);
}

VeriIdDef *veri_yacc::DeclareDataId(VeriExpression *name, VeriRange *dimensions, VeriExpression *init)
{
    char *text = TakeSimpleName(static_cast<VeriName *>(name));
    // Null from TakeSimpleName means that there is no plain identifier to declare. All three
    // inputs are then deleted, and the caller gets null in place of an identifier.
    if (!text) {
        delete name;
        delete dimensions;
        delete init;
        return nullptr;
    }
    VeriVariable *id = new VeriVariable(text, dimensions);
    id->SetLinefile(name->GetLinefile());
    // The name node is still needed after its text was taken: it gave the source position and is
    // passed to DeclareVariable, so it is deleted only after this call.
    VeriIdDef *result = DeclareVariable(id, init, 0, name);
    delete name;
    return result;
}

// Adds the prefix keywords to a declaration that is already built. The constant, lifetime and var
// arguments are the qualifier tokens themselves, 0 when not written. A const after the lifetime
// only causes a warning and sets no qualifier.
void veri_yacc::QualifyDecl(VeriModuleItem *item, unsigned constant, unsigned lifetime, unsigned var,
                            unsigned const_after_lifetime)
{
    if (!item) return;
    if (constant) item->SetQualifier(constant);
    if (lifetime) item->SetQualifier(lifetime);
    if (const_after_lifetime) item->Warning("%s is not allowed here", VeriNode::PrintToken(VERI_CONST));
    if (var) item->SetQualifier(var);
    StampLineInStartingMode(item, nullptr);
}

VeriModuleItem *veri_yacc::MakeVarDecl(VeriDataType *type, Array *ids, unsigned logic_ids, unsigned lifetime)
{
    // Variables declared with "var" and no type are logic variables.
    for (unsigned i = 0; logic_ids && ids && i < ids->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(i));
        if (!id) continue;
        id->SetKind(VERI_VAR);
        id->SetType(VERI_LOGIC);
    }
    // The VERI_VAR qualifier is set whether or not a type was written, so the tree still shows
    // that the declaration used var.
    VeriDataDecl *decl = new VeriDataDecl(VERI_REG, type, ids);
    decl->SetQualifier(VERI_VAR);
    if (lifetime) decl->SetQualifier(lifetime);
    return decl;
}

VeriModuleItem *veri_yacc::MakeNamedNetDecl(unsigned net_type, VeriTreeNode *first_strength, unsigned first_vec_scal,
                                            VeriExpression *name, VeriTreeNode *strength, unsigned vec_scal,
                                            unsigned signing, VeriRange *dimensions, Array *delay, Array *ids)
{
    // A strength or vectored/scalared keyword goes after the type name here, not before it.
    if (first_strength || first_vec_scal) {
        VeriTreeNode here;
        VeriTreeNode::ReportSyntaxError(&here, VeriNode::PrintToken(net_type));
    }
    // Only the strength written after the type name goes on to MakeNetDecl. The misplaced one has
    // been reported and is dropped; first_vec_scal is a plain number and needs no freeing.
    delete first_strength;
    VeriDataType *type = new VeriNetDataType(net_type, new VeriTypeRef(static_cast<VeriName *>(name), signing, dimensions));
    return MakeNetDecl(type, strength, delay, ids, vec_scal);
}

// ---- Enumeration types ----

VeriExpression *veri_yacc::MakeEnumItem(VeriExpression *name, VeriRange *range, VeriExpression *init)
{
    // The item nests outward from the name: A[3] = 5 becomes an assignment whose left side is the
    // indexed name A[3] and whose right side is 5. CreateEnumIds takes the same shape apart, so
    // the two must change together.
    VeriExpression *item = name;
    if (range) item = new VeriIndexedId(static_cast<VeriName *>(name), range);
    if (init) item = new VeriBinaryOperator(VERI_EQUAL_ASSIGN, item, init);
    return item;
}

// Gives the value of a name used as a bound, as N in A[N]. The name is consumed and a VeriIntVal
// comes back on each path, holding 0 after an error, so the expansion can go on with a number.
VeriExpression *veri_yacc::EnumRangeName(VeriExpression *name)
{
    if (!name) return new VeriIntVal(0);
    int64_t value = 0;
    VeriIdDef *id = name->GetId();
    const char *text = name->GetName();
    if (!id) {
        name->Error("'%s' is not declared", text ? text : "");
    } else if (!id->IsParam()) {
        name->Error("'%s' is not a constant", text ? text : "");
    } else {
        // Only parameters of the compilation unit or of the package being declared have a
        // value at parse time.
        unsigned accepted = 0;
        VeriModule *cu = veri_file::GetCompilationUnit(0);
        VeriScope *cu_scope = cu ? cu->LocalScope() : nullptr;
        // Finding a parameter of that name is not enough. The lookup must lead to the very
        // identifier the name is bound to, or a local parameter hiding one of the compilation unit
        // would be accepted.
        if (cu_scope && cu_scope->Find(text, name) == id) accepted = 1;
        VeriScope *present = GetPresentScope();
        VeriIdDef *unit = present ? present->GetContainingModule() : nullptr;
        if (!accepted && unit && unit->IsUnitIdOfPackage()) {
            VeriScope *unit_scope = unit->ScopeOfDeclaredItem();
            if (unit_scope && unit_scope->Find(text, name) == id) accepted = 1;
        }
        if (!accepted) {
            name->Error("'%s' is not a constant", text ? text : "");
        } else {
            // The parameter's value is its initial value's integer value.
            VeriExpression *init = id->GetInitialValue();
            value = init ? init->Integer() : 0;
            // This is a warning and not an error: the range is still expanded with the value just
            // read.
            name->Warning("'%s' in enum literal range is not supported", text ? text : "");
        }
    }
    LineFileWord linefile = name->GetLinefile();
    delete name;
    VeriExpression *result = new VeriIntVal(Wrap32(value));
    if (linefile) result->SetLinefile(linefile);
    return result;
}

// Reduces one operator of a bound to a number, so nested expressions shrink from the inside out.
// For N * 2 - 1 with N equal to 4, one call gives 8 and the next gives 7. The operands are
// deleted, and a null one counts as 0.
VeriExpression *veri_yacc::FoldEnumRange(unsigned token, VeriExpression *first, VeriExpression *second,
                                         VeriExpression *third)
{
    // 64-bit arithmetic on the 32-bit operand values: no operation can overflow or trap.
    int64_t a = first ? first->Integer() : 0;
    int64_t b = second ? second->Integer() : 0;
    int64_t value = 0;
    const char *what = "";
    switch (token) {
    case VERI_PLUS: value = a + b; what = "plus operator"; break;
    case VERI_MINUS: value = a - b; what = "minus operator"; break;
    case VERI_MUL: value = a * b; what = "multplier operator"; break;
    // A zero divisor gives 0. For -2147483648 / -1 the 64-bit quotient is 2147483648, which Wrap32
    // turns back into -2147483648.
    case VERI_DIV: value = b ? a / b : 0; what = "division operator"; break;
    // A token not listed above is taken as the conditional operator, the one form with a third
    // operand: first is the condition, second and third are the branches.
    default: value = a ? b : (third ? third->Integer() : 0); what = "question-colon operator"; break;
    }
    VeriExpression *result = new VeriIntVal(Wrap32(value));
    // The result takes its position from the first operand, which also carries the warning, so
    // this has to come before the operands are deleted.
    if (first) {
        result->SetLinefile(first->GetLinefile());
        first->Warning("'%s' in enum literal range is not supported", what);
    }
    delete first;
    delete second;
    delete third;
    return result;
}

// Declares the literals of an enum written inside a struct in the nearest scope around the struct,
// unless the runtime variable leaves the choice to DeclareId. A null result means the literal was
// refused and id must not be used again; on a clash found here it has already been deleted.
VeriIdDef *veri_yacc::DeclareEnumId(VeriIdDef *id)
{
    if (!id) return nullptr;
    if (RuntimeVariables::GetInt("veri_declare_enums_in_struct_union_scope")) return DeclareId(id);
    VeriScope *target = GetPresentScope();
    while (target && IsStructScope(target)) target = target->Upper();
    // With no scope outside the struct scopes there is nowhere to declare the literal. It is
    // returned undeclared and still becomes part of the enum.
    if (!target) return id;
    VeriIdDef *existing = nullptr;
    if (target->Declare(id, 0, &existing)) return id;
    id->Error("'%s' is already declared", id->Name());
    if (existing) existing->Info("previous declaration of '%s' is from here", existing->Name());
    delete id;
    return nullptr;
}

// Makes the literals of one item: A gives A, A[3] gives A0, A1, A2, and A[4:2] gives A4, A3, A2.
// The name and range stay with the caller, whereas init is taken over and is either moved to a
// literal or deleted. A null name gives null; otherwise an array is returned, which may be empty.
Array *veri_yacc::ExpandEnumItem(VeriExpression *name, VeriRange *range, VeriExpression *init)
{
    if (!name) {
        delete init;
        return nullptr;
    }
    Array *ids = new Array(1);
    const char *text = name->GetName();
    if (!range) {
        VeriParamId *id = new VeriParamId(Strings::dup(text));
        id->SetLinefile(name->GetLinefile());
        if (DeclareEnumId(id)) {
            // The literal takes the written value itself: it is its only user.
            if (init) id->SetInitialValueField(init);
            init = nullptr;
            ids->InsertLast(id);
        }
        delete init;
        return ids;
    }
    VeriExpression *left = range->GetLeft();
    VeriExpression *right = range->GetRight();
    int64_t a = 0, b = 0;
    // A single bound is a count, while two bounds are the first and last number. A[3] runs from a
    // = 0 to b = 2. A[0] gives b = -1, which the check below reports and raises to 0, leaving the
    // one literal A0.
    if (left && !right) {
        b = (int64_t)left->Integer() - 1;
    } else if (left && right) {
        a = left->Integer();
        b = right->Integer();
        // The bound is clamped after the warning, so A[-2:1] expands as A[0:1].
        if (a < 0) {
            range->Warning("enumeration range must be a non-negative integer value");
            a = 0;
        }
    } else if (right) {
        b = right->Integer();
    }
    if (left || right) {
        if (b < 0) {
            range->Warning("enumeration range must be a non-negative integer value");
            b = 0;
        }
        // A real bound is only warned about. Its Integer() value has already been used, and the
        // expansion goes on with it.
        if (left && left->IsRealVal()) range->Warning("enumeration range must be a non-negative integer value");
        if (right && right->IsRealVal()) range->Warning("enumeration range must be a non-negative integer value");
    }
    // Both ends count, whichever way the range runs: 4:2 gives 4 - 2 + 1 = 3. The sum needs 64
    // bits, as 0:2147483647 yields 2147483648. The limit is checked before the loop, so a range
    // that is too large declares nothing.
    int64_t count = (a <= b ? b - a : a - b) + 1;
    if (count > kMaxEnumItemLiterals) {
        range->Error("enum item '%s' expands to more than %d literals", text ? text : "", (int)kMaxEnumItemLiterals);
        delete init;
        return ids;
    }
    int64_t step = a <= b ? 1 : -1;
    // The exit test stands at the end of the body so that b itself is expanded, in either
    // direction, and a range with a equal to b still gives one literal.
    for (int64_t i = a;; i += step) {
        char *digits = Strings::itoa((int)i);
        VeriParamId *id = new VeriParamId(Strings::concat(text ? text : "", digits));
        Strings::free(digits);
        id->SetLinefile(name->GetLinefile());
        if (DeclareEnumId(id)) {
            // Only the literal numbered a can take the written value: with A[2] = 5, A0 gets 5 and
            // A1 gets no initial value here. If the first literal is refused, the value is not
            // passed to the next one but deleted after the loop.
            if (i == a && init) {
                id->SetInitialValueField(init);
                init = nullptr;
            }
            ids->InsertLast(id);
        }
        if (i == b) break;
    }
    delete init;
    return ids;
}

// Flattens the items into one array of identifiers in source order: A, B[2], C = 7 gives A, B0,
// B1, C. The array passed in and its elements are consumed. The result stays null if no element
// yields an array.
Array *veri_yacc::CreateEnumIds(Array *items)
{
    if (!items) return nullptr;
    Array *result = nullptr;
    for (unsigned i = 0; i < items->Size(); i++) {
        VeriExpression *element = static_cast<VeriExpression *>(items->At(i));
        if (!element) continue;
        VeriExpression *part = element;
        VeriExpression *init = nullptr;
        if (element->OperType() == VERI_EQUAL_ASSIGN) {
            part = element->GetLeft();
            init = element->GetRight();
            // The value moves to the literal; the item keeps none.
            element->SetRight(nullptr);
        }
        Array *ids = nullptr;
        if (part) {
            VeriExpression *select = part->GetDimensions();
            VeriRange *range = select ? select->AsRange() : nullptr;
            VeriName *name = part->AsName();
            // For A[3] the part is the indexed name, whose dimensions gave the range above. The
            // literals are built from its prefix, A.
            if (part->IsIndexedId()) {
                VeriExpression *prefix = part->GetPrefix();
                name = prefix ? prefix->AsName() : nullptr;
            }
            ids = ExpandEnumItem(name, range, init);
        } else {
            delete init;
        }
        // The item's comments go to the names it declares: those that stood before it to the
        // first, the others to the last.
        Array *comments = element->TakeComments();
        // Comments need a literal to hang on, so those of an item that declared nothing are
        // deleted. If the item made a single literal, that one is both first and last and gets
        // both groups.
        if (comments && ids && ids->Size()) {
            Array *before = nullptr, *after = nullptr;
            for (unsigned j = 0; j < comments->Size(); j++) {
                VeriCommentNode *comment = static_cast<VeriCommentNode *>(comments->At(j));
                if (!comment) continue;
                Array *&into = comment->GetPlacement() == VeriCommentNode::PLACED_BEFORE ? before : after;
                if (!into) into = new Array(2);
                into->InsertLast(comment);
            }
            delete comments;
            static_cast<VeriTreeNode *>(ids->GetFirst())->AddComments(before, 0);
            static_cast<VeriTreeNode *>(ids->GetLast())->AddComments(after, 0);
        } else {
            VeriTreeNode::DeleteNodeArray(comments);
        }
        // The first array becomes the result itself. Later ones are appended to it, after which
        // only the container is deleted and the identifiers live on in the result.
        if (!result) {
            result = ids;
        } else if (ids) {
            result->Append(ids);
            delete ids;
        }
        delete element;
    }
    delete items;
    return result;
}

// The form tells how the base type was written: 1 by keyword, 2 by dimensions only, 3 by a type
// name, 4 without a type keyword, for which int is used, and any other value means no base at all.
// Forms 2 and 4 still yield a type after their warning.
VeriDataType *veri_yacc::MakeEnum(unsigned form, unsigned base_token, unsigned signing, VeriRange *base_dimensions,
                                  VeriExpression *base_name, Array *items, VeriRange *packed_dimensions)
{
    if (form == 3) {
        // enum with a named base type.
        if (base_name && base_name->IsHierarchicalName()) {
            base_name->Warning("illegal enum %s type", "with hierarchical name as");
        } else if (base_name && base_name->GetKeywordToken()) {
            // For a base keyword foo the message reads: illegal enum with 'foo' as type. Both
            // strings built for it are freed once the warning has been given.
            char *what = Strings::concat("with '", VeriNode::PrintToken(base_name->GetKeywordToken()));
            char *text = Strings::concat(what, "' as");
            base_name->Warning("illegal enum %s type", text);
            Strings::free(what);
            Strings::free(text);
        }
        VeriDataType *base = new VeriTypeRef(static_cast<VeriName *>(base_name), 0, base_dimensions);
        return new VeriEnum(base, CreateEnumIds(items), packed_dimensions, 0);
    }
    Array *ids = CreateEnumIds(items);
    VeriEnum *type;
    switch (form) {
    case 1: type = new VeriEnum(base_token, signing, base_dimensions, ids, packed_dimensions); break;
    case 2:
        type = new VeriEnum(0, 0, base_dimensions, ids, packed_dimensions);
        type->Warning("illegal enum %s type", "without");
        break;
    case 4:
        type = new VeriEnum(VERI_INT, signing, base_dimensions, ids, packed_dimensions);
        type->Warning("illegal enum %s type", "without");
        break;
    default: type = new VeriEnum(0, 0, nullptr, ids, packed_dimensions); break;
    }
    return type;
}

// ---- Typedefs and type parameters ----

VeriModuleItem *veri_yacc::MakeTypedef(VeriDataType *type, VeriIdDef *id, unsigned kind)
{
    // A forward declaration of a kind is held to it when the type comes.
    unsigned forward = id && type && id->IsForwardTypedef() ? id->GetType() : 0;
    // Only these three kinds are compared. A name forward declared as struct and then defined as
    // an enum has forward equal to VERI_STRUCT and actual equal to VERI_ENUM, which is an error; a
    // forward declaration of another kind is not checked.
    if (forward == VERI_STRUCT || forward == VERI_UNION || forward == VERI_ENUM) {
        unsigned actual = type->GetType();
        if (type->IsStructType()) actual = VERI_STRUCT;
        else if (type->IsUnionType()) actual = VERI_UNION;
        else if (type->IsEnumType()) actual = VERI_ENUM;
        if (actual != forward)
            id->Error("'%s' was forward declared as %s type not as %s", id->Name(), VeriNode::PrintToken(forward),
                      actual ? VeriNode::PrintToken(actual) : "");
    }
    // The declaration is made even after a mismatch. The forward kind had to be read before this
    // point, because SetType below can overwrite it.
    VeriDataDecl *decl = new VeriDataDecl(VERI_TYPEDEF, type, id);
    if (id && kind) id->SetType(kind);
    if (kind == VERI_COVERGROUP) decl->Warning("illegal forward declaration of a covergroup");
    return decl;
}

// Type parameters share VeriParamId with value parameters, and the default type sits in the
// initial value field. If the name is refused, the type is deleted and null returned. Leaving out
// the default is an error in the three older modes tested and a warning otherwise.
VeriIdDef *veri_yacc::DeclareTypeParam(char *name, const VeriParseLocation *location, VeriExpression *type,
                                       unsigned system_call)
{
    VeriParamId *param = new VeriParamId(name);
    VeriIdDef *id = DeclareId(param);
    if (!id) {
        delete type;
        return nullptr;
    }
    if (type) param->SetInitialValueField(type);
    if (location) StampLineInEndingMode(param, location);
    if (system_call) param->Warning("initial value of a type parameter cannot contain a system function call");
    if (!type) {
        if (VeriNode::IsVerilog95() || VeriNode::IsVerilog2000() || VeriNode::IsSystemVerilog2005())
            param->Error("parameter initial value cannot be omitted in this mode of Verilog");
        else
            param->Warning("initial value of parameter '%s' is omitted", param->Name());
    }
    return id;
}

// ---- Packages, imports and exports ----

void *veri_yacc::BeginPackage()
{
    // The region comes first because the copied directives are kept in it until EndPackageDecl
    // takes them out. EnterUnit(1) is matched by LeaveUnit(1) there.
    void *region = OpenRegion(nullptr, 1);
    EnterUnit(1);
    CopyDirectivesInForce(region);
    return region;
}

// Returns the scope that was present before the package. The caller must keep it, because the
// upward link is cut below and EndPackageDecl needs this value to find its way back.
VeriScope *veri_yacc::OpenPackageScope(VeriIdDef *id, void *region)
{
    VeriScope *enclosing = GetPresentScope();
    VeriScope *scope = OpenScope(id, 0, 0, 0);
    if (id) id->SetScopeOfDeclaredItem(scope);
    VeriYaccRegionSetScope(region, scope);
    // Nothing of the enclosing scope is visible inside a package.
    scope->SetUpper(nullptr);
    _in_package = 1;
    PushDesignUnit(id, 1);
    // Every package sees package std, except std itself analysed into library std.
    const VeriLibrary *work = veri_file::GetWorkLibrary(nullptr);
    // Both the library and the package must be called std for the import to be skipped. A package
    // named std in another library still gets it, and so does any other package in library std.
    if (!(work && Strings::equal(work->GetName(), "std") && id && Strings::equal(id->Name(), "std")))
        scope->ImportStdPackage();
    return enclosing;
}

VeriModuleItem *veri_yacc::EndPackageDecl(void *region, VeriScope *enclosing, unsigned lifetime, VeriIdDef *id,
                                          Map *pragmas1, Map *pragmas2, Array *items)
{
    LeaveUnit(1);
    VeriScope *scope = VeriYaccRegionScope(region);
    if (scope) {
        // The link cut by OpenPackageScope is put back before the scope is closed. SetPresentScope
        // then names the enclosing scope outright, which also covers a region that holds no scope.
        scope->SetUpper(enclosing);
        CloseScopeAndRestore(scope);
    }
    SetPresentScope(enclosing);
    VeriModule *unit = new VeriPackage(id, items, scope);
    unit->SetCompilerDirectives(VeriYaccRegionTakeDirectives(region));
    unit->SetKeywordsVersions(veri_lex::BeginKeywordsVersions());
    AddPragmas(unit, pragmas1);
    AddPragmas(unit, pragmas2);
    if (lifetime) unit->SetQualifier(lifetime);
    _in_package = 0;
    PopDesignUnit();
    // By now the directives have been taken out and the package has the scope, so the region can
    // be closed without losing either.
    VeriYaccRegionScopeTaken(region);
    CloseRegion(region);
    return unit;
}

VeriModuleItem *veri_yacc::CheckPackageItem(VeriModuleItem *item, unsigned is_final)
{
    if (item && is_final) item->Error("%s is not allowed inside a package", "final block");
    return item;
}

VeriModuleItem *veri_yacc::MakeExportAll()
{
    VeriModuleItem *decl = new VeriExportDecl(nullptr);
    _in_package_export = 0;
    VeriScope *scope = GetPresentScope();
    // Three null arguments record export *::*, which names neither a package nor an item.
    if (scope) scope->AddExport(nullptr, nullptr, nullptr);
    return decl;
}

// Builds pkg::name or, when name is null, pkg::*, and records it in the present scope as an import
// or, with _in_package_export set, as an export. The node is returned even if the package or item
// is not found, so the tree keeps what was written.
VeriExpression *veri_yacc::MakeImportItem(VeriExpression *package_name, char *name)
{
    // The node made next receives name, so the text needed for the lookup and the messages is
    // copied first.
    char *written = name ? Strings::dup(name) : nullptr;
    VeriScopeName *item = new VeriScopeName(static_cast<VeriName *>(package_name), name, nullptr);
    if (package_name) item->SetLinefile(package_name->GetLinefile());
    const char *package_text = package_name ? package_name->GetName() : nullptr;
    VeriScope *present = GetPresentScope();
    // The package: what the name means here, else a package of the work library or the
    // library list.
    VeriIdDef *id = package_name ? package_name->GetId() : nullptr;
    if (!id && present && package_text) id = present->Find(package_text, package_name);
    VeriModule *unit = id && id->IsModuleId() ? id->GetModule() : nullptr;
    // An identifier that is not a unit, such as a variable with the package's name, does not end
    // the search: the libraries are still tried. A unit identifier without a module does end it.
    if (!unit && package_text && !(id && id->IsModuleId())) {
        // The library the present file analyses into (as root items find theirs).
        LineFileWord linefile = package_name->GetLinefile();
        VeriLibrary *lib = veri_file::GetWorkLibrary(linefile ? LineFile::GetFileName(linefile) : nullptr);
        if (!lib) lib = veri_file::GetLibrary("work", 0);
        unit = lib ? lib->GetPackage(package_text, 1) : nullptr;
        if (!unit) unit = veri_file::GetPackageFromLiblist(package_text, 1, 0);
        if (unit) id = unit->GetId();
    }
    // Inside package p its identifier exists, but the module is built only by EndPackageDecl. A
    // p::x written there is therefore returned unbound and without an error, while an unknown
    // package is reported.
    unsigned self = !unit && id && present && present->GetContainingModule() == id;
    if (!unit) {
        if (!self && package_name) package_name->Error("'%s' is not declared", package_text ? package_text : "");
        Strings::free(written);
        return item;
    }
    VeriScope *package_scope = unit->LocalScope();
    if (!written) {
        if (present && package_scope) {
            if (_in_package_export) present->AddExport(package_scope, nullptr, item);
            else present->AddImport(package_scope, nullptr, item);
        }
        return item;
    }
    VeriIdDef *found = package_scope ? package_scope->FindForImport(written, item, 0) : nullptr;
    if (found) {
        if (present) {
            if (_in_package_export) present->AddExport(package_scope, written, item);
            else present->AddImport(package_scope, written, item);
        }
        item->SetReferencedVariable(found);
    } else if (_in_package_export) {
        item->Error("package export of '%s::%s' failed; name not found", unit->Name(), written);
    } else {
        item->Error("'%s' is not declared within package '%s'", written, unit->Name());
    }
    Strings::free(written);
    return item;
}

// ---- Modports ----

void *veri_yacc::OpenModportScope(VeriIdDef *id)
{
    // Works like the struct scope, except that this scope belongs to the modport's identifier. The
    // region returned has to reach MakeModportDecl, which closes both.
    void *region = OpenRegion(nullptr, 0);
    VeriScope *scope = OpenScope(id, 0, 0, 0);
    if (id) id->SetScopeOfDeclaredItem(scope);
    VeriYaccRegionSetScope(region, scope);
    return region;
}

VeriModuleItem *veri_yacc::MakeModportDecl(void *region, VeriIdDef *id, Array *ports)
{
    VeriScope *scope = VeriYaccRegionScope(region);
    if (scope) CloseScopeAndRestore(scope);
    VeriYaccRegionScopeTaken(region);
    CloseRegion(region);
    VeriModportDecl *decl = new VeriModportDecl(id, ports, scope);
    if (!ports) decl->Warning("illegal empty modport port declaration");
    return decl;
}

VeriModuleItem *veri_yacc::MakeModportPort(unsigned direction, VeriIdDef *id, unsigned qualifier)
{
    VeriDataDecl *decl = new VeriDataDecl(direction, nullptr, id);
    if (qualifier) decl->SetQualifier(qualifier);
    return decl;
}

// Places a port name written without a direction. In modport m(input a, b) the name b joins the
// declaration of a and so becomes an input too. The list is created when missing, so the caller
// must go on with the returned pointer.
Array *veri_yacc::AddBareModportPort(Array *list, VeriIdDef *id, unsigned first)
{
    if (!list) list = new Array(2);
    if (!id) return list;
    if (first) {
        id->Warning("modport declaration identifier must have a direction");
        list->InsertLast(new VeriDataDecl(VERI_REF, nullptr, id));
        return list;
    }
    // Going backwards lets the nearest declaration decide; items that are neither data nor
    // clocking declarations are passed over. The unsigned index is tested before it is
    // decremented, so the loop ends cleanly after element 0.
    for (unsigned i = list->Size(); i-- > 0;) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(list->At(i));
        if (!item) continue;
        if (item->IsDataDecl()) {
            item->AddId(id);
            return list;
        }
        if (item->IsClockingDecl()) {
            VeriModuleItem *clocking = new VeriClockingDecl(id, nullptr, nullptr, nullptr);
            clocking->SetLinefile(id->GetLinefile());
            list->InsertLast(clocking);
            return list;
        }
    }
    VeriModuleItem *decl = new VeriDataDecl(VERI_REF, nullptr, id);
    decl->SetLinefile(id->GetLinefile());
    list->InsertLast(decl);
    return list;
}

// Where import or export is written once for several prototypes, a later one takes the keyword
// from the entry before it. An empty list leaves proto as it is.
VeriModuleItem *veri_yacc::InheritModportQualifier(Array *list, VeriModuleItem *proto)
{
    VeriModuleItem *last = list && list->Size() ? static_cast<VeriModuleItem *>(list->GetLast()) : nullptr;
    if (proto && last) {
        if (last->GetQualifier(VERI_IMPORT)) proto->SetQualifier(VERI_IMPORT);
        if (last->GetQualifier(VERI_EXPORT)) proto->SetQualifier(VERI_EXPORT);
    }
    return proto;
}

Array *veri_yacc::AddModportItem(Array *list, VeriModuleItem *item, Array *attributes,
                                 const VeriParseLocation *attribute_location)
{
    if (!list) list = new Array(2);
    if (!item) {
        DeleteAttributeInstances(attributes);
        return list;
    }
    if (attributes) {
        AddAttributes(item, attributes);
        StampLineInStartingMode(item, attribute_location);
    }
    list->InsertLast(item);
    return list;
}

Array *veri_yacc::AddModportItems(Array *list, Array *items, Array *attributes,
                                  const VeriParseLocation *attribute_location)
{
    if (!list) list = new Array(2);
    if (!items || !items->Size()) {
        DeleteAttributeInstances(attributes);
        delete items;
        return list;
    }
    for (unsigned i = 0; i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item) continue;
        // The attribute instances go to the first port (nodes cannot be shared), which is
        // stamped with them.
        if (attributes) {
            AddAttributes(item, attributes);
            attributes = nullptr;
            StampLineInStartingMode(item, attribute_location);
        }
        list->InsertLast(item);
    }
    // The attributes are still held here only if each element was null, as the first real item
    // clears the pointer.
    DeleteAttributeInstances(attributes);
    delete items;
    return list;
}

// Turns block.member, or block.* when member is null, into port declarations. Block and member are
// freed on each path, and an error gives an empty list and not null, which AddModportItems
// accepts.
Array *veri_yacc::ModportClockingPorts(unsigned direction, unsigned is_import_export, VeriExpression *block,
                                       char *member)
{
    Array *decls = new Array(2);
    VeriTreeNode here;
    if (is_import_export && direction == VERI_EXPORT) {
        VeriTreeNode::ReportSyntaxError(&here, "export");
        delete block;
        Strings::free(member);
        return decls;
    }
    VeriIdDef *clocking = block ? block->GetId() : nullptr;
    const char *block_name = block ? block->GetName() : nullptr;
    if (!clocking || !clocking->IsClockingId()) {
        here.Error("hierarchical name is not allowed here");
        delete block;
        Strings::free(member);
        return decls;
    }
    VeriScope *scope = clocking->ScopeOfDeclaredItem();
    Map *table = scope ? scope->GetDeclarations() : nullptr;
    LineFileWord linefile = block->GetLinefile();
    // One port for the signal: a prototype of block.signal linked to it. A prototype the
    // modport scope refuses (its name is taken) gives no port.
    auto add_port = [&](VeriIdDef *signal) {
        // Each port gets its own prefix node with copied text, because block is deleted at the end
        // and nodes cannot be shared.
        VeriIdRef *prefix = new VeriIdRef(Strings::dup(block_name));
        prefix->SetLinefile(linefile);
        prefix->SetId(clocking);
        VeriSelectedName *selected = new VeriSelectedName(prefix, Strings::dup(signal->Name()));
        selected->SetLinefile(linefile);
        VeriIdDef *proto = DeclareId(new VeriPrototypeId(selected));
        if (!proto) return;
        proto->SetActualId(signal);
        // The port takes the direction the signal has in the clocking block, not the direction
        // argument, which is only compared further down.
        decls->InsertLast(new VeriDataDecl(signal->GetDir(), nullptr, proto));
    };
    if (!member) {
        MapIterator iter;
        for (iter.First(table); MapItem *entry = iter.Item(); iter.Next()) {
            VeriIdDef *signal = static_cast<VeriIdDef *>(entry->Value());
            if (signal && signal->IsVar()) add_port(signal);
        }
        here.Warning("illegal use of '%s.%s' in a modport", block_name ? block_name : "", "*");
    } else {
        VeriIdDef *signal = table ? static_cast<VeriIdDef *>(table->GetValue(member)) : nullptr;
        if (!signal || !signal->IsVar()) {
            here.Error("'%s' is not declared under prefix '%s'", member, block_name ? block_name : "");
        } else {
            add_port(signal);
            // The port is already in the list at this point, so a mismatch, such as an output
            // signal listed under input, is reported while the port stays. For import the
            // directions are not compared.
            if (is_import_export || signal->GetDir() == direction)
                here.Warning("illegal use of '%s.%s' in a modport", block_name ? block_name : "", member);
            else
                block->Error("modport port direction mismatch");
        }
    }
    delete block;
    Strings::free(member);
    return decls;
}
