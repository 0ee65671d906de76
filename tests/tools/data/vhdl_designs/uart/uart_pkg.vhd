library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package uart_pkg is
  function baud_div(clk_hz, baud : positive) return positive;
  function parity_of(v : std_logic_vector) return std_logic;
  type parity_t is (NONE, EVEN, ODD);
end uart_pkg;

package body uart_pkg is
  function baud_div(clk_hz, baud : positive) return positive is
  begin
    return (clk_hz + baud / 2) / baud;
  end baud_div;

  function parity_of(v : std_logic_vector) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in v'range loop
      p := p xor v(i);
    end loop;
    return p;
  end parity_of;
end uart_pkg;
