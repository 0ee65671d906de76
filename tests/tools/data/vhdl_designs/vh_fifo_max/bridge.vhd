-- A width bridge over a Verilog FIFO: the FIFO is as wide as the wider side and at least as
-- deep as the burst, its low mark a fraction of its depth, the latency pipe at most four stages.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity width_bridge is
  generic (
    WR_W   : positive := 16;
    RD_W   : positive := 32;
    BURST  : positive := 8;
    MIN_AW : positive := 4;
    LAT    : natural := 6;
    LOW    : real := 0.125
  );
  port (
    clk, rst  : in std_logic;
    wr, rd    : in std_logic;
    din       : in std_logic_vector(maximum(WR_W, RD_W) - 1 downto 0);
    dout      : out std_logic_vector(maximum(WR_W, RD_W) - 1 downto 0);
    full      : out std_logic;
    empty     : out std_logic;
    level_hi  : out std_logic;
    level_lo  : out std_logic
  );
end entity;

architecture rtl of width_bridge is
  function clog2(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;
  constant DW : positive := maximum(WR_W, RD_W);
  constant AW : positive := maximum(MIN_AW, clog2(BURST * 2));
  signal q : std_logic_vector(DW - 1 downto 0);
  component async_fifo is
    generic (DW : integer := 8; AW : integer := 4; AFULL : integer := 12; AEMPTY : integer := 0);
    port (clk, rst, wr, rd : in std_logic; din : in std_logic_vector(DW - 1 downto 0);
          dout : out std_logic_vector(DW - 1 downto 0); full, empty, almost_full, almost_empty : out std_logic);
  end component;
  component pipe_reg is
    generic (W : integer := 1; STAGES : integer := 1);
    port (clk : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
  end component;
begin
  u_fifo : async_fifo
    generic map (DW => DW, AW => AW, AFULL => minimum(2 ** AW - 1, BURST * 3 / 2), AEMPTY => integer(2.0 ** AW * LOW))
    port map (clk => clk, rst => rst, wr => wr, rd => rd, din => din, dout => q,
              full => full, empty => empty, almost_full => level_hi, almost_empty => level_lo);
  u_pipe : pipe_reg
    generic map (W => DW, STAGES => maximum(1, minimum(LAT, 4)))
    port map (clk => clk, d => q, q => dout);
end architecture;
