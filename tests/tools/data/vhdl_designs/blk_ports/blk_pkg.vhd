library ieee;
use ieee.std_logic_1164.all;

package blk_pkg is
  constant LANES : natural := 4;
  subtype lane_t is std_logic_vector(7 downto 0);
  type lane_arr_t is array (natural range <>) of lane_t;
  function parity(v : std_logic_vector) return std_logic;
end package;

package body blk_pkg is
  function parity(v : std_logic_vector) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in v'range loop
      p := p xor v(i);
    end loop;
    return p;
  end function;
end package body;
