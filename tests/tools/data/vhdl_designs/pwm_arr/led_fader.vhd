library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.led_pkg.all;

entity led_fader is
  generic (
    STEPS    : natural_array := GAMMA;
    PERIOD   : natural := 255;
    CHANNELS : natural := 4
  );
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    level : in  std_logic_vector(2 downto 0);
    mode  : in  std_logic_vector(1 downto 0);
    leds  : out std_logic_vector(CHANNELS - 1 downto 0)
  );
end led_fader;

architecture rtl of led_fader is
  constant TOP_STEP : natural := max_of(STEPS);
  signal cnt    : natural range 0 to PERIOD;
  signal duty   : natural range 0 to TOP_STEP;
  signal pwm    : std_logic;
  signal state  : std_logic_vector(1 downto 0);
begin
  assert TOP_STEP <= PERIOD
    report "step " & integer'image(TOP_STEP) & " beyond period " & integer'image(PERIOD)
    severity failure;

  with level select
    duty <= STEPS(STEPS'low)     when "000",
            STEPS(STEPS'low + 1) when "001",
            STEPS(STEPS'low + 2) when "010",
            STEPS(STEPS'low + 3) when "011",
            STEPS(STEPS'high)    when others;

  process (clk)
  begin
    if clk'event and clk = '1' then
      if rst = '1' then
        cnt <= 0;
        state <= "00";
      else
        if cnt = PERIOD then
          cnt <= 0;
        else
          cnt <= cnt + 1;
        end if;
        case mode is
          when "00" => state <= "00";
          when "01" => state <= "01";
          when "10" =>
            if cnt = 0 then
              state <= not state;
            end if;
          when others => null;
        end case;
      end if;
    end if;
  end process;

  pwm <= '1' when cnt < duty else '0';

  g_ch : for i in 0 to CHANNELS - 1 generate
    leds(i) <= pwm when state(i mod 2) = '1' else '0';
  end generate;
end rtl;
