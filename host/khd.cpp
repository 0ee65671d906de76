#include "khd.h"

#include "hdb.h"
#include "host_internal.h"

namespace {

std::unique_ptr<KHD_DESIGN> &Design()
{
    static auto *design = new std::unique_ptr<KHD_DESIGN>;
    return *design;
}

}  // namespace

KHD_MODEL::~KHD_MODEL() = default;

KHD_MODEL *KHD_DESIGN::get_model(const std::string &name, int) const
{
    auto found = m_models.find(name);
    return found == m_models.end() ? nullptr : found->second.get();
}

void KHD_DESIGN::add_model(const std::string &name, std::unique_ptr<KHD_MODEL> model)
{
    m_models[name] = std::move(model);
}

KHD_ROOT *KHD_ROOT::get()
{
    static KHD_ROOT root;
    return &root;
}

KHD_DESIGN *KHD_ROOT::get_design(const std::string &name) const { return name.empty() ? Design().get() : nullptr; }

const HDB_INSTANCE_NAME *khd_set_up_design(const std::string &root, bool names_model)
{
    Design() = std::make_unique<KHD_DESIGN>();
    if (names_model) Design()->add_model("names", std::make_unique<HDB_MODEL>());
    hdb_get_project_namespace()->set_root(std::make_unique<HDB_INSTANCE_NAME>(root));
    return hdb_get_project_namespace()->get_root();
}

void host_reset_design() { Design().reset(); }
