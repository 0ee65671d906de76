library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity fifo_bank is
  generic (
    CLK_HZ   : real     := 100.0e6;
    BAUD     : real     := 115200.0;
    DEPTH    : positive := 32;
    WIDTH    : positive := 12
  );
  port (
    clk   : in  std_logic;
    srst  : in  std_logic;
    wr    : in  std_logic;
    rd    : in  std_logic;
    din   : in  std_logic_vector(WIDTH - 1 downto 0);
    dout  : out std_logic_vector(WIDTH - 1 downto 0);
    lvl   : out std_logic_vector(integer(ceil(log2(real(DEPTH)))) downto 0);
    tick  : out std_logic
  );
end entity;

architecture rtl of fifo_bank is
  constant DIV     : positive := integer(round(CLK_HZ / BAUD));
  constant DIV_W   : positive := integer(ceil(log2(real(DIV + 1))));
  constant LOG_D   : natural  := integer(ceil(log2(real(DEPTH))));
  signal   div_cnt : unsigned(DIV_W - 1 downto 0);
  signal   full_i, empty_i : std_logic;
begin
  u_fifo : entity work.fifo_sync
    generic map (DATA_WIDTH => WIDTH, DEPTH => DEPTH, ADDR_WIDTH => LOG_D, FWFT => DEPTH > 16)
    port map (clk => clk, srst => srst, wr_en => wr, din => din, rd_en => rd, dout => dout,
              full => full_i, empty => empty_i, level => lvl);

  process (clk)
  begin
    if rising_edge(clk) then
      if srst = '1' or div_cnt = to_unsigned(DIV - 1, DIV_W) then
        div_cnt <= (others => '0');
        tick    <= not srst;
      else
        div_cnt <= div_cnt + 1;
        tick    <= '0';
      end if;
    end if;
  end process;
end architecture;
