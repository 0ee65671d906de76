library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sel_pkg is
  type mode_t is (M_PASS, M_INV, M_SWAP, M_ZERO);
  function swap_halves(v : std_logic_vector) return std_logic_vector;
  function reverse(v : std_logic_vector) return std_logic_vector;
  function onehot(n : natural; width : positive) return std_logic_vector;
end package;

package body sel_pkg is
  function swap_halves(v : std_logic_vector) return std_logic_vector is
    constant h : natural := v'length / 2;
    variable x : std_logic_vector(v'length - 1 downto 0) := v;
  begin
    return x(h - 1 downto 0) & x(x'high downto h);
  end function;

  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;

  function onehot(n : natural; width : positive) return std_logic_vector is
    variable r : std_logic_vector(width - 1 downto 0) := (others => '0');
  begin
    if n < width then
      r(n) := '1';
    end if;
    return r;
  end function;
end package body;
