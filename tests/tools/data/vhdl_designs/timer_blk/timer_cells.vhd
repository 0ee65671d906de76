library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity down_counter is
  generic (W : positive := 16; AUTO_RELOAD : boolean := true);
  port (clk, rst, load, en : in std_logic; reload : in unsigned(W - 1 downto 0); zero : out std_logic);
end entity;

architecture rtl of down_counter is
  signal cnt : unsigned(W - 1 downto 0);
begin
  process (clk, rst)
  begin
    if rst = '1' then
      cnt <= (others => '0');
    elsif rising_edge(clk) then
      if load = '1' then
        cnt <= reload;
      elsif en = '1' then
        if cnt = 0 then
          if AUTO_RELOAD then
            cnt <= reload;
          end if;
        else
          cnt <= cnt - 1;
        end if;
      end if;
    end if;
  end process;
  zero <= '1' when cnt = 0 else '0';
end architecture;

architecture lfsr of down_counter is
  signal r : std_logic_vector(W - 1 downto 0);
begin
  process (clk, rst)
  begin
    if rst = '1' then
      r <= (others => '1');
    elsif rising_edge(clk) then
      if load = '1' then
        r <= std_logic_vector(reload);
      elsif en = '1' then
        r <= r(W - 2 downto 0) & (r(W - 1) xor r(W - 2));
      end if;
    end if;
  end process;
  zero <= '1' when r = std_logic_vector(to_unsigned(1, W)) else '0';
end architecture;
