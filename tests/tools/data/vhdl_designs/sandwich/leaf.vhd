library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sat_add is
  generic (W : positive := 8; LIMIT : natural := 200; LABEL_S : string := "sat");
  port (a, b : in std_logic_vector(W - 1 downto 0); y : out std_logic_vector(W - 1 downto 0); ovf : out std_logic);
end entity;

architecture rtl of sat_add is
  constant LIM : unsigned(W downto 0) := to_unsigned(LIMIT, W + 1);
  signal s : unsigned(W downto 0);
begin
  s <= resize(unsigned(a), W + 1) + unsigned(b);
  y <= std_logic_vector(LIM(W - 1 downto 0)) when s > LIM else std_logic_vector(s(W - 1 downto 0));
  ovf <= '1' when s > LIM else '0';
end architecture;
