library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity pwm_top is
  generic (CHANNELS : integer := 3; RES : integer := 8);
  port (
    clk   : in  std_logic;
    reset : in  std_logic;
    duty  : in  std_logic_vector(CHANNELS*RES-1 downto 0);
    pwm   : out std_logic_vector(CHANNELS-1 downto 0)
  );
end pwm_top;

architecture structural of pwm_top is
  component prescaler
    generic (DIV_WIDTH : integer := 16; DIVISOR : integer := 1000);
    port (clk, reset, enable : in std_logic; tick : out std_logic;
          count_o : out std_logic_vector(DIV_WIDTH-1 downto 0));
  end component;
  component pwm_gen
    generic (N : integer := 8);
    port (clk, reset, tick : in std_logic; duty : in std_logic_vector(N-1 downto 0); pwm : out std_logic);
  end component;
  signal tick  : std_logic;
  signal count : std_logic_vector(9 downto 0);
  signal sum   : std_logic_vector(RES downto 0);
begin
  u_pre : prescaler generic map (DIV_WIDTH => 10, DIVISOR => 500)
    port map (clk => clk, reset => reset, enable => '1', tick => tick, count_o => count);

  g_ch : for i in 0 to CHANNELS-1 generate
    u_pwm : pwm_gen generic map (N => RES)
      port map (clk, reset, tick, duty((i+1)*RES-1 downto i*RES), pwm(i));
  end generate;

  sum <= ('0' & duty(RES-1 downto 0)) + ext(duty(2*RES-1 downto RES), RES+1);
end structural;
