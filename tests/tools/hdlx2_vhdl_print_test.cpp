// The VHDL printer judged by a round trip: every valid VHDL file of the test data and a few
// fixtures of constructs the data lacks are printed with --print, the printed text analyses
// again without a problem and prints to the same text (a fixed point), and GHDL accepts the
// printed text in the file's edition. Long else-if and operator chains print on a small stack;
// nesting deeper than the stack holds is refused with one error.
#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_text.h"
#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// The macro has to expand to a string, as a std::string is built from it. Paths are formed by
// putting a slash and a relative path behind it.
const std::string kData = HDLX2_TEST_DATA_DIR;

// Wraps a text in single quotes for the shell, so blanks and dollar signs in a path stay literal.
// Nothing inside is escaped: the text itself must hold no single quote, or the quoting would end
// early.
std::string Quote(const std::string &text) { return "'" + text + "'"; }

// The .vhd files of a data directory, sorted by name, quoted and joined by blanks.
std::string DataFiles(const std::string &dir)
{
    std::vector<std::string> files;
    // A directory that cannot be opened yields an empty list rather than an error. The caller has
    // to tell the two apart: the table test asserts that each row's files are not empty, so a
    // missing directory fails there instead of passing with nothing checked.
    if (DIR *d = opendir((kData + "/" + dir).c_str())) {
        while (const dirent *entry = readdir(d)) {
            const std::string name = entry->d_name;
            // The size test comes first because size() - 4 would wrap around for a shorter name.
            // It also leaves out a file called just ".vhd". For "a.vhd" the size is 5 and the
            // comparison starts at index 1.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".vhd") == 0) files.push_back(name);
        }
        closedir(d);
    }
    // readdir promises no order. Sorting gives the same command line on each machine, and with it
    // the same order of files for the analyser, which matters where one file uses units of
    // another.
    std::sort(files.begin(), files.end());
    std::string list;
    // Each name brings its own leading blank, so the list can be appended straight after the
    // edition in RoundTrip. Two files a.vhd and b.vhd give " '<dir>/a.vhd' '<dir>/b.vhd'".
    for (const std::string &file : files) list += " " + Quote(kData + "/" + dir + "/" + file);
    return list;
}

// Lines of a run that report an error or a warning.
std::string Problems(const ToolRun &run)
{
    // Output and error text are searched together, so it does not matter which stream a message
    // went to. An empty result means no problem was found, which is why callers compare with ""
    // and get the offending lines in the failure message for free. The search is case sensitive.
    std::string problems;
    for (const std::string &line : hdlx2_test::SplitLines(run.out + run.err))
        if (line.find("ERROR") != std::string::npos || line.find("WARNING") != std::string::npos ||
            line.find("syntax error") != std::string::npos)
            problems += line + "\n";
    return problems;
}

// Declarations, statements, specifications and a configuration of VHDL-93.
const char kWide93[] = R"(library ieee;
use ieee.std_logic_1164.all;
package wide_pkg is
    type phys_t is range 0 to 1000000 units
        q_fs;
        q_ps = 1000 q_fs;
        q_ns = 1000 q_ps;
    end units;
    type color_t is (red, green, blue);
    type int_ptr is access integer;
    type text_file is file of character;
    type rec_t is record
        a, b : std_logic;
        c : integer range 0 to 7;
    end record;
    subtype small_t is integer range 0 to 15;
    constant k1, k2 : integer := 3;
    attribute remark : string;
    attribute remark of k1 : constant is "first";
    group pair_t is (signal, signal);
    alias K_One is k1;
    function plus(a, b : integer) return integer;
    procedure swap(variable x, y : inout integer);
    component leaf is
        generic (w : positive := 2);
        port (d : in std_logic_vector(w - 1 downto 0); q : out std_logic);
    end component;
end package;
package body wide_pkg is
    function plus(a, b : integer) return integer is
    begin
        return a + b;
    end function;
    procedure swap(variable x, y : inout integer) is
        variable t : integer;
    begin
        t := x; x := y; y := t;
    end procedure;
end package body;
library ieee;
use ieee.std_logic_1164.all;
entity leaf is
    generic (w : positive := 2);
    port (d : in std_logic_vector(w - 1 downto 0); q : out std_logic);
end entity;
architecture rtl of leaf is
begin
    q <= d(0) when w > 1 else '0';
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.wide_pkg.all;
entity wide is
    generic (mode : natural := 0);
    port (clk, rst : in std_logic; sel : in std_logic_vector(1 downto 0);
          din : in std_logic_vector(3 downto 0); dout : out std_logic_vector(3 downto 0);
          flag : buffer std_logic);
begin
    assert true report "entity statement" severity note;
end entity;
architecture beh of wide is
    signal s, t : std_logic := '0';
    signal bus_s : std_logic bus;
    signal v : std_logic_vector(3 downto 0);
    shared variable sv : integer;
    file log_f : text_file;
    group g1 : pair_t (s, t);
    disconnect bus_s : std_logic after 1 ns;
    for u3 : leaf use entity work.leaf(rtl) generic map (w => 4);
begin
    u1 : leaf generic map (w => 4) port map (d => din, q => s);
    u3 : leaf port map (d => din, q => open);
    u2 : entity work.leaf generic map (2) port map (din(1 downto 0), open);
    b1 : block (clk = '1')
        port (p : in std_logic);
        port map (p => s);
    begin
        bus_s <= guarded p after 2 ns;
    end block;
    with sel select t <= '1' when "00", '0' when "01" | "10", 'X' when others;
    v <= transport din after 1 ns;
    dout <= reject 1 ns inertial v;
    g : for i in 0 to 3 generate
        signal gs : std_logic;
    begin
        gs <= din(i);
    end generate;
    gi : if mode = 3 generate
        flag <= '1';
    end generate;
    postponed assert s = t report "differ";
    p1 : process (clk, rst)
        variable n : integer := 0;
        variable a, b : integer;
    begin
        if rst = '1' then
            n := 0;
        elsif rising_edge(clk) then
            n := n + 1;
        elsif clk = 'X' then
            null;
        else
            n := n - 1;
        end if;
        case sel is
            when "00" => n := 1;
            when "01" | "10" => n := 2;
            when others => null;
        end case;
        l1 : for i in 1 to 3 loop
            next l1 when i = 2;
            exit when i = 3;
        end loop;
        while n > 10 loop
            n := n - 1;
        end loop;
        loop
            exit;
        end loop;
        a := plus(n, 1);
        swap(a, b);
        report "value" severity warning;
    end process;
    p2 : process
    begin
        wait on clk until clk = '1' for 10 ns;
        wait for 5 ns;
        wait;
    end process;
end architecture;
configuration wide_cfg of wide is
    for beh
        for u1 : leaf
            use entity work.leaf(rtl);
        end for;
        for g
        end for;
    end for;
end configuration;
)";

// Generate alternatives, conditional and matching forms of VHDL-2008.
const char kWide08[] = R"(library ieee;
use ieee.std_logic_1164.all;
entity w08 is
    generic (mode : natural := 0);
    port (a : in std_logic_vector(3 downto 0); sel : in std_logic_vector(1 downto 0); y : out std_logic);
end entity;
architecture rtl of w08 is
    signal z : std_logic;
begin
    gc : case mode generate
        when c0 : 0 => y <= a(0);
        when others => y <= a(1);
    end generate;
    ge : if g1 : mode = 0 generate
        z <= '1';
    elsif mode = 1 generate
        z <= '0';
    else generate
        z <= 'X';
    end generate;
    process (all)
        variable n : integer;
    begin
        n := 1 when a(0) = '1' else 2;
        case? sel is
            when "0-" => n := 5;
            when others => null;
        end case?;
        if ?? a(1) then n := 6; end if;
    end process;
end architecture;
)";

// A package declared in a package: its body stands inside the outer body.
const char kNested08[] = R"(package outer is
    package inner is
        function f return integer;
    end package inner;
    constant c : integer := 1;
end package outer;
package body outer is
    package body inner is
        function f return integer is
        begin
            return 1;
        end function;
    end package body inner;
end package body outer;
)";

// Physical types, signatures in attribute specifications and aliases, group templates with a
// box, configuration specifications for all instances, incremental binding, return without value.
const char kMore93[] = R"(package p93 is
    type dist is range 0 to 1000000
        units
            um;
            mm = 1000 um;
            m = 1000 mm;
        end units;
    type int_vec is array (natural range <>) of integer;
    function sum(v : int_vec) return integer;
    procedure clip(variable x : inout integer; constant hi : in integer);
    attribute cost : natural;
    attribute cost of sum [int_vec return integer] : function is 3;
    group cls is (signal <>);
    alias total is sum [int_vec return integer];
end package;
package body p93 is
    function sum(v : int_vec) return integer is
        variable acc : integer := 0;
    begin
        for i in v'reverse_range loop
            acc := acc + v(i);
        end loop;
        return acc;
    end function;
    procedure clip(variable x : inout integer; constant hi : in integer) is
    begin
        if x <= hi then
            return;
        end if;
        x := hi;
    end procedure;
end package body;
entity cell is
    generic (k : integer := 1);
    port (i : in bit; o : out bit);
end entity;
architecture a of cell is
begin
    o <= i;
end architecture;
use work.p93.all;
entity top93 is
    port (i : in bit_vector(1 downto 0); o : out bit_vector(1 downto 0));
end entity;
architecture s of top93 is
    component cell is
        generic (k : integer := 1);
        port (i : in bit; o : out bit);
    end component;
    for all : cell use entity work.cell(a) generic map (k => 2);
    signal d : dist := 5 mm;
    signal r, q : bit;
    group both : cls (r, q);
begin
    c0 : cell port map (i => i(0), o => o(0));
    c1 : cell port map (i(1), o(1));
    process
        variable x : integer := 9;
        variable v : int_vec(0 to 2) := (1, 2, 3);
    begin
        clip(x, total(v));
        d <= d + 1 um;
        wait until r = '1';
        wait on q;
    end process;
end architecture;
configuration c93 of top93 is
    for s
        for c0 : cell
            generic map (k => 3);
        end for;
    end for;
end configuration;
)";

// File declarations of the 1987 form.
const char kFiles87[] = R"(entity f87 is
end f87;
architecture a of f87 is
    type text_f is file of character;
begin
    process
        file src : text_f is in "in.txt";
        file dst : text_f is out "out.txt";
        variable c : character;
    begin
        wait;
    end process;
end a;
)";

// Generic packages and their instances, protected types and bodies, incomplete and access types,
// allocators, resolution functions of array subtypes, literals of every kind, a context
// declaration and reference, block generics, unaffected, waveforms of several elements.
const char kMore08[] = R"(library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package gp is
    generic (type elem_t; constant depth : positive := 4);
    type store_t is array (0 to depth - 1) of elem_t;
    procedure put(variable s : inout store_t; constant v : elem_t);
end package;
package body gp is
    procedure put(variable s : inout store_t; constant v : elem_t) is
    begin
        s(0) := v;
    end procedure;
end package body;
package ip is new work.gp generic map (elem_t => integer, depth => 8);
library ieee;
use ieee.std_logic_1164.all;
package misc is
    type counter_t is protected
        procedure inc(n : integer := 1);
        impure function get return integer;
    end protected counter_t;
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
        v : integer;
        nxt : node_ptr;
    end record;
    type int_arr is array (natural range <>) of integer;
    subtype arr4 is int_arr(0 to 3);
    type mat is array (natural range <>, natural range <>) of bit;
    type u_arr is array (natural range <>) of std_ulogic_vector;
    subtype res_vec is (resolved) std_ulogic_vector;
    function "+"(a : int_arr; b : integer) return integer;
    alias plus_int is "+"[integer, integer return integer];
    constant \Odd Name\ : integer := 5;
    constant r1 : real := 1.5e-3;
    constant bits : std_logic_vector := 8x"A5";
    constant bits2 : bit_vector := b"1010_0101";
    constant hexs : bit_vector := x"FF";
    constant octs : bit_vector := o"17";
    constant str : string := "say ""hi""";
    constant ch : character := ''';
    constant agg : arr4 := (0 => 1, 1 | 2 => 2, others => 0);
    constant pos : int_arr := (1, 2, 3);
    constant rng : int_arr(1 to 3) := (others => 7);
    constant t1 : time := 10 ns;
    constant neg : integer := -5;
    constant ex : integer := 2 ** 3;
    constant md : integer := 7 mod 3 + 7 rem 3 + abs (-2);
end package;
package body misc is
    type counter_t is protected body
        variable count : integer := 0;
        procedure inc(n : integer := 1) is
        begin
            count := count + n;
        end procedure;
        impure function get return integer is
        begin
            return count;
        end function;
    end protected body counter_t;
    function "+"(a : int_arr; b : integer) return integer is
    begin
        return b;
    end function;
end package body;
context ctx is
    library ieee;
    use ieee.std_logic_1164.all;
end context;
context work.ctx;
use work.misc.all;
use ieee.numeric_std.all;
entity x08 is
    generic (g : natural := 2);
    port (clk : in std_logic; d : in std_logic_vector(3 downto 0); q : out std_logic_vector(3 downto 0);
          o : out integer);
end entity;
architecture rtl of x08 is
    signal s : std_logic_vector(3 downto 0);
    signal n : integer;
    shared variable cnt : counter_t;
    attribute keep : boolean;
    attribute keep of s : signal is true;
begin
    b : block
        generic (bw : natural);
        generic map (bw => 2);
        port (bi : in std_logic_vector(3 downto 0); bo : out std_logic_vector(3 downto 0));
        port map (bi => d, bo => s);
    begin
        bo <= bi;
    end block;
    q <= s when clk = '1' else unaffected;
    with d select q <= "0000" when "0001", d when others;
    process (clk)
        variable v : integer := 0;
        variable p : node_ptr;
        variable a : int_arr(0 to 3);
        file f : std.textio.text open read_mode is "in.txt";
    begin
        if rising_edge(clk) then
            p := new node_t'(v => 1, nxt => null);
            p := new node_t;
            deallocate(p);
            a := (others => 0);
            a(1 to 2) := (5, 6);
            v := a'length + a'high + integer'(3) + d'length;
            v := to_integer(unsigned(d)) when d(0) = '1' else 0;
            n <= v after 1 ns, v + 1 after 2 ns;
            cnt.inc(2);
            o <= cnt.get;
            case d is
                when "0000" | "1111" => v := 1;
                when others => v := 2;
            end case;
            v := \Odd Name\;
            assert v /= 0 report "zero" severity error;
            loop_a : while v > 0 loop
                v := v - 1;
                next loop_a when v = 2;
                exit loop_a when v = 1;
            end loop loop_a;
            return_block : for i in a'range loop
                null;
            end loop;
        end if;
    end process;
    gen : for i in 0 to g - 1 generate
        constant k : integer := i;
    begin
    end generate;
    ca : assert g > 0 report "g" severity failure;
end architecture;
)";

// Generic functions and their instances, matching selected assignments, selected variable
// assignments, force and release with their modes: beyond what GHDL reads.
const char kBeyond08[] = R"(package gf is
    function ident generic (type t) parameter (x : t) return t;
    function id_int is new ident generic map (t => integer);
end package;
package body gf is
    function ident generic (type t) parameter (x : t) return t is
    begin
        return x;
    end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use work.gf.all;
entity y08 is
    port (d : in std_logic_vector(3 downto 0); q : out std_logic_vector(3 downto 0); n : out integer);
end entity;
architecture rtl of y08 is
    attribute keep : boolean;
    attribute keep of all : constant is false;
begin
    with d select ? n <= 1 when "1---", 2 when others;
    process (d)
        variable v : integer;
    begin
        with d select v := 1 when "0000", 2 when others;
        with d select ? v := 3 when "1---", 4 when others;
        v := id_int(v);
        q <= force out d;
        q <= force in d;
        q <= release out;
        q <= force d when v = 1 else "0000";
        with v select q <= force "1111" when 1, "0000" when others;
    end process;
end architecture;
)";

// A package body using a package analysed after its own package, an architecture instantiating
// an entity analysed after its own entity: printed in the order analysed, they analyse again.
const char kLaterUnits[] = R"(package p1 is
    function f return integer;
end package;
package p2 is
    constant c : integer := 3;
end package;
use work.p2.all;
package body p1 is
    function f return integer is
    begin
        return c;
    end function;
end package body;
entity top is
end entity;
entity leaf is
end entity;
architecture a of top is
begin
    u : entity work.leaf;
end architecture;
architecture a of leaf is
begin
end architecture;
)";

// Comments before, after and inside declarations and statements.
const char kComments[] = R"(-- leading comment of the entity
entity cm is
    port (a : in bit; -- port a
          b : out bit);
end entity; -- after the end
architecture x of cm is
    -- before the signal
    signal s : bit; -- the signal
begin
    /* block
       comment */
    b <= a; -- assign
    p : process (a) -- sens
    begin
        s <= a;
    end process;
end architecture;
)";

// This stands where an edition is expected. It is pasted behind "--vhdl-std ", so the first word
// is taken as the edition and the rest become further arguments; a caller must therefore not put
// it in quotes. GHDL gets its edition from a separate column and does not see the option.
const char kKeepComments[] = "2008 --set vhdl_preserve_comments=1";

// An else-if chain and an operator chain far longer than a small stack holds as recursion.
std::string LongChains(unsigned length)
{
    std::string text = "entity chains is\nend entity;\narchitecture a of chains is\nbegin\n"
                       "    process\n        variable n, m : integer := 0;\n    begin\n        m := 0";
    // The sum is written without parentheses. As "+" groups from the left, "0 + n + n" is "(0 + n)
    // + n", and the expression tree gets one level deeper on its left side for each link.
    for (unsigned i = 0; i < length; i++) text += " + n";
    text += ";\n        if n = 0 then m := 0;\n";
    // Counting starts at 1 because the opening "if n = 0" is the first link. The last branch tests
    // length - 1, so a length of 500 ends with "elsif n = 499"; the test looks for just that
    // branch in the print.
    for (unsigned i = 1; i < length; i++) text += "        elsif n = " + std::to_string(i) + " then m := 1;\n";
    // The process has no sensitivity list, so it needs the closing wait to suspend; without it the
    // body would repeat for ever in simulation.
    text += "        end if;\n        wait;\n    end process;\nend architecture;\n";
    return text;
}

// A process of the entity deep whose body is the given statements, under its variables n and m
// and a function f.
std::string DeepProcess(const std::string &statements)
{
    // The statements are inserted as they are, so they have to bring their own semicolons and a
    // closing line break. The wait behind them doubles as a marker: a print that holds it got past
    // the deep statement. The names "deep" and "a" are shared with RecordChain, so that one set of
    // checks fits the prints of both.
    return "entity deep is\nend entity;\narchitecture a of deep is\nbegin\n    process\n"
           "        function f(x : integer) return integer is begin return x; end function;\n"
           "        variable n, m : integer := 0;\n    begin\n" + statements + "        wait;\n    end process;\n"
           "end architecture;\n";
}

// Records r0 to rN-1, each of one field f of the one before, and a signal of the last read down
// to its integer through a selected name N fields long.
std::string RecordChain(unsigned length)
{
    // For a length of 3 this declares r0 with an integer field, r1 holding an r0 and r2 holding an
    // r1, then a signal s of r2 and the assignment "n <= s.f.f.f". The length must be at least 1:
    // with 0 the unsigned length - 1 wraps and names a record that is not declared.
    std::string text = "entity deep is\nend entity;\narchitecture a of deep is\n"
                       "    type r0 is record f : integer; end record;\n";
    // The records are declared in rising order because VHDL wants a type declared before it is
    // used. r0 stands apart, as its field is an integer and not another record.
    for (unsigned i = 1; i < length; i++)
        text += "    type r" + std::to_string(i) + " is record f : r" + std::to_string(i - 1) + "; end record;\n";
    text += "    signal s : r" + std::to_string(length - 1) + ";\n    signal n : integer;\nbegin\n    n <= s";
    // One ".f" per record: the last one reaches the integer in r0, which fits the type of n. One
    // more or one fewer would make the assignment a type error, and the analyser would stop before
    // the printer is tried.
    for (unsigned i = 0; i < length; i++) text += ".f";
    return text + ";\nend architecture;\n";
}

// The text repeated count times.
std::string Times(const std::string &text, unsigned count)
{
    std::string all;
    // The final size is known, so one allocation serves all the appends. A count of 0 gives an
    // empty string.
    all.reserve(text.size() * count);
    for (unsigned i = 0; i < count; i++) all += text;
    return all;
}

// Comments after the end of every construct that holds others, and after the last port.
const char kCommentsAfterEnds[] = R"(entity e2 is
    port (a : in bit; -- pa
          b : out bit -- pb
    ); -- port end
end entity; -- e2 end
architecture rtl of e2 is
    type rec is record -- rec
        x : integer; -- x
    end record; -- rec end
    component c is -- comp
        port (p : in bit); -- cp
    end component; -- comp end
    function f(p : integer) return integer is -- f
    begin
        return p; -- ret
    end function; -- f end
    signal s : bit; -- s
begin
    process (a) -- proc
        variable v : integer; -- v
    begin
        if a = '1' then -- cond
            v := 1; -- one
        end if; -- if end
        case v is -- case
            when 1 => null; -- w1
            when others => null; -- w2
        end case; -- case end
        for i in 0 to 3 loop -- loop
            v := v + i; -- add
        end loop; -- loop end
        while v > 0 loop -- while
            v := v - 1;
        end loop; -- while end
    end process; -- proc end
    blk : block -- blk
    begin
        s <= a; -- assign
    end block; -- blk end
    g : for i in 0 to 1 generate -- gen
    begin
        s <= a; -- in gen
    end generate; -- gen end
    ig : if true generate -- ig
        s <= a;
    end generate; -- ig end
    b <= s; -- last
end architecture; -- arch end
)";

// Comments after nearly every kind of line: ports, fields, parameters, call arguments, map
// associations, branches, alternatives, selections.
const char kCommentsEverywhere[] = R"(-- head
library ieee; -- lib
use ieee.std_logic_1164.all; -- use
entity leaf is
    generic (w : integer := 4); -- gen
    port (a : in std_logic; -- pa
          b : out std_logic -- pb
    );
end entity; -- after leaf
architecture rtl of leaf is
begin
    b <= a; -- drive
end architecture;
library ieee; use ieee.std_logic_1164.all;
entity top is
end entity;
architecture rtl of top is
    signal s, t : std_logic; -- sigs
    type rec is record -- rec
        x : integer; -- field x
        y : bit;
    end record;
    function f(p : integer; -- param p
               q : integer) return integer is -- f body
    begin
        return p + -- plus
               q;
    end function;
    constant c : integer := f(1, -- one
                              2); -- two
begin
    u1 : entity work.leaf
        generic map (w => 3) -- gm
        port map (a => s, -- conn a
                  b => t); -- conn b
    process (s) -- proc
        variable v : integer; -- var
    begin
        -- before if
        if s = '1' then -- cond
            v := 1; -- one
        elsif s = '0' then -- elsif
            v := 2;
        else -- else
            v := 3;
        end if; -- end if
        case v is -- case
            when 1 => -- w1
                null; -- n
            when others =>
                null;
        end case;
        for i in 0 to 3 loop -- loop
            v := v + i;
        end loop;
    end process;
    with s select t <= -- sel
        '0' when '1', -- c1
        '1' when others; -- c2
    g : for i in 0 to 1 generate -- gen
    begin
        -- inside gen
    end generate;
end architecture;
)";

// Gives each test a scratch directory and the steps to work in it. Write puts a source there, Run
// starts the tool there on a small stack, RoundTrip chains two runs and leaves both prints behind,
// and Ghdl or GhdlRefusals then judge those prints by their relative names. The files are the only
// thing passed between the steps, so a print has to be made before it is judged, and a reused name
// replaces the earlier file.
class VhdlPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("hdlx2_vhdl_print");
        // A fatal failure in SetUp makes GoogleTest skip the test body. With an empty _dir, Write
        // would otherwise aim at "/" + name in the root directory.
        ASSERT_FALSE(_dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(_dir); }

    // Replaces a file of the same name, which the tests with a table rely on when they write
    // "forms.vhd" or "maps.vhd" once per row. The path returned starts with _dir although Run
    // changes into that directory first, so _dir has to be an absolute path.
    std::string Write(const std::string &name, const std::string &text)
    {
        // The stream is a temporary that is destroyed at the end of this statement, so the text is
        // flushed and the file closed before a tool opens it. Binary mode keeps line ends as they
        // are in the fixture.
        std::ofstream(_dir + "/" + name, std::ios::binary) << text;
        return _dir + "/" + name;
    }
    // hdlx2 on a 1 MB stack in the test's directory.
    ToolRun Run(const std::string &args)
    {
        // The limit is given in kilobytes, set in the shell and inherited by the tool. The steps
        // are joined by &&, so a failing cd or ulimit ends in a failed run instead of a run on the
        // usual stack. The arguments are not quoted here: they are split into words, and callers
        // quote paths themselves. The figure 1024 also stands in the error text that the deep
        // nesting test expects, so the two change together.
        return RunShell("cd " + Quote(_dir) + " && ulimit -s 1024 && " + Quote(ToolPath()) + " " + args);
    }
    // Prints the files, analyses the print again and prints that; answers the first print.
    std::string RoundTrip(const std::string &name, const std::string &std, const std::string &files)
    {
        // Both names are relative, as Run works in _dir, while ReadFile needs the directory in
        // front. The first print stays on disk as name + "_1.vhd", and callers build that name
        // again to hand the file to GHDL.
        const std::string first = name + "_1.vhd", second = name + "_2.vhd";
        // No blank is put between the edition and the files, so the files argument has to start
        // with one. The edition may carry more options behind it, and the second run gets the same
        // ones, since a print made under other settings could differ.
        ToolRun run = Run("--vhdl-std " + std + files + " --print " + first);
        // These are EXPECT checks because GoogleTest's ASSERT macros return without a value and
        // cannot stand in a function that returns a string. After a failure here the later steps
        // still run, so the first message reported is the one to read.
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(Problems(run), "");
        const std::string printed = hdlx2_test::ReadFile(_dir + "/" + first);
        // Two empty texts would compare equal below. This check keeps a printer that writes
        // nothing from passing as a fixed point.
        EXPECT_NE(printed, "");
        run = Run("--vhdl-std " + std + " " + first + " --print " + second);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(Problems(run), "") << printed;
        // The second print is compared with the first, not with the source. Layout, letter case
        // and parentheses may change once, as "n + 1" becomes "(n + 1)", but printing the result
        // again must change nothing, so the parentheses may not pile up.
        EXPECT_EQ(hdlx2_test::ReadFile(_dir + "/" + second), printed);
        return printed;
    }
    // Analyses one file from the test's directory. Error text is merged into the output, so the
    // caller finds the messages in out. The library directory is made first, and the stack limit
    // of Run does not apply here.
    ToolRun Ghdl(const std::string &std, const std::string &file, const std::string &workdir)
    {
        return RunShell("cd " + Quote(_dir) + " && mkdir -p " + Quote(workdir) + " && ghdl -a --std=" + std +
                        " --workdir=" + Quote(workdir) + " " + Quote(file) + " 2>&1");
    }
    // One shell run of GHDL over each (name, edition, file), every file in a library directory of
    // its own; answers the names whose file GHDL refused, each with the start of its messages.
    struct GhdlJob {
        // The name serves as directory name, as log name and as the line echoed on refusal, so it
        // has to be unique within a batch and free of quotes and line breaks. The file is relative
        // to the test's directory.
        std::string name, std, file;
    };
    // Builds a single script for the whole batch, so one refused file does not hide the verdict on
    // those after it. An empty answer means that GHDL took them all. Call it only where GHDL is
    // installed: a missing program fails like a refusal, and each job would be listed.
    std::string GhdlRefusals(const std::vector<GhdlJob> &jobs)
    {
        std::string script = "cd " + Quote(_dir);
        for (const GhdlJob &job : jobs) {
            // Fixtures share unit names: "leaf" and "top", for one, are declared in several of
            // them. Analysed into one library, a later unit would replace an earlier one of the
            // same name, so each job gets its own directory.
            const std::string workdir = Quote("ghdl_" + job.name), log = Quote("ghdl_" + job.name + ".log");
            // The braces tie the echo to ghdl alone. A refusal prints the job's name and the group
            // still succeeds, so the chain goes on to the next job. Without them a failed cd or
            // mkdir would also reach the echo and pass for a refusal. GHDL's own messages go to
            // the log, which leaves standard output with nothing but names.
            script += " && mkdir -p " + workdir + " && { ghdl -a --std=" + job.std + " --workdir=" + workdir + " " +
                      Quote(job.file) + " > " + log + " 2>&1 || echo " + Quote(job.name) + "; }";
        }
        ToolRun run = RunShell(script);
        std::string refused;
        // Each line of output is the name of a refused job, and its log is found through the same
        // "ghdl_" prefix as above. Only the first 1000 characters are taken, since one early
        // mistake can draw a long tail of messages.
        for (const std::string &name : hdlx2_test::SplitLines(run.out))
            if (!name.empty())
                refused += name + ": " + hdlx2_test::ReadFile(_dir + "/ghdl_" + name + ".log").substr(0, 1000) + "\n";
        // A refusal ends in a successful echo and leaves the status at 0. Another status means
        // that the script itself broke, as when a directory could not be made, and the jobs after
        // that point were not judged; without this line they would count as accepted.
        if (run.status != 0) refused += "the GHDL run failed: " + run.err + "\n";
        return refused;
    }

    // The test's scratch directory, set by SetUp and removed by TearDown. Shell commands change
    // into it, and file access from C++ puts it in front of the name.
    std::string _dir;
};

// Works in two stages. The loop runs the round trip for each row and collects the prints that GHDL
// can judge; then one batch hands GHDL those prints together with three of the sources. The batch
// comes last because it reads files that the table and the loop have written.
TEST_F(VhdlPrintTest, EveryValidFilePrintsToAFixedPointGhdlAccepts)
{
    const struct {
        // The two editions are separate columns because the tools spell them differently, "2008"
        // here and "08" for GHDL, and because the first may carry options.
        const char *name, *hdlx2_std, *ghdl_std;  // ghdl_std empty: beyond GHDL
        std::string files;
    } rows[] = {
        {"corpus93", "93", "93", DataFiles("vhdl_corpus/93")},
        {"corpus08", "2008", "08", DataFiles("vhdl_corpus/08")},
        {"order", "93", "93", DataFiles("order_vhdl")},
        {"beyond", "2008", "", " " + Quote(kData + "/vhdl_corpus/hdlx2_only/2008_beyond_ghdl.vhd")},
        {"v2019", "2019", "", " " + Quote(kData + "/vhdl_corpus/hdlx2_only/2019.vhd")},
        {"wide93", "93", "93", " " + Quote(Write("wide93.vhd", kWide93))},
        {"wide08", "2008", "08", " " + Quote(Write("wide08.vhd", kWide08))},
        {"nested08", "2008", "08", " " + Quote(Write("nested08.vhd", kNested08))},
        {"comments", kKeepComments, "08", " " + Quote(Write("comments.vhd", kComments))},
        {"more93", "93", "93", " " + Quote(Write("more93.vhd", kMore93))},
        {"files87", "87", "87", " " + Quote(Write("files87.vhd", kFiles87))},
        {"more08", "2008", "08", " " + Quote(Write("more08.vhd", kMore08))},
        {"beyond08", "2008", "", " " + Quote(Write("beyond08.vhd", kBeyond08))},
        {"later_units", "93", "93", " " + Quote(Write("later_units.vhd", kLaterUnits))},
    };
    // The sources themselves are valid: GHDL reads those it judges.
    std::vector<GhdlJob> sources, prints;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // An empty list would start the tool with no input at all. The fatal check ends the test
        // on the first such row, before any GHDL run.
        ASSERT_NE(row.files, "");
        RoundTrip(row.name, row.hdlx2_std, row.files);
        // The dereference looks at the first character, which is the terminating zero for "". Such
        // a row gets its round trip but is not handed to GHDL. The file name must match the one
        // RoundTrip gives its first print.
        if (*row.ghdl_std) prints.push_back({row.name, row.ghdl_std, std::string(row.name) + "_1.vhd"});
    }
    // The "source_" prefix keeps the directory and log of a source apart from those of its print,
    // as both are in the same batch: "source_more93" reads more93.vhd and "more93" reads
    // more93_1.vhd. The file field is left empty in the list because it is derived from the name
    // here. The sources are already on disk, written while the table was built.
    for (const GhdlJob &fixture : {GhdlJob{"more93", "93", ""}, GhdlJob{"files87", "87", ""}, GhdlJob{"more08", "08", ""}})
        sources.push_back({"source_" + fixture.name, fixture.std, fixture.name + ".vhd"});
    if (!HaveGhdl()) {
        std::cout << "ghdl is not installed: only the fixed point was checked\n";
        return;
    }
    // Sources come first, so a fixture that GHDL refuses is reported ahead of its print. A refusal
    // of both points at the fixture, a refusal of the print alone at the printer.
    sources.insert(sources.end(), prints.begin(), prints.end());
    EXPECT_EQ(GhdlRefusals(sources), "");
}

// Pins the spelling that the round trip leaves open: a fixed point only shows that the print is
// stable, not which form it has. A deliberate change of the printer's layout has to be made in
// these rows too.
TEST_F(VhdlPrintTest, PrintedFormsOfDeclarationsAndStatements)
{
    // Lines the print of the two fixtures must hold: identifier lists without blanks, the
    // closing words of units and statements, every operator in its own parentheses.
    const struct {
        // The blanks in the expected lines belong to the form: the source's "wait for 5 ns;" is
        // expected with two blanks after wait, and some closing words with a blank before the
        // semicolon.
        const char *std, *text, *line;
    } rows[] = {
        {"93", kWide93, "    constant k1,k2 : integer := 3;"},
        {"93", kWide93, "    signal bus_s : std_logic bus;"},
        {"93", kWide93, "    shared variable sv : integer;"},
        {"93", kWide93, "    disconnect bus_s: std_logic after 1 ns;"},
        {"93", kWide93, "    for u3: leaf  use entity work.leaf(rtl) generic map (w => 4);"},
        {"93", kWide93, "    alias k_one is k1;"},
        {"93", kWide93, "    group pair_t is (signal ,signal ) ;"},
        {"93", kWide93, "        end units ;"},
        {"93", kWide93, "    component leaf"},
        {"93", kWide93, "    end component;"},
        {"93", kWide93, "            n := (n + 1);"},
        {"93", kWide93, "        elsif rising_edge(clk) then"},
        {"93", kWide93, "            next l1 when (i = 2);"},
        {"93", kWide93, "        wait  for 5 ns;"},
        {"93", kWide93, "    end process ; "},
        {"93", kWide93, "        '0' when \"01\"|\"10\","},
        {"93", kWide93, "    dout <= reject 1 ns inertial v;"},
        {"93", kWide93, "    postponed assert (s = t) report \"differ\";"},
        {"93", kWide93, "end wide_cfg ;"},
        {"2008", kWide08, "    ge : if g1: (mode = 0) generate "},
        {"2008", kWide08, "        else  generate "},
        {"2008", kWide08, "    when c0: 0 => "},
        {"2008", kWide08, "        end case ? ; "},
        {"2008", kWide08, "        if (?? a(1)) then "},
        {"2008", kWide08, "        n := 1 when (a(0) = '1') else 2;"},
        {"2008", kNested08, "    package body inner is"},
        {kKeepComments, kComments, "-- leading comment of the entity"},
        {kKeepComments, kComments, "        a : in bit;  -- port a"},
        {kKeepComments, kComments, "end cm ; -- after the end"},
        {kKeepComments, kComments, "    signal s : bit; -- the signal"},
        {kKeepComments, kComments, "       comment */"},
        {kKeepComments, kComments, "    b <= a; -- assign"},
    };
    std::string last_text, printed;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.line);
        // The tool runs only when the text differs from the row before, compared by content. Rows
        // of one fixture therefore stand together to save runs. The edition is not part of the
        // comparison: neighbouring rows with the same text must name the same edition, or the
        // second would be checked against the first one's print.
        if (row.text != last_text) {
            // A dash as the file name sends the print to standard output, so it is read from
            // run.out and no file is needed.
            ToolRun run = Run(std::string("--vhdl-std ") + row.std + " " + Write("forms.vhd", row.text) + " --print -");
            ASSERT_EQ(run.status, 0) << run.err;
            printed = run.out;
            last_text = row.text;
        }
        EXPECT_TRUE(HasLine(printed, row.line)) << printed;
    }
}

// Checks where the printer breaks a port map, on both sides of the limit: more associations than
// the limit, exactly as many, and the small limits 1 and 0. Each layout also has to survive the
// round trip, so a break may not change what is read back.
TEST_F(VhdlPrintTest, InstanceMapsBreakAtTheCommaListLimit)
{
    // A leaf of 12 ports and an instance of it connecting the first count of them by name.
    const auto design = [](unsigned count) {
        std::string ports, map;
        // The ports have a default value, so the instance may leave the rest open when it connects
        // fewer than 12. The separator goes before each entry but the first, as VHDL allows none
        // after the last. It is wrapped in std::string because two character pointers cannot be
        // added.
        for (unsigned i = 0; i < 12; i++) ports += std::string(i ? "; " : "") + "p" + std::to_string(i) + " : in bit := '0'";
        // With a count of 2 this gives "p0 => s, p1 => s". The count may not exceed the 12 ports
        // of the leaf, or the map would name a port that does not exist.
        for (unsigned i = 0; i < count; i++) map += std::string(i ? ", " : "") + "p" + std::to_string(i) + " => s";
        return "entity leaf is\n    port (" + ports + ");\nend entity;\narchitecture a of leaf is\nbegin\nend "
               "architecture;\nentity top is\nend entity;\narchitecture a of top is\n    signal s : bit;\nbegin\n"
               "    u : entity work.leaf port map (" + map + ");\nend architecture;\n";
    };
    // The indent of a continuation line, one step deeper than the instance itself.
    const std::string i8 = "        ";
    const struct {
        const char *set;  // --set of the limit, empty for the default of 10
        unsigned count;
        // With the default of 10, 12 associations leave ten on the first line and two on the next,
        // while exactly 10 stay on one line. A limit of 3 splits 5 into three and two. Limits of 1
        // and 0 print alike: nothing follows the opening parenthesis and each association has its
        // own line. A broken line keeps the blank after its last comma.
        std::vector<std::string> lines;  // the instance's lines
    } rows[] = {
        {"", 12, {"    u : entity work.leaf port map (p0 => s, p1 => s, p2 => s, p3 => s, p4 => s, p5 => s, p6 => s, "
                  "p7 => s, p8 => s, p9 => s, ", i8 + "p10 => s, p11 => s);"}},
        {"", 10, {"    u : entity work.leaf port map (p0 => s, p1 => s, p2 => s, p3 => s, p4 => s, p5 => s, p6 => s, "
                  "p7 => s, p8 => s, p9 => s);"}},
        {"3", 5, {"    u : entity work.leaf port map (p0 => s, p1 => s, p2 => s, ", i8 + "p3 => s, p4 => s);"}},
        {"1", 3, {"    u : entity work.leaf port map (", i8 + "p0 => s, ", i8 + "p1 => s, ", i8 + "p2 => s);"}},
        {"0", 2, {"    u : entity work.leaf port map (", i8 + "p0 => s, ", i8 + "p1 => s);"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.set) + "/" + std::to_string(row.count));
        const std::string set = *row.set ? std::string(" --set vhdl_print_max_comma_list_count=") + row.set : "";
        // The option travels inside the edition argument, so that both runs of the round trip use
        // the same limit. With the limit in the first run only, the second would break the lines
        // at the default and the texts would differ.
        const std::string printed = RoundTrip("maps", "93" + set, " " + Quote(Write("maps.vhd", design(row.count))));
        std::string expected;
        // The lines are joined and searched for as one block. That proves they follow each other
        // directly and break at these places, which a search for each line alone would not.
        for (const std::string &line : row.lines) expected += line + "\n";
        EXPECT_NE(printed.find(expected), std::string::npos) << printed;
    }
}

// Guards the printer against recursing once per link. The chain of additions and the chain of
// branches are both in the text, and the second run has to analyse the printed, fully
// parenthesised form on the same small stack.
TEST_F(VhdlPrintTest, LongChainsPrintOnASmallStack)
{
    // 20,000 links reach a fixed point on a 1 MB stack; GHDL nests parentheses only so deep, so
    // it judges a chain of 500.
    const struct {
        const char *name;
        unsigned length;
        bool judged;
    } rows[] = {{"long", 20000, false}, {"short", 500, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = std::string(row.name) + ".vhd";
        const std::string printed = RoundTrip(row.name, "93", " " + Quote(Write(file, LongChains(row.length))));
        // Looks for the last branch, "elsif (n = 19999) then" for a length of 20000. The round
        // trip alone would not notice a chain cut short in the same way in both prints.
        EXPECT_NE(printed.find("        elsif (n = " + std::to_string(row.length - 1) + ") then"), std::string::npos);
        if (row.judged && HaveGhdl()) {
            // Reads the first print that RoundTrip left behind. GHDL runs under the stack limit of
            // the calling environment, not under the 1 MB one.
            ToolRun judge = Ghdl("93", std::string(row.name) + "_1.vhd", std::string("ghdl_") + row.name);
            EXPECT_EQ(judge.status, 0) << judge.out.substr(0, 2000);
        }
    }
}

// Separates two kinds of depth. Operators have to print however they nest, whereas statements,
// calls and selected names may run out of stack, but then have to fail in an orderly way: one
// error, exit status 1 and the rest of the unit still printed.
TEST_F(VhdlPrintTest, DeepNestingPrintsOrIsRefusedOnASmallStack)
{
    // Operator chains nested on either side print at any length; statements and names nested
    // deeper than a 1 MB stack holds (a selected name of as many fields too) are analysed, then
    // left out of the print with one error, and the run fails.
    const struct {
        const char *name;
        // With a count of 2 the right chain reads "n + (n + (n))" and the mixed one "(n - (n - n)
        // * n) * n", where the nest sits by turns in a left and a right operand. In the refused
        // rows the counts depend on the stack that Run sets: the nest must be shallow enough to be
        // analysed and too deep to be printed, so a change of that limit calls for new counts.
        std::string text;
        const char *refused;  // what the error names; null: prints to a fixed point
    } rows[] = {
        {"right_chain", DeepProcess("        m := " + Times("n + (", 20000) + "n" + Times(")", 20000) + ";\n"), nullptr},
        {"unary_chain", DeepProcess("        m := " + Times("-(", 20000) + "n" + Times(")", 20000) + ";\n"), nullptr},
        {"mixed_chain",
         DeepProcess("        m := " + Times("(n - ", 10000) + "n" + Times(") * n", 10000) + ";\n"), nullptr},
        {"ifs", DeepProcess(Times("if n = 0 then\n", 9000) + "m := 1;\n" + Times("end if;\n", 9000)), "statement"},
        {"cases", DeepProcess(Times("case n is when others =>\n", 4900) + "m := 1;\n" + Times("end case;\n", 4900)),
         "statement"},
        {"loops", DeepProcess(Times("loop\n", 9000) + "m := 1;\n" + Times("end loop;\n", 9000)), "statement"},
        {"calls", DeepProcess("        m := " + Times("f(", 9000) + "n" + Times(")", 9000) + ";\n"), "expression"},
        {"selected_name", RecordChain(10000), "expression"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = Quote(Write(std::string(row.name) + ".vhd", row.text));
        if (!row.refused) {
            const std::string printed = RoundTrip(row.name, "2008", " " + file);
            // The wait stands behind the deep assignment in DeepProcess, so finding it shows that
            // the print went on past the chain.
            EXPECT_NE(printed.find("wait ;"), std::string::npos);
            continue;
        }
        ToolRun run = Run("--vhdl-std 2008 " + file + " --print -");
        // The status has to be exactly 1, not just anything but 0. A tool that died of a stack
        // overflow would be killed by a signal, which a shell reports as a status above 128, and
        // that must not pass for a refusal.
        EXPECT_EQ(run.status, 1) << run.err.substr(0, 2000);
        // Only the kind of construct differs between rows. The size is the limit set in Run, so
        // the text also checks that the tool reads the real limit of its process.
        const std::string message =
            std::string("ERROR: stack overflow on recursion of '") + row.refused +
            "'; the stack of 1024 KB has no room for a deeper level (VERI-2616)";
        unsigned reported = 0;
        // Each matching line adds 1, as the comparison converts to 0 or 1. Exactly one is wanted:
        // none would mean a silent gap in the print, more than one that enclosing levels reported
        // the same overflow again on the way out.
        for (const std::string &line : hdlx2_test::SplitLines(run.out + run.err))
            reported += line.find(message) != std::string::npos;
        EXPECT_EQ(reported, 1u) << run.err.substr(0, 2000);
        // The units print around what was left out.
        EXPECT_NE(run.out.find("architecture a of deep is"), std::string::npos);
        // The end of the architecture lies behind the nest, so it shows that printing went on
        // after the error and did not stop there.
        EXPECT_NE(run.out.find("end a ;"), std::string::npos);
        // The unit listing walks the same nest: past the stack it fails with one such error
        // (its walk crashed).
        ToolRun listed = Run("--vhdl-std 2008 -l " + file);
        EXPECT_EQ(listed.status, 1) << listed.err.substr(0, 2000);
        reported = 0;
        // Only the tail of the message is matched here, so the listing is free to name another
        // kind of construct than the printer did.
        for (const std::string &line : hdlx2_test::SplitLines(listed.out + listed.err))
            reported += line.find("has no room for a deeper level (VERI-2616)") != std::string::npos;
        EXPECT_EQ(reported, 1u) << listed.err.substr(0, 2000);
    }
}

// Both rows of the table expect the same lines: creating labels and leaving them out has to give
// the same print as not creating them. The single run at the end shows that the labels really
// exist without the second option, so their absence in the table means something.
TEST_F(VhdlPrintTest, LabelsTheAnalyserMadeUpAreLeftOutOnRequest)
{
    // Unlabelled statements get labels of the analyser's own (no source name starts with an
    // underscore); printed, they do not read back, so vhdl_do_not_print_implicit_labels leaves
    // them out. A written extended identifier of that spelling stays.
    const char text[] = R"(entity il is
    port (a : in bit; b : out bit);
end entity;
architecture x of il is
    signal s, t : bit;
begin
    s <= a;
    \_P9\ : t <= s;
    process (s)
        variable n : integer;
    begin
        for i in 0 to 1 loop
            n := i;
        end loop;
        b <= s;
    end process;
end architecture;
)";
    const std::string file = " " + Quote(Write("labels.vhd", text));
    // Only creates the labels and does not leave them out. It is kept out of the table because its
    // print cannot go through RoundTrip.
    const std::string made = "93 --set vhdl_create_implicit_labels=1";
    const struct {
        const char *args;
        // The present entries are checked as lines, the absent ones as text anywhere in the print.
        // The written label is numbered 9 so that it does not contain "_P0" and trip the second
        // check. Its doubled backslashes are C++ escapes; the raw string of the fixture has single
        // ones.
        std::vector<std::string> present, absent;
    } rows[] = {
        {"93", {"    s <= a;", "    \\_P9\\ : t <= s;", "    process (s)", "        for i in 0 to 1 loop "}, {"_P0", "_L0"}},
        {"93 --set vhdl_create_implicit_labels=1 --set vhdl_do_not_print_implicit_labels=1",
         {"    s <= a;", "    \\_P9\\ : t <= s;", "    process (s)", "        for i in 0 to 1 loop "}, {"_P0", "_L0"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.args);
        // The second run gets the same options and so makes up labels again for the printed text;
        // they have to be left out there as well for the two prints to match.
        const std::string printed = RoundTrip("labels", row.args, file);
        for (const std::string &line : row.present) EXPECT_TRUE(HasLine(printed, line)) << printed;
        for (const std::string &word : row.absent) EXPECT_EQ(printed.find(word), std::string::npos) << printed;
    }
    // Without the request the made-up labels print, and the print does not read back.
    ToolRun run = Run("--vhdl-std " + made + file + " --print -");
    // Printing the labels is not an error in itself, so the run succeeds. Reading the text back
    // would fail because a basic identifier in VHDL must start with a letter.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(HasLine(run.out, "    _P0 : s <= a;")) << run.out;
    EXPECT_TRUE(HasLine(run.out, "        _L0 : for i in 0 to 1 loop ")) << run.out;
}

// Checks three things about comments: the listed ones survive, their places stay put over a second
// print, and selected lines show just where they end up. GHDL then confirms that no comment
// swallowed code behind it on the same line.
TEST_F(VhdlPrintTest, CommentsEverywherePrintValidTextThatSettles)
{
    // A comment printed after a node ends its line, so what follows goes to the next line: the
    // print stays valid VHDL. Each comment prints where it reads back onto the same node, so the
    // first print is already a fixed point.
    const std::string args = "--vhdl-std 2008 --set vhdl_preserve_comments=1 ";
    // The option goes into both runs, which is why it is shared. If the second run dropped the
    // comments, its print could not equal the first. The closing blank lets the file name follow
    // directly.
    const struct {
        const char *name, *text;
        // A selection of the comments in the fixture, not the full list. They are searched for
        // anywhere in the print, so this shows only that they were kept; their places are checked
        // after the loop.
        std::vector<const char *> comments;
    } fixtures[] = {
        {"everywhere", kCommentsEverywhere,
         {"-- head", "-- lib", "-- pa", "-- after leaf", "-- sigs", "-- rec", "-- field x", "-- f body", "-- plus",
          "-- one", "-- two", "-- gm", "-- conn a", "-- conn b", "-- before if", "-- cond", "-- elsif", "-- else",
          "-- end if", "-- w1", "-- n", "-- loop", "-- sel", "-- c1", "-- c2", "-- inside gen"}},
        {"ends", kCommentsAfterEnds,
         {"-- pb", "-- port end", "-- e2 end", "-- rec end", "-- comp end", "-- f end", "-- proc end", "-- if end",
          "-- case end", "-- loop end", "-- while end", "-- blk end", "-- gen end", "-- ig end", "-- arch end"}},
    };
    std::vector<GhdlJob> jobs;
    for (const auto &fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        const std::string p1 = std::string(fixture.name) + "_p1.vhd", p2 = std::string(fixture.name) + "_p2.vhd";
        ToolRun run = Run(args + Quote(Write(std::string(fixture.name) + ".vhd", fixture.text)) + " --print " + p1);
        // The test body returns nothing, so unlike in RoundTrip a failed run can end the test at
        // once, before a print that was not written is read.
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Problems(run), "");
        const std::string printed = hdlx2_test::ReadFile(_dir + "/" + p1);
        for (const char *comment : fixture.comments)
            EXPECT_NE(printed.find(comment), std::string::npos) << comment << "\n" << printed;
        run = Run(args + p1 + " --print " + p2);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Problems(run), "") << printed;
        EXPECT_EQ(hdlx2_test::ReadFile(_dir + "/" + p2), printed);
        // The job's name equals the file's stem, which gives the two prints separate library
        // directories; both fixtures declare an architecture called rtl, though of different
        // entities.
        jobs.push_back({std::string(fixture.name) + "_p1", "08", p1});
    }
    // A call argument's comment ends the argument's line.
    EXPECT_TRUE(HasLine(hdlx2_test::ReadFile(_dir + "/everywhere_p1.vhd"), "    constant c : integer := f(1 -- one"));
    // The comments after an end stay after it; the last port's before the closing parenthesis.
    const std::string ends = hdlx2_test::ReadFile(_dir + "/ends_p1.vhd");
    // The printer shortens some closing words: the source's "end function;" comes back as "end ;".
    // The number of blanks before a comment also differs between constructs, one after "end if;"
    // and two after "end process ;", and is part of the expected line.
    for (const char *line : {"        b : out bit -- pb", "        end if; -- if end", "    end process ;  -- proc end",
                             "    end generate ;  -- ig end", "    end ; -- f end"})
        EXPECT_TRUE(HasLine(ends, line)) << line << "\n" << ends;
    // The prints are judged in one batch after the loop. Without GHDL the test still stands on the
    // checks above.
    if (HaveGhdl()) {
        EXPECT_EQ(GhdlRefusals(jobs), "");
    }
}

}  // namespace
