library ieee;
use ieee.std_logic_1164.all;

entity dual_latch is
  port (le : in std_logic_vector(1 downto 0); oe : in std_logic;
        d : in std_logic_vector(7 downto 0); q : out std_logic_vector(15 downto 0));
end dual_latch;

architecture struct of dual_latch is
  component bus_latch
    generic (W : positive := 8);
    port (le, oe : in std_logic; d : in std_logic_vector(W - 1 downto 0);
          q : out std_logic_vector(W - 1 downto 0); bus_o : out std_logic_vector(W - 1 downto 0));
  end component;
begin
  g : for i in 0 to 1 generate
    b : block
      signal unused : std_logic_vector(7 downto 0);
    begin
      u : bus_latch port map (le => le(i), oe => oe, d => d, q => q(8 * i + 7 downto 8 * i), bus_o => unused);
    end block;
  end generate;
end struct;
