library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity pwm_gen is
  generic (
    N : integer := 8
  );
  port (
    clk   : in  std_logic;
    reset : in  std_logic;
    tick  : in  std_logic;
    duty  : in  std_logic_vector(N-1 downto 0);
    pwm   : out std_logic
  );
end pwm_gen;

architecture rtl of pwm_gen is
  signal cnt : std_logic_vector(N-1 downto 0);
  signal cnt_int : integer range 0 to 2**N - 1;
begin
  cnt_int <= conv_integer(cnt);
  process (clk)
  begin
    if clk'event and clk = '1' then
      if reset = '1' then
        cnt <= (others => '0');
      elsif tick = '1' then
        cnt <= cnt + "1";
      end if;
      if cnt < duty then
        pwm <= '1';
      else
        pwm <= '0';
      end if;
    end if;
  end process;
end rtl;
