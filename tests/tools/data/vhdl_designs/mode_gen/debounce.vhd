library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity debounce is
  generic (
    g_width    : positive := 8;
    g_mode     : string   := "fast";
    g_clk_per  : time     := 10 ns;
    g_settle   : time     := 1 us
  );
  port (clk : in std_logic; d : in std_logic_vector(g_width - 1 downto 0); q : out std_logic_vector(g_width - 1 downto 0));
end entity;

architecture rtl of debounce is
  type tick_t is range 0 to 1023;
  constant TICKS : tick_t := tick_t(g_settle / g_clk_per);
  signal count : tick_t := 0;
  signal stable : std_logic_vector(g_width - 1 downto 0) := (others => '0');
begin
  assert g_settle >= g_clk_per report "settle time below one clock" severity failure;

  fast_g : if g_mode = "fast" generate
    q <= d when count = TICKS else stable;
  elsif slow_g : g_mode = "slow" generate
    q <= stable;
  else other_g : generate
    assert false report "unknown mode " & g_mode severity failure;
    q <= d;
  end generate;

  process (clk)
  begin
    if rising_edge(clk) then
      if d /= stable then
        if count = TICKS then
          stable <= d;
          count <= 0;
        else
          count <= count + 1;
        end if;
      else
        count <= 0;
      end if;
    end if;
  end process;
end architecture;
