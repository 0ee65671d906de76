library ieee;
use ieee.std_logic_1164.all;

entity dp_top is
  generic (WIDE : positive := 12);
  port (
    clk, rst, en : in std_logic;
    x, y : in std_logic_vector(WIDE - 1 downto 0);
    a : in std_logic_vector(4 downto 0);
    r1, r2 : out std_logic_vector(WIDE downto 0);
    m1, m2 : out std_logic_vector(WIDE - 1 downto 0)
  );
end entity;

architecture rtl of dp_top is
begin
  u1 : entity work.datapath generic map (N => WIDE, AW => 4, USE_SUB => true)
    port map (clk, rst, en, x, y, a(3 downto 0), r1, m1);
  u2 : entity work.datapath generic map (N => WIDE, AW => 4, USE_SUB => WIDE > 8)
    port map (clk => clk, rst => rst, en => en, a => x, b => y, addr => a(3 downto 0), res => r2, rdata => m2);
end architecture;
