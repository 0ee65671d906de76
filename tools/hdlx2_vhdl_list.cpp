/*
 * Walks the table of analysed VHDL libraries, prints one line per unit with its kind, port count
 * and node count, and works out which entities are tops. It first gathers into one set the names
 * that architectures and configurations instantiate or bind, across all libraries. An entity with
 * a secondary unit is then a top when neither that set nor the caller's set of names instantiated
 * elsewhere holds its name. Both sets hold bare names without a library, so a use of a name counts
 * for every entity so called. The table is read afresh on each call, so results reflect what has
 * been analysed by then.
 */
#include "hdlx2_vhdl_list.h"

#include <cctype>
#include <string>
#include <unordered_set>
#include <vector>

#include <fmt/core.h>

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlSpecification.h"
#include "VhdlStatement.h"
#include "VhdlUnits.h"
#include "VhdlVisitor.h"
#include "vhdl_file.h"

namespace {

// Counts the nodes a default walk reaches: every visit chain ends in VisitTreeNode once.
class NodeCounter : public VhdlVisitor {
public:
    unsigned long nodes = 0;
    void VisitTreeNode(VhdlTreeNode & /*node*/) override { nodes++; }
};

std::string KindOf(const VhdlDesignUnit &unit)
{
    const VhdlIdDef *id = unit.Id();
    if (!id) return "unknown";
    if (id->IsEntity()) return "entity";
    if (id->IsArchitecture()) return "architecture";
    if (id->IsConfiguration()) return "configuration";
    if (id->IsPackageBody()) return "package_body";
    if (id->IsContext()) return "context";
    // Tested before IsPackage, so a unit that answers to both is listed as package_instantiation.
    if (unit.IsPackageInstantiationDecl()) return "package_instantiation";
    if (id->IsPackage()) return "package";
    return "unknown";
}

// The unit a name in an instance or binding denotes: its last simple name (work.e(rtl) is e).
std::string UnitNameOf(const VhdlName *name)
{
    while (name && name->GetPrefix() && !name->GetSuffix()) name = name->GetPrefix();
    // For work.e(rtl), the loop steps from the indexed name, which has a prefix but no suffix, to
    // work.e and stops there because that has a suffix; the suffix e is then taken. A plain e has
    // no prefix and is used as it is.
    if (name && name->GetSuffix()) name = name->GetSuffix();
    // A missing name gives an empty string, so callers need no null test.
    return name && name->Name() ? name->Name() : "";
}

// The names a binding indication binds: its entity, or the entity of its configuration.
void CollectBinding(const VhdlBindingIndication *binding, std::unordered_set<std::string> &used)
{
    // A missing binding, a missing aspect and an aspect of another class all end as null here and
    // add nothing.
    const VhdlEntityAspect *aspect = binding ? dynamic_cast<const VhdlEntityAspect *>(binding->GetEntityAspect()) : nullptr;
    if (aspect) used.insert(UnitNameOf(aspect->GetName()));
}

// Only configuration specifications matter among the declarations, since they bind component
// instances to units; a null list counts as empty.
void CollectDeclarations(const Array *decls, std::unordered_set<std::string> &used)
{
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VhdlConfigurationSpec *spec = dynamic_cast<const VhdlConfigurationSpec *>((VhdlTreeNode *)decls->At(i));
        if (spec) CollectBinding(spec->GetBindingIndication(), used);
    }
}

// The instances of a statement part, nested blocks and generates included.
void CollectInstances(const Array *stmts, std::unordered_set<std::string> &used)
{
    // An explicit stack replaces recursion, so deeply nested generates do not use up the call
    // stack. Statements come off last in, first out, which is harmless because the result is an
    // unordered set.
    std::vector<const VhdlStatement *> pending;
    for (unsigned i = 0; stmts && i < stmts->Size(); i++) pending.push_back((const VhdlStatement *)stmts->At(i));
    auto add_all = [&pending](const Array *list) {
        for (unsigned i = 0; list && i < list->Size(); i++) pending.push_back((const VhdlStatement *)list->At(i));
    };
    while (!pending.empty()) {
        const VhdlStatement *statement = pending.back();
        pending.pop_back();
        if (!statement) continue;
        if (const VhdlName *unit = statement->GetInstantiatedUnit()) {
            // The instantiated unit is either wrapped in a VhdlInstantiatedUnit, whose inner name
            // is wanted, or is itself the name.
            const VhdlInstantiatedUnit *aspect = dynamic_cast<const VhdlInstantiatedUnit *>(unit);
            used.insert(UnitNameOf(aspect ? aspect->GetName() : unit));
        } else if (const VhdlBlockStatement *block = dynamic_cast<const VhdlBlockStatement *>(statement)) {
            CollectDeclarations(block->GetDeclPart(), used);
            add_all(block->GetStatementPart());
        } else if (const VhdlGenerateStatement *generate = dynamic_cast<const VhdlGenerateStatement *>(statement)) {
            CollectDeclarations(generate->GetDeclPart(), used);
            add_all(generate->GetStatementPart());
            // The chain's own first branch was stacked just above; its elsif and else branches are
            // stacked as statements of their own and unfolded in later rounds.
            if (const VhdlIfElsifGenerateStatement *chain = dynamic_cast<const VhdlIfElsifGenerateStatement *>(generate)) {
                add_all(chain->GetElsifList());
                // Null when the chain has no else branch; the null test after the pop drops it.
                pending.push_back(chain->GetElseAlternative());
            }
        } else if (const VhdlCaseGenerateStatement *cases = dynamic_cast<const VhdlCaseGenerateStatement *>(statement)) {
            add_all(cases->GetAlternatives());
        }
    }
}

// The bindings of a configuration's block configurations.
void CollectConfiguration(const VhdlBlockConfiguration *top, std::unordered_set<std::string> &used)
{
    // The top may be null, as may the nested configuration pushed for a component; both are read
    // as having no items.
    std::vector<const VhdlBlockConfiguration *> pending{top};
    while (!pending.empty()) {
        const VhdlBlockConfiguration *block = pending.back();
        pending.pop_back();
        const Array *items = block ? block->GetConfigurationItems() : nullptr;
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VhdlTreeNode *item = (const VhdlTreeNode *)items->At(i);
            if (const VhdlBlockConfiguration *nested = dynamic_cast<const VhdlBlockConfiguration *>(item)) {
                pending.push_back(nested);
            } else if (const VhdlComponentConfiguration *component = dynamic_cast<const VhdlComponentConfiguration *>(item)) {
                CollectBinding(component->GetBindingIndication(), used);
                pending.push_back(component->GetBlockConfiguration());
            }
        }
    }
}

void ListUnit(const VhdlDesignUnit &unit, const std::string &name, const char *library)
{
    const Array *ports = unit.GetPortClause();
    unsigned count = 0;
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VhdlDeclaration *decl = (const VhdlDeclaration *)ports->At(i);
        const Array *ids = decl ? decl->GetIds() : nullptr;
        // One declaration can name several ports: "a, b : in bit" adds 2.
        count += ids ? ids->Size() : 0;
    }
    // The walk of a primary unit includes its secondary units.
    NodeCounter counter;
    // The cast is needed because the walk takes a non-const node, while the counter changes
    // nothing in the tree. An architecture's nodes count in its entity's line and again in its
    // own.
    counter.TraverseNode(const_cast<VhdlDesignUnit *>(&unit));
    fmt::print("unit {} {} library='{}' ports={} nodes={}\n", KindOf(unit), name, library, count, counter.nodes);
}

} // namespace

namespace {

// The names the VHDL architectures and configurations instantiate or bind, lower-cased.
std::unordered_set<std::string> UsedNames()
{
    std::unordered_set<std::string> used;
    MapIterator libraries;
    for (libraries.First(vhdl_file::GetLibraryTable()); MapItem *entry = libraries.Item(); libraries.Next()) {
        const VhdlLibrary *library = (const VhdlLibrary *)entry->Value();
        for (unsigned i = 0; library && i < library->NumOfPrimUnits(); i++) {
            const VhdlPrimaryUnit *unit = library->GetPrimUnitAt(i);
            if (!unit) continue;
            for (unsigned j = 0; j < unit->NumOfSecondaryUnits(); j++) {
                const VhdlSecondaryUnit *secondary = unit->GetSecondaryUnitAt(j);
                // Other secondary units, such as package bodies, are passed over.
                if (!secondary || !secondary->Id() || !secondary->Id()->IsArchitecture()) continue;
                CollectDeclarations(secondary->GetDeclPart(), used);
                CollectInstances(secondary->GetStmtPart(), used);
            }
            if (const VhdlConfigurationDecl *configuration = dynamic_cast<const VhdlConfigurationDecl *>(unit))
                CollectConfiguration(configuration->GetBlockConfiguration(), used);
        }
    }
    // An extended identifier also counts by the name it spells (\\leaf\\ names the Verilog module leaf).
    auto lower = [](std::string name) {
        // The cast to unsigned char keeps characters above 127 from reaching tolower as negative
        // values, which is undefined behaviour.
        for (char &c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    };
    // A second set is filled because inserting into the one being iterated could rehash it and
    // invalidate the loop.
    std::unordered_set<std::string> lowered;
    for (const std::string &name : used) {
        lowered.insert(lower(name));
        if (name.size() < 2 || name.front() != '\\') continue;
        char *plain = VhdlTreeNode::UnescapeExtendedIdentifier(name.c_str());
        if (plain) lowered.insert(lower(plain));
        Strings::free(plain);
    }
    return lowered;
}

// An entity no analysed unit instantiates: neither a VHDL one (used) nor, by its name or its
// extended name's spelling (lower-cased), a Verilog one.
bool IsVhdlTop(const VhdlPrimaryUnit &entity, const std::unordered_set<std::string> &used,
               const std::unordered_set<std::string> &instantiated_elsewhere)
{
    std::string name = entity.Name(), spelled = name;
    if (name.size() >= 2 && name.front() == '\\') {
        char *plain = VhdlTreeNode::UnescapeExtendedIdentifier(name.c_str());
        if (plain) spelled = plain;
        Strings::free(plain);
    }
    for (std::string *text : {&name, &spelled})
        for (char &c : *text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The bare spelling is looked up only among the names from elsewhere. A Verilog instance of
    // leaf therefore uses entity \leaf\, but a VHDL instance of leaf does not, as VHDL treats the
    // two as different names.
    return !used.count(name) && !instantiated_elsewhere.count(name) && !instantiated_elsewhere.count(spelled);
}

} // namespace

// The set includes the bare spellings of extended names and is all lower case, so a name must be
// lower-cased before it is looked up.
std::unordered_set<std::string> VhdlInstantiatedNames() { return UsedNames(); }

// The names passed in must already be lower-cased, or an entity they name would still be printed
// as a top.
void ListVhdlUnits(const std::unordered_set<std::string> &instantiated_elsewhere)
{
    MapIterator libraries;
    for (libraries.First(vhdl_file::GetLibraryTable()); MapItem *entry = libraries.Item(); libraries.Next()) {
        const VhdlLibrary *library = (const VhdlLibrary *)entry->Value();
        for (unsigned i = 0; library && i < library->NumOfPrimUnits(); i++) {
            const VhdlPrimaryUnit *unit = library->GetPrimUnitAt(i);
            if (!unit) continue;
            ListUnit(*unit, unit->Name(), library->Name());
            for (unsigned j = 0; j < unit->NumOfSecondaryUnits(); j++) {
                const VhdlSecondaryUnit *secondary = unit->GetSecondaryUnitAt(j);
                if (!secondary) continue;
                const bool architecture = secondary->Id() && secondary->Id()->IsArchitecture();
                // An architecture is shown with its entity, as e(rtl), because its own name is
                // unique only within that entity.
                ListUnit(*secondary, architecture ? fmt::format("{}({})", unit->Name(), secondary->Name()) : secondary->Name(),
                         library->Name());
            }
        }
    }
    for (const auto &[name, library] : VhdlTops(instantiated_elsewhere)) fmt::print("top {} library='{}'\n", name, library);
}

std::vector<std::pair<std::string, std::string>> VhdlTops(const std::unordered_set<std::string> &instantiated_elsewhere)
{
    // Gathered over all libraries before any entity is judged, since the unit that instantiates it
    // may come later in the table.
    std::unordered_set<std::string> used = UsedNames();
    std::vector<std::pair<std::string, std::string>> tops;
    MapIterator libraries;
    for (libraries.First(vhdl_file::GetLibraryTable()); MapItem *entry = libraries.Item(); libraries.Next()) {
        const VhdlLibrary *library = (const VhdlLibrary *)entry->Value();
        for (unsigned i = 0; library && i < library->NumOfPrimUnits(); i++) {
            const VhdlPrimaryUnit *unit = library->GetPrimUnitAt(i);
            // An entity without any secondary unit is not taken as a top, even when nothing
            // instantiates it.
            if (unit && unit->Id() && unit->Id()->IsEntity() && unit->NumOfSecondaryUnits() &&
                IsVhdlTop(*unit, used, instantiated_elsewhere))
                tops.emplace_back(unit->Name(), library->Name());
        }
    }
    return tops;
}
