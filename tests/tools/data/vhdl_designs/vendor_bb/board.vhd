library ieee;
use ieee.std_logic_1164.all;

entity board is
  port (
    sys_clk_p, sys_clk_n : in  std_logic;
    sw                   : in  std_logic_vector(1 downto 0);
    led                  : out std_logic_vector(31 downto 0);
    ddr                  : out std_logic;
    clk_out              : out std_logic
  );
end entity;

architecture top of board is
begin
  u_io : entity work.clk_io
    generic map (USE_DIFF => true)
    port map (clk_p => sys_clk_p, clk_n => sys_clk_n, clk_se => '0', d => sw, addr => (others => '0'),
              wdata => (others => '0'), we => '0', rdata => led, ddr_o => ddr, clk_o => clk_out);
end architecture;
