library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stats_pkg.all;

-- A bus monitor: the synthesizable part counts in a register, the protected counters
-- collect statistics in simulation.
entity bus_monitor is
  generic (NAME : string := "mon"; VERBOSE : boolean := false);
  port (clk, rst, valid : in std_logic; code : in std_logic_vector(3 downto 0); hits : out unsigned(15 downto 0));
end entity;

architecture rtl of bus_monitor is
  shared variable total  : counter_pt;
  shared variable events : event_log_pt;
  signal cnt : unsigned(15 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        cnt <= (others => '0');
        -- pragma translate_off
        total.reset;
        -- pragma translate_on
      elsif valid = '1' then
        cnt <= cnt + 1;
        -- pragma translate_off
        total.incr;
        events.log(code);
        if VERBOSE then
          report NAME & ": " & total.image & " code " & integer'image(to_integer(unsigned(code)))
                 & " seen " & natural'image(events.count(code)) severity note;
        end if;
        -- pragma translate_on
      end if;
    end if;
  end process;
  hits <= cnt;
end architecture;
