library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter_wrap is
  port (clk, rst, en : in std_logic; q : out unsigned(7 downto 0); w : out std_logic);
end entity;

architecture rtl of counter_wrap is
  alias core_wrapped is <<signal .counter_wrap.u_core.wrapped : std_logic>>;
begin
  u_core : entity work.counter_core generic map (W => 8) port map (clk, rst, en, q);
  w <= core_wrapped;
end architecture;
