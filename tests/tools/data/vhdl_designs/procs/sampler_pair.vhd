library ieee;
use ieee.std_logic_1164.all;

entity sampler_pair is
  port (clk, rst, a, b : in std_logic; wa : out std_logic_vector(7 downto 0); wb : out std_logic_vector(3 downto 0);
        sa, sb : out std_logic);
end entity;

architecture rtl of sampler_pair is
begin
  ua : entity work.sampler port map (clk => clk, rst => rst, din => a, word => wa, strobe => sa);
  ub : entity work.sampler generic map (DIV => 3, DEPTH => 4) port map (clk, rst, b, wb, sb);
end architecture;
