// Stand-in for the host's settings service: named settings read from the files of --settings
// ("NAME = VALUE" lines, '#' starting a comment line), then --setting NAME=VALUE, which wins
// over any file. Also the host's test mode and its version and date texts.
#ifndef HDLX2_HOST_CFG_H
#define HDLX2_HOST_CFG_H

#include <string>

// The setting as a boolean: on, true, yes and 1 are true; off, false, no and 0 false (any
// letter case); a setting not given, or of another value, gives default_value.
bool cfg_is_on(const char *name, bool default_value);
// The setting as a decimal integer; a setting not given, or not a number, gives default_value.
int cfg_get_int_value(const char *name, int default_value);
// The setting's text, empty when it is not given.
std::string cfg_get_value(const char *name);

// Whether the host runs its regression tests.
bool tst_is_regtest_mode();

// The host's version text and the date and time of the run.
std::string ver_get_full_version();
// The version with its minor number ("1.0").
std::string ver_get_version_with_minor();
std::string gen_get_current_date_and_time();

// Reads a settings file; empty on success, else "FILE:LINE: problem" (or the unreadable file).
std::string cfg_read_settings_file(const std::string &path);
// Sets one setting (above every file).
void cfg_set_value(const std::string &name, const std::string &value);

#endif
