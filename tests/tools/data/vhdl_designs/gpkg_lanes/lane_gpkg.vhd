library ieee;
use ieee.std_logic_1164.all;

-- The shape of a lane bus as a generic package: lane count and lane width, the bus type and
-- the bounds of one lane in it.
package lane_gpkg is
  generic (LANES : positive; LW : positive);
  constant BUS_W : positive := LANES * LW;
  subtype bus_t is std_logic_vector(BUS_W - 1 downto 0);
  function lane_hi(i : natural) return natural;
  function lane_lo(i : natural) return natural;
end package;

package body lane_gpkg is
  function lane_hi(i : natural) return natural is
  begin
    return (i + 1) * LW - 1;
  end function;
  function lane_lo(i : natural) return natural is
  begin
    return i * LW;
  end function;
end package body;
