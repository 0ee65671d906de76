library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.board_pkg.all;

entity io_board is
  generic (ENTRIES : positive := 12);
  port (clk : in std_logic; en : in std_logic; pa, pb : inout std_logic_vector(7 downto 0);
        leds : out std_logic_vector(3 downto 0); ca, cb : out unsigned(3 downto 0));
end entity;

architecture rtl of io_board is
  signal ra, rb : std_logic_vector(7 downto 0);
  signal aa : std_logic_vector(log2c(ENTRIES) - 1 downto 0);
  signal ab : std_logic_vector(log2c(5) - 1 downto 0);
begin
  u_a : entity work.io_port generic map (DEPTH => ENTRIES, ADDR_W => log2c(ENTRIES))
    port map (clk => clk, oe => en, dout => rb, pins => pa, din => ra, count => ca, addr => aa);
  u_b : entity work.io_port generic map (DEPTH => 5, ADDR_W => log2c(5))
    port map (clk => clk, pins => pb, din => rb, count => cb, addr => ab);
  leds <= LED_PATTERN when en = '1' else ra(3 downto 0);
end architecture;
