// Stand-in for the host process's environment: its exception-handling switch (--eh) and
// termination state with the callbacks a host may register, the memory manager's file
// registrations (counted per client), the profiler (no-op scopes), the DNI mode (off) and the
// compiler facade's current device (none unless set).
#ifndef HDLX2_HOST_MAIN_ENV_H
#define HDLX2_HOST_MAIN_ENV_H

#include <atomic>
#include <cstdarg>
#include <string>

// ---- Process state ----
bool main_eh_enabled();
void main_set_eh_enabled(bool on);
// Called with true: marks a termination as under way and answers whether one already was.
// Called with false: answers whether one is under way.
bool main_terminate_called(bool terminating);
// Host callbacks for a fatal signal (given the signal's information, answers a result) and
// for a termination request; null when the host registered none.
extern std::atomic<long (*)(void *)> main_seh_callback;
extern std::atomic<void (*)()> main_terminator_callback;

// ---- Memory manager ----
class MEM_SEGMENT;
// Registers the translation unit that defines it with the memory manager for a client.
class MEM_INITIALIZER {
public:
    explicit MEM_INITIALIZER(const char *client);
    ~MEM_INITIALIZER();
    MEM_INITIALIZER(const MEM_INITIALIZER &) = delete;
    MEM_INITIALIZER &operator=(const MEM_INITIALIZER &) = delete;
    // The registrations of a client alive now.
    static int count(const char *client);

private:
    const char *m_client;
};

// printf formatting into a string: out becomes the text of the format applied to the
// arguments (the list is read through a copy, so the caller's stays unread); on a bad
// format out becomes empty and the answer is false.
namespace MEM_DETAIL {
bool stl_raw_sprintf(std::string &out, const char *format, va_list args);
}
void stl_vsprintf(std::string &out, const char *format, va_list args);

// ---- Profiler ----
class GEN_PROFILER {
public:
    GEN_PROFILER(const char *, const char *, unsigned) {}
    GEN_PROFILER(const GEN_PROFILER &) = delete;
    GEN_PROFILER &operator=(const GEN_PROFILER &) = delete;
};

class DCL_ENV {
public:
    static bool is_dni_mode() { return false; }
};

// ---- Device ----
enum DEV_FAMILY : int { DEV_FAMILY_NONE = 0 };
enum DEV_PART : int { DEV_PART_INVALID = -1 };
enum DEV_DEVICE : int { DEV_DEVICE_NONE = 0 };
enum DEV_PKG : int { DEV_PKG_NONE = 0 };
enum DEV_SPEED : int { DEV_SPEED_NONE = 0 };

class KCU_FACADE {
public:
    DEV_FAMILY get_family() const;
    DEV_PART get_part() const;
};
class KCU_FACADE_UTIL {
public:
    static KCU_FACADE_UTIL *get_instance();
    KCU_FACADE *get_facade();
};
class DEV_PART_MANAGER {
public:
    static DEV_PART_MANAGER *get();
    DEV_DEVICE get_device_of(DEV_PART part) const;
    DEV_PKG get_pkg_of(DEV_PART part) const;
    DEV_SPEED get_speed_of(DEV_PART part) const;
    bool test_part_trait_of(DEV_PART part, int trait) const;
};
bool dstr_is_valid_dev_part_enum(DEV_PART part);
bool dstr_is_valid_dev_device_enum(DEV_DEVICE device);
bool dstr_is_valid_dev_pkg_enum(DEV_PKG pkg);
bool dstr_is_valid_dev_speed_enum(DEV_SPEED speed);
// Display names ("" for none).
std::string dstr_get_user_string(DEV_FAMILY family);
std::string dstr_get_user_string(DEV_PART part);
std::string dstr_get_user_string(DEV_DEVICE device);
std::string dstr_get_user_string(DEV_PKG pkg);
std::string dstr_get_user_string(DEV_SPEED speed);

// The current device (a family code 0 means none; an empty part name means no part).
struct HOST_DEVICE {
    int family = 0;
    std::string family_name;
    std::string part_name;
    std::string device_name;
    std::string pkg_name;
    std::string speed_name;
    bool engineering_sample = false;
};
void host_set_device(const HOST_DEVICE &device);

#endif
