-- A recursive adder tree through an entity that instantiates itself (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity add_tree_r is
  generic (N : positive := 8; W : positive := 8);
  port (d : in std_logic_vector(N * W - 1 downto 0); s : out unsigned(W + 3 downto 0));
end;
architecture rec of add_tree_r is
  constant NL : positive := N / 2 + N mod 2;
  constant NR : natural := N / 2;
  signal sl, sr : unsigned(W + 3 downto 0);
begin
  g_leaf : if N = 1 generate
    s <= resize(unsigned(d), W + 4);
  end generate;
  g_node : if N > 1 generate
    l : entity work.add_tree_r generic map (N => NL, W => W)
      port map (d => d(N * W - 1 downto NR * W), s => sl);
    r : entity work.add_tree_r generic map (N => NR, W => W)
      port map (d => d(NR * W - 1 downto 0), s => sr);
    s <= sl + sr;
  end generate;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tree_top is
  port (d : in std_logic_vector(5 * 8 - 1 downto 0); s : out unsigned(11 downto 0));
end;
architecture rtl of tree_top is
  component add_tree_r
    generic (N : positive := 8; W : positive := 8);
    port (d : in std_logic_vector(N * W - 1 downto 0); s : out unsigned(W + 3 downto 0));
  end component;
begin
  u : add_tree_r generic map (N => 5, W => 8) port map (d, s);
end;
