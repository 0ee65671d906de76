library ieee;
use ieee.std_logic_1164.all;
use work.lane_pkg.all;

-- Reverses the byte order of a lane word and registers it; the byte count of the word
-- comes out beside it.
entity lane_swap is
  generic (REGISTERED : boolean := true);
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    s_in  : in  lane_t;
    m_out : out lane_t;
    count : out natural range 0 to LANES
  );
end entity;

architecture rtl of lane_swap is
  signal swapped : lane_t;
begin
  swap : for i in 0 to LANES - 1 generate
    swapped.data(i) <= s_in.data(LANES - 1 - i);
    swapped.keep(i) <= s_in.keep(LANES - 1 - i);
  end generate;
  swapped.valid <= s_in.valid;
  swapped.last  <= s_in.last;

  reg : if REGISTERED generate
    process (clk)
    begin
      if rising_edge(clk) then
        if rst = '1' then
          m_out <= LANE_IDLE;
        else
          m_out <= swapped;
        end if;
      end if;
    end process;
  end generate;
  comb : if not REGISTERED generate
    m_out <= swapped;
  end generate;
  count <= popcount(s_in.keep) when s_in.valid = '1' else 0;
end architecture;
