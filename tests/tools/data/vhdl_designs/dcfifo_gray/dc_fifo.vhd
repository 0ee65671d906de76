library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fifo_math.all;

-- A dual-clock FIFO over a Verilog memory: the pointers are records of a binary count and its
-- Gray code from a package instance sized by the depth; the Gray codes cross the clock domains
-- through two registers each.
entity dc_fifo is
  generic (DEPTH : positive := 16; DW : positive := 8);
  port (
    wclk, wrst, we : in std_logic;
    wdata : in std_logic_vector(DW - 1 downto 0);
    full : out std_logic;
    rclk, rrst, re : in std_logic;
    rdata : out std_logic_vector(DW - 1 downto 0);
    empty : out std_logic
  );
end entity;

architecture rtl of dc_fifo is
  package ptr is new work.fifo_ptr_gp generic map (AW => clog2(DEPTH));
  component dpram
    generic (AW : integer := 4; DW : integer := 8);
    port (wclk, we : in std_logic; waddr : in std_logic_vector(AW - 1 downto 0); wdata : in std_logic_vector(DW - 1 downto 0);
          rclk : in std_logic; raddr : in std_logic_vector(AW - 1 downto 0); rdata : out std_logic_vector(DW - 1 downto 0));
  end component;
  constant AW : positive := ptr.addr_w;
  signal wptr, rptr : ptr.ptr_t := ptr.PTR_ZERO;
  signal rgray_w1, rgray_w2, wgray_r1, wgray_r2 : ptr.count_t := (others => '0');
  signal full_i, empty_i : std_logic;
begin
  full_i <= '1' when wptr.gray = (not rgray_w2(AW downto AW - 1)) & rgray_w2(AW - 2 downto 0) else '0';
  empty_i <= '1' when rptr.gray = wgray_r2 else '0';
  full <= full_i;
  empty <= empty_i;

  write_side : process (wclk)
  begin
    if rising_edge(wclk) then
      if wrst = '1' then
        wptr <= ptr.PTR_ZERO;
        rgray_w1 <= (others => '0');
        rgray_w2 <= (others => '0');
      else
        rgray_w1 <= rptr.gray;
        rgray_w2 <= rgray_w1;
        if we = '1' and full_i = '0' then
          wptr <= ptr.next_ptr(wptr);
        end if;
      end if;
    end if;
  end process;

  read_side : process (rclk)
  begin
    if rising_edge(rclk) then
      if rrst = '1' then
        rptr <= ptr.PTR_ZERO;
        wgray_r1 <= (others => '0');
        wgray_r2 <= (others => '0');
      else
        wgray_r1 <= wptr.gray;
        wgray_r2 <= wgray_r1;
        if re = '1' and empty_i = '0' then
          rptr <= ptr.next_ptr(rptr);
        end if;
      end if;
    end if;
  end process;

  u_mem : dpram
    generic map (AW => AW, DW => DW)
    port map (wclk => wclk, we => we and not full_i, waddr => std_logic_vector(wptr.bin(AW - 1 downto 0)), wdata => wdata,
              rclk => rclk, raddr => std_logic_vector(rptr.bin(AW - 1 downto 0)), rdata => rdata);
end architecture;
