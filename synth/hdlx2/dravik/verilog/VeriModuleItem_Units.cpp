// The unit an instantiation instantiates, and the instances a bind directive places into
// its target unit.
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConfigurationInfo.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriItemSupport.h"
#include "VeriLibrary.h"
#include "VeriLibraryDecl.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriVarUsage.h"
#include "VeriVisitor.h"
#include "veri_file.h"

VeriModule *veri_item::FindInstantiatedUnit(const char *unit_name, const VeriName *name, VeriLibrary *library)
{
    if (!unit_name) return nullptr;
    if (library && library->IsUselibLibrary()) {
        if (VeriModule *unit = library->GetModule(unit_name, 1, 1)) return unit;
    }
    // A nested unit the name was bound to at resolution.
    if (VeriIdDef *id = name ? name->GetId() : nullptr) {
        if (VeriModule *unit = id->GetModule()) return unit;
    }
    if (VeriModule *unit = veri_file::GetModuleFromLiblist(unit_name, 1, 1)) return unit;
    // RTL elaboration without a configuration (and outside a unit's variable-usage pass)
    // looks in the libraries of library declarations before the work library.
    if (VeriNode::IsRtlElabMode() && !VeriConfigurationInfo::Present() && !VeriVarUsageState::nesting) {
        if (VeriModule *unit = veri_file::GetModuleFromDeclaredLibraries(unit_name, 1, 1)) return unit;
    }
    if (VeriLibrary *work = veri_file::GetWorkLibrary()) {
        if (VeriModule *unit = work->GetModule(unit_name, 1, 1)) return unit;
    }
    if (library && !library->IsUselibLibrary()) return library->GetModule(unit_name, 1, 1);
    return nullptr;
}

namespace {

RuntimeInt work_as_library_named_work("veri_consider_work_as_lib_named_work_for_liblist");

// What, besides the libraries, decides which unit a look-up by name finds; never 0. The
// libraries of library declarations are searched in some modes only, which matters only
// when there are declarations.
unsigned LookUpMode()
{
    const Array *declarations = VeriLibraryDecl::GetDeclarations();
    const unsigned declared = declarations && declarations->Size() && VeriNode::IsRtlElabMode() &&
                              !VeriConfigurationInfo::Present() && !VeriVarUsageState::nesting;
    return 1u | (declared ? 2u : 0u) | (work_as_library_named_work.Get() ? 4u : 0u);
}

}  // namespace

VeriModule *VeriModuleInstantiation::GetInstantiatedUnit() const
{
    const char *name = GetInstantiatedUnitName();
    // An instantiation is asked for its unit several times (analysis, usage, tree, netlist):
    // the unit found is remembered. Not through user libraries or a name bound to a nested
    // unit, and not a miss (a later look-up may analyse or restore the unit).
    const VeriIdDef *bound = _module_name ? _module_name->GetId() : nullptr;
    const unsigned memo = name && !VeriLibrary::UserLibrariesExist() && !(bound && bound->GetModule());
    if (!memo) return veri_item::FindInstantiatedUnit(name, _module_name, _library);
    const unsigned mode = LookUpMode();
    const unsigned long long generation = VeriLibrary::UnitsGeneration();
    if (_found_unit && _found_generation == generation && _found_mode == mode && _found_name == name) return _found_unit;
    // Instantiations of one unit mostly follow each other: the unit the last instantiation
    // found, through the same library by a name of the same text, is found again.
    static struct {
        VeriModule *unit;
        const VeriLibrary *library;
        unsigned long long generation;
        unsigned mode;
        char name[64]; // the name's text, when it fits
    } last = {nullptr, nullptr, 0, 0, {0}};
    const unsigned again = last.unit && last.generation == generation && last.mode == mode &&
                           last.library == _library && Strings::equal(last.name, name);
    VeriModule *unit = again ? last.unit : veri_item::FindInstantiatedUnit(name, _module_name, _library);
    // A look-up that changed the libraries (restored a unit, made a library) is not kept.
    const unsigned kept = unit && VeriLibrary::UnitsGeneration() == generation;
    const unsigned long length = again || !kept ? 0 : Strings::len(name);
    if (length && length < sizeof last.name) {
        last.unit = unit;
        last.library = _library;
        last.generation = generation;
        last.mode = mode;
        std::memcpy(last.name, name, length + 1);
    }
    _found_unit = kept ? unit : nullptr;
    _found_name = name;
    _found_generation = generation;
    _found_mode = mode;
    return unit;
}

// ---- Bind directives ----

namespace {

// Makes an implicit net for every simple name of a port connection that neither the unit's
// scope nor the map knows.
class ActualExprVisit : public VeriVisitor {
public:
    ActualExprVisit(VeriScope *scope, Map *map, unsigned declare, unsigned net_type)
        : _scope(scope), _map(map), _declare(declare), _net_type(net_type)
    {
    }
    void VisitIdRef(VeriIdRef &node) override
    {
        const char *name = node.GetName();
        // The target unit's scope decides (the reference may be bound where it was written).
        // Under `default_nettype none nothing is made: the name is reported undeclared.
        if (!name || !_scope || _net_type == VERI_NONE || _scope->Find(name, &node)) return;
        if (_map && _map->GetItem(name)) return;
        VeriVariable *net = new VeriVariable(Strings::dup(name));
        net->SetLinefile(node.GetLinefile());
        net->SetImplicitlyDeclared();
        net->SetType(VeriNode::IsVerilog95() || VeriNode::IsVerilog2000() ? _net_type : (unsigned)VERI_LOGIC);
        net->SetNetKind(_net_type);
        if (_declare && _scope->Declare(net)) {
            if (_map) _map->Insert(net->Name(), net);
            return;
        }
        if (_map) {
            _map->Insert(net->Name(), net);
            return;
        }
        delete net;
    }
    void VisitSelectedName(VeriSelectedName &) override {}
    void VisitScopeName(VeriScopeName &) override {}
    // A called function is found where it is declared; only its arguments are actuals.
    void VisitFunctionCall(VeriFunctionCall &node) override { TraverseArray(node.GetArguments()); }

private:
    VeriScope *_scope;
    Map *_map;
    unsigned _declare;
    unsigned _net_type;
};

} // namespace

void VeriModule::AddBindInstances(VeriModuleItem *instantiation, Map *map, unsigned declare)
{
    if (!instantiation) return;
    unsigned net_type = GetDefaultNetType();
    if (!net_type) net_type = VERI_WIRE;
    Array *instances = instantiation->GetInstances();
    for (unsigned i = 0; instances && i < instances->Size(); i++) {
        VeriIdDef *inst = static_cast<VeriIdDef *>(instances->At(i));
        if (!inst) continue;
        VeriIdDef *existing = _scope ? _scope->FindLocal(inst->Name()) : nullptr;
        if (existing && !existing->IsInst())
            Error("'%s' is already declared in the bind target scope of '%s'", inst->Name(), Name() ? Name() : "");
        if (map) map->Insert(inst->Name(), inst, 1);
        ActualExprVisit visit(_scope, map, declare, net_type);
        visit.TraverseArray(inst->GetPortConnects());
    }
}
