-- Helper functions shared by several cores: logarithms, extremes, hex text, bit order.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package util_math is
  function clog2(n : positive) return natural;
  function flog2(n : positive) return natural;
  function max(a, b : integer) return integer;
  function min(a, b : integer) return integer;
  function to_hex(v : std_logic_vector) return string;
  function reverse(v : std_logic_vector) return std_logic_vector;
  function is_pow2(n : natural) return boolean;
  function popcount(v : std_logic_vector) return natural;
  function ones(n : natural) return std_logic_vector;
  constant C_BUS_W : natural := 32;
  constant C_ADDR_W : natural;
end package util_math;

package body util_math is
  constant C_ADDR_W : natural := 12;

  function clog2(n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end function clog2;

  function flog2(n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := n;
  begin
    while v > 1 loop
      v := v / 2;
      r := r + 1;
    end loop;
    return r;
  end function;

  function max(a, b : integer) return integer is
  begin
    if a > b then return a; else return b; end if;
  end;

  function min(a, b : integer) return integer is
  begin
    if a < b then
      return a;
    end if;
    return b;
  end;

  function to_hex(v : std_logic_vector) return string is
    constant digits : string(1 to 16) := "0123456789ABCDEF";
    constant n : natural := (v'length + 3) / 4;
    variable padded : std_logic_vector(4 * n - 1 downto 0) := (others => '0');
    variable result : string(1 to n);
    variable nib : std_logic_vector(3 downto 0);
  begin
    padded(v'length - 1 downto 0) := v;
    for i in 0 to n - 1 loop
      nib := padded(4 * i + 3 downto 4 * i);
      if is_x(nib) then
        result(n - i) := 'X';
      else
        result(n - i) := digits(to_integer(unsigned(nib)) + 1);
      end if;
    end loop;
    return result;
  end function to_hex;

  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end;

  function is_pow2(n : natural) return boolean is
  begin
    return n > 0 and 2 ** clog2(n) = n;
  end;

  function popcount(v : std_logic_vector) return natural is
    variable c : natural range 0 to v'length := 0;
  begin
    for i in v'low to v'high loop
      if v(i) = '1' then c := c + 1; end if;
    end loop;
    return c;
  end;

  function ones(n : natural) return std_logic_vector is
    constant r : std_logic_vector(n - 1 downto 0) := (others => '1');
  begin
    return r;
  end;
end package body util_math;

library ieee;
use ieee.std_logic_1164.all;
use work.util_math.all;

entity math_user is
  generic (DEPTH : positive := 100; WIDTH : positive := 8);
  port (
    clk  : in  std_logic;
    din  : in  std_logic_vector(WIDTH - 1 downto 0);
    addr : out std_logic_vector(clog2(DEPTH) - 1 downto 0);
    rev  : out std_logic_vector(WIDTH - 1 downto 0);
    cnt  : out natural range 0 to WIDTH
  );
end entity;

architecture rtl of math_user is
  constant AW : natural := clog2(DEPTH);
  constant BIG : integer := max(AW, flog2(DEPTH));
  signal a : std_logic_vector(AW - 1 downto 0) := (others => '0');
begin
  assert is_pow2(64) report "pow2 broken" severity failure;
  process (clk)
  begin
    if rising_edge(clk) then
      rev <= reverse(din);
      cnt <= popcount(din);
      a <= a xor ones(AW);
    end if;
  end process;
  addr <= a;
end architecture;
