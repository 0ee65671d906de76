library ieee;
use ieee.std_logic_1164.all;

-- Generator polynomials by number, without their top term: the result's range is the
-- polynomial's degree less one down to 0.
package crc_sel_pkg is
  function poly_of(sel : natural) return std_logic_vector;
end package;

package body crc_sel_pkg is
  function poly_of(sel : natural) return std_logic_vector is
    variable ccitt : std_logic_vector(15 downto 0) := x"1021";
    variable smbus : std_logic_vector(7 downto 0) := x"07";
    variable eth : std_logic_vector(31 downto 0) := x"04C11DB7";
  begin
    if sel = 1 then
      return smbus;
    elsif sel = 2 then
      return eth;
    end if;
    return ccitt;
  end function;
end package body;
