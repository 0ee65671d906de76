library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lane_pkg.all;

entity lane_mux is
  generic (LANE_SEL : std_logic_vector := "1011"; INVERT : boolean := false);
  port (
    clk   : in std_logic;
    din   : in lane_array(0 to LANE_SEL'length - 1);
    route : in matrix_t(0 to 3, 0 to 7);
    dout  : out lane_array(0 to LANE_SEL'length - 1);
    ones  : out natural range 0 to 64
  );
end entity;

architecture rtl of lane_mux is
  signal stage : lane_array(din'range) := (others => LANE_ZERO);
  signal grid  : matrix_t(0 to 3, 0 to 7) := (others => (others => '0'));
begin
  lanes : for i in LANE_SEL'range generate
    used : if LANE_SEL(i) = '1' generate
      process (clk)
      begin
        if rising_edge(clk) then
          stage(i - LANE_SEL'low).data <= swap_bytes(din(i - LANE_SEL'low).data);
          stage(i - LANE_SEL'low).valid <= reverse(din(i - LANE_SEL'low).valid);
          if INVERT then
            stage(i - LANE_SEL'low).crc <= not din(i - LANE_SEL'low).crc;
          else
            stage(i - LANE_SEL'low).crc <= din(i - LANE_SEL'low).crc;
          end if;
        end if;
      end process;
    end generate;
    unused : if LANE_SEL(i) /= '1' generate
      stage(i - LANE_SEL'low) <= LANE_ZERO;
    end generate;
  end generate;

  grid <= route;
  dout <= stage;
  ones <= popcount(row_of(grid, 0)) + popcount(row_of(grid, 3)) + popcount(stage(0).crc);
end architecture;
