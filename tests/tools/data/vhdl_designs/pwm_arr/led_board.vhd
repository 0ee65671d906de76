library ieee;
use ieee.std_logic_1164.all;
use work.led_pkg.all;

entity led_board is
  port (clk, rst : in std_logic; sw : in std_logic_vector(4 downto 0); leds : out std_logic_vector(7 downto 0));
end led_board;

architecture rtl of led_board is
  constant LINEAR : natural_array(1 to 5) := (10, 20, 30, 40, 50);
begin
  u_gamma : entity work.led_fader
    generic map (CHANNELS => 4)
    port map (clk => clk, rst => rst, level => sw(2 downto 0), mode => sw(4 downto 3), leds => leds(3 downto 0));
  u_lin : entity work.led_fader
    generic map (STEPS => LINEAR, PERIOD => 63, CHANNELS => 4)
    port map (clk => clk, rst => rst, level => sw(2 downto 0), mode => sw(4 downto 3), leds => leds(7 downto 4));
end rtl;
