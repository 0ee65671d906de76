// Arbitrary input never crashes, hangs or overruns the scanner: random bytes, valid text
// cut at random points and random mixes of preprocessor pieces, in every mode, over a
// fixed seed.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Protect.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "lex_helpers.h"
#include "preproc_helpers.h"
#include "veri_file.h"
#include "veri_preproc.h"

namespace {

const char kValidText[] =
    "module top #(parameter W = 8) (input [W-1:0] a, output reg b); // synopsys full_case\n"
    "  /* block comment */ wire \\esc-name ; real r = 1.5e3; time t = 10ns;\n"
    "  // synopsys translate_off\n  initial $display(\"x\\\n y\");\n  // synopsys translate_on\n"
    "  always @(posedge a[0]) b <= #1 8'hF_F + 'sb101 - 4'b1x_z? ** 2 <<< 1;\n"
    "  (* keep = 1 *) logic [3:0] q; assert property (a |-> ##1 b [*2] [= 3]);\n"
    "endmodule\n"
    "primitive p(o, i); output o; input i; table 0 : 1 ; (01) : 0 ; r : x ; endtable endprimitive\n"
    "library lib a.v, b.v -incdir inc; config cfg; design top; endconfig\n"
    "paramset ps top; .W = 4; endparamset analog begin V(o) <+ ddt(x) * 1.0k; end\n";

// Pieces of preprocessor text: backticks with and without blanks, names, conditionals,
// definitions, continuations, comments, strings, pragmas and protected envelopes in both forms.
const char *const kPreprocPieces[] = {
    "`", "` ", "`\t", "`  ", " ", "\t", "\n", "\r\n", "M", "N", "F(", "(", ")", ",", "x", "9",
    "\\", "\\esc ", "\\e\"s", "\"", "\"s ` M\"", "`\"", "``", "`\\`\"", "`\\`\"  ",
    "`ifdef ", "`ifndef ", "`elsif ", "`else", "`endif", "` endif", "` ifdef ", "`\\endif ", "U", "D",
    "`define M ", "`define D\n", "`define F(a) a` N\n", "`define N ` M\n", "`undef ", "`timescale ",
    "//", "/*", "*/", "// pragma protect begin_protected\n", "/* pragma protect begin_protected */",
    "// pragma protect data_block\n", "// pragma protect end_protected\n",
    "`pragma protect begin_protected\n", "`pragma protect key_block\n", "`pragma protect data_block\n",
    "`pragma protect end_protected\n", "`pragma protect begin\n", "`protected", "`endprotected",
    "// synopsys translate_off\n", "// synopsys translate_on\n", "`include ", "`uselib dir=",
    "`__LINE__", "`M", "`N", "`F", "` M", "` F", "` \\M ", "`  N",
    "\\\n", "\\ \n", "\\\r\n", "`define M(a) \\\n", "// c \\\n", "`pragma foo ", "`pragma x a = (1, \"s\"), \\\n",
};

// A store whose envelope text is preprocessor text again.
class DirectiveProtect : public Protect {
public:
    char *Decrypt() override { return Strings::dup("` M `\\N \n`endif\n"); }
};

}  // namespace

TEST(LexFuzz, RandomBytes)
{
    std::mt19937 random(20261216u);
    for (int round = 0; round < 300; round++) {
        size_t length = random() % 3000;
        std::string text(length, '\0');
        for (char &c : text) {
            // Bias towards the characters that start constructs.
            static const char interesting[] = "/*\"\\`'()[]{}<>=!|&^~#@$:;,.\n 01xzbhd_aZ";
            unsigned r = random() % 4;
            c = r == 0 ? (char)(random() % 256) : interesting[random() % (sizeof(interesting) - 1)];
        }
        ResetReader();
        LexResult result = LexText(text, round % 8);
        ASSERT_LE(result.tokens.size(), length + 1) << "round " << round;
        if (round % 10 == 0) {
            MessageCollector collector;
            std::string path = WriteTempFile("fuzz_analyze.v", text);
            veri_file::Analyze(path.c_str(), round % 7, "work", round % 3);
        }
        if (round % 7 == 0) {
            LexResult fragment = LexFragment(text, round % 7, round % 4, 0);
            ASSERT_GE(fragment.tokens.size(), 1u) << "round " << round;
        }
    }
    ResetReader();
}

TEST(LexFuzz, ValidTextCutAtRandomPoints)
{
    std::mt19937 random(7u);
    const std::string text = kValidText;
    RuntimeVariables::SetInt("veri_preserve_comments", 1);
    for (int round = 0; round < 300; round++) {
        size_t cut = random() % (text.size() + 1);
        ResetReader();
        LexResult result = LexText(text.substr(0, cut), round % 7);
        ASSERT_LE(result.tokens.size(), cut + 1) << "cut " << cut;
        // Also with the cut-off rest glued in front: unbalanced starts and ends.
        ResetReader();
        LexText(text.substr(cut) + text.substr(0, cut), (round + 3) % 7);
    }
    RuntimeVariables::SetInt("veri_preserve_comments", 0);
    ResetReader();
    LexResult whole = LexText(text, 5);
    EXPECT_GT(whole.tokens.size(), 100u);
}

TEST(LexFuzz, PreprocessorPieces)
{
    // Random mixes of preprocessor pieces, with and without a protect store and a macro
    // callback handler: each file ends, reports no scanner fault and leaves nothing behind
    // for the next file.
    std::mt19937 random(20261216u);
    const size_t piece_count = sizeof(kPreprocPieces) / sizeof(kPreprocPieces[0]);
    for (unsigned round = 0; round < 400; round++) {
        std::string text;
        for (unsigned i = 1 + random() % 60; i > 0; i--) text += kPreprocPieces[random() % piece_count];
        ResetReader();
        if (round % 3 == 1) veri_preproc::RegisterPragmaProtect(new Protect());
        if (round % 3 == 2) veri_preproc::RegisterPragmaProtect(new DirectiveProtect());
        MacroRecorder *recorder = round % 2 ? new MacroRecorder() : nullptr;
        LexResult result = LexText(text, round % 8);
        for (const std::string &m : result.messages)
            ASSERT_TRUE(m.find("flex scanner") == std::string::npos && m.find("dynamic memory") == std::string::npos)
                << m << "\n" << text;
        LexResult next = LexText("wire w;\n", 1);
        ASSERT_EQ(next.Summary(), "wire <identifier>=w ;") << text;
        delete recorder;
        veri_preproc::RegisterPragmaProtect(nullptr);
    }
    ResetReader();
}
