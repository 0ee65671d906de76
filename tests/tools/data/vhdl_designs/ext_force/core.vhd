library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter_core is
  generic (W : positive := 8);
  port (clk, rst, en : in std_logic; q : out unsigned(W - 1 downto 0));
end entity;

architecture rtl of counter_core is
  signal cnt : unsigned(W - 1 downto 0) := (others => '0');
  signal wrapped : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        cnt <= (others => '0');
      elsif en = '1' then
        cnt <= cnt + 1;
        wrapped <= '1' when cnt = (cnt'range => '1') else '0';
      end if;
    end if;
  end process;
  q <= cnt;
end architecture;
