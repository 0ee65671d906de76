library ieee;
use ieee.std_logic_1164.all;

-- Two FIFOs of different geometries: a command queue and a wide data queue.
entity fifo_pair is
  generic (DATA_DEPTH : positive := 100);
  port (
    clk, rst         : in  std_logic;
    cmd_wr, cmd_rd   : in  std_logic;
    cmd_in           : in  std_logic_vector(7 downto 0);
    cmd_out          : out std_logic_vector(7 downto 0);
    dat_wr, dat_rd   : in  std_logic;
    dat_in           : in  std_logic_vector(11 downto 0);
    dat_out          : out std_logic_vector(11 downto 0);
    any_full         : out std_logic
  );
end entity;

architecture rtl of fifo_pair is
  signal cmd_full, dat_full : std_logic;
begin
  u_cmd : entity work.sync_fifo
    generic map (DEPTH => 16, WIDTH => 8)
    port map (clk => clk, rst => rst, wr => cmd_wr, rd => cmd_rd, din => cmd_in, dout => cmd_out,
              full => cmd_full, empty => open);

  u_dat : entity work.sync_fifo
    generic map (DEPTH => DATA_DEPTH, WIDTH => 12)
    port map (clk => clk, rst => rst, wr => dat_wr, rd => dat_rd, din => dat_in, dout => dat_out,
              full => dat_full, empty => open);

  any_full <= cmd_full or dat_full;
end architecture;
