// Classes, their items and constraints for the parser's actions: class names, scopes and
// base classes, the qualifiers of class items and methods with their checks, constraint
// names (in the class or matched against a prototype from outside it), constraint
// expressions, distributions and value ranges, and the scope of a constraint foreach.
#include "veri_yacc.h"

#include "Array.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "veri_yacc_values.h"

#include <cstdint>
#include <cstdio>

void VeriYaccRegionScopeTaken(void *region);
VeriScope *VeriYaccRegionScope(void *region);
VeriScope *VeriYaccRegionEnclosing(void *region);
void VeriYaccRegionSetScope(void *region, VeriScope *scope);

namespace {

// The identifier declared under the name in the scope itself (imports and enclosing scopes
// do not count).
VeriIdDef *OwnDeclaration(VeriScope *scope, const char *name, const VeriTreeNode *from)
{
    VeriIdDef *found = scope && name ? scope->FindLocal(name, from) : nullptr;
    return found && found->GetDeclaringScope() == scope ? found : nullptr;
}

// Whether the scope is a covergroup's, a coverpoint's or a cross's: each declares its option
// structure first.
unsigned IsCoverageScope(const VeriScope *scope)
{
    const VeriIdDef *option = scope ? scope->FindLocal("option") : nullptr;
    return option && option->GetClassId() == ID_VeriCovgOptionId && option->GetDeclaringScope() == scope;
}

// Whether the scope is a class's: while the class is read its identifier is a type identifier
// owning the scope (it is built as a class at the end of the class), as a covergroup's is.
unsigned IsClassScope(const VeriScope *scope)
{
    const VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    if (!owner || owner->IsCovergroupType() || IsCoverageScope(scope)) return 0;
    return owner->IsClassOrInterfaceType() || (owner->GetClassId() == ID_VeriTypeId && owner->LocalScope() == scope);
}

// Whether a dotted name starts at this, super or (read in a class) a member of the class, its
// own or a base class's: an object handle, through which a variable ordering may name the
// members of the object. A covergroup met first on the way out keeps its names plain (a
// cross lists its coverpoints and variables only).
unsigned StartsAtClassMember(const VeriExpression *name)
{
    const VeriExpression *first = name;
    while (first && first->GetPrefix()) first = first->GetPrefix();
    const unsigned keyword = first ? first->GetKeywordToken() : 0;
    if (keyword == VERI_THIS || keyword == VERI_SUPER) return 1;
    const char *leftmost = first && first->IsIdRef() ? first->GetName() : nullptr;
    if (!leftmost || !veri_yacc::HasPresentScope()) return 0;
    for (VeriScope *scope = veri_yacc::GetPresentScope(); scope; scope = scope->Upper()) {
        if (IsCoverageScope(scope)) return 0;
        if (!IsClassScope(scope)) continue;
        const VeriIdDef *found = scope->Find(leftmost);
        return found && IsClassScope(found->GetDeclaringScope());
    }
    return 0;
}

// The name node a base-class expression stands on: the called name of "extends b(args)".
const VeriExpression *BaseName(const VeriExpression *base)
{
    if (base && base->GetClassId() == ID_VeriFunctionCall) return base->GetPrefix();
    return base;
}

// The scope the class region ends in: what was present before the class header.
VeriScope *FinishClassRegion(void *region)
{
    VeriScope *enclosing = VeriYaccRegionEnclosing(region);
    VeriYaccRegionScopeTaken(region);
    veri_yacc::CloseRegion(region);
    veri_yacc::SetPresentScope(enclosing);
    return enclosing;
}

// The scope of the region, closed with its end-of-region checks; the scope before the
// header is present again.
VeriScope *CloseClassScope(void *region)
{
    VeriScope *scope = VeriYaccRegionScope(region);
    if (scope && veri_yacc::GetPresentScope() == scope) veri_yacc::CloseScope();
    else if (scope) veri_yacc::ApplyPendingAttributePragmas(scope, 0);
    VeriScope::CloseClassBody(scope);
    return scope;
}

} // namespace

// ---- Class declarations ----

VeriIdDef *veri_yacc::DeclareClassId(char *name)
{
    VeriName *ref = new VeriIdRef(name);
    VeriScope *scope = GetPresentScope();
    // A second class of the same name: the earlier identifier is kept.
    VeriIdDef *earlier = ref->GetName() ? OwnDeclaration(scope, ref->GetName(), ref) : nullptr;
    if (earlier && (earlier->IsClassOrInterfaceType() || earlier->ScopeOfDeclaredItem())) {
        ref->Error("'%s' is already declared", ref->GetName());
        earlier->Info("previous declaration of '%s' is from here", earlier->Name());
    }
    VeriIdDef *id = DeclareTypeId(ref, nullptr);
    // A name that another kind of object holds (reported) leaves the class without one.
    if (id && id->GetClassId() != ID_VeriTypeId) id = nullptr;
    EnterClass();
    return id;
}

void *veri_yacc::OpenClassScope(VeriIdDef *id)
{
    // The region restores the nesting count from before the class name.
    LeaveClass();
    void *region = OpenRegion(nullptr, 3);
    EnterClass();
    VeriScope *scope = OpenScope(id, id ? 0 : 1, 0, 0);
    VeriYaccRegionSetScope(region, scope);
    VeriScope::OpenClassBody(scope);
    return region;
}

VeriModuleItem *veri_yacc::EndClassDecl(void *region, unsigned is_virtual, unsigned lifetime, VeriIdDef *id,
                                        Map *pragmas1, Array *params, VeriExpression *base, Array *implements,
                                        Map *pragmas2, Array *items, const VeriParseLocation *class_location)
{
    LeaveClass();
    VeriScope *scope = CloseClassScope(region);
    FinishClassRegion(region);
    VeriClass *cls = new VeriClass(id, params, static_cast<VeriName *>(base), items, scope, implements, 0);
    if (!is_virtual) StampLineInStartingMode(cls, class_location);
    if (is_virtual) cls->SetQualifier(VERI_VIRTUAL);
    if (lifetime) cls->SetQualifier(lifetime);
    AddPragmas(cls, pragmas1);
    AddPragmas(cls, pragmas2);
    return cls;
}

VeriModuleItem *veri_yacc::EndInterfaceClassDecl(void *region, unsigned is_static, VeriIdDef *id, Map *pragmas1,
                                                 Array *params, Array *extends, Map *pragmas2, Array *items)
{
    LeaveClass();
    VeriScope *scope = CloseClassScope(region);
    FinishClassRegion(region);
    VeriClass *cls = new VeriClass(id, params, nullptr, items, scope, extends, 1);
    AddPragmas(cls, pragmas1);
    AddPragmas(cls, pragmas2);
    if (is_static) cls->Warning("illegal lifetime qualification 'static' for an interface class");
    if (GetClassDepth()) {
        VeriScope *present = GetPresentScope();
        VeriIdDef *owner = present ? present->Owner() : nullptr;
        cls->Error("illegal nested interface class '%s' within '%s'", id && id->Name() ? id->Name() : "",
                   owner && owner->Name() ? owner->Name() : "");
    }
    return cls;
}

VeriExpression *veri_yacc::MakeExtendsClass(VeriExpression *name, unsigned has_params, Array *params, Array *args)
{
    VeriExpression *base = name;
    if (has_params && name) base = static_cast<VeriName *>(name)->CreateScopeName(params);
    else if (has_params) VeriTreeNode::DeleteNodeArray(params);
    if (args && base) base = new VeriFunctionCall(static_cast<VeriName *>(base), args);
    else if (args) VeriTreeNode::DeleteNodeArray(args);
    LinkBaseClassScope(base);
    return base;
}

namespace {

// The class scopes this parse made the base of another class. A scope that is no one's
// base cannot be reached from any base chain, so linking it under a base closes no ring.
Set *linked_bases = nullptr;

} // namespace

void veri_yacc::ForgetBaseClassScopes()
{
    delete linked_bases;
    linked_bases = nullptr;
}

// Without analysis-time type checking the base name's identifier stands for its class: a
// class (or one still being declared) that opens a scope gives that scope. A class that
// names itself gets no base scope, so that no walk up the base chain goes round a ring.
void veri_yacc::LinkBaseClassScope(VeriExpression *base)
{
    const VeriExpression *name = BaseName(base);
    VeriIdDef *id = name ? name->GetId() : nullptr;
    VeriScope *present = GetPresentScope();
    if (!id || !present || id->GetClassId() != ID_VeriTypeId) return;
    VeriScope *base_scope = id->ScopeOfDeclaredItem();
    if (!base_scope) return;
    VeriIdDef *self = present->Owner();
    if (base_scope == present || id == self) {
        const char *class_name = self && self->Name() ? self->Name() : (id->Name() ? id->Name() : "");
        base->Error("class '%s' may not extend class '%s' to avoid recursion", class_name,
                    id->Name() ? id->Name() : "");
        return;
    }
    // The base's own base chain must not lead back here either; it can only when this
    // scope is already the base of another class.
    if (!linked_bases) linked_bases = new Set(POINTER_HASH);
    unsigned steps = 0;
    for (VeriScope *s = base_scope; linked_bases->Get(present) && s && steps < 100000;
         s = s->GetBaseClassScope(), steps++) {
        if (s == present) {
            const char *class_name = self && self->Name() ? self->Name() : "";
            base->Error("class '%s' may not extend class '%s' to avoid recursion", class_name,
                        id->Name() ? id->Name() : "");
            return;
        }
    }
    present->SetBaseClassScope(base_scope);
    linked_bases->Insert(base_scope);
}

VeriExpression *veri_yacc::MakeInterfaceClassType(VeriExpression *name, Array *params)
{
    if (!params) return name;
    if (!name) {
        VeriTreeNode::DeleteNodeArray(params);
        return nullptr;
    }
    return static_cast<VeriName *>(name)->CreateScopeName(params);
}

// ---- Class items ----

VeriModuleItem *veri_yacc::ClassTimeUnit(VeriModuleItem *item)
{
    if (item) item->Error("%s cannot be specified here", VeriNode::PrintToken(item->GetTimeUnitKind()));
    return item;
}

VeriModuleItem *veri_yacc::ClassPackageImport(VeriModuleItem *item)
{
    if (item) item->Warning("package import cannot be inside a class");
    return item;
}

void veri_yacc::CheckClassItemQualifier(VeriModuleItem *item, unsigned q)
{
    if (!item) return;
    struct Rule {
        unsigned has, written;
        unsigned conflict;   // 1: conflicting, 0: duplicate
    };
    static const Rule rules[] = {
        {VERI_RAND, VERI_RANDC, 1},          {VERI_RAND, VERI_RAND, 0},
        {VERI_RANDC, VERI_RAND, 1},          {VERI_RANDC, VERI_RANDC, 0},
        {VERI_PROTECTED, VERI_LOCAL, 1},     {VERI_PROTECTED, VERI_PROTECTED, 0},
        {VERI_LOCAL, VERI_PROTECTED, 1},     {VERI_LOCAL, VERI_LOCAL, 0},
        {VERI_STATIC, VERI_STATIC, 0},
    };
    for (const Rule &rule : rules) {
        if (rule.written != q || !item->GetQualifier(rule.has)) continue;
        if (rule.conflict)
            item->Error("conflicting class item qualifiers, %s and %s", VeriNode::PrintToken(rule.has),
                        VeriNode::PrintToken(q));
        else
            item->Error("duplicate class item qualifier %s", VeriNode::PrintToken(q));
    }
    if (q == VERI_AUTOMATIC) item->Warning("automatic variable is not allowed in %s", "class");
}

static void CheckStaticVirtual(VeriModuleItem *item)
{
    if (item && (item->IsFunctionDecl() || item->IsTaskDecl()) && item->GetQualifier(VERI_VIRTUAL) &&
        item->GetQualifier(VERI_STATIC))
        item->Error("static methods cannot be virtual");
}

VeriModuleItem *veri_yacc::QualifyClassItem(unsigned q, VeriModuleItem *item)
{
    if (!item) return nullptr;
    if (item->IsDataDecl()) {
        CheckClassItemQualifier(item, q);
        if (q == VERI_VIRTUAL) {
            VeriDataType *type = item->GetDataType();
            if (type) type->SetVirtualInterface();
            if (!type || !type->IsTypeRef()) item->Error("use of virtual qualifier is not allowed here");
            StampLineInStartingMode(item, nullptr);
            return item;
        }
    }
    item->SetQualifier(q);
    CheckStaticVirtual(item);
    StampLineInStartingMode(item, nullptr);
    return item;
}

VeriModuleItem *veri_yacc::QualifyClassMethod(unsigned q, VeriModuleItem *item)
{
    if (!item) return nullptr;
    item->SetQualifier(q);
    if (q == VERI_PURE && !item->GetQualifier(VERI_VIRTUAL))
        VeriTreeNode::ReportSyntaxError(item, item->IsFunctionDecl() ? "function" : "task");
    StampLineInStartingMode(item, nullptr);
    return item;
}

VeriModuleItem *veri_yacc::QualifyPrototype(unsigned q, VeriModuleItem *item)
{
    if (!item) return nullptr;
    item->SetQualifier(q);
    if (item->GetQualifier(VERI_VIRTUAL) && item->GetQualifier(VERI_STATIC))
        item->Error("static methods cannot be virtual");
    return item;
}

VeriModuleItem *veri_yacc::MakePureVirtualPrototype(VeriModuleItem *item)
{
    if (!item) return nullptr;
    item->SetQualifier(VERI_PURE);
    item->SetQualifier(VERI_VIRTUAL);
    return item;
}

// ---- Constraint declarations ----

unsigned veri_yacc::ConstraintQualifier(unsigned token)
{
    VeriTreeNode here;
    switch (token) {
    case VERI_LOCAL: here.Warning("local qualifier cannot precede a constraint declaration"); break;
    case VERI_DEFAULT: here.Warning("unexpected 'default'"); break;
    case VERI_WITH_DEFAULT: here.Warning("unexpected 'with default'"); break;
    default: break;
    }
    return token;
}

VeriScope *veri_yacc::DeclareConstraintId(VeriName *name, unsigned outside, unsigned qualified)
{
    if (!name) return nullptr;
    VeriScope *scope = GetPresentScope();
    if (!name->IsHierarchicalName()) {
        if (outside) {
            name->ReportSyntaxErrorNearName();
            return nullptr;
        }
        VeriIdDef *id = name->GetName() ? DeclareId(new VeriVariable(Strings::dup(name->GetName()), nullptr)) : nullptr;
        name->SetReferencedVariable(id);
        if (id) {
            if (!qualified) id->SetAutomatic();
            id->SetLinefile(name->GetLinefile());
            id->SetConstraintName();
        }
        return scope;
    }
    if (!name->IsScopeName()) {
        name->ReportSyntaxErrorNearName();
        return nullptr;
    }
    const char *suffix = name->GetSuffix();
    VeriIdDef *prototype = nullptr;
    VeriScope *result = scope;
    unsigned depth = 0;
    for (VeriExpression *prefix = name->GetPrefix(); prefix && depth < 10000; prefix = prefix->GetPrefix(), depth++) {
        if (prefix->IsHierarchicalName() && !prefix->IsScopeName()) {
            prefix->ReportSyntaxErrorNearName();
            break;
        }
        const char *prefix_name = prefix->GetName() ? prefix->GetName() : "";
        VeriIdDef *cls = OwnDeclaration(scope, prefix_name, prefix);
        // outer::inner::c names the prototype in the class nested in outer.
        if (!cls && prefix->IsScopeName()) cls = NestedClass(prefix);
        if (!cls || !cls->IsClassOrInterfaceType()) {
            prefix->Error("'%s' is not a type", prefix_name);
            continue;
        }
        VeriScope *class_scope = cls->ScopeOfDeclaredItem();
        result = class_scope;
        VeriIdDef *found = class_scope && suffix ? class_scope->FindLocal(suffix, name) : nullptr;
        if (!class_scope) break;
        if (!found) {
            name->Error("'%s' is not declared", suffix ? suffix : "");
            break;
        }
        prototype = found;
        const char *proto_name = found->Name() ? found->Name() : "";
        if (found->HasConstraintBlock())
            name->Error("external constraint '%s' of class '%s' is already defined outside the class", proto_name,
                        cls->Name() ? cls->Name() : "");
        unsigned proto_static = found->IsAutomatic() ? 0 : 1;
        if (proto_static != (qualified ? 1u : 0u))
            name->Error("static qualifier for constraint block '%s' does not match prototype", proto_name);
        if (!qualified) found->SetAutomatic();
        VeriModuleItem *class_item = cls->GetModuleItem();
        if (class_item && class_item->GetQualifier(VERI_VIRTUAL)) {
            const Array *items = class_item->GetItems();
            for (unsigned i = 0; items && i < items->Size(); i++) {
                const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
                const VeriIdDef *item_id = item && item->IsConstraintDecl() ? item->GetId() : nullptr;
                if (item_id && Strings::equal(item_id->Name(), proto_name) && item->GetQualifier(VERI_PURE))
                    name->Warning("external constraint block cannot be defined for pure constraint '%s'", proto_name);
            }
        }
        break;
    }
    if (prototype) name->SetReferencedVariable(prototype);
    return result;
}

void *veri_yacc::BeginConstraintBlock() { return OpenRegion(nullptr, 0); }

void veri_yacc::EnterConstraintBody(VeriExpression *name, unsigned outside, unsigned qualifier)
{
    VeriScope *scope = DeclareConstraintId(static_cast<VeriName *>(name), outside, qualifier ? 1 : 0);
    if (scope) SetPresentScope(scope);
}

static void SetConstraintQualifier(VeriModuleItem *decl, unsigned qualifier)
{
    if (qualifier == VERI_WITH_DEFAULT) {
        decl->SetQualifier(VERI_WITH);
        decl->SetQualifier(VERI_DEFAULT);
    } else if (qualifier) {
        decl->SetQualifier(qualifier);
    }
}

VeriModuleItem *veri_yacc::EndConstraintDecl(void *region, VeriExpression *name, Array *blocks, unsigned qualifier)
{
    VeriScope *scope = GetPresentScope();
    VeriModuleItem *decl = new VeriConstraintDecl(static_cast<VeriName *>(name), blocks, scope);
    SetConstraintQualifier(decl, qualifier);
    // A block defined outside its class names the class's prototype through its name only:
    // the class (and the prototype with it) may be deleted first.
    if (name && name->IsScopeName()) decl->ResetId();
    VeriScope *before = VeriYaccRegionEnclosing(region);
    CloseRegion(region);
    SetPresentScope(before);
    return decl;
}

VeriModuleItem *veri_yacc::MakeConstraintPrototype(unsigned kind, unsigned qualifier, VeriExpression *name)
{
    VeriScope *scope = DeclareConstraintId(static_cast<VeriName *>(name), 0, qualifier ? 1 : 0);
    VeriModuleItem *decl = new VeriConstraintDecl(static_cast<VeriName *>(name), nullptr, scope);
    if (name && name->IsScopeName()) decl->ResetId();
    if (kind) decl->SetQualifier(kind);
    SetConstraintQualifier(decl, qualifier);
    return decl;
}

// ---- Constraint blocks and expressions ----

namespace {

// The deepest nesting of constraint constructs a declaration may hold; one more level is
// refused, which keeps every later walk of the tree within the stack.
const unsigned long kMaxConstraintNesting = 10000;

unsigned long DepthOf(const void *depth) { return (unsigned long)(uintptr_t)depth; }

} // namespace

VeriExpression *veri_yacc::NestedConstraint(VeriExpression *part, const void *depth)
{
    unsigned long d = DepthOf(depth);
    if (d < kMaxConstraintNesting || !part) return part;
    // Deeper parts were dropped (and reported) already.
    if (d == kMaxConstraintNesting) {
        char text[96];
        snprintf(text, sizeof(text), "constraint nesting exceeds the limit of %lu levels", kMaxConstraintNesting);
        part->Error("%s", text);
    }
    delete part;
    return nullptr;
}

void *veri_yacc::ConstraintDepthAbove(const void *depth, const void *other)
{
    unsigned long d = DepthOf(depth) > DepthOf(other) ? DepthOf(depth) : DepthOf(other);
    if (d > kMaxConstraintNesting) d = kMaxConstraintNesting;
    return (void *)(uintptr_t)(d + 1);
}

void *veri_yacc::ConstraintDepthMax(const void *depth, const void *other)
{
    return DepthOf(depth) > DepthOf(other) ? (void *)depth : (void *)other;
}

Array *veri_yacc::AppendBracketedBlocks(Array *outer, Array *inner)
{
    VeriTreeNode here;
    here.Warning("illegal bracketed constraint block");
    if (!inner) return outer;
    if (!outer) outer = new Array(inner->Size() ? inner->Size() : 1);
    outer->Append(inner);
    delete inner;
    return outer;
}

VeriExpression *veri_yacc::MakeSolveBefore(Array *solve, Array *before, char *word, unsigned in_foreach)
{
    VeriExpression *node = new VeriSolveBefore(solve, before);
    if (in_foreach) node->Warning("solve-before cannot be inside a foreach loop");
    if (word) {
        if (Strings::equal(word, "hard"))
            node->Warning("'solve <id-list> before <id-list>' cannot be used with 'hard' constraint");
        else
            VeriTreeNode::ReportSyntaxError(node, word);
        Strings::free(word);
    }
    return node;
}

Array *veri_yacc::AddToIdList(Array *list, VeriExpression *primary)
{
    // this.x and super.x name the object's own member, as x does, and h.x a member of the
    // object a member handle h holds: no hierarchy.
    const unsigned own_member = primary && primary->GetPrefix() && StartsAtClassMember(primary);
    if (primary && primary->IsHierarchicalName() && !own_member)
        primary->Warning("hierarchical name cannot be in an identifier list");
    return Append(list, primary);
}

Array *veri_yacc::AddConstraintSetItem(Array *list, VeriExpression *block)
{
    if (block && block->IsSolveBefore()) block->Warning("solve-before expression cannot be in a constraint set");
    return Append(list, block);
}

Array *veri_yacc::ExtraBracedConstraints(Array *list)
{
    if (list) {
        VeriTreeNode here;
        here.Warning("illegal extra braces around constraint expressions");
    }
    return list;
}

VeriExpression *veri_yacc::MakeConstraintSet(Array *blocks, unsigned warn_empty)
{
    VeriExpression *set = new VeriConstraintSet(blocks);
    if (warn_empty) set->Warning("illegal braces without a constraint expression");
    return set;
}

VeriExpression *veri_yacc::MakeEmptyConstraint()
{
    VeriExpression *concat = new VeriConcat(nullptr);
    concat->Warning("illegal braces without a constraint expression");
    return concat;
}

VeriExpression *veri_yacc::MakeUniqueConstraint(Array *ranges)
{
    return new VeriUnaryOperator(VERI_UNIQUE, new VeriConcat(ranges));
}

VeriExpression *veri_yacc::MakeDistItem(VeriExpression *range, unsigned token, VeriExpression *weight, unsigned spaced)
{
    VeriExpression *item = new VeriBinaryOperator(token, range, weight);
    if (spaced) item->Warning("illegal space between colon and equal in dist operator");
    return item;
}

VeriExpression *veri_yacc::MakeValueRange(VeriExpression *left, VeriExpression *right)
{
    VeriRange *range = new VeriRange(left, right);
    if (left && right && left->IsDollar() && right->IsDollar())
        range->Warning("open value range cannot have both bounds as '$'");
    return range;
}

// ---- Foreach ----

// The loop variables' scope, present while the loop is parsed, in a region until it is built.
void *veri_yacc::BeginConstraintForeach()
{
    void *region = OpenRegion(nullptr, 0);
    VeriYaccRegionSetScope(region, OpenScope(nullptr, 0, 0, 0));
    return region;
}

VeriExpression *veri_yacc::MakeConstraintForeach(void *region, VeriParseValue &array_and_vars,
                                                 VeriExpression *constraint)
{
    VeriScope *scope = VeriYaccRegionScope(region);
    VeriScope *enclosing = VeriYaccRegionEnclosing(region);
    if (scope && GetPresentScope() == scope) CloseScope();
    VeriYaccRegionScopeTaken(region);
    CloseRegion(region);
    SetPresentScope(enclosing);
    VeriName *array = static_cast<VeriName *>(array_and_vars.word.node);
    Array *loop_variables = static_cast<Array *>(array_and_vars.second);
    array_and_vars = VeriParseValue();
    return new VeriForeachOperator(array, loop_variables, constraint, scope);
}
