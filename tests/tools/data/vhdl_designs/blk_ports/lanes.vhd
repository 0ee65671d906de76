library ieee;
use ieee.std_logic_1164.all;
use work.blk_pkg.all;

entity lane_bank is
  generic (INVERT : boolean := false);
  port (clk : in std_logic; din : in lane_arr_t(0 to LANES - 1);
        dout : out lane_arr_t(0 to LANES - 1); par : out std_logic_vector(0 to LANES - 1));
end entity;

architecture blocks of lane_bank is
begin
  g_lane : for i in 0 to LANES - 1 generate
    lane_blk : block
      generic (IDX : natural; INV : boolean);
      generic map (IDX => i, INV => INVERT and (i mod 2 = 1));
      port (c : in std_logic; a : in lane_t; y : out lane_t; p : out std_logic);
      port map (c => clk, a => din(i), y => dout(i), p => par(i));
      signal r : lane_t := (others => '0');
    begin
      process (c)
      begin
        if rising_edge(c) then
          if INV then
            r <= not a;
          else
            r <= a;
          end if;
        end if;
      end process;
      y <= r;
      p <= parity(r) when IDX > 0 else '0';
    end block lane_blk;
  end generate;

  chk : block
    port (x : in lane_arr_t(0 to LANES - 1));
    port map (x => din);
  begin
    assert LANES > 0 report "no lanes" severity failure;
  end block;
end architecture;
