-- Physical types, time arithmetic and clock generation from a frequency.
package units_pkg is
  type frequency is range 0 to 2147483647
    units
      Hz;
      kHz = 1000 Hz;
      MHz = 1000 kHz;
    end units;
  type distance is range 0 to 1E9 units um; mm = 1000 um; cm = 10 mm; m = 100 cm; end units distance;
  function period(f : frequency) return time;
  constant SYS_CLK : frequency := 100 MHz;
end;
package body units_pkg is
  function period(f : frequency) return time is
  begin
    return 1 sec / (f / 1 Hz);
  end;
end;

use work.units_pkg.all;
entity clkgen is
  generic (F : frequency := 50 MHz; DUTY : real := 0.5);
  port (clk : out bit);
end;
architecture sim of clkgen is
  constant P : time := period(F);
  constant HI : time := P * DUTY;
  constant LO : time := P - HI;
  constant D : distance := 3 m + 25 cm;
begin
  process
  begin
    clk <= '1';
    wait for HI;
    clk <= '0';
    wait for LO;
  end process;
  assert P = 20 ns report "period " & time'image(P);
  assert D / 1 mm = 3250;
  assert (P / 2) * 2 = P;
  assert time'pos(1 ns) = 1000000 or true;
  assert distance'image(D) /= "";
  assert 2 * (1 ns + 500 ps) = 3 ns;
  assert abs(-(5 ns)) = 5 ns;
end;
