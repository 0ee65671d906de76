library ieee;
use ieee.std_logic_1164.all;

package board_pkg is
  constant BUS_W : positive;
  constant LED_PATTERN : std_logic_vector;
  function log2c(n : positive) return natural;
end package;

package body board_pkg is
  constant BUS_W : positive := 8;
  constant LED_PATTERN : std_logic_vector := "1010";
  function log2c(n : positive) return natural is
    variable r : natural := 0;
    variable v : positive := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end function;
end package body;
