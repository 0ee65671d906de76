library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A stage that only delays the sum (a zero coefficient).
entity pass_cell is
  generic (W : positive := 8);
  port (clk : in std_logic; acc_in : in signed(2 * W - 1 downto 0); acc_out : out signed(2 * W - 1 downto 0));
end entity;

architecture rtl of pass_cell is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      acc_out <= acc_in;
    end if;
  end process;
end architecture;
