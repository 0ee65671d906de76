package units_pkg is
  type frequency is range 0 to 2147483647
    units
      Hz;
      kHz = 1000 Hz;
      MHz = 1000 kHz;
    end units;
  function cycles(f_clk, f_out : frequency) return natural;
end package;

package body units_pkg is
  function cycles(f_clk, f_out : frequency) return natural is
  begin
    return f_clk / f_out;
  end function;
end package body;
