// Names rewritten for explicitly coded state machines: each name form strips its levels of
// indexes and selections and lets the name reached stand for the replacement identifier,
// keeping what lies outside it; a name with no level left to strip answers null.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Array.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"

namespace {

std::string Text(const VeriTreeNode *node)
{
    char *text = node ? node->PrettyPrintToString() : nullptr;
    std::string result = text ? text : "";
    Strings::free(text);
    return result;
}

} // namespace

TEST(FsmNameMerge, NamesStripTheirLevels)
{
    VeriVariable state(Strings::dup("state")), next(Strings::dup("next_q")), bus(Strings::dup("a"));
    struct Case {
        const char *name;
        std::function<VeriName *()> make;
        unsigned merge_cnt;
        const char *expected;  // printed result, null when none
        unsigned cls;          // class of the result
    };
    const Case cases[] = {
        {"reference", [&] { return new VeriIdRef(&state); }, 0, "next_q", ID_VeriIdRef},
        {"reference with a level", [&] { return new VeriIdRef(&state); }, 1, nullptr, 0},
        {"index stripped", [&] { return new VeriIndexedId(new VeriIdRef(&state), new VeriIntVal(3)); }, 1, "next_q",
         ID_VeriIdRef},
        {"index kept", [&] { return new VeriIndexedId(new VeriIdRef(&state), new VeriIntVal(3)); }, 0, nullptr, 0},
        {"indexes as one level",
         [&] {
             Array *indexes = new Array(2);
             indexes->InsertLast(new VeriIntVal(1));
             indexes->InsertLast(new VeriIntVal(2));
             return new VeriIndexedMemoryId(new VeriIdRef(&state), indexes);
         },
         1, "next_q", ID_VeriIdRef},
        {"member replaced", [&] { return new VeriSelectedName(new VeriIdRef(&bus), Strings::dup("state")); }, 0, "a.next_q",
         ID_VeriSelectedName},
        {"member stripped", [&] { return new VeriSelectedName(new VeriIdRef(&bus), Strings::dup("state")); }, 1, "next_q",
         ID_VeriIdRef},
        {"index under a member",
         [&] {
             return new VeriIndexedId(new VeriSelectedName(new VeriIdRef(&bus), Strings::dup("state")), new VeriIntVal(0));
         },
         1, "a.next_q", ID_VeriSelectedName},
        {"too many levels", [&] { return new VeriSelectedName(new VeriIdRef(&bus), Strings::dup("state")); }, 2, nullptr, 0},
    };
    for (const Case &c : cases) {
        std::unique_ptr<VeriName> name(c.make());
        std::unique_ptr<VeriName> merged(name->MergeSelectNameForFsm(c.merge_cnt, &next));
        if (!c.expected) {
            EXPECT_EQ(merged, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(merged, nullptr) << c.name;
        EXPECT_EQ(Text(merged.get()), c.expected) << c.name;
        EXPECT_EQ(merged->GetClassId(), c.cls) << c.name;
        EXPECT_EQ(merged->GetId(), &next) << c.name;
        // The prefix kept is a copy: the original name stays whole and owns its own.
        if (merged->GetPrefix()) {
            EXPECT_NE(merged->GetPrefix(), name->GetPrefix()) << c.name;
            EXPECT_EQ(merged->GetPrefix()->GetId(), &bus) << c.name;
        }
    }
    // Without a replacement nothing is made.
    VeriIdRef ref(&state);
    EXPECT_EQ(ref.MergeSelectNameForFsm(0, nullptr), nullptr);
    VeriSelectedName member(new VeriIdRef(&bus), Strings::dup("state"));
    EXPECT_EQ(member.MergeSelectNameForFsm(0, nullptr), nullptr);
}
