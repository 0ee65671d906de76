// Shared by the stand-in's own sources: the reset of each service's state, the record of
// registrations and the reader of one "NAME = VALUE" line of the settings and project files.
#ifndef HDLX2_HOST_INTERNAL_H
#define HDLX2_HOST_INTERNAL_H

#include <string>

void host_reset_messages();
void host_reset_debug_log();
void host_reset_settings();
void host_reset_project();
void host_reset_files();
void host_reset_environment();
void host_reset_base();
void host_reset_options();
void host_reset_design();
void host_reset_hierarchy();
// Forgets the per-instance queries (host_test_clear_messages).
void host_clear_instance_queries();
// Records a registration made or ended (host_test_registration_events).
void host_record_registration(std::string event);

struct HOST_ASSIGNMENT_LINE {
    std::string name;     // empty for a blank or comment line
    std::string value;    // trimmed; unquoted when written in double quotes
    std::string problem;  // empty when the line is good
};
HOST_ASSIGNMENT_LINE host_split_assignment(const std::string &line);

#endif
