// Checks of classes, constraints, covergroups with their coverpoints, crosses, options and
// bins, and of clocking blocks: the rules that concern one item and need no expression
// types. The modport checks are in VeriModuleItem_CheckModports.cpp.
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"

namespace {

const char *NameOf(const VeriIdDef *id) { return id && id->Name() ? id->Name() : ""; }

VeriClass *ClassOf(const VeriIdDef *id)
{
    VeriModuleItem *item = id && id->IsClassOrInterfaceType() ? id->GetModuleItem() : nullptr;
    return item && item->IsClass() ? static_cast<VeriClass *>(item) : nullptr;
}

// The class a type name stands for, through typedefs of the class (or of a specialisation
// of it); null for other types.
const VeriIdDef *ClassThroughTypedefs(const VeriIdDef *named)
{
    Set seen(POINTER_HASH);
    while (named && !named->IsClassOrInterfaceType() && seen.Insert(named)) {
        const VeriDataType *next = named->GetDataType();
        named = next ? next->GetId() : nullptr;
    }
    return named && named->IsClassOrInterfaceType() ? named : nullptr;
}

// The identifier a base or interface-class name stands for (C, C#(..), C(args), p::C).
VeriIdDef *NamedClassId(const VeriExpression *name)
{
    VeriIdDef *id = name ? name->GetId() : nullptr;
    if (id && id->IsParam() && id->IsTypeParam()) return nullptr;
    return id;
}

// The scope on the base links from 'from' whose base is 'to' (a ring would close there),
// or null. A ring already in the links ends the walk: a second walk at twice the pace meets
// the first inside it, so nothing is allocated for the walk.
VeriScope *LinkBackTo(VeriScope *from, const VeriScope *to)
{
    VeriScope *fast = from;
    for (VeriScope *s = from; s; s = s->GetBaseClassScope()) {
        if (s->GetBaseClassScope() == to) return s;
        for (unsigned step = 0; step < 2 && fast; step++) fast = fast->GetBaseClassScope();
        if (fast && fast == s->GetBaseClassScope()) return nullptr;
    }
    return nullptr;
}

const VeriModuleItem *BaseClassOf(const VeriModuleItem *c)
{
    const VeriModuleItem *base = c ? c->GetBaseClassItem() : nullptr;
    return base && base->IsClass() ? base : nullptr;
}

// Runs of resolved classes along the bases: a resolved class maps to the last class of the
// run of resolved classes above it, as its own check found it. Classes resolved in the
// order they extend each other are then passed in one step each, rather than the whole
// chain above them. The bases of a resolved class never change while it lives, so a run
// stays a run; any class going away forgets every run.
Map *resolved_runs = nullptr;

const VeriModuleItem *RunEnd(const VeriModuleItem *c)
{
    const VeriModuleItem *end = resolved_runs ? static_cast<const VeriModuleItem *>(resolved_runs->GetValue(c)) : nullptr;
    return end ? end : c;
}

// The quick walk over the runs: 1 when the bases of 'cls' (not yet resolved) end within a few
// runs without coming back to it; the run found above it is kept for it.
unsigned EndsBeforeRing(const VeriClass &cls)
{
    const VeriModuleItem *first_run_end = nullptr;
    unsigned in_first_run = 1;
    const VeriModuleItem *c = BaseClassOf(&cls);
    for (unsigned steps = 0; c; steps++) {
        if (c == &cls || steps >= 64) return 0;
        if (static_cast<const VeriClass *>(c)->IsClassFlag(5)) {
            c = RunEnd(c);
            if (in_first_run) first_run_end = c;
        } else {
            in_first_run = 0;
        }
        c = BaseClassOf(c);
    }
    if (first_run_end) {
        if (!resolved_runs) resolved_runs = new Map(POINTER_HASH, 64);
        resolved_runs->Insert(&cls, first_run_end, 1);
    }
    return 1;
}

// 1 when the bases named from 'cls' lead back to it through a class that was resolved
// before its own base was declared (root items are resolved as they come), so that it could
// not refuse the ring itself.
unsigned ClosesUncheckedRing(const VeriClass &cls)
{
    if (!cls.IsClassFlag(5) && EndsBeforeRing(cls)) return 0;
    unsigned unchecked = 0;
    const VeriModuleItem *fast = BaseClassOf(&cls);
    for (const VeriModuleItem *c = BaseClassOf(&cls); c; c = BaseClassOf(c)) {
        if (c == &cls) return unchecked;
        if (!static_cast<const VeriClass *>(c)->IsClassFlag(5)) unchecked = 1;
        // A ring that does not pass through 'cls', found as in LinkBackTo.
        for (unsigned step = 0; step < 2 && fast; step++) fast = BaseClassOf(fast);
        if (fast && fast == BaseClassOf(c)) return 0;
    }
    return 0;
}

// The member name of an option item ("option.weight": weight) and whether it is a
// type_option; null for anything else.
const char *OptionMember(const VeriCoverageOption &option, unsigned *type_option)
{
    const VeriExpression *name = option.GetOption();
    const VeriExpression *prefix = name ? name->GetPrefix() : nullptr;
    const char *kind = prefix ? prefix->GetName() : nullptr;
    if (!kind || !name->GetName()) return nullptr;
    *type_option = !strcmp(kind, "type_option");
    return name->GetName();
}

// A repeated option member among the items: one table of "kind.member" keys per caller.
void CheckRepeatedOption(const VeriModuleItem *item, Map &seen)
{
    if (!item || item->GetClassId() != ID_VeriCoverageOption) return;
    const VeriCoverageOption &option = static_cast<const VeriCoverageOption &>(*item);
    unsigned type_option = 0;
    const char *member = OptionMember(option, &type_option);
    if (!member) return;
    char *key = Strings::concat(type_option ? "type_option." : "option.", member);
    if (seen.GetValue(key)) {
        option.Error("'%s' '%s' is specified multiple times", type_option ? "type_option" : "option", member);
        Strings::free(key);
        return;
    }
    seen.Insert(key, &option);
}

void FreeKeys(Map &map)
{
    MapIterator iter;
    for (iter.First(&map); MapItem *entry = iter.Item(); iter.Next()) {
        Strings::free(static_cast<char *>(entry->Key()));
    }
}

// A transition that repeats with [-> or [= (the operators of the repetition items).
unsigned HasGotoOrNonConsecutiveRepetition(const Array *transitions)
{
    class TransitionExprVisit : public VeriVisitor {
    public:
        void VisitBinaryOperator(VeriBinaryOperator &node) override
        {
            const unsigned op = node.OperType();
            if (op == VERI_GOTO_REPEAT || op == VERI_NON_CONSECUTIVE_REPEAT) _found = 1;
            VeriVisitor::VisitBinaryOperator(node);
        }
        unsigned _found = 0;
    } visit;
    visit.TraverseArray(transitions);
    return visit._found;
}

// Reports the sample-function formals reached where only coverpoint, cross and guard
// expressions may use them: the bins (not their guards) and options of a coverage spec.
class CovergroupVisit : public VeriVisitor {
public:
    explicit CovergroupVisit(const Set &formals) : _formals(formals) {}

    void VisitCoverageSpec(VeriCoverageSpec &node) override { TraverseArray(node.GetBins()); }
    void VisitCoverageOption(VeriCoverageOption &node) override { TraverseNode(node.GetValue()); }
    void VisitBinDecl(VeriBinDecl &node) override
    {
        VeriIdDef *id = node.GetId();
        if (!id) return;
        TraverseNode(id->GetDimensions());
        const VeriExpression *value = id->GetInitialValue();
        if (!value) return;
        if (value->GetClassId() == ID_VeriSelectBinValue) {
            VeriExpression *select = static_cast<const VeriBinValue *>(value)->GetSelectExpr();
            if (ContainsBinsof(select)) TraverseNode(select);
            return;
        }
        // 'bins b = set_expression' names a set the formal may give.
        if (value->IsOpenRangeBinValue() && !value->GetValueRanges()) {
            TraverseNode(value->GetWithExpression());
            return;
        }
        if (value->IsOpenRangeBinValue()) {
            TraverseArray(value->GetValueRanges());
            TraverseNode(value->GetWithExpression());
            return;
        }
        TraverseArray(value->GetTransitions());
    }
    void VisitWithExpr(VeriWithExpr &node) override
    {
        VeriExpression *left = node.GetLeft();
        if (left && left->GetClassId() != ID_VeriIdRef) TraverseNode(left);
        TraverseNode(node.GetRight());
    }
    void VisitSelectCondition(VeriSelectCondition &node) override { TraverseArray(node.GetValueRanges()); }
    void VisitIdRef(VeriIdRef &node) override
    {
        const VeriIdDef *id = node.GetId();
        if (id && _formals.GetItem(id))
            node.Error("covergroup sample method argument '%s' can only be used in coverpoint/cross/guard expressions",
                       NameOf(id));
    }

private:
    static unsigned ContainsBinsof(VeriExpression *expr)
    {
        class Finder : public VeriVisitor {
        public:
            void VisitSelectCondition(VeriSelectCondition &) override { _found = 1; }
            unsigned _found = 0;
        } finder;
        finder.TraverseNode(expr);
        return finder._found;
    }

    const Set &_formals;
};

// Resolves, in the scope of the nearest enclosing class, subprogram or block, what a class
// with a base of unknown type can bind: the data types of declarations and ANSI ports, and,
// with messages suppressed, the inline constraints.
class ClassVisit : public VeriVisitor {
public:
    explicit ClassVisit(VeriScope *scope) : _scope(scope) {}

    void VisitClass(VeriClass &node) override { Within(node.LocalScope(), [&] { VeriVisitor::VisitClass(node); }); }
    void VisitFunctionDecl(VeriFunctionDecl &node) override
    {
        Within(node.LocalScope(), [&] { VeriVisitor::VisitFunctionDecl(node); });
    }
    void VisitTaskDecl(VeriTaskDecl &node) override { Within(node.LocalScope(), [&] { VeriVisitor::VisitTaskDecl(node); }); }
    void VisitSeqBlock(VeriSeqBlock &node) override { Within(node.LocalScope(), [&] { VeriVisitor::VisitSeqBlock(node); }); }
    void VisitDataDecl(VeriDataDecl &node) override
    {
        VeriDataType *type = node.GetDataType();
        if (type) type->Resolve(_scope, node.GetDeclType() == VERI_TYPEDEF ? 61 : 27);
    }
    void VisitAnsiPortDecl(VeriAnsiPortDecl &node) override
    {
        VeriDataType *type = node.GetDataType();
        if (type) type->Resolve(_scope, 27);
    }
    void VisitInlineConstraintStmt(VeriInlineConstraintStmt &node) override { Quietly(&node); }
    void VisitInlineConstraint(VeriInlineConstraint &node) override { Quietly(&node); }
    void VisitWithExpr(VeriWithExpr &node) override { Quietly(&node); }

private:
    template <typename F>
    void Within(VeriScope *scope, F walk)
    {
        VeriScope *saved = _scope;
        if (scope) _scope = scope;
        walk();
        _scope = saved;
    }
    void Quietly(VeriTreeNode *node)
    {
        MessagePrinter::BeginSuppression();
        if (VeriStatement *stmt = dynamic_cast<VeriStatement *>(node)) stmt->Resolve(_scope, 65);
        else if (VeriExpression *expr = dynamic_cast<VeriExpression *>(node)) expr->Resolve(_scope, 65);
        MessagePrinter::EndSuppression();
    }

    VeriScope *_scope;
};

// A class without a constructor of its own has the implicit one, which calls super.new()
// without arguments unless the extends clause gives them: the base's constructor must then
// be callable so. Only a base constructor whose formals are all known is judged.
void CheckImplicitConstructor(const VeriClass &cls, const VeriScope *own, const VeriScope *base_scope)
{
    const VeriTreeNode *base_name = cls.GetBaseClassName();
    if (!base_name || base_name->GetClassId() == ID_VeriFunctionCall || cls.GetQualifier(VERI_INTERFACE)) return;
    if (own->FindLocal("new")) return;
    const VeriIdDef *base_new = base_scope->FindLocal("new");
    if (!base_new || !base_new->IsFunction()) return;
    const VeriModuleItem *base_decl = base_new->GetModuleItem();
    if (!base_decl || !base_decl->GetPorts() || base_new->CanBeCalledWithoutArgs()) return;
    base_name->Error("super.new() should be called when a super class constructor has non-default arguments");
}

} // namespace

// ---- Classes ----

void VeriItemChecks::ForgetClassRuns()
{
    delete resolved_runs;
    resolved_runs = nullptr;
}

void VeriItemChecks::ClassBase(VeriClass &cls, VeriScope *own)
{
    // Resolved again: its base may have changed, and the runs of resolved classes with it.
    if (cls.IsClassFlag(5)) ForgetClassRuns();
    const VeriTreeNode *base_name = cls.GetBaseClassName();
    VeriIdDef *base = NamedClassId(static_cast<const VeriExpression *>(base_name));
    VeriClass *base_class = ClassOf(base);
    if (!base_class) return;
    const char *name = NameOf(cls.GetId());
    VeriScope *base_scope = base->ScopeOfDeclaredItem();
    if (Strings::equal(base->Name(), "process") && base_scope && base_scope->IsInStdPackage())
        base_name->Error("class '%s' cannot extend the built-in SystemVerilog 'process' class", name);
    if (base_class->GetQualifier(VERI_INTERFACE) && !cls.GetQualifier(VERI_INTERFACE))
        base_name->Error("illegal extends, class '%s' may not extend an interface class", name);
    if (base_class->IsClassFlag(0)) cls.SetClassFlag(0);
    // A class naming itself was refused by the parser.
    if (!own || !base_scope || base_scope == own) return;
    CheckImplicitConstructor(cls, own, base_scope);
    // Through a forward typedef classes can name each other in a ring. The extends that
    // closes it (the one written last) is refused, so that every walk up the bases ends.
    if (own->GetBaseClassScope() == base_scope) {
        // Linked by the parser: a ring is this class's to report when the class that closes
        // it from the other side was resolved before its base was declared.
        if (!ClosesUncheckedRing(cls)) return;
        base_name->Error("class '%s' may not extend class '%s' to avoid recursion", name, NameOf(base));
        own->SetBaseClassScope(nullptr);
        return;
    }
    VeriScope *closing = LinkBackTo(base_scope, own);
    if (closing) {
        const VeriClass *later = ClassOf(closing->Owner());
        if (!later || later->IsClassFlag(5)) {
            base_name->Error("class '%s' may not extend class '%s' to avoid recursion", name, NameOf(base));
            return;
        }
        // The class written later reports the ring when it is resolved.
        closing->SetBaseClassScope(nullptr);
    }
    own->SetBaseClassScope(base_scope);
}

namespace {

// The interface class an extends or implements name stands for, through class typedefs.
const VeriClass *InterfaceClassNamed(const VeriExpression *name)
{
    const VeriIdDef *id = NamedClassId(name);
    const VeriClass *named = ClassOf(id);
    if (!named) named = ClassOf(ClassThroughTypedefs(id));
    return named && named->GetQualifier(VERI_INTERFACE) ? named : nullptr;
}

// Whether the interface classes that 'from' extends lead back to 'to', directly or through
// the classes they extend in turn. Each class is looked at once, so rings elsewhere in the
// graph end the walk; the walk keeps its own list, not the stack.
unsigned ExtendsReach(const VeriClass *from, const VeriClass *to)
{
    Set seen(POINTER_HASH);
    Array pending(4);
    pending.InsertLast(const_cast<VeriClass *>(from));
    while (pending.Size()) {
        const VeriClass *next = static_cast<const VeriClass *>(pending.RemoveLast());
        if (next == to) return 1;
        if (!seen.Insert(next)) continue;
        const Array *names = next->GetInterfaceClasses();
        for (unsigned i = 0; names && i < names->Size(); i++)
            if (const VeriClass *named = InterfaceClassNamed(static_cast<const VeriExpression *>(names->At(i))))
                pending.InsertLast(const_cast<VeriClass *>(named));
    }
    return 0;
}

} // namespace

void VeriItemChecks::ClassInterfaces(const VeriClass &cls)
{
    // An interface class extending itself, directly or through the ones it extends, would
    // make every search of its methods go round.
    const Array *extended = cls.GetQualifier(VERI_INTERFACE) ? cls.GetInterfaceClasses() : nullptr;
    for (unsigned i = 0; extended && i < extended->Size(); i++) {
        const VeriExpression *name = static_cast<const VeriExpression *>(extended->At(i));
        const VeriClass *named = InterfaceClassNamed(name);
        if (named && ExtendsReach(named, &cls)) {
            name->Error("class '%s' may not extend class '%s' to avoid recursion", NameOf(cls.GetId()), NameOf(named->GetId()));
            break;
        }
    }
    const Array *names = cls.GetInterfaceClasses();
    const char *clause = cls.GetQualifier(VERI_INTERFACE) ? "extends" : "implements";
    for (unsigned i = 0; names && i < names->Size(); i++) {
        const VeriExpression *name = static_cast<const VeriExpression *>(names->At(i));
        VeriIdDef *id = name ? name->GetId() : nullptr;
        if (!id) continue;
        // A type parameter is no class typedef, whatever it stands for.
        if (id->IsParam() && id->IsTypeParam()) {
            name->Error("only interface class can be referenced in %s clause", clause);
            continue;
        }
        // A typedef of an interface class (or of a specialisation of one) names that class.
        const VeriClass *named = ClassOf(id);
        if (!named && !id->IsForwardTypedef()) named = ClassOf(VeriResolve::ClassOfTypedef(id));
        // A type declared by a forward typedef and not yet written (as an interface class, or
        // of no kind): its completion is checked against the kind the typedef gave. One
        // declared a plain class is none.
        if (!named && id->IsForwardTypedef() && id->GetType() != VERI_CLASS) continue;
        if (!named || !named->GetQualifier(VERI_INTERFACE))
            name->Error("only interface class can be referenced in %s clause", clause);
    }
}

void VeriItemChecks::ClassMembers(VeriClass &cls, VeriScope *own)
{
    MapIterator iter;
    for (iter.First(own ? own->GetDeclarations() : nullptr); MapItem *entry = iter.Item(); iter.Next())
        if (VeriIdDef *id = static_cast<VeriIdDef *>(entry->Value())) id->SetSecondaryFlag28();
    // Before any item is resolved, so that references from earlier items are checked.
    const Array *items = cls.GetItems();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (!item) continue;
        if (item->IsDataDecl() && item->GetQualifier(VERI_STATIC)) cls.SetClassFlag(0);
        const unsigned is_local = item->GetQualifier(VERI_LOCAL);
        const unsigned is_protected = item->GetQualifier(VERI_PROTECTED);
        if (!is_local && !is_protected) continue;
        Array ids(2);
        if (item->IsFunctionDecl() || item->IsTaskDecl()) ids.InsertLast(item->GetId());
        else if (const Array *declared = item->GetIds()) ids.Append(declared);
        for (unsigned k = 0; k < ids.Size(); k++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(ids.At(k));
            if (id && is_local) id->SetLocalMember();
            if (id && is_protected) id->SetProtectedMember();
        }
    }
}

void VeriItemChecks::ClassWithUnknownBase(VeriClass &cls, VeriScope *own)
{
    ClassVisit visit(own);
    visit.TraverseArray(cls.GetItems());
}

// ---- Methods overriding virtual methods ----

namespace {

// Both known and comparable: neither typeless nor the type 'type'.
unsigned Comparable(const VeriTypeInfo *a, const VeriTypeInfo *b)
{
    return a && b && !a->IsTypeless() && !a->IsTypeType() && !b->IsTypeless() && !b->IsTypeType();
}

unsigned CountOf(const Array *ids) { return ids ? ids->Size() : 0; }

} // namespace

void VeriIdDef::CheckVirtualMethodOverride(const VeriIdDef *overridden) const
{
    if (!overridden || (!IsFunction() && !IsTask())) return;
    const char *name = NameOf(this);
    if (IsFunction() != overridden->IsFunction() || IsTask() != overridden->IsTask()) {
        Error("%s '%s' in a subclass cannot override '%s' in the superclass", IsFunction() ? "function" : "task", name,
              NameOf(overridden));
        return;
    }
    const VeriModuleItem *own_decl = GetModuleItem();
    if (own_decl && overridden->GetModuleItem() && own_decl->GetQualifier(VERI_STATIC)) {
        Error("virtual method '%s' in superclass cannot be overridden by a static method in subclass", NameOf(overridden));
        return;
    }
    if (IsFunction()) {
        VeriTypeInfo *mine = CreateTypeInfo();
        VeriTypeInfo *theirs = overridden->CreateTypeInfo();
        // A class handle may be returned as a handle of a derived class.
        if (Comparable(mine, theirs) && !mine->IsEquivalent(theirs, 0, nullptr, 0) &&
            !(mine->IsClassType() && theirs->IsClassType() && mine->IsDerivedFrom(theirs)))
            Error("return type of '%s' in subclass does not match with return type in superclass", name);
        delete mine;
        delete theirs;
    }
    // A prototype port given by its type alone counts at its position.
    Array slots(2), super_slots(2);
    const Array *formals = VeriResolve::PositionalFormals(this, slots) ? &slots : GetPortIds();
    const Array *super_formals = VeriResolve::PositionalFormals(overridden, super_slots) ? &super_slots : overridden->GetPortIds();
    if (CountOf(formals) != CountOf(super_formals)) {
        Error("port count %d of '%s' in subclass does not match with port count %d in superclass",
              static_cast<int>(CountOf(formals)), name, static_cast<int>(CountOf(super_formals)));
        return;
    }
    for (unsigned i = 0; i < CountOf(formals); i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(i));
        const VeriIdDef *super_formal = static_cast<const VeriIdDef *>(super_formals->At(i));
        if (!formal || !super_formal) continue;
        VeriTypeInfo *mine = formal->CreateTypeInfo();
        VeriTypeInfo *theirs = super_formal->CreateTypeInfo();
        if (Comparable(mine, theirs) && !mine->IsEquivalent(theirs, 0, nullptr, 0))
            formal->Error("type of argument '%s' of virtual method '%s' does not match with type of argument in superclass",
                          NameOf(formal), name);
        else if (!Strings::equal(formal->Name(), super_formal->Name()))
            formal->Warning("argument name '%s' for virtual method '%s' does not match the argument name '%s' in superclass",
                            NameOf(formal), name, NameOf(super_formal));
        delete mine;
        delete theirs;
    }
}

const VeriIdDef *VeriItemChecks::OverriddenVirtualMethod(const VeriIdDef &method, const VeriScope *class_scope)
{
    if (!method.Name() || !class_scope) return nullptr;
    // The nearest member of the name in the bases, when it or one it overrides is virtual.
    const VeriIdDef *nearest = nullptr;
    Set seen(POINTER_HASH);
    for (const VeriScope *s = class_scope->GetBaseClassScope(); s && seen.Insert(s); s = s->GetBaseClassScope()) {
        const VeriIdDef *member = s->FindLocal(method.Name());
        if (!member) continue;
        if (!nearest) nearest = member;
        if (!member->IsFunction() && !member->IsTask()) return nullptr;
        const VeriModuleItem *decl = member->GetModuleItem();
        if (decl && decl->GetQualifier(VERI_VIRTUAL)) return nearest;
    }
    return nullptr;
}

// ---- Access to local and protected members ----

namespace {

// The scope of the nearest class around the scope, or null.
const VeriScope *EnclosingClassScope(const VeriScope *scope)
{
    for (const VeriScope *s = scope; s; s = s->Upper())
        if (s->Owner() && s->Owner()->IsClassOrInterfaceType()) return s;
    return nullptr;
}

// The class a handle's data type names, through typedefs of the class; null for others.
const VeriIdDef *ClassOfHandle(const VeriIdDef *handle)
{
    const VeriDataType *type = handle ? handle->GetEffectiveDataType() : nullptr;
    return ClassThroughTypedefs(type ? type->GetId() : nullptr);
}

} // namespace

void VeriIdDef::CheckMemberAccess(const VeriScope *scope, const VeriTreeNode *name) const
{
    const char *kind = IsLocalMember() ? "local" : "protected";
    const VeriScope *context_scope = EnclosingClassScope(scope);
    if (!context_scope) {
        if (name) name->Error("access to %s member '%s' from outside a class context is illegal", kind, NameOf(this));
        return;
    }
    // The class of the prefix's handle: the one of its class and bases that declares the name.
    const VeriExpression *expr = dynamic_cast<const VeriExpression *>(name);
    const VeriExpression *prefix = expr ? expr->GetPrefix() : nullptr;
    const VeriIdDef *prefix_class = ClassOfHandle(prefix ? prefix->GetId() : nullptr);
    if (prefix_class) {
        Set seen(POINTER_HASH);
        for (const VeriScope *s = prefix_class->ScopeOfDeclaredItem(); s && seen.Insert(s); s = s->GetBaseClassScope()) {
            if (!s->FindLocal(Name())) continue;
            if (s->Owner()) prefix_class = s->Owner();
            break;
        }
    }
    // 0 when the member may be reached from the class of the context scope; else 1 for a
    // local member of a base class, 2 for a member of another class.
    auto refusal = [&](const VeriScope *context) -> unsigned {
        const VeriIdDef *context_class = context->Owner();
        unsigned same = prefix_class == context_class;
        if (!same && context->FindLocal(Name()) != this) {
            // A member of a base class: a local one is not visible in the derived class.
            Set seen(POINTER_HASH);
            for (const VeriScope *s = context->GetBaseClassScope(); s && seen.Insert(s); s = s->GetBaseClassScope()) {
                const VeriIdDef *owner = s->Owner();
                if (!owner || !owner->IsClassOrInterfaceType()) break;
                if (owner == prefix_class) same = 1;
                if (IsLocalMember() && s->FindLocal(Name()) == this) return 1;
            }
        }
        return prefix_class && !same ? 2 : 0;
    };
    const unsigned refused = refusal(context_scope);
    if (!refused) return;
    // A nested class has the access of the methods of the classes around it.
    for (const VeriScope *outer = context_scope->Upper() ? EnclosingClassScope(context_scope->Upper()) : nullptr; outer;
         outer = outer->Upper() ? EnclosingClassScope(outer->Upper()) : nullptr)
        if (!refusal(outer)) return;
    if (!name) return;
    if (refused == 1)
        name->Error("access to %s member '%s' from %s class context is illegal", "local", NameOf(this), "derived");
    else
        name->Error("cannot access %s member '%s' of class '%s' in scope of '%s'", kind, NameOf(this), NameOf(prefix_class),
                    NameOf(context_scope->Owner()));
}

// ---- Constraints ----

void VeriItemChecks::PureConstraint(const VeriConstraintDecl &decl, VeriScope *scope)
{
    if (!decl.GetQualifier(VERI_PURE)) return;
    VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    const VeriModuleItem *cls = ClassOf(owner);
    if (cls && !cls->GetQualifier(VERI_VIRTUAL))
        decl.Error("pure constraint '%s' cannot be declared in non-abstract class '%s'", NameOf(decl.GetId()),
                   NameOf(owner));
}

// ---- Covergroups ----

void VeriItemChecks::CovergroupFormal(const VeriCovergroup &group, VeriExpression &port)
{
    Array ids(2);
    port.CollectIds(&ids);
    for (unsigned i = 0; i < ids.Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids.At(i));
        const unsigned dir = id ? id->GetDir() : 0;
        if (dir == VERI_OUTPUT || dir == VERI_INOUT)
            id->Error("%s argument '%s' in covergroup '%s' is not allowed", VeriNode::PrintToken(dir), NameOf(id),
                      NameOf(group.GetId()));
    }
}

void VeriItemChecks::CovergroupItems(const VeriCovergroup &group)
{
    // The formals of 'with function sample(...)'.
    Set formals(POINTER_HASH);
    const VeriModuleItem *sample = group.GetSampleFunction();
    const Array *ports = sample ? sample->GetPorts() : nullptr;
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(ports->At(i));
        if (!formal) continue;
        formals.Insert(formal);
        if (formal->GetDir() == VERI_OUTPUT)
            formal->Error("illegal formal sample argument '%s' in covergroup '%s'; output direction is not allowed",
                          NameOf(formal), NameOf(group.GetId()));
    }
    Map options(STRING_HASH);
    const Array *items = group.GetItems();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item) continue;
        if (formals.Size()) {
            CovergroupVisit visit(formals);
            visit.TraverseNode(item);
        }
        CheckRepeatedOption(item, options);
    }
    FreeKeys(options);
}

// ---- Coverpoints and crosses ----

namespace {

// The select expressions of the bins of a cross: binsof names an item of the cross or a bin
// of one; a with clause names no cross, and its left side no cross but the enclosing one.
// The intersect lists are values and are not looked into.
class BinValueVisit : public VeriVisitor {
public:
    BinValueVisit(const Set &items, const VeriIdDef *cross) : _items(items), _cross(cross) {}

    void VisitSelectCondition(VeriSelectCondition &node) override
    {
        const VeriExpression *bins = node.GetBinsExpr();
        if (!bins) return;
        const unsigned kind = bins->GetClassId();
        if (kind == ID_VeriIdRef) {
            // A name that names nothing is not an item either.
            const VeriIdDef *id = bins->GetId();
            if (id && !IsItem(id)) bins->Error("'%s' is not present in the item list of enclosing cross", NameOf(id));
            if (!id && bins->GetName())
                bins->Error("'%s' is not present in the item list of enclosing cross", bins->GetName());
        } else if (kind == ID_VeriSelectedName) {
            // cp.b: the coverpoint cp is an item of the cross, b one of its bins.
            const VeriExpression *prefix = bins->GetPrefix();
            const VeriIdDef *point = prefix ? prefix->GetId() : nullptr;
            const VeriIdDef *bin = bins->GetId();
            if (point && !IsItem(point)) {
                bins->Error("'%s' is not present in the item list of enclosing cross", NameOf(point));
            } else if (point && bin && !bin->IsBinsId()) {
                bins->Error("illegal hierarchical name in binsof expression; suffix should be the bin identifier");
            }
        } else if (kind != ID_VeriIndexedId) {
            bins->Error("illegal bin expression in binsof; expected a coverage point or coverage point bin");
        }
    }
    void VisitWithExpr(VeriWithExpr &node) override
    {
        const VeriExpression *left = node.GetLeft();
        const VeriIdDef *named = left ? left->GetId() : nullptr;
        if (named && named->IsCrossId() && _cross && named != _cross)
            node.Error("only label of enclosing cross '%s' can be used as bin value", NameOf(_cross));
        TraverseNode(node.GetLeft());
        _in_with = 1;
        TraverseNode(node.GetRight());
        _in_with = 0;
    }
    void VisitIdRef(VeriIdRef &node) override
    {
        const VeriIdDef *id = node.GetId();
        if (_in_with && id && id->IsCrossId())
            node.Error("cross bin 'with' clauses cannot contain cross identifier '%s'", NameOf(id));
    }

private:
    // An item of the cross, or the variable of a labelled coverpoint that is one.
    unsigned IsItem(const VeriIdDef *id) const
    {
        if (_items.GetItem(id)) return 1;
        if (id->IsCoverageSpecId()) return 0;
        for (unsigned i = 0; i < _items.Size(); i++) {
            const VeriIdDef *item = static_cast<const VeriIdDef *>(_items.GetAt(i));
            const VeriModuleItem *point = item && item->IsCoverageSpecId() ? item->GetModuleItem() : nullptr;
            const Array *exprs = point && !point->IsCross() ? point->GetPointList() : nullptr;
            const VeriExpression *first = exprs && exprs->Size() ? static_cast<const VeriExpression *>(exprs->At(0)) : nullptr;
            if (first && first->GetId() == id) return 1;
        }
        return 0;
    }

    const Set &_items;
    const VeriIdDef *_cross;
    unsigned _in_with = 0;
};

} // namespace

void VeriItemChecks::CoverageSpec(const VeriCoverageSpec &spec)
{
    Map options(STRING_HASH);
    const Array *bins = spec.GetBins();
    for (unsigned i = 0; bins && i < bins->Size(); i++) CheckRepeatedOption(static_cast<VeriModuleItem *>(bins->At(i)), options);
    FreeKeys(options);
    if (!spec.IsCross()) return;

    const Array *items = spec.GetPointList();
    if (!items || items->Size() < 2) spec.Error("cross coverage should have at least two coverage points or variables");
    Set seen(POINTER_HASH);
    // A cross of hierarchical names, of another cross or of something that is neither a
    // variable nor a coverpoint is irregular: its bins are not checked against its items.
    unsigned regular = 1;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
        if (!item) continue;
        const unsigned plain = item->GetClassId() == ID_VeriIdRef;
        if (!plain && item->GetClassId() != ID_VeriSelectedName && item->GetClassId() != ID_VeriScopeName) {
            item->Error("only coverpoints or variable identifiers are allowed as cross items");
            regular = 0;
            continue;
        }
        const VeriIdDef *id = item->GetId();
        if (!plain || !id) regular = 0;
        // The items are resolved without reporting names not found: a plain name must be
        // a coverpoint of the group or a visible variable.
        if (!id && plain && item->GetName()) item->Error("'%s' is not declared", item->GetName());
        if (!id) continue;
        if (plain && !seen.Insert(id)) {
            item->Warning("coverpoint or variable identifier '%s' cannot appear more than once in cross coverage",
                          NameOf(id));
            continue;
        }
        const VeriModuleItem *decl = id->IsCoverageSpecId() ? id->GetModuleItem() : nullptr;
        if (decl && decl->IsCross()) {
            item->Warning("creating cover cross from other cross '%s' is not allowed", NameOf(id));
            regular = 0;
            continue;
        }
        if (!decl && (!id->IsVar() || id->IsClassOrInterfaceType() || id->IsCovergroupType())) {
            item->Error("only coverpoints or variable identifiers are allowed as cross items");
            regular = 0;
        }
    }
    for (unsigned i = 0; regular && bins && i < bins->Size(); i++) {
        const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(bins->At(i));
        const VeriIdDef *bin = decl && decl->GetClassId() == ID_VeriBinDecl ? decl->GetId() : nullptr;
        VeriExpression *value = bin ? bin->GetInitialValue() : nullptr;
        if (!value || value->GetClassId() != ID_VeriSelectBinValue) continue;
        BinValueVisit visit(seen, spec.GetId());
        visit.TraverseNode(static_cast<VeriSelectBinValue *>(value)->GetSelectExpr());
    }
}

void VeriItemChecks::BinDecl(const VeriBinDecl &decl)
{
    const VeriIdDef *id = decl.GetId();
    const VeriExpression *value = id ? id->GetInitialValue() : nullptr;
    if (!value) return;
    const char *name = NameOf(id);
    if (value->IsDefaultBinValue()) {
        if (decl.GetWildcard())
            decl.Error("default or default sequence bin '%s' cannot be qualified with 'wildcard'", name);
        else if (decl.GetBinsType() == VERI_IGNORE_BINS)
            decl.Error("default or default sequence bin '%s' cannot be explicitly ignored", name);
    }
    const VeriRange *dimension = id->GetDimensions();
    if (!dimension) return;
    if (value->IsDefaultSequence()) {
        decl.Error("default sequence specification cannot be used for multiple transition bin '%s'", name);
        return;
    }
    const Array *transitions = value->GetTransitions();
    if (!transitions) return;
    if (dimension->GetLeft() || dimension->GetRight()) {
        id->Error("a fixed-size array transition bin '%s' is not allowed in covergroup", name);
        return;
    }
    if (HasGotoOrNonConsecutiveRepetition(transitions))
        decl.Error("go-to/non-consecutive repetition is not allowed in array transition bin '%s'", name);
}

// ---- Clocking blocks ----

void VeriItemChecks::ClockingBefore(VeriClockingDecl &decl, const VeriScope *scope)
{
    // A unit or generate block has one global clock: a global clocking block after the first
    // among the items that hold it is refused.
    const VeriIdDef *owner = decl.GetQualifier(VERI_GLOBAL) && scope ? scope->Owner() : nullptr;
    const VeriModuleItem *holder = owner ? owner->GetModuleItem() : nullptr;
    const Array *siblings = holder && holder->LocalScope() == scope ? holder->GetItems() : nullptr;
    for (unsigned i = 0; siblings && i < siblings->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(siblings->At(i));
        if (item == &decl) break;
        if (item && item->GetClassId() == ID_VeriClockingDecl && item->GetQualifier(VERI_GLOBAL)) {
            decl.Error("multiple definitions of global clocking are not allowed");
            break;
        }
    }
    VeriIdDef *id = decl.GetId();
    const unsigned is_default = decl.GetQualifier(VERI_DEFAULT);
    if (is_default) {
        if (id) id->SetDefaultClocking();
        VeriNode::_default_clocking_exists = 1;
        VeriExpression *event = decl.GetClockingEvent();
        if (!event && id && id->GetModuleItem()) event = id->GetModuleItem()->GetClockingEvent();
        VeriNode::_default_clocking_event = event;
    }
    if (!id && !is_default && !decl.GetQualifier(VERI_GLOBAL))
        decl.Warning("default qualifier is missing for unnamed clocking block");
}

void VeriItemChecks::ClockingSignals(VeriClockingDecl &decl, VeriScope *scope)
{
    const Array *items = decl.GetClockingItems();
    // An edge in an input skew asks for a clock of one edge.
    const VeriExpression *event = decl.GetClockingEvent();
    const Array *events = event ? event->GetEventControl() : nullptr;
    unsigned several = events && events->Size() > 1;
    if (events && events->Size() == 1) {
        const VeriExpression *single = static_cast<const VeriExpression *>(events->At(0));
        const VeriIdDef *single_id = single ? single->GetId() : nullptr;
        several = single_id && single_id->IsEvent();
    }
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item || item->GetClassId() != ID_VeriClockingSigDecl) continue;
        const VeriClockingSigDecl *signals = static_cast<const VeriClockingSigDecl *>(item);
        const VeriClockingDirection *input = signals->GetDirection();
        if (several && input && input->GetEdge())
            item->Error("skew can be specified as the specific edge of the signal when clocking event is a single edge");
        const Array *ids = item->GetIds();
        for (unsigned k = 0; ids && k < ids->Size(); k++) {
            VeriIdDef *signal = static_cast<VeriIdDef *>(ids->At(k));
            if (signal && !TypeClockingSignal(*signal, *item, scope)) signal->Error("'%s' is not declared", NameOf(signal));
        }
    }
}

unsigned VeriItemChecks::TypeClockingSignal(VeriIdDef &signal, const VeriTreeNode &from, VeriScope *scope)
{
    const VeriExpression *expr = signal.GetInitialValue();
    const VeriIdDef *found = expr ? expr->GetId() : scope ? scope->Find(signal.Name(), &from) : nullptr;
    if (found && found != &signal && !signal.GetDataType()) signal.SetDataType(found->GetDataType());
    signal.SetNetKind(VERI_VAR);
    signal.SetClockingSignal();
    return expr || found ? 1 : 0;
}

void VeriItemChecks::ClockingSignalTypes(const VeriClockingSigDecl &decl, VeriScope *scope)
{
    // The block's own scope is the one given; its signals stand for objects around it.
    VeriScope *outer = scope ? scope->Upper() : nullptr;
    const Array *ids = decl.GetIds();
    for (unsigned i = 0; outer && ids && i < ids->Size(); i++) {
        const VeriIdDef *signal = static_cast<const VeriIdDef *>(ids->At(i));
        const VeriIdDef *found = signal ? outer->FindLocal(signal->Name()) : nullptr;
        if (!found || found == signal) continue;
        VeriTypeInfo *type = found->CreateTypeInfo();
        if (type && type->IsDynamicType()) decl.Error("dynamic types are not allowed in clocking block");
        delete type;
    }
}
