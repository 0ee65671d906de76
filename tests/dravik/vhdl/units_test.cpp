// Design units filed into libraries: the announcing infos, an identical re-analysis, a changed
// unit replacing the old one with its dependants, a unit of another kind under a used name, a
// secondary unit whose primary unit is missing, and a second package body.
#include <string>

#include <gtest/gtest.h>

#include "Array.h"
#include "Message.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlScope.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"
#include "test_tmpdir.h"
#include "vhdl_scan_helpers.h"

namespace {

// The tests compare complete message texts as well as the library's content, so each one starts
// with empty libraries and an empty message record.
class VhdlUnitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
    }
    void TearDown() override { vhdl_file::Reset(); }

    // The tests use the result without a null check, even where nothing was filed in work. Lookups
    // that pass 0 instead are checked for null first.
    static VhdlLibrary *Work() { return vhdl_file::GetLibrary("work", 1); }
    // The messages after the "Analyzing VHDL file" comment, one "ID text" a line.
    static std::string Messages()
    {
        std::string lines;
        for (const RecordedMessage &m : RecordedMessages())
            if (m.id != "VHDL-1481") lines += m.id + " " + m.text + "\n";
        return lines;
    }
};

// Each secondary unit stands after its primary unit, as VHDL requires of the order of analysis.
// The package body is empty, which lets a later test tell its replacement by a constant.
const char kDesign[] = "entity e is port (x : in bit); end;\n"
                       "architecture rtl of e is begin end;\n"
                       "package p is constant c : integer := 1; end;\n"
                       "package body p is end;\n";

TEST_F(VhdlUnitsTest, FourUnitsAnnounceThemselvesInOrder)
{
    ASSERT_EQ(AnalyzeText("design.vhd", kDesign), 1u);
    EXPECT_EQ(Messages(), "VHDL-1012 analyzing entity 'e'\n"
                          "VHDL-1010 analyzing architecture 'rtl'\n"
                          "VHDL-1014 analyzing package 'p'\n"
                          "VHDL-1013 analyzing package body 'p'\n");
    VhdlLibrary *work = Work();
    // Only e and p count here; the architecture and the package body hang on their primary units.
    ASSERT_EQ(work->NumOfPrimUnits(), 2u);
    VhdlPrimaryUnit *entity = work->GetPrimUnit("e");
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->Id()->IsEntity());
    ASSERT_NE(entity->GetSecondaryUnit("rtl"), nullptr);
    EXPECT_EQ(entity->GetSecondaryUnit("rtl")->GetPrimaryUnit(), entity);
    // The capital P has to find the package p, since VHDL names ignore case.
    VhdlPrimaryUnit *package = work->GetPrimUnit("P", 0, 1);
    ASSERT_NE(package, nullptr);
    EXPECT_TRUE(package->Id()->IsPackage());
    EXPECT_EQ(package->NumOfSecondaryUnits(), 1u);
    EXPECT_EQ(package->GetOwningLibrary(), work);
}

TEST_F(VhdlUnitsTest, TheSameTextTwiceKeepsTheUnitsAndSaysNothing)
{
    ASSERT_EQ(AnalyzeText("design.vhd", kDesign), 1u);
    // The addresses are kept for comparison after the second analysis, so a unit rebuilt with
    // equal content would fail the test.
    VhdlPrimaryUnit *entity = Work()->GetPrimUnit("e");
    VhdlSecondaryUnit *architecture = entity->GetSecondaryUnit("rtl");
    ResetMessagePrinterForTest();
    ASSERT_EQ(AnalyzeText("again.vhd", kDesign), 1u);
    // Infos and comments are left out, because units may still be announced when their text is
    // read again.
    std::string others;
    for (const RecordedMessage &m : RecordedMessages())
        if (m.type != MESSAGE_INFO && m.type != MESSAGE_COMMENT) others += m.id + "\n";
    EXPECT_EQ(others, "");
    // Searched for by its id, so that it is caught even as an info, which the loop above passes
    // over.
    EXPECT_EQ(Messages().find("VHDL-1201"), std::string::npos);
    EXPECT_EQ(Work()->GetPrimUnit("e"), entity);
    EXPECT_EQ(entity->GetSecondaryUnit("rtl"), architecture);
}

// A unit changed in any part, a declared name as much as an added port, is a new unit.
TEST_F(VhdlUnitsTest, AChangedEntityReplacesTheOldOneAndItsArchitectureGoes)
{
    // The first text adds a port; the second only renames x to z and keeps its type, so a
    // comparison of the number or types of ports would miss it.
    for (const char *changed : {"entity e is port (x : in bit; y : out bit); end;\n",
                                "entity e is port (z : in bit); end;\n"}) {
        SCOPED_TRACE(changed);
        // Each pass needs the original e back, as the pass before has replaced it.
        vhdl_file::Reset();
        ASSERT_EQ(AnalyzeText("design.vhd", kDesign), 1u);
        ResetMessagePrinterForTest();
        ASSERT_EQ(AnalyzeText("changed.vhd", changed), 1u);
        EXPECT_EQ(Messages(), "VHDL-1012 analyzing entity 'e'\n"
                              "VHDL-1177 overwriting existing primary unit 'e'\n"
                              "VHDL-1201 re-analyze unit 'rtl' since unit 'e' is overwritten or removed\n");
        VhdlPrimaryUnit *entity = Work()->GetPrimUnit("e");
        ASSERT_NE(entity, nullptr);
        // The new entity must not inherit rtl, which was analysed against the old ports.
        EXPECT_EQ(entity->NumOfSecondaryUnits(), 0u);
        EXPECT_NE(Work()->GetPrimUnit("p"), nullptr);
    }
}

TEST_F(VhdlUnitsTest, APackageNamedLikeAnEntityIsRefusedAndTheEntityKept)
{
    ASSERT_EQ(AnalyzeText("design.vhd", kDesign), 1u);
    VhdlPrimaryUnit *entity = Work()->GetPrimUnit("e");
    ResetMessagePrinterForTest();
    // The analysis still answers 1 although the package is not filed, so the outcome has to be
    // read from the library below.
    EXPECT_EQ(AnalyzeText("other.vhd", "package e is end;\n"), 1u);
    EXPECT_EQ(Messages(), "VHDL-1014 analyzing package 'e'\n"
                          "VHDL-1201 re-analyze unit 'e' since unit 'e' is overwritten or removed\n");
    EXPECT_EQ(Work()->GetPrimUnit("e"), entity);
    EXPECT_TRUE(entity->Id()->IsEntity());
    EXPECT_NE(entity->GetSecondaryUnit("rtl"), nullptr);
}

TEST_F(VhdlUnitsTest, AnArchitectureOfAMissingEntityFailsTheRestOfTheFile)
{
    // The package q has no error of its own. It is dropped because the architecture before it in
    // the same file failed, and the answer for the file is 0.
    EXPECT_EQ(AnalyzeText("missing.vhd", "architecture a of x is begin end;\npackage q is end;\n"), 0u);
    // The missing entity is reported before the architecture is announced, so the error comes
    // first.
    EXPECT_EQ(Messages(), "VHDL-1059 entity 'x' is not yet compiled\n"
                          "VHDL-1010 analyzing architecture 'a'\n"
                          "VHDL-1014 analyzing package 'q'\n"
                          "VHDL-1284 unit 'q' is ignored due to previous errors\n"
                          "VHDL-1482 VHDL file '" +
                              hdlx2_test::ProcessTempDir() + "/missing.vhd" + "' is ignored due to errors\n");
    EXPECT_EQ(Work()->NumOfPrimUnits(), 0u);
}

// A refused package goes with its declarations emptied at once: its identifiers are not taken
// out one by one (each walk along the overloads of its name), so the removals do not grow with
// the overloads; the messages are those of any refused unit.
TEST_F(VhdlUnitsTest, ARefusedPackageOfManyOverloadsGoesAtOnce)
{
    // Holds the number of removals for the small and for the large package, to be compared at the
    // end.
    unsigned long removals[2] = {0, 0};
    const unsigned counts[2] = {8, 400};
    for (unsigned k = 0; k < 2; k++) {
        SCOPED_TRACE(counts[k]);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        std::string text = "package p is\n  type u is range 0 to 1;\n";
        for (unsigned i = 0; i < counts[k]; i++) text += "  type t" + std::to_string(i) + " is range 0 to 1;\n";
        // Each procedure takes a type of its own, g (a : t0), g (a : t1) and so on. With equal
        // parameter types they would be repeated declarations instead of overloads.
        for (unsigned i = 0; i < counts[k]; i++) text += "  procedure g (a : t" + std::to_string(i) + ");\n";
        // The second c is the one error in the text and the reason why the package is refused.
        text += "  constant c : u := 0;\n  constant c : u := 1;\nend;\n";
        // The counter runs on across analyses, so only the difference belongs to this one.
        const unsigned long before = VhdlScope::Removals();
        EXPECT_EQ(AnalyzeText("many.vhd", text.c_str()), 0u);
        removals[k] = VhdlScope::Removals() - before;
        EXPECT_EQ(Messages(), "VHDL-1014 analyzing package 'p'\n"
                              "VHDL-1223 'c' is already declared in this region\n"
                              "VHDL-1284 unit 'p' is ignored due to previous errors\n"
                              "VHDL-1482 VHDL file '" +
                                  hdlx2_test::ProcessTempDir() + "/many.vhd" + "' is ignored due to errors\n");
        EXPECT_EQ(Work()->NumOfPrimUnits(), 0u);
    }
    // Equality is the point: taking out even one identifier for each overload would make the
    // counts differ by 392.
    EXPECT_EQ(removals[1], removals[0]);
}

TEST_F(VhdlUnitsTest, ASecondPackageBodyReplacesTheFirst)
{
    ASSERT_EQ(AnalyzeText("design.vhd", kDesign), 1u);
    ResetMessagePrinterForTest();
    ASSERT_EQ(AnalyzeText("body.vhd", "package body p is constant d : integer := 2; end;\n"), 1u);
    // Unlike a replaced primary unit, a replaced body is expected to give no VHDL-1177.
    EXPECT_EQ(Messages(), "VHDL-1013 analyzing package body 'p'\n");
    VhdlPrimaryUnit *package = Work()->GetPrimUnit("p");
    // One body and not two: the new one takes the place of the old instead of standing beside it.
    ASSERT_EQ(package->NumOfSecondaryUnits(), 1u);
    VhdlSecondaryUnit *body = package->GetSecondaryUnit("p");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->LocalScope(), nullptr);
    // The first body was empty, so finding d proves that the second one is in place.
    EXPECT_NE(body->LocalScope()->FindLocal("d"), nullptr);
}

TEST_F(VhdlUnitsTest, UnitsGoToTheLibraryNamedForTheirFile)
{
    ASSERT_EQ(AnalyzeText("a.vhd", "entity e is end;\n", 3, "l1"), 1u);
    // In a single library this package would be refused because of the entity e. Here both are
    // kept, as names only clash within their library.
    ASSERT_EQ(AnalyzeText("b.vhd", "package e is end;\n", 3, "l2"), 1u);
    VhdlLibrary *l1 = vhdl_file::GetLibrary("l1", 0), *l2 = vhdl_file::GetLibrary("l2", 0);
    ASSERT_NE(l1, nullptr);
    ASSERT_NE(l2, nullptr);
    EXPECT_TRUE(l1->GetPrimUnit("e")->Id()->IsEntity());
    EXPECT_TRUE(l2->GetPrimUnit("e")->Id()->IsPackage());
    EXPECT_EQ(Work()->NumOfPrimUnits(), 0u);
}

// A unit that another unit uses takes its user along when it is replaced.
TEST_F(VhdlUnitsTest, ReplacingAPackageDeletesTheUnitsThatUseIt)
{
    ASSERT_EQ(AnalyzeText("p.vhd", "package p is constant c : integer := 1; end;\n"
                                   "use work.p.all;\n"
                                   "entity u is end;\n"),
              1u);
    // Makes sure that u was filed at all; otherwise its absence at the end would prove nothing.
    ASSERT_NE(Work()->GetPrimUnit("u"), nullptr);
    ResetMessagePrinterForTest();
    // Only the value of c differs, and that is enough for p to count as changed. The use clause is
    // what ties u to it.
    ASSERT_EQ(AnalyzeText("p2.vhd", "package p is constant c : integer := 2; end;\n"), 1u);
    EXPECT_EQ(Messages(), "VHDL-1014 analyzing package 'p'\n"
                          "VHDL-1177 overwriting existing primary unit 'p'\n"
                          "VHDL-1201 re-analyze unit 'u' since unit 'p' is overwritten or removed\n");
    EXPECT_EQ(Work()->GetPrimUnit("u"), nullptr);
}


// Marking a unit path-dependent sets its bit 3 (0x8) and no other: the edition and bit 8
// (children created) keep what analysis gave them.
TEST_F(VhdlUnitsTest, MarkingAUnitPathDependentSetsItsBitAlone)
{
    ASSERT_EQ(AnalyzeText("design.vhd", kDesign, 4), 1u);
    VhdlPrimaryUnit *entity = Work()->GetPrimUnit("e");
    VhdlPrimaryUnit *package = Work()->GetPrimUnit("p");
    ASSERT_TRUE(entity && package);
    // Both primary and secondary units are covered, for an entity as well as a package.
    VhdlDesignUnit *units[] = {entity, entity->GetSecondaryUnit("rtl"), package, package->GetSecondaryUnit("p")};
    for (VhdlDesignUnit *unit : units) {
        ASSERT_NE(unit, nullptr);
        const unsigned before = unit->GetFlags();
        // The bit has to be clear beforehand, or the comparison after marking would hold even if
        // nothing was set.
        EXPECT_EQ(unit->IsPathDependent(), 0u);
        VhdlNode::MarkPathDependentUnit(unit);
        // The whole word is compared, so a change to another bit fails too: flags of 0x100 must
        // become 0x108.
        EXPECT_EQ(unit->GetFlags(), before | 0x8u);
        EXPECT_EQ(unit->IsPathDependent(), 1u);
        // Marking again must leave the bit set, which an operation that toggles it would not.
        VhdlNode::MarkPathDependentUnit(unit);
        EXPECT_EQ(unit->GetFlags(), before | 0x8u);
    }
    // A null unit has to be accepted without effect; the test passes if the call returns.
    VhdlNode::MarkPathDependentUnit(nullptr);
}

} // namespace
