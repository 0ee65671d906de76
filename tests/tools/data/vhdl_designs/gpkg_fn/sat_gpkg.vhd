library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sat_gpkg is
  generic (
    WIDTH : positive;
    type elem_t;
    ZERO_V : elem_t
  );
  subtype word_t is signed(WIDTH - 1 downto 0);
  constant MAX_V : word_t := ('0', others => '1');
  constant MIN_V : word_t := ('1', others => '0');
  function sat_add(a, b : word_t) return word_t;
  type elem_array is array (natural range <>) of elem_t;
end package;

package body sat_gpkg is
  function sat_add(a, b : word_t) return word_t is
    variable s : signed(WIDTH downto 0);
  begin
    s := resize(a, WIDTH + 1) + resize(b, WIDTH + 1);
    if s(WIDTH) /= s(WIDTH - 1) then
      if s(WIDTH) = '1' then return MIN_V; else return MAX_V; end if;
    end if;
    return s(WIDTH - 1 downto 0);
  end function;
end package body;
