library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package lane_pkg is
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type lane_t is record
    data  : byte_array(0 to 3);
    valid : std_logic_vector(0 to 3);
    crc   : std_logic_vector(15 downto 0);
  end record;
  type lane_array is array (natural range <>) of lane_t;
  type matrix_t is array (natural range <>, natural range <>) of std_logic;

  constant LANE_ZERO : lane_t := (data => (others => (others => '0')), valid => (others => '0'), crc => (others => '0'));

  function reverse(v : std_logic_vector) return std_logic_vector;
  function swap_bytes(b : byte_array) return byte_array;
  function popcount(v : std_logic_vector) return natural;
  function row_of(m : matrix_t; r : natural) return std_logic_vector;
end package;

package body lane_pkg is
  function reverse(v : std_logic_vector) return std_logic_vector is
    variable res : std_logic_vector(v'range);
    alias rv : std_logic_vector(v'reverse_range) is v;
  begin
    for i in rv'range loop
      res(i) := rv(i);
    end loop;
    return res;
  end function;

  function swap_bytes(b : byte_array) return byte_array is
    variable res : byte_array(b'range);
  begin
    for i in b'range loop
      res(i) := b(b'high - (i - b'low));
    end loop;
    return res;
  end function;

  function popcount(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then n := n + 1; end if;
    end loop;
    return n;
  end function;

  function row_of(m : matrix_t; r : natural) return std_logic_vector is
    variable res : std_logic_vector(m'range(2));
  begin
    for c in m'range(2) loop
      res(c) := m(r, c);
    end loop;
    return res;
  end function;
end package body;
