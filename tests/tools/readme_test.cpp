// Keeps README.md true to the host program: its example commands are run and their output
// compared with the README's, and its option table is compared with the options that
// `hdlx2 --help` lists.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tool_helpers.h"

namespace {

const std::string kSource = HDLX2_SOURCE_DIR;
const std::string kCommand = "$ build/tools/hdlx2 ";

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> ReadmeLines()
{
    std::ifstream in(kSource + "/README.md");
    std::stringstream text;
    text << in.rdbuf();
    return Lines(text.str());
}

// Output lines as compared: trailing blanks dropped (an editor may strip them), the project's
// path taken out (the program names files as it was given them, or absolutely), and the
// empty lines at the end left out.
std::vector<std::string> Normalised(std::vector<std::string> lines)
{
    for (std::string &line : lines) {
        for (size_t at; (at = line.find(kSource + "/")) != std::string::npos;) line.erase(at, kSource.size() + 1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

struct Example {
    size_t line;            // of the command in README.md, from 1
    std::string arguments;  // the command line after the program, as a shell reads it
    std::vector<std::string> output;
};

// The examples: in a fenced block, a line "$ build/tools/hdlx2 ARGS" and the lines after it up
// to the next "$ " line or the end of the block. Any other "$ " line is an error, so that no
// command is shown unchecked.
std::vector<Example> ReadmeExamples(const std::vector<std::string> &readme)
{
    std::vector<Example> examples;
    bool fenced = false;
    Example *open = nullptr;
    for (size_t i = 0; i < readme.size(); i++) {
        const std::string &line = readme[i];
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            open = nullptr;
            continue;
        }
        if (!fenced) continue;
        if (line.rfind("$ ", 0) == 0) {
            EXPECT_EQ(line.rfind(kCommand, 0), 0u) << "README.md:" << i + 1 << ": not a host program command: " << line;
            examples.push_back({i + 1, line.substr(kCommand.size()), {}});
            open = &examples.back();
        } else if (open) {
            open->output.push_back(line);
        }
    }
    return examples;
}

// Whether `shown` is `out` and `err` interleaved, each in its own order: the README shows the
// program's two streams as a terminal merges them.
bool IsInterleaving(const std::vector<std::string> &shown, const std::vector<std::string> &out,
                    const std::vector<std::string> &err)
{
    if (shown.size() != out.size() + err.size()) return false;
    // can[i][j]: the first i lines of out and j of err make the first i + j lines shown.
    std::vector<std::vector<char>> can(out.size() + 1, std::vector<char>(err.size() + 1, 0));
    can[0][0] = 1;
    for (size_t i = 0; i <= out.size(); i++)
        for (size_t j = 0; j <= err.size(); j++) {
            if (!can[i][j]) continue;
            if (i < out.size() && shown[i + j] == out[i]) can[i + 1][j] = 1;
            if (j < err.size() && shown[i + j] == err[j]) can[i][j + 1] = 1;
        }
    return can[out.size()][err.size()];
}

std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines) text += line + "\n";
    return text;
}

TEST(Readme, ExampleCommandsPrintWhatTheReadmeShows)
{
    const std::vector<Example> examples = ReadmeExamples(ReadmeLines());
    // The -l, --print, --sort and error examples at least: a README whose blocks this reader
    // no longer finds must not pass unchecked.
    ASSERT_GE(examples.size(), 4u);
    for (const Example &example : examples) {
        SCOPED_TRACE("README.md:" + std::to_string(example.line) + ": hdlx2 " + example.arguments);
        ToolRun run = RunShell("cd '" + kSource + "' && exec '" + ToolPath() + "' " + example.arguments);
        EXPECT_TRUE(run.status == 0 || run.status == 1) << "exit status " << run.status << "\n" << run.err;
        const std::vector<std::string> shown = Normalised(example.output);
        const std::vector<std::string> out = Normalised(Lines(run.out));
        const std::vector<std::string> err = Normalised(Lines(run.err));
        EXPECT_TRUE(IsInterleaving(shown, out, err))
            << "README shows:\n" << Joined(shown) << "the program printed on standard output:\n" << Joined(out)
            << "and on standard error:\n" << Joined(err);
    }
}

// The options of a usage text: the names that begin its option lines ("  -m, --mode MODE",
// "  -f FILE", "      --sort").
std::set<std::string> HelpOptions(const std::string &help)
{
    static const std::regex line(R"(^(?:  (-[A-Za-z0-9])(?:, (--[a-z0-9-]+))?|      (--[a-z0-9-]+))(?:[ =\[]|$))");
    std::set<std::string> names;
    for (const std::string &text : Lines(help)) {
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        for (size_t g = 1; g < m.size(); g++)
            if (m[g].matched) names.insert(m[g]);
    }
    return names;
}

// The options of the README's option table (the one headed "| Option | Argument | ..."): the
// backquoted names of each row's first cell.
std::set<std::string> ReadmeOptions(const std::vector<std::string> &readme)
{
    static const std::regex quoted("`(--?[A-Za-z0-9][a-z0-9-]*)`");
    std::set<std::string> names;
    size_t i = 0;
    while (i < readme.size() && readme[i].rfind("| Option | Argument |", 0) != 0) i++;
    for (i += 2; i < readme.size() && readme[i].rfind("|", 0) == 0; i++) {
        const std::string cell = readme[i].substr(1, readme[i].find('|', 1) - 1);
        for (std::sregex_iterator it(cell.begin(), cell.end(), quoted), end; it != end; ++it) names.insert((*it)[1]);
    }
    return names;
}

std::string Listed(const std::set<std::string> &names)
{
    std::string text;
    for (const std::string &name : names) text += " " + name;
    return text.empty() ? " (none)" : text;
}

TEST(Readme, OptionTableListsTheOptionsOfHelp)
{
    ToolRun help = RunTool({"--help"});
    ASSERT_EQ(help.status, 0);
    const std::set<std::string> in_help = HelpOptions(help.out);
    const std::set<std::string> in_readme = ReadmeOptions(ReadmeLines());
    // The parse of either side must find the options every version has.
    for (const char *name : {"-m", "--mode", "-f", "--sort", "--print", "-h", "--help"}) {
        EXPECT_TRUE(in_help.count(name)) << name << " not found in the usage text:\n" << help.out;
        EXPECT_TRUE(in_readme.count(name)) << name << " not found in the README's option table";
    }
    std::set<std::string> missing, extra;
    for (const std::string &name : in_help)
        if (!in_readme.count(name)) missing.insert(name);
    for (const std::string &name : in_readme)
        if (!in_help.count(name)) extra.insert(name);
    EXPECT_TRUE(missing.empty()) << "options of --help missing from the README's table:" << Listed(missing);
    EXPECT_TRUE(extra.empty()) << "options in the README's table that --help does not list:" << Listed(extra);
}

}  // namespace
