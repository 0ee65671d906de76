library ieee;
use ieee.std_logic_1164.all;
use work.lane_pkg.all;

entity lane_top is
  generic (SEL : std_logic_vector(5 downto 0) := "110101");
  port (clk : in std_logic; a : in lane_array(0 to 5); b : in lane_array(0 to 1); route : in matrix_t(0 to 3, 0 to 7);
        ya : out lane_array(0 to 5); yb : out lane_array(0 to 1); n : out natural range 0 to 64);
end entity;

architecture rtl of lane_top is
begin
  wide : entity work.lane_mux generic map (LANE_SEL => SEL, INVERT => true)
    port map (clk => clk, din => a, route => route, dout => ya, ones => n);
  narrow : entity work.lane_mux generic map (LANE_SEL => "01")
    port map (clk => clk, din => b, route => (others => (others => '1')), dout => yb, ones => open);
end architecture;
