// The variable-usage pass at classes: pure methods only in abstract classes, the pure
// methods and constraints of the base classes and the methods of the implemented interface
// classes implemented, the random-variable rules of constraint blocks and the transition
// bins of covergroups.
#include "VeriVarUsage.h"

#include <cstdint>
#include <initializer_list>

#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"
#include "veri_file.h"

namespace {

const char *NameOf(const VeriIdDef *id) { return id && id->Name() ? id->Name() : ""; }

const char *NameOf(const VeriModuleItem *item) { return item ? NameOf(item->GetId()) : ""; }

unsigned IsMethod(const VeriModuleItem *item) { return item && (item->IsFunctionDecl() || item->IsTaskDecl()); }

unsigned IsInterfaceClass(const VeriModuleItem *cls) { return cls && cls->GetQualifier(VERI_INTERFACE) ? 1 : 0; }

unsigned IsAbstract(const VeriModuleItem *cls) { return cls && cls->GetQualifier(VERI_VIRTUAL) ? 1 : 0; }

// ---- Requirements of the base and interface classes ----

// The pure methods and constraints of the base classes (base) and the methods of the
// implemented interface classes (interface), in the order met; a satisfied entry is nulled.
struct Requirements {
    Array base;
    Array interface;

    static unsigned HasName(const Array &list, const char *name)
    {
        for (unsigned i = 0; i < list.Size(); i++)
            if (list.At(i) && Strings::equal(NameOf(static_cast<const VeriModuleItem *>(list.At(i))), name)) return 1;
        return 0;
    }
    static void RemoveName(Array &list, const char *name)
    {
        for (unsigned i = 0; i < list.Size(); i++)
            if (list.At(i) && Strings::equal(NameOf(static_cast<const VeriModuleItem *>(list.At(i))), name))
                list.Insert(i, nullptr);
    }
    unsigned Empty() const
    {
        for (const Array *list : {&base, &interface})
            for (unsigned i = 0; i < list->Size(); i++)
                if (list->At(i)) return 0;
        return 1;
    }
};

VeriModuleItem *ClassOfName(const VeriTreeNode *name)
{
    // A typedef of an interface class stands for the class.
    const VeriIdDef *id = VeriResolve::ClassOfTypedef(name ? name->GetId() : nullptr);
    VeriModuleItem *item = id ? id->GetModuleItem() : nullptr;
    return item && item->IsClass() ? item : nullptr;
}

// A pure constraint or a pure virtual method: what a class requires of its subclasses.
unsigned IsRequirement(const VeriModuleItem *item)
{
    if (!item || !item->GetId() || !item->GetQualifier(VERI_PURE)) return 0;
    return item->IsConstraintDecl() || (IsMethod(item) && item->GetQualifier(VERI_VIRTUAL));
}

// Requirements of a class: with base_walk (a base class) or for an interface class, its pure
// constraints and pure virtual methods; the interface classes it implements or extends when
// it is not reached as a base; then its base class as a base. Each class is visited once, in
// the order of a depth-first walk kept on a stack of its own, so that a long chain of classes
// nests no calls.
void Collect(const VeriModuleItem *start, Requirements &into, unsigned start_base_walk, Set &seen)
{
    Array stack(4);     // classes still to visit, the next one last
    Array as_base(4);   // beside each: the class itself when it is reached as a base, else null
    stack.InsertLast(start);
    as_base.InsertLast(start_base_walk ? start : nullptr);
    while (stack.Size()) {
        const VeriModuleItem *cls = static_cast<const VeriModuleItem *>(stack.RemoveLast());
        const unsigned base_walk = as_base.RemoveLast() ? 1 : 0;
        if (!cls || !seen.Insert(cls)) continue;
        const unsigned interface_class = IsInterfaceClass(cls);
        if (interface_class || base_walk) {
            const Array *items = cls->GetItems();
            for (unsigned i = 0; items && i < items->Size(); i++) {
                VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
                if (IsRequirement(item)) (interface_class ? into.interface : into.base).InsertLast(item);
            }
        }
        const VeriModuleItem *base = cls->GetBaseClassItem();
        stack.InsertLast(base);
        as_base.InsertLast(base);
        const Array *interfaces = base_walk ? nullptr : cls->GetInterfaceClasses();
        for (unsigned i = interfaces ? interfaces->Size() : 0; i-- > 0;) {
            stack.InsertLast(ClassOfName(static_cast<const VeriTreeNode *>(interfaces->At(i))));
            as_base.InsertLast(nullptr);
        }
    }
}

// Two types that can be compared: neither is the type of types nor typeless.
unsigned Comparable(const VeriTypeInfo *a, const VeriTypeInfo *b)
{
    return a && b && !a->IsTypeless() && !a->IsTypeType() && !b->IsTypeless() && !b->IsTypeType();
}

// The formals of a method, by position (a prototype port given by its type alone counts).
const Array *FormalsOf(const VeriIdDef *method, Array &slots)
{
    return VeriResolve::PositionalFormals(method, slots) ? &slots : method->GetPortIds();
}

// A method of the class holder that meets a requirement (a pure method of a base class, a
// method of an implemented interface class) has its kind, its return type and its formals.
void CompareWithRequirement(const VeriModuleItem *method, const VeriModuleItem *holder, const VeriModuleItem *req)
{
    const VeriIdDef *id = method->GetId();
    const VeriIdDef *required = req->GetId();
    if (!id || !required || !IsMethod(req)) return;
    const char *name = NameOf(id), *class_name = NameOf(holder);
    const char *kind = method->IsFunctionDecl() ? "function" : "task";
    if (method->IsFunctionDecl() != req->IsFunctionDecl()) {
        VeriVarUsageState::Error(method, "%s '%s' in subclass '%s' cannot override %s in the superclass", kind, name, class_name,
                                 req->IsFunctionDecl() ? "function" : "task");
        return;
    }
    if (method->IsFunctionDecl()) {
        VeriTypeInfo *mine = id->CreateTypeInfo();
        VeriTypeInfo *theirs = required->CreateTypeInfo();
        // A class handle may be returned as a handle of a derived class.
        if (Comparable(mine, theirs) && !mine->IsEquivalent(theirs, 0, nullptr, 0) &&
            !(mine->IsClassType() && theirs->IsClassType() && mine->IsDerivedFrom(theirs)))
            VeriVarUsageState::Error(id, "return type for virtual method '%s' in class '%s' is not type equivalent to the superclass method",
                                     NameOf(required), class_name);
        delete mine;
        delete theirs;
    }
    Array slots(2), required_slots(2);
    const Array *formals = FormalsOf(id, slots);
    const Array *required_formals = FormalsOf(required, required_slots);
    const unsigned count = formals ? formals->Size() : 0;
    if (count != (required_formals ? required_formals->Size() : 0)) {
        VeriVarUsageState::Error(method, "formal count of virtual method '%s' does not match prototype", name);
        return;
    }
    for (unsigned i = 0; i < count; i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(i));
        const VeriIdDef *required_formal = static_cast<const VeriIdDef *>(required_formals->At(i));
        if (!formal || !required_formal) continue;
        if (formal->Name() && required_formal->Name() && !Strings::equal(formal->Name(), required_formal->Name()))
            formal->Warning("argument name '%s' for virtual method '%s' in subclass '%s' does not match the argument name '%s' in superclass",
                            NameOf(formal), name, class_name, NameOf(required_formal));
        VeriTypeInfo *mine = formal->CreateTypeInfo();
        VeriTypeInfo *theirs = required_formal->CreateTypeInfo();
        if (Comparable(mine, theirs) && !theirs->IsEquivalent(mine, 0, nullptr, 0))
            VeriVarUsageState::Error(formal, "type of argument '%s' for virtual method '%s' in subclass '%s' does not match the type of argument in superclass",
                                     NameOf(formal), name, class_name);
        delete mine;
        delete theirs;
    }
}

// The requirements of the list that bear the name, each compared with the method.
void CompareWithRequirements(const VeriModuleItem *method, const VeriModuleItem *holder, const Array &list, const char *name)
{
    for (unsigned i = 0; i < list.Size(); i++) {
        const VeriModuleItem *req = static_cast<const VeriModuleItem *>(list.At(i));
        if (req && Strings::equal(NameOf(req), name)) CompareWithRequirement(method, holder, req);
    }
}

// A method of the class holder (the class analysed or one of its bases) satisfies the
// requirements of its name: a base requirement for any method, an interface requirement for
// a virtual one; each requirement it meets is compared with it first. A pure method
// satisfies them only when it is redeclared in an abstract class.
void SatisfyByMethod(const VeriModuleItem *method, const VeriModuleItem *holder, Requirements &reqs, unsigned redeclare_allowed)
{
    const char *name = NameOf(method);
    if (!*name) return;
    if (method->GetQualifier(VERI_PURE) && !redeclare_allowed) return;
    if (Requirements::HasName(reqs.base, name)) {
        CompareWithRequirements(method, holder, reqs.base, name);
        Requirements::RemoveName(reqs.base, name);
        Requirements::RemoveName(reqs.interface, name);
        return;
    }
    if (method->GetQualifier(VERI_VIRTUAL) && Requirements::HasName(reqs.interface, name)) {
        CompareWithRequirements(method, holder, reqs.interface, name);
        Requirements::RemoveName(reqs.base, name);
        Requirements::RemoveName(reqs.interface, name);
    }
}

// A constraint block overriding pure constraints of its name: the static qualifiers agree.
void SatisfyByConstraint(const VeriModuleItem *constraint, Requirements &reqs, unsigned report)
{
    const char *name = NameOf(constraint);
    if (!*name) return;
    for (unsigned i = 0; report && i < reqs.base.Size(); i++) {
        const VeriModuleItem *req = static_cast<const VeriModuleItem *>(reqs.base.At(i));
        if (!req || !req->IsConstraintDecl() || !Strings::equal(NameOf(req), name)) continue;
        if (!req->GetQualifier(VERI_STATIC) != !constraint->GetQualifier(VERI_STATIC))
            VeriVarUsageState::Error(constraint, "static qualifier for constraint block '%s' does not match pure constraint",
                                     name);
    }
    Requirements::RemoveName(reqs.base, name);
}

// ---- Long chains of base classes ----

} // namespace

// What the pass knows of chains of base classes, so that each class of a long chain is
// looked at a bounded number of times however many classes extend it.
struct VeriClassChains {
    Map depth{POINTER_HASH};            // class -> classes from it to the end of its chain, kRing in a ring
    Map next_requirement{POINTER_HASH}; // class -> first class from it holding a requirement, or null
    Map next_named{STRING_HASH};        // owned name -> owned Map: class -> first class from it with an item of the name, or null

    ~VeriClassChains()
    {
        MapIterator iter;
        for (iter.First(&next_named); MapItem *item = iter.Item(); iter.Next()) {
            Strings::free(static_cast<const char *>(item->Key()));
            delete static_cast<Map *>(item->Value());
        }
    }
};

VeriClassChains *VeriNewClassChains() { return new VeriClassChains; }

void VeriDeleteClassChains(VeriClassChains *chains) { delete chains; }

namespace {

constexpr uintptr_t kRing = ~uintptr_t(0);

// The classes from cls to the end of its chain of bases, kRing when the chain runs in a ring.
uintptr_t ChainDepth(VeriClassChains &chains, const VeriModuleItem *cls)
{
    Array walked(4);
    Set on_walk(POINTER_HASH);
    uintptr_t depth = 0;
    for (const VeriModuleItem *c = cls; c; c = c->GetBaseClassItem()) {
        if (const uintptr_t known = reinterpret_cast<uintptr_t>(chains.depth.GetValue(c))) {
            depth = known;
            break;
        }
        if (!on_walk.Insert(c)) {
            depth = kRing;
            break;
        }
        walked.InsertLast(c);
    }
    for (unsigned i = walked.Size(); i-- > 0;) {
        if (depth != kRing) depth++;
        chains.depth.Insert(walked.At(i), reinterpret_cast<void *>(depth));
    }
    return cls ? reinterpret_cast<uintptr_t>(chains.depth.GetValue(cls)) : 0;
}

// The first class from cls along its chain (cls included) that holds an item for which
// holds(item) answers 1, kept in the map for every class passed; null when there is none.
// The chain does not run in a ring.
template <class Holds>
const VeriModuleItem *FirstHolding(Map &known, const VeriModuleItem *cls, Holds holds)
{
    Array walked(4);
    const VeriModuleItem *found = nullptr;
    for (const VeriModuleItem *c = cls; c; c = c->GetBaseClassItem()) {
        if (MapItem *kept = known.GetItem(c)) {
            found = static_cast<const VeriModuleItem *>(kept->Value());
            break;
        }
        walked.InsertLast(c);
        const Array *items = c->GetItems();
        for (unsigned i = 0; items && i < items->Size() && !found; i++)
            if (holds(static_cast<const VeriModuleItem *>(items->At(i)))) found = c;
        if (found) break;
    }
    for (unsigned i = 0; i < walked.Size(); i++) known.Insert(walked.At(i), found);
    return found;
}

const VeriModuleItem *NextNamed(VeriClassChains &chains, const VeriModuleItem *cls, const char *name)
{
    Map *named = static_cast<Map *>(chains.next_named.GetValue(name));
    if (!named) {
        named = new Map(POINTER_HASH);
        chains.next_named.Insert(Strings::dup(name), named);
    }
    return FirstHolding(*named, cls, [name](const VeriModuleItem *item) { return item && Strings::equal(NameOf(item), name); });
}

// The requirements of the chain of bases from base, in chain order, as Collect gathers them
// when no class of the chain was visited before: the classes holding none are passed over.
void CollectAlongChain(VeriClassChains &chains, const VeriModuleItem *base, Requirements &into)
{
    auto next = [&chains](const VeriModuleItem *from) { return FirstHolding(chains.next_requirement, from, IsRequirement); };
    for (const VeriModuleItem *c = next(base); c; c = next(c->GetBaseClassItem())) {
        const unsigned interface_class = IsInterfaceClass(c);
        const Array *items = c->GetItems();
        for (unsigned i = 0; items && i < items->Size(); i++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
            if (IsRequirement(item)) (interface_class ? into.interface : into.base).InsertLast(item);
        }
    }
}

// The methods and constraints of a base class meet the requirements left of their names.
void SatisfyByItemsOf(const VeriModuleItem *base, Requirements &reqs, unsigned abstract)
{
    const Array *base_items = base->GetItems();
    for (unsigned i = 0; base_items && i < base_items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(base_items->At(i));
        if (!item || (item->GetQualifier(VERI_PURE) && !abstract)) continue;
        if (IsMethod(item)) SatisfyByMethod(item, base, reqs, 1);
        else if (item->IsConstraintDecl()) SatisfyByConstraint(item, reqs, 0);
    }
}

// The classes of the chain from base, in order, meet the requirements left; those holding
// no item named like a requirement left are passed over.
void SatisfyAlongChain(VeriClassChains &chains, const VeriModuleItem *base, Requirements &reqs, unsigned abstract)
{
    for (const VeriModuleItem *c = base; c && !reqs.Empty();) {
        const VeriModuleItem *next = nullptr;
        uintptr_t nearest = 0;
        for (const Array *list : {&reqs.base, &reqs.interface}) {
            for (unsigned i = 0; i < list->Size(); i++) {
                const VeriModuleItem *req = static_cast<const VeriModuleItem *>(list->At(i));
                const VeriModuleItem *holder = req ? NextNamed(chains, c, NameOf(req)) : nullptr;
                const uintptr_t depth = holder ? ChainDepth(chains, holder) : 0;
                if (depth > nearest) {
                    nearest = depth;
                    next = holder;
                }
            }
        }
        if (!next) return;
        SatisfyByItemsOf(next, reqs, abstract);
        c = next->GetBaseClassItem();
    }
}

// ---- Constraints ----

// Whether an expression refers to a variable declared rand or randc. A name left unresolved
// counts as random: the rules below say nothing about what they cannot see.
class RandReferences : public VeriVisitor {
public:
    // Identifiers in random (an inline constraint's randomize arguments) count as rand.
    explicit RandReferences(const VeriModuleItem *cls, const Array *random = nullptr) : _class(cls), _random(random) {}
    unsigned rand = 0;
    unsigned randc = 0;

    void VisitIdRef(VeriIdRef &node) override { Note(node.GetId()); }
    void VisitSelectedName(VeriSelectedName &node) override
    {
        Note(node.GetId(), 1);
        VeriVisitor::VisitSelectedName(node);
    }

    // A member selected from a value whose declaration is not found counts as random too.
    void Note(const VeriIdDef *id, unsigned member = 0)
    {
        if (!id) {
            rand = 1;
            return;
        }
        for (unsigned i = 0; _random && i < _random->Size(); i++) {
            if (_random->At(i) != id) continue;
            rand = 1;
            return;
        }
        // A member of the class or a base class, else a member of a struct type.
        const VeriModuleItem *decl = _class ? _class->FindMemberItem(id, VERI_RAND) : nullptr;
        if (!decl) decl = id->GetModuleItem();
        if (!decl && member) rand = 1;
        if (!decl || !decl->IsDataDecl()) return;
        if (decl->GetQualifier(VERI_RANDC)) randc = 1;
        else if (decl->GetQualifier(VERI_RAND)) rand = 1;
    }

private:
    const VeriModuleItem *_class;
    const Array *_random;
};

// The assignments of a function body that reach past it: a target whose root is declared
// outside the body (a class property, a variable of the unit), the function's own return
// value aside.
class OutsideWrites : public VeriVisitor {
public:
    explicit OutsideWrites(const VeriIdDef *function) : _function(function), _body(function->LocalScope()) {}
    unsigned found = 0;

    void VisitBlockingAssign(VeriBlockingAssign &node) override
    {
        // '++x' keeps its operand where the value goes.
        Note(node.GetTarget() ? node.GetTarget() : node.GetValue());
        VeriVisitor::VisitBlockingAssign(node);
    }
    void VisitNonBlockingAssign(VeriNonBlockingAssign &node) override
    {
        Note(node.GetLValue());
        VeriVisitor::VisitNonBlockingAssign(node);
    }
    // 'x++' and '++x' within an expression.
    void VisitBinaryOperator(VeriBinaryOperator &node) override
    {
        if (node.OperType() == VERI_INC_OP || node.OperType() == VERI_DEC_OP)
            Note(node.GetLeft() ? node.GetLeft() : node.GetRight());
        VeriVisitor::VisitBinaryOperator(node);
    }

private:
    void Note(const VeriExpression *target)
    {
        unsigned depth = 0;
        while (target && target->GetPrefix() && depth++ < 256) target = target->GetPrefix();
        const VeriIdDef *id = target ? target->GetId() : nullptr;
        if (!id || id == _function || id->IsFunction() || id->IsTask()) return;
        const VeriScope *scope = id->GetDeclaringScope();
        for (depth = 0; scope && depth < 4096; scope = scope->Upper(), depth++)
            if (scope == _body) return;
        found = 1;
    }

    const VeriIdDef *_function;
    const VeriScope *_body;
};

// Whether a function assigns past its body. A constraint is solved, not run: such a function
// has no place in it. (Formals other than input and const ref are refused at analysis.)
unsigned HasSideEffects(const VeriIdDef *function)
{
    const VeriModuleItem *decl = function->GetModuleItem();
    if (!decl || decl->GetClassId() != ID_VeriFunctionDecl || !function->LocalScope()) return 0;
    OutsideWrites writes(function);
    writes.TraverseNode(const_cast<VeriModuleItem *>(decl));
    return writes.found;
}

// The rules of distributions, solve-before orderings and soft constraints in a constraint
// block.
class ConstraintRules : public VeriVisitor {
public:
    ConstraintRules(const VeriModuleItem *cls, VeriScope *scope, const Array *random = nullptr)
        : _class(cls), _scope(scope), _random(random)
    {
    }
    void VisitDistOperator(VeriDistOperator &node) override
    {
        RandReferences refs(_class, _random);
        refs.TraverseNode(node.GetArg());
        if (!refs.rand && !refs.randc)
            VeriVarUsageState::Error(&node, "distribution expression in a constraint must contain at least one random variable");
        if (refs.randc) VeriVarUsageState::Error(&node, "randc variables cannot be used in distribution and solve-before");
    }
    // A soft or uniqueness constraint may not hold a randc variable, whose values cycle.
    void VisitUnaryOperator(VeriUnaryOperator &node) override
    {
        const unsigned oper = node.OperType();
        if (oper == VERI_SOFT || oper == VERI_UNIQUE) {
            RandReferences refs(_class, _random);
            refs.TraverseNode(node.GetArg());
            if (refs.randc)
                VeriVarUsageState::Error(&node, "randc variables cannot be used in %s constraint", oper == VERI_SOFT ? "soft" : "unique");
        }
        VeriVisitor::VisitUnaryOperator(node);
    }
    void VisitFunctionCall(VeriFunctionCall &node) override
    {
        const VeriExpression *name = node.GetPrefix();
        const VeriIdDef *function = name ? name->GetId() : nullptr;
        if (function && function->IsFunction() && function->Name() && HasSideEffects(function))
            node.Warning("function '%s', with side effects cannot be called from constraint", function->Name());
        VeriVisitor::VisitFunctionCall(node);
    }
    void VisitSolveBefore(VeriSolveBefore &node) override
    {
        unsigned randc = 0;
        for (const Array *list : {node.GetSolveList(), node.GetBeforeList()}) {
            for (unsigned i = 0; list && i < list->Size(); i++) {
                VeriExpression *element = static_cast<VeriExpression *>(list->At(i));
                const VeriIdDef *id = ElementId(element);
                if (!id) continue;
                RandReferences refs(_class, _random);
                refs.Note(id);
                if (refs.randc) randc = 1;
                else if (!refs.rand)
                    VeriVarUsageState::Error(element, "non-rand variable '%s' cannot be used in solve-before", NameOf(id));
            }
        }
        if (randc) VeriVarUsageState::Error(&node, "randc variables cannot be used in distribution and solve-before");
    }

private:
    // A plain name of an ordering (bound by resolution, else looked up from the constraint
    // block); a member of an object handle (c.x) or an element (a[i]) is not judged here.
    const VeriIdDef *ElementId(const VeriExpression *element) const
    {
        if (!element || !element->IsIdRef()) return nullptr;
        if (const VeriIdDef *id = element->GetId()) return id;
        if (!_scope || !element->GetName()) return nullptr;
        return _scope->Find(element->GetName());
    }

    const VeriModuleItem *_class;
    VeriScope *_scope;
    const Array *_random;
};

// The pass walks no other part of a class's constraint block: a member that a selected name's
// prefix does not declare, and a package entered by a dot, are refused here as the pass
// refuses them elsewhere (an inline constraint has its names walked by the pass).
class MemberSelects : public VeriVisitor {
public:
    void VisitSelectedName(VeriSelectedName &node) override
    {
        VeriVarUsage::CheckPackageEnteredByDot(node);
        VeriVarUsage::CheckCalledMember(&node, nullptr);
        VeriVisitor::VisitSelectedName(node);
    }
};

// ---- Coverage ----

// Transition bins of a covergroup: a transition of one step needs a repetition.
class CoverageRules : public VeriVisitor {
public:
    void VisitTransSet(VeriTransSet &node) override
    {
        const Array *steps = node.GetRangeLists();
        if (steps && steps->Size() == 1) {
            const VeriTransRangeList *step = static_cast<const VeriTransRangeList *>(steps->At(0));
            if (step && !step->GetRepetition())
                VeriVarUsageState::Error(step, "transition bin specification of zero-length is not allowed");
        }
        VeriVisitor::VisitTransSet(node);
    }
};

// The interface or modport a class member's data type names, else null. An interface name
// is no type in a class's scope, so resolution leaves a plain one unbound: it is looked up
// among the units.
const VeriIdDef *InterfaceTypeOf(const VeriModuleItem *decl)
{
    if (!decl->IsDataDecl() || decl->IsTypedefDecl() || decl->GetQualifier(VERI_VIRTUAL)) return nullptr;
    const VeriDataType *type = decl->GetDataType();
    if (!type || type->IsVirtualInterface()) return nullptr;
    if (const VeriIdDef *id = type->GetId()) return id->IsInterfaceId() || id->IsModportId() ? id : nullptr;
    if (type->GetClassId() != ID_VeriTypeRef || !type->GetPrefix() || !type->GetPrefix()->IsIdRef()) return nullptr;
    VeriLibrary *library = veri_file::GetWorkLibrary();
    const VeriModule *unit = library ? library->GetModule(type->GetName(), 1) : nullptr;
    return unit && unit->IsInterface() ? unit->GetId() : nullptr;
}

} // namespace

// The class checks of the pass, made once per class as its unit (or enclosing class) is
// analysed.
void VeriVarUsageClass(VeriModuleItem *class_item)
{
    if (!class_item || !class_item->IsClass()) return;
    const unsigned interface_class = IsInterfaceClass(class_item);
    const unsigned abstract = IsAbstract(class_item);
    VeriClassChains *chains = VeriVarUsageState::class_chains;
    Requirements reqs;
    if (!interface_class) {
        Set seen(POINTER_HASH);
        seen.Insert(class_item);
        const Array *interfaces = class_item->GetInterfaceClasses();
        for (unsigned i = 0; interfaces && i < interfaces->Size(); i++)
            Collect(ClassOfName(static_cast<const VeriTreeNode *>(interfaces->At(i))), reqs, 0, seen);
        // A chain of bases that none of the interface classes reached, and that runs in no
        // ring, is walked through what the pass knows of it.
        const VeriModuleItem *base = class_item->GetBaseClassItem();
        if (chains && seen.Size() == 1 && ChainDepth(*chains, base) != kRing) CollectAlongChain(*chains, base, reqs);
        else Collect(base, reqs, 1, seen);
    }
    // The parameters and the properties are declarations of the class scope: the pass
    // checks them as it checks those of a unit (their type names, for one).
    auto in_class = [class_item](VeriModuleItem *item) {
        VeriVarUsagePresentScope present(class_item->LocalScope());
        item->VarUsage(nullptr, 0);
    };
    const Array *parameters =
        class_item->GetClassId() == ID_VeriClass ? static_cast<VeriClass *>(class_item)->GetParameterDecls() : nullptr;
    for (unsigned i = 0; parameters && i < parameters->Size(); i++)
        if (VeriModuleItem *decl = static_cast<VeriModuleItem *>(parameters->At(i))) in_class(decl);
    const Array *items = class_item->GetItems();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item) continue;
        if (InterfaceTypeOf(item))
            VeriVarUsageState::Error(item, "interface type objects cannot be declared within a class");
        if (item->IsConstraintDecl()) {
            ConstraintRules rules(class_item, item->LocalScope());
            rules.TraverseNode(item);
            VeriVarUsagePresentScope present(item->LocalScope());
            MemberSelects members;
            members.TraverseNode(item);
            if (!interface_class) SatisfyByConstraint(item, reqs, 1);
        } else if (item->IsCovergroup()) {
            CoverageRules rules;
            rules.TraverseNode(item);
        } else if (item->IsClass()) {
            // A nested class is a level of the walk: past the stack's bound it is left out.
            VeriWalkLevel level(item);
            if (level.Entered()) VeriVarUsageClass(item);
        } else if (!item->IsSequenceDecl() && !item->IsPropertyDecl() && !item->IsLetDecl()) {
            in_class(item);
        }
        if (!IsMethod(item)) continue;
        // Virtual and interface classes may hold pure virtual methods.
        if (item->GetQualifier(VERI_PURE) && !abstract && !interface_class)
            VeriVarUsageState::Error(item, "pure virtual method '%s' can only exist in an abstract class", NameOf(item));
        if (!interface_class) SatisfyByMethod(item, class_item, reqs, abstract);
    }
    if (interface_class) return;
    // Requirements left may be met by an intermediate base class.
    const VeriModuleItem *first_base = class_item->GetBaseClassItem();
    if (chains && ChainDepth(*chains, first_base) != kRing) {
        SatisfyAlongChain(*chains, first_base, reqs, abstract);
    } else {
        Set walked(POINTER_HASH);
        walked.Insert(class_item);
        for (const VeriModuleItem *base = first_base; base && !reqs.Empty() && walked.Insert(base); base = base->GetBaseClassItem())
            SatisfyByItemsOf(base, reqs, abstract);
    }
    for (const Array *list : {&reqs.base, &reqs.interface})
        for (unsigned i = 0; i < list->Size(); i++)
            if (const VeriModuleItem *req = static_cast<const VeriModuleItem *>(list->At(i)))
                VeriVarUsageState::Error(class_item, "class '%s' must implement/redeclare '%s' from interface/base classes",
                                         NameOf(class_item), NameOf(req));
}

// The coverage rules of a covergroup outside a class.
void VeriVarUsageCovergroup(VeriModuleItem *covergroup)
{
    if (!covergroup || !covergroup->IsCovergroup()) return;
    CoverageRules rules;
    rules.TraverseNode(covergroup);
}

// ---- Inline constraints ----

namespace {

// 'randomize(...) with {...}': the call is analysed, then the constraint items under the
// rules of constraint blocks, the identifiers named as randomize arguments counting as rand.
// The class of the object whose randomize method is called ('obj.randomize'), else null.
const VeriModuleItem *RandomizedClass(const VeriExpression *method_name)
{
    const VeriExpression *object = method_name ? method_name->GetPrefix() : nullptr;
    const VeriIdDef *id = object ? object->GetId() : nullptr;
    const VeriDataType *type = id ? id->GetDataType() : nullptr;
    const VeriIdDef *type_id = type ? type->GetId() : nullptr;
    const VeriModuleItem *cls = type_id ? type_id->GetModuleItem() : nullptr;
    return cls && cls->IsClass() ? cls : nullptr;
}

void InlineConstraint(const VeriExpression *method_name, VeriScope *scope, const Array *args, const Array *items,
                      VeriVarUsageContext *context)
{
    VeriVarUsagePresentScope present(scope);
    const VeriModuleItem *cls = RandomizedClass(method_name);
    Array random;
    for (unsigned i = 0; args && i < args->Size(); i++) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(args->At(i));
        if (const VeriIdDef *id = arg ? arg->GetId() : nullptr) random.InsertLast(id);
    }
    ConstraintRules rules(cls, cls && cls->LocalScope() ? cls->LocalScope() : scope, &random);
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriExpression *item = static_cast<VeriExpression *>(items->At(i));
        if (!item) continue;
        VeriVarUsage::Expr(item, context, VAR_USAGE_READ);
        rules.TraverseNode(item);
    }
}

} // namespace

void VeriInlineConstraint::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Expr(_left, context, kind);
    InlineConstraint(_left ? _left->GetPrefix() : nullptr, _scope, _left ? _left->GetArguments() : nullptr,
                     _constraint_block, context);
}

unsigned VeriInlineConstraintStmt::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    const unsigned result = VeriVarUsage::Item(_left, context, state);
    InlineConstraint(_left ? _left->GetTaskName() : nullptr, _scope, _left ? _left->GetArguments() : nullptr,
                     _constraint_block, context);
    return result;
}
