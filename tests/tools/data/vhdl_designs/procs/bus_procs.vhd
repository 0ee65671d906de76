library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_procs is
  procedure sync_reset(signal r : out std_logic_vector; constant v : in std_logic);
  procedure count_up(signal c : inout unsigned; constant wrap : in natural; signal hit : out std_logic);
  procedure shift_in(signal sr : inout std_logic_vector; signal d : in std_logic);
end package;

package body bus_procs is
  procedure sync_reset(signal r : out std_logic_vector; constant v : in std_logic) is
  begin
    r <= (r'range => v);
  end procedure;

  procedure count_up(signal c : inout unsigned; constant wrap : in natural; signal hit : out std_logic) is
  begin
    if c = wrap then
      c <= (c'range => '0');
      hit <= '1';
    else
      c <= c + 1;
      hit <= '0';
    end if;
  end procedure;

  procedure shift_in(signal sr : inout std_logic_vector; signal d : in std_logic) is
  begin
    sr <= sr(sr'high - 1 downto sr'low) & d;
  end procedure;
end package body;
