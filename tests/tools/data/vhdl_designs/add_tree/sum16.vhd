library ieee;
use ieee.std_logic_1164.all;
use work.tree_pkg.all;

entity sum16 is
  generic (COUNT : positive := 16);
  port (clk : in std_logic; flat : in std_logic_vector(COUNT * 6 - 1 downto 0);
        total : out std_logic_vector(6 + clog2(COUNT) - 1 downto 0));
end entity;

architecture rtl of sum16 is
  signal words : slv_array(0 to COUNT - 1)(5 downto 0);
begin
  g : for i in words'range generate
    words(i) <= flat(6 * i + 5 downto 6 * i);
  end generate;
  u_tree : entity work.adder_tree generic map (N => COUNT, W => 6) port map (clk => clk, x => words, s => total);
end architecture;
