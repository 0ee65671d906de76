library ieee;
use ieee.std_logic_1164.all;

package crc_gpkg is
  generic (WIDTH : positive; POLY : std_logic_vector(WIDTH - 1 downto 0); INIT : std_logic := '1');
  subtype crc_t is std_logic_vector(WIDTH - 1 downto 0);
  constant CRC_INIT : crc_t := (others => INIT);
  function next_crc(crc : crc_t; data : std_logic_vector) return crc_t;
  function reflect(v : std_logic_vector) return std_logic_vector;
end package;

package body crc_gpkg is
  function next_crc(crc : crc_t; data : std_logic_vector) return crc_t is
    variable c : crc_t := crc;
    variable fb : std_logic;
  begin
    for i in data'range loop
      fb := c(c'high) xor data(i);
      c := c(c'high - 1 downto 0) & '0';
      if fb = '1' then
        c := c xor POLY;
      end if;
    end loop;
    return c;
  end function;

  function reflect(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'range);
  begin
    for i in v'range loop
      r(v'high - i + v'low) := v(i);
    end loop;
    return r;
  end function;
end package body;
