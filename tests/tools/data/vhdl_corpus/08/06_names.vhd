-- Names in expressions of the places a design uses them: record aggregates with element
-- names, named actuals of calls and instances, attributes with parameters, loop and generate
-- parameters, guarded blocks, protected types, package generics, external names,
-- process (all), conditional and matching expressions and context clauses.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package names_pkg is
  type mode_t is (idle, run, stop);
  type pair_t is record
    lo, hi : std_logic_vector(3 downto 0);
    mode   : mode_t;
  end record;
  type pair_array is array (natural range <>) of pair_t;
  type bus_t is record
    data : std_logic_vector;
    valid : std_logic;
  end record;
  constant zero_pair : pair_t := (lo => (others => '0'), hi => x"0", mode => idle);
  function swap (p : pair_t; keep_mode : boolean := true) return pair_t;
  function width_of (v : std_logic_vector) return natural;
  type counter_t is protected
    procedure inc (by : natural := 1);
    impure function value return natural;
  end protected;
end package;

package body names_pkg is
  function swap (p : pair_t; keep_mode : boolean := true) return pair_t is
    variable r : pair_t;
  begin
    r := (lo => p.hi, hi => p.lo, mode => p.mode);
    if not keep_mode then
      r.mode := mode_t'succ(idle);
    end if;
    return r;
  end function;
  function width_of (v : std_logic_vector) return natural is
  begin
    return v'length;
  end function;
  type counter_t is protected body
    variable count : natural := 0;
    procedure inc (by : natural := 1) is
    begin
      count := count + by;
    end procedure;
    impure function value return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package gen_pkg is
  generic (width : positive := 8; init : std_logic := '0');
  subtype word_t is std_logic_vector(width - 1 downto 0);
  constant reset_word : word_t := (others => init);
end package;

context names_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
end context;

library ieee;
use ieee.std_logic_1164.all;
entity names_leaf is
  generic (n : positive := 4);
  port (clk : in std_logic; d : in std_logic_vector(n - 1 downto 0); q : out std_logic_vector(n - 1 downto 0));
end entity;

architecture rtl of names_leaf is
  signal r : std_logic_vector(n - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      r <= d;
    end if;
  end process;
  q <= r;
end architecture;

context work.names_ctx;
use work.names_pkg.all;
entity names_top is
  generic (depth : natural := 3);
  port (clk, rst : in std_logic; a, b : in std_logic_vector(3 downto 0); y : out std_logic_vector(3 downto 0);
        m : out boolean);
end entity;

architecture rtl of names_top is
  package word8 is new work.gen_pkg generic map (width => 8, init => '1');
  use word8.all;
  component names_leaf is
    generic (n : positive := 4);
    port (clk : in std_logic; d : in std_logic_vector(n - 1 downto 0); q : out std_logic_vector(n - 1 downto 0));
  end component;
  signal p : pair_t := zero_pair;
  signal ps : pair_array(0 to depth - 1);
  signal w : word_t := reset_word;
  signal s, t : std_logic_vector(3 downto 0);
  signal u8 : unsigned(7 downto 0);
  signal st : mode_t;
  signal bus_s : bus_t(data(7 downto 0));
  alias hi_nibble : std_logic_vector(3 downto 0) is p.hi;
  shared variable cnt : counter_t;
  constant k : integer := integer'high / 2;
  constant period : time := 10 ns;
  attribute keep : boolean;
  attribute keep of s : signal is true;
begin
  p <= (lo => a, hi => b, mode => run) when rst = '0' else zero_pair;
  y <= s xor t;
  m <= (a ?= b) = '1';
  st <= mode_t'val(to_integer(unsigned(a(1 downto 0))) mod 3);
  u8 <= resize(unsigned(a), u8'length) + to_unsigned(k mod 256, 8);
  bus_s <= (data => std_logic_vector(u8), valid => '1');
  w <= std_logic_vector(u8) when bus_s.valid = '1' else reset_word;

  gen : for i in 0 to depth - 1 generate
    signal local : pair_t;
  begin
    local <= swap(p => p, keep_mode => i mod 2 = 0);
    ps(i) <= local;
  end generate;

  leaf : names_leaf generic map (n => 4) port map (clk => clk, d => hi_nibble, q => s);
  leaf2 : entity work.names_leaf generic map (n => a'length) port map (clk, d => a and b, q => t);

  guarded_b : block (clk = '1' and clk'event)
    signal g : std_logic_vector(3 downto 0);
  begin
    g <= guarded a;
  end block;

  comb : process (all)
    variable v : natural range 0 to 15;
  begin
    v := 0;
    for j in a'range loop
      if a(j) = '1' then
        v := v + 2 ** j;
      end if;
    end loop;
    case st is
      when idle => null;
      when run | stop => v := v / 2;
    end case;
    assert v <= 15 report "value " & to_string(v) & " of " & integer'image(width_of(a)) severity note;
  end process;

  seq : process
  begin
    cnt.inc(by => 2);
    wait for period;
    report "count " & natural'image(cnt.value);
    wait until rising_edge(clk) for 2 * period;
    wait on clk, rst;
    wait;
  end process;
end architecture;

entity names_bench is
end entity;

library ieee;
use ieee.std_logic_1164.all;
architecture sim of names_bench is
  signal clk, rst : std_logic := '0';
  signal a, b, y : std_logic_vector(3 downto 0);
  signal m : boolean;
begin
  dut : entity work.names_top port map (clk => clk, rst => rst, a => a, b => b, y => y, m => m);
  clk <= not clk after 5 ns;
  watch : process
    alias dut_s is << signal .names_bench.dut.s : std_logic_vector(3 downto 0) >>;
  begin
    wait for 20 ns;
    assert dut_s = y or true;
    std.env.stop;
    wait;
  end process;
end architecture;
