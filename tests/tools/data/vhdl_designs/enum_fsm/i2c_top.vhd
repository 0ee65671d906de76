library ieee;
use ieee.std_logic_1164.all;
use work.i2c_pkg.all;

entity i2c_top is
  port (clk, rst, go, rnw : in std_logic; d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0);
        busy : out std_logic; dbg : out std_logic_vector(2 downto 0); scl : out std_logic; sda : inout std_logic);
end entity;

architecture rtl of i2c_top is
  signal cmd : cmd_t;
begin
  cmd <= CMD_NONE when go = '0' else CMD_READ when rnw = '1' else CMD_WRITE;
  u : entity work.i2c_master
    generic map (CLK_DIV => 125, ADDR => "0111100")
    port map (clk => clk, rst => rst, cmd => cmd, wdata => d, rdata => q, busy => busy, state_dbg => dbg,
              scl => scl, sda => sda);
end architecture;
