library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_procs.all;

entity sampler is
  generic (DIV : positive := 10; DEPTH : positive := 8);
  port (clk, rst, din : in std_logic; word : out std_logic_vector(DEPTH - 1 downto 0); strobe : out std_logic);
end entity;

architecture rtl of sampler is
  signal cnt : unsigned(7 downto 0);
  signal tick : std_logic;
  signal sr : std_logic_vector(DEPTH - 1 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        sync_reset(sr, '0');
        cnt <= (others => '0');
        tick <= '0';
      else
        count_up(cnt, DIV - 1, tick);
        if tick = '1' then
          shift_in(sr, din);
        end if;
      end if;
    end if;
  end process;
  word <= sr;
  strobe <= tick;
end architecture;
