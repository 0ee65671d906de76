// Writes the generated VHDL-2008 RTL of the analysis benchmark (scripts/bench/vhdl-analyse.sh
// builds and runs it): files of about 256 KB, each a package with its body followed by blocks
// (entity and architecture) with clocked and combinational processes, a state machine, records,
// arrays, for- and if-generates and an instance of the block before it. The file names, in
// analysis order, go to standard output, one a line.
//
//   vhdl-analyse DIR MB
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Appends the package of one file to text and leaves what text already holds. The number in the
// name keeps the packages apart, since Block looks them up as work.pkg_N in a single library.
void Package(std::string &text, unsigned file)
{
    const std::string p = "pkg_" + std::to_string(file);
    // Block's architecture relies on three of these declarations: pair_t for its ports and a
    // signal, mix to combine two pairs, and parity to reduce din to one bit. In mix the sum of two
    // 8-bit unsigned values stays 8 bits wide, so 200 + 100 gives 44. parity loops over v'range
    // and so takes a vector of any length.
    text += "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\n\n"
            "package " + p + " is\n"
            "  type pair_t is record\n"
            "    a : unsigned(7 downto 0);\n"
            "    b : std_logic;\n"
            "  end record pair_t;\n"
            "  type pair_array is array (natural range <>) of pair_t;\n"
            "  constant zero_pair : pair_t := (a => (others => '0'), b => '0');\n"
            "  function mix (l, r : pair_t) return pair_t;\n"
            "  function parity (v : std_logic_vector) return std_logic;\n"
            "end package " + p + ";\n\n"
            "package body " + p + " is\n"
            "  function mix (l, r : pair_t) return pair_t is\n"
            "    variable result : pair_t;\n"
            "  begin\n"
            "    result.a := l.a + r.a;\n"
            "    result.b := l.b xor r.b;\n"
            "    return result;\n"
            "  end function mix;\n\n"
            "  function parity (v : std_logic_vector) return std_logic is\n"
            "    variable p : std_logic := '0';\n"
            "  begin\n"
            "    for i in v'range loop\n"
            "      p := p xor v(i);\n"
            "    end loop;\n"
            "    return p;\n"
            "  end function parity;\n"
            "end package body " + p + ";\n\n";
}

// Appends one entity with its architecture. The package of the same file number must come earlier
// in the analysis order, because the use clause and the pair_t ports need it.
void Block(std::string &text, unsigned file, unsigned block)
{
    // The constant k cycles through 1 to 7, so neighbouring blocks differ in more than their
    // names: block 6 gets 7 and block 7 gets 1 again. The architecture uses it both as an addend
    // and as a shift distance.
    const std::string n = std::to_string(block), k = std::to_string(block % 7 + 1);
    const std::string e = "blk_" + n;
    // The generics have defaults, but width has to stay at 8 or more: the architecture reads acc(7
    // downto 0), and lane 3 of the generate reads din(7). The string stops before the end of the
    // architecture so that an instance can still follow the generate. In the lanes, g = 1 and 3
    // take the branch that mixes in p.b, while 0 and 2 take the else branch.
    text += "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\n"
            "use work.pkg_" + std::to_string(file) + ".all;\n\n"
            "entity " + e + " is\n"
            "  generic (width : positive := 16; depth : positive := 4);\n"
            "  port (clk, rst : in std_logic;\n"
            "        din : in std_logic_vector(width - 1 downto 0);\n"
            "        sel : in std_logic_vector(1 downto 0);\n"
            "        pin : in pair_t;\n"
            "        dout : out std_logic_vector(width - 1 downto 0);\n"
            "        pout : out pair_t;\n"
            "        flag : out std_logic);\n"
            "end entity " + e + ";\n\n"
            "architecture rtl of " + e + " is\n"
            "  type state_t is (idle, load, run, done);\n"
            "  type mem_t is array (0 to depth - 1) of std_logic_vector(width - 1 downto 0);\n"
            "  signal state : state_t;\n"
            "  signal mem : mem_t;\n"
            "  signal acc : unsigned(width - 1 downto 0);\n"
            "  signal cnt : integer range 0 to depth - 1;\n"
            "  signal p : pair_t;\n"
            "  signal taps : std_logic_vector(3 downto 0);\n"
            "  constant k : natural := " + k + ";\n"
            "begin\n"
            "  seq : process (clk)\n"
            "  begin\n"
            "    if rising_edge(clk) then\n"
            "      if rst = '1' then\n"
            "        state <= idle;\n"
            "        acc <= (others => '0');\n"
            "        cnt <= 0;\n"
            "      else\n"
            "        case state is\n"
            "          when idle =>\n"
            "            if din(0) = '1' then\n"
            "              state <= load;\n"
            "            end if;\n"
            "          when load =>\n"
            "            mem(cnt) <= din;\n"
            "            state <= run;\n"
            "          when run =>\n"
            "            acc <= acc + unsigned(mem(cnt)) + k;\n"
            "            if cnt = depth - 1 then\n"
            "              cnt <= 0;\n"
            "              state <= done;\n"
            "            else\n"
            "              cnt <= cnt + 1;\n"
            "            end if;\n"
            "          when done =>\n"
            "            state <= idle;\n"
            "        end case;\n"
            "      end if;\n"
            "    end if;\n"
            "  end process seq;\n\n"
            "  comb : process (all)\n"
            "    variable v : std_logic_vector(width - 1 downto 0);\n"
            "  begin\n"
            "    v := std_logic_vector(acc);\n"
            "    case sel is\n"
            "      when \"00\" => v := v xor din;\n"
            "      when \"01\" => v := v and din;\n"
            "      when \"10\" => v := std_logic_vector(shift_left(acc, k));\n"
            "      when others => v := not v;\n"
            "    end case;\n"
            "    for i in 0 to width / 2 - 1 loop\n"
            "      v(i) := v(i) or v(width - 1 - i);\n"
            "    end loop;\n"
            "    dout <= v;\n"
            "  end process comb;\n\n"
            "  p <= mix(pin, (a => acc(7 downto 0), b => parity(din)));\n"
            "  pout <= p;\n"
            "  flag <= '1' when state = done and acc(0) = '1' else '0';\n\n"
            "  lanes : for g in 0 to 3 generate\n"
            "    signal t : std_logic;\n"
            "  begin\n"
            "    t <= din(g) and din(g + 4);\n"
            "    odd : if g mod 2 = 1 generate\n"
            "      taps(g) <= t xor p.b;\n"
            "    else generate\n"
            "      taps(g) <= t;\n"
            "    end generate odd;\n"
            "  end generate lanes;\n";
    // Blocks 1 to 99 form a chain in which each instantiates the one before it, down to blk_0, and
    // blk_100 starts a new chain in the next file. The modulus has to equal the number of blocks
    // main puts in a file; otherwise a file would refer to entities of another one.
    if (block % 100)
        text += "\n  inner : entity work.blk_" + std::to_string(block - 1) +
                "\n    generic map (width => width, depth => depth)\n"
                "    port map (clk => clk, rst => rst, din => din, sel => sel, pin => pin,\n"
                "              dout => open, pout => open, flag => open);\n";
    text += "end architecture rtl;\n\n";
}

} // namespace

// Exit status 2 means wrong usage, 1 a file that could not be written, 0 success. DIR has to exist
// already, as fopen creates no directories.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vhdl-analyse DIR MB\n");
        return 2;
    }
    const std::string dir = argv[1];
    // The shift turns megabytes into bytes: 4 becomes 4194304. With 0 the loop below does not run,
    // and no file is written or named.
    const unsigned long long target = std::strtoull(argv[2], nullptr, 10) << 20;
    unsigned long long written = 0;
    // Runs on across files rather than restarting, so entity names stay unique in the library:
    // file 1 begins with blk_100.
    unsigned block = 0;
    // The total is tested only before a file is begun, and files are always finished, so the
    // output can exceed the target by less than one file.
    for (unsigned file = 0; written < target; file++) {
        std::string text;
        // The package goes first because a VHDL unit must be analysed before the units that use
        // it.
        Package(text, file);
        // 100 blocks a file: the first of each file instantiates nothing.
        for (unsigned i = 0; i < 100; i++) Block(text, file, block++);
        const std::string path = dir + "/rtl_" + std::to_string(file) + ".vhd";
        FILE *f = std::fopen(path.c_str(), "wb");
        // The order of the tests matters: nothing is written without an open file, and fclose is
        // reached only after a full write. Its result counts too, since buffered data may reach
        // the disk only then and a full disk would show up there.
        if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
            std::fprintf(stderr, "vhdl-analyse: cannot write %s\n", path.c_str());
            return 1;
        }
        written += text.size();
        // The name is printed after the file has been closed successfully, so the list on standard
        // output holds only complete files.
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
