-- The shape of a lane bus as a generic package: lane count and width, and the bounds of one
-- lane in the bus.
package lane_gp is
  generic (LANES : positive; LW : positive);
  constant COUNT : positive := LANES;
  function lane_w return positive;
  function lane_hi(i : natural) return natural;
  function lane_lo(i : natural) return natural;
end package;

package body lane_gp is
  function lane_w return positive is
  begin
    return LW;
  end function;
  function lane_hi(i : natural) return natural is
  begin
    return lane_lo(i) + LW - 1;
  end function;
  function lane_lo(i : natural) return natural is
  begin
    return i * LW;
  end function;
end package body;
