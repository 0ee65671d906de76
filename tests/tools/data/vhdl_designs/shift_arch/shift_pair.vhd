library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity shift_pair is
  generic (W : positive := 12);
  port (a : in std_logic_vector(W - 1 downto 0); amt : in unsigned(3 downto 0); mode : in std_logic_vector(1 downto 0);
        y1, y2 : out std_logic_vector(W - 1 downto 0); same : out std_logic; widest : out natural);
end entity;

architecture rtl of shift_pair is
  signal h1, h2 : std_logic;
  signal r1, r2 : std_logic_vector(W - 1 downto 0);
begin
  u_f : entity work.shifter(funcs) generic map (W => W)
    port map (a => a, amt => std_logic_vector(amt), mode => mode, y => r1, hit => h1);
  u_o : entity work.shifter(ops) generic map (W => W)
    port map (a => a, amt => std_logic_vector(to_unsigned(3, 4)), mode => mode, y => r2, hit => h2);
  y1 <= r1;
  y2 <= r2;
  same <= (h1 ?= h2) and (r1 ?= r2);
  widest <= maximum(W, 16) - minimum(W, 4);
end architecture;
