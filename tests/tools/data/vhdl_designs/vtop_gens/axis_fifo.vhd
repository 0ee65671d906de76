library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity axis_fifo is
  generic (
    G_DATA_W   : integer := 8;
    G_DEPTH    : integer := 16;
    G_HAS_LAST : boolean := true;
    G_NAME     : string  := "fifo";
    G_FILL     : std_logic_vector(7 downto 0) := x"00"
  );
  port (
    aclk          : in  std_logic;
    aresetn       : in  std_logic;
    s_axis_tdata  : in  std_logic_vector(G_DATA_W - 1 downto 0);
    s_axis_tvalid : in  std_logic;
    s_axis_tlast  : in  std_logic;
    s_axis_tready : out std_logic;
    m_axis_tdata  : out std_logic_vector(G_DATA_W - 1 downto 0);
    m_axis_tvalid : out std_logic;
    m_axis_tlast  : out std_logic;
    m_axis_tready : in  std_logic;
    name_len      : out std_logic_vector(7 downto 0)
  );
end entity;

architecture rtl of axis_fifo is
  constant W : natural := G_DATA_W + 1;
  type ram_t is array (0 to G_DEPTH - 1) of std_logic_vector(W - 1 downto 0);
  signal ram : ram_t := (others => G_FILL(0) & std_logic_vector(resize(unsigned(G_FILL), G_DATA_W)));
  signal wp, rp : natural range 0 to G_DEPTH - 1 := 0;
  signal cnt : natural range 0 to G_DEPTH := 0;
  signal last_in : std_logic;
begin
  last_in <= s_axis_tlast when G_HAS_LAST else '0';
  s_axis_tready <= '1' when cnt < G_DEPTH else '0';
  m_axis_tvalid <= '1' when cnt > 0 else '0';
  m_axis_tdata  <= ram(rp)(G_DATA_W - 1 downto 0);
  m_axis_tlast  <= ram(rp)(G_DATA_W) when G_HAS_LAST else '0';
  name_len      <= std_logic_vector(to_unsigned(G_NAME'length, 8));

  process (aclk)
    variable push, pop : boolean;
  begin
    if rising_edge(aclk) then
      if aresetn = '0' then
        wp <= 0; rp <= 0; cnt <= 0;
      else
        push := s_axis_tvalid = '1' and cnt < G_DEPTH;
        pop  := m_axis_tready = '1' and cnt > 0;
        if push then
          ram(wp) <= last_in & s_axis_tdata;
          wp <= (wp + 1) mod G_DEPTH;
        end if;
        if pop then
          rp <= (rp + 1) mod G_DEPTH;
        end if;
        if push and not pop then
          cnt <= cnt + 1;
        elsif pop and not push then
          cnt <= cnt - 1;
        end if;
      end if;
    end if;
  end process;
end architecture;
