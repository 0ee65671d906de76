library ieee;
use ieee.std_logic_1164.all;

package crc_pkg is
  function crc_next(crc : std_logic_vector; data : std_logic_vector; poly : std_logic_vector) return std_logic_vector;
  function reverse(v : std_logic_vector) return std_logic_vector;
  function str_to_slv(s : string) return std_logic_vector;
end package crc_pkg;

package body crc_pkg is
  function crc_next(crc : std_logic_vector; data : std_logic_vector; poly : std_logic_vector) return std_logic_vector is
    variable c   : std_logic_vector(crc'length - 1 downto 0) := crc;
    variable d   : std_logic_vector(data'length - 1 downto 0) := data;
    variable p   : std_logic_vector(poly'length - 1 downto 0) := poly;
    variable fb  : std_logic;
  begin
    for i in d'high downto 0 loop
      fb := c(c'high) xor d(i);
      c  := c(c'high - 1 downto 0) & '0';
      if fb = '1' then
        c := c xor p;
      end if;
    end loop;
    return c;
  end function;

  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;

  function str_to_slv(s : string) return std_logic_vector is
    variable r : std_logic_vector(s'length - 1 downto 0);
    variable k : natural := s'length - 1;
  begin
    for i in s'range loop
      case s(i) is
        when '1' => r(k) := '1';
        when '0' => r(k) := '0';
        when others => r(k) := 'X';
      end case;
      if k > 0 then
        k := k - 1;
      end if;
    end loop;
    return r;
  end function;
end package body crc_pkg;
