#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SourceLineCapture.h"

namespace {

std::string LineOf(const SourceLineCapture &capture, unsigned number)
{
    const char *line = capture.Line(number);
    return line ? line : "<none>";
}

struct CaptureCase {
    const char *name;
    unsigned long longest;
    std::vector<std::string> chunks;
    std::vector<std::pair<unsigned, std::string>> lines;  // line number -> text after the last chunk
};

} // namespace

TEST(SourceLineCaptureTest, LinesOfTheLastChunk)
{
    const CaptureCase cases[] = {
        {"one chunk", 0, {"ab\tc\r\nde"}, {{0, "<none>"}, {1, "ab c "}, {2, "de"}, {3, "<none>"}}},
        {"open line carried", 0, {"ab\nde", "f\ngh"}, {{1, "<none>"}, {2, "def"}, {3, "gh"}, {4, "<none>"}}},
        {"line over three chunks", 0, {"a\tb", "cd", "e\n"}, {{1, "a bcde"}, {2, ""}, {3, "<none>"}}},
        {"chunk without newline", 0, {"x\n", "yz"}, {{1, "<none>"}, {2, "yz"}}},
        {"bound cuts the open line", 3, {"abcdef", "gh\nxy"}, {{1, "abc"}, {2, "xy"}}},
        {"bound over three chunks", 3, {"ab", "cd", "ef\nlonger"}, {{1, "abc"}, {2, "lon"}}},
        {"bound keeps short lines", 8, {"a\r", "\nb\tc\n"}, {{1, "a "}, {2, "b c"}, {3, ""}}},
        {"newline at the chunk's end", 0, {"p\n", "\nq\n"}, {{1, "<none>"}, {2, ""}, {3, "q"}, {4, ""}}},
    };
    for (const CaptureCase &c : cases) {
        SourceLineCapture capture(c.longest);
        for (const std::string &chunk : c.chunks) {
            // Lines asked for between chunks must not survive the next chunk.
            (void)capture.Line(1);
            capture.Capture(chunk.data(), chunk.size());
        }
        for (const auto &[number, text] : c.lines) EXPECT_EQ(LineOf(capture, number), text) << c.name << " line " << number;
        capture.Clear();
        EXPECT_EQ(LineOf(capture, 1), "<none>") << c.name;
    }
}

// However the text before it was cut into chunks, the lines of the last chunk read alike.
TEST(SourceLineCaptureTest, CutsOfTheInputReadAlike)
{
    const std::string text = "module m;\n\twire a;\r\n  assign a = 1'b0; // long line here\nendmodule";
    for (unsigned long longest : {0ul, 6ul}) {
        SourceLineCapture whole(longest);
        whole.Capture(text.data(), text.size());
        for (size_t cut = 1; cut < text.size(); cut++) {
            for (size_t second = cut + 1; second < text.size(); second++) {
                SourceLineCapture pieces(longest);
                pieces.Capture(text.data(), cut);
                pieces.Capture(text.data() + cut, second - cut);
                pieces.Capture(text.data() + second, text.size() - second);
                // The last chunk begins on the line of text[second].
                unsigned first = 1;
                for (size_t i = 0; i < second; i++) first += text[i] == '\n';
                for (unsigned line = first; line <= 4; line++)
                    ASSERT_EQ(LineOf(pieces, line), LineOf(whole, line))
                        << "cuts " << cut << "," << second << " bound " << longest << " line " << line;
                ASSERT_EQ(LineOf(pieces, first - 1), "<none>");
            }
        }
    }
}

// A line far longer than a chunk, read in many small chunks, is kept whole; the work of a
// chunk stays in proportion to the chunk (a copy of the whole line per chunk would take
// minutes here).
TEST(SourceLineCaptureTest, LongLineInManySmallChunks)
{
    const std::string piece = "input p, ";
    const unsigned pieces = 200000;
    for (unsigned long longest : {0ul, 16ul}) {
        SourceLineCapture capture(longest);
        capture.Capture("module m(\n", 10);
        for (unsigned i = 0; i < pieces; i++) capture.Capture(piece.data(), piece.size());
        capture.Capture("q);\nend", 8);
        std::string whole;
        for (unsigned i = 0; i < pieces; i++) whole += piece;
        whole += "q);";
        if (longest) whole.resize(longest);
        EXPECT_EQ(LineOf(capture, 2), whole) << "bound " << longest;
        EXPECT_EQ(LineOf(capture, 3), "end") << "bound " << longest;
        EXPECT_EQ(LineOf(capture, 1), "<none>") << "bound " << longest;
    }
}

// Chunks of many lines, longer than the counter's blocks of sixteen characters and than a
// tally of 255 of them: each line of the last chunk keeps its number, however the line ends
// fall against those blocks.
TEST(SourceLineCaptureTest, ManyLinesInLongChunks)
{
    const struct {
        const char *name;
        size_t line_length;  // characters before each line end
        size_t lines;
    } cases[] = {
        {"empty lines", 0, 9000},
        {"line ends on every sixteenth character", 15, 600},
        {"lines across blocks", 21, 500},
        {"one line end in a tally", 4500, 3},
    };
    for (const auto &c : cases) {
        std::string chunk;
        for (size_t line = 0; line < c.lines; line++) {
            chunk += std::string(c.line_length, (char)('a' + line % 26));
            chunk += '\n';
        }
        chunk += "tail";
        SourceLineCapture capture;
        capture.Capture("first\n", 6);
        capture.Capture("x\n", 2);  // line 2, then the chunk from line 3
        capture.Capture(chunk.data(), chunk.size());
        const unsigned first = 3;
        EXPECT_EQ(LineOf(capture, first - 1), "<none>") << c.name;
        for (size_t line = 0; line < c.lines; line += c.lines / 7 + 1)
            EXPECT_EQ(LineOf(capture, first + (unsigned)line), std::string(c.line_length, (char)('a' + line % 26)))
                << c.name << " line " << line;
        EXPECT_EQ(LineOf(capture, first + (unsigned)c.lines), "tail") << c.name;
        EXPECT_EQ(LineOf(capture, first + (unsigned)c.lines + 1), "<none>") << c.name;
        // The next chunk starts on the open line "tail".
        capture.Capture("end\nz", 5);
        EXPECT_EQ(LineOf(capture, first + (unsigned)c.lines), "tailend") << c.name;
        EXPECT_EQ(LineOf(capture, first + (unsigned)c.lines + 1), "z") << c.name;
    }
}
