// Pragma directives and protected envelopes: with and without a protect object, envelopes
// inside skipped branches, `protected regions and the `pragma forms.
#include <gtest/gtest.h>

#include <string>

#include "Protect.h"
#include "Strings.h"
#include "lex_helpers.h"
#include "preproc_helpers.h"
#include "veri_preproc.h"

namespace {

constexpr unsigned V2K = 1;

const char *const k_envelope =
    "a\n`pragma protect begin_protected\n`pragma protect encoding=(enctype=\"base64\", line_length=76)\n"
    "`pragma protect data_block\nQUJD REVG\nR0hJ\n`pragma protect end_protected\nb\n";

// A store that records what it is given and answers a fixed source text.
class RecordingProtect : public Protect {
public:
    unsigned AddDirective(const char *name, const char *value, unsigned, unsigned, unsigned, unsigned) override
    {
        log += std::string(name) + "=" + value + ";";
        return 1;
    }
    char *Decrypt() override { return Strings::dup("wire hidden;\n"); }
    std::string log;
};

TEST(PreprocProtect, EnvelopeWithoutAndWithStore)
{
    ResetReader();
    LexResult bare = LexText(k_envelope, V2K);
    EXPECT_EQ(CompactTokens(bare), "a b");
    EXPECT_EQ(MessagesWith(bare, "W VERI-2233 ignoring the contents of protected block").size(), 1u) << bare.Messages();

    ResetReader();
    veri_preproc::RegisterPragmaProtect(new Protect());
    LexResult plain = LexText(k_envelope, V2K);
    EXPECT_EQ(CompactTokens(plain), "a b");
    EXPECT_TRUE(MessagesWith(plain, "W ").empty() && MessagesWith(plain, "E ").empty()) << plain.Messages();

    ResetReader();
    RecordingProtect *store = new RecordingProtect();
    veri_preproc::RegisterPragmaProtect(store);
    LexResult decoded = LexText(k_envelope, V2K);
    EXPECT_EQ(CompactTokens(decoded), "a wire hidden ; b");
    EXPECT_EQ(store->log, "encoding enctype=\"base64\";encoding line_length=76;data_block=QUJD REVG\nR0hJ\n;");
    ResetReader();
}

TEST(PreprocProtect, CommentFormEnvelope)
{
    struct Case {
        const char *text;
        const char *tokens;
        const char *log;  // what the store was given
    };
    const Case cases[] = {
        {"a\n// pragma protect begin_protected\n// pragma protect encoding=(enctype=\"base64\", line_length=76)\n"
         "// pragma protect data_block\nQUJD REVG\nR0hJ\n// pragma protect end_protected\nb\n",
         "a wire hidden ; b", "encoding enctype=\"base64\";encoding line_length=76;data_block=QUJD REVG\nR0hJ\n;"},
        {"/* pragma protect begin_protected */\n/* pragma protect data_block */\nQUJD\n"
         "/* pragma protect end_protected */\nb",
         "wire hidden ; b", "data_block=QUJD\n;"},
        // A directive value runs to the end of the line; an end_..._block line ends the block.
        {"// pragma protect begin_protected\n// pragma protect author = Jo Smith\n// pragma protect key_block\nK1\n"
         "// pragma protect end_key_block\n// pragma protect end_protected\n",
         "wire hidden ;", "author=Jo Smith;key_block=K1\n;"},
        // Only the "pragma" trigger opens an envelope.
        {"// synthesis protect begin_protected\nq", "q", ""},
    };
    for (const Case &c : cases) {
        ResetReader();
        RecordingProtect *store = new RecordingProtect();
        veri_preproc::RegisterPragmaProtect(store);
        LexResult r = LexText(c.text, V2K);
        EXPECT_EQ(CompactTokens(r), c.tokens) << c.text << "\n" << r.Messages();
        EXPECT_EQ(store->log, c.log) << c.text;
        EXPECT_TRUE(MessagesWith(r, "E ").empty() && MessagesWith(r, "W ").empty()) << c.text << "\n" << r.Messages();
    }
    ResetReader();
    veri_preproc::RegisterPragmaProtect(nullptr);

    // Without a store the contents are skipped with one warning; stray data is an error.
    ResetReader();
    LexResult bare = LexText("a\n// pragma protect begin_protected\nZ\n// pragma protect data_block\nQUJD\n"
                             "// pragma protect end_protected\nb\n", V2K);
    EXPECT_EQ(CompactTokens(bare), "a b");
    EXPECT_EQ(MessagesWith(bare, "W VERI-2233 ignoring the contents of protected block").size(), 1u) << bare.Messages();
    EXPECT_EQ(MessagesWith(bare, "E VERI-1831 error in protected region near 'Z'").size(), 1u) << bare.Messages();

    // An envelope left open at the end of the input is reported, not dropped in silence.
    ResetReader();
    LexResult open = LexText("// pragma protect begin_protected\n// pragma protect data_block\nQUJD\n", V2K);
    EXPECT_EQ(CompactTokens(open), "");
    EXPECT_EQ(MessagesWith(open, "E VERI-1242 premature EOF found in pragma protect begin_protected section").size(), 1u)
        << open.Messages();
}

TEST(PreprocProtect, EnvelopeInSkippedBranch)
{
    ResetReader();
    LexResult result = LexText(
        "`ifdef UNSET\n`pragma protect begin_protected\n`pragma protect data_block\n`endif\n`else\n"
        "`pragma protect end_protected\nx\n`endif\nc\n", V2K);
    EXPECT_EQ(CompactTokens(result), "c");
    EXPECT_TRUE(MessagesWith(result, "E ").empty()) << result.Messages();
}

TEST(PreprocProtect, ProtectFormsInSkippedBranch)
{
    // A block outside an envelope is passed over up to the next protect line, so that its
    // data cannot start a comment in the skipped branch.
    ResetReader();
    LexResult block = LexText("`ifdef UNSET\n`pragma protect key_block\nQU/*JD\n`pragma protect begin\n`endif\nq /* */ r\n",
                              V2K);
    EXPECT_EQ(CompactTokens(block), "q r") << block.Messages();
    EXPECT_TRUE(MessagesWith(block, "E ").empty() && MessagesWith(block, "W ").empty()) << block.Messages();

    // The comment-form envelope is read to its end as in active text; what the store
    // answers stands in a skipped branch and is skipped too.
    ResetReader();
    RecordingProtect *store = new RecordingProtect();
    veri_preproc::RegisterPragmaProtect(store);
    LexResult r = LexText("`ifdef UNSET\n/* pragma protect begin_protected */\n/* pragma protect data_block */\n"
                          "QU/*JD\n`endif\n/* pragma protect end_protected */\nx\n`endif\nc\n", V2K);
    EXPECT_EQ(CompactTokens(r), "c") << r.Messages();
    EXPECT_EQ(store->log, "data_block=QU/*JD\n`endif\n;");
    EXPECT_TRUE(MessagesWith(r, "E ").empty() && MessagesWith(r, "W ").empty()) << r.Messages();
    ResetReader();
    veri_preproc::RegisterPragmaProtect(nullptr);
}

TEST(PreprocProtect, ErrorsAndPragmas)
{
    struct Case {
        const char *text;
        const char *tokens;
        const char *message;
    };
    const Case cases[] = {
        {"`pragma protect begin_protected\nZ\n`pragma protect end_protected\nq", "q",
         "E VERI-1831 error in protected region near 'Z'"},
        {"`pragma protect begin_protected\n`pragma protect data_block\nZ", "",
         "E VERI-1242 premature EOF found in `pragma protect begin_protected section, missing `pragma protect end_protected"},
        {"`protected\nabc def\n`endprotected\nq", "q", "W VERI-2233 ignoring the contents of protected block"},
        {"`protected128\nabc\n`endprotected128\nq", "q", "W VERI-2233 ignoring the contents of protected block"},
        {"`pragma reset foo\nq", "q", "W VERI-2584 unrecognized pragma name 'foo' for 'reset'"},
        {"`pragma reset\nq", "q", "W VERI-2583 incorrect use of pragma 'reset'"},
        {"`pragma something 3\nq", "q", "W VERI-2582 unrecognized pragma 'something'"},
        {"`pragma protect\nq", "q", "W VERI-2582 unrecognized pragma 'protect'"},
        {"`pragma protect key_block\nskipped words\n`pragma protect begin\nq", "q", ""},
    };
    for (const Case &c : cases) {
        ResetReader();
        LexResult r = LexText(c.text, V2K);
        EXPECT_EQ(CompactTokens(r), c.tokens) << c.text;
        if (*c.message) {
            EXPECT_EQ(MessagesWith(r, c.message).size(), 1u) << c.text << "\n" << r.Messages();
        } else {
            EXPECT_TRUE(MessagesWith(r, "E ").empty() && MessagesWith(r, "W ").empty()) << c.text << "\n" << r.Messages();
        }
    }
}

TEST(PreprocPragma, ExpressionListsBelongToTheDirective)
{
    // An unrecognized pragma takes its whole line, continuations included: the tokens are
    // those of the next line only, which keeps its line number. The pragma attribute is the
    // name with the first word after it, or 1.
    struct Case {
        const char *text;
        const char *tokens;
        const char *pragmas;
        int next_line;  // the line of the first token
    };
    const Case cases[] = {
        {"`pragma foo something, other = 7, \"abc\"\nwire a;", "wire a ;", "foo=something", 2},
        {"`pragma foo a, b\nwire b;", "wire b ;", "foo=a", 2},
        {"`pragma foo\nq", "q", "foo=1", 2},
        {"`pragma foo=1 q\nr", "r", "foo=1", 2},
        {"`pragma foo(x, y) q\nr", "r", "foo=1", 2},
        {"`pragma foo key = (a = 1, b = (2, 3)), c = \"x, (y\" \nq", "q", "foo=key", 2},
        {"`pragma foo a = 1, \\\n  b = 2, \\\r\n  c\nq", "q", "foo=a", 4},
        {"`pragma foo \\\n  a, b\nq", "q", "foo=a", 3},
        {"`pragma foo \"a \\\" // b\" c/d\nq", "q", "foo=\"a \\\" // b\"", 2},
        // A comment after the directive stays a comment, over several lines too.
        {"`pragma foo // a, b\nq", "q", "foo=1", 2},
        {"`pragma foo a /* b,\n c */ q", "q", "foo=a", 2},
        {"`pragma foo a/\nq", "q", "foo=a/", 2},
        {"`pragma foo a/ \\\n/b\nq", "q", "foo=a/", 3},
    };
    for (const Case &c : cases) {
        ResetReader();
        LexResult r = LexText(c.text, V2K);
        EXPECT_EQ(CompactTokens(r), c.tokens) << c.text << "\n" << r.Messages();
        if (!r.tokens.empty()) {
            EXPECT_EQ(r.tokens[0].first_line, c.next_line) << c.text;
        }
        EXPECT_EQ(TakePragmas(), c.pragmas) << c.text;
        EXPECT_EQ(MessagesWith(r, "W VERI-2582 unrecognized pragma 'foo'").size(), 1u) << c.text << "\n" << r.Messages();
        EXPECT_TRUE(MessagesWith(r, "E ").empty()) << c.text << "\n" << r.Messages();
        EXPECT_EQ(r.messages.size(), 2u) << c.text << "\n" << r.Messages();  // the analysing note and the warning
    }
    // The directive forms that are recognized take their whole line as well.
    const Case known[] = {
        {"`pragma reset protect, other\nq", "q", "", 2},
        {"`pragma resetall\nq", "q", "", 2},
    };
    for (const Case &c : known) {
        ResetReader();
        LexResult r = LexText(c.text, V2K);
        EXPECT_EQ(CompactTokens(r), c.tokens) << c.text << "\n" << r.Messages();
        EXPECT_EQ(TakePragmas(), c.pragmas) << c.text;
        EXPECT_TRUE(MessagesWith(r, "E ").empty() && MessagesWith(r, "W ").empty()) << c.text << "\n" << r.Messages();
    }
}

}  // namespace
