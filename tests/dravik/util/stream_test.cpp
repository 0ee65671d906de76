#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "dravik_stream.h"

namespace {

const std::string BOM = "\xEF\xBB\xBF";

// A temporary directory for the files of one test.
class StreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("stream_test");
        ASSERT_FALSE(_dir.empty());
    }
    void TearDown() override
    {
        EXPECT_TRUE(hdlx2_test::RemoveTempDir(_dir));
    }

    std::string Write(const std::string &name, const std::string &content) const
    {
        std::string path = _dir + "/" + name;
        std::ofstream out(path, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return path;
    }

    std::string _dir;
};

// Everything the stream delivers through read from here on.
std::string ReadAll(dravik_stream &s)
{
    std::string all;
    char buffer[7];
    while (!s.eof() && !s.fail()) {
        if (!s.read(buffer, sizeof buffer)) break;
        all.append(buffer, static_cast<size_t>(s.gcount()));
    }
    return all;
}

// An in-memory stream that overrides only the reading operations, as the integration
// layer's streams do. With stall set it turns failed without ever reaching its end.
class MemoryStream : public dravik_stream {
public:
    explicit MemoryStream(std::string text, bool stall = false) : _text(std::move(text)), _stall(stall) {}
    bool read(char *buffer, int32_t count) override
    {
        if (_stall) {
            _fail = true;
            _gcount = 0;
            return true;
        }
        size_t n = std::min(static_cast<size_t>(count), _text.size() - _pos);
        _text.copy(buffer, n, _pos);
        _pos += n;
        _gcount = static_cast<int64_t>(n);
        if (_pos == _text.size()) _eof = true;
        return true;
    }
    int64_t gcount() override { return _gcount; }
    bool eof() override { return _eof; }
    bool fail() override { return _fail; }
    bool bad() override { return false; }

private:
    std::string _text;
    size_t _pos = 0;
    int64_t _gcount = 0;
    bool _eof = false;
    bool _fail = false;
    bool _stall;
};

// ---- dravik_ifstream: opening ----

TEST_F(StreamTest, OpenSkipsOneByteOrderMark)
{
    struct Case {
        const char *name;
        std::string content;
        std::string delivered;
    } cases[] = {
        {"mark", BOM + "module m;", "module m;"},
        {"plain", "module m;", "module m;"},
        {"only_mark", BOM, ""},
        {"two_marks", BOM + BOM + "x", BOM + "x"},
        {"partial_mark", "\xEF\xBBx", "\xEF\xBBx"},
        {"short", "\xEF\xBB", "\xEF\xBB"},
        {"one_byte", "a", "a"},
        {"empty", "", ""},
        {"mark_later", "a" + BOM, "a" + BOM},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dravik_ifstream s(Write(c.name, c.content).c_str());
        EXPECT_TRUE(s.is_open());
        EXPECT_FALSE(s.fail());
        EXPECT_FALSE(s.eof());
        EXPECT_FALSE(s.bad());
        EXPECT_EQ(ReadAll(s), c.delivered);
        EXPECT_TRUE(s.eof());
        EXPECT_FALSE(s.bad());
    }
}

TEST_F(StreamTest, MissingFileFailsForGood)
{
    std::string existing = Write("there.v", "abc");
    dravik_ifstream s((_dir + "/missing.v").c_str());
    EXPECT_TRUE(s.fail());
    EXPECT_TRUE(s.eof());
    EXPECT_TRUE(s.bad());
    EXPECT_FALSE(s.is_open());
    char buffer[8] = "xyz";
    EXPECT_FALSE(s.read(buffer, 4));
    EXPECT_EQ(s.gcount(), 0);
    std::string line = "kept";
    EXPECT_FALSE(s.getline(line));
    std::ostringstream out;
    EXPECT_FALSE(s.copy_to_ostream(out));
    s.seekg(0, 0);
    s.clear();
    EXPECT_TRUE(s.fail());

    // A later open does nothing.
    s.open(existing.c_str());
    EXPECT_FALSE(s.is_open());
    EXPECT_TRUE(s.fail());
    EXPECT_FALSE(s.read(buffer, 4));

    // A directory cannot be read as a file either.
    dravik_ifstream d(_dir.c_str());
    EXPECT_TRUE(d.fail());
    EXPECT_FALSE(d.read(buffer, 4));
}

TEST_F(StreamTest, StreamWithoutPathWaitsForOpen)
{
    dravik_ifstream s(nullptr);
    EXPECT_TRUE(s.fail());
    EXPECT_FALSE(s.is_open());
    s.open(nullptr);
    EXPECT_TRUE(s.fail());
    s.open(Write("late.v", BOM + "late").c_str());
    EXPECT_TRUE(s.is_open());
    EXPECT_FALSE(s.fail());
    EXPECT_EQ(ReadAll(s), "late");
    s.close();
    EXPECT_FALSE(s.is_open());
}

// ---- dravik_ifstream: reading ----

TEST_F(StreamTest, ReadDeliversBlocksAndEndOfFile)
{
    dravik_ifstream s(Write("digits", "0123456789").c_str());
    struct Step {
        int32_t count;
        std::string bytes;
        bool eof, fail;
    } steps[] = {
        {4, "0123", false, false},
        {0, "", false, false},
        {-3, "", false, false},
        {4, "4567", false, false},
        {4, "89", true, true},   // past the end: still answers true
        {4, "", true, true},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.bytes + " after " + std::to_string(step.count));
        char buffer[8] = "#######";
        EXPECT_TRUE(s.read(buffer, step.count));
        EXPECT_EQ(s.gcount(), static_cast<int64_t>(step.bytes.size()));
        EXPECT_EQ(std::string(buffer, step.bytes.size()), step.bytes);
        if (step.count > 0 && step.bytes.empty()) {
            EXPECT_EQ(buffer[0], '\0');
        }
        EXPECT_EQ(s.eof(), step.eof);
        EXPECT_EQ(s.fail(), step.fail);
        EXPECT_FALSE(s.bad());
    }
    EXPECT_FALSE(s.read(nullptr, 4));

    // Clearing the state and seeking back reads the file again.
    s.clear();
    EXPECT_FALSE(s.fail());
    s.seekg(0, 0);
    EXPECT_EQ(ReadAll(s), "0123456789");
}

TEST_F(StreamTest, SeekByOrigin)
{
    std::string path = Write("digits", BOM + "0123456789");
    struct Case {
        int32_t offset;
        int origin;
        char next;
    } cases[] = {
        {0, 0, '\xEF'}, // from the beginning: the mark is part of the file
        {5, 0, '2'},
        {2, 1, '4'},    // from the current position (after "01")
        {-2, 1, '0'},
        {-2, 2, '8'},   // from the end
        {5, 3, '2'},    // unknown origins leave the position alone
        {5, -1, '2'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + " from " + std::to_string(c.origin));
        dravik_ifstream s(path.c_str());
        char buffer[2];
        ASSERT_TRUE(s.read(buffer, 2));
        s.seekg(c.offset, c.origin);
        ASSERT_TRUE(s.read(buffer, 1));
        ASSERT_EQ(s.gcount(), 1);
        EXPECT_EQ(buffer[0], c.next);
    }
}

TEST_F(StreamTest, GetlineReturnsTheLastUnterminatedLine)
{
    struct Case {
        const char *name;
        std::string content;
        std::vector<std::string> lines;
    } cases[] = {
        {"unterminated", "a\nbb\n\nlast", {"a", "bb", "", "last"}},
        {"terminated", "a\nb\n", {"a", "b"}},
        {"mark", BOM + "first\nsecond", {"first", "second"}},
        {"crlf", "x\r\ny", {"x\r", "y"}},
        {"empty", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dravik_ifstream s(Write(c.name, c.content).c_str());
        std::vector<std::string> lines;
        std::string line;
        while (s.getline(line)) lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
        EXPECT_FALSE(s.getline(line));
        EXPECT_TRUE(s.fail());
    }
}

// ---- Copying ----

TEST_F(StreamTest, CopyGoesInChunksAndStopsEachAtAZeroByte)
{
    std::string big;
    for (int i = 0; i < 10000; ++i) big += static_cast<char>('a' + i % 26);
    std::string zero_in_first = big.substr(0, 5000);
    zero_in_first[100] = '\0';

    struct Case {
        const char *name;
        std::string content;
        std::string copied;
    } cases[] = {
        {"big", big, big},
        {"mark", BOM + "abc", "abc"},
        {"zero", zero_in_first, zero_in_first.substr(0, 100) + zero_in_first.substr(4095)},
        {"empty", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Write(c.name, c.content);
        {
            dravik_ifstream s(path.c_str());
            std::ostringstream out;
            EXPECT_TRUE(s.copy_to_ostream(out));
            EXPECT_EQ(out.str(), c.copied);
            EXPECT_TRUE(s.eof());
        }
        {
            dravik_ifstream s(path.c_str());
            auto *text = new std::ostringstream;
            dravik_ostream target(text);
            EXPECT_TRUE(s.copy_to_stream(target));
            EXPECT_EQ(text->str(), c.copied);
        }
    }
}

TEST_F(StreamTest, CopyAtTheEndWritesNothing)
{
    dravik_ifstream s(Write("f", "abc").c_str());
    std::string line;
    ASSERT_TRUE(s.getline(line));   // the unterminated last line sets end of file only
    ASSERT_TRUE(s.eof());
    std::ostringstream out;
    out << "before";
    EXPECT_TRUE(s.copy_to_ostream(out));
    auto *text = new std::ostringstream;
    dravik_ostream target(text);
    EXPECT_TRUE(s.copy_to_stream(target));
    EXPECT_EQ(out.str(), "before");
    EXPECT_EQ(text->str(), "");

    // Read past the end the stream has failed: nothing to copy, and it says so.
    char buffer[8];
    ASSERT_TRUE(s.read(buffer, 8));
    EXPECT_FALSE(s.copy_to_ostream(out));
    EXPECT_EQ(out.str(), "before");
}

TEST(StreamCopy, StreamsThatOnlyReadUseTheBaseOperations)
{
    std::string text(9000, 'q');
    MemoryStream source(text);
    std::ostringstream out;
    EXPECT_TRUE(source.copy_to_ostream(out));
    EXPECT_EQ(out.str(), text);

    MemoryStream other("x");
    other.open("/nonexistent");
    other.close();
    other.clear();
    other.seekg(0, 0);
    EXPECT_FALSE(other.is_open());
    std::string line = "kept";
    EXPECT_FALSE(other.getline(line));
    EXPECT_EQ(line, "kept");
    EXPECT_EQ(&(other << "ignored"), &other);
    EXPECT_FALSE(other.flag_query());
    EXPECT_EQ(ReadAll(other), "x");

    // A source that fails short of its end ends the copy instead of spinning.
    MemoryStream stalled("never", true);
    std::ostringstream none;
    EXPECT_FALSE(stalled.copy_to_ostream(none));
    EXPECT_EQ(none.str(), "");
}

// ---- dravik_ostream ----

TEST(StreamOutput, WritesTextIntoItsStream)
{
    auto *text = new std::ostringstream;
    dravik_ostream out(text);
    EXPECT_TRUE(out.is_open());
    out << "module" << " " << nullptr << "m;";
    EXPECT_EQ(text->str(), "module m;");
    EXPECT_FALSE(out.fail());
    EXPECT_FALSE(out.eof());
    char buffer[4] = "abc";
    EXPECT_FALSE(out.read(buffer, 3));
    EXPECT_EQ(out.gcount(), 0);
    std::string line;
    EXPECT_FALSE(out.getline(line));
    out.open("/nonexistent");
    out.seekg(0, 0);
    out.close();
    EXPECT_TRUE(out.is_open());

    text->setstate(std::ios::badbit);
    EXPECT_TRUE(out.bad());
    EXPECT_TRUE(out.fail());
    out.clear();
    EXPECT_FALSE(out.bad());
    EXPECT_FALSE(out.flag_query());
}

TEST(StreamOutput, WithoutAStreamEverythingIsOff)
{
    dravik_ostream out(nullptr);
    EXPECT_FALSE(out.is_open());
    EXPECT_TRUE(out.eof());
    EXPECT_TRUE(out.fail());
    EXPECT_TRUE(out.bad());
    out.clear();
    EXPECT_TRUE(out.fail());
    EXPECT_EQ(&(out << "x"), &out);
    std::ostringstream copy;
    EXPECT_FALSE(out.copy_to_ostream(copy));
}

// ---- Opening through a factory ----

MemoryStream *made = nullptr;
dravik_stream *Factory(const char *path)
{
    made = new MemoryStream(std::string("from factory: ") + path);
    return made;
}
dravik_stream *Declining(const char *) { return nullptr; }

TEST_F(StreamTest, OpenStreamAsksTheFactoryFirst)
{
    std::string path = Write("f.v", BOM + "own");
    struct Case {
        const char *name;
        dravik_stream_factory factory;
        std::string delivered;
    } cases[] = {
        {"factory", Factory, "from factory: " + path},
        {"declining", Declining, "own"},
        {"none", nullptr, "own"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        made = nullptr;
        dravik_stream *s = dravik_open_stream(c.factory, path.c_str());
        ASSERT_NE(s, nullptr);
        if (c.factory == Factory) {
            EXPECT_EQ(s, made);
        }
        EXPECT_FALSE(s->fail());
        EXPECT_EQ(ReadAll(*s), c.delivered);
        delete s;
    }
    dravik_stream *missing = dravik_open_stream(nullptr, (_dir + "/none.v").c_str());
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->fail());
    delete missing;
    EXPECT_EQ(dravik_open_stream(Factory, nullptr), nullptr);
}

} // namespace
