-- A single-precision adder and comparison over ieee.float_pkg.
library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;

entity fadd is
  port (a, b : in float32; s : out float32; big : out boolean);
end;

architecture rtl of fadd is
  constant ONE : float32 := to_float(1.0, float32'high, -float32'low);
begin
  s <= a + b;
  big <= a > ONE;
end;
