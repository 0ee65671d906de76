// Design stack: hierarchical paths, the current module, instance entries filled by the
// units elaborated for them, and the checks on pops of the wrong kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesignStack.h"
#include "KernelAssert.h"
#include "LineFile.h"
#include "Strings.h"

namespace {

std::vector<std::string> g_failed_checks;

// Keeps only the condition text and returns, so the code under test runs on past a failed check
// and its result can still be examined. The tests compare this text literally, so rewording a
// condition in the kernel means changing the expected strings here too.
void RecordCheck(const char *condition, const char *, unsigned) { g_failed_checks.push_back(condition); }

class DesignStackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DesignStack::Reset();
        LineFile::ResetAll();
        g_failed_checks.clear();
        // The handler being replaced is kept so that TearDown can put it back; otherwise later
        // tests in the same process would go on recording here.
        _previous = SetKernelAssertHandler(RecordCheck);
    }
    void TearDown() override
    {
        DesignStack::Reset();
        LineFile::ResetAll();
        SetKernelAssertHandler(_previous);
    }
    // The hierarchical name belongs to the caller, so it is copied and then released with
    // Strings::free. A null result becomes "<null>", which lets an empty stack be compared like
    // any other path.
    static std::string Path(const char *separator = nullptr)
    {
        char *p = DesignStack::GetHierarchicalName(separator);
        std::string s = p ? p : "<null>";
        Strings::free(p);
        return s;
    }
    // Unlike the path, this name is not freed here: it is only borrowed from the stack.
    static std::string Current()
    {
        const char *m = DesignStack::GetCurrentModuleName();
        return m ? m : "<null>";
    }

    KernelAssertHandler _previous = nullptr;
};

TEST_F(DesignStackTest, InstancePathThroughFilledInstanceEntries)
{
    LineFileWord top_loc = LineFile::Encode("top.v", 1);
    DesignStack::PushModule("work", "top", top_loc, 0);
    EXPECT_EQ(Current(), "top");
    // The new entry has an instance name but no unit yet, so there is no current module until the
    // next PushModule fills it.
    DesignStack::PushInstance("u1", LineFile::Encode("top.v", 5));
    EXPECT_EQ(Current(), "<null>");
    // With 0 as the last argument the module goes into the open instance entry instead of a new
    // one: top is entry 1, u1 with mid is entry 2. The path goes on showing u1, not mid.
    DesignStack::PushModule("work", "mid", LineFile::Encode("mid.v", 1), 0);
    EXPECT_EQ(Current(), "mid");
    EXPECT_EQ(DesignStack::Depth(), 2u) << "mid fills the entry of u1";
    DesignStack::PushInstance("u2", LineFile::Encode("mid.v", 7));
    EXPECT_EQ(Current(), "<null>");

    // A null separator gives the same result as ".", and a separator may be longer than one
    // character.
    struct Case {
        const char *separator;
        const char *path;
    } cases[] = {{nullptr, "top.u1.u2"}, {".", "top.u1.u2"}, {"/", "top/u1/u2"}, {"::", "top::u1::u2"}};
    for (const Case &c : cases) EXPECT_EQ(Path(c.separator), c.path) << (c.separator ? c.separator : "null");

    // The entry of u2 never received a unit, so one pop removes it. The entry of u1 holds mid and
    // takes two steps: PopModule empties it, then PopInstance removes it.
    EXPECT_EQ(DesignStack::PopInstance(), 1u);
    EXPECT_EQ(Path(), "top.u1");
    // Popping mid leaves the entry of u1, without unit name.
    EXPECT_EQ(DesignStack::PopModule(), 1u);
    ASSERT_NE(DesignStack::Top(), nullptr);
    EXPECT_TRUE(DesignStack::Top()->IsInstance());
    EXPECT_EQ(DesignStack::Top()->GetPrimaryUnit(), nullptr);
    EXPECT_EQ(Current(), "<null>");
    EXPECT_EQ(DesignStack::PopInstance(), 1u);
    EXPECT_EQ(Current(), "top");
    // Removing the last entry deletes the stack.
    EXPECT_EQ(DesignStack::PopModule(), 1u);
    EXPECT_EQ(Path(), "<null>");
    // Both pops on an empty stack return 0 without a failed check, as the last line of the test
    // confirms. PopSecondaryUnit differs: on an empty stack it does report one.
    EXPECT_EQ(DesignStack::PopModule(), 0u);
    EXPECT_EQ(DesignStack::PopPrimaryUnit(), 0u);
    EXPECT_TRUE(g_failed_checks.empty());
}

TEST_F(DesignStackTest, NewLevelsAndProtectedLocations)
{
    LineFileWord top_loc = LineFile::Encode("top.v", 1);
    DesignStack::PushModule("work", "top", top_loc, 0);
    // The last argument 1 asks for a level of its own. No instance name exists for that level, so
    // the path shows the unit name pkg.
    DesignStack::PushModule("work", "pkg", LineFile::Encode("pkg.v", 3), 1);
    EXPECT_EQ(Path(), "top.pkg");
    EXPECT_EQ(DesignStack::PopModule(), 1u);

    // An instance located only by its file (inside a protected region) shows as "**".
    DesignStack::PushInstance("u1", LineFile::FileOnly(LineFile::Encode("top.v", 9)));
    // mid has a full location, yet its level still shows as "**": the location of the instance
    // decides, not that of the unit filling it.
    DesignStack::PushModule("work", "mid", LineFile::Encode("mid.v", 1), 0);
    DesignStack::PushInstance("u2", LineFile::Encode("mid.v", 4));
    EXPECT_EQ(Path(), "top.**.u2");
    DesignStack::Reset();
    EXPECT_EQ(Path(), "<null>");

    // A top unit inside a protected region.
    DesignStack::PushModule("work", "secret", LineFile::FileOnly(top_loc), 0);
    DesignStack::PushInstance("u", LineFile::Encode("top.v", 2));
    EXPECT_EQ(Path("/"), "**/u");
}

TEST_F(DesignStackTest, VhdlUnitsShowTheEntityOnly)
{
    LineFileWord entity_loc = LineFile::Encode("e.vhd", 1);
    LineFileWord arch_loc = LineFile::Encode("e.vhd", 20);
    DesignStack::PushPrimaryUnit("work", "ent", entity_loc, 0);
    // The returned name is compared by content, since the test makes no assumption about which
    // copy of the string comes back.
    const char *arch = DesignStack::PushSecondaryUnit("rtl", arch_loc);
    EXPECT_STREQ(arch, "rtl");
    EXPECT_EQ(Path(), "ent");
    EXPECT_EQ(Current(), "<null>") << "the current module is a Verilog unit only";
    EXPECT_TRUE(DesignStack::Top()->IsVHDL());
    EXPECT_EQ(DesignStack::PopSecondaryUnit(), 1u);
    EXPECT_EQ(DesignStack::Top()->GetSecondaryUnit(), nullptr);
    // Popping the architecture clears its name but does not put back the entity's location; the
    // entry keeps the one set by the secondary unit.
    EXPECT_EQ(DesignStack::Top()->GetUnitLocation(), arch_loc);
    DesignStack::PushInstance("inst", LineFile::Encode("e.vhd", 30));
    DesignStack::PushPrimaryUnit("work", "sub", LineFile::Encode("s.vhd", 1), 0);
    DesignStack::PushSecondaryUnit("beh", LineFile::Encode("s.vhd", 9));
    EXPECT_EQ(Path(), "ent.inst");
    // The architecture beh is still set at this point. Popping the primary unit clears both names
    // and leaves the entry of inst for PopInstance.
    EXPECT_EQ(DesignStack::PopPrimaryUnit(), 1u);
    EXPECT_EQ(DesignStack::Top()->GetSecondaryUnit(), nullptr);
    EXPECT_EQ(DesignStack::PopInstance(), 1u);
    EXPECT_EQ(DesignStack::PopPrimaryUnit(), 1u);
    EXPECT_EQ(DesignStack::Top(), nullptr);
    EXPECT_TRUE(g_failed_checks.empty());
}

TEST_F(DesignStackTest, MisuseIsReportedAndHarmless)
{
    // The lambdas capture nothing, so they convert to plain function pointers. Each action turns
    // its outcome into a number, where 0 means that the call was refused.
    struct Case {
        const char *what;
        void (*setup)();
        unsigned (*action)();
        const char *check;
    } cases[] = {
        {"instance push on an empty stack", [] {},
         [] { DesignStack::PushInstance("u", 0); return 0u; }, "_design_info_stack && _design_info_stack->Size()"},
        {"instance pop over a unit", [] { DesignStack::PushModule("work", "top", 0, 0); },
         [] { return DesignStack::PopInstance(); }, "last && last->IsInstance()"},
        {"secondary unit on a Verilog entry", [] { DesignStack::PushModule("work", "top", 0, 0); },
         [] { return DesignStack::PushSecondaryUnit("rtl", 0) ? 1u : 0u; },
         "last && last->IsVHDL() && last->GetPrimaryUnit()"},
        {"secondary pop on an empty stack", [] {}, [] { return DesignStack::PopSecondaryUnit(); },
         "_design_info_stack && _design_info_stack->Size()"},
    };
    for (const Case &c : cases) {
        DesignStack::Reset();
        g_failed_checks.clear();
        c.setup();
        EXPECT_EQ(c.action(), 0u) << c.what;
        bool found = false;
        // Only the presence of the expected condition is required, because execution continues
        // after a failed check and further ones may follow it.
        for (const std::string &s : g_failed_checks) found = found || s == c.check;
        EXPECT_TRUE(found) << c.what;
    }
    DesignStack::Reset();
    DesignStack::PushModule("work", "top", 0, 0);
    // Top() gives a const entry. The cast allows the setter to be called directly, which tests the
    // entry's own language check rather than the one in PushSecondaryUnit.
    DesignInfo *info = const_cast<DesignInfo *>(DesignStack::Top());
    g_failed_checks.clear();
    info->SetSecondaryUnit("x");
    ASSERT_EQ(g_failed_checks.size(), 1u);
    EXPECT_EQ(g_failed_checks[0], "_language==VHDL");
    EXPECT_EQ(info->GetSecondaryUnit(), nullptr);
}

// The guard pushes an instance when constructed and pops it at the end of its scope, so nested
// blocks unwind the stack in reverse order.
TEST_F(DesignStackTest, InstanceGuard)
{
    DesignStack::PushModule("work", "top", LineFile::Encode("top.v", 1), 0);
    {
        // When a generated name is given, the path shows it in place of u1. The string is handed
        // over to the guard, so the test does not free it.
        InstanceInfoNode guard("u1", Strings::dup("u1_gen"), LineFile::Encode("top.v", 3), 0);
        EXPECT_EQ(Path(), "top.u1_gen");
        {
            // Without a generated name the path falls back to the plain instance name.
            InstanceInfoNode plain("u2", nullptr, LineFile::Encode("top.v", 4), 0);
            EXPECT_EQ(Path(), "top.u1_gen.u2");
        }
        {
            // Skipped: nothing is pushed, the generated name is still freed.
            InstanceInfoNode skipped("u3", Strings::dup("u3_gen"), 0, 1);
            EXPECT_EQ(Path(), "top.u1_gen");
        }
        // Shows that the skipped guard did not pop either: a pop without its push would have
        // removed u1_gen here.
        EXPECT_EQ(Path(), "top.u1_gen");
    }
    EXPECT_EQ(Path(), "top");
    EXPECT_EQ(DesignStack::Depth(), 1u);
    EXPECT_TRUE(g_failed_checks.empty());
}

} // namespace
