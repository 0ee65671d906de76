library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mac_cell is
  generic (W : positive := 8);
  port (clk : in std_logic; a, b : in unsigned(W - 1 downto 0); acc_in : in unsigned(2 * W - 1 downto 0);
        acc_out : out unsigned(2 * W - 1 downto 0));
end entity;

architecture comb of mac_cell is
begin
  acc_out <= acc_in + a * b;
end architecture;

architecture reg of mac_cell is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      acc_out <= acc_in + a * b;
    end if;
  end process;
end architecture;
