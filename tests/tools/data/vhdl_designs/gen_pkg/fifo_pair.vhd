library ieee;
use ieee.std_logic_1164.all;

entity fifo_pair is
  port (
    clk, rst : in std_logic;
    din      : in std_logic_vector(7 downto 0);
    push     : in std_logic;
    dout     : out std_logic_vector(7 downto 0);
    ok       : out std_logic
  );
end entity;

architecture rtl of fifo_pair is
  package local_fifo is new work.fifo_gpkg generic map (DATA_W => 8, DEPTH_LOG2 => 2);
  signal mid : std_logic_vector(7 downto 0);
  signal e1, e2, f1 : std_logic;
  signal pop1 : std_logic;
  signal ptr : local_fifo.ptr_t := (others => '0');
begin
  pop1 <= not e1;
  a : entity work.sync_fifo port map (clk, rst, push, din, pop1, mid, f1, e1, open);
  b : entity work.sync_fifo port map (clk => clk, rst => rst, wr_en => pop1, wdata => mid, rd_en => '1',
                                      rdata => dout, full => open, empty => e2, count => open);
  ok <= not (f1 or e2) when local_fifo.is_empty(ptr, ptr) else '0';
end architecture;
