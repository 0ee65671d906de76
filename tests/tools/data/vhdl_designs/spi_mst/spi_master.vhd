library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity spi_master is
  generic (
    N       : positive := 8;
    CPOL    : std_logic := '0';
    CPHA    : std_logic := '0';
    PREFETCH: positive := 2;
    SPI_2X_CLK_DIV : positive := 5
  );
  port (
    sclk_i  : in  std_logic;
    pclk_i  : in  std_logic;
    rst_i   : in  std_logic;
    spi_ssel_o : out std_logic;
    spi_sck_o  : out std_logic;
    spi_mosi_o : out std_logic;
    spi_miso_i : in  std_logic := 'X';
    di_req_o   : out std_logic;
    di_i       : in  std_logic_vector(N - 1 downto 0) := (others => 'X');
    wren_i     : in  std_logic := 'X';
    do_valid_o : out std_logic;
    do_o       : out std_logic_vector(N - 1 downto 0)
  );
end spi_master;

architecture rtl of spi_master is
  type fsm_state_type is (st_idle, st_transfer, st_done);
  signal state_reg  : fsm_state_type := st_idle;
  signal sh_reg     : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal rx_reg     : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal di_reg     : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal clk_cnt    : integer range SPI_2X_CLK_DIV - 1 downto 0 := 0;
  signal bit_cnt    : integer range N + 1 downto 0 := 0;
  signal sck_ena    : std_logic;
  signal sck_reg    : std_logic := CPOL;
  signal core_ce    : std_logic;
  signal wr_pending : std_logic := '0';
begin
  assert PREFETCH < N - 1 report "PREFETCH must be below N - 1" severity failure;

  core_clock_gen : process (sclk_i)
  begin
    if sclk_i'event and sclk_i = '1' then
      if clk_cnt = SPI_2X_CLK_DIV - 1 then
        core_ce <= '1';
        clk_cnt <= 0;
      else
        core_ce <= '0';
        clk_cnt <= clk_cnt + 1;
      end if;
    end if;
  end process core_clock_gen;

  in_transfer : process (pclk_i)
  begin
    if pclk_i'event and pclk_i = '1' then
      if wren_i = '1' then
        di_reg <= di_i;
        wr_pending <= '1';
      elsif state_reg = st_transfer then
        wr_pending <= '0';
      end if;
    end if;
  end process;

  core_fsm : process (sclk_i, rst_i)
  begin
    if rst_i = '1' then
      state_reg <= st_idle;
      sck_reg   <= CPOL;
      bit_cnt   <= 0;
    elsif sclk_i'event and sclk_i = '1' then
      if core_ce = '1' then
        case state_reg is
          when st_idle =>
            sck_reg <= CPOL;
            if wr_pending = '1' then
              sh_reg    <= di_reg;
              bit_cnt   <= N;
              state_reg <= st_transfer;
            end if;
          when st_transfer =>
            sck_reg <= not sck_reg;
            if (sck_reg xor CPOL xor CPHA) = '0' then
              rx_reg <= rx_reg(N - 2 downto 0) & spi_miso_i;
            else
              sh_reg  <= sh_reg(N - 2 downto 0) & '0';
              bit_cnt <= bit_cnt - 1;
              if bit_cnt = 1 then
                state_reg <= st_done;
              end if;
            end if;
          when st_done =>
            state_reg <= st_idle;
          when others =>
            null;
        end case;
      end if;
    end if;
  end process core_fsm;

  sck_ena    <= '1' when state_reg = st_transfer else '0';
  spi_sck_o  <= sck_reg;
  spi_ssel_o <= not sck_ena;
  spi_mosi_o <= sh_reg(N - 1);
  di_req_o   <= '1' when bit_cnt = PREFETCH else '0';
  do_valid_o <= '1' when state_reg = st_done else '0';
  do_o       <= rx_reg;
end rtl;
