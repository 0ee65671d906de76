library ieee;
use ieee.std_logic_1164.all;

entity spi_bridge is
  generic (MODE : natural range 0 to 3 := 3);
  port (clk, rst : in std_logic; wr : in std_logic; d : in std_logic_vector(15 downto 0);
        q : out std_logic_vector(15 downto 0); valid : out std_logic;
        ss, sck, mosi : out std_logic; miso : in std_logic);
end spi_bridge;

architecture str of spi_bridge is
  type bits_t is array (0 to 3) of std_logic;
  constant POL : bits_t := ('0', '0', '1', '1');
  constant PHA : bits_t := ('0', '1', '0', '1');
  signal req : std_logic;
begin
  u_spi : entity work.spi_master
    generic map (N => 16, CPOL => POL(MODE), CPHA => PHA(MODE), PREFETCH => 3, SPI_2X_CLK_DIV => 2)
    port map (sclk_i => clk, pclk_i => clk, rst_i => rst, spi_ssel_o => ss, spi_sck_o => sck,
              spi_mosi_o => mosi, spi_miso_i => miso, di_req_o => req, di_i => d, wren_i => wr,
              do_valid_o => valid, do_o => q);
end str;
