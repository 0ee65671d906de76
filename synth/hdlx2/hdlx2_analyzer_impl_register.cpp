// Registration of the design units found with the host: a host entity per unit, in the host
// source file of the unit's file, appended to the analysis information's entities.
//
// The registries remember which units were registered by the units' serial numbers, which no
// other unit ever gets: a unit made at the address of a deleted one is new. Units that are
// gone (analysed again, or removed) leave the registries at the next registration, so that
// the walk of nested modules only reaches units that exist.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Array.h"
#include "LineFile.h"
#include "Map.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VhdlLibrary.h"
#include "basex.h"
#include "cfg.h"
#include "hdb.h"
#include "hdlx2_analyzer_impl.h"
#include "hdlx2_ktl.h"
#include "hdlx2_utility.h"
#include "hdlx2_vhdl_units.h"
#include "main_env.h"
#include "msg.h"
#include "veri_file.h"
#include "vhdl_file.h"

// Each pass walks one language's library table, drops the serial numbers of units that no longer
// exist from that library's registry, and creates host records for each serial that inserts as
// new. The Verilog pass then goes on to nested modules, if the setting allows them. Both languages
// end in RegisterUnit, which needs the source file record before it can make the entity, and then
// lists the entity in the analysis information. The two registries outlive the calls, so a
// repeated pass adds only what is new until clear_unit_registries empties them.
static MEM_INITIALIZER s_mem_initializer("HDLX2");

HDLX_ENTITY::~HDLX_ENTITY()
{
    delete m_elaborator;
    m_elaborator = nullptr;
}

// Setting the pointer to null keeps the destructor from deleting the same elaborator again. The
// result is true even when there was nothing to delete.
bool HDLX_ENTITY::delete_elaborator()
{
    delete m_elaborator;
    m_elaborator = nullptr;
    return true;
}

// The location is cloned because each entity is given its own, while the file is passed on as the
// same pointer. The elaborator is not handed over, so deleting it in one entity leaves the other
// unaffected.
HDB_DESIGN_UNIT *HDLX_ENTITY::clone() const
{
    return new HDLX_ENTITY(get_file(), get_location() ? get_location()->clone() : nullptr, get_name(), nullptr,
                           get_type(), get_library());
}


namespace new_dravik {

namespace {

constexpr int kVerilogUnitType = 4;
constexpr int kVhdlUnitType = 1;
constexpr int kCapFileFlag = 3;

// The registered units of one library, in the order they were registered.
struct REGISTERED_UNITS {
    // New serials go to the end only, which lets the nested walk reach units added while it is
    // running.
    std::vector<unsigned long> order;
    std::unordered_set<unsigned long> members;

    // True only for a serial not yet held, and callers take that as the order to register.
    // Inserting 7, 9, 7 returns true, true, false and leaves the order 7, 9.
    bool insert(unsigned long serial)
    {
        if (!members.insert(serial).second) return false;
        order.push_back(serial);
        return true;
    }
    // Keeps only the units that still exist.
    void keep(const std::unordered_set<unsigned long> &live)
    {
        // Both containers must lose the same serials. With order 4, 7, 9 and live units 4 and 9,
        // the order becomes 4, 9 and 7 is erased from the members too.
        std::vector<unsigned long> kept;
        for (unsigned long serial : order)
            if (live.count(serial)) kept.push_back(serial);
            else members.erase(serial);
        order = std::move(kept);
    }
};

// Library name -> its registered units.
using REGISTRY = std::unordered_map<std::string, REGISTERED_UNITS>;

// Made at the first call and never destroyed, so it stays usable while other statics are torn down
// at exit.
REGISTRY &VerilogRegistry()
{
    static auto *registry = new REGISTRY;
    return *registry;
}

// Kept apart from the Verilog registry because each pass erases the libraries its own language
// does not list; in a shared map, one pass would wipe out the other's registrations.
REGISTRY &VhdlRegistry()
{
    static auto *registry = new REGISTRY;
    return *registry;
}

// Holds for the whole process: clear_unit_registries does not reset it.
bool s_nested_notice_given = false;

// A missing unit or name becomes an empty string, so the result can go to a %s format or a name
// set without a check.
const char *NameOf(const VeriModule *unit) { return unit && unit->Name() ? unit->Name() : ""; }

// The design units declared inside the unit, depth first in item order, each before the units
// nested in it.
std::vector<VeriModule *> NestedUnits(const VeriModule *unit)
{
    std::vector<VeriModule *> found;
    // Most units nest none: their items are looked at once, without a walk.
    const Array *top_items = unit ? unit->GetItems() : nullptr;
    bool any = false;
    for (unsigned i = 0; top_items && !any && i < top_items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(top_items->At(i));
        any = item && item->IsModule();
    }
    if (!any) return found;
    // Each entry is an item list with the index of the next item to look at, so a nested unit's
    // list is finished before its parent's resumes. Items A (holding A1) and B give A, A1, B.
    std::vector<std::pair<const Array *, unsigned>> stack;
    stack.emplace_back(top_items, 0);
    while (!stack.empty()) {
        // These are references into the top entry. The emplace_back at the end of the loop can
        // move the entries, so the index is advanced before it and neither name is used after it.
        auto &[items, next] = stack.back();
        if (!items || next >= items->Size()) {
            stack.pop_back();
            continue;
        }
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(next++));
        if (!item || !item->IsModule()) continue;
        VeriModule *nested = static_cast<VeriModule *>(item);
        found.push_back(nested);
        // A unit without an item list pushes a null, which the check at the top of the loop pops
        // again.
        stack.emplace_back(nested->GetItems(), 0);
    }
    return found;
}

// The units of the library's table, then (when nested modules count) the units nested in them.
std::unordered_map<unsigned long, VeriModule *> LiveUnits(const VeriLibrary *library, bool nested)
{
    std::unordered_map<unsigned long, VeriModule *> live;
    MapIterator units;
    for (units.First(library ? library->GetModuleTable() : nullptr); MapItem *item = units.Item(); units.Next()) {
        VeriModule *unit = static_cast<VeriModule *>(const_cast<void *>(item->Value()));
        if (!unit) continue;
        // Emplace keeps the first entry for a serial, so a unit reached by two routes is held
        // once.
        live.emplace(unit->GetSerial(), unit);
        if (!nested) continue;
        for (VeriModule *inner : NestedUnits(unit)) live.emplace(inner->GetSerial(), inner);
    }
    return live;
}

void ReportNestedModuleNotice()
{
    if (s_nested_notice_given) return;
    s_nested_notice_given = true;
    auto line = [](fmt::string_view format, auto &&...args) {
        std::string text;
        if (!hdlx2_try_format(text, format, fmt::make_format_args(args...)))
            hdlx2_format_fallback(text, format, sizeof...(args), fmt::make_format_args(args...));
        // The finished text is passed as an argument to %s, so a percent sign in it is not read as
        // a format.
        if (hdlx2_debug_log_is_on()) msg_local_vdebug_no_checking_impl("HDLX2", "%s", text.c_str());
    };
    line("****** HACK WARNING ******");
    line("\t{}({}) contains a hack by {} and is tracked by case {}", "synth/hdlx2/hdlx2_analyzer_impl", 1437,
         "hdlx2", 80);
    line("\tDescription: {}.", "Registering nested modules can cause HDB_ENTITY conflicts");
    line("**** END HACK WARNING ****");
}

void RegisterNestedModules(HDLX2_ANALYZER_IMPL *impl, VeriModule *unit, const char *library, REGISTERED_UNITS &set,
                           KTL_HASH &names, HDB_NAMESPACE *ns)
{
    // The list already covers every depth. When the caller's walk later reaches one of these
    // units, its own nested units come up again and are turned away by one of the two checks
    // below.
    for (VeriModule *nested : NestedUnits(unit)) {
        // The name is tested before the serial goes into the set. A module skipped for its name
        // therefore stays unregistered and is considered again in the next pass.
        if (names.contains(NameOf(nested))) {
            hdlx2_debug_line(MSG_D_LEVEL_3, "Skipping nested module due to name conflict");
            continue;
        }
        // Catches a module registered in an earlier pass, whose name is not in this pass's name
        // set.
        if (!set.insert(nested->GetSerial())) continue;
        hdlx2_debug_line(MSG_D_LEVEL_3, "Inserted nested module name %s", NameOf(nested));
        names.insert(NameOf(nested));
        ReportNestedModuleNotice();
        register_verilog_unit(impl, nested, library, ns);
    }
}

// The host records of one unit: its source file, location and entity.
void RegisterUnit(HDLX2_ANALYZER_IMPL *impl, LineFileWord location, const std::string &name, int type,
                  const char *library, HDB_NAMESPACE *ns)
{
    const char *file_name = LineFile::GetAbsFileName(location);
    // The callers have recorded the serial by now, so a unit that stops here is not tried again
    // while it stays in the registry.
    if (!file_name) {
        hdlx2_debug_line(MSG_D_LEVEL_2, "Unit %s of library %s has no source file: not registered", name.c_str(),
                         library ? library : "");
        return;
    }
    const std::string path = file_name;
    // The zero means that a failure to create the file is not raised as an internal error; the
    // unit is just left without an entity.
    BASEX_SRC_FILE *file = find_or_create_source_file(ns, path, library, 0);
    if (!file) return;
    auto *schema = new MSG_TEXT_LOCATION_SCHEMA(path, static_cast<int>(LineFile::LineNumber(location)), -1);
    BASEX_ENTITY *entity = create_entity(ns, file, schema, name, type, library ? library : "");
    // Without an analysis information object the entity still exists in the namespace but is not
    // listed.
    if (impl && impl->analyze_info) impl->analyze_info->get_entities().push_back(entity);
}

}  // namespace

BASEX_SRC_FILE *find_or_create_source_file(HDB_NAMESPACE *ns, const std::string &path, const char *library, int line)
{
    // Looking first lets several units of one file share its record.
    if (BASEX_SRC_FILE *found = BASEX_DDM_WRAPPER::source_file_exists(ns, path, library)) return found;
    debug_creating_cap_file(path.c_str());
    const int type = HDB_SOURCE_FILE::path_to_file_type(FIO_PATH(path));
    BASEX_SRC_FILE *file = BASEX_DDM_WRAPPER::create_and_add_source_file(ns, path, type);
    if (!file) {
        // A nonzero line makes a failure an internal error that carries this number; with zero the
        // caller only gets null.
        if (line) driver_internal_error("src", line);
        return nullptr;
    }
    file->set_fio_user_type(HDB_SOURCE_FILE::hdb_type_to_fio_type(type));
    file->set_flag(kCapFileFlag);
    return file;
}

BASEX_ENTITY *create_entity(HDB_NAMESPACE *ns, BASEX_SRC_FILE *file, MSG_LOCATION_SCHEMA *location,
                            const std::string &name, int type, const std::string &library)
{
    // The host's DDM flow (GTN entities) has no records in this host: entities go to the
    // project database.
    auto *entity = new HDLX_ENTITY(file ? file->get_hdb_file() : nullptr, location, name, nullptr, type, library);
    if (ns) ns->insert_entity(entity);
    // Two objects describe one unit: the namespace receives the entity itself, and callers receive
    // this wrapper around it.
    BASEX_ENTITY *wrapper = new BASEX_HDB_ENTITY(entity);
    if (MSG_D().is_enabled("HDLX2", MSG_D_LEVEL_2))
        hdlx2_debug_line(MSG_D_LEVEL_2, "Created entity %s library %s", wrapper->get_name().c_str(),
                         wrapper->get_library().c_str());
    return wrapper;
}

void register_verilog_unit(HDLX2_ANALYZER_IMPL *impl, VeriModule *unit, const char *library, HDB_NAMESPACE *ns)
{
    // A unit without an identifier is passed on with location 0.
    const VeriIdDef *id = unit ? unit->GetId() : nullptr;
    RegisterUnit(impl, id ? id->Linefile() : 0, NameOf(unit), kVerilogUnitType, library, ns);
}

void register_vhdl_unit(HDLX2_ANALYZER_IMPL *impl, const HDLX2_VHDL_UNIT &unit, const char *library, HDB_NAMESPACE *ns)
{
    RegisterUnit(impl, unit.location, unit.name, kVhdlUnitType, library, ns);
}

void register_new_verilog_units(HDLX2_ANALYZER_IMPL *impl, HDB_NAMESPACE *ns)
{
    hdlx2_debug_line(MSG_D_LEVEL_2, "We want to register newly found Verilog design units");
    // Read at the first call and fixed for the process; later changes of the setting have no
    // effect here.
    static const bool allow_nested = cfg_is_on("hdlx2_allow_nested_modules", true);
    REGISTRY &registry = VerilogRegistry();
    std::unordered_set<std::string> libraries;
    MapIterator iter;
    for (iter.First(veri_file::GetLibraryTable()); MapItem *entry = iter.Item(); iter.Next()) {
        const VeriLibrary *library = static_cast<const VeriLibrary *>(entry->Value());
        if (!library) continue;
        const char *library_name = library->GetName() ? library->GetName() : "";
        libraries.insert(library_name);
        // This must count nested modules under the same condition as the registration below.
        // Otherwise keep would drop their serials and every pass would register them afresh.
        const std::unordered_map<unsigned long, VeriModule *> live = LiveUnits(library, allow_nested);
        auto found = registry.find(library_name);
        if (found != registry.end()) {
            std::unordered_set<unsigned long> serials;
            for (const auto &[serial, unit] : live) serials.insert(serial);
            found->second.keep(serials);
        }
        KTL_HASH names;
        MapIterator units;
        // Stays null until the library shows a unit, so an empty library gets no registry entry.
        // The pointer remains valid because an unordered_map does not move its elements when it
        // grows.
        REGISTERED_UNITS *registered = found != registry.end() ? &found->second : nullptr;
        for (units.First(library->GetModuleTable()); MapItem *item = units.Item(); units.Next()) {
            VeriModule *unit = static_cast<VeriModule *>(const_cast<void *>(item->Value()));
            if (!unit) continue;
            if (!registered) {
                hdlx2_debug_line(MSG_D_LEVEL_3, "Creating a module set for library %s", library_name);
                registered = &registry[library_name];
            }
            if (!registered->insert(unit->GetSerial())) continue;
            hdlx2_debug_line(MSG_D_LEVEL_3, "Inserted module name %s", NameOf(unit));
            register_verilog_unit(impl, unit, library_name, ns);
            // Only units registered in this pass add their names; known ones have left the loop
            // above.
            if (allow_nested) names.insert(NameOf(unit));
        }
        if (!allow_nested || !registered) continue;
        // Units inserted by the walk are reached by it too.
        for (size_t i = 0; i < registered->order.size(); i++) {
            // The list can grow and reallocate during the call below, so it is read by index and
            // its size is tested anew each round. Serials added by that call are found in live as
            // well, since LiveUnits followed the same nesting.
            auto unit = live.find(registered->order[i]);
            if (unit != live.end()) RegisterNestedModules(impl, unit->second, library_name, *registered, names, ns);
        }
    }
    // A library that is gone takes its registrations with it.
    for (auto it = registry.begin(); it != registry.end();)
        it = libraries.count(it->first) ? std::next(it) : registry.erase(it);
}

void register_new_vhdl_units(HDLX2_ANALYZER_IMPL *impl, HDB_NAMESPACE *ns)
{
    hdlx2_debug_line(MSG_D_LEVEL_2, "We want to register newly found design units");
    REGISTRY &registry = VhdlRegistry();
    std::unordered_set<std::string> libraries;
    MapIterator iter;
    for (iter.First(vhdl_file::GetLibraryTable()); MapItem *entry = iter.Item(); iter.Next()) {
        const VhdlLibrary *library = static_cast<const VhdlLibrary *>(entry->Value());
        if (!library) continue;
        const std::string library_name = library->Name() ? library->Name() : "";
        libraries.insert(library_name);
        const std::vector<HDLX2_VHDL_UNIT> units = hdlx2_vhdl_library_units(library);
        std::unordered_set<unsigned long> live;
        // All units count as live here, even those the filter below leaves out; keep only removes
        // serials, so the extra ones do no harm.
        for (const HDLX2_VHDL_UNIT &unit : units) live.insert(unit.serial);
        auto found = registry.find(library_name);
        if (found != registry.end()) found->second.keep(live);
        for (const HDLX2_VHDL_UNIT &unit : units) {
            // Only entities and configurations that were not converted from Verilog are
            // registered. The others never enter the registry.
            if (!(unit.entity || unit.configuration) || unit.converted_from_verilog) continue;
            if (registry[library_name].insert(unit.serial)) register_vhdl_unit(impl, unit, library_name.c_str(), ns);
        }
    }
    for (auto it = registry.begin(); it != registry.end();)
        it = libraries.count(it->first) ? std::next(it) : registry.erase(it);
}

// Afterwards every unit still in the libraries counts as new, so the next pass creates an entity
// for it again. Host entities made earlier are not touched.
void clear_unit_registries()
{
    VerilogRegistry().clear();
    VhdlRegistry().clear();
}

}  // namespace new_dravik
