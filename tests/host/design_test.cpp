// The stand-in's design: instance names and their hierarchy paths, the messages switched off
// per instance, the design root with its flat-names model, and the source components of the
// project with their assignments.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hdb.h"
#include "host_test.h"
#include "hut.h"
#include "khd.h"

namespace {

class DesignTest : public ::testing::Test {
protected:
    void SetUp() override { host_test_reset(); }
    void TearDown() override { host_test_reset(); }
};

TEST_F(DesignTest, HierarchyPathJoinsTheNamesFromTheRoot)
{
    const HDB_INSTANCE_NAME top("top");
    const HDB_INSTANCE_NAME u1("u1", &top);
    const HDB_INSTANCE_NAME u2("u2", &u1);
    struct Row {
        const HDB_INSTANCE_NAME *instance;
        const char *path;
    };
    for (const Row &row : {Row{&top, "top"}, Row{&u1, "top|u1"}, Row{&u2, "top|u1|u2"}}) {
        std::string path = "stale";
        EXPECT_EQ(row.path, row.instance->get_hpath_to_root(&path));
        EXPECT_EQ(row.path, path);
    }
    // A deep hierarchy is walked without recursion.
    std::vector<std::unique_ptr<HDB_INSTANCE_NAME>> chain;
    chain.push_back(std::make_unique<HDB_INSTANCE_NAME>("r"));
    for (int i = 0; i < 100000; i++) chain.push_back(std::make_unique<HDB_INSTANCE_NAME>("i", chain.back().get()));
    std::string path;
    EXPECT_EQ(1 + 2 * 100000u, chain.back()->get_hpath_to_root(&path).size());
}

TEST_F(DesignTest, MessagesAreSwitchedOffPerInstanceByPath)
{
    const HDB_INSTANCE_NAME top("top");
    const HDB_INSTANCE_NAME u1("u1", &top);
    hut_disable_message_for_instance("top|u1", 16876);
    EXPECT_TRUE(HUT_UTIL::is_message_disabled_for_iname(&u1, 16876));
    EXPECT_FALSE(HUT_UTIL::is_message_disabled_for_iname(&u1, 16742));
    EXPECT_FALSE(HUT_UTIL::is_message_disabled_for_iname(&top, 16876));
    EXPECT_FALSE(HUT_UTIL::is_message_disabled_for_iname(nullptr, 16876));
    const auto &queries = host_test_instance_queries();
    ASSERT_EQ(4u, queries.size());
    EXPECT_EQ("top|u1", queries[0].path);
    EXPECT_EQ(16742u, queries[1].id);
    EXPECT_EQ("top", queries[2].path);
    host_test_clear_messages();
    EXPECT_TRUE(host_test_instance_queries().empty());
}

// The instance-name root as the library finds it.
const HDB_INSTANCE_NAME *FlatNamesRoot()
{
    const KHD_DESIGN *design = KHD_ROOT::get()->get_design("");
    const KHD_MODEL *model = design ? design->get_model("names", 0) : nullptr;
    if (!model || std::strcmp(model->get_model_type_string(), HDB_MODEL::s_model_type_string) != 0) return nullptr;
    return static_cast<const HDB_MODEL *>(model)->get_namespace()->get_root();
}

TEST_F(DesignTest, DesignRootGivesTheFlatNamesModelOnceSetUp)
{
    EXPECT_EQ(nullptr, KHD_ROOT::get()->get_design(""));

    khd_set_up_design("top", false);
    EXPECT_EQ(nullptr, FlatNamesRoot());
    ASSERT_NE(nullptr, KHD_ROOT::get()->get_design(""));
    EXPECT_EQ(nullptr, KHD_ROOT::get()->get_design("")->get_model("names", 0));

    const HDB_INSTANCE_NAME *root = khd_set_up_design("chip");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(root, FlatNamesRoot());
    EXPECT_EQ("chip", root->get_name());
    EXPECT_EQ(nullptr, KHD_ROOT::get()->get_design("other"));
    const auto *model = static_cast<const HDB_MODEL *>(KHD_ROOT::get()->get_design("")->get_model("names", 0));
    EXPECT_EQ(hdb_get_project_namespace(), model->get_namespace());

    host_test_reset();
    EXPECT_EQ(nullptr, KHD_ROOT::get()->get_design(""));
    EXPECT_EQ(nullptr, hdb_get_project_namespace()->get_root());
}

TEST_F(DesignTest, SourceComponentsHoldTheirEntityAndSections)
{
    HDB_NAMESPACE *ns = hdb_get_project_namespace();
    HDB_SOURCE_COMPONENT *top = ns->add_source_component("top");
    HDB_SOURCE_COMPONENT *sub = ns->add_source_component("sub");
    top->find_or_create_section(37, "")->create_assignment(152, "16876");
    top->find_or_create_section(37, "")->create_assignment(7, "x");
    top->find_or_create_section(37, "")->create_assignment(152, "13469");
    sub->find_or_create_section(38, "")->create_assignment(152, "1");

    std::vector<std::string> seen;
    for (const HDB_SOURCE_COMPONENT *component : ns->get_source_components()) {
        const HDB_SECTION *section = component->find_section(37, "");
        if (!section) {
            seen.push_back(component->get_entity_name() + ": none");
            continue;
        }
        for (auto it = section->begin_assignment(); it != section->end_assignment(); ++it)
            seen.push_back(component->get_entity_name() + ": " + std::to_string(it->get_acf_type(nullptr)) + "=" +
                           it->get_value_str(nullptr));
    }
    EXPECT_EQ((std::vector<std::string>{"top: 152=16876", "top: 7=x", "top: 152=13469", "sub: none"}), seen);
}

}  // namespace
