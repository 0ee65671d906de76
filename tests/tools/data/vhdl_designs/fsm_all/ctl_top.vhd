library ieee;
use ieee.std_logic_1164.all;
use work.ctl_pkg.all;

entity ctl_top is
  port (clk, rst_n : in std_logic; cmd : in std_logic_vector(3 downto 0); done : in std_logic;
        leds : out std_logic_vector(4 downto 0));
end entity;

architecture rtl of ctl_top is
  signal st : state_t;
  signal busy, err : std_logic;
begin
  u : entity work.ctl_fsm generic map (TIMEOUT => 20) port map (clk, rst_n, cmd, done, busy, err, st);
  with st select leds <=
    "00001" when IDLE,
    "00010" when LOAD,
    "00100" when RUN,
    "01000" when DRAIN,
    "10000" when FAULT;
end architecture;
