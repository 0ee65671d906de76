library ieee;
use ieee.std_logic_1164.all;

entity ram_pair is
  generic (DW : integer := 8; AW : integer := 6);
  port (
    clk   : in  std_logic;
    we    : in  std_logic_vector(1 downto 0);
    addr  : in  std_logic_vector(AW-1 downto 0);
    din   : in  std_logic_vector(DW-1 downto 0);
    dout0 : out std_logic_vector(DW-1 downto 0);
    dout1 : out std_logic_vector(2*DW-1 downto 0)
  );
end ram_pair;

architecture str of ram_pair is
  component tdp_ram
    generic (DATA : integer := 16; ADDR : integer := 10);
    port (a_clk, a_wr : in std_logic; a_addr : in std_logic_vector(ADDR-1 downto 0);
          a_din : in std_logic_vector(DATA-1 downto 0); a_dout : out std_logic_vector(DATA-1 downto 0);
          b_clk, b_wr : in std_logic; b_addr : in std_logic_vector(ADDR-1 downto 0);
          b_din : in std_logic_vector(DATA-1 downto 0); b_dout : out std_logic_vector(DATA-1 downto 0));
  end component;
  signal unused0 : std_logic_vector(DW-1 downto 0);
  signal unused1 : std_logic_vector(2*DW-1 downto 0);
  signal addr1   : std_logic_vector(AW downto 0);
  signal din2    : std_logic_vector(2*DW-1 downto 0);
begin
  addr1 <= '0' & addr;
  din2  <= din & din;
  r0 : tdp_ram generic map (DATA => DW, ADDR => AW)
    port map (a_clk => clk, a_wr => we(0), a_addr => addr, a_din => din, a_dout => dout0,
              b_clk => clk, b_wr => '0', b_addr => (others => '1'), b_din => (others => '0'), b_dout => unused0);
  r1 : tdp_ram generic map (2*DW, AW + 1)
    port map (clk, we(1), addr1, din2, dout1, clk, '0', (others => '0'), (others => '0'), unused1);
end str;
