library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity fifo_sync is
  generic (
    DATA_WIDTH : positive := 8;
    DEPTH      : positive := 16;
    ADDR_WIDTH : natural  := integer(ceil(log2(real(16))));
    FWFT       : boolean  := false
  );
  port (
    clk    : in  std_logic;
    srst   : in  std_logic;
    wr_en  : in  std_logic;
    din    : in  std_logic_vector(DATA_WIDTH - 1 downto 0);
    rd_en  : in  std_logic;
    dout   : out std_logic_vector(DATA_WIDTH - 1 downto 0);
    full   : out std_logic;
    empty  : out std_logic;
    level  : out std_logic_vector(ADDR_WIDTH downto 0)
  );
end entity fifo_sync;

architecture rtl of fifo_sync is
  constant AW : natural := integer(ceil(log2(real(DEPTH))));
  type mem_t is array (0 to 2**AW - 1) of std_logic_vector(DATA_WIDTH - 1 downto 0);
  signal mem    : mem_t;
  signal wr_ptr : unsigned(AW downto 0) := (others => '0');
  signal rd_ptr : unsigned(AW downto 0) := (others => '0');
  signal cnt    : unsigned(AW downto 0);
  signal rdata  : std_logic_vector(DATA_WIDTH - 1 downto 0);
begin
  assert AW = ADDR_WIDTH
    report "ADDR_WIDTH " & integer'image(ADDR_WIDTH) & " does not fit DEPTH " & integer'image(DEPTH)
    severity failure;

  cnt   <= wr_ptr - rd_ptr;
  full  <= '1' when cnt(AW) = '1' else '0';
  empty <= '1' when cnt = 0 else '0';
  level <= std_logic_vector(resize(cnt, ADDR_WIDTH + 1));

  write_p : process (clk)
  begin
    if clk'event and clk = '1' then
      if srst = '1' then
        wr_ptr <= (others => '0');
      elsif wr_en = '1' and cnt(AW) = '0' then
        mem(to_integer(wr_ptr(AW - 1 downto 0))) <= din;
        wr_ptr <= wr_ptr + 1;
      end if;
    end if;
  end process;

  read_p : process (clk)
  begin
    if clk'event and clk = '1' then
      if srst = '1' then
        rd_ptr <= (others => '0');
      elsif rd_en = '1' and cnt /= 0 then
        rd_ptr <= rd_ptr + to_unsigned(1, rd_ptr'length);
      end if;
      rdata <= mem(to_integer(rd_ptr(AW - 1 downto 0)));
    end if;
  end process;

  g_fwft : if FWFT generate
    dout <= mem(to_integer(rd_ptr(AW - 1 downto 0)));
  end generate;
  g_std : if not FWFT generate
    dout <= rdata;
  end generate;
end architecture rtl;
