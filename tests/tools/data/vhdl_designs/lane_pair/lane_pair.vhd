library ieee;
use ieee.std_logic_1164.all;

-- Two lane buses of their own widths, each shaped by an instance of the lane package declared
-- in the architecture on the entity's generics: a register per lane, given its slice.
entity lane_pair is
  generic (NW : positive := 4; WW : positive := 12);
  port (
    clk  : in  std_logic;
    en   : in  std_logic;
    nin  : in  std_logic_vector(2 * NW - 1 downto 0);
    nout : out std_logic_vector(2 * NW - 1 downto 0);
    win  : in  std_logic_vector(3 * WW - 1 downto 0);
    wout : out std_logic_vector(3 * WW - 1 downto 0)
  );
end entity;

architecture rtl of lane_pair is
  component lane_reg
    generic (W : integer := 1);
    port (clk : in std_logic; en : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
  end component;
  package nq is new work.lane_gp generic map (LANES => 2, LW => NW);
  package wq is new work.lane_gp generic map (LANES => 3, LW => WW);
begin
  narrow_g : for i in 0 to nq.COUNT - 1 generate
    u : lane_reg
      generic map (W => nq.lane_w)
      port map (clk => clk, en => en, d => nin(nq.lane_hi(i) downto nq.lane_lo(i)), q => nout(nq.lane_hi(i) downto nq.lane_lo(i)));
  end generate;
  wide_g : for i in 0 to wq.COUNT - 1 generate
    u : lane_reg
      generic map (W => wq.lane_w)
      port map (clk => clk, en => en, d => win(wq.lane_hi(i) downto wq.lane_lo(i)), q => wout(wq.lane_hi(i) downto wq.lane_lo(i)));
  end generate;
end architecture;
