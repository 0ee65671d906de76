-- Fixed-point designs on the instance fixed_pkg of the IEEE library: a FIR filter and a
-- scaler using sfixed and ufixed, their conversions, resize with rounding and overflow styles
-- and the operators of the instance.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

entity fir4 is
  generic (G_FRAC : natural := 12);
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    din   : in  std_logic_vector(15 downto 0);
    valid : in  std_logic;
    dout  : out std_logic_vector(15 downto 0)
  );
end entity;

architecture rtl of fir4 is
  subtype sample_t is sfixed(3 downto -G_FRAC);
  type taps_t is array (0 to 3) of sample_t;
  constant C_TAPS : taps_t := (
    to_sfixed(0.125, 3, -G_FRAC),
    to_sfixed(0.375, sample_t'high, sample_t'low),
    to_sfixed(0.375, sample_t'high, sample_t'low),
    to_sfixed(0.125, sample_t'high, sample_t'low));
  signal delay : taps_t := (others => (others => '0'));
  signal acc_r : sfixed(7 downto -2 * G_FRAC);
  function sat(x : sfixed) return sample_t is
  begin
    return resize(x, sample_t'high, sample_t'low, fixed_saturate, fixed_round);
  end function;
begin
  process (clk)
    variable acc : sfixed(7 downto -2 * G_FRAC);
    variable s   : sample_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        delay <= (others => (others => '0'));
        acc_r <= (others => '0');
      elsif valid = '1' then
        s := to_sfixed(din, sample_t'high, sample_t'low);
        delay <= s & delay(0 to 2);
        acc := (others => '0');
        for i in C_TAPS'range loop
          acc := resize(acc + delay(i) * C_TAPS(i), acc'high, acc'low);
        end loop;
        acc_r <= acc;
      end if;
    end if;
  end process;
  dout <= to_slv(sat(acc_r));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
entity ufix_scale is
  port (a : in ufixed(7 downto -8); b : in ufixed(3 downto -4);
        y : out ufixed(7 downto -8); lt : out boolean; s : out string(1 to 16));
end;
architecture rtl of ufix_scale is
  constant half : ufixed(0 downto -1) := "01";
begin
  y <= resize(a * b + half, y'high, y'low, fixed_wrap, fixed_truncate);
  lt <= a < b or a = to_ufixed(1.5, 7, -8);
  s <= to_string(a)(1 to 16) when a > 0 else (others => ' ');
end;
