library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fir4 is
  generic (
    DW    : positive := 12;
    CW    : positive := 10;
    C0, C1, C2, C3 : integer := 0;
    ROUND : boolean := true;
    GAIN  : real := 1.0
  );
  port (clk : in std_logic; x : in signed(DW - 1 downto 0); y : out signed(DW + CW + 1 downto 0));
end entity;

architecture rtl of fir4 is
  type coef_t is array (0 to 3) of signed(CW - 1 downto 0);
  constant COEF : coef_t := (to_signed(C0, CW), to_signed(C1, CW), to_signed(C2, CW), to_signed(C3, CW));
  type dl_t is array (0 to 3) of signed(DW - 1 downto 0);
  signal dl : dl_t := (others => (others => '0'));
  signal acc : signed(DW + CW + 1 downto 0);
begin
  process (clk)
    variable sum : signed(DW + CW + 1 downto 0);
  begin
    if rising_edge(clk) then
      dl <= x & dl(0 to 2);
      sum := (others => '0');
      for i in COEF'range loop
        sum := sum + resize(dl(i) * COEF(i), sum'length);
      end loop;
      if ROUND then
        sum := sum + to_signed(2 ** (CW - 2), sum'length);
      end if;
      acc <= sum;
    end if;
  end process;
  y <= acc;
end architecture;
