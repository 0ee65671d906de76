-- Generic package formals of entities and packages, and subprogram instances.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package width_gpkg is
  generic (W : positive; SIGNED_MODE : boolean := false);
  subtype word_t is std_logic_vector(W - 1 downto 0);
  constant ZERO : word_t := (others => '0');
  function add(a, b : word_t) return word_t;
end package;

package body width_gpkg is
  function add(a, b : word_t) return word_t is
  begin
    if SIGNED_MODE then
      return std_logic_vector(signed(a) + signed(b));
    end if;
    return std_logic_vector(unsigned(a) + unsigned(b));
  end function;
end package body;

package w16 is new work.width_gpkg generic map (W => 16);

library ieee;
use ieee.std_logic_1164.all;
entity acc_g is
  generic (package wp is new work.width_gpkg generic map (<>));
  port (clk : in std_logic; d : in wp.word_t; q : out wp.word_t);
end;
architecture rtl of acc_g is
  use wp.all;
  signal r : word_t := ZERO;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      r <= add(r, d);
    end if;
  end process;
  q <= r;
end;

package swap_gpkg is
  generic (type t);
  procedure swap(variable a, b : inout t);
end;
package body swap_gpkg is
  procedure swap(variable a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a;
    a := b;
    b := tmp;
  end;
end;

library ieee;
use ieee.std_logic_1164.all;
use work.w16.all;
entity acc_top is
  port (clk : in std_logic; d : in word_t; q : out word_t);
end;
architecture rtl of acc_top is
  package int_swap is new work.swap_gpkg generic map (t => integer);
begin
  u : entity work.acc_g generic map (wp => work.w16) port map (clk, d, q);
  process
    variable x, y : integer;
  begin
    x := 1;
    y := 5;
    int_swap.swap(x, y);
    assert x = 5 and y = 1;
    wait;
  end process;
end;
