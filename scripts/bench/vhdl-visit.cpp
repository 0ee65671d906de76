// Figures of the VHDL visitor and of the host's string map (scripts/bench/vhdl-visit.sh builds
// and runs it).
//
//   vhdl-visit walk [LIBRARY=]FILE...   analyses the files (VHDL-2008, into work or the named
//                                       library) and walks every unit of every library with a
//                                       visitor that overrides nothing; prints
//                                       "analysis SECONDS walk SECONDS units N nodes N"
//   vhdl-visit map COUNT                COUNT find_or_insert calls on a table of 4096 message
//                                       ids (as the host's translation makes them), COUNT
//                                       calls that each add a new key, then COUNT that find
//                                       those keys; prints
//                                       "calls SECONDS insert SECONDS find SECONDS size N"
//
// Seconds are processor time, the best of three rounds (each map round on a new table).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "Map.h"
#include "Message.h"
#include "VhdlLibrary.h"
#include "VhdlUnits.h"
#include "VhdlVisitor.h"
#include "gen_string_rbtree_sys.h"
#include "vhdl_file.h"

namespace {

double CpuSeconds()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

// Counts the nodes the default walk reaches (every visit chain ends in VisitTreeNode), so that
// the walks are known to have gone through the trees.
class Counter : public VhdlVisitor {
public:
    unsigned long nodes = 0;
    void VisitTreeNode(VhdlTreeNode & /*node*/) override { nodes++; }
};

// The units whose walks reach every unit once: each primary unit and, but for an entity (whose
// walk includes its architectures), its secondary units.
std::vector<VhdlDesignUnit *> UnitsToWalk()
{
    std::vector<VhdlDesignUnit *> units;
    MapIterator libraries;
    for (libraries.First(vhdl_file::GetLibraryTable()); MapItem *entry = libraries.Item(); libraries.Next()) {
        const VhdlLibrary *library = (const VhdlLibrary *)entry->Value();
        for (unsigned i = 0; library && i < library->NumOfPrimUnits(); i++) {
            VhdlPrimaryUnit *unit = library->GetPrimUnitAt(i);
            units.push_back(unit);
            if (dynamic_cast<VhdlEntityDecl *>(unit)) continue;
            for (unsigned j = 0; j < unit->NumOfSecondaryUnits(); j++) units.push_back(unit->GetSecondaryUnitAt(j));
        }
    }
    return units;
}

// Analyses the files into fresh libraries; the processor seconds it took, or a negative number
// when an analysis reports errors.
double Analyse(int argc, char **argv)
{
    vhdl_file::Reset();
    const double start = CpuSeconds();
    for (int i = 0; i < argc; i++) {
        std::string library = "work", path = argv[i];
        const std::string::size_type eq = path.find('=');
        if (eq != std::string::npos) {
            library = path.substr(0, eq);
            path = path.substr(eq + 1);
        }
        if (!vhdl_file::Analyze(path.c_str(), library.c_str(), 3)) {
            std::fprintf(stderr, "vhdl-visit: analysis of %s reports errors\n", path.c_str());
            return -1;
        }
    }
    return CpuSeconds() - start;
}

int Walk(int argc, char **argv)
{
    MessagePrinter::SetConsoleOutput(0);
    // The walks go over the trees of the first analysis, laid out in memory as a single
    // analysis of the host program lays them out; the analyses after it reuse freed memory.
    double best_analysis = Analyse(argc, argv);
    if (best_analysis < 0) return 1;
    const std::vector<VhdlDesignUnit *> units = UnitsToWalk();
    double best_walk = 1e30;
    for (int round = 0; round < 3; round++) {
        VhdlVisitor plain;
        const double start = CpuSeconds();
        for (VhdlDesignUnit *unit : units) unit->Accept(plain);
        const double seconds = CpuSeconds() - start;
        if (seconds < best_walk) best_walk = seconds;
    }
    Counter counter;
    for (VhdlDesignUnit *unit : units) unit->Accept(counter);
    const unsigned long nodes = counter.nodes;
    for (int round = 1; round < 3; round++) {
        const double seconds = Analyse(argc, argv);
        if (seconds < 0) return 1;
        if (seconds < best_analysis) best_analysis = seconds;
    }
    std::printf("analysis %.4f walk %.4f units %zu nodes %lu\n", best_analysis, best_walk, units.size(), nodes);
    vhdl_file::Reset();
    return nodes ? 0 : 1;
}

int StringMap(unsigned long count)
{
    std::vector<std::string> keys;
    keys.reserve(count);
    char text[32];
    for (unsigned long i = 0; i < count; i++) {
        // Message-id-like keys of varying length.
        std::snprintf(text, sizeof text, "VERI-%lu-%lx", i, (i * 2654435761ul) & 0xfffff);
        keys.push_back(text);
    }
    std::vector<std::string> ids;
    static const char *const kPrefixes[] = {"VERI-", "VHDL-", "NETDB-", "TBDM-"};
    for (unsigned i = 0; i < 4096; i++) {
        std::snprintf(text, sizeof text, "%s%u", kPrefixes[i % 4], 1000 + i / 4);
        ids.push_back(text);
    }
    double best_calls = 1e30, best_insert = 1e30, best_find = 1e30;
    long size = 0, sum = 0;
    for (int round = 0; round < 3; round++) {
        GEN_STRING_RBTREE_MAP *map = new GEN_STRING_RBTREE_MAP();
        double start = CpuSeconds();
        for (unsigned long i = 0; i < count; i++) sum += ++map->find_or_insert(ids[(i * 2654435761ul) % ids.size()]);
        const double calls = CpuSeconds() - start;
        if (calls < best_calls) best_calls = calls;
        delete map;
        map = new GEN_STRING_RBTREE_MAP();
        start = CpuSeconds();
        for (unsigned long i = 0; i < count; i++) map->find_or_insert(keys[i]) = (int32_t)i;
        const double insert = CpuSeconds() - start;
        start = CpuSeconds();
        for (unsigned long i = 0; i < count; i++) sum += map->find_or_insert(keys[count - 1 - i]);
        const double find = CpuSeconds() - start;
        if (insert < best_insert) best_insert = insert;
        if (find < best_find) best_find = find;
        size = map->size();
        delete map;
    }
    std::printf("calls %.4f insert %.4f find %.4f size %ld\n", best_calls, best_insert, best_find, size);
    return (size == (long)count && sum) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && !std::strcmp(argv[1], "walk")) return Walk(argc - 2, argv + 2);
    if (argc == 3 && !std::strcmp(argv[1], "map")) return StringMap(std::strtoul(argv[2], nullptr, 10));
    std::fprintf(stderr, "usage: vhdl-visit walk [LIBRARY=]FILE... | vhdl-visit map COUNT\n");
    return 2;
}
