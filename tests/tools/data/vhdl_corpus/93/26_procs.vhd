-- Procedures with signal parameters, waits inside procedures, concurrent calls (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bfm_pkg is
  procedure wait_cycles(signal clk : in std_logic; n : in natural);
  procedure bus_write(signal clk : in std_logic;
                      signal addr : out std_logic_vector; signal data : out std_logic_vector;
                      signal we : out std_logic; a, d : in natural);
  procedure check_range(constant name : in string; v : in integer; lo, hi : in integer);
end;

package body bfm_pkg is
  procedure wait_cycles(signal clk : in std_logic; n : in natural) is
  begin
    for i in 1 to n loop
      wait until clk'event and clk = '1';
    end loop;
  end;
  procedure bus_write(signal clk : in std_logic;
                      signal addr : out std_logic_vector; signal data : out std_logic_vector;
                      signal we : out std_logic; a, d : in natural) is
  begin
    addr <= std_logic_vector(to_unsigned(a, addr'length));
    data <= std_logic_vector(to_unsigned(d, data'length));
    we <= '1';
    wait_cycles(clk, 1);
    we <= '0';
  end;
  procedure check_range(constant name : in string; v : in integer; lo, hi : in integer) is
  begin
    assert v >= lo and v <= hi
      report name & " out of range: " & integer'image(v) severity error;
  end;
end;

library ieee;
use ieee.std_logic_1164.all;
use work.bfm_pkg.all;
entity tb_bfm is end;
architecture sim of tb_bfm is
  signal clk : std_logic := '0';
  signal addr : std_logic_vector(7 downto 0);
  signal data : std_logic_vector(15 downto 0);
  signal we : std_logic := '0';
  signal level : integer := 0;
  procedure pulse(signal s : out std_logic; t : time) is
  begin
    s <= '1', '0' after t;
  end;
begin
  clk <= not clk after 5 ns;
  check_range("level", level, 0, 10);
  mon : postponed process (we)
  begin
    if we'event then level <= level + 1; end if;
  end process;
  assert level < 100 report "too many writes" severity warning;
  stim : process
  begin
    wait_cycles(clk, 3);
    for i in 0 to 3 loop
      bus_write(clk, addr, data, we, i, 16#100# + i);
    end loop;
    wait until we'stable(20 ns);
    wait on clk until clk = '1' for 100 ns;
    wait;
  end process;
  del : process
    variable t0 : time;
  begin
    t0 := now;
    wait until data'delayed(1 ns) /= data;
    assert data'last_event < 1 us;
    assert not we'quiet or we'transaction = we'transaction;
    wait;
  end process;
end;
