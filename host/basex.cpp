/*
 * Implements the thin wrappers through which the analyser reaches project files and entities, plus
 * two process-wide objects: the ordered source-file list and the hint manager. Wrapper calls pass
 * straight to the wrapped project object. The list is absent until it is created or a test enables
 * it, while the manager exists from its first use; host_reset_base returns both to that starting
 * state.
 */
#include "basex.h"

#include "fio.h"
#include "hdb.h"
#include "host_internal.h"
#include "host_test.h"
#include "msg.h"

BASEX_SRC_FILE::~BASEX_SRC_FILE() = default;

// These forwarders use m_file unchecked, so the wrapper needs a non-null file that outlives it.
// The wrapper does not delete it.
void BASEX_SRC_FILE::get_fullpath(std::string &path) const { path = m_file->get_fullpath(); }
std::string BASEX_SRC_FILE::get_library() const { return m_file->get_library(); }
int BASEX_SRC_FILE::get_type() const { return m_file->get_type(); }
bool BASEX_SRC_FILE::get_argument_value(int kind, std::string &value) const { return m_file->get_argument(kind, value); }
std::string BASEX_SRC_FILE::get_unmodified_filename() const { return m_file->get_path(); }
void BASEX_SRC_FILE::set_library(const std::string &library) { m_file->set_library(library); }
void BASEX_SRC_FILE::set_flag(int flag) { m_file->set_flag(flag); }
void BASEX_SRC_FILE::set_fio_user_type(int type) { m_file->set_fio_user_type(type); }

bool BASEX_DDM_WRAPPER::m_ddm_flow = false;

// A null name space counts as one without files: the lookup and the creation below both answer
// null.
BASEX_SRC_FILE *BASEX_DDM_WRAPPER::source_file_exists(HDB_NAMESPACE *ns, const std::string &path, const char *library)
{
    return ns ? ns->find_source_file(path, library) : nullptr;
}

BASEX_SRC_FILE *BASEX_DDM_WRAPPER::create_and_add_source_file(HDB_NAMESPACE *ns, const std::string &path, int type)
{
    return ns ? ns->add_source_file(path, type) : nullptr;
}

BASEX_ELABORATOR::~BASEX_ELABORATOR() = default;
BASEX_ENTITY::~BASEX_ENTITY() = default;

// A wrapper around a null entity is allowed and reports empty texts.
std::string BASEX_HDB_ENTITY::get_name() const { return m_entity ? m_entity->get_name() : std::string(); }
std::string BASEX_HDB_ENTITY::get_library() const { return m_entity ? m_entity->get_library() : std::string(); }

BASEX_ANALYZE_INFO::BASEX_ANALYZE_INFO(bool with_macro_usage)
    : m_macro_usage(with_macro_usage ? std::make_unique<BASEX_MACRO_USAGE_MAP>() : nullptr)
{
}

// Entities put in the list must come from new and must not be deleted elsewhere. Deleting a
// BASEX_HDB_ENTITY leaves its project entity alone.
BASEX_ANALYZE_INFO::~BASEX_ANALYZE_INFO()
{
    for (BASEX_ENTITY *entity : m_entities) delete entity;
}

BASEX_ANALYZER::~BASEX_ANALYZER() = default;

bool BASEX_ELABORATE_INFO::post_message(MSG_POST *message)
{
    if (!message) return false;
    // The result is saved before the message is deleted; the caller must not touch the message
    // afterwards.
    const bool posted = message->post();
    delete message;
    return posted;
}

namespace SYNTH::SFV {

namespace {

// Returns a reference to the shared pointer itself, so callers can replace or drop the list. The
// pointer is allocated once and never destroyed, which keeps it usable while other static objects
// are being torn down.
std::shared_ptr<SOURCE_FILE_ORDERED_LIST> &OrderedList()
{
    static auto *list = new std::shared_ptr<SOURCE_FILE_ORDERED_LIST>;
    return *list;
}

std::shared_ptr<UNOBEYED_INIT_REG_FV_HINT_MANAGER> &HintManager()
{
    static auto *manager = new std::shared_ptr<UNOBEYED_INIT_REG_FV_HINT_MANAGER>(
        std::make_shared<UNOBEYED_INIT_REG_FV_HINT_MANAGER>());
    return *manager;
}

}  // namespace

std::shared_ptr<SOURCE_FILE_ORDERED_LIST> SOURCE_FILE_ORDERED_LIST::get_instance() { return OrderedList(); }

std::shared_ptr<SOURCE_FILE_ORDERED_LIST> SOURCE_FILE_ORDERED_LIST::create_instance()
{
    // A second call returns the existing list with its entries, so callers can share it without
    // losing files already added.
    if (!OrderedList()) OrderedList() = std::make_shared<SOURCE_FILE_ORDERED_LIST>();
    return OrderedList();
}

void SOURCE_FILE_ORDERED_LIST::add_file(const std::string &path, const std::string &library, const std::string &version,
                                        bool analyzed)
{
    m_files.push_back(ENTRY{path, library, version, analyzed});
}

std::shared_ptr<UNOBEYED_INIT_REG_FV_HINT_MANAGER> UNOBEYED_INIT_REG_FV_HINT_MANAGER::get_instance()
{
    return HintManager();
}

void UNOBEYED_INIT_REG_FV_HINT_MANAGER::add_unobeyed_init_state_machine_reg(const std::string &name,
                                                                           bool is_new_reset_state)
{
    m_registers.emplace_back(name, is_new_reset_state);
}

}  // namespace SYNTH::SFV

void host_test_enable_source_file_ordered_list(bool on)
{
    // Switching on replaces an existing list with an empty one; holders of the old shared pointer
    // keep the old entries.
    SYNTH::SFV::OrderedList() = on ? std::make_shared<SYNTH::SFV::SOURCE_FILE_ORDERED_LIST>() : nullptr;
}

void host_reset_base()
{
    SYNTH::SFV::OrderedList().reset();
    // The manager is emptied, not replaced, so pointers obtained earlier still refer to the one in
    // use.
    SYNTH::SFV::HintManager()->clear();
}
