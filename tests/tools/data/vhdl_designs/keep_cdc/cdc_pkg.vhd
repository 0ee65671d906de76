library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cdc_pkg is
  function bin2gray(b : std_logic_vector) return std_logic_vector;
  function gray2bin(g : std_logic_vector) return std_logic_vector;
  attribute keep : boolean;
  attribute async_reg : string;
  attribute mark_debug : string;
  attribute dont_touch : string;
end package cdc_pkg;

package body cdc_pkg is
  function bin2gray(b : std_logic_vector) return std_logic_vector is
  begin
    return b xor ('0' & b(b'high downto b'low + 1));
  end function;

  function gray2bin(g : std_logic_vector) return std_logic_vector is
    variable b : std_logic_vector(g'range);
  begin
    b(g'high) := g(g'high);
    for i in g'high - 1 downto g'low loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;
end package body cdc_pkg;
