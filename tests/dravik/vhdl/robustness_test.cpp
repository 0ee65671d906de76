// Broken text does not break the parser: ten files of the VHDL corpus, each cut after every
// token, and each with one token deleted or doubled, are analysed. Under the sanitizers any
// leak, overflow or undefined behaviour on the way is a failure; without them the test still
// shows that every variant ends with an answer and that the whole files pass.
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Message.h"
#include "vhdl_file.h"
#include "test_text.h"
#include "vhdl_scan_helpers.h"

namespace {

const std::string kCorpus = std::string(HDLX2_SOURCE_DIR) + "/tests/tools/data/vhdl_corpus/";

struct CorpusFile {
    const char *name;
    int dialect;  // vhdl_file numbering: 0 VHDL-1993, 3 VHDL-2008, 4 VHDL-2019
    const char *prelude = nullptr;  // the file whose packages it uses, analysed before it
};

const CorpusFile kFiles[] = {
    {"93/01_package.vhd", 0},
    {"93/02_design.vhd", 0, "93/01_package.vhd"},
    {"93/03_sequential.vhd", 0, "93/01_package.vhd"},
    {"93/04_structure.vhd", 0},
    {"93/05_expressions.vhd", 0},
    {"08/01_generic_packages.vhd", 3},
    {"08/02_statements.vhd", 3, "08/01_generic_packages.vhd"},
    {"08/03_types.vhd", 3, "08/01_generic_packages.vhd"},
    {"hdlx2_only/2008_beyond_ghdl.vhd", 3},
    {"hdlx2_only/2019.vhd", 4},
};

void PrintTo(const CorpusFile &file, std::ostream *out) { *out << file.name; }

// The byte range of each token: lines and columns (from 1) turned into offsets.
struct Span {
    size_t begin, end;
};

std::vector<Span> TokenSpans(const std::string &text, int dialect)
{
    std::vector<size_t> line_starts{0};
    for (size_t i = 0; i < text.size(); i++)
        if (text[i] == '\n') line_starts.push_back(i + 1);
    std::vector<Span> spans;
    for (const ScannedToken &t : Scan(text, dialect).tokens) {
        if (t.first_line < 1 || (size_t)t.first_line > line_starts.size() || t.last_line < 1 ||
            (size_t)t.last_line > line_starts.size())
            continue;
        const size_t begin = line_starts[t.first_line - 1] + (size_t)(t.first_column - 1);
        const size_t end = line_starts[t.last_line - 1] + (size_t)t.last_column;
        if (begin < end && end <= text.size()) spans.push_back({begin, end});
    }
    return spans;
}

class VhdlRobustnessTest : public ::testing::TestWithParam<CorpusFile> {
protected:
    void SetUp() override { vhdl_file::Reset(); }
    void TearDown() override { vhdl_file::Reset(); }

    // Analyses one variant from a fresh reader, after the prelude's text when there is one;
    // answers what Analyze answered for the variant.
    unsigned Analyse(const std::string &text, int dialect, const std::string &prelude)
    {
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        if (!prelude.empty()) AnalyzeText("prelude.vhd", prelude, dialect);
        return AnalyzeText("variant.vhd", text, dialect);
    }
};

TEST_P(VhdlRobustnessTest, EveryCutDeletionAndDoublingParses)
{
    const CorpusFile &file = GetParam();
    const std::string text = hdlx2_test::ReadFile(kCorpus + file.name);
    ASSERT_FALSE(text.empty()) << file.name;
    const std::string prelude = file.prelude ? hdlx2_test::ReadFile(kCorpus + file.prelude) : "";
    ASSERT_TRUE(!file.prelude || !prelude.empty()) << file.prelude;
    EXPECT_EQ(Analyse(text, file.dialect, prelude), 1u) << MessageLines(RecordedMessages());
    const std::vector<Span> spans = TokenSpans(text, file.dialect);
    ASSERT_GT(spans.size(), 100u);
    unsigned refused = 0, variants = 0;
    for (size_t i = 0; i < spans.size(); i++) {
        const Span &s = spans[i];
        const std::string cut = text.substr(0, s.end);
        const std::string deleted = text.substr(0, s.begin) + text.substr(s.end);
        const std::string doubled = text.substr(0, s.end) + " " + text.substr(s.begin);
        for (const std::string *variant : {&cut, &deleted, &doubled}) {
            variants++;
            if (!Analyse(*variant, file.dialect, prelude)) refused++;
        }
    }
    // Most variants are refused; a few are still valid text (a cut after a whole unit, a doubled
    // ";" between declarations...).
    EXPECT_GT(refused, variants / 2);
    ResetMessagePrinterForTest();
}

INSTANTIATE_TEST_SUITE_P(Corpus, VhdlRobustnessTest, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<CorpusFile> &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c && *c != '.'; c++)
                                 name += (std::isalnum((unsigned char)*c) ? *c : '_');
                             return "f" + name;
                         });

} // namespace
