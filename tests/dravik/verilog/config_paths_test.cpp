// Instance paths of configuration rules as token lists: names, selected names and indexed
// names give their tokens (indexes extend the token before them), each rule is tokenised
// once for all its uses, a path that is no name gives none, and an index that is not a
// literal is reported and used as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Strings.h"
#include "VeriConfigurationInfo.h"
#include "VeriExpression.h"
#include "VeriMisc.h"
#include "items_helpers.h"

namespace {

using B = ItemBuilder;

class ConfigPathsTest : public ItemTest {};

std::vector<std::string> TokenTexts(const Array *tokens)
{
    std::vector<std::string> texts;
    for (unsigned i = 0; tokens && i < tokens->Size(); i++) texts.emplace_back(static_cast<const char *>(tokens->At(i)));
    return texts;
}

VeriName *Select(VeriName *prefix, const char *suffix) { return new VeriSelectedName(prefix, Strings::dup(suffix)); }

} // namespace

TEST_F(ConfigPathsTest, RulesTokenisedOnce)
{
    struct Case {
        const char *name;
        VeriName *path;
        std::vector<std::string> tokens;
        unsigned errors;  // non-constant indexes reported
    };
    Array *two = new Array(2);
    two->InsertLast(B::Int(1));
    two->InsertLast(B::Int(0));
    Case cases[] = {
        {"one name", B::Ref("top"), {"top"}, 0},
        {"dotted", Select(Select(B::Ref("top"), "u1"), "k"), {"top", "u1", "k"}, 0},
        {"generate index", Select(new VeriIndexedId(Select(B::Ref("top"), "g"), B::Int(2)), "u"), {"top", "g[2]", "u"}, 0},
        {"two indexes", Select(new VeriIndexedMemoryId(Select(B::Ref("top"), "g"), two), "u"), {"top", "g[1][0]", "u"}, 0},
        {"name as index", Select(new VeriIndexedId(Select(B::Ref("top"), "g"), B::Ref("K")), "u"), {"top", "g[K]", "u"}, 1},
        {"not a name", nullptr, {}, 0},
    };
    VeriConfigPaths paths;
    std::vector<VeriInstanceConfig *> rules;
    for (Case &c : cases) {
        const unsigned before = Count("VERI-1306");
        VeriInstanceConfig *rule = new VeriInstanceConfig(c.path, new VeriUseClause(B::Ref("m"), 0, nullptr));
        rules.push_back(rule);
        const Array *tokens = paths.Tokens(rule);
        EXPECT_EQ(TokenTexts(tokens), c.tokens) << c.name;
        EXPECT_EQ(tokens == nullptr, c.tokens.empty()) << c.name;
        // Asked again: the same list, nothing reported again.
        EXPECT_EQ(paths.Tokens(rule), tokens) << c.name;
        EXPECT_EQ(Count("VERI-1306") - before, c.errors) << c.name;
    }
    // Rules that are not instance rules have no path.
    VeriDefaultConfig fallback(nullptr);
    EXPECT_EQ(paths.Tokens(&fallback), nullptr);
    for (VeriInstanceConfig *rule : rules) delete rule;
}
