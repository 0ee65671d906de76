library ieee;
use ieee.std_logic_1164.all;
use work.comps.all;

entity buttons is
  port (clk : in std_logic; btn : in std_logic_vector(3 downto 0); press, release : out std_logic_vector(3 downto 0));
end entity;

architecture rtl of buttons is
  signal clean : std_logic_vector(3 downto 0);
begin
  g : for i in btn'range generate
    db : debounce port map (clk => clk, din => btn(i), dout => clean(i));
    pr : edge_detect port map (clk, clean(i), press(i));
    rl : edge_detect generic map (RISING => false) port map (clk, clean(i), release(i));
  end generate;
end architecture;
