// Loading the library registers every host message id with its post type, right after the
// catalogue's memory registration; unloading it ends the id registration first, then the
// memory registration, and leaves no id registered.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host_test.h"
#include "main_env.h"
#include "msg.h"

namespace {

TEST(LibraryLoad, RegistersTheHostMessageIdsWhileLoaded)
{
    ASSERT_TRUE(host_test_registered_ids().empty());
    ASSERT_EQ(0, MEM_INITIALIZER::count("HDLX2"));
    const size_t before = host_test_registration_events().size();

    void *library = dlopen(HDLX2_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, library) << dlerror();
    const auto registered = host_test_registered_ids();
    std::set<uint32_t> ids;
    std::map<MSG_POST_TYPE, int> types;
    for (const auto &[id, type] : registered) {
        ids.insert(id);
        types[type]++;
    }
    EXPECT_EQ(2712u, registered.size());
    EXPECT_EQ(2712u, ids.size());
    EXPECT_EQ(1843, types[MSG_POST_TYPE_ERROR]);
    EXPECT_EQ(99, types[MSG_POST_TYPE_INFO]);
    EXPECT_EQ(770, types[MSG_POST_TYPE_WARNING]);
    EXPECT_TRUE(MSG_ID_REGISTRAR::is_registered(13225, MSG_POST_TYPE_ERROR));
    EXPECT_TRUE(MSG_ID_REGISTRAR::is_registered(18235, MSG_POST_TYPE_INFO));
    EXPECT_TRUE(MSG_ID_REGISTRAR::is_registered(14496, MSG_POST_TYPE_WARNING));
    const int units = MEM_INITIALIZER::count("HDLX2");
    EXPECT_GT(units, 1);  // every unit of the library registers

    ASSERT_EQ(0, dlclose(library)) << dlerror();
    EXPECT_EQ(nullptr, dlopen(HDLX2_LIBRARY, RTLD_NOW | RTLD_NOLOAD));  // unloaded indeed
    EXPECT_TRUE(host_test_registered_ids().empty());
    EXPECT_EQ(0, MEM_INITIALIZER::count("HDLX2"));

    // The registrar made right after a memory registration and ended right before one.
    const std::vector<std::string> events(host_test_registration_events().begin() + before,
                                          host_test_registration_events().end());
    const auto made = std::find(events.begin(), events.end(), "MSG_ID_REGISTRAR 2712");
    const auto ended = std::find(events.begin(), events.end(), "~MSG_ID_REGISTRAR 2712");
    ASSERT_NE(events.end(), made);
    ASSERT_NE(events.end(), ended);
    ASSERT_NE(events.begin(), made);
    EXPECT_EQ("MEM_INITIALIZER HDLX2", *(made - 1));
    ASSERT_NE(events.end(), ended + 1);
    EXPECT_EQ("~MEM_INITIALIZER HDLX2", *(ended + 1));
    EXPECT_LT(made, ended);
    EXPECT_EQ(1, std::count(events.begin(), events.end(), "MSG_ID_REGISTRAR 2712"));
    EXPECT_EQ(units, std::count(events.begin(), events.end(), "MEM_INITIALIZER HDLX2"));
    EXPECT_EQ(units, std::count(events.begin(), events.end(), "~MEM_INITIALIZER HDLX2"));
}

}  // namespace
