// Whole files through the reader into trees: the standard cell models that the yosys
// package installs give every unit their text declares without an error, and damaged copies
// of the project's designs (cut short, a token deleted or doubled at positions a fixed seed
// picks) are analysed to their end without a sanitizer report or leak.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Map.h"
#include "Message.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriVisitor.h"
#include "lex_helpers.h"
#include "veri_file.h"

namespace {

// A path that does not exist makes stat fail and answers false, as does a directory.
bool IsFile(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty text rather
// than an error, so the caller has to test for that.
std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class NodeCounter : public VeriVisitor {
public:
    unsigned long nodes = 0;
    void VisitTreeNode(VeriTreeNode &) override { nodes++; }
};

class TreeCorpus : public ::testing::Test {
protected:
    // The reader keeps its libraries between calls, so it is reset before each test and again
    // afterwards, leaving nothing for the next one.
    void SetUp() override { ResetReader(); }
    void TearDown() override { ResetReader(); }
};

TEST_F(TreeCorpus, YosysModelsGiveTheirUnits)
{
    const std::string root = "/usr/share/yosys";
    struct Model {
        const char *file;
        unsigned units;
    };
    // The counts belong to the installed model files: a release of the package that adds or drops
    // a module needs new numbers here.
    const Model models[] = {{"simlib.v", 88}, {"simcells.v", 148}};
    if (!IsFile(root + "/simlib.v")) GTEST_SKIP() << "the yosys package is not installed";
    for (const Model &model : models) {
        SCOPED_TRACE(model.file);
        // Both files go into library "work", so without a reset the second count could include
        // units of the first.
        ResetReader();
        MessageCollector collector;
        EXPECT_EQ(veri_file::Analyze((root + "/" + model.file).c_str(), VERILOG_2K, "work", 1), 1u);
        std::vector<std::string> errors;
        for (const std::string &m : collector.Take())
            if (m.rfind("E ", 0) == 0) errors.push_back(m);
        // The streamed part is evaluated only when the check fails, so errors[0] is not touched
        // while the list is empty.
        EXPECT_TRUE(errors.empty()) << errors[0];
        VeriLibrary *work = veri_file::GetLibrary("work");
        ASSERT_NE(work, nullptr);
        Map *units = work->GetModuleTable();
        ASSERT_NE(units, nullptr);
        EXPECT_EQ(units->Size(), model.units);
        // Every unit is a module with a tree the visitor walks.
        MapIterator iter;
        for (iter.First(units); MapItem *item = iter.Item(); iter.Next()) {
            VeriModule *unit = (VeriModule *)item->Value();
            ASSERT_NE(unit, nullptr);
            EXPECT_TRUE(unit->IsModule());
            NodeCounter counter;
            counter.TraverseNode(unit);
            // At least two nodes, so a walk that ends at a single node fails.
            EXPECT_GE(counter.nodes, 2u) << unit->Name();
        }
    }
}

// The tokens of a text, roughly: runs of identifier characters, runs of blanks, and single
// other characters. Enough to delete or double one.
std::vector<std::string> RoughTokens(const std::string &text)
{
    std::vector<std::string> tokens;
    // Every pass takes at least one character, so the loop ends, and the tokens joined together
    // give back the text. The quote counts as a word character, which keeps a based number whole:
    // "a <= 4'b1;" splits into "a", " ", "<", "=", " ", "4'b1" and ";".
    for (size_t i = 0; i < text.size();) {
        size_t j = i + 1;
        auto word = [](char c) { return isalnum((unsigned char)c) || c == '_' || c == '$' || c == '\''; };
        if (word(text[i])) {
            while (j < text.size() && word(text[j])) j++;
        } else if (isspace((unsigned char)text[i])) {
            while (j < text.size() && isspace((unsigned char)text[j])) j++;
        }
        tokens.push_back(text.substr(i, j - i));
        i = j;
    }
    return tokens;
}

TEST_F(TreeCorpus, DamagedSourcesAnalyseToTheirEnd)
{
    std::vector<std::string> fixtures;
    for (const char *name : {"class_assert.sv", "iface_modport.sv", "pkg_types.sv"})
        fixtures.push_back(std::string(HDLX2_TEST_DATA_DIR) + "/parser/" + name);
    for (const char *name : {"counter.v", "traffic_pkg.sv", "light_if.sv", "traffic.sv", "top.sv"})
        fixtures.push_back(std::string(HDLX2_SOURCE_DIR) + "/examples/counter/" + name);
    // The raw output of this generator is fixed by the C++ standard for a given seed, so each run
    // damages the same places.
    std::mt19937 random(20261217u);
    unsigned analysed = 0;
    for (const std::string &fixture : fixtures) {
        const std::string text = ReadFile(fixture);
        ASSERT_FALSE(text.empty()) << fixture;
        const std::vector<std::string> tokens = RoughTokens(text);
        for (unsigned round = 0; round < 12; round++) {
            std::vector<std::string> variants;
            // The cut keeps between 0 and size - 1 characters, so the text is always shortened and
            // may be empty. The check for an empty fixture above also keeps the remainder from
            // dividing by zero.
            variants.push_back(text.substr(0, random() % text.size()));
            // Change 0 leaves out the token at the chosen position and change 1 writes it twice;
            // each draws a position of its own.
            for (unsigned change = 0; change < 2; change++) {
                size_t at = random() % tokens.size();
                std::string damaged;
                for (size_t i = 0; i < tokens.size(); i++) {
                    if (i != at) damaged += tokens[i];
                    else if (change) damaged += tokens[i] + tokens[i];
                }
                variants.push_back(damaged);
            }
            for (const std::string &variant : variants) {
                ResetReader();
                MessageCollector collector;
                // The answer is ignored, since damaged text may well be refused. What counts is
                // that the analysis and the registration of top units, which works on whatever
                // units were left, both return.
                veri_file::Analyze(WriteTempFile("tree_damaged.sv", variant).c_str(), SYSTEM_VERILOG, "work", 1);
                veri_file::RegisterTopUnits();
                collector.Take();
                analysed++;
            }
        }
    }
    // Three variants in each of 12 rounds: the eight fixtures make 288 analyses.
    EXPECT_EQ(analysed, fixtures.size() * 12 * 3);
}

}  // namespace
