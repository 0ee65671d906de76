configuration alu2_fast of alu2 is
  for struct
    for lo : adder
      use entity work.adder(behav);
    end for;
    for hi : adder
      use entity work.adder(ripple) generic map (W => W - W / 2);
    end for;
  end for;
end configuration;

configuration alu2_small of alu2 is
  for struct
    for all : adder
      use entity work.adder(ripple);
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;

entity alu_sys is
  port (x, y : in std_logic_vector(15 downto 0); sub : in std_logic;
        r1, r2 : out std_logic_vector(15 downto 0); c1, c2 : out std_logic);
end entity;

architecture rtl of alu_sys is
  component alu2
    generic (W : positive := 16);
    port (x, y : in std_logic_vector(W - 1 downto 0); sub : in std_logic;
          r : out std_logic_vector(W - 1 downto 0); c : out std_logic);
  end component;
  for u1 : alu2 use configuration work.alu2_fast;
begin
  u1 : alu2 port map (x, y, sub, r1, c1);
  u2 : configuration work.alu2_small port map (x => x, y => y, sub => sub, r => r2, c => c2);
end architecture;
