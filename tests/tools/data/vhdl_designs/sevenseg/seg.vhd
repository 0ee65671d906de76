library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity hex7seg is
  generic (ACTIVE_LOW : boolean := true; DP_ON : std_logic := '0');
  port (digit : in std_logic_vector(3 downto 0); seg : out std_logic_vector(7 downto 0));
end hex7seg;

architecture rom of hex7seg is
  type rom_t is array (0 to 15) of std_logic_vector(6 downto 0);
  constant ROM : rom_t := (
    "1111110", "0110000", "1101101", "1111001", "0110011", "1011011", "1011111", "1110000",
    "1111111", "1111011", "1110111", "0011111", "1001110", "0111101", "1001111", "1000111");
  signal raw : std_logic_vector(7 downto 0);
begin
  raw <= DP_ON & ROM(to_integer(unsigned(digit)));
  seg <= not raw when ACTIVE_LOW else raw;
end rom;

architecture sel of hex7seg is
  signal raw : std_logic_vector(6 downto 0);
begin
  with digit select raw <=
    "1111110" when x"0", "0110000" when x"1", "1101101" when x"2", "1111001" when x"3",
    "0110011" when x"4", "1011011" when x"5", "1011111" when x"6", "1110000" when x"7",
    "1111111" when x"8", "1111011" when x"9", "1110111" when x"A", "0011111" when x"B",
    "1001110" when x"C", "0111101" when x"D", "1001111" when x"E", "1000111" when others;
  seg <= not (DP_ON & raw) when ACTIVE_LOW else DP_ON & raw;
end sel;
