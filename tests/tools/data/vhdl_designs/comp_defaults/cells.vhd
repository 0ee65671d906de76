library ieee;
use ieee.std_logic_1164.all;

entity debounce is
  generic (CYCLES : positive := 16; ACTIVE_LOW : boolean := false);
  port (clk, din : in std_logic; dout : out std_logic);
end entity;

architecture rtl of debounce is
  signal cnt : integer range 0 to CYCLES := 0;
  signal stable, level : std_logic := '0';
begin
  level <= not din when ACTIVE_LOW else din;
  process (clk)
  begin
    if rising_edge(clk) then
      if level /= stable then
        if cnt = CYCLES - 1 then
          stable <= level;
          cnt <= 0;
        else
          cnt <= cnt + 1;
        end if;
      else
        cnt <= 0;
      end if;
    end if;
  end process;
  dout <= stable;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity edge_detect is
  generic (RISING : boolean := false);
  port (clk, d : in std_logic; pulse : out std_logic);
end entity;

architecture rtl of edge_detect is
  signal prev : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      prev <= d;
    end if;
  end process;
  pulse <= (d and not prev) when RISING else (prev and not d);
end architecture;
