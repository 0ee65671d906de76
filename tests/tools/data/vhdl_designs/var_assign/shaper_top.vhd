library ieee;
use ieee.std_logic_1164.all;
use work.sel_pkg.all;

entity shaper_top is
  port (clk : in std_logic; m : in std_logic_vector(1 downto 0); s : in std_logic_vector(1 downto 0);
        d : in std_logic_vector(15 downto 0); q, h : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of shaper_top is
  signal mode : mode_t;
begin
  with m select mode <= M_PASS when "00", M_INV when "01", M_SWAP when "10", M_ZERO when others;
  u : entity work.shaper generic map (W => 16) port map (clk, mode, s, d, q, h);
end architecture;
