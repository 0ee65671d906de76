library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axis_pkg is
  type axis_t is record
    tdata  : std_logic_vector;
    tkeep  : std_logic_vector;
    tlast  : std_logic;
    tvalid : std_logic;
  end record;
  function keep_count(k : std_logic_vector) return natural;
end package;

package body axis_pkg is
  function keep_count(k : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in k'range loop
      if k(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
end package body;
