/*
 * Turns a command line into a flat list of words for a later parser: file lists named by -f and -F
 * are read in place, environment variables are substituted, plus words become ordinary options,
 * and paths found in a -F list are joined to that list's directory. Words go through one loop that
 * appends to a shared output vector; on a list, the loop calls the list reader, which splits the
 * file's text and calls the loop again with a new base directory. A stack of open lists stops that
 * recursion from running forever. Failures travel back as message text, an empty string meaning
 * success, and words appended before a failure stay in the output.
 */
#include "hdlx2_args.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include <fmt/core.h>

namespace {

// The check runs before a list is opened, so 64 lists may be open at once and a 65th level is
// refused.
constexpr unsigned kListDepthLimit = 64;

// The options whose value is the next word (or attached), and those of them whose value is a path.
struct OptionShape {
    const char *name;
    bool path;
};
// An option missing here is passed on as a plain word, and the word after it is then handled as a
// word of its own, so a relative path there gets the base directory. The list options -f and -F
// are absent because Take consumes them itself.
constexpr OptionShape kValueOptions[] = {
    {"-m", false},          {"--mode", false},     {"-I", true},          {"--include", true},   {"-D", false},
    {"--define", false},    {"-w", false},         {"--work", false},     {"--vhdl-std", false}, {"--discover", true},
    {"-y", true},           {"-v", true},          {"--libext", false},   {"--print", false},    {"--set", false},
    {"--top", false},       {"-G", false},         {"--port-xml", false}, {"--settings", false}, {"--setting", false},
    {"--project", false},   {"--suppress", false}, {"--lib-dir", false},  {"--debug-log", false},
    {"--debug-level", false}, {"-o", true},
};

// Matches the whole word, so "-Iinc" gives null; callers cut out the "-I" or the part before '='
// first. The result points into the static table and stays valid.
const OptionShape *ValueOption(std::string_view word)
{
    for (const OptionShape &shape : kValueOptions)
        if (word == shape.name) return &shape;
    return nullptr;
}

// The cast matters because isalnum is undefined for negative values, which a plain char can hold
// for non-ASCII bytes.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// $VAR and ${VAR} replaced by the environment's values; false with the name when one is not set.
bool ExpandVariables(const std::string &word, std::string &out, std::string &undefined)
{
    out.clear();
    for (size_t i = 0; i < word.size(); i++) {
        // A '$' that ends the word has no name after it and is kept as text.
        if (word[i] != '$' || i + 1 >= word.size()) {
            out += word[i];
            continue;
        }
        size_t start = i + 1, end = start;
        bool braced = word[start] == '{';
        if (braced) {
            end = word.find('}', start + 1);
            // An unclosed "${" is kept as text instead of being reported.
            if (end == std::string::npos) {
                out += word[i];
                continue;
            }
            start++;
        } else {
            while (end < word.size() && IsNameCharacter(word[end])) end++;
            // No name character follows, as in "$/x" or the first '$' of "$$", so the '$' stays.
            if (end == start) {
                out += word[i];
                continue;
            }
        }
        const std::string name = word.substr(start, end - start);
        const char *value = std::getenv(name.c_str());
        if (!value) {
            undefined = name;
            return false;
        }
        // The value is appended without being scanned again, so a '$' inside it stays literal.
        out += value;
        // Leaves i on the last character consumed, since the loop adds one. For "$AB/c" end is 3,
        // i becomes 2 and scanning resumes at '/'; for "${AB}c" end is the brace at 4 and scanning
        // resumes at 'c'.
        i = braced ? end : end - 1;
    }
    return true;
}

// The words of a list's text: blanks separate, double quotes group, \" is a double quote of the
// word (a string macro value: +define+NAME=\"text\"), comments dropped.
std::vector<std::string> SplitListText(const std::string &text)
{
    std::vector<std::string> words;
    std::string word;
    bool in_word = false, quoted = false;
    for (size_t i = 0; i < text.size(); i++) {
        const char c = text[i];
        // Tested before the quote state so that it works both inside and outside quotes. A
        // backslash before any other character is ordinary text.
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
            word += text[++i];
            in_word = true;
            continue;
        }
        if (quoted) {
            if (c == '"') quoted = false;
            else word += c;
            continue;
        }
        if (!in_word) {
            if ((c == '/' && i + 1 < text.size() && text[i + 1] == '/') || c == '#') {
                i = text.find('\n', i);
                if (i == std::string::npos) break;
                continue;
            }
            if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
                i = text.find("*/", i + 2);
                if (i == std::string::npos) break;
                i++;
                continue;
            }
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            if (in_word) words.push_back(word);
            word.clear();
            in_word = false;
            continue;
        }
        // Set for an opening quote too, so "" yields an empty word instead of vanishing. Quotes
        // may also begin mid-word: a" b"c is the single word "a bc".
        in_word = true;
        if (c == '"') quoted = true;
        else word += c;
    }
    if (in_word) words.push_back(word);
    return words;
}

// Makes a key for comparing lists, so "a/../x.f" and "x.f" count as the same. The work is on the
// text of the path: symbolic links are not resolved, and two names for one file through a link get
// different keys.
std::string Normalised(const std::string &path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return (error ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

// Holds a reference to the caller's vector, which must outlive it. Take and TakeList call each
// other, and the nested calls append to the same vector, so a list's words land exactly where the
// list was named.
class Expander {
public:
    explicit Expander(std::vector<std::string> &out) : _out(out) {}

    // The words of one source (the command line, or a list with the directory its relative
    // paths are taken from).
    std::string Take(const std::vector<std::string> &words, const std::string &base)
    {
        for (size_t i = 0; i < words.size(); i++) {
            // A design's text given to an option is taken as written: a '$' there is the language's
            // ($root in -G, a system function in -D), not the environment's.
            if (const OptionShape *shape = TextOption(words[i])) {
                _out.push_back(words[i]);
                // A separate value is consumed together with its option, so a value that looks
                // like "+x" or "-f" is never interpreted. With no word left, the option goes out
                // alone.
                if (shape->name == words[i] && i + 1 < words.size()) _out.push_back(words[++i]);
                continue;
            }
            std::string word;
            std::string problem = Expanded(words[i], word);
            if (!problem.empty()) return problem;
            // A lone "+" fails the size test and falls through to be treated as a path.
            if (word.size() > 1 && word[0] == '+') {
                problem = TakePlusWord(word, base);
                if (!problem.empty()) return problem;
                continue;
            }
            // Any word beginning with -f or -F is a list, with the name attached or in the next
            // word: "-Fip/a.f" reads "ip/a.f".
            if (word == "-f" || word == "-F" || word.rfind("-f", 0) == 0 || word.rfind("-F", 0) == 0) {
                std::string list = word.substr(2);
                if (list.empty()) {
                    if (i + 1 >= words.size()) return fmt::format("option '{}' needs a value", word);
                    problem = Expanded(words[++i], list);
                    if (!problem.empty()) return problem;
                }
                // Reached when the name is a variable set to nothing, which would otherwise
                // resolve to the base directory's own text or an empty path.
                if (list.empty()) return fmt::format("option '{}' needs a value", word.substr(0, 2));
                // The list's own name uses the current base, but its entries get a base of their
                // own. If "-F ip/a.f" holds "-f b.f", the file opened is "ip/b.f", yet an entry
                // "c.v" in it stays "c.v"; with "-F b.f" it would become "ip/c.v".
                problem = TakeList(Relative(list, base), word[1] == 'F');
                if (!problem.empty()) return problem;
                continue;
            }
            // The remaining words of this source are paths even when they start with '-' or '+',
            // so they skip the option tests but still get expansion and the base.
            if (word == "--") {
                _out.push_back(word);
                for (i++; i < words.size(); i++) {
                    problem = Expanded(words[i], word);
                    if (!problem.empty()) return problem;
                    _out.push_back(Relative(word, base));
                }
                break;
            }
            // Searched by std::find: GCC 12's whole-program build warns falsely on find's memchr here.
            const auto eq_at = std::find(word.begin(), word.end(), '=');
            const std::string::size_type eq = eq_at == word.end() ? std::string::npos : std::string::size_type(eq_at - word.begin());
            if (word.rfind("--", 0) == 0 && eq != std::string::npos) {
                const OptionShape *shape = ValueOption(word.substr(0, eq));
                // With base "ip", "--include=inc" becomes "--include=ip/inc"; options that are
                // unknown or take no path go out whole.
                _out.push_back(shape && shape->path ? word.substr(0, eq + 1) + Relative(word.substr(eq + 1), base) : word);
                continue;
            }
            if (const OptionShape *shape = ValueOption(word)) {
                _out.push_back(word);
                if (i + 1 >= words.size()) continue;  // the parser reports the missing value
                std::string value;
                problem = Expanded(words[++i], value);
                if (!problem.empty()) return problem;
                _out.push_back(shape->path ? Relative(value, base) : value);
                continue;
            }
            // The exact two-character option was handled above, so here the value is attached:
            // "-Iinc" with base "ip" becomes "-Iip/inc".
            if (word.size() > 2 && word[0] == '-' && word[1] != '-' && ValueOption(word.substr(0, 2))) {
                const OptionShape *shape = ValueOption(word.substr(0, 2));
                _out.push_back(shape->path ? word.substr(0, 2) + Relative(word.substr(2), base) : word);
                continue;
            }
            _out.push_back(word.empty() || word[0] == '-' ? word : Relative(word, base));
        }
        return {};
    }

private:
    // The option of a word that is, or starts, an option whose value is a design's text (a macro,
    // a parameter, a setting, a unit name) rather than a path.
    static const OptionShape *TextOption(const std::string &word)
    {
        // Looks at the word before expansion and tries three spellings in turn: exact ("-D"),
        // attached ("-DA=1") and with '=' ("--top=x").
        const OptionShape *shape = ValueOption(word);
        if (!shape && word.size() > 2 && word[0] == '-' && word[1] != '-') shape = ValueOption(word.substr(0, 2));
        if (!shape && word.rfind("--", 0) == 0 && word.find('=') != std::string::npos)
            shape = ValueOption(word.substr(0, word.find('=')));
        if (!shape) return nullptr;
        for (const char *text : {"-D", "--define", "-G", "--set", "--setting", "--top"})
            if (std::string_view(shape->name) == text) return shape;
        return nullptr;
    }

    std::string Expanded(const std::string &word, std::string &out)
    {
        std::string undefined;
        if (!ExpandVariables(word, out, undefined))
            return fmt::format("environment variable '{}' of '{}' is not set", undefined, word);
        return {};
    }

    // An empty base means the path is left as given. The join is textual, so "../x.v" under "ip"
    // becomes "ip/../x.v".
    static std::string Relative(const std::string &path, const std::string &base)
    {
        if (base.empty() || path.empty() || path[0] == '/') return path;
        return base + "/" + path;
    }

    // Rewrites "+incdir+a+b" as -I a -I b, joining directories to the base. The word arrives
    // already expanded, so a '+' inside a variable's value separates parts too. An unknown keyword
    // gives a warning and counts as success.
    std::string TakePlusWord(const std::string &word, const std::string &base)
    {
        std::vector<std::string> parts;
        std::string::size_type start = 1;
        while (start <= word.size()) {
            std::string::size_type end = word.find('+', start);
            if (end == std::string::npos) end = word.size();
            parts.push_back(word.substr(start, end - start));
            start = end + 1;
        }
        const std::string kind = parts.front();
        const char *option = kind == "incdir" ? "-I" : kind == "define" ? "-D" : kind == "libext" ? "--libext" : nullptr;
        if (!option) {
            std::fprintf(stderr, "hdlx2: warning: ignoring '%s'\n", word.c_str());
            return {};
        }
        // Part 0 is the keyword; doubled or trailing '+' signs leave empty parts, which are
        // skipped.
        for (size_t i = 1; i < parts.size(); i++) {
            if (parts[i].empty()) continue;
            _out.push_back(option);
            _out.push_back(kind == "incdir" ? Relative(parts[i], base) : parts[i]);
        }
        return {};
    }

    std::string TakeList(const std::string &path, bool relative_to_list)
    {
        const std::string key = Normalised(path);
        // Compares with lists still being read, so naming one list twice in a row is allowed and
        // takes its words twice.
        for (const std::string &open : _open)
            if (open == key) return fmt::format("file list '{}' includes itself", path);
        if (_open.size() >= kListDepthLimit)
            return fmt::format("file list '{}' is nested more than {} deep", path, kListDepthLimit);
        std::ifstream file(path);
        if (!file) return fmt::format("cannot read file list '{}'", path);
        std::ostringstream text;
        text << file.rdbuf();
        std::string base;
        if (relative_to_list) {
            base = std::filesystem::path(path).parent_path().string();
            // A list named without a directory has an empty parent; "." makes its entry "x.v" come
            // out as "./x.v".
            if (base.empty()) base = ".";
        }
        // The key must be on the stack while the nested words are taken and must come off on
        // failure as well, hence the result is held until after the pop.
        _open.push_back(key);
        std::string problem = Take(SplitListText(text.str()), base);
        _open.pop_back();
        return problem;
    }

    std::vector<std::string> &_out;
    std::vector<std::string> _open;  // the lists being read, outermost first
};

}  // namespace

// Skips the program name and appends to out without clearing it. The empty base leaves
// command-line paths relative to the working directory.
std::string ExpandCommandLine(int argc, char **argv, std::vector<std::string> &out)
{
    std::vector<std::string> words;
    for (int i = 1; i < argc; i++) words.emplace_back(argv[i]);
    Expander expander(out);
    return expander.Take(words, "");
}
