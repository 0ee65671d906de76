library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter_mon is
  port (clk, rst, en, hold : in std_logic; q : out unsigned(7 downto 0); w, at_top : out std_logic);
end entity;

architecture sim of counter_mon is
  signal qi : unsigned(7 downto 0);
  signal wi : std_logic;
begin
  u_wrap : entity work.counter_wrap port map (clk, rst, en, qi, wi);
  process (hold, qi)
    alias cnt is <<signal .counter_mon.u_wrap.u_core.cnt : unsigned(7 downto 0)>>;
  begin
    at_top <= '1' when cnt = x"FF" else '0';
    if hold = '1' then
      q <= force x"00";
    else
      q <= release;
    end if;
    q <= qi;
  end process;
  w <= wi;
end architecture;
