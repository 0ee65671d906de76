#include "main_env.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "host_internal.h"
#include "host_test.h"

namespace {

struct EnvironmentState {
    bool eh_enabled = false;
    std::atomic<bool> terminating{false};
    HOST_DEVICE device;
};

EnvironmentState &State()
{
    static auto *state = new EnvironmentState;
    return *state;
}

// Registrations by client name. Plain counts: registrations come and go during load and
// unload, around everything else.
std::map<std::string, int> &Registrations()
{
    static auto *registrations = new std::map<std::string, int>;
    return *registrations;
}

// Registrations made and ended, in order; kept to the end, as the library's registrations
// are made before the program's own statics and ended after them.
std::vector<std::string> &RegistrationEvents()
{
    static auto *events = new std::vector<std::string>;
    return *events;
}

bool HasPart() { return !State().device.part_name.empty(); }

}  // namespace

std::atomic<long (*)(void *)> main_seh_callback{nullptr};
std::atomic<void (*)()> main_terminator_callback{nullptr};

bool main_eh_enabled() { return State().eh_enabled; }
void main_set_eh_enabled(bool on) { State().eh_enabled = on; }

bool main_terminate_called(bool terminating)
{
    if (!terminating) return State().terminating.load();
    return State().terminating.exchange(true);
}

void host_record_registration(std::string event) { RegistrationEvents().push_back(std::move(event)); }
const std::vector<std::string> &host_test_registration_events() { return RegistrationEvents(); }

MEM_INITIALIZER::MEM_INITIALIZER(const char *client) : m_client(client ? client : "")
{
    Registrations()[m_client]++;
    host_record_registration(std::string("MEM_INITIALIZER ") + m_client);
}

MEM_INITIALIZER::~MEM_INITIALIZER()
{
    Registrations()[m_client]--;
    host_record_registration(std::string("~MEM_INITIALIZER ") + m_client);
}

int MEM_INITIALIZER::count(const char *client)
{
    auto found = Registrations().find(client ? client : "");
    return found == Registrations().end() ? 0 : found->second;
}

bool MEM_DETAIL::stl_raw_sprintf(std::string &out, const char *format, va_list args)
{
    out.clear();
    if (!format) return false;
    va_list measure;
    va_copy(measure, args);
    const int size = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (size < 0) return false;
    out.resize(static_cast<size_t>(size));
    va_list fill;
    va_copy(fill, args);
    std::vsnprintf(out.data(), out.size() + 1, format, fill);
    va_end(fill);
    return true;
}

void stl_vsprintf(std::string &out, const char *format, va_list args) { MEM_DETAIL::stl_raw_sprintf(out, format, args); }

DEV_FAMILY KCU_FACADE::get_family() const { return static_cast<DEV_FAMILY>(State().device.family); }
DEV_PART KCU_FACADE::get_part() const { return HasPart() ? static_cast<DEV_PART>(1) : DEV_PART_INVALID; }

KCU_FACADE_UTIL *KCU_FACADE_UTIL::get_instance()
{
    static KCU_FACADE_UTIL util;
    return &util;
}

KCU_FACADE *KCU_FACADE_UTIL::get_facade()
{
    static KCU_FACADE facade;
    return &facade;
}

DEV_PART_MANAGER *DEV_PART_MANAGER::get()
{
    static DEV_PART_MANAGER manager;
    return &manager;
}

DEV_DEVICE DEV_PART_MANAGER::get_device_of(DEV_PART part) const
{
    return part == 1 && !State().device.device_name.empty() ? static_cast<DEV_DEVICE>(1) : DEV_DEVICE_NONE;
}
DEV_PKG DEV_PART_MANAGER::get_pkg_of(DEV_PART part) const
{
    return part == 1 && !State().device.pkg_name.empty() ? static_cast<DEV_PKG>(1) : DEV_PKG_NONE;
}
DEV_SPEED DEV_PART_MANAGER::get_speed_of(DEV_PART part) const
{
    return part == 1 && !State().device.speed_name.empty() ? static_cast<DEV_SPEED>(1) : DEV_SPEED_NONE;
}
bool DEV_PART_MANAGER::test_part_trait_of(DEV_PART part, int trait) const
{
    return part == 1 && trait == 14 && State().device.engineering_sample;
}

bool dstr_is_valid_dev_part_enum(DEV_PART part) { return part == 1 && HasPart(); }
bool dstr_is_valid_dev_device_enum(DEV_DEVICE device) { return device == 0 || device == 1; }
bool dstr_is_valid_dev_pkg_enum(DEV_PKG pkg) { return pkg == 0 || pkg == 1; }
bool dstr_is_valid_dev_speed_enum(DEV_SPEED speed) { return speed == 0 || speed == 1; }

std::string dstr_get_user_string(DEV_FAMILY family)
{
    return family != 0 && family == State().device.family ? State().device.family_name : std::string();
}
std::string dstr_get_user_string(DEV_PART part) { return part == 1 ? State().device.part_name : std::string(); }
std::string dstr_get_user_string(DEV_DEVICE device) { return device == 1 ? State().device.device_name : std::string(); }
std::string dstr_get_user_string(DEV_PKG pkg) { return pkg == 1 ? State().device.pkg_name : std::string(); }
std::string dstr_get_user_string(DEV_SPEED speed) { return speed == 1 ? State().device.speed_name : std::string(); }

void host_set_device(const HOST_DEVICE &device) { State().device = device; }

void host_test_set_eh_enabled(bool on) { main_set_eh_enabled(on); }
void host_test_reset_terminate_flag() { State().terminating = false; }

void host_reset_environment()
{
    State().eh_enabled = false;
    State().terminating = false;
    State().device = HOST_DEVICE{};
    main_seh_callback = nullptr;
    main_terminator_callback = nullptr;
}
