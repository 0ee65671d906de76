library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (W : positive := 8);
  port (a, b : in std_logic_vector(W - 1 downto 0); cin : in std_logic;
        s : out std_logic_vector(W - 1 downto 0); cout : out std_logic);
end entity;

architecture behav of adder is
  signal sum : unsigned(W downto 0);
begin
  sum <= resize(unsigned(a), W + 1) + resize(unsigned(b), W + 1) + ("" & cin);
  s <= std_logic_vector(sum(W - 1 downto 0));
  cout <= sum(W);
end architecture;

architecture ripple of adder is
  signal c : std_logic_vector(W downto 0);
begin
  c(0) <= cin;
  g : for i in 0 to W - 1 generate
    s(i) <= a(i) xor b(i) xor c(i);
    c(i + 1) <= (a(i) and b(i)) or (c(i) and (a(i) xor b(i)));
  end generate;
  cout <= c(W);
end architecture;
