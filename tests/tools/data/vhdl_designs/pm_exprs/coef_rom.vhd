library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity coef_rom is
  generic (W : positive := 8);
  port (addr : in std_logic_vector(2 downto 0); coef : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of coef_rom is
  type rom_t is array (0 to 7) of integer range -128 to 127;
  constant ROM : rom_t := (3, -7, 21, 100, 100, 21, -7, 3);
begin
  coef <= std_logic_vector(to_signed(ROM(to_integer(unsigned(addr))), W));
end architecture;
