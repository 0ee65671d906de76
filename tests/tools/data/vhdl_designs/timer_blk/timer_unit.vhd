library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity timer_unit is
  generic (TIMERS : positive := 2);
  port (clk, rst : in std_logic; load : in std_logic_vector(TIMERS - 1 downto 0); reload : in unsigned(15 downto 0);
        irq : out std_logic_vector(TIMERS - 1 downto 0); wdt_bite : out std_logic);
end entity;

architecture str of timer_unit is
  component down_counter
    generic (W : positive := 16; AUTO_RELOAD : boolean := true);
    port (clk, rst, load, en : in std_logic; reload : in unsigned(W - 1 downto 0); zero : out std_logic);
  end component;
  for wd_dummy : down_counter use entity work.down_counter(rtl);
  signal tick : std_logic;
  signal spare : std_logic;
begin
  wd_dummy : down_counter generic map (W => 4) port map (clk => clk, rst => rst, load => rst, en => tick,
                                                 reload => reload(3 downto 0), zero => spare);

  prescale : block
    signal pre : unsigned(7 downto 0) := (others => '0');
  begin
    process (clk)
    begin
      if rising_edge(clk) then
        pre <= pre + 1;
      end if;
    end process;
    tick <= '1' when pre = 0 else '0';
  end block prescale;

  g_timers : for i in 0 to TIMERS - 1 generate
    u_t : down_counter port map (clk => clk, rst => rst, load => load(i), en => tick, reload => reload, zero => irq(i));
  end generate;

  watchdog : block
    component down_counter
      generic (W : positive := 16; AUTO_RELOAD : boolean := true);
      port (clk, rst, load, en : in std_logic; reload : in unsigned(W - 1 downto 0); zero : out std_logic);
    end component;
    signal kick : std_logic;
  begin
    kick <= load(0);
    u_wdt : down_counter generic map (W => 12, AUTO_RELOAD => false)
      port map (clk => clk, rst => rst, load => kick, en => tick, reload => reload(11 downto 0), zero => wdt_bite);
  end block watchdog;
end architecture;
