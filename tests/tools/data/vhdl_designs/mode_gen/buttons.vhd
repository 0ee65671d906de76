library ieee;
use ieee.std_logic_1164.all;

entity buttons is
  generic (CLK_PERIOD : time := 20 ns; MODE : string := "slow");
  port (clk : in std_logic; keys : in std_logic_vector(3 downto 0); sw : in std_logic_vector(1 downto 0);
        keys_q : out std_logic_vector(3 downto 0); sw_q : out std_logic_vector(1 downto 0));
end entity;

architecture rtl of buttons is
begin
  u_keys : entity work.debounce
    generic map (g_width => keys'length, g_mode => MODE, g_clk_per => CLK_PERIOD, g_settle => 5 us)
    port map (clk => clk, d => keys, q => keys_q);
  u_sw : entity work.debounce
    generic map (g_width => 2, g_clk_per => CLK_PERIOD, g_settle => 2000 ns)
    port map (clk, sw, sw_q);
end architecture;
