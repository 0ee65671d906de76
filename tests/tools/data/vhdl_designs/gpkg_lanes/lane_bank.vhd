library ieee;
use ieee.std_logic_1164.all;
use work.lane4x8.all;

-- A register per lane, each given its slice of the bus through the package's bounds; lanes
-- above ACTIVE pass through unregistered.
entity lane_bank is
  generic (ACTIVE : natural := 3);
  port (
    clk  : in  std_logic;
    en   : in  std_logic_vector(LANES - 1 downto 0);
    din  : in  bus_t;
    dout : out bus_t
  );
end entity;

architecture rtl of lane_bank is
  component lane_reg
    generic (W : integer := 1);
    port (clk : in std_logic; en : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
  end component;
begin
  lanes_g : for i in 0 to LANES - 1 generate
    reg_g : if i < ACTIVE generate
      u : lane_reg
        generic map (W => LW)
        port map (clk => clk, en => en(i), d => din(lane_hi(i) downto lane_lo(i)), q => dout(lane_hi(i) downto lane_lo(i)));
    end generate;
    pass_g : if i >= ACTIVE generate
      dout(lane_hi(i) downto lane_lo(i)) <= din(lane_hi(i) downto lane_lo(i));
    end generate;
  end generate;
end architecture;
