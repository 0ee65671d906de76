// Stand-in for the host's hierarchy utilities: the messages switched off for single
// instances, a table of (hierarchy path, host message id) pairs (--suppress-instance).
#ifndef HDLX2_HOST_HUT_H
#define HDLX2_HOST_HUT_H

#include <cstdint>
#include <string>

class HDB_INSTANCE_NAME;

class HUT_UTIL {
public:
    // True when the message of that id is switched off for the instance (never for a null one).
    static bool is_message_disabled_for_iname(const HDB_INSTANCE_NAME *iname, uint32_t id);
};

// Switches the id off for the instance at that hierarchy path.
void hut_disable_message_for_instance(const std::string &hpath, uint32_t id);

#endif
