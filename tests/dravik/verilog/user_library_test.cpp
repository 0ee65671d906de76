// User libraries: pending unit names, their resolution through the work library, the
// liblist, library files, library directories and lib= libraries, and the scanner's
// skipping of unwanted units in library files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriUserLibrary.h"
#include "lex_helpers.h"
#include "preproc_helpers.h"
#include "veri_file.h"

namespace {

// An instantiation of a unit by name: registers it with the library it is given (else
// the present user library) and reports it to collections.
class TestInstantiation : public VeriModuleItem {
public:
    explicit TestInstantiation(const char *unit) : _unit(unit) {}
    unsigned GetClassId() const override { return 0; }
    void UpdateLibraryReference(VeriLibrary *library, VeriScope * /*scope*/) override
    {
        // The library passed in wins over the present user library. When both are null nothing is
        // registered, which the unit "alone" in the first test relies on.
        VeriLibrary *target = library ? library : VeriUserLibrary::GetPresent();
        if (target) target->AddPendingUnit(_unit.c_str());
    }
    void CollectInstantiatedUnits(Set *names, Set * /*visited*/, Set * /*defined*/) override
    {
        // Reports the name whatever the visited and defined sets hold, so leaving out names that a
        // library defines itself is up to the library that collects.
        names->Insert(_unit.c_str());
    }

private:
    std::string _unit;
};

// A module (or package) that instantiates the given units.
VeriModule *MakeUnit(const char *name, std::vector<const char *> instantiated = {}, unsigned package = 0)
{
    // The id gets its own heap copy of the name, since callers pass string literals.
    VeriModuleId *id = new VeriModuleId(Strings::dup(name));
    VeriScope *scope = new VeriScope((VeriScope *)nullptr, id);
    // Links the id back to the scope that was built from it. Id and scope must point at each other
    // before the unit is constructed around them.
    id->SetScopeOfDeclaredItem(scope);
    // A package returns before any items are built, so the list of instantiated units has no
    // effect when the package flag is set.
    if (package) return new VeriPackage(id, nullptr, scope);
    Array *items = nullptr;
    // A unit that instantiates nothing is given a null item array, not an empty one.
    if (!instantiated.empty()) {
        items = new Array(2);
        for (const char *unit : instantiated) items->InsertLast(new TestInstantiation(unit));
    }
    return new VeriModule(id, nullptr, nullptr, items, scope);
}

VeriModule *MakePackage(const char *name) { return MakeUnit(name, {}, 1); }

// A uselib library entered in the table and made the present user library.
VeriUserLibrary *NewPresentLibrary(unsigned made_by_uselib = 1)
{
    // The flag is 1 for a library made by a uselib directive and 0 for the command-line kind. The
    // two differ in how they treat names that the work library can already supply.
    VeriUserLibrary *library = new VeriUserLibrary(made_by_uselib);
    // The library counts in LibraryCount() from here on, so tests that compare the count before
    // and after an operation take the first count after this call.
    veri_file::AddLibrary(library);
    VeriUserLibrary::SetPresent(library);
    return library;
}

// The table pointer may be null, which counts as no libraries.
unsigned LibraryCount() { return veri_file::GetLibraryTable() ? veri_file::GetLibraryTable()->Size() : 0; }

// Counts the messages that contain the text, not its occurrences: a message with the text twice
// adds one. A short text also matches every longer message around it, so callers add the path or
// unit name where it matters.
unsigned CountWith(const std::vector<std::string> &messages, const std::string &text)
{
    unsigned n = 0;
    for (const std::string &m : messages) n += m.find(text) != std::string::npos;
    return n;
}

// Gives the option added last, or null when the library has none. Libext extensions are kept in a
// list of their own, so adding one after a directory does not change the answer.
const VeriFileDirLibOption *LastOption(const VeriLibrary *library)
{
    const Array *options = library->GetUselibOptions();
    return options && options->Size() ? (const VeriFileDirLibOption *)options->GetLast() : nullptr;
}

class UserLibraryTest : public ::testing::Test {
protected:
    // The reset has to come first: the work library is fetched and made current in the reader
    // state that the test will then use.
    void SetUp() override
    {
        ResetReader();
        work = veri_file::GetLibrary("work", 1);
        veri_file::SetWorkLibrary(work);
    }
    // The runtime variables and the liblist are shared by the whole process, and tests set them
    // without putting them back. Clearing them here, even after a failed assertion, keeps one test
    // from changing the next.
    void TearDown() override
    {
        RuntimeVariables::SetInt("verilog_ignore_unnecessary_modules_in_v_files", 0);
        RuntimeVariables::SetInt("veri_do_not_overwrite_modules", 0);
        veri_file::ClearLiblist();
        ResetReader();
    }

    VeriLibrary *work = nullptr;
    MessageCollector collector;
};

// ---- Pending names ----

TEST_F(UserLibraryTest, AddedUnitsRegisterTheirInstantiations)
{
    // One row per combination of target library, skip variable and phase; registered says whether
    // the names instantiated by the added unit become pending in the user library.
    struct Case {
        const char *what;
        unsigned temporary;    // added to a temporary library (else the work library)
        unsigned skip_unwanted;  // verilog_ignore_unnecessary_modules_in_v_files
        unsigned phase;
        unsigned registered;
    };
    // The work library registers in both of its rows, whatever the phase. A temporary library
    // registers only with skipping on and phase 2 together: with skipping on but phase 1, as in
    // the last row, the count stays 0.
    const Case cases[] = {
        {"work library", 0, 0, 0, 1},
        {"work library while resolving", 0, 1, 1, 1},
        {"temporary library", 1, 0, 2, 0},
        {"temporary library, library file phase, skipping", 1, 1, 2, 1},
        {"temporary library, resolving phase, skipping", 1, 1, 1, 0},
    };
    for (const Case &c : cases) {
        VeriUserLibrary *user = NewPresentLibrary();
        user->AddUselibDir("nowhere");
        RuntimeVariables::SetInt("verilog_ignore_unnecessary_modules_in_v_files", c.skip_unwanted);
        veri_file::SetUserLibraryPhase(c.phase);
        VeriLibrary *target = work;
        if (c.temporary) {
            // Being the present user library is not enough to receive names from a temporary
            // library; the skip variable and the phase decide.
            target = new VeriTmpLibrary(work);
            veri_file::AddLibrary(target);
        }
        // "leaf" is instantiated twice and "other" once, so three items must give two pending
        // names.
        ASSERT_EQ(target->AddModule(MakeUnit("top", {"leaf", "leaf", "other"})), 1u) << c.what;
        EXPECT_EQ(user->IsPending("leaf"), c.registered) << c.what;
        EXPECT_EQ(user->PendingCount(), c.registered ? 2u : 0u) << c.what;
        veri_file::SetUserLibraryPhase(0);
        // The unit goes away with the temporary library, or through DeleteAllUnits() when it was
        // added to the work library, so that "top" can be added afresh in the next row.
        if (c.temporary) delete target;
        work->DeleteAllUnits();
        // The library is still the present one here; its destructor has to clear that pointer, as
        // the next check shows.
        delete user;
        EXPECT_EQ(VeriUserLibrary::GetPresent(), nullptr) << c.what;
    }
    // Without a present user library nothing registers.
    ASSERT_EQ(work->AddModule(MakeUnit("alone", {"leaf"})), 1u);
    // A unit added to a user library registers with that library, present or not.
    VeriUserLibrary *present = NewPresentLibrary();
    // Entered in the table but not made present, so that the two possible receivers of "deep" can
    // be told apart.
    VeriUserLibrary *other = new VeriUserLibrary(1);
    veri_file::AddLibrary(other);
    ASSERT_EQ(other->AddModule(MakeUnit("mid", {"deep"})), 1u);
    EXPECT_EQ(other->IsPending("deep"), 1u);
    EXPECT_EQ(present->IsPending("deep"), 0u);
}

TEST_F(UserLibraryTest, PendingNamesAreResolvedOnce)
{
    VeriUserLibrary *user = NewPresentLibrary();
    // The option matters even though its directory is not searched here: a uselib library without
    // options wants every unit, and the check below that "a" is no longer wanted would fail.
    user->AddUselibDir("nowhere");
    user->AddPendingUnit("a");
    user->AddPendingUnit("a");
    user->AddPendingUnit("b");
    EXPECT_EQ(user->PendingCount(), 2u);
    // Removal marks the name as resolved and keeps its entry. That is why "a" afterwards has an
    // entry without being pending, and why adding it again changes nothing.
    user->RemovePendingUnit("a");
    EXPECT_EQ(user->PendingCount(), 1u);
    EXPECT_EQ(user->IsUnitWanted("a"), 0u);
    // A resolved name never becomes pending again.
    user->AddPendingUnit("a");
    EXPECT_EQ(user->IsPending("a"), 0u);
    EXPECT_EQ(user->HasPendingEntry("a"), 1u);
    EXPECT_EQ(user->PendingCount(), 1u);
    // Asks the present user library, which is still the one holding "b".
    EXPECT_EQ(veri_file::IsUnitWantedByUserLibrary("b"), 1u);
    // A uselib library without options wants everything; without present library nothing is.
    VeriUserLibrary *empty = NewPresentLibrary();
    EXPECT_EQ(veri_file::IsUnitWantedByUserLibrary("anything"), 1u);
    // Deleting the present library leaves none present; the earlier one does not come back. So "b"
    // is no longer wanted although the first library still has it pending.
    delete empty;
    EXPECT_EQ(veri_file::IsUnitWantedByUserLibrary("b"), 0u);
}

// ---- Lookups and the work library ----

TEST_F(UserLibraryTest, LookupsResolveThroughTheWorkLibraryAndTheLiblist)
{
    // "a" will be found in the work library and "b" only through the liblist, while "c" exists
    // nowhere. That makes two the highest number that can be resolved.
    VeriLibrary *other = veri_file::GetLibrary("other", 1);
    veri_file::AddToLiblist("other");
    VeriModule *in_work = MakeUnit("a");
    VeriModule *in_other = MakeUnit("b");
    ASSERT_EQ(work->AddModule(in_work), 1u);
    ASSERT_EQ(other->AddModule(in_other), 1u);

    struct Case {
        unsigned made_by_uselib;
        unsigned skip_flag;
        unsigned resolved;  // by ResolveFromWorkLibrary
    };
    // Only a uselib library called with the skip flag set leaves the work library alone. The other
    // three combinations resolve "a" and "b" and leave "c" pending, so 3 - 2 = 1 name remains.
    const Case cases[] = {{1, 1, 0}, {1, 0, 2}, {0, 1, 2}, {0, 0, 2}};
    for (const Case &c : cases) {
        VeriUserLibrary *user = NewPresentLibrary(c.made_by_uselib);
        for (const char *name : {"a", "b", "c"}) user->AddPendingUnit(name);
        EXPECT_EQ(user->ResolveFromWorkLibrary(work, c.skip_flag), c.resolved)
            << c.made_by_uselib << " " << c.skip_flag;
        EXPECT_EQ(user->PendingCount(), 3u - c.resolved);
        // The units stay in their own libraries, so deleting the user library leaves them for the
        // next row.
        delete user;
    }

    // A lookup resolves first: the state of the reader is back afterwards.
    VeriUserLibrary *user = NewPresentLibrary();
    user->AddUselibDir("nowhere");
    for (const char *name : {"a", "b", "c"}) user->AddPendingUnit(name);
    veri_file::SetUserLibraryPhase(0);
    // The lookup starts a whole resolution. "a" counts as resolved because the work library has
    // it, but the unit is not moved, so this library has nothing to return.
    EXPECT_EQ(user->GetModule("a"), nullptr);  // resolved elsewhere, not taken
    // "c" was found nowhere and is still not pending: the end of a resolution drops the unresolved
    // names too.
    EXPECT_EQ(user->PendingCount(), 0u);
    EXPECT_EQ(user->HasPendingEntry("a"), 0u);  // the map is cleared after resolution
    EXPECT_EQ(veri_file::GetUserLibraryPhase(), 0u);
    EXPECT_EQ(veri_file::GetWorkLibrary(), work);
    EXPECT_EQ(VeriUserLibrary::GetPresent(), user);
    EXPECT_EQ(user->IsResolving(), 0u);
    // Neither the unresolved "c" nor the directory "nowhere" causes a message.
    EXPECT_EQ(collector.Messages().size(), 0u);
}

// A work library that watches the user library while it resolves.
class WatchingLibrary : public VeriLibrary {
public:
    explicit WatchingLibrary(const char *name) : VeriLibrary(name) {}
    // Records the reader state at the moment the resolution asks the work library for a unit, then
    // answers as a plain library would.
    VeriModule *GetModule(const char *name, unsigned case_sensitive, unsigned restore) override
    {
        // Nothing is recorded until a library is being watched. The limit of eight calls also
        // bounds the recursion: if the guard failed, the nested lookup below would start a
        // resolution that calls back into this method, and the test would fail instead of
        // overflowing the stack.
        if (watched && calls++ < 8) {
            phase = veri_file::GetUserLibraryPhase();
            resolving = watched->IsResolving();
            present = VeriUserLibrary::GetPresent();
            work = veri_file::GetWorkLibrary();
            // A lookup in the resolving library does not start another resolution.
            watched->GetModule(name, 1, 0);
        }
        return VeriLibrary::GetModule(name, case_sensitive, restore);
    }
    VeriUserLibrary *watched = nullptr;
    // The 9s are values the test does not expect, so its checks fail if the method was not
    // reached.
    unsigned calls = 0, phase = 9, resolving = 9;
    VeriLibrary *present = nullptr, *work = nullptr;
};

TEST_F(UserLibraryTest, ResolutionIsGuardedAgainstReentry)
{
    WatchingLibrary *watcher = new WatchingLibrary("watch");
    veri_file::AddLibrary(watcher);
    // The watcher takes the place of the work library, which is what makes the resolution call its
    // GetModule().
    veri_file::SetWorkLibrary(watcher);
    VeriUserLibrary *outer = NewPresentLibrary();
    VeriUserLibrary *user = NewPresentLibrary();
    user->AddUselibDir("nowhere");
    user->AddPendingUnit("x");
    // Another library is made present on purpose. The resolution then has to make its own library
    // present for the duration and bring this one back.
    VeriUserLibrary::SetPresent(outer);
    // Set only after the preparation, so the recorded calls come from the resolution below.
    watcher->watched = user;
    veri_file::SetUserLibraryPhase(0);
    user->ResolveUselibUnits();
    // Seen during the resolution: phase 1, the guard bit, this library as present user
    // and work library; all restored afterwards.
    EXPECT_GE(watcher->calls, 1u);
    EXPECT_EQ(watcher->phase, 1u);
    EXPECT_EQ(watcher->resolving, 1u);
    EXPECT_EQ(watcher->present, user);
    // The library being resolved stands in as work library, while the former one, the watcher, is
    // still the one searched for pending names.
    EXPECT_EQ(watcher->work, user);
    EXPECT_EQ(user->IsResolving(), 0u);
    EXPECT_EQ(veri_file::GetUserLibraryPhase(), 0u);
    EXPECT_EQ(VeriUserLibrary::GetPresent(), outer);
    EXPECT_EQ(veri_file::GetWorkLibrary(), watcher);
}

TEST_F(UserLibraryTest, ResolveUserLibrariesForgetsTheUserLibraries)
{
    // Built by hand, as NewPresentLibrary() would also make it the present library; here it is
    // only the command-line one.
    VeriUserLibrary *command_line = new VeriUserLibrary(0);
    veri_file::AddLibrary(command_line);
    VeriUserLibrary::SetCommandLine(command_line);
    VeriUserLibrary *user = NewPresentLibrary();
    user->AddUselibDir("nowhere");
    // Neither library is present to the exclusion of the other in what follows: both have "a"
    // pending, and this single unit settles it for both.
    ASSERT_EQ(work->AddModule(MakeUnit("a")), 1u);
    user->AddPendingUnit("a");
    command_line->AddPendingUnit("a");
    unsigned libraries = LibraryCount();
    veri_file::ResolveUserLibraries();
    EXPECT_EQ(user->PendingCount(), 0u);
    EXPECT_EQ(command_line->PendingCount(), 0u);
    EXPECT_EQ(VeriUserLibrary::GetPresent(), nullptr);
    EXPECT_EQ(VeriUserLibrary::GetCommandLine(), nullptr);
    // Both libraries stop being the present or command-line one but stay in the table, so their
    // pointers are still usable below.
    EXPECT_EQ(LibraryCount(), libraries);
    EXPECT_EQ(veri_file::GetCompilationUnitMode(), 0u);
    // Deleting a library that is the present or command-line one forgets it.
    VeriUserLibrary::SetPresent(user);
    VeriUserLibrary::SetCommandLine(command_line);
    delete user;
    delete command_line;
    EXPECT_EQ(VeriUserLibrary::GetPresent(), nullptr);
    EXPECT_EQ(VeriUserLibrary::GetCommandLine(), nullptr);
}

// ---- Taking units out of temporary libraries ----

TEST_F(UserLibraryTest, TakeUnitMovesTheUnitIntoTheUserLibrary)
{
    // answer is what TakeUnit() returns; taken says whether the unit changes libraries.
    struct Case {
        const char *what;
        unsigned made_by_uselib;
        unsigned work_has_it;
        unsigned answer;
        unsigned taken;
    };
    // A uselib library takes the unit even when the work library has one of that name. A
    // command-line library gives way to the work library: it answers 0 and leaves the unit where
    // it was.
    const Case cases[] = {
        {"uselib library", 1, 0, 1, 1},
        {"uselib library, W has it too", 1, 1, 1, 1},
        {"command-line library", 0, 0, 1, 1},
        {"command-line library, W has it", 0, 1, 0, 0},
    };
    for (const Case &c : cases) {
        VeriUserLibrary *user = NewPresentLibrary(c.made_by_uselib);
        user->AddUselibDir("nowhere");
        VeriLibrary *temporary = new VeriTmpLibrary(work);
        veri_file::AddLibrary(temporary);
        VeriModule *sub = MakeUnit("sub", {"leaf"});
        // The phase is 0, so adding to a temporary library registers nothing. "leaf" can become
        // pending only when the unit is taken.
        ASSERT_EQ(temporary->AddModule(sub), 1u);
        if (c.work_has_it) {
            // This namesake instantiates "x" instead of "leaf", so a pending "leaf" can only stem
            // from the unit taken out of the temporary library.
            ASSERT_EQ(work->AddModule(MakeUnit("sub", {"x"})), 1u);
        }
        user->AddPendingUnit("sub");
        // Drops whatever the preparation reported, because the messages are compared in full
        // below.
        collector.Take();
        EXPECT_EQ(user->TakeUnit("sub", temporary, work, 1), c.answer) << c.what;
        // Holds in every row: the name is settled either by taking the unit or by finding it in
        // the work library.
        EXPECT_EQ(user->IsPending("sub"), 0u) << c.what;
        if (c.taken) {
            EXPECT_EQ(sub->GetLibrary(), user) << c.what;
            // The attribute is put on a unit when it is taken; the end-to-end test looks for the
            // same mark.
            EXPECT_NE(sub->GetAttribute(" ydir"), nullptr) << c.what;
            EXPECT_EQ(temporary->GetModuleTable()->Size(), 0u) << c.what;
            // The unit taken registers what it instantiates with the user library.
            EXPECT_EQ(user->IsPending("leaf"), 1u) << c.what;
            std::vector<std::string> expected = {"C VERI-1489       Resolving module 'sub'"};
            EXPECT_EQ(collector.Take(), expected) << c.what;
        } else {
            EXPECT_EQ(sub->GetLibrary(), temporary) << c.what;
            EXPECT_EQ(collector.Take().size(), 0u) << c.what;
        }
        // Nothing of the name in T: nothing taken.
        EXPECT_EQ(user->TakeUnit("none", temporary, work, 1), 0u) << c.what;
        // In the row where nothing is taken, the unit is still in this library and goes with it.
        delete temporary;
        work->DeleteAllUnits();
        delete user;
    }
}

TEST_F(UserLibraryTest, TakeWantedUnitsTakesPackagesAndPendingUnits)
{
    VeriUserLibrary *user = NewPresentLibrary();
    user->AddUselibDir("nowhere");
    VeriLibrary *temporary = new VeriTmpLibrary(work);
    veri_file::AddLibrary(temporary);
    VeriModule *package = MakePackage("p");
    VeriModule *wanted = MakeUnit("wanted", {"later"});
    VeriModule *later = MakeUnit("later");
    VeriModule *unwanted = MakeUnit("unwanted");
    // Adding "wanted" does not make "later" pending, because the target is a temporary library and
    // skipping is off. The name turns up only once "wanted" has been taken.
    for (VeriModule *unit : {package, wanted, later, unwanted}) ASSERT_EQ(temporary->AddModule(unit), 1u);
    user->AddPendingUnit("wanted");
    // Fewer names than units: the pending names are walked, and a name that becomes
    // pending on the way (later, instantiated by wanted) is taken too.
    EXPECT_EQ(user->TakeWantedUnits(temporary, work, 1), 2u);
    EXPECT_EQ(package->GetLibrary(), user);
    EXPECT_EQ(wanted->GetLibrary(), user);
    EXPECT_EQ(later->GetLibrary(), user);
    EXPECT_EQ(unwanted->GetLibrary(), temporary);
    EXPECT_EQ(user->GetPackage("p"), package);
    EXPECT_EQ(user->PendingCount(), 0u);

    // More names than units: the units are walked.
    VeriModule *second = MakeUnit("second");
    ASSERT_EQ(temporary->AddModule(second), 1u);
    // Five names are pending against two units left in the temporary library, "unwanted" and
    // "second", so the walk goes the other way round.
    for (const char *name : {"second", "n1", "n2", "n3", "n4"}) user->AddPendingUnit(name);
    // Only "second" matches. The names without a unit stay pending for a later source to supply.
    EXPECT_EQ(user->TakeWantedUnits(temporary, work, 0), 1u);
    EXPECT_EQ(second->GetLibrary(), user);
    EXPECT_EQ(user->IsPending("n1"), 1u);

    // TakePackages alone leaves the other units.
    VeriModule *q = MakePackage("q");
    ASSERT_EQ(temporary->AddModule(q), 1u);
    // Unlike in TakeWantedUnits(), packages are counted in this answer.
    EXPECT_EQ(user->TakePackages(temporary), 1u);
    EXPECT_EQ(q->GetLibrary(), user);
    EXPECT_EQ(unwanted->GetLibrary(), temporary);
    delete temporary;  // deletes the unit left in it
}

// ---- lib= libraries ----

TEST_F(UserLibraryTest, LibOptionBorrowsUnitsThatStayInTheirLibrary)
{
    VeriLibrary *lib2 = veri_file::GetLibrary("lib2", 1);
    VeriModule *a = MakeUnit("a", {"deep"});
    VeriModule *p = MakePackage("p");
    // No user library is present yet, so "deep" is registered nowhere.
    ASSERT_EQ(lib2->AddModule(a), 1u);
    ASSERT_EQ(lib2->AddModule(p), 1u);
    VeriUserLibrary *user = NewPresentLibrary();
    user->AddUselibLib("lib2");
    EXPECT_EQ(user->HasUselibLib(), 1u);
    user->AddPendingUnit("a");
    user->AddPendingUnit("missing");
    collector.Take();
    // The lookup resolves first and then returns a unit that this library does not own. For a unit
    // merely found in the work library, without a lib= option, the same call gives null.
    EXPECT_EQ(user->GetModule("a"), a);
    EXPECT_EQ(a->GetLibrary(), lib2);
    EXPECT_STREQ(user->GetBorrowedLibraryName("a"), "lib2");
    // The package is found although its name was not added as pending.
    EXPECT_EQ(user->GetPackage("p"), p);
    EXPECT_EQ(p->GetLibrary(), lib2);
    EXPECT_EQ(user->GetModule("missing"), nullptr);
    // A borrowed unit is recorded only by the name of the library that holds it; the user
    // library's own table stays empty.
    EXPECT_EQ(user->GetModuleTable()->Size(), 0u);
    EXPECT_EQ(CountWith(collector.Take(), "C VERI-1489       Resolving module 'a'"), 1u);

    // The same name from another library: replaced with a warning, or kept.
    struct Case {
        unsigned do_not_overwrite;
        unsigned answer;
        const char *message;
        const char *recorded;
    };
    // The order of the rows matters. The first keeps the record at lib2, the second then replaces
    // it with lib3, and the lookup after the loop depends on that last state.
    const Case cases[] = {
        {1, 0, "W VERI-2171 design element 'a' is previously defined; ignoring this definition", "lib2"},
        {0, 1, "W VERI-1206 overwriting previous definition of module 'a'", "lib3"},
    };
    VeriLibrary *lib3 = veri_file::GetLibrary("lib3", 1);
    VeriModule *a3 = MakeUnit("a");
    ASSERT_EQ(lib3->AddModule(a3), 1u);
    for (const Case &c : cases) {
        RuntimeVariables::SetInt("veri_do_not_overwrite_modules", c.do_not_overwrite);
        EXPECT_EQ(user->AddModule(a3), c.answer) << c.message;
        EXPECT_EQ(collector.Take(), std::vector<std::string>{c.message});
        EXPECT_STREQ(user->GetBorrowedLibraryName("a"), c.recorded) << c.message;
        EXPECT_EQ(a3->GetLibrary(), lib3) << c.message;  // never deleted, never moved
    }
    // The lookup follows the record, which now names lib3, so it returns the other unit called
    // "a".
    EXPECT_EQ(user->GetModule("a"), a3);
    // A unit of no library cannot be borrowed; it is refused and deleted.
    EXPECT_EQ(user->AddModule(MakeUnit("loose")), 0u);
    EXPECT_EQ(user->GetBorrowedLibraryName("loose"), nullptr);
}

TEST_F(UserLibraryTest, LibWorkBorrowsFromTheWorkLibrary)
{
    VeriModule *a = MakeUnit("a");
    ASSERT_EQ(work->AddModule(a), 1u);
    VeriUserLibrary *user = NewPresentLibrary();
    // The work library can be named like any other in lib=. The unit is then borrowed and returned
    // by the lookup, not just struck off the pending names.
    user->AddUselibLib("work");
    user->AddPendingUnit("a");
    EXPECT_EQ(user->GetModule("a"), a);
    EXPECT_STREQ(user->GetBorrowedLibraryName("a"), "work");
}

TEST_F(UserLibraryTest, LibDoesNotMixWithOtherOptions)
{
    // The order of these values is tied to the string "DFLE" below, which is indexed by them. A
    // new operation needs its letter at the same position.
    enum Op { OP_DIR, OP_FILE, OP_LIB, OP_EXT };
    struct Case {
        std::vector<Op> ops;
        unsigned errors;
    };
    // An option is reported when it clashes with one given before it. For lib, dir, file the
    // second and the third each clash with the lib, which gives 2; two lib options do not clash.
    const Case cases[] = {
        {{OP_LIB, OP_FILE}, 1}, {{OP_LIB, OP_DIR}, 1},  {{OP_LIB, OP_EXT}, 1},
        {{OP_DIR, OP_LIB}, 1},  {{OP_FILE, OP_LIB}, 1}, {{OP_EXT, OP_LIB}, 1},
        {{OP_LIB, OP_LIB}, 0},  {{OP_DIR, OP_FILE, OP_EXT}, 0}, {{OP_LIB, OP_DIR, OP_FILE}, 2},
    };
    for (const Case &c : cases) {
        // A local object that is neither entered in the table nor made present; only its option
        // lists are looked at.
        VeriUserLibrary library(1);
        std::string row;
        for (Op op : c.ops) {
            // Builds a label for failure messages, such as "LF" for a lib followed by a file.
            row += "DFLE"[op];
            switch (op) {
            case OP_DIR: library.AddUselibDir("d"); break;
            case OP_FILE: library.AddUselibFile("f.v"); break;
            case OP_LIB: library.AddUselibLib("l"); break;
            case OP_EXT: library.AddUselibLibext(".v"); break;
            }
        }
        EXPECT_EQ(CountWith(collector.Take(),
                            "E VERI-1388 illegal use of `uselib directive : cannot mix lib with file|dir|libext"),
                  c.errors)
            << row;
        // Every option is kept in any case.
        unsigned options = library.GetUselibOptions() ? library.GetUselibOptions()->Size() : 0;
        // Extensions live apart from the other options, so the two sizes are added: dir, file and
        // ext give 2 + 1 = 3.
        unsigned extensions = library.GetLibexts() ? library.GetLibexts()->Size() : 0;
        EXPECT_EQ(options + extensions, c.ops.size()) << row;
    }
    // The error count is shared by the process and other tests expect it to be 0, so the errors
    // provoked here must not remain.
    MessagePrinter::ResetErrorCount();
}

// ---- Library files ----

TEST_F(UserLibraryTest, MissingLibraryFileIsReportedEveryTime)
{
    // The directory is created but the file is not, so opening it must fail.
    std::string missing = FreshTempDir("uselib_missing") + "/absent.v";
    VeriUserLibrary *user = NewPresentLibrary();
    user->AddUselibFile(missing.c_str());
    user->AddPendingUnit("x");
    unsigned libraries = LibraryCount();
    const std::string warning = "W VERI-1517 cannot open Verilog file '" + missing + "'";
    EXPECT_EQ(user->AnalyzeLibraryFile(LastOption(user), work), 0u);
    // The second call has to try the file again: a failed open is not remembered, and the warning
    // appears twice.
    EXPECT_EQ(user->AnalyzeLibraryFile(LastOption(user), work), 0u);
    EXPECT_EQ(collector.Take(), std::vector<std::string>({warning, warning}));
    // A temporary library made for the read must be gone again, even though the file could not be
    // opened.
    EXPECT_EQ(LibraryCount(), libraries);
    // A whole resolution reports it and resolves nothing.
    user->ResolveUselibUnits();
    EXPECT_EQ(collector.Take(), std::vector<std::string>{warning});
    EXPECT_EQ(MessagePrinter::ErrorCount(), 0u);
}

TEST_F(UserLibraryTest, LibraryFileWithErrorsResolvesNothing)
{
    std::string dir = FreshTempDir("uselib_file");
    struct Case {
        const char *file;
        const char *text;
        unsigned skip_unwanted;
        unsigned syntax_error;
    };
    // The bad text breaks the port list of "x", which is the wanted unit, so skipping unwanted
    // units does not hide the error. The good text has an unwanted "y" beside it.
    const Case cases[] = {
        {"bad.v", "module x(;\nendmodule\n", 0, 1},
        {"bad_skipping.v", "module x(;\nendmodule\n", 1, 1},
        {"good.v", "module x;\nendmodule\nmodule y; endmodule\n", 0, 0},
        {"good_skipping.v", "module x;\nendmodule\nmodule y; endmodule\n", 1, 0},
    };
    for (const Case &c : cases) {
        std::string path = dir + "/" + c.file;
        WriteFileAt(path, c.text);
        RuntimeVariables::SetInt("verilog_ignore_unnecessary_modules_in_v_files", c.skip_unwanted);
        VeriUserLibrary *user = NewPresentLibrary();
        user->AddUselibFile(path.c_str());
        user->AddPendingUnit("x");
        unsigned libraries = LibraryCount();
        // AnalyzeLibraryFile() is called directly here, so the test sets the phase itself. Without
        // phase 2 the scanner would not skip units and the skipping rows would test nothing of
        // their own.
        veri_file::SetUserLibraryPhase(2);
        // A clean file resolves x; a file with errors resolves nothing.
        EXPECT_EQ(user->AnalyzeLibraryFile(LastOption(user), work), c.syntax_error ? 0u : 1u) << c.file;
        veri_file::SetUserLibraryPhase(0);
        // After errors the name stays pending, so that another library file or directory can still
        // supply the unit.
        EXPECT_EQ(user->IsPending("x"), c.syntax_error ? 1u : 0u) << c.file;
        EXPECT_EQ(LibraryCount(), libraries) << c.file;
        std::vector<std::string> messages = collector.Take();
        EXPECT_EQ(CountWith(messages, "C VERI-1482 Analyzing Verilog file '" + path + "'"), 1u) << c.file;
        EXPECT_EQ(CountWith(messages, "ignored due to errors"), c.syntax_error) << c.file;
        MessagePrinter::ResetErrorCount();
        delete user;
    }
}

TEST_F(UserLibraryTest, ResolutionReadsLibraryFilesWithUnwantedUnitsSkipped)
{
    // The broken body of an unwanted unit is never parsed when unwanted units are skipped;
    // the broken body of a wanted one always is.
    std::string dir = FreshTempDir("uselib_skip");
    struct Case {
        const char *text;
        unsigned skip_unwanted;
        unsigned syntax_errors;
    };
    // The first two rows share a text and differ only in skipping: the broken "nope" goes
    // unnoticed when skipped and costs one error when parsed. The third breaks "want" itself.
    const Case cases[] = {
        {"module nope; wire (; endmodule\nmodule want; endmodule\n", 1, 0},
        {"module nope; wire (; endmodule\nmodule want; endmodule\n", 0, 1},
        {"module nope; endmodule\nmodule want; wire (; endmodule\n", 1, 1},
        // The file ends right after a keyword read while unwanted units are skipped.
        {"module want; endmodule\nmodule", 1, 0},
    };
    unsigned n = 0;
    for (const Case &c : cases) {
        // Each row gets a file of its own, lib0.v to lib3.v, so the message check cannot match the
        // file of another row.
        std::string path = dir + "/lib" + std::to_string(n++) + ".v";
        WriteFileAt(path, c.text);
        RuntimeVariables::SetInt("verilog_ignore_unnecessary_modules_in_v_files", c.skip_unwanted);
        VeriUserLibrary *user = NewPresentLibrary();
        user->AddUselibFile(path.c_str());
        user->AddPendingUnit("want");
        unsigned libraries = LibraryCount();
        collector.Take();
        // A whole resolution sets the phase itself, so unlike the direct call in the previous test
        // nothing has to be prepared.
        user->ResolveUselibUnits();
        std::vector<std::string> messages = collector.Take();
        EXPECT_EQ(CountWith(messages, "E VERI-1137 syntax error"), c.syntax_errors) << c.text << c.skip_unwanted;
        EXPECT_EQ(CountWith(messages, "Analyzing Verilog file '" + path + "'"), 1u) << c.text;
        // Also holds for the rows with errors, because a whole resolution ends by clearing the
        // pending names. A single file analysis would leave "want" pending.
        EXPECT_EQ(user->PendingCount(), 0u);
        EXPECT_EQ(veri_file::GetUserLibraryPhase(), 0u);
        EXPECT_EQ(LibraryCount(), libraries);
        MessagePrinter::ResetErrorCount();
        delete user;
    }
}

// ---- Library directories ----

TEST_F(UserLibraryTest, SearchDirectoryMatchesEntriesWithoutCase)
{
    std::string dir = FreshTempDir("uselib_dir");
    WriteFileAt(dir + "/Sub.V", "module sub; endmodule\n");
    WriteFileAt(dir + "/other.sv", "module other; endmodule\n");
    WriteFileAt(dir + "/notes.txt", "not verilog\n");
    // A directory whose name looks like a library file: the name "d" must not match it.
    ASSERT_EQ(system(("mkdir -p '" + dir + "/d.v'").c_str()), 0);

    struct Case {
        const char *ext;  // null: no libext= option
        const char *name;
        const char *entry;  // expected file, null when none
    };
    // Without libext= both .v and .sv files match but .txt does not. Given extensions replace
    // those defaults, so with .v alone "other" is not found in other.sv. Case is ignored in the
    // name and in the extension, and the path returned has the spelling found on disk.
    const Case cases[] = {
        {nullptr, "sub", "Sub.V"},   {nullptr, "SUB", "Sub.V"},   {nullptr, "other", "other.sv"},
        {nullptr, "notes", nullptr}, {nullptr, "d", nullptr},     {".v", "other", nullptr},
        {".txt", "notes", "notes.txt"}, {".SV", "Other", "other.sv"},
    };
    for (const Case &c : cases) {
        VeriUserLibrary library(1);
        // The trailing slash must not be doubled in the result, since the expected path has a
        // single one.
        library.AddUselibDir((dir + "/").c_str());
        if (c.ext) library.AddUselibLibext(c.ext);
        char *path = library.FindUnitFile(LastOption(&library)->GetName(), c.name);
        std::string expected = c.entry ? dir + "/" + c.entry : "";
        EXPECT_EQ(path ? std::string(path) : std::string(), expected) << c.name << " " << (c.ext ? c.ext : "-");
        // The path belongs to the caller. It is null in the rows without a match.
        Strings::free(path);
    }

    // The search analyses the files of pending names only, resolves what they define, and
    // leaves no temporary library behind.
    VeriUserLibrary *user = NewPresentLibrary();
    user->AddUselibDir(dir.c_str());
    for (const char *name : {"sub", "other", "d", "missing"}) user->AddPendingUnit(name);
    // Gives "missing" a definition in the work library but no file in the directory, so it can
    // only be settled from there.
    ASSERT_EQ(work->AddModule(MakeUnit("missing")), 1u);
    unsigned libraries = LibraryCount();
    collector.Take();
    // The answer is 1 although two files are analysed, so it must not be read as a number of
    // files.
    EXPECT_EQ(user->SearchDirectory(LastOption(user), work), 1u);
    EXPECT_EQ(LibraryCount(), libraries);
    std::vector<std::string> messages = collector.Take();
    EXPECT_EQ(CountWith(messages, "Analyzing Verilog file '" + dir + "/Sub.V'"), 1u);
    EXPECT_EQ(CountWith(messages, "Analyzing Verilog file '" + dir + "/other.sv'"), 1u);
    // The total of two shows that neither "d" nor "missing" led to a file being read.
    EXPECT_EQ(CountWith(messages, "Analyzing Verilog file"), 2u) << messages.size();
    EXPECT_EQ(user->IsPending("sub"), 0u);
    EXPECT_EQ(user->IsPending("missing"), 0u);  // W has it
    // An empty or missing directory answers 0 at once.
    VeriDirOption nowhere((dir + "/none").c_str());
    EXPECT_EQ(user->SearchDirectory(&nowhere, work), 0u);
    // A full resolution ends with no pending names and the reader state back.
    user->ResolveUselibUnits();
    // "d" has no source at all and is simply dropped at the end, without an error.
    EXPECT_EQ(user->PendingCount(), 0u);
    EXPECT_EQ(veri_file::GetWorkLibrary(), work);
    EXPECT_EQ(LibraryCount(), libraries);
    EXPECT_EQ(MessagePrinter::ErrorCount(), 0u);
}

TEST_F(UserLibraryTest, SearchDirectorySeesEntriesAddedSinceTheLastSearch)
{
    // Each search lists the directory again: a file (or the directory itself) that
    // appears after one search is analysed by the next, within the same resolution state.
    struct Case {
        const char *what;
        unsigned make_directory_first;  // the directory exists at the first search
    };
    // The rows cover two ways in which an earlier listing could go stale: a directory listed with
    // other contents, and one that did not exist.
    const Case cases[] = {
        {"file added to a listed directory", 1},
        {"directory made after a search found it missing", 0},
    };
    for (const Case &c : cases) {
        std::string dir = FreshTempDir("uselib_relist") + "/lib";
        if (c.make_directory_first) {
            ASSERT_EQ(system(("mkdir -p '" + dir + "'").c_str()), 0);
            // Makes the first listing non-empty without offering a match for the pending name.
            WriteFileAt(dir + "/early.v", "module early; endmodule\n");
        }
        VeriUserLibrary *user = NewPresentLibrary();
        user->AddUselibDir(dir.c_str());
        user->AddPendingUnit("late");
        collector.Take();
        EXPECT_EQ(user->SearchDirectory(LastOption(user), work), 0u) << c.what;
        EXPECT_EQ(CountWith(collector.Take(), "Analyzing Verilog file"), 0u) << c.what;
        // Makes the directory in the second row; in the first it exists already and -p lets the
        // command succeed.
        ASSERT_EQ(system(("mkdir -p '" + dir + "'").c_str()), 0);
        WriteFileAt(dir + "/late.v", "module late; endmodule\n");
        // Only the message is checked: what matters is that the new file was noticed and read.
        user->SearchDirectory(LastOption(user), work);
        EXPECT_EQ(CountWith(collector.Take(), "Analyzing Verilog file '" + dir + "/late.v'"), 1u) << c.what;
        MessagePrinter::ResetErrorCount();
        delete user;
    }
}

// ---- Collections ----

TEST_F(UserLibraryTest, CollectInstantiatedUnitsSkipsWhatTheLibraryDefines)
{
    VeriUserLibrary *user = NewPresentLibrary();
    // Of the three names only "b" may be collected: "a" is defined by the library itself and
    // "nested" is declared inside the unit.
    VeriModule *a = MakeUnit("a", {"b", "a", "nested"});
    // "nested" is a unit declared inside a.
    ASSERT_EQ(a->LocalScope()->Declare(new VeriModuleId(Strings::dup("nested"))), 1u);
    // With no lib= option the library takes ownership of a unit that had no library, whereas one
    // with lib= refuses such a unit.
    ASSERT_EQ(user->AddModule(a), 1u);
    // Names are compared as strings but visited libraries by address.
    Set names(STRING_HASH), visited(POINTER_HASH), defined(STRING_HASH);
    user->CollectInstantiatedUnits(&names, &visited, &defined);
    ASSERT_EQ(names.Size(), 1u);
    EXPECT_STREQ((const char *)names.GetAt(0), "b");
    EXPECT_NE(defined.Get("a"), nullptr);
    // A library visited already adds nothing.
    names.Reset();
    user->CollectInstantiatedUnits(&names, &visited, &defined);
    EXPECT_EQ(names.Size(), 0u);
    // The plain library adds every instantiated name.
    ASSERT_EQ(work->AddModule(MakeUnit("top", {"x", "y"})), 1u);
    // The visited set is shared with the calls above but does not contain the work library yet, so
    // its units are walked. Here no set of defined names is passed.
    work->CollectInstantiatedUnits(&names, &visited, nullptr);
    EXPECT_EQ(names.Size(), 2u);
    EXPECT_EQ(user->FindVhdlUnit("a", nullptr), nullptr);
}

// ---- Skipping unwanted units in library files ----

TEST_F(UserLibraryTest, UnwantedUnitsOfLibraryFilesBecomeOneToken)
{
    // tokens is the expected token sequence, skipped the names reported as passed over, and errors
    // the number of messages beyond the usual one. errors defaults to 0 so that most rows can
    // leave it out.
    struct Case {
        const char *what;
        unsigned skip_unwanted;
        unsigned phase;
        std::string text;
        std::string tokens;
        std::vector<std::string> skipped;
        unsigned errors = 0;
    };
    const std::string id = "<identifier>=";
    // In the nested row the depth goes 1, 2, 1, 0: the first endmodule closes only "inner", so
    // "wire w" is still skipped. A skipped unit gives one token, but one that is not closed gives
    // none, although its name is reported. Skipping applies to outermost units only, so a module
    // inside an interface is kept.
    const Case cases[] = {
        {"unwanted", 1, 2, "module nope; wire w; endmodule\nwire after;",
         "VERI_MODULE_IGNORED wire " + id + "after ;", {"nope"}},
        {"nested units counted", 1, 2, "module nope; module inner; endmodule wire w; endmodule wire after;",
         "VERI_MODULE_IGNORED wire " + id + "after ;", {"nope"}},
        {"macromodule", 1, 2, "macromodule nope; endmodule", "VERI_MODULE_IGNORED", {"nope"}},
        {"wanted", 1, 2, "module want; endmodule", "module " + id + "want ; endmodule", {}},
        {"lifetime kept", 1, 2, "module automatic want; endmodule",
         "module automatic " + id + "want ; endmodule", {}},
        {"lifetime skipped", 1, 2, "module static nope; endmodule x", "VERI_MODULE_IGNORED " + id + "x", {"nope"}},
        {"escaped wanted", 1, 2, "module \\want ; endmodule", "module " + id + "want ; endmodule", {}},
        {"escaped unwanted", 1, 2, "module \\nope ; endmodule", "VERI_MODULE_IGNORED", {"nope"}},
        {"no name", 1, 2, "module ; endmodule", "module ; endmodule", {}},
        {"unit not closed", 1, 2, "wire a; module nope; wire w;", "wire " + id + "a ;", {"nope"}, 1},
        {"variable off", 0, 2, "module nope; endmodule", "module " + id + "nope ; endmodule", {}},
        {"not reading a library file", 1, 1, "module nope; endmodule", "module " + id + "nope ; endmodule", {}},
        {"input ends after the keyword", 1, 2, "wire a; module", "wire " + id + "a ;", {}, 1},
        {"input ends after the lifetime", 1, 2, "wire a; macromodule automatic", "wire " + id + "a ;", {}, 1},
        {"input ends after a wanted name", 1, 2, "module want", "module " + id + "want", {}},
        {"inside a unit", 1, 2, "interface i; module nope; endmodule endinterface",
         "interface " + id + "i ; module " + id + "nope ; endmodule endinterface", {}},
    };
    for (const Case &c : cases) {
        ResetReader();
        VeriUserLibrary *user = NewPresentLibrary();
        // The file is not read. The option keeps the library from wanting everything, which would
        // turn off the skipping under test.
        user->AddUselibFile("lib.v");
        user->AddPendingUnit("want");
        RuntimeVariables::SetInt("verilog_ignore_unnecessary_modules_in_v_files", c.skip_unwanted);
        veri_file::SetUserLibraryPhase(c.phase);
        Set skipped(STRING_HASH);
        // The scanner reports into this local set, so it has to be detached again before the set
        // goes out of scope.
        veri_file::SetSkippedUnitNames(&skipped);
        LexResult result = LexText(c.text, 5);
        veri_file::SetSkippedUnitNames(nullptr);
        veri_file::SetUserLibraryPhase(0);
        EXPECT_EQ(result.Summary(), c.tokens) << c.what;
        std::vector<std::string> names;
        SetIterator iter;
        for (iter.First(&skipped); SetItem *item = iter.Item(); iter.Next()) {
            names.push_back((const char *)item->Key());
            // The reported names are heap strings left to the receiver of the set, so they are
            // freed once copied into the vector.
            Strings::free((const char *)item->Key());
        }
        // No row expects more than one name, so the order in which the set is walked does not
        // matter.
        EXPECT_EQ(names, c.skipped) << c.what;
        // Beyond the file's own "Analyzing" comment.
        EXPECT_EQ(result.messages.size(), 1u + c.errors) << c.what << "\n" << result.Messages();
        if (c.errors) {
            EXPECT_TRUE(result.HasMessage("E VERI-1138 unexpected EOF")) << result.Messages();
        }
    }
    // A wanted unit's keyword keeps its own start.
    ResetReader();
    VeriUserLibrary *user = NewPresentLibrary();
    user->AddUselibFile("lib.v");
    user->AddPendingUnit("want");
    RuntimeVariables::SetInt("verilog_ignore_unnecessary_modules_in_v_files", 1);
    veri_file::SetUserLibraryPhase(2);
    LexResult located = LexText("\n   module   want;", 5);
    veri_file::SetUserLibraryPhase(0);
    ASSERT_GE(located.tokens.size(), 2u);
    EXPECT_EQ(located.tokens[0].code, VERI_MODULE);
    EXPECT_EQ(located.tokens[0].first_line, 2);
    EXPECT_EQ(located.tokens[0].first_column, 4);
    // The phase is back to 0, so nothing is filtered even though the skip variable is still on.
    EXPECT_EQ(veri_file::SkipFilteredUnit(VERI_MODULE), 0u);
}

TEST_F(UserLibraryTest, SetsIntersect)
{
    Set a(STRING_HASH), b(STRING_HASH), empty(STRING_HASH);
    for (const char *name : {"x", "y", "z"}) a.Insert(name);
    b.Insert("q");
    EXPECT_EQ(veri_file::SetsIntersect(&a, &b), 0u);
    // "z" becomes the one shared name, and either order of the arguments must find it. An empty or
    // a null set shares nothing.
    b.Insert("z");
    EXPECT_EQ(veri_file::SetsIntersect(&a, &b), 1u);
    EXPECT_EQ(veri_file::SetsIntersect(&b, &a), 1u);
    EXPECT_EQ(veri_file::SetsIntersect(&a, &empty), 0u);
    EXPECT_EQ(veri_file::SetsIntersect(&a, nullptr), 0u);
}

// ---- End to end ----

// Needs the parser to build design units from source.
TEST_F(UserLibraryTest, UselibDirLibextResolvesAMissingUnit)
{
    std::string dir = FreshTempDir("uselib_e2e");
    ASSERT_EQ(system(("mkdir -p '" + dir + "/lib'").c_str()), 0);
    WriteFileAt(dir + "/lib/sub.v", "module sub; endmodule\n");
    // The directive sits in the source itself, so the user library is made by the analysis and not
    // by the test.
    WriteFileAt(dir + "/top.v", "`uselib dir=" + dir + "/lib libext=.v\nmodule top; sub u1(); sub u2(); endmodule\n");
    ASSERT_EQ(veri_file::Analyze((dir + "/top.v").c_str(), 1), 1u);
    // Fetched before the resolution, which clears the present library. The library itself stays
    // alive, so the pointer can be used for the lookup afterwards.
    VeriUserLibrary *user = VeriUserLibrary::GetPresent();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->IsPending("sub"), 1u);
    veri_file::ResolveUserLibraries();
    VeriModule *sub = user->GetModule("sub");
    ASSERT_NE(sub, nullptr);
    EXPECT_NE(sub->GetAttribute(" ydir"), nullptr);
    // The file was analysed once for both instantiations.
    EXPECT_EQ(CountWith(collector.Take(), "Analyzing Verilog file '" + dir + "/lib/sub.v'"), 1u);
}

}  // namespace
