library ieee;
use ieee.std_logic_1164.all;

-- The settings of a serial transmitter as a record a function computes from the clock and
-- the baud rate, and the frame a transmitter shifts out.
package uart_cfg_pkg is
  type uart_cfg_t is record
    div    : natural;  -- clock cycles per bit
    stop   : natural;  -- stop bits
  end record;
  type frame_t is record
    data   : std_logic_vector(7 downto 0);
    parity : std_logic;
  end record;
  function uart_cfg(clk_hz, baud : positive; two_stop : boolean) return uart_cfg_t;
  function make_frame(d : std_logic_vector(7 downto 0)) return frame_t;
end package;

package body uart_cfg_pkg is
  function uart_cfg(clk_hz, baud : positive; two_stop : boolean) return uart_cfg_t is
    variable r : uart_cfg_t;
  begin
    r.div := clk_hz / baud;
    if two_stop then r.stop := 2; else r.stop := 1; end if;
    return r;
  end function;

  function make_frame(d : std_logic_vector(7 downto 0)) return frame_t is
    variable p : std_logic := '0';
  begin
    for i in d'range loop
      p := p xor d(i);
    end loop;
    return (data => d, parity => p);
  end function;
end package body;
