library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifo_gpkg is
  generic (DATA_W : positive; DEPTH_LOG2 : positive);
  subtype data_t is std_logic_vector(DATA_W - 1 downto 0);
  subtype ptr_t is unsigned(DEPTH_LOG2 downto 0);
  type mem_t is array (0 to 2 ** DEPTH_LOG2 - 1) of data_t;
  function is_full(wr, rd : ptr_t) return boolean;
  function is_empty(wr, rd : ptr_t) return boolean;
  function level(wr, rd : ptr_t) return natural;
end package;

package body fifo_gpkg is
  function is_full(wr, rd : ptr_t) return boolean is
  begin
    return wr(DEPTH_LOG2) /= rd(DEPTH_LOG2) and wr(DEPTH_LOG2 - 1 downto 0) = rd(DEPTH_LOG2 - 1 downto 0);
  end function;
  function is_empty(wr, rd : ptr_t) return boolean is
  begin
    return wr = rd;
  end function;
  function level(wr, rd : ptr_t) return natural is
  begin
    return to_integer(wr - rd);
  end function;
end package body;
