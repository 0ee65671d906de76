// --elaborate of the host program: each top unit goes through the kernel's RTL elaboration
// (with the -G overrides); the netlists are written with the Verilog netlist writer,
// counted per cell type, or their instance tree printed.
#include "hdlx2_elaborate.h"

#include <map>
#include <utility>

#include <fmt/core.h>

#include "Array.h"
#include "Cell.h"
#include "Fsm.h"
#include "Instance.h"
#include "Library.h"
#include "Libset.h"
#include "Map.h"
#include "Message.h"
#include "Strings.h"
#include "hier_tree.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriWrite.h"
#include "veri_file.h"
#include "veri_yacc.h"

namespace {

// The name of a cell type (CellTypes.def, SvaKinds.def).
std::string CellTypeName(unsigned type)
{
    switch (type) {
#define CELL_TYPE(name, number) \
    case number: return #name;
#include "CellTypes.def"
#undef CELL_TYPE
#define SVA_KIND(number, name) \
    case number: return name;
#include "SvaKinds.def"
#undef SVA_KIND
    default: return fmt::format("type{}", type);
    }
}

// "ram NAME depth=D width=W read_ports=R write_ports=P blocking_writes=B" per RAM net, in
// net order: the memory's words and the ports on it.
void PrintRams(Netlist *netlist)
{
    struct Ports {
        unsigned reads = 0, writes = 0, blocking = 0;
    };
    std::map<const Net *, Ports> ports;
    InstTableIterator inst_iter;
    for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        const Instance *inst = static_cast<const Instance *>(item->Value());
        const unsigned type = inst ? inst->Type() : 0;
        if (type == OPER_READ_PORT) {
            ports[inst->GetNet(inst->View()->GetInput())].reads++;
        } else if (type == OPER_WRITE_PORT || type == OPER_CLOCKED_WRITE_PORT) {
            Ports &p = ports[inst->GetNet(inst->View()->GetOutput())];
            p.writes++;
            if (inst->IsRamWritePortImmediateUpdate()) p.blocking++;
        }
    }
    NetTableIterator net_iter;
    for (net_iter.First(netlist->GetNets()); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
        const Net *net = static_cast<const Net *>(item->Value());
        if (!net || !net->IsRamNet()) continue;
        const char *depth = net->GetAttValue("ORIG_DEPTH"), *width = net->GetAttValue("ORIG_WIDTH");
        const Ports &p = ports[net];
        fmt::print("ram {} depth={} width={} read_ports={} write_ports={} blocking_writes={}\n",
                   net->Name() ? net->Name() : "", depth ? depth : "?", width ? width : "?", p.reads, p.writes,
                   p.blocking);
    }
}

// "fsm NAME STATES" per state machine of the netlist, in the netlist's order.
void PrintFsms(const Netlist *netlist)
{
    MapIterator iter;
    for (iter.First(netlist->GetFsms()); MapItem *item = iter.Item(); iter.Next()) {
        const Fsm *fsm = static_cast<const Fsm *>(item->Value());
        if (fsm) fmt::print("fsm {} {}\n", fsm->Name() ? fsm->Name() : "", fsm->NumStates());
    }
}

void PrintStats(Netlist *netlist)
{
    std::map<unsigned, unsigned> counts;
    InstTableIterator inst_iter;
    for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next())
        counts[static_cast<Instance *>(const_cast<void *>(item->Value()))->Type()]++;
    const char *name = netlist->Owner() && netlist->Owner()->Name() ? netlist->Owner()->Name() : "";
    fmt::print("netlist {}\n", name);
    for (const auto &[type, count] : counts) fmt::print("cell {} {}\n", CellTypeName(type), count);
    PrintRams(netlist);
    PrintFsms(netlist);
}

// A netlist of the design's own units (not an operator or a primitive).
bool IsUnitNetlist(const Netlist *netlist) { return netlist && !netlist->IsOperator() && !netlist->IsPrimitive(); }

// Visits every instance path below the tops, depth first, each top first, instances in the
// order they were made: visit(path, netlist). A loop with its own stack, for deep designs.
template <typename Visit>
void WalkInstances(const std::vector<std::pair<std::string, Netlist *>> &tops, Visit visit)
{
    struct Level {
        std::string path;
        Netlist *netlist;
    };
    for (const auto &[name, top] : tops) {
        std::vector<Level> stack{{name, top}};
        while (!stack.empty()) {
            Level level = std::move(stack.back());
            stack.pop_back();
            visit(level.path, level.netlist);
            std::vector<Level> children;
            InstTableIterator inst_iter;
            for (inst_iter.First(level.netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
                Instance *inst = static_cast<Instance *>(const_cast<void *>(item->Value()));
                Netlist *view = inst ? inst->View() : nullptr;
                if (IsUnitNetlist(view)) children.push_back({level.path + "." + (inst->Name() ? inst->Name() : ""), view});
            }
            for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back(std::move(*child));
        }
    }
}

// "inst PATH cell='CELL' uses=N" per instance path, N the paths bound to the cell's netlist.
void PrintHierarchy(const std::vector<std::pair<std::string, Netlist *>> &tops)
{
    std::map<const Netlist *, unsigned> uses;
    WalkInstances(tops, [&uses](const std::string &, Netlist *netlist) { uses[netlist]++; });
    WalkInstances(tops, [&uses](const std::string &path, Netlist *netlist) {
        const char *cell = netlist->Owner() && netlist->Owner()->Name() ? netlist->Owner()->Name() : "";
        fmt::print("inst {} cell='{}' uses={}\n", path, cell, uses[netlist]);
    });
}

} // namespace

namespace {

// The top units the listing shows, each with its library (library where it has none).
void ListedTopUnits(const std::string &library, std::vector<std::pair<std::string, std::string>> &units)
{
    veri_file::RegisterTopUnits();
    const Array *found = veri_yacc::GetTopUnits();
    for (unsigned i = 0; found && i < found->Size(); i++) {
        const VeriModule *unit = static_cast<const VeriModule *>(found->At(i));
        if (unit && unit->Name())
            units.emplace_back(unit->Name(), unit->GetLibrary() && unit->GetLibrary()->GetName() ? unit->GetLibrary()->GetName()
                                                                                                : library);
    }
}

// The units to elaborate and their libraries: the tops given, else the top units the
// listing shows. Empty after a message.
bool FindTopUnits(const std::vector<std::string> &tops, const std::string &library,
                  std::vector<std::pair<std::string, std::string>> &units)
{
    for (const std::string &top : tops) {
        VeriModule *unit = veri_file::GetModule(top.c_str(), 1, library.c_str());
        if (!unit) unit = veri_file::GetModuleFromAnyLibrary(top.c_str(), 1, 0);
        if (!unit) {
            fmt::print(stderr, "hdlx2: top unit '{}' not found\n", top);
            return false;
        }
        units.emplace_back(top, unit->GetLibrary() && unit->GetLibrary()->GetName() ? unit->GetLibrary()->GetName() : library);
    }
    if (tops.empty()) ListedTopUnits(library, units);
    if (units.empty()) {
        fmt::print(stderr, "hdlx2: no top unit to elaborate\n");
        return false;
    }
    return true;
}

// Prints the node lines of the tree that exists now.
void PrintTreeNodes()
{
    hier_tree::CreateNodeLines(
        [](const char *line, void *) {
            std::fputs(line, stdout);
            std::fputc('\n', stdout);
        },
        nullptr);
    std::fflush(stdout);
}

} // namespace

bool PrintHierarchyTree(const std::vector<std::string> &tops, const std::string &library,
                        const std::vector<std::pair<std::string, std::string>> &overrides, const std::string &save_tree,
                        const std::string &restore_tree)
{
    std::vector<std::pair<std::string, std::string>> units;
    if (!FindTopUnits(tops, library, units)) return false;
    Map values(STRING_HASH);
    for (const auto &[name, text] : overrides) values.Insert(name.c_str(), text.c_str(), 1);
    Array top_units(units.size());
    for (const auto &[name, lib] : units) top_units.InsertLast(veri_file::GetModule(name.c_str(), 1, lib.c_str()));
    const unsigned errors = MessagePrinter::TotalErrorCount();
    hier_tree::SetTreeOnly(1);
    const Map *tree = restore_tree.empty() ? nullptr
                                           : hier_tree::RestoreFor(restore_tree.c_str(), &top_units,
                                                                   overrides.empty() ? nullptr : &values);
    if (!tree) tree = hier_tree::Create(&top_units, nullptr, overrides.empty() ? nullptr : &values);
    if (tree) PrintTreeNodes();
    if (tree && !save_tree.empty()) hier_tree::Save(save_tree.c_str());
    hier_tree::Delete();
    hier_tree::SetTreeOnly(0);
    return tree && MessagePrinter::TotalErrorCount() == errors;
}

std::vector<std::string> TopUnitNames()
{
    std::vector<std::pair<std::string, std::string>> units;
    ListedTopUnits(std::string(), units);
    std::vector<std::string> names;
    for (const auto &unit : units) names.push_back(unit.first);
    return names;
}

bool ElaborateTops(const std::vector<std::string> &tops, const std::string &library,
                   const std::vector<std::pair<std::string, std::string>> &overrides, const std::string &output,
                   bool stats, bool hier, const std::string &save_tree, const std::string &restore_tree)
{
    std::vector<std::pair<std::string, std::string>> units;
    if (!FindTopUnits(tops, library, units)) return false;
    // The -G overrides, name -> value text, for every top.
    Map values(STRING_HASH);
    for (const auto &[name, text] : overrides) values.Insert(name.c_str(), text.c_str(), 1);
    std::vector<Netlist *> netlists;
    std::vector<std::pair<std::string, Netlist *>> roots;
    bool ok = true;
    if (RuntimeVariables::GetInt("hierarchy_tree_based_elaboration")) {
        // Through the hierarchy tree: every top in one run, one netlist per top that has one.
        Array tops(units.size()), made(units.size()), made_units(units.size());
        for (const auto &[name, lib] : units) {
            VeriModule *unit = veri_file::GetModule(name.c_str(), 1, lib.c_str());
            // The tree takes a package among its tops but makes no netlist of it.
            if (unit && unit->IsPackage()) fmt::print(stderr, "hdlx2: top unit '{}' is a package and gives no netlist\n", name);
            tops.InsertLast(unit);
        }
        // The tree is printed as soon as it is built, before it is elaborated.
        static bool print_tree = false;
        static const std::string *tree_file = nullptr;
        print_tree = hier;
        tree_file = save_tree.empty() ? nullptr : &save_tree;
        if (hier || tree_file)
            hier_tree::SetCreationListener([] {
                if (print_tree) PrintTreeNodes();
                if (tree_file) hier_tree::Save(tree_file->c_str());
            });
        ok = veri_file::ElaborateTopUnits(&tops, overrides.empty() ? nullptr : &values, &made, &made_units,
                                          restore_tree.empty() ? nullptr : restore_tree.c_str());
        for (unsigned i = 0; ok && i < made.Size(); i++) {
            Netlist *netlist = static_cast<Netlist *>(made.At(i));
            const VeriModule *unit = static_cast<const VeriModule *>(made_units.At(i));
            netlists.push_back(netlist);
            roots.emplace_back(unit && unit->Name() ? unit->Name() : "", netlist);
        }
        if (netlists.empty()) ok = false;
        hier_tree::SetCreationListener(nullptr);
    }
    for (const auto &[name, lib] : units) {
        if (RuntimeVariables::GetInt("hierarchy_tree_based_elaboration")) break;
        if (!veri_file::ElaborateTopUnit(name.c_str(), lib.c_str(), overrides.empty() ? nullptr : &values)) {
            ok = false;
            continue;
        }
        Netlist *netlist = VeriModule::LastTopNetlist();
        if (netlist) {
            netlists.push_back(netlist);
            roots.emplace_back(name, netlist);
        } else {
            ok = false;
        }
    }
    if (!ok) return false;
    if (stats)
        for (Netlist *netlist : netlists) PrintStats(netlist);
    if (hier) PrintHierarchy(roots);
    std::fflush(stdout);
    if (output.empty()) return true;
    // One top and what it instantiates; several tops: their library.
    VeriWrite writer;
    Library *cells = netlists.size() == 1 ? nullptr : netlists[0]->Owner()->Owner();
    // Every top is written, an empty one too (not only the one elaborated last).
    for (Netlist *netlist : netlists) writer.AddDesignTop(netlist);
    const unsigned written = cells ? writer.WriteLibraryFile(output.c_str(), cells)
                                   : netlists.empty() ? 1 : writer.WriteNetlistFile(output.c_str(), netlists[0]);
    if (!written) {
        fmt::print(stderr, "hdlx2: cannot write '{}'\n", output);
        return false;
    }
    return true;
}
