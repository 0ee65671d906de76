// Host file streams: the input stream of the kernel's readers, the output file stream, the C
// file opener and the module list of the VHDL primitive-component callback.
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "hdlx2_utility.h"
#include "host_test.h"

namespace {

class StreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_test_reset();
        host_test_record_messages(true);
        dir_ = hdlx2_test::MakeTempDir("stream");
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override
    {
        hdlx2_lpm_verilog_names.reset();
        host_test_reset();
        hdlx2_test::RemoveTempDir(dir_);
    }
    std::string Write(const std::string &name, const std::string &bytes)
    {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string ReadAll(dravik_stream &stream, int32_t chunk)
    {
        std::string text;
        std::string buffer(static_cast<size_t>(chunk) + 1, '\0');
        while (!stream.eof() && !stream.fail()) {
            if (!stream.read(buffer.data(), chunk)) break;
            text.append(buffer.data(), static_cast<size_t>(stream.gcount()));
        }
        return text;
    }
    std::string dir_;
};

TEST_F(StreamTest, ReadsToTheEndAndTellsEndFailAndBad)
{
    const std::string path = Write("ten.v", "0123456789");
    std::unique_ptr<dravik_stream> stream(hdlx2_istream_new(path.c_str()));
    char buffer[4096] = {'x'};
    EXPECT_EQ(0, stream->gcount());
    EXPECT_TRUE(stream->read(buffer, 0));
    EXPECT_EQ(0, buffer[0]);
    EXPECT_EQ(0, stream->gcount());
    EXPECT_TRUE(stream->read(buffer, 4095));
    EXPECT_EQ(10, stream->gcount());
    EXPECT_EQ("0123456789", std::string(buffer, 10));
    EXPECT_TRUE(stream->eof());
    EXPECT_TRUE(stream->fail());  // a short read fails the underlying stream
    EXPECT_FALSE(stream->bad());
    EXPECT_FALSE(stream->read(nullptr, 4));

    // only from start to end: the inherited operations do nothing
    std::string line;
    stream->open(path.c_str());
    stream->seekg(0, 0);
    stream->close();
    EXPECT_FALSE(stream->getline(line));
    EXPECT_FALSE(stream->is_open());
    EXPECT_FALSE(stream->flag_query());
    EXPECT_TRUE(stream->eof());
}

TEST_F(StreamTest, MissingFilesAndDirectoriesFailButAreNotBad)
{
    for (const std::string &path : {dir_ + "/missing.v", dir_}) {
        std::unique_ptr<dravik_stream> stream(hdlx2_istream_new(path.c_str()));
        EXPECT_TRUE(stream->fail()) << path;
        EXPECT_FALSE(stream->bad()) << path;
        char buffer[8];
        EXPECT_TRUE(stream->read(buffer, 4)) << path;
        EXPECT_EQ(0, stream->gcount()) << path;
    }
}

TEST_F(StreamTest, SkipsAByteOrderMarkAsTheKernelStreamDoes)
{
    const struct {
        const char *name;
        std::string bytes;
    } rows[] = {
        {"bom.v", "\xEF\xBB\xBFmodule m; endmodule\n"},
        {"plain.v", "module m; endmodule\n"},
        {"short.v", "\xEF\xBB"},
        {"empty.v", ""},
        {"bom_only.v", "\xEF\xBB\xBF"},
    };
    for (const auto &row : rows) {
        const std::string path = Write(row.name, row.bytes);
        std::unique_ptr<dravik_stream> host(hdlx2_istream_new(path.c_str()));
        dravik_ifstream kernel(path.c_str());
        for (int32_t chunk : {1, 7, 8192}) {
            std::unique_ptr<dravik_stream> h(hdlx2_istream_new(path.c_str()));
            dravik_ifstream k(path.c_str());
            EXPECT_EQ(ReadAll(k, chunk), ReadAll(*h, chunk)) << row.name << " chunk " << chunk;
        }
        std::ostringstream copied;
        EXPECT_TRUE(host->copy_to_ostream(copied)) << row.name;
        std::ostringstream copied_by_kernel;
        kernel.copy_to_ostream(copied_by_kernel);
        EXPECT_EQ(copied_by_kernel.str(), copied.str()) << row.name;
    }
}

TEST_F(StreamTest, OutputStreamIgnoresASecondOpen)
{
    const std::string first = dir_ + "/first.txt";
    const std::string second = dir_ + "/second.txt";
    {
        std::mervel_ofstream out(first.c_str(), std::ios_base::out, 64);
        ASSERT_TRUE(out.is_open());
        out.open(second.c_str(), std::ios_base::out, 64);
        EXPECT_TRUE(out.good());
        out << "text";
    }
    std::ifstream in(first);
    std::string text;
    in >> text;
    EXPECT_EQ("text", text);
    EXPECT_FALSE(std::ifstream(second).is_open());

    std::mervel_ofstream failed((dir_ + "/no/such/dir.txt").c_str());
    EXPECT_FALSE(failed.is_open());
    EXPECT_TRUE(failed.fail());
    failed << "dropped";
}

TEST_F(StreamTest, FopenPostsTheErrorWithTheName)
{
    const std::string path = Write("ok.v", "x");
    std::FILE *file = hdlx2_fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, file);
    std::fclose(file);
    testing::internal::CaptureStderr();
    EXPECT_EQ(nullptr, hdlx2_fopen("", "rb"));
    EXPECT_EQ(nullptr, hdlx2_fopen(nullptr, "rb"));
    EXPECT_EQ(nullptr, hdlx2_fopen((dir_ + "/missing.v").c_str(), "rb"));
    const std::string err = testing::internal::GetCapturedStderr();
    const auto &posted = host_test_posted_messages();
    ASSERT_EQ(3u, posted.size());
    EXPECT_EQ(13225, posted[0].id);
    EXPECT_EQ(MSG_POST_TYPE_ERROR, posted[0].type);
    EXPECT_EQ("Can't open VHDL or Verilog HDL file \"\"", posted[0].text);
    EXPECT_EQ("Can't open VHDL or Verilog HDL file \"\"", posted[1].text);
    EXPECT_EQ("Can't open VHDL or Verilog HDL file \"" + dir_ + "/missing.v\"", posted[2].text);
    EXPECT_EQ("EHDLX2_CANT_OPEN_FILE", posted[2].name);
    EXPECT_NE(std::string::npos, err.find("ERROR: Can't open VHDL or Verilog HDL file \"\" (13225)\n"));
}

TEST_F(StreamTest, ModuleListAndPrimitiveComponents)
{
    EXPECT_FALSE(hdlx2_load_lpm_verilog_list(FIO_PATH(dir_ + "/lpm_verilog.txt")));
    EXPECT_EQ(nullptr, hdlx2_lpm_verilog_names);
    // without a list: a wysiwyg library or an lpm_type generic makes a primitive
    EXPECT_EQ(1, hdlx2_is_primitive_component("wysiwyg", "lpm_add_sub", nullptr, 0, nullptr));
    EXPECT_EQ(1, hdlx2_is_primitive_component("work", "lpm_add_sub", nullptr, 1, "LPM_ADD_SUB"));

    const std::string list = Write("lpm_verilog.txt", "# the modules\nlpm_add_sub\n\nlpm_mult");
    ASSERT_TRUE(hdlx2_load_lpm_verilog_list(FIO_PATH(list)));
    ASSERT_NE(nullptr, hdlx2_lpm_verilog_names);
    EXPECT_EQ((std::set<std::string>{"", "lpm_add_sub", "lpm_mult"}), *hdlx2_lpm_verilog_names);
    ASSERT_TRUE(hdlx2_load_lpm_verilog_list(FIO_PATH(Write("more.txt", "lpm_mult\nLPM_DIV\n"))));
    EXPECT_EQ(4u, hdlx2_lpm_verilog_names->size());

    const struct {
        const char *library;
        const char *component;
        int has_lpm_type;
        int expected;
    } rows[] = {
        {"work", "lpm_add_sub", 1, 0},        // listed: never a primitive
        {"wysiwyg_ext", "cell", 0, 1},        // the prefix suffices
        {"WYSIWYG", "cell", 0, 0},            // case-sensitive
        {nullptr, "cell", 1, 1},
        {nullptr, "cell", 0, 0},
        {"wysiwy", "cell", 0, 0},
    };
    for (const auto &row : rows)
        EXPECT_EQ(row.expected, hdlx2_is_primitive_component(row.library, row.component, nullptr, row.has_lpm_type, nullptr))
            << (row.library ? row.library : "-") << " " << row.component;
}

}  // namespace
