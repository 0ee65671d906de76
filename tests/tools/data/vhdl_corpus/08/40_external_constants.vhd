-- External constants and shared variables, physical mod, labelled statements (VHDL-2008).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tb_state_pkg is
  type counter_t is protected
    procedure incr;
    impure function value return natural;
  end protected;
  shared variable hits : counter_t;
end;
package body tb_state_pkg is
  type counter_t is protected body
    variable n : natural := 0;
    procedure incr is begin n := n + 1; end;
    impure function value return natural is begin return n; end;
  end protected body;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity dut_k is
  generic (DEPTH : natural := 4);
  port (clk : in std_logic; q : out unsigned(7 downto 0));
end;
architecture rtl of dut_k is
  constant LIMIT : natural := DEPTH * 10;
  signal r : unsigned(7 downto 0) := (others => '0');
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      r <= r + 1 when r < LIMIT else (others => '0');
    end if;
  end process;
  q <= r;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tb_state_pkg.all;
entity tb_k is end;
architecture sim of tb_k is
  signal clk : std_logic := '0';
  signal q : unsigned(7 downto 0);
  constant PERIOD : time := 10 ns;
begin
  clk <= not clk after PERIOD / 2;
  dut : entity work.dut_k generic map (DEPTH => 3) port map (clk => clk, q => q);
  process
    alias lim is <<constant .tb_k.dut.LIMIT : natural>>;
    variable t : time;
    variable u : unsigned(7 downto 0);
  begin
    t := 25 ns mod PERIOD;
    assert t = 5 ns;
    assert 25 ns rem PERIOD = 5 ns;
    wait for PERIOD * 3;
    hits.incr;
    assert hits.value = 1;
    assert lim = 30 report "limit " & to_string(lim);
    u := resize(q, u);
    l1 : u := u + 1;
    w1 : wait until rising_edge(clk) for 1 us;
    r1 : report "q=" & to_hstring(q) severity note;
    a1 : assert u >= q;
    s1 : std.env.stop;
    wait;
  end process;
end;
