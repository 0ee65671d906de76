library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mac is
  generic (A_W : positive := 8; ACC_W : positive := 20);
  port (clk, clr : in std_logic; a, b : in std_logic_vector(A_W - 1 downto 0); acc : out std_logic_vector(ACC_W - 1 downto 0));
end entity;

architecture rtl of mac is
  signal sum : signed(ACC_W - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if clr = '1' then
        sum <= (others => '0');
      else
        sum <= sum + resize(signed(a) * signed(b), ACC_W);
      end if;
    end if;
  end process;
  acc <= std_logic_vector(sum);
end architecture;
