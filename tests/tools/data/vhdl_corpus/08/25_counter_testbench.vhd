-- A VHDL-2008 testbench: to_string/to_hstring, std.env, conditional statements in processes.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use std.textio.all;

entity tb_counter08 is
end entity;

architecture sim of tb_counter08 is
  signal clk : std_ulogic := '0';
  signal rst : std_ulogic := '1';
  signal cnt : unsigned(7 downto 0) := (others => '0');
  signal mode : natural range 0 to 3 := 0;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done else '0';

  dut : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then cnt <= (others => '0'); else cnt <= cnt + 1; end if;
      if mode = 3 then rst <= '1'; else rst <= '0'; end if;
    end if;
  end process;

  check : process
    variable l : line;
    variable v : integer;
  begin
    wait for 20 ns;
    mode <= 1;
    for i in 0 to 9 loop
      wait until rising_edge(clk);
      v := to_integer(cnt);
      v := v + 1 when v < 100 else 0;
      report "cnt=" & to_string(cnt) & " hex=" & to_hstring(cnt) & " int=" & to_string(v);
    end loop;
    swrite(l, "value ");
    write(l, to_hstring(std_logic_vector(cnt)));
    writeline(output, l);
    assert cnt /= 0 report "counter stuck" severity error;
    done <= true;
    report "elapsed " & to_string(now, ns);
    stop;
    finish(0);
    wait;
  end process;
end architecture;
