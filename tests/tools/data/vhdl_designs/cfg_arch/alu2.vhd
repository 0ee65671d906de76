library ieee;
use ieee.std_logic_1164.all;

entity alu2 is
  generic (W : positive := 16);
  port (x, y : in std_logic_vector(W - 1 downto 0); sub : in std_logic;
        r : out std_logic_vector(W - 1 downto 0); c : out std_logic);
end entity;

architecture struct of alu2 is
  component adder
    generic (W : positive := 8);
    port (a, b : in std_logic_vector(W - 1 downto 0); cin : in std_logic;
          s : out std_logic_vector(W - 1 downto 0); cout : out std_logic);
  end component;
  signal yy : std_logic_vector(W - 1 downto 0);
  signal lo_c : std_logic;
begin
  yy <= not y when sub = '1' else y;
  lo : adder generic map (W => W / 2)
    port map (a => x(W / 2 - 1 downto 0), b => yy(W / 2 - 1 downto 0), cin => sub, s => r(W / 2 - 1 downto 0), cout => lo_c);
  hi : adder generic map (W => W - W / 2)
    port map (a => x(W - 1 downto W / 2), b => yy(W - 1 downto W / 2), cin => lo_c, s => r(W - 1 downto W / 2), cout => c);
end architecture;
