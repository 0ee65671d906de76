// The modport subprogram reference check: the identifiers a modport lists, and the walk of
// a subprogram body (and of the subprograms and declarations it depends on) for an
// identifier outside them.
#include "VeriModportSubProgVisitor.h"

#include "Array.h"
#include "Set.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"

namespace {

// A missing expression or an unresolved reference adds nothing, so callers need not test for
// either.
void AddReferenced(Set *ids, const VeriExpression *expr)
{
    VeriIdDef *id = expr ? expr->GetReferencedId() : nullptr;
    if (id) ids->Insert(id);
}

} // namespace

// The allowed set may be null when the modport lists nothing usable; Walk then creates an empty
// one. The visited set is created on first use.
ModportSubProgVisitor::ModportSubProgVisitor(const VeriModuleItem *modport_decl)
    : _allowed_ids(CollectModportIds(modport_decl)), _visited(nullptr), _offending_id(nullptr), _found(0)
{
}

ModportSubProgVisitor::~ModportSubProgVisitor()
{
    delete _allowed_ids;
    delete _visited;
}

// Collects the objects behind the ports, not the port names where an object is known: .p(sig) adds
// sig, and .p({a, b}) adds a and b. The caller owns the returned set.
Set *ModportSubProgVisitor::CollectModportIds(const VeriModuleItem *modport_decl)
{
    const Array *ports = modport_decl ? modport_decl->GetPorts() : nullptr;
    Set *ids = new Set(POINTER_HASH, 2);
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(ports->At(i));
        if (!port) continue;
        if (VeriIdDef *actual = port->GetActualId()) {
            ids->Insert(actual);
            continue;
        }
        const VeriExpression *proto_expr =
            port->GetClassId() == ID_VeriPrototypeId ? static_cast<VeriPrototypeId *>(port)->GetPrototypeExpression() : nullptr;
        if (proto_expr && proto_expr->GetReferencedId()) {
            ids->Insert(proto_expr->GetReferencedId());
            continue;
        }
        const VeriExpression *port_expr = port->GetNamedPortItem();
        if (port->GetClassId() != ID_VeriNamedPort) {
            // A prototype whose expression did not resolve adds nothing; any other port that is
            // not a named port stands for itself.
            if (!port->IsPrototypeId()) ids->Insert(port);
            continue;
        }
        if (!port_expr) continue;
        if (port_expr->GetReferencedId()) {
            AddReferenced(ids, port_expr);
        } else if (port_expr->IsConcat() || port_expr->IsMultiConcat()) {
            const Array *elements = port_expr->GetExpressions();
            for (unsigned e = 0; elements && e < elements->Size(); e++)
                AddReferenced(ids, static_cast<const VeriExpression *>(elements->At(e)));
        }
    }
    if (!ids->Size()) {
        delete ids;
        return nullptr;
    }
    return ids;
}

// Returns 1 once an offending identifier is known. A null item or one already visited returns 0
// and leaves the offending argument untouched.
unsigned ModportSubProgVisitor::CheckSubprogram(VeriModuleItem *item, VeriIdDef **offending)
{
    if (!item) return 0;
    if (!_visited) _visited = new Set(POINTER_HASH, 2);
    // The item is marked before it is walked, so subprograms that call each other do not recurse
    // forever.
    if (!_visited->Insert(item)) return 0;
    if (offending) *offending = _offending_id;
    if (_found) return 1;
    Walk(item);
    if (offending) *offending = _offending_id;
    return _found;
}

// Walks the item with its local identifiers added to the allowed ones. A nested walk starts from
// the set in force at that moment, so it also accepts what the enclosing walks accept.
void ModportSubProgVisitor::Walk(VeriModuleItem *item)
{
    if (!_allowed_ids) _allowed_ids = new Set(POINTER_HASH, 2);
    Set *visible = new Set(POINTER_HASH, 2);
    if (VeriScope *scope = item->LocalScope()) scope->CollectAllIds(visible);
    SetIterator iter;
    for (iter.First(_allowed_ids); SetItem *entry = iter.Item(); iter.Next()) visible->Insert(entry->Key());
    Set *saved = _allowed_ids;
    _allowed_ids = visible;
    item->Accept(*this);
    // The previous set must be back in place before the temporary one is deleted, because
    // VisitIdRef reads it through this member.
    _allowed_ids = saved;
    delete visible;
}

void ModportSubProgVisitor::VisitIdRef(VeriIdRef &node)
{
    VeriIdDef *id = node.GetId();
    if (!id || (_allowed_ids && _allowed_ids->Get(id))) return;
    // A const variable stands for its value only through a declaring item that can be walked;
    // one without (a plain const data declaration) is named as the offending object itself.
    if (id->IsTypeParam() || id->GetFunctionDecl() || id->IsParam() || (id->IsVariableBit28() && id->GetModuleItem())) {
        VeriModuleItem *decl = id->GetModuleItem();
        // Such an identifier is no data access in itself, so it is accepted unless naming it alone
        // runs a declaration that can be walked.
        if (!id->CanBeCalledWithoutArgs() || !decl) return;
        if (!_visited) _visited = new Set(POINTER_HASH, 2);
        if (!_visited->Insert(decl)) return;
        if (_found) return;
        Walk(decl);
        if (!_found) return;
    }
    // After a nested walk has failed, the outer identifier replaces the inner one: if the body
    // names f and f reads an outside x, f is reported. Nothing here ends the traversal, so a later
    // outside reference also replaces an earlier one.
    _offending_id = id;
    _found = 1;
}

void ModportSubProgVisitor::VisitScopeName(VeriScopeName &node)
{
    const VeriExpression *prefix = node.GetPrefix();
    const VeriIdDef *prefix_id = prefix ? prefix->GetId() : nullptr;
    if (!prefix_id || !(prefix_id->IsUnitIdOfPackage() || prefix_id->IsClassOrInterfaceType())) return;
    VeriIdDef *id = node.GetId();
    if (!id) return;
    // A temporary reference carries the scoped identifier through the same test as a plain name,
    // with the source position of the original.
    VeriIdRef ref(id);
    ref.SetLinefile(node.GetLinefile());
    VisitIdRef(ref);
}

// Only the value is walked; the label of the item is not tested as a reference.
void ModportSubProgVisitor::VisitConcatItem(VeriConcatItem &node) { TraverseNode(node.GetExpr()); }

void ModportSubProgVisitor::CheckCalled(const VeriIdDef *id)
{
    // The result is not needed here, since an offender stays in the members of the visitor.
    if (id) CheckSubprogram(id->GetModuleItem(), nullptr);
}

void ModportSubProgVisitor::VisitTaskEnable(VeriTaskEnable &node)
{
    // The inherited visit comes first, and the body of the called task is walked after it.
    VeriVisitor::VisitTaskEnable(node);
    VeriName *name = node.GetTaskName();
    CheckCalled(name ? name->GetId() : nullptr);
}

void ModportSubProgVisitor::VisitFunctionCall(VeriFunctionCall &node)
{
    VeriVisitor::VisitFunctionCall(node);
    const VeriExpression *name = node.GetPrefix();
    CheckCalled(name ? name->GetId() : nullptr);
}
