// Stand-in for the host's design root: the current design, when one is set up, with its
// models by name. The design of a host program gets its flat-names model "names" (an
// HDB_MODEL of hdb.h) and the root instance of --host-design.
#ifndef HDLX2_HOST_KHD_H
#define HDLX2_HOST_KHD_H

#include <map>
#include <memory>
#include <string>

class HDB_INSTANCE_NAME;

// A model of a design; its type text tells its kind.
class KHD_MODEL {
public:
    virtual ~KHD_MODEL();
    virtual const char *get_model_type_string() const = 0;
};

class KHD_DESIGN {
public:
    // The model of that name; null when the design has none (nothing is made, whatever the
    // second argument).
    KHD_MODEL *get_model(const std::string &name, int create) const;
    void add_model(const std::string &name, std::unique_ptr<KHD_MODEL> model);

private:
    std::map<std::string, std::unique_ptr<KHD_MODEL>> m_models;
};

class KHD_ROOT {
public:
    static KHD_ROOT *get();
    // The design of that name (the empty name: the current one) when it is set up; null
    // otherwise.
    KHD_DESIGN *get_design(const std::string &name) const;
};

// Sets the current design up with its flat-names model "names" (none when names_model is
// false) and, in the project's name space, a root instance of that name; answers the root.
const HDB_INSTANCE_NAME *khd_set_up_design(const std::string &root, bool names_model = true);

#endif
