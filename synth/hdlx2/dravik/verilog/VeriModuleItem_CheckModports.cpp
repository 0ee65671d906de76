// Checks of modports: where a modport may stand, what its items may list, and the binding
// of each port to the interface object it stands for.
#include "Array.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriStatement_State.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"

namespace {

const char *NameOf(const VeriIdDef *id) { return id && id->Name() ? id->Name() : ""; }

// The scope of the interface the modport belongs to: the nearest one outward owned by an
// interface.
VeriScope *InterfaceScope(VeriScope *scope)
{
    for (VeriScope *s = scope; s; s = s->Upper()) {
        const VeriIdDef *owner = s->Owner();
        if (owner && owner->IsInterfaceId()) return s;
    }
    return nullptr;
}

unsigned IsImportExport(const VeriModuleItem *item)
{
    return item && (item->GetQualifier(VERI_IMPORT) || item->GetQualifier(VERI_EXPORT)) ? 1 : 0;
}

unsigned IsSubprogramPrototype(const VeriModuleItem *item)
{
    return item && (item->IsFunctionDecl() || item->IsTaskDecl()) ? 1 : 0;
}

// The expression of a named port ('.name(expression)'). Listing mode records a modport
// met there; checking mode reports a variable that is no object of the interface.
class ModportExprVisitor : public VeriVisitor {
public:
    ModportExprVisitor() = default;
    ModportExprVisitor(const Set *interface_ids, const VeriIdDef *port, const VeriIdDef *modport, const VeriIdDef *unit)
        : _interface_ids(interface_ids), _port(port), _modport(modport), _unit(unit)
    {
    }

    void VisitIdRef(VeriIdRef &node) override { Check(node.GetId(), node); }
    void VisitScopeName(VeriScopeName &node) override
    {
        const VeriExpression *prefix = node.GetPrefix();
        if (prefix && prefix->GetKeywordToken() == VERI_DOLLAR_ROOT) Check(node.GetId(), node);
    }
    void VisitSelectedName(VeriSelectedName &) override {}
    void VisitKeyword(VeriKeyword &) override {}

    const VeriIdDef *_modport_met = nullptr;

private:
    void Check(const VeriIdDef *id, const VeriTreeNode &at)
    {
        if (!id) return;
        if (!_interface_ids) {
            if (id->IsModportId() && !_modport_met) _modport_met = id;
            return;
        }
        if (id->IsVar() && !id->IsFunction() && !_interface_ids->GetItem(id))
            at.Error("'%s' is referenced in the modport expression of modport '%s' but not declared in interface '%s'",
                     NameOf(id), NameOf(_port), NameOf(_unit));
    }

    const Set *_interface_ids = nullptr;
    const VeriIdDef *_port = nullptr;
    const VeriIdDef *_modport = nullptr;
    const VeriIdDef *_unit = nullptr;
};

// The direction keyword as the messages name it.
const char *DirectionText(unsigned dir) { return dir == VERI_CONST ? "const ref" : VeriNode::PrintToken(dir); }

// Removes the id from an Array of ids (no deletion); 1 when it was there.
unsigned RemoveFrom(Array *ids, const VeriIdDef *id)
{
    for (unsigned i = 0; ids && i < ids->Size(); i++) {
        if (ids->At(i) != id) continue;
        ids->Remove(i);
        return 1;
    }
    return 0;
}

// Declares the function (task) an import or export item names when the interface has none.
void DeclareSubprogram(VeriScope *interface_scope, const VeriIdDef *port, unsigned task)
{
    char *name = Strings::dup(port->Name());
    VeriIdDef *id = task ? static_cast<VeriIdDef *>(new VeriTaskId(name)) : new VeriFunctionId(name);
    id->SetLinefile(port->GetLinefile());
    if (interface_scope->Declare(id)) return;
    port->Error("'%s' is already declared", NameOf(port));
    delete id;
}

} // namespace

void VeriItemChecks::Modport(const VeriModport &modport, VeriScope *scope)
{
    if (VeriNode::IsSystemVerilog2017() && scope && (scope->GetFlags() & 2u))
        modport.Warning("%s is deprecated in IEEE Std 1800-2017", "modport declaration inside generate");
}

void VeriItemChecks::ModportDecl(VeriModportDecl &decl, VeriScope *scope)
{
    VeriScope *own = decl.LocalScope() ? decl.LocalScope() : scope;
    VeriScope *interface_scope = InterfaceScope(scope);
    Array *items = decl.GetModportPortDecls();
    Array *ports = decl.GetModportPorts();
    Array set_aside(2);
    // Import and export items, subprogram prototypes among them: no direction of their own.
    Set subprogram_ports(POINTER_HASH);

    // Pass 1: what each item lists.
    for (unsigned i = 0; interface_scope && items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item) continue;
        const unsigned import_export = IsImportExport(item);
        const unsigned prototype = IsSubprogramPrototype(item);
        Array own_id(1);
        if (prototype && item->GetId()) own_id.InsertLast(item->GetId());
        Array *ids = prototype ? &own_id : item->GetIds();
        for (unsigned k = 0; ids && k < ids->Size(); k++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(k));
            if (!id || !id->Name()) continue;
            if (import_export || prototype) subprogram_ports.Insert(id);
            if (VeriExpression *expr = id->GetNamedPortItem()) {
                ModportExprVisitor listing;
                listing.TraverseNode(expr);
                if (listing._modport_met) {
                    expr->Error("'%s' cannot be listed in a modport", NameOf(listing._modport_met));
                    id->ReplaceChildExpression(expr, nullptr, 1);
                }
                if (!item->IsPortDecl()) id->Error("modport named port '%s' is to be declared with a direction", NameOf(id));
                continue;
            }
            const VeriIdDef *found = interface_scope->FindLocal(id->Name());
            if (found && (found->IsModportId() || (import_export && found->IsParam()))) {
                id->Error("'%s' cannot be listed in a modport", NameOf(id));
                RemoveFrom(ports, id);
                set_aside.InsertLast(id);
                if (prototype || ids->Size() == 1) {
                    // The item goes with its only name; the name is deleted in pass 3.
                    if (prototype) item->ResetId();
                    else ids->Remove(k);
                    items->Remove(i--);
                    delete item;
                    break;
                }
                ids->Remove(k--);
                continue;
            }
            if (import_export && !found) DeclareSubprogram(interface_scope, id, item->IsTaskDecl());
        }
    }

    // Pass 2: the object each simple port stands for.
    const VeriIdDef *unit = interface_scope ? interface_scope->Owner() : nullptr;
    // The interface's identifiers, collected for the first port expression only: a modport
    // of plain names does not walk the whole interface (many modports would each walk it).
    Set interface_ids(POINTER_HASH);
    unsigned collected = 0;
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(ports->At(i));
        if (!port || !port->Name()) continue;
        if (VeriExpression *expr = port->GetNamedPortItem()) {
            if (!collected && interface_scope) interface_scope->CollectAllIds(&interface_ids);
            collected = 1;
            ModportExprVisitor checking(&interface_ids, port, decl.GetId(), unit);
            checking.TraverseNode(expr);
            continue;
        }
        if (!port->IsPrototypeId()) continue;
        VeriIdDef *bound = port->GetActualId();
        VeriIdDef *found = bound ? bound : (scope ? scope->Find(port->Name(), nullptr) : nullptr);
        if (found == port) found = nullptr;
        if (!found) {
            if (!subprogram_ports.GetItem(port)) port->Error("'%s' is not declared", NameOf(port));
            port->SetActualId(nullptr);
            continue;
        }
        const unsigned dir = port->GetDir();
        const unsigned subprogram = found->IsFunction() || found->IsTask();
        if (!bound && !subprogram && interface_scope) {
            // The object must be declared in the interface or in a scope between it and here.
            unsigned inside = 0;
            for (const VeriScope *s = scope; s && !inside; s = s->Upper()) {
                if (found->GetDeclaringScope() == s) inside = 1;
                if (s == interface_scope) break;
            }
            if (!inside) port->Error("modport item '%s' must refer to an item in interface '%s'", NameOf(port), NameOf(unit));
        }
        if (found->GetDir() == VERI_INPUT && dir && dir != VERI_INPUT)
            port->Warning("direction for signal '%s' in modport changed to %s because it was specified as input",
                          NameOf(port), DirectionText(dir));
        if (found->IsTypeParam() || found->IsClassOrInterfaceType())
            port->Error("'%s' was previously declared as a type", NameOf(port));
        else if (dir && (subprogram || found->IsClockingId()))
            port->Error("modport port '%s' does not support declared direction %s", NameOf(port), DirectionText(dir));
        else if (!found->IsVar() && !found->IsTask() && !found->IsExternMethodWithoutBody() && !found->IsClockingId())
            port->Error("'%s' cannot be listed in a modport", NameOf(port));
        port->SetActualId(found);
    }

    // Pass 3: the subprograms imported and exported, then the items themselves.
    VeriStaticRestore<VeriScope *> present(VeriNode::_present_scope, own);
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item || !IsImportExport(item) || !scope) continue;
        Array own_id(1);
        if (IsSubprogramPrototype(item) && item->GetId()) own_id.InsertLast(item->GetId());
        const Array *ids = IsSubprogramPrototype(item) ? &own_id : item->GetIds();
        for (unsigned k = 0; ids && k < ids->Size(); k++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(k));
            if (!id || !id->IsPrototypeId() || id->GetActualId() || !id->Name()) continue;
            VeriIdDef *found = scope->Find(id->Name(), nullptr);
            if (found && found != id) id->SetActualId(found);
        }
    }
    VeriResolve::Items(items, own, 65);
    for (unsigned i = 0; i < set_aside.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(set_aside.At(i));
        if (own) own->Undeclare(id);
        delete id;
    }
}
