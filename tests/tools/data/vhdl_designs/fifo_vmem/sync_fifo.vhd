library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fifo_pkg.all;

-- A synchronous FIFO over a Verilog memory whose widths come from the package's geometry.
entity sync_fifo is
  generic (
    DEPTH : positive := 16;
    WIDTH : positive := 8
  );
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    wr    : in  std_logic;
    rd    : in  std_logic;
    din   : in  std_logic_vector(WIDTH - 1 downto 0);
    dout  : out std_logic_vector(WIDTH - 1 downto 0);
    full  : out std_logic;
    empty : out std_logic
  );
end entity;

architecture rtl of sync_fifo is
  constant AW : natural := geom(DEPTH, WIDTH).aw;
  constant DW : natural := geom(DEPTH, WIDTH).dw;

  component dpram
    generic (AW : integer := 1; DW : integer := 1);
    port (
      clk : in  std_logic;
      we  : in  std_logic;
      wa  : in  std_logic_vector(AW - 1 downto 0);
      wd  : in  std_logic_vector(DW - 1 downto 0);
      ra  : in  std_logic_vector(AW - 1 downto 0);
      rd  : out std_logic_vector(DW - 1 downto 0)
    );
  end component;

  signal wptr, rptr : unsigned(AW downto 0) := (others => '0');
  signal wa, ra     : std_logic_vector(AW - 1 downto 0);
  signal wd, rdata  : std_logic_vector(DW - 1 downto 0);
  signal is_full, is_empty, we : std_logic;
begin
  is_empty <= '1' when wptr = rptr else '0';
  is_full  <= '1' when wptr(AW) /= rptr(AW) and wptr(AW - 1 downto 0) = rptr(AW - 1 downto 0) else '0';
  we       <= wr and not is_full;
  wa       <= std_logic_vector(wptr(AW - 1 downto 0));
  ra       <= std_logic_vector(rptr(AW - 1 downto 0));
  wd       <= std_logic_vector(resize(unsigned(din), DW));

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wptr <= (others => '0');
        rptr <= (others => '0');
      else
        if we = '1' then
          wptr <= wptr + 1;
        end if;
        if rd = '1' and is_empty = '0' then
          rptr <= rptr + 1;
        end if;
      end if;
    end if;
  end process;

  u_mem : dpram
    generic map (AW => AW, DW => DW)
    port map (clk => clk, we => we, wa => wa, wd => wd, ra => ra, rd => rdata);

  dout  <= rdata(WIDTH - 1 downto 0);
  full  <= is_full;
  empty <= is_empty;
end architecture;
