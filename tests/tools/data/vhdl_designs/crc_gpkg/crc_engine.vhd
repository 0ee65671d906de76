library ieee;
use ieee.std_logic_1164.all;
use work.crc16_pkg;
use work.crc8_pkg;

entity crc_engine is
  port (clk, clear, en : in std_logic; byte : in std_logic_vector(7 downto 0);
        crc16 : out std_logic_vector(15 downto 0); crc8 : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of crc_engine is
  signal c16 : crc16_pkg.crc_t := crc16_pkg.CRC_INIT;
  signal c8 : crc8_pkg.crc_t := crc8_pkg.CRC_INIT;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if clear = '1' then
        c16 <= crc16_pkg.CRC_INIT;
        c8 <= crc8_pkg.CRC_INIT;
      elsif en = '1' then
        c16 <= crc16_pkg.next_crc(c16, byte);
        c8 <= crc8_pkg.next_crc(c8, crc8_pkg.reflect(byte));
      end if;
    end if;
  end process;
  crc16 <= c16;
  crc8 <= crc8_pkg.reflect(c8);
end architecture;
