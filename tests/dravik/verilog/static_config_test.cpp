// Configurations under the static elaborator as a library: the library names that rules write
// are looked up, never made (a typo or a path-like name leaves no library behind), and the
// instances bind where the search goes on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Array.h"
#include "Strings.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriStaticElaborator.h"
#include "lex_helpers.h"
#include "test_tmpdir.h"
#include "veri_file.h"

namespace {

class StaticConfig : public testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("static_config");
        ASSERT_FALSE(_dir.empty());
    }
    void TearDown() override
    {
        ResetReader();
        hdlx2_test::RemoveTempDir(_dir);
    }
    bool Analyse(const std::string &text)
    {
        ResetReader();
        const std::string path = _dir + "/d.sv";
        FILE *f = fopen(path.c_str(), "wb");
        if (!f) return false;
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
        const bool ok = veri_file::Analyze(path.c_str(), SYSTEM_VERILOG, "work", 1) != 0;
        veri_file::EndCompilationUnit();
        return ok;
    }
    std::string _dir;
};

const char kUnits[] = "module m(input a, output y); assign y = a; endmodule\n"
                      "module top(input a, output y1, y2); m u1(a, y1); m u2(a, y2); endmodule\n";

TEST_F(StaticConfig, RuleLibrariesAreNotMade)
{
    const struct {
        const char *name;
        const char *rules;
        std::vector<const char *> absent;  // libraries no run may leave
    } cases[] = {
        {"default_liblist", "default liblist work nolib \\../../x ;", {"nolib", "../../x"}},
        {"default_liblist_first", "default liblist nolib2 \\a/b  work;", {"nolib2", "a/b"}},
        {"instance_liblist", "instance top.u1 liblist lib9 work;", {"lib9"}},
        {"cell_liblist", "cell m liblist lib7 work;", {"lib7"}},
        {"use_clause_library", "instance top.u2 use lib8.m;", {"lib8"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Analyse(std::string(kUnits) + "config cfg; design work.top; " + c.rules + " endconfig\n"));
        for (const char *library : c.absent) EXPECT_EQ(veri_file::GetLibrary(library, 0), nullptr) << library << " after analysis";
        MessageCollector messages;
        VeriLibrary *work = veri_file::GetLibrary("work", 0);
        ASSERT_TRUE(work);
        VeriModule *config = work->GetConfiguration("cfg", 1, 1);
        ASSERT_TRUE(config);
        Array design(4);
        {
            VeriStaticElaborator elaborator(config, nullptr);
            EXPECT_EQ(elaborator.Run(), 1u);
            elaborator.GetDesignUnits(&design);
        }
        for (const char *library : c.absent) EXPECT_EQ(veri_file::GetLibrary(library, 0), nullptr) << library;
        // Both instances still bind to m of work: the search goes on past the names.
        std::vector<std::string> names;
        for (unsigned i = 0; i < design.Size(); i++) names.push_back(static_cast<VeriModule *>(design.At(i))->Name());
        EXPECT_EQ(names, (std::vector<std::string>{"top", "m"}));
    }
}

} // namespace
