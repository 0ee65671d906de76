library ieee;
use ieee.std_logic_1164.all;
use work.gpt_pkg.all;

entity leon_sys is
  generic (timers : integer := 3);
  port (clk, resetn : in std_ulogic; gpti : in gpt_in_type; gpto0, gpto1 : out gpt_out_type);
end;

architecture rtl of leon_sys is
begin
  t0 : gptimer generic map (pindex => 3, ntimers => timers, sbits => 10)
    port map (resetn, clk, gpti, gpto0);
  t1 : gptimer port map (rst => resetn, clk => clk, gpti => gpti, gpto => gpto1);
end;
