-- A floating-point and fixed-point datapath: math_real constants computed at analysis, a window of
-- sfixed coefficients, float32 and a half-precision subtype, rounding styles named in calls.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;

package dsp_consts is
  constant PI_Q : real := MATH_PI / 4.0;
  constant N_TAPS : positive := 16;
  constant COEF_BITS : positive := integer(ceil(log2(real(N_TAPS)))) + 14;
  constant GAIN_DB : real := 20.0 * log10(2.0 ** (-6));
  constant SQRT2 : real := sqrt(2.0);
  constant TWIDDLE_RE : real := cos(2.0 * MATH_PI / real(N_TAPS));
  constant TWIDDLE_IM : real := -sin(MATH_2_PI / real(N_TAPS));
  subtype coef_t is sfixed(1 downto -(COEF_BITS - 2));
  type coef_array_t is array (0 to N_TAPS - 1) of coef_t;
  function make_window return coef_array_t;
  constant WINDOW : coef_array_t;
  subtype fp32 is float32;
  subtype half is float(5 downto -10);
  constant ONE_HALF : half := to_float(0.5, half'high, -half'low);
  constant LOG_N : natural := natural(round(log2(real(N_TAPS))));
end package;

package body dsp_consts is
  function make_window return coef_array_t is
    variable w : coef_array_t;
    variable x : real;
  begin
    for i in w'range loop
      x := 0.54 - 0.46 * cos(MATH_2_PI * real(i) / real(N_TAPS - 1));
      w(i) := to_sfixed(x, coef_t'high, coef_t'low);
    end loop;
    return w;
  end function;
  constant WINDOW : coef_array_t := make_window;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.math_real.all;
use ieee.fixed_float_types.all;
use work.dsp_consts.all;

entity fp_mac is
  generic (G_ROUND : boolean := true);
  port (
    clk   : in  std_logic;
    en    : in  std_logic;
    a, b  : in  std_logic_vector(31 downto 0);
    acc_o : out std_logic_vector(31 downto 0);
    nan_o : out std_logic;
    fix_o : out std_logic_vector(COEF_BITS + 3 downto 0));
end entity;

architecture rtl of fp_mac is
  signal acc : fp32 := (others => '0');
  signal tap : natural range 0 to N_TAPS - 1 := 0;
  signal fx  : sfixed(5 downto -(COEF_BITS - 2)) := (others => '0');
begin
  process (clk)
    variable fa, fb, prod : fp32;
    variable s : sfixed(5 downto -(COEF_BITS - 2));
    variable u : ufixed(3 downto -4);
  begin
    if rising_edge(clk) then
      if en = '1' then
        fa := to_float(a, fa);
        fb := to_float(b);
        prod := fa * fb;
        if G_ROUND then
          acc <= acc + prod;
        else
          acc <= add(l => acc, r => prod, round_style => round_zero, guard => 0);
        end if;
        s := resize(fx + WINDOW(tap), s'high, s'low);
        fx <= s;
        u := to_ufixed(3.25, u);
        u := resize(u * to_ufixed(1, 1, 0), u'high, u'low);
        tap <= (tap + 1) mod N_TAPS;
      end if;
    end if;
  end process;

  acc_o <= to_slv(acc);
  nan_o <= '1' when isnan(acc) or Classfp(acc) = neg_inf else '0';
  fix_o <= to_slv(resize(fx, COEF_BITS + 3 - (COEF_BITS - 2) + 1 - 1 + 0, fx'low)) when false else
           std_logic_vector(resize(to_signed(fx, fix_o'length), fix_o'length));

  process
    variable r : real;
    variable f : float32;
    variable h : half;
  begin
    r := to_real(to_float(1.5, 8, 23));
    f := to_float(PI_Q, f);
    h := to_float(-2.0, h'high, -h'low);
    assert to_real(h) < 0.0 report "negative " & to_string(h) severity note;
    assert abs (r - 1.5) < 1.0e-6 report "real " & real'image(r);
    report "window(3) = " & to_string(WINDOW(3)) & " " & to_hstring(to_slv(f));
    report "sqrt2=" & real'image(SQRT2) & " gain=" & real'image(GAIN_DB);
    wait;
  end process;
end architecture;
