// Protected-envelope directives: duplicates, blocks merged or kept apart, printing, and the
// data block that this store never decodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KernelAssert.h"
#include "Map.h"
#include "Protect.h"
#include "Strings.h"

namespace {

// The return value tells whether the name was new, not whether the directive was stored: the
// second add gives 0 yet the store grows to two entries. Lookups ignore case.
TEST(Protect, SameNameTwiceKeepsBothAndFindsTheNewest)
{
    Protect store;
    EXPECT_EQ(store.GetDirectives(), nullptr);
    EXPECT_EQ(store.GetDirectiveValue("author"), nullptr);
    EXPECT_EQ(store.AddSimpleDirective("author", "first"), 1u);
    EXPECT_EQ(store.AddSimpleDirective("AUTHOR", "second"), 0u);
    ASSERT_NE(store.GetDirectives(), nullptr);
    EXPECT_EQ(store.GetDirectives()->Size(), 2u);
    EXPECT_STREQ(store.GetDirectiveValue("Author"), "second");
    // A control flag without block flag gives a plain string directive.
    EXPECT_EQ(store.AddDirective("encoding", "base64", 0, 0, 0, 1), 1u);
    Directive *encoding = store.GetDirective("encoding");
    ASSERT_NE(encoding, nullptr);
    EXPECT_TRUE(encoding->IsStringDirective());
    EXPECT_FALSE(encoding->IsControlDirective());
    // Null names and values are refused.
    EXPECT_EQ(store.AddSimpleDirective(nullptr, "x"), 0u);
    EXPECT_EQ(store.AddSimpleDirective("x", nullptr), 0u);
    // Two authors and one encoding. The refused adds return 0 just like a repeated name does, so
    // only the size shows that nothing went in.
    EXPECT_EQ(store.GetDirectives()->Size(), 3u);
}

TEST(Protect, BlocksMergeUnlessAskedNotTo)
{
    struct Case {
        unsigned no_merge;
        unsigned common_entries; // "common_block" entries at top level
        // Merged, the one block holds key_owner, key_name and license, so 3. Kept apart, each of
        // these adds opens its own block and the lookup finds the last, with license alone, so 1.
        unsigned newest_size;    // directives in the block that a lookup finds
    } cases[] = {{0, 1, 3}, {1, 3, 1}};
    for (const Case &c : cases) {
        Protect store;
        // After name and value come the flags for common block, tool block, no merging and control
        // directive, in that order.
        EXPECT_EQ(store.AddDirective("key_owner", "acme", 1, 0, c.no_merge, 0), 1u);
        store.AddDirective("key_name", "k1", 1, 0, c.no_merge, 1);
        store.AddDirective("license", "l", 1, 0, c.no_merge, 0);
        store.AddDirective("tool", "t", 0, 1, c.no_merge, 0);
        Map *top = store.GetDirectives();
        unsigned common = 0;
        MapIterator iter;
        // Walks the entries because a lookup by name finds one block and hides the others. The
        // null item past the end stops the loop.
        for (iter.First(top); MapItem *item = iter.Item(); iter.Next()) {
            if (Strings::equal((const char *)item->Key(), "common_block")) common++;
        }
        EXPECT_EQ(common, c.common_entries) << "no_merge " << c.no_merge;
        Directive *block = store.GetDirective("COMMON_BLOCK");
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(block->IsBlockDirective());
        EXPECT_EQ(block->GetDirectives()->Size(), c.newest_size) << "no_merge " << c.no_merge;
        EXPECT_EQ(store.GetDirectiveValue("common_block"), nullptr) << "a block has no value";
        ASSERT_NE(store.GetDirective("tool_block"), nullptr);
        EXPECT_STREQ(store.GetDirective("tool_block")->GetDirective("TOOL")->GetValue(), "t");
    }
    // Merged: the key name went in as a control directive.
    Protect store;
    store.AddDirective("key_owner", "acme", 1, 0, 0, 0);
    EXPECT_EQ(store.AddDirective("key_name", "k1", 1, 0, 0, 1), 1u);
    // 0 again means that the name was known. The newer entry wins the lookup, and since its
    // control flag is 0 the key name no longer reads as a control directive.
    EXPECT_EQ(store.AddDirective("KEY_NAME", "k2", 1, 0, 0, 0), 0u);
    Directive *block = store.GetDirective("common_block");
    EXPECT_STREQ(block->GetDirective("key_name")->GetValue(), "k2");
    EXPECT_FALSE(block->GetDirective("key_name")->IsControlDirective());
    block->AddDirective("key_method", "rsa", 1);
    EXPECT_TRUE(block->GetDirective("key_method")->IsControlDirective());
}

TEST(Protect, PrintShowsEveryDirectiveInOrder)
{
    Protect store;
    store.AddDirective("key_owner", "acme", 1, 0, 0, 0);
    store.AddDirective("key_method", "rsa", 1, 0, 0, 1);
    testing::internal::CaptureStdout();
    // Standard output goes to the capture until GetCapturedStdout ends it, so nothing else may
    // print in between.
    store.GetDirective("common_block")->Print();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "    Directive: \"key_owner\"\n"
              "    Value    : \"acme\"\n\n"
              "    Directive: \"key_method\"\n"
              "    Control Directive Value    : \"rsa\"\n\n");
}

// Global because RecordCheck is a plain function with no object to write to. The test using it
// clears it first.
std::vector<std::string> g_checks;
void RecordCheck(const char *condition, const char *, unsigned) { g_checks.push_back(condition); }

TEST(Protect, ValuesAreSetOnStringDirectivesOnly)
{
    Protect store;
    store.AddSimpleDirective("version", "1");
    store.GetDirective("version")->SetValue(Strings::dup("2"));
    EXPECT_STREQ(store.GetDirectiveValue("version"), "2");
    store.AddDirective("a", "b", 0, 1, 0, 0);
    KernelAssertHandler previous = SetKernelAssertHandler(RecordCheck);
    g_checks.clear();
    store.GetDirective("tool_block")->SetValue(Strings::dup("x"));
    // Put back before the ASSERT below, which leaves the test on failure and would otherwise keep
    // the recorder installed for later tests.
    SetKernelAssertHandler(previous);
    ASSERT_EQ(g_checks.size(), 1u);
    // The recorded condition is the literal 0, a check that fails whenever it is reached. Setting
    // a value on a block gets there.
    EXPECT_EQ(g_checks[0], "0");
}

TEST(Protect, DataBlockIsNeverDecoded)
{
    // Empty store: the data is recorded, nothing decodes, the store ends empty.
    Protect store;
    char destination[64];
    memset(destination, 'x', sizeof(destination));
    EXPECT_EQ(store.DecryptDataBlock("ENCRYPTED", destination, sizeof(destination)), 0u);
    for (char c : destination) EXPECT_EQ(c, 0);
    EXPECT_EQ(store.GetDirectives(), nullptr);
    EXPECT_EQ(store.DecryptDataBlock(nullptr, destination, 8), 0u);

    // A store with directives answers 0 and keeps them.
    store.AddSimpleDirective("encoding", "base64");
    store.SetActive();
    store.SetRegionLocation(0x100000005ull);
    memset(destination, 'x', sizeof(destination));
    EXPECT_EQ(store.DecryptDataBlock("ENCRYPTED", destination, 16), 0u);
    EXPECT_EQ(destination[15], 0);
    // With length 16, bytes 0 to 15 are zeroed and the byte behind them is left alone.
    EXPECT_EQ(destination[16], 'x');
    EXPECT_STREQ(store.GetDirectiveValue("encoding"), "base64");
    EXPECT_EQ(store.GetDirective("data_block"), nullptr);
    EXPECT_EQ(store.Decrypt(), nullptr);
    EXPECT_TRUE(store.IsActive());
    store.ClearDirectives();
    EXPECT_FALSE(store.IsActive());
    EXPECT_EQ(store.GetRegionLocation(), 0u);
    EXPECT_EQ(store.GetDirectives(), nullptr);
    EXPECT_EQ(store.GetBlockSize(), 64u);

    // Decoding copies the source into a new terminated buffer.
    char *buffer = nullptr;
    // The count leaves out the terminator: 3 characters are reported, and the buffer with its
    // closing zero is freed by the caller.
    EXPECT_EQ(store.DecodeToNewBuffer("abcdef", &buffer, 3), 3u);
    EXPECT_STREQ(buffer, "abc");
    Strings::free(buffer);
    EXPECT_EQ(store.DecodeToNewBuffer(nullptr, &buffer, 3), 0u);
    EXPECT_EQ(store.Decode("a", nullptr, 1), 0u);
}

// A decoding layer that yields text: the store hands it out once and is cleared.
class PlainDecoder : public Protect {
public:
    // DecryptDataBlock calls this override after recording the data as the data_block directive,
    // so the payload is read from the store and not passed in.
    char *Decrypt() override
    {
        seen = Strings::equal(GetDirectiveValue("data_block"), "payload");
        return Strings::dup("module m; endmodule");
    }
    bool seen = false;
};

TEST(Protect, DerivedDecoderFillsTheDestination)
{
    PlainDecoder store;
    char destination[8];
    EXPECT_EQ(store.DecryptDataBlock("payload", destination, sizeof(destination)), 8u);
    EXPECT_TRUE(store.seen);
    // The text is longer than the 8 bytes, which are all filled with no terminator, so the string
    // must be built with an explicit length.
    EXPECT_EQ(std::string(destination, 8), "module m");
    EXPECT_EQ(store.GetDirectives(), nullptr);
}

} // namespace
