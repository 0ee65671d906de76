#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SourceLineCapture.h"

namespace {

std::string Str(const char *s) { return s ? s : "<null>"; }

// The lines a syntax error shows: the last chunk's, led by the unfinished line of the chunk
// before, with tabs and carriage returns as blanks and at most the longest kept length.
TEST(SourceLineCaptureTest, LinesOfTheLastChunk)
{
    struct Case {
        const char *what;
        std::vector<std::string> chunks;
        unsigned long longest;
        unsigned line;
        const char *expected;  // "<null>" when the last chunk does not hold the line
    };
    const Case cases[] = {
        {"first line", {"a b\ncd\n"}, 0, 1, "a b"},
        {"second line", {"a b\ncd\n"}, 0, 2, "cd"},
        {"empty line after the last end", {"a b\ncd\n"}, 0, 3, ""},
        {"beyond the chunk", {"a b\ncd\n"}, 0, 4, "<null>"},
        {"line 0", {"x\n"}, 0, 0, "<null>"},
        {"tabs and carriage returns", {"\tx\r\n"}, 0, 1, " x "},
        {"a line over two chunks", {"one\ntw", "o\nthree"}, 0, 2, "two"},
        {"the next line of the second chunk", {"one\ntw", "o\nthree"}, 0, 3, "three"},
        {"a line of the chunk before", {"one\ntw", "o\nthree"}, 0, 1, "<null>"},
        {"a line over three chunks", {"x\nab", "cd", "ef\ny"}, 0, 2, "abcdef"},
        {"numbers go on over chunks", {"1\n2\n", "3\n4\n", "5"}, 0, 5, "5"},
        {"kept length", {"abcdefgh\n"}, 4, 1, "abcd"},
        {"kept length over chunks", {"x\nab", "cdefgh\n"}, 4, 2, "abcd"},
        {"kept length of an open line", {"x\nabcdefgh", "ij\nz"}, 4, 2, "abcd"},
        {"the line after a cut one", {"x\nabcdefgh", "ij\nz"}, 4, 3, "z"},
        {"a chunk ending in a line end", {"a\n", "b\n"}, 0, 2, "b"},
        {"a NUL ends the line", {std::string("ab\0cd\n", 6)}, 0, 1, "ab"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SourceLineCapture capture(c.longest);
        for (const std::string &chunk : c.chunks) capture.Capture(chunk.data(), chunk.size());
        EXPECT_EQ(Str(capture.Line(c.line)), c.expected);
    }
}

// Clear forgets the lines; the next chunk starts at line 1 again.
TEST(SourceLineCaptureTest, ClearStartsAgain)
{
    SourceLineCapture capture;
    capture.Capture("a\nb\nc", 5);
    EXPECT_EQ(Str(capture.Line(3)), "c");
    capture.Clear();
    EXPECT_EQ(Str(capture.Line(1)), "<null>");
    capture.Capture("d\ne", 3);
    EXPECT_EQ(Str(capture.Line(1)), "d");
    EXPECT_EQ(Str(capture.Line(2)), "e");
}

} // namespace
