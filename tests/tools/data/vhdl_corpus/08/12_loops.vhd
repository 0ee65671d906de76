-- Loops and generates over ranges of every kind: integer bounds, enumeration types and their
-- subtypes, 'range and 'reverse_range of arrays, a type of one's own and characters; the loop
-- parameters are used as values of the range's type.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package loop_pkg is
  type state_t is (idle, load, run, done);
  subtype busy_t is state_t range load to run;
  type count_t is range 0 to 15;
  type word_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type lut_t is array (state_t) of std_logic_vector(1 downto 0);
  function parity (v : std_logic_vector) return std_logic;
  function encode (s : state_t) return natural;
end package;

package body loop_pkg is
  function parity (v : std_logic_vector) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in v'range loop
      p := p xor v(i);
    end loop;
    return p;
  end function;

  function encode (s : state_t) return natural is
    variable n : natural := 0;
  begin
    for k in state_t loop
      if k = s then
        return n;
      end if;
      n := n + 1;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.loop_pkg.all;

entity loop_core is
  generic (WIDTH : positive := 8; DEPTH : natural := 4);
  port (
    clk, rst : in std_logic;
    din      : in std_logic_vector(WIDTH - 1 downto 0);
    sel      : in state_t;
    dout     : out std_logic_vector(WIDTH - 1 downto 0);
    ones     : out unsigned(3 downto 0);
    par      : out std_logic);
end entity;

architecture rtl of loop_core is
  signal regs : word_array(0 to DEPTH - 1);
  signal lut  : lut_t := (others => "00");
  constant c_last : count_t := 15;
begin
  gen : for g in 0 to DEPTH - 1 generate
    first : if g = 0 generate
      process (clk) begin
        if rising_edge(clk) then regs(g) <= din(7 downto 0); end if;
      end process;
    end generate;
    rest : if g > 0 generate
      process (clk) begin
        if rising_edge(clk) then regs(g) <= regs(g - 1); end if;
      end process;
    end generate;
  end generate;

  bits : for b in din'reverse_range generate
    dout(b) <= din(b) xor regs(DEPTH - 1)(b mod 8);
  end generate;

  process (din, sel, lut)
    variable cnt : unsigned(3 downto 0);
    variable st  : state_t;
    variable c   : count_t;
    variable ch  : character;
    variable acc : integer;
  begin
    cnt := (others => '0');
    for i in din'range loop
      if din(i) = '1' then
        cnt := cnt + 1;
      end if;
    end loop;
    st := idle;
    for s in busy_t loop
      if s = sel then
        st := s;
      end if;
    end loop;
    for s in idle to done loop
      if lut(s) = "11" then st := s; end if;
    end loop;
    c := 0;
    for k in count_t range 1 to c_last loop
      c := k;
    end loop;
    for k in 0 to c_last loop
      c := k;
    end loop;
    acc := 0;
    for n in 0 to WIDTH / 2 - 1 loop
      acc := acc + 2 ** n + to_integer(unsigned(din(n downto n))) + encode(st);
    end loop;
    for j in natural range 0 to 3 loop
      acc := acc + j;
    end loop;
    for q in 'a' to 'c' loop
      ch := q;
    end loop;
    for r in DEPTH downto 1 loop
      acc := acc - r;
    end loop;
    ones <= cnt;
    par <= parity(din) xor to_unsigned(acc mod 2, 1)(0);
  end process;
end architecture;
