/*
 * Exercises the ownership tree of library set, libraries, cells and views: how names are kept
 * unique, how look-ups treat case, and who owns an object after add, remove, delete and copy. The
 * tests work on the one global set, which has to be empty when a test starts, since the first
 * expects "work" alone after one add. When a name is taken, the newcomer gets it and the earlier
 * holder is given a generated name.
 */
#include "Cell.h"
#include "Library.h"
#include "Map.h"
#include "Netlist.h"
#include "database_fixture.h"

namespace {

using LibsetTest = DatabaseTest;

// Returns the names in the table's own walk order, so the tests can check position as well as
// content. The cast is unchecked: the table's values have to be DesignObj pointers.
std::vector<std::string> Names(const Map *table)
{
    std::vector<std::string> names;
    MapIterator iter;
    for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) {
        names.push_back(static_cast<DesignObj *>(item->Value())->Name());
    }
    return names;
}

TEST_F(LibsetTest, ClashesRenameTheHolder)
{
    Libset *root = Libset::Global();
    EXPECT_STREQ("root", root->Name());
    EXPECT_EQ(root, Libset::Global());

    // The rows build on each other, because the set is not emptied between them. In row four the
    // holder of "work" stands second and becomes "l3", as "l1" and "l2" are taken, while the new
    // library goes last.
    struct {
        const char *adding;  // null: unnamed
        std::vector<std::string> expected;
    } rows[] = {
        {"work", {"work"}},
        {"work", {"l1", "work"}},
        {"l2", {"l1", "work", "l2"}},
        {"work", {"l1", "l3", "l2", "work"}},
        {nullptr, {"l1", "l3", "l2", "work", "l4"}},
    };
    Library *newest = nullptr;
    for (auto &row : rows) {
        newest = root->AddLibrary(new Library(row.adding, 0));
        EXPECT_EQ(row.expected, Names(root->GetLibraries())) << (row.adding ? row.adding : "unnamed");
        EXPECT_EQ(root, newest->Owner());
    }
    EXPECT_EQ(newest, root->GetLibrary("l4"));
    // With 0 as second argument the look-up ignores case, with 1 it does not; a null name finds
    // nothing.
    EXPECT_EQ(root->GetLibrary("work"), root->GetLibrary("WORK", 0));
    EXPECT_EQ(nullptr, root->GetLibrary("WORK", 1));
    EXPECT_EQ(nullptr, root->GetLibrary(nullptr));
}

TEST_F(LibsetTest, RenamingALibraryOntoATakenNameRenamesTheOther)
{
    Libset *root = Libset::Global();
    Library *a = root->AddLibrary(new Library("a", 0));
    Library *b = root->AddLibrary(new Library("b", 0));
    // SetName on an owned library settles the clash as AddLibrary does: a gives way and becomes
    // "l1", and both look-ups follow the new names.
    b->SetName("a");
    EXPECT_STREQ("a", b->Name());
    EXPECT_STREQ("l1", a->Name());
    EXPECT_EQ(b, root->GetLibrary("a"));
    EXPECT_EQ(a, root->GetLibrary("l1"));
    // Removal hands the library back alive and without an owner, so the test has to delete it
    // itself.
    root->RemoveLibrary(a);
    EXPECT_EQ(nullptr, a->Owner());
    EXPECT_EQ(nullptr, root->GetLibrary("l1"));
    a->SetName("free");
    EXPECT_STREQ("free", a->Name());
    delete a;
    delete b;  // an owned library leaves its library set
    EXPECT_EQ(0u, root->NumOfLibraries());
}

TEST_F(LibsetTest, UserOperatorsLibraryMakesWayForTheSystemOne)
{
    Libset *root = Libset::Global();
    Library *user = root->AddLibrary(new Library("Operators", Loc(1)));
    EXPECT_EQ(1u, user->IsUserDeclared());
    // The request does not settle for the user's library of that name: it creates its own, and the
    // user's becomes "l1".
    Library *system = Library::Operators();
    EXPECT_NE(user, system);
    EXPECT_STREQ("Operators", system->Name());
    EXPECT_STREQ("l1", user->Name());
    EXPECT_EQ(system, root->GetLibrary("Operators"));
    EXPECT_EQ(0u, system->IsUserDeclared());
    EXPECT_EQ(system, Library::Operators());

    Library *primitives = Library::Primitives();
    EXPECT_STREQ("Primitives", primitives->Name());
    EXPECT_EQ(0u, primitives->IsUserDeclared());
    // Deleting a system library makes the next request create a new one.
    delete system;
    // Compared with the look-up and not with the deleted pointer, whose address the allocator may
    // hand out again.
    Library *again = Library::Operators();
    EXPECT_EQ(again, root->GetLibrary("Operators"));
    EXPECT_EQ(0u, again->IsUserDeclared());
}

TEST_F(LibsetTest, CellsAndViews)
{
    Library *lib = Libset::Global()->AddLibrary(new Library("work", 0));
    Cell *cell = lib->AddCell(new Cell("top", 0));
    EXPECT_EQ(lib, cell->Owner());
    Netlist *first = cell->AddNetlist(new Netlist("rtl", 0));
    Netlist *second = cell->AddNetlist(new Netlist("rtl", 0));
    // The renamed view keeps its place.
    EXPECT_EQ(first, cell->GetFirstNetlist());
    EXPECT_STREQ("v1", first->Name());
    EXPECT_EQ(second, cell->GetNetlist("rtl"));
    EXPECT_EQ(cell, second->Owner());
    EXPECT_EQ((std::vector<std::string>{"v1", "rtl"}), Names(cell->GetNetlists()));

    // Unnamed cells take the next free generated name.
    lib->AddCell(new Cell("c2", 0));
    // "c2" is already taken, so the two unnamed cells get "c1" and "c3".
    Cell *unnamed = lib->AddCell(new Cell(nullptr, 0));
    EXPECT_STREQ("c1", unnamed->Name());
    Cell *unnamed2 = lib->AddCell(new Cell(nullptr, 0));
    EXPECT_STREQ("c3", unnamed2->Name());
    EXPECT_EQ(cell, lib->GetCell("TOP", 0));
    EXPECT_EQ(nullptr, lib->GetCell("TOP", 1));

    // Deleting a view leaves its cell; deleting a cell leaves its library.
    delete second;
    EXPECT_EQ(1u, cell->NumOfNetlists());
    delete cell;
    EXPECT_EQ(nullptr, lib->GetCell("top"));
}

TEST_F(LibsetTest, FindCellSearchesOtherLibrariesExactly)
{
    Libset *root = Libset::Global();
    Library *work = root->AddLibrary(new Library("work", 0));
    Library *other = root->AddLibrary(new Library("other", 0));
    Cell *mine = work->AddCell(new Cell("Mine", 0));
    Cell *theirs = other->AddCell(new Cell("theirs", 0));
    Cell *mixed = other->AddCell(new Cell("mine", 0));

    // Case is ignored in the library asked, but not in the others: "MINE" with 0 finds "Mine" in
    // work, while "THEIRS" with 0 misses "theirs" in other. An exact "mine" passes over "Mine" and
    // is found in other.
    struct {
        const char *name;
        unsigned exact_only;
        Cell *expected;
    } rows[] = {
        {"Mine", 1, mine}, {"theirs", 1, theirs}, {"mine", 1, mixed}, {"MINE", 1, nullptr},
        {"MINE", 0, mine}, {"THEIRS", 0, nullptr}, {nullptr, 0, nullptr},
    };
    for (auto &row : rows) {
        EXPECT_EQ(row.expected, work->FindCell(row.name, row.exact_only))
            << (row.name ? row.name : "null") << " exact " << row.exact_only;
    }
    // Without an owner there are no sibling libraries to search, so "theirs" is not found although
    // root holds it.
    Library *alone = new Library("alone", 0);
    EXPECT_EQ(nullptr, alone->FindCell("theirs", 1));
    delete alone;
}

TEST_F(LibsetTest, OwnershipViolationsAreChecked)
{
    Libset *root = Libset::Global();
    Library *lib = root->AddLibrary(new Library("work", 0));
    // One text for each misuse below, in order: adding a library that has an owner, and removing
    // it through a set that does not own it. Both leave root as the owner. Adding null returns
    // null and has no text here.
    expected_asserts = {"!library->Owner()", "library->Owner() == this"};
    EXPECT_EQ(lib, root->AddLibrary(lib));
    Libset other("other", 0);
    other.RemoveLibrary(lib);
    EXPECT_EQ(root, lib->Owner());
    EXPECT_EQ(nullptr, root->AddLibrary(nullptr));
}

TEST_F(LibsetTest, CopyHoldsCopiesInOrder)
{
    Libset *root = Libset::Global();
    Library *lib = root->AddLibrary(new Library("work", Loc(1)));
    lib->AddAtt(new Att("note", "x"));
    Cell *cell = lib->AddCell(new Cell("top", 0));
    cell->AddNetlist(new Netlist("rtl", 0));
    root->AddLibrary(new Library("second", 0));

    // The copy is deep, down to the views, and keeps names, order and attributes. It is a set
    // apart from the global one, and the caller deletes it.
    Libset *copy = root->Copy();
    EXPECT_EQ((std::vector<std::string>{"work", "second"}), Names(copy->GetLibraries()));
    Library *lib_copy = copy->GetLibrary("work");
    EXPECT_NE(lib, lib_copy);
    EXPECT_STREQ("x", lib_copy->GetAttValue("note"));
    Cell *cell_copy = lib_copy->GetCell("top");
    ASSERT_NE(nullptr, cell_copy);
    ASSERT_NE(nullptr, cell_copy->GetNetlist("rtl"));
    EXPECT_NE(cell->GetNetlist("rtl"), cell_copy->GetNetlist("rtl"));
    EXPECT_GT(copy->MemSize(), 0u);
    delete copy;
}

} // namespace
