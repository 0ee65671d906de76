-- Overloads resolved by context, conversions between array types, recursion in constants (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package ovl_pkg is
  type mode_a is (IDLE, RUN, DONE);
  type mode_b is (IDLE, STOP);
  function f return integer;
  function f return boolean;
  function fact(n : natural) return natural;
  function fib(n : natural) return natural;
  type nib_a is array (0 to 3) of bit;
  type nib_b is array (1 to 4) of bit;
  constant C_A : integer := 1;
  constant C_B : integer := 2;
  procedure log(msg : string; level : natural := 0; tag : string := "");
end;
package body ovl_pkg is
  function f return integer is begin return 7; end;
  function f return boolean is begin return true; end;
  function fact(n : natural) return natural is
  begin
    if n <= 1 then return 1; end if;
    return n * fact(n - 1);
  end;
  function fib(n : natural) return natural is
  begin
    if n < 2 then return n; end if;
    return fib(n - 1) + fib(n - 2);
  end;
  procedure log(msg : string; level : natural := 0; tag : string := "") is
  begin
    if level > 0 then
      report tag & msg;
    end if;
    return;
  end;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ovl_pkg.all;
entity ovl_user is
  generic (N : natural := 5);
  port (clk : in std_logic; sel : in integer range 0 to 3; v : in std_logic_vector(7 downto 0);
        q : out std_logic_vector(0 to 7); m : out std_logic; k : out natural);
end;
architecture rtl of ovl_user is
  constant F5 : natural := fact(N);
  constant FB : natural := fib(10);
  signal sa : mode_a := IDLE;
  signal sb : mode_b := IDLE;
  signal na : nib_a;
  signal nb : nib_b;
  alias rv : std_logic_vector(0 to 7) is v;
  type st_rec is record
    a : std_logic;
    b : std_logic_vector(3 downto 0);
  end record;
  signal r : st_rec;
begin
  nb <= nib_b(na);
  na <= nib_a(to_bitvector(v(3 downto 0)));
  process (clk)
    variable i : integer;
  begin
    if rising_edge(clk) then
      sa <= RUN;
      sb <= STOP;
      if f then
        i := f;
      end if;
      lbl : case sel is
        when C_A | C_B => q <= rv;
        when 0 => q <= (v'range => '0');
        when others => null;
      end case lbl;
      m <= '0';
      chk : if std_match(v, "1-------") then
        m <= to_x01(v(7));
      end if chk;
      if to_01(unsigned(v)) = 3 then
        m <= '1';
      end if;
      k <= F5 + FB + i;
      log("tick", tag => "rtl: ");
      log(msg => "tock", level => 1);
    end if;
  end process;
  proc_r : process (r.a, v(3 downto 0))
  begin
    r.b <= v(3 downto 0);
    r.a <= v(4);
  end process proc_r;
  assert F5 = 120 and FB = 55;
  assert std_logic_vector(to_signed(-1, 8)) = x"FF";
end;
