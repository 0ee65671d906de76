-- External names, force and release from a testbench (VHDL-2008).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ctr_core is
  port (clk, rst : in std_logic; q : out unsigned(7 downto 0));
end;
architecture rtl of ctr_core is
  signal count : unsigned(7 downto 0) := (others => '0');
  signal armed : boolean := false;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then count <= (others => '0'); else count <= count + 1; end if;
    end if;
  end process;
  q <= count;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb_ext is end;
architecture sim of tb_ext is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal q : unsigned(7 downto 0);
begin
  clk <= not clk after 5 ns;
  dut : entity work.ctr_core port map (clk => clk, rst => rst, q => q);
  probe : block
    alias cnt is <<signal .tb_ext.dut.count : unsigned(7 downto 0)>>;
  begin
    process
    begin
      wait for 12 ns;
      rst <= '0';
      wait for 50 ns;
      assert cnt /= x"FF" report "count " & to_hstring(cnt);
      assert cnt = cnt;
      rst <= force '1';
      wait for 10 ns;
      rst <= release;
      assert <<signal .tb_ext.dut.armed : boolean>> = false;
      wait;
    end process;
  end block;
end;
