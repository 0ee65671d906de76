library ieee;
use ieee.std_logic_1164.all;

package lane_pkg is
  constant LANES : positive := 4;
  subtype byte_t is std_logic_vector(7 downto 0);
  type byte_array_t is array (natural range <>) of byte_t;
  type lane_t is record
    data  : byte_array_t(0 to LANES - 1);
    keep  : std_logic_vector(LANES - 1 downto 0);
    valid : std_logic;
    last  : std_logic;
  end record;
  constant LANE_IDLE : lane_t := (data => (others => (others => '0')), keep => (others => '0'), valid => '0', last => '0');
  function popcount(v : std_logic_vector) return natural;
end package;

package body lane_pkg is
  function popcount(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then n := n + 1; end if;
    end loop;
    return n;
  end function;
end package body;
