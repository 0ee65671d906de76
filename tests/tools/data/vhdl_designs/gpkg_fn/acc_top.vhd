library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity acc_top is
  port (clk, clr : in std_logic; x : in signed(7 downto 0); y : in signed(15 downto 0);
        qx : out signed(7 downto 0); qy : out signed(15 downto 0); f : out std_logic_vector(5 downto 0));
end entity;

architecture rtl of acc_top is
begin
  u8 : entity work.acc_bank generic map (W => 8, N => 2) port map (clk, clr, x, 1, qx, f(1 downto 0));
  u16 : entity work.acc_bank generic map (W => 16) port map (clk => clk, clr => clr, din => y, sel => 3, dout => qy,
                                                           flags => f(5 downto 2));
end architecture;
