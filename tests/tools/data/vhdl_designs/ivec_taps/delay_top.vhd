library ieee;
use ieee.std_logic_1164.all;
use work.units_pkg.all;

entity delay_top is
  generic (SLOW : frequency := 50 kHz);
  port (clk, a, b : in std_logic; qa : out std_logic_vector(0 to 3); qb : out std_logic_vector(0 to 2); t : out std_logic_vector(1 downto 0));
end entity;

architecture rtl of delay_top is
begin
  ua : entity work.tap_delay
    generic map (TAPS => (2, 4, 8, 16), ENABLES => (true, false, true, true), F_CLK => 48 MHz, F_TICK => SLOW)
    port map (clk, a, qa, t(0));
  ub : entity work.tap_delay port map (clk => clk, d => b, q => qb, tick => t(1));
end architecture;
