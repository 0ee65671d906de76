-- Fixed-point filter coefficients with ieee.fixed_pkg.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity fir3_fixed is
  port (
    clk : in std_logic;
    x   : in sfixed(3 downto -12);
    y   : out sfixed(5 downto -12)
  );
end;

architecture rtl of fir3_fixed is
  constant C0 : sfixed(1 downto -14) := to_sfixed(0.25, 1, -14);
  constant C1 : sfixed(1 downto -14) := to_sfixed(0.5, C0);
  type taps_t is array (0 to 2) of sfixed(3 downto -12);
  signal taps : taps_t := (others => (others => '0'));
  signal u : ufixed(7 downto -4);
begin
  process (clk)
    variable acc : sfixed(8 downto -26);
  begin
    if rising_edge(clk) then
      taps <= x & taps(0 to 1);
      acc := resize(C0 * taps(0) + C1 * taps(1) + C0 * taps(2), acc'high, acc'low);
      y <= resize(acc, y'high, y'low, fixed_saturate, fixed_round);
      u <= to_ufixed(std_logic_vector(to_unsigned(17, 12)), 7, -4);
    end if;
  end process;
end;
