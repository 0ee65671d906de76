-- A floating-point multiply-accumulate on the instance float_pkg of the IEEE library.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.float_pkg.all;
use ieee.math_real.all;

entity fmac is
  port (clk : in std_logic;
        a, b : in std_logic_vector(31 downto 0);
        y : out std_logic_vector(31 downto 0);
        nan_o : out std_logic);
end entity;

architecture rtl of fmac is
  signal acc : float32 := (others => '0');
  constant c_one : float32 := to_float(1.0, float32'high, -float32'low);
  constant c_pi  : float64 := to_float(MATH_PI, 11, 52);
begin
  process (clk)
    variable fa, fb : float32;
    variable r : real;
  begin
    if rising_edge(clk) then
      fa := to_float(a, 8, 23);
      fb := to_float(b, fa);
      acc <= acc + fa * fb;
      if Isnan(acc) or acc = pos_inffp(8, 23) then
        acc <= zerofp(8, 23);
      end if;
      r := to_real(acc);
      if r > 1.0e6 then
        acc <= c_one;
      end if;
    end if;
  end process;
  y <= to_slv(acc);
  nan_o <= '1' when classfp(acc) = nan else '0';
end architecture;
