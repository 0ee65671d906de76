library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity poly is
    generic (W : positive := 6);
    port (x  : in std_logic_vector(W - 1 downto 0);
          y2 : out std_logic_vector(2 * W - 1 downto 0);
          y4 : out std_logic_vector(4 * W - 1 downto 0));
end entity;

architecture struct of poly is
    component sq_unit
        generic (W : positive := 8);
        port (x : in std_logic_vector(W - 1 downto 0);
              y : out std_logic_vector(2 * W - 1 downto 0));
    end component;
    signal sq : std_logic_vector(2 * W - 1 downto 0);
begin
    s1 : sq_unit generic map (W => W) port map (x => x, y => sq);
    s2 : sq_unit generic map (W => 2 * W) port map (x => sq, y => y4);
    y2 <= sq;
end architecture;
