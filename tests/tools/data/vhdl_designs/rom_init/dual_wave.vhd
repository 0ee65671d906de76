library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity dual_wave is
  port (clk : in std_logic; s : in unsigned(5 downto 0); w1 : out unsigned(9 downto 0); w2 : out unsigned(7 downto 0);
        c1, c2 : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of dual_wave is
begin
  g1 : entity work.wave_gen generic map (AW => 6, DW => 10) port map (clk, s, w1, c1, 1, 2);
  g2 : entity work.wave_gen port map (clk => clk, step => s(4 downto 0), wave => w2, cell => c2, row => 0, col => 3);
end architecture;
