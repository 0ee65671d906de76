library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mon_pair is
  port (clk, rst, v0, v1 : in std_logic; c0, c1 : in std_logic_vector(3 downto 0); total : out unsigned(16 downto 0));
end entity;

architecture rtl of mon_pair is
  signal h0, h1 : unsigned(15 downto 0);
begin
  m0 : entity work.bus_monitor generic map (NAME => "rx", VERBOSE => true) port map (clk, rst, v0, c0, h0);
  m1 : entity work.bus_monitor generic map (NAME => "tx") port map (clk => clk, rst => rst, valid => v1, code => c1, hits => h1);
  total <= resize(h0, 17) + resize(h1, 17);
end architecture;
