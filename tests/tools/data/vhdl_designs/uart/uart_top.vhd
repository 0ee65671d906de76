library ieee;
use ieee.std_logic_1164.all;
use work.uart_pkg.all;

entity uart_top is
  generic (CLK_FREQ : positive := 100000000);
  port (clk, rst, go : in std_logic; b : in std_logic_vector(6 downto 0); tx0, tx1 : out std_logic);
end uart_top;

architecture rtl of uart_top is
  signal busy0, busy1 : std_logic;
  signal b8 : std_logic_vector(7 downto 0);
begin
  b8 <= '0' & b;
  u0 : entity work.uart_tx generic map (CLK_HZ => CLK_FREQ, BAUD => 9600, BITS => 7, PARITY => EVEN)
    port map (clk, rst, go, b, tx0, busy0);
  u1 : entity work.uart_tx generic map (CLK_HZ => CLK_FREQ, BAUD => 921600, BITS => 8, PARITY => ODD, STOP_BITS => 2)
    port map (clk => clk, rst => rst, start => go, data => b8, tx => tx1, busy => busy1);
end rtl;
