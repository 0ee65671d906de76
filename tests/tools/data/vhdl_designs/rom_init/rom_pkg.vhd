library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rom_pkg is
  type word_array is array (natural range <>) of unsigned;
  type grid_t is array (natural range <>, natural range <>) of std_logic_vector(7 downto 0);
  function tri_table(aw, dw : positive) return word_array;
end package;

package body rom_pkg is
  function tri_table(aw, dw : positive) return word_array is
    constant N : positive := 2 ** aw;
    variable t : word_array(0 to N - 1)(dw - 1 downto 0);
    variable v : natural;
  begin
    for i in t'range loop
      if i < N / 2 then v := i * 2; else v := (N - 1 - i) * 2; end if;
      t(i) := to_unsigned(v mod 2 ** dw, dw);
    end loop;
    return t;
  end function;
end package body;
