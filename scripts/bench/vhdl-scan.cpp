// Figures of the VHDL scanner (scripts/bench/vhdl-scan.sh builds and runs it): the scanning
// speed over generated VHDL-2008 text, the time per character of single long tokens
// (identifier, string, comment, based literal) at three sizes, the speed of skipping a
// translate_off region and an excluded conditional-analysis branch of the same text, and the
// cost of capturing comments.
//
//   vhdl-scan [--size MB] [--dir DIR]
//
// The text goes through vhdl_file::ScanTokens, as hdlx2 --vhdl-tokens reads it: a file on disk,
// read in chunks through the kernel's stream, every token with its value and location.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "vhdl_file.h"
#include "vhdl_lex.h"

namespace {

double CpuSeconds()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

struct Counts {
    unsigned long tokens = 0;
    unsigned long long characters = 0;  // of string values
};

void CountToken(void *context, int token, VhdlTokenValue *value, const VhdlTokenLocation &)
{
    Counts *counts = (Counts *)context;
    counts->tokens++;
    if (vhdl_lex::HasStringValue(token)) {
        counts->characters += Strings::len(value->str);
        Strings::free(value->str);
    }
}

bool WriteFile(const std::string &path, const std::string &text)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

// Best processor time of three scans of the file in the dialect; the tokens of the last.
double ScanSeconds(const std::string &path, Counts *counts, int dialect = 3)
{
    double best = 1e30;
    for (int round = 0; round < 3; round++) {
        Counts c;
        const double start = CpuSeconds();
        const unsigned ok = vhdl_file::ScanTokens(path.c_str(), "work", dialect, CountToken, &c);
        const double seconds = CpuSeconds() - start;
        if (!ok) {
            std::fprintf(stderr, "vhdl-scan: %s gave errors\n", path.c_str());
            std::exit(1);
        }
        if (seconds < best) best = seconds;
        *counts = c;
    }
    return best;
}

// One unit of register-transfer code: a package, an entity and its architecture with
// declarations, processes, generates and literals of every kind.
std::string GeneratedUnit(unsigned n)
{
    const std::string k = std::to_string(n);
    std::string t;
    t += "-- unit " + k + ": a registered data path with a small state machine\n";
    t += "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\n\n";
    t += "package pkg_" + k + " is\n";
    t += "  constant WIDTH_" + k + " : natural := 16#20#;\n";
    t += "  type state_" + k + "_t is (IDLE, LOAD, RUN, DONE);\n";
    t += "  type rec_" + k + "_t is record\n    valid : std_logic;\n    data : unsigned(WIDTH_" + k +
         " - 1 downto 0);\n  end record;\n";
    t += "  function parity_" + k + " (v : std_logic_vector) return std_logic;\n";
    t += "end package pkg_" + k + ";\n\n";
    t += "entity core_" + k + " is\n  generic (DEPTH : positive := 8; GAIN : real := 1.5E-3);\n";
    t += "  port (\n    clk, rst_n : in std_logic;\n    din : in std_logic_vector(31 downto 0);\n";
    t += "    dout : out std_logic_vector(31 downto 0);\n    busy : out std_logic\n  );\nend entity core_" + k +
         ";\n\n";
    t += "architecture rtl of core_" + k + " is\n";
    t += "  signal acc, nxt : unsigned(31 downto 0) := (others => '0');\n";
    t += "  signal count : integer range 0 to 1_000_000 := 0;\n";
    t += "  signal mask : std_logic_vector(31 downto 0) := X\"DEAD_BEEF\";\n";
    t += "  /* the state register */\n  signal state : std_logic_vector(1 downto 0) := \"00\";\n";
    t += "begin\n";
    t += "  regs : process (clk, rst_n) is\n  begin\n";
    t += "    if rst_n = '0' then\n      acc <= (others => '0');\n      count <= 0;\n";
    t += "    elsif rising_edge(clk) then\n      if din(0) ?= '1' then\n";
    t += "        acc <= acc + unsigned(din and mask) + 2#1010#;\n";
    t += "      else\n        acc <= shift_right(acc, 1) xor to_unsigned(16#7F#, 32);\n      end if;\n";
    t += "      count <= (count + 1) mod 8#777#;\n    end if;\n  end process regs;\n";
    t += "  gen : for i in 0 to 3 generate\n    dout(i * 8 + 7 downto i * 8) <= std_logic_vector(acc(i * 8 + 7 downto "
         "i * 8));\n  end generate gen;\n";
    t += "  busy <= '1' when count /= 0 and state /= \"11\" else '0';\n";
    t += "end architecture rtl;\n\n";
    return t;
}

std::string Generated(unsigned long long bytes)
{
    std::string text;
    text.reserve(bytes + 4096);
    for (unsigned n = 0; text.size() < bytes; n++) text += GeneratedUnit(n);
    return text;
}

std::string LongToken(const std::string &kind, unsigned long n)
{
    if (kind == "identifier") return "x" + std::string(n - 1, 'a') + "\n";
    if (kind == "string") return "\"" + std::string(n - 2, 's') + "\"\n";
    if (kind == "comment") return "--" + std::string(n - 2, 'c') + "\n";
    // A based literal whose value fits: leading zeros, then a last digit.
    return "16#" + std::string(n - 5, '0') + "F#\n";
}

} // namespace

int main(int argc, char **argv)
{
    unsigned long long megabytes = 50;
    std::string dir = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            megabytes = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--dir" && i + 1 < argc) {
            dir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: vhdl-scan [--size MB] [--dir DIR]\n");
            return 2;
        }
    }
    MessagePrinter::SetConsoleOutput(1);
    const std::string path = dir + "/vhdl-scan-bench.vhd";
    bool failed = false;

    // Scanning speed over generated text.
    if (!WriteFile(path, Generated(megabytes << 20))) {
        std::fprintf(stderr, "vhdl-scan: cannot write %s\n", path.c_str());
        return 1;
    }
    Counts counts;
    const double seconds = ScanSeconds(path, &counts);
    const double rate = (double)(megabytes << 20) / seconds / 1e6;
    std::printf("generated VHDL-2008: %llu MB, %lu tokens, %.3f s processor time (best of 3), %.1f MB/s%s\n",
                megabytes, counts.tokens, seconds, rate, rate >= 50 ? "" : "  (below 50 MB/s)");
    failed |= rate < 50;

    // Long tokens: time per character at 1M, 4M and 16M characters, within 2x of each other.
    for (const char *kind : {"identifier", "string", "comment", "based literal"}) {
        double least = 1e30, most = 0;
        std::string line = std::string(kind) + ":";
        for (unsigned long n : {1ul << 20, 4ul << 20, 16ul << 20}) {
            if (!WriteFile(path, LongToken(kind, n))) return 1;
            Counts c;
            const double per_char = ScanSeconds(path, &c) / (double)n * 1e9;
            if (per_char < least) least = per_char;
            if (per_char > most) most = per_char;
            line += " " + std::to_string(n >> 20) + "M " + std::to_string(per_char).substr(0, 5) + " ns/char";
        }
        const double spread = least > 0 ? most / least : 0;
        std::printf("%s, spread %.2fx%s\n", line.c_str(), spread, spread <= 2 ? "" : "  (above 2x)");
        failed |= spread > 2;
    }
    // Hidden text: the generated text in a translate_off region and in an excluded branch, at
    // least as fast as scanning it, and linear (n to 4n within 4.4x).
    const struct {
        const char *what, *open, *close;
        int dialect;
    } hidden[] = {
        {"translate_off region", "-- pragma translate_off\n", "-- pragma translate_on\n", 3},
        {"excluded branch", "`if VHDL_VERSION = \"1993\" then\n", "`end\n", 4},
    };
    const std::string plain = Generated(megabytes << 20);
    const std::string quarter = Generated(megabytes << 18);
    for (const auto &h : hidden) {
        if (!WriteFile(path, h.open + plain + h.close)) return 1;
        Counts c;
        const double full = ScanSeconds(path, &c, h.dialect);
        if (!WriteFile(path, h.open + quarter + h.close)) return 1;
        const double small = ScanSeconds(path, &c, h.dialect);
        const double growth = small > 0 ? full / small : 0;
        const bool slow = full > seconds;
        std::printf("%s: %llu MB in %.3f s (%.1f MB/s; scanning: %.3f s), 1/4 the size %.3f s, growth %.2fx%s%s\n",
                    h.what, megabytes, full, (double)(megabytes << 20) / full / 1e6, seconds, small, growth,
                    slow ? "  (slower than scanning)" : "", growth > 4.4 ? "  (above 4.4x)" : "");
        failed |= slow || growth > 4.4;
    }

    // Comment capture: 1M comments between declarations cost at most 2x the scan without it.
    auto commented = [](unsigned long n) {
        std::string text;
        for (unsigned long i = 0; i < n; i++) text += "signal s" + std::to_string(i) + " : bit; -- the signal s\n";
        return text;
    };
    double kept[2] = {0, 0};
    for (int pass = 0; pass < 2; pass++) {
        const unsigned long n = pass ? 1000000ul : 250000ul;
        if (!WriteFile(path, commented(n))) return 1;
        Counts c;
        RuntimeVariables::SetInt("vhdl_preserve_comments", 0);
        const double without = ScanSeconds(path, &c);
        RuntimeVariables::SetInt("vhdl_preserve_comments", 1);
        kept[pass] = ScanSeconds(path, &c);
        RuntimeVariables::SetInt("vhdl_preserve_comments", 0);
        if (!pass) continue;
        const double ratio = without > 0 ? kept[1] / without : 0;
        const double growth = kept[0] > 0 ? kept[1] / kept[0] : 0;
        std::printf("1M comments: %.3f s kept, %.3f s not kept (%.2fx), 250k kept %.3f s, growth %.2fx%s%s\n", kept[1],
                    without, ratio, kept[0], growth, ratio > 2 ? "  (above 2x)" : "", growth > 4.4 ? "  (above 4.4x)" : "");
        failed |= ratio > 2 || growth > 4.4;
    }

    std::remove(path.c_str());
    vhdl_file::Reset();
    return failed ? 1 : 0;
}
