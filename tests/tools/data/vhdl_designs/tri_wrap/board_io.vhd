library ieee;
use ieee.std_logic_1164.all;

entity board_io is
  generic (VENDOR : boolean := true);
  port (
    pmod_a : inout std_logic_vector(7 downto 0);
    pmod_b : inout std_logic_vector(3 downto 0);
    ctrl   : in    std_logic_vector(11 downto 0);
    outs   : in    std_logic_vector(11 downto 0);
    ins    : out   std_logic_vector(11 downto 0)
  );
end entity;

architecture rtl of board_io is
begin
  u_a : entity work.gpio_pad
    generic map (WIDTH => 8, USE_PRIM => VENDOR)
    port map (pad => pmod_a, oe => ctrl(7 downto 0), dout => outs(7 downto 0), din => ins(7 downto 0));
  u_b : entity work.gpio_pad
    generic map (WIDTH => 4, USE_PRIM => false, PULLUP => false)
    port map (pad => pmod_b, oe => ctrl(11 downto 8), dout => outs(11 downto 8), din => ins(11 downto 8));
end architecture;
