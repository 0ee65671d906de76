library ieee;
use ieee.std_logic_1164.all;
use work.lane_pkg.all;

entity lane_chain is
  port (
    clk, rst : in  std_logic;
    din      : in  lane_t;
    dout     : out lane_t;
    bytes    : out natural range 0 to 2 * LANES
  );
end entity;

architecture rtl of lane_chain is
  signal mid : lane_t;
  signal c0, c1 : natural range 0 to LANES;
begin
  first : entity work.lane_swap generic map (REGISTERED => true)
    port map (clk => clk, rst => rst, s_in => din, m_out => mid, count => c0);
  second : entity work.lane_swap generic map (REGISTERED => false)
    port map (clk => clk, rst => rst, s_in => mid, m_out => dout, count => c1);
  bytes <= c0 + c1;
end architecture;
