library ieee;
use ieee.std_logic_1164.all;
use work.crc_pkg.all;

entity crc_unit is
  generic (
    POLY      : std_logic_vector := x"04C11DB7";
    INIT      : std_logic_vector := x"FFFFFFFF";
    DATA_W    : positive := 8;
    REFIN     : boolean := true;
    XOROUT    : std_logic_vector := x"FFFFFFFF"
  );
  port (
    clk, clr, en : in  std_logic;
    d            : in  std_logic_vector(DATA_W - 1 downto 0);
    crc          : out std_logic_vector(POLY'length - 1 downto 0)
  );
end entity;

architecture rtl of crc_unit is
  signal r : std_logic_vector(POLY'length - 1 downto 0) := INIT;
  signal din : std_logic_vector(DATA_W - 1 downto 0);
begin
  assert INIT'length = POLY'length and XOROUT'length = POLY'length
    report "crc_unit: INIT and XOROUT must be as wide as POLY" severity failure;

  din <= reverse(d) when REFIN else d;

  process (clk)
  begin
    if rising_edge(clk) then
      if clr = '1' then
        r <= INIT;
      elsif en = '1' then
        r <= crc_next(r, din, POLY);
      end if;
    end if;
  end process;
  crc <= r xor XOROUT;
end architecture;
