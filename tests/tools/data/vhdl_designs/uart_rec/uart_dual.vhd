library ieee;
use ieee.std_logic_1164.all;

-- Two transmitters: a console at 115200 baud and a debug port at 9600 with two stop bits.
entity uart_dual is
  generic (CLK_HZ : positive := 48000000);
  port (
    clk, rst     : in  std_logic;
    con_start    : in  std_logic;
    con_data     : in  std_logic_vector(7 downto 0);
    dbg_start    : in  std_logic;
    dbg_data     : in  std_logic_vector(7 downto 0);
    con_txd      : out std_logic;
    dbg_txd      : out std_logic;
    busy         : out std_logic
  );
end entity;

architecture rtl of uart_dual is
  signal con_busy, dbg_busy : std_logic;
begin
  u_con : entity work.uart_tx
    generic map (CLK_HZ => CLK_HZ, BAUD => 115200)
    port map (clk => clk, rst => rst, start => con_start, data => con_data, txd => con_txd, busy => con_busy);
  u_dbg : entity work.uart_tx
    generic map (CLK_HZ => CLK_HZ, BAUD => 9600, TWO_STOP => true)
    port map (clk => clk, rst => rst, start => dbg_start, data => dbg_data, txd => dbg_txd, busy => dbg_busy);
  busy <= con_busy or dbg_busy;
end architecture;
