-- std_logic_vector arithmetic through numeric_std_unsigned (VHDL-2008).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;

entity addr_gen is
  generic (AW : positive := 10);
  port (clk : in std_logic; step : in std_logic_vector(3 downto 0); base : in std_logic_vector(AW - 1 downto 0);
        addr : out std_logic_vector(AW - 1 downto 0); wrap : out std_logic);
end;
architecture rtl of addr_gen is
  signal a : std_logic_vector(AW - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      a <= a + step;
      if a > base then
        a <= base - 1;
        wrap <= '1';
      else
        wrap <= '0';
      end if;
      if to_integer(a) = 2 ** AW - 1 then
        a <= to_slv(0, AW);
      end if;
    end if;
  end process;
  addr <= a;
end;
