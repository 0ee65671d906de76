library ieee;
use ieee.std_logic_1164.all;

entity sum_top is
  generic (WIDTH : positive := 10; CAP : natural := 700);
  port (a, b, c : in std_logic_vector(WIDTH - 1 downto 0); y : out std_logic_vector(WIDTH - 1 downto 0); o : out std_logic);
end entity;

architecture rtl of sum_top is
  component add_pair
    generic (W : integer := 8; LIM : integer := 100; NAME : string := "pair");
    port (a, b, c : in std_logic_vector(W - 1 downto 0); y : out std_logic_vector(W - 1 downto 0); o : out std_logic);
  end component;
begin
  u : add_pair generic map (W => WIDTH, LIM => CAP, NAME => "top_pair") port map (a => a, b => b, c => c, y => y, o => o);
end architecture;
