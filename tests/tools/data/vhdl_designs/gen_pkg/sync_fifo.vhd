library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fifo8x16.all;

entity sync_fifo is
  port (
    clk, rst : in  std_logic;
    wr_en    : in  std_logic;
    wdata    : in  data_t;
    rd_en    : in  std_logic;
    rdata    : out data_t;
    full     : out std_logic;
    empty    : out std_logic;
    count    : out natural range 0 to mem_t'length
  );
end entity;

architecture rtl of sync_fifo is
  signal mem : mem_t;
  signal wp, rp : ptr_t := (others => '0');
begin
  full <= '1' when is_full(wp, rp) else '0';
  empty <= '1' when is_empty(wp, rp) else '0';
  count <= level(wp, rp);
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= (others => '0');
        rp <= (others => '0');
      else
        if wr_en = '1' and not is_full(wp, rp) then
          mem(to_integer(wp(wp'high - 1 downto 0))) <= wdata;
          wp <= wp + 1;
        end if;
        if rd_en = '1' and not is_empty(wp, rp) then
          rp <= rp + 1;
        end if;
      end if;
    end if;
  end process;
  rdata <= mem(to_integer(rp(rp'high - 1 downto 0)));
end architecture;
