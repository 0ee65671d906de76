library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity hex_decode is
  generic (ACTIVE_LOW : boolean := true);
  port (nibble : in std_logic_vector(3 downto 0); blank : in std_logic; seg : out std_logic_vector(6 downto 0));
end entity;

architecture rtl of hex_decode is
  signal raw : std_logic_vector(6 downto 0);
begin
  with nibble select
    raw <= "0111111" when x"0",
           "0000110" when x"1",
           "1011011" when x"2",
           "1001111" when x"3",
           "1100110" when x"4",
           "1101101" when x"5",
           "1111101" when x"6",
           "0000111" when x"7",
           "1111111" when x"8",
           "1101111" when x"9",
           "1110111" when x"A",
           "1111100" when x"B",
           "0111001" when x"C",
           "1011110" when x"D",
           "1111001" when x"E",
           "1110001" when x"F",
           "0000000" when others;

  seg <= (others => '1') when blank = '1' and ACTIVE_LOW else
         (others => '0') when blank = '1' else
         not raw when ACTIVE_LOW else raw;
end architecture;
