library ieee;
use ieee.std_logic_1164.all;
use work.crc_pkg.all;

entity crc_multi is
  port (clk, clr, en : in std_logic; d : in std_logic_vector(7 downto 0);
        crc32 : out std_logic_vector(31 downto 0); crc16 : out std_logic_vector(15 downto 0);
        crc5 : out std_logic_vector(4 downto 0));
end entity;

architecture rtl of crc_multi is
begin
  u32 : entity work.crc_unit port map (clk => clk, clr => clr, en => en, d => d, crc => crc32);
  u16 : entity work.crc_unit
    generic map (POLY => x"1021", INIT => x"FFFF", REFIN => false, XOROUT => x"0000")
    port map (clk => clk, clr => clr, en => en, d => d, crc => crc16);
  u5 : entity work.crc_unit
    generic map (POLY => str_to_slv("00101"), INIT => "11111", DATA_W => 4, XOROUT => "11111")
    port map (clk => clk, clr => clr, en => en, d => d(3 downto 0), crc => crc5);
end architecture;
