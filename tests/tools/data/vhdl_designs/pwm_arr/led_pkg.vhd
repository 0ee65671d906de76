library ieee;
use ieee.std_logic_1164.all;

package led_pkg is
  type natural_array is array (natural range <>) of natural;
  type duty_array is array (natural range <>) of std_logic_vector(7 downto 0);
  constant GAMMA : natural_array(0 to 7) := (0, 1, 4, 11, 26, 53, 97, 160);
  function max_of(a : natural_array) return natural;
  function sum_of(a : natural_array) return natural;
end led_pkg;

package body led_pkg is
  function max_of(a : natural_array) return natural is
    variable m : natural := 0;
  begin
    for i in a'range loop
      if a(i) > m then
        m := a(i);
      end if;
    end loop;
    return m;
  end max_of;

  function sum_of(a : natural_array) return natural is
    variable s : natural := 0;
  begin
    for i in a'range loop
      s := s + a(i);
    end loop;
    return s;
  end sum_of;
end led_pkg;
