// The elaboration entry of the VHDL reader: a top entity or configuration goes to the
// hierarchy tree or to its own static or RTL elaboration; external names met during static
// elaboration wait in the deferral maps until it ends.
#include "vhdl_file.h"

#include "../containers/Array.h"
#include "../containers/Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "VhdlDeclaration.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlName.h"
#include "VhdlTreeNode.h"
#include "VhdlUnits.h"
#include "hier_tree.h"

namespace {

unsigned s_static_only = 0;
const char *s_top_unit_name = nullptr;
vhdl_file::TreeElaborationHook s_tree_hook = nullptr;
// External name -> the scope present when it was deferred; external name -> the Verilog
// instance node current then. Both exist only while a deferral is active.
Map *s_deferred_names = nullptr;
Map *s_deferred_contexts = nullptr;

// Whether an object's type is an array type without index constraint: its base type is an
// unconstrained array type and neither its subtype indication nor a subtype on the way to
// the base type constrains the first index.
unsigned IsUnconstrainedObject(const VhdlIdDef *id)
{
    const VhdlIdDef *base = id ? id->Type() : nullptr;
    for (unsigned step = 0; base && step < 256; step++) {
        const VhdlIdDef *next = base->Type();
        if (!next || next == base) break;
        base = next;
    }
    return base && base->IsUnconstrainedArrayType() && !id->GetIndexRange(0) ? 1 : 0;
}

} // namespace

// ---- Least form of the units' RTL elaboration ----

void VhdlDesignUnit::Elaborate(const char * /*architecture*/, const Array * /*generic_associations*/) {}

unsigned VhdlDesignUnit::HasUnconstrainedPort() const
{
    const Array *ports = GetPortClause();
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VhdlDeclaration *decl = (const VhdlDeclaration *)ports->At(i);
        const Array *ids = decl ? decl->GetIds() : nullptr;
        for (unsigned j = 0; ids && j < ids->Size(); j++)
            if (IsUnconstrainedObject((const VhdlIdDef *)ids->At(j))) return 1;
    }
    return 0;
}

// ---- Entry ----

unsigned vhdl_file::Elaborate(const char *unit_name, const char *library_name, const char *architecture,
                              const Map *overrides, unsigned static_only)
{
    MessagePrinter::ResetErrorCount();
    const unsigned errors = MessagePrinter::TotalErrorCount();
    VhdlLibrary *library = GetLibrary(library_name ? library_name : "work", 1);
    SetWorkLib(library);
    VhdlPrimaryUnit *unit = library && unit_name ? library->GetPrimUnit(unit_name, 1, 0) : nullptr;
    if (!unit && library && unit_name) unit = library->GetPrimUnit(unit_name, 1, 1);
    if (!unit) {
        VhdlUnlocatedNode().Comment("Unit '%s' is not yet analyzed", unit_name ? unit_name : "");
        return 0;
    }
    const VhdlIdDef *id = unit->Id();
    if (!id || (!id->IsEntity() && !id->IsConfiguration())) {
        VhdlUnlocatedNode().Comment("Unit '%s' is not an entity or configuration", unit_name);
        return 0;
    }
    if (RuntimeVariables::GetInt("hierarchy_tree_based_elaboration")) {
        Array tops(1);
        tops.InsertLast(unit);
        if (s_tree_hook) s_tree_hook(&tops, overrides);
        delete hier_tree::Elaborate(nullptr, &tops, overrides, nullptr);
        return MessagePrinter::TotalErrorCount() == errors ? 1 : 0;
    }
    s_static_only = static_only ? 1 : 0;
    Array *associations = overrides ? unit->CreateGenericAssociations(overrides) : nullptr;
    s_top_unit_name = unit_name;
    if (static_only) {
        if (unit->HasUnconstrainedPort()) unit->Error("design unit '%s' contains unconstrained port(s)", unit->Name());
        else unit->StaticElaborate(architecture, associations);
    } else {
        unit->Elaborate(architecture, associations);
    }
    s_top_unit_name = nullptr;
    VhdlTreeNode::DeleteNodes(associations);
    return MessagePrinter::TotalErrorCount() == errors ? 1 : 0;
}

unsigned vhdl_file::IsStaticElabOnly() { return s_static_only; }

const char *vhdl_file::GetTopUnitName() { return s_top_unit_name; }

void vhdl_file::SetTreeElaborationHook(TreeElaborationHook hook) { s_tree_hook = hook; }

// ---- Deferred external names ----

unsigned vhdl_file::StartExternalNameDeferral()
{
    if (s_deferred_names) return 0;
    s_deferred_names = new Map(POINTER_HASH, 2);
    s_deferred_contexts = new Map(POINTER_HASH, 2);
    return 1;
}

void vhdl_file::DeferExternalName(VhdlExpression *name, void *present_scope)
{
    if (s_deferred_names && name) s_deferred_names->Insert(name, present_scope, 1);
}

void vhdl_file::DeferExternalNameContext(VhdlExpression *name, void *instance_node)
{
    if (s_deferred_contexts && name) s_deferred_contexts->Insert(name, instance_node, 1);
}

void vhdl_file::ResolveDeferredExternalNames()
{
    delete s_deferred_names;
    delete s_deferred_contexts;
    s_deferred_names = s_deferred_contexts = nullptr;
}

void vhdl_file::ForgetExternalName(VhdlExpression *name)
{
    if (s_deferred_names) s_deferred_names->Remove(name);
    if (s_deferred_contexts) s_deferred_contexts->Remove(name);
}

unsigned vhdl_file::NumDeferredExternalNames() { return s_deferred_names ? s_deferred_names->Size() : 0; }

void vhdl_file::ResetIdValuesOfAllUnits()
{
    MapIterator libraries;
    for (libraries.First(GetLibraryTable()); MapItem *entry = libraries.Item(); libraries.Next()) {
        const VhdlLibrary *library = (const VhdlLibrary *)entry->Value();
        for (unsigned i = 0; library && i < library->NumOfPrimUnits(); i++) {
            VhdlPrimaryUnit *unit = library->GetPrimUnitAt(i);
            const VhdlIdDef *id = unit ? unit->Id() : nullptr;
            if (id && (id->IsPackage() || unit->IsPackageInstantiationDecl())) unit->ClearRtlElaborated();
        }
    }
}
