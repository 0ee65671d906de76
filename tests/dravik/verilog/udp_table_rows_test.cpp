// The row transformations of primitive tables, each on tables of rows: the cleaning of x and
// edge codes, the removal of rows that keep the state, the merging of rows, the reduction by
// a cover, and the extraction of the clock edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Strings.h"
#include "VeriElab_Util.h"

namespace {

using Rows = std::vector<std::string>;

// Each row is duplicated, so the array owns strings of its own that the functions under test can
// rewrite or drop, and that Take releases at the end.
Array *Make(const Rows &rows)
{
    Array *made = new Array(4);
    for (const std::string &row : rows) made->InsertLast(Strings::dup(row.c_str()));
    return made;
}

// Copies the rows out and then deletes them, so the array must not be used afterwards. A null
// array, which ExtractClockTable returns for a level-sensitive table, gives an empty list.
Rows Take(Array *rows)
{
    Rows out;
    for (unsigned i = 0; rows && i < rows->Size(); i++) out.push_back(static_cast<const char *>(rows->At(i)));
    elab_udp::DeleteRows(rows);
    return out;
}

// An edge written as its two levels, as the parser stores it.
char Edge(char from, char to)
{
    // The code is 'A' plus five times the index of the first level plus the index of the second: 0
    // to 1 gives 'A' + 0 + 1 = 'B', b to b gives 'A' + 24 = 'Y'. Both levels must occur in this
    // string.
    const std::string levels = "01x?b";
    return static_cast<char>('A' + 5 * levels.find(from) + levels.find(to));
}

std::string WithEdge(std::string row, size_t at, char from, char to)
{
    row[at] = Edge(from, to);
    return row;
}

TEST(UdpTableRows, CleanRows)
{
    struct Case {
        const char *name;
        Rows in;
        Rows out;
    };
    // A level b comes out as ?. An edge that can only rise counts as rising, so b to 1 and 0 to ?
    // both become r, while ? to ? can go either way and becomes *.
    const Case cases[] = {
        {"x and z rows go", {"0x:1", "z1:0", "01:x", "b1:1"}, {"?1:1"}},
        {"rising edges", {WithEdge("?0:?:1", 0, '0', '1'), WithEdge("?0:?:1", 0, 'b', '1'), WithEdge("?0:?:1", 0, '0', '?'),
                          "p0:?:1"},
         {"r0:?:1", "r0:?:1", "r0:?:1", "r0:?:1"}},
        {"falling edges", {WithEdge("?0:?:1", 0, '1', '0'), WithEdge("?0:?:1", 0, '?', '0'), "n0:?:1"},
         {"f0:?:1", "f0:?:1", "f0:?:1"}},
        {"other edges any change", {WithEdge("?0:?:-", 0, '?', '?'), WithEdge("?0:?:-", 0, 'b', 'b')}, {"*0:?:-", "*0:?:-"}},
        {"edges from or to x go", {WithEdge("?0:?:1", 0, 'x', '1'), WithEdge("?0:?:1", 0, '0', 'x'), "r0:?:1"}, {"r0:?:1"}},
    };
    for (const Case &c : cases) {
        Array *rows = Make(c.in);
        elab_udp::CleanRows(rows);
        EXPECT_EQ(Take(rows), c.out) << c.name;
    }
}

TEST(UdpTableRows, MinimizeAndRemoveUnchanged)
{
    struct Case {
        const char *name;
        Rows in;
        unsigned ignore_outputs;
        Rows out;
    };
    // In the last case 10 and ?1 clash only in the second column; as ?1 also covers 11, 10 can
    // widen to 1?. The third AND row works alike: against the merged 0? it widens to ?0.
    const Case cases[] = {
        // The two-input AND: its 0-rows merge into two.
        {"one difference merges", {"00:0", "01:0", "10:0", "11:1"}, 0, {"0?:0", "?0:0", "11:1"}},
        {"outputs kept apart", {"10:0", "11:1"}, 0, {"10:0", "11:1"}},
        {"outputs ignored", {"10:?:0", "11:?:1"}, 1, {"1?:?:0"}},
        {"duplicate goes", {"1?:1", "1?:1"}, 0, {"1?:1"}},
        {"covered row goes", {"10:1", "1?:1"}, 0, {"1?:1"}},
        {"two differences stay", {"00:1", "11:1"}, 0, {"00:1", "11:1"}},
        {"general on both sides stay", {"0?:1", "?0:1"}, 0, {"0?:1", "?0:1"}},
        {"widened in the second pass", {"10:1", "?1:1"}, 0, {"1?:1", "?1:1"}},
    };
    for (const Case &c : cases) {
        Array *rows = Make(c.in);
        elab_udp::MinimizeRows(rows, c.ignore_outputs);
        EXPECT_EQ(Take(rows), c.out) << c.name;
    }
    // The second row goes for its - output, the third because state and output are both 1. 00:0:1
    // takes the state from 0 to 1 and stays.
    Array *rows = Make({"r0:?:0", "f?:?:-", "01:1:1", "00:0:1"});
    elab_udp::RemoveUnchangedRows(rows);
    EXPECT_EQ(Take(rows), (Rows{"r0:?:0", "00:0:1"}));
}

TEST(UdpTableRows, ReduceByCover)
{
    struct Case {
        const char *name;
        Rows rows;
        Rows cover;
        Rows out;
    };
    // Outputs play no part in the match: 11:?:1 goes under a cover row whose output is 0.
    const Case cases[] = {
        {"covered row goes", {"10:?:0", "11:?:1"}, {"1?:?:0"}, {}},
        {"one mismatch widens", {"0?:?:-"}, {"1?:?:0"}, {"??:?:-"}},
        {"two mismatches stay", {"00:?:-"}, {"11:?:0"}, {"00:?:-"}},
        {"general row stays", {"?1:?:1"}, {"11:?:0"}, {"?1:?:1"}},
    };
    for (const Case &c : cases) {
        Array *rows = Make(c.rows);
        Array *cover = Make(c.cover);
        elab_udp::ReduceByCover(rows, cover);
        elab_udp::DeleteRows(cover);
        EXPECT_EQ(Take(rows), c.out) << c.name;
    }
}

TEST(UdpTableRows, ExtractClockTable)
{
    struct Case {
        const char *name;
        Rows in;
        Rows clock;  // empty: level-sensitive
        Rows out;
    };
    // A clocking edge leaves ? in its column. Without a clock an edge becomes the level it ends
    // at, r giving 1, and * gives ?.
    const Case cases[] = {
        {"flip-flop", {"r0:?:0", "r1:?:1", "f?:?:-", "?*:?:-"}, {"r?:?:0"}, {"?0:?:0", "?1:?:1"}},
        {"falling edge", {"f0:?:0", "f1:?:1", "*1:1:1"}, {"f?:?:0"}, {"?0:?:0", "?1:?:1", "?1:1:1"}},
        {"no edges", {"10:?:0", "0?:?:-"}, {}, {"10:?:0", "0?:?:-"}},
        {"level in the clock column", {"r0:?:0", "10:?:1"}, {}, {"10:?:0", "10:?:1"}},
        {"edges that keep the state do not clock", {"r?:?:-", "1*:?:1"}, {}, {"1?:?:-", "1?:?:1"}},
    };
    for (const Case &c : cases) {
        Array *rows = Make(c.in);
        Array *clock = elab_udp::ExtractClockTable(rows, nullptr);
        EXPECT_EQ(Take(clock), c.clock) << c.name;
        EXPECT_EQ(Take(rows), c.out) << c.name;
    }
    // Edges in two columns: level-sensitive, and refused at the node (none here).
    Array *rows = Make({"r0:?:0", "?r:?:1"});
    EXPECT_EQ(elab_udp::ExtractClockTable(rows, nullptr), nullptr);
    EXPECT_EQ(Take(rows), (Rows{"10:?:0", "?1:?:1"}));
}

} // namespace
