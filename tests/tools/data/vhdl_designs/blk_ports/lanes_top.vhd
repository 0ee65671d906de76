library ieee;
use ieee.std_logic_1164.all;
use work.blk_pkg.all;

entity lanes_top is
  port (clk : in std_logic; d : in std_logic_vector(31 downto 0); q : out std_logic_vector(31 downto 0);
        p : out std_logic_vector(3 downto 0));
end entity;

architecture rtl of lanes_top is
  signal di, do : lane_arr_t(0 to LANES - 1);
begin
  g : for i in 0 to LANES - 1 generate
    di(i) <= d(8 * i + 7 downto 8 * i);
    q(8 * i + 7 downto 8 * i) <= do(i);
  end generate;
  u : entity work.lane_bank generic map (INVERT => true) port map (clk => clk, din => di, dout => do, par => p);
end architecture;
