library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package vec_pkg is
  type slv_array_t is array (natural range <>) of std_logic_vector;
  type uns_array_t is array (natural range <>) of unsigned;
  function or_reduce_all(v : slv_array_t) return std_logic_vector;
  function sum_all(v : uns_array_t) return unsigned;
end package;

package body vec_pkg is
  function or_reduce_all(v : slv_array_t) return std_logic_vector is
    variable r : std_logic_vector(v(v'low)'range) := (others => '0');
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end function;

  function sum_all(v : uns_array_t) return unsigned is
    variable r : unsigned(v(v'low)'length + 3 downto 0) := (others => '0');
  begin
    for i in v'range loop
      r := r + v(i);
    end loop;
    return r;
  end function;
end package body;
