#include "host_test.h"

#include "host_internal.h"

void host_test_reset()
{
    host_reset_messages();
    host_reset_debug_log();
    host_reset_settings();
    host_reset_project();
    host_reset_files();
    host_reset_environment();
    host_reset_base();
    host_reset_options();
    host_reset_design();
    host_reset_hierarchy();
}
