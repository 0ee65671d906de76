#include "hut.h"

#include <set>
#include <utility>
#include <vector>

#include "hdb.h"
#include "host_internal.h"
#include "host_test.h"

namespace {

struct InstanceState {
    std::set<std::pair<std::string, uint32_t>> disabled;
    std::vector<HOST_INSTANCE_QUERY> queries;
};

InstanceState &State()
{
    static auto *state = new InstanceState;
    return *state;
}

}  // namespace

bool HUT_UTIL::is_message_disabled_for_iname(const HDB_INSTANCE_NAME *iname, uint32_t id)
{
    std::string path;
    if (iname) iname->get_hpath_to_root(&path);
    State().queries.push_back(HOST_INSTANCE_QUERY{path, id});
    return iname && State().disabled.count({path, id}) != 0;
}

void hut_disable_message_for_instance(const std::string &hpath, uint32_t id) { State().disabled.emplace(hpath, id); }

const std::vector<HOST_INSTANCE_QUERY> &host_test_instance_queries() { return State().queries; }

void host_clear_instance_queries() { State().queries.clear(); }

void host_reset_hierarchy() { State() = InstanceState{}; }
