library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tree_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  function clog2(n : positive) return natural;
end package;

package body tree_pkg is
  function clog2(n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := n - 1;
  begin
    while v > 0 loop
      r := r + 1;
      v := v / 2;
    end loop;
    return r;
  end function;
end package body;
