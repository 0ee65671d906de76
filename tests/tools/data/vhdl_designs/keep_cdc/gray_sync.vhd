library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cdc_pkg.all;

entity gray_sync is
  generic (WIDTH : positive := 4; STAGES : positive range 2 to 4 := 2);
  port (src_clk : in std_logic; dst_clk : in std_logic; src_cnt : in unsigned(WIDTH - 1 downto 0);
        dst_cnt : out unsigned(WIDTH - 1 downto 0));
end entity;

architecture rtl of gray_sync is
  type sync_t is array (1 to STAGES) of std_logic_vector(WIDTH - 1 downto 0);
  signal gray_src : std_logic_vector(WIDTH - 1 downto 0);
  signal sync_r   : sync_t;
  signal dbg      : std_logic_vector(WIDTH - 1 downto 0);
  attribute keep of gray_src : signal is true;
  attribute async_reg of sync_r : signal is "TRUE";
  attribute mark_debug of dbg : signal is "true";
  attribute dont_touch of rtl : architecture is "yes";
begin
  process (src_clk)
  begin
    if rising_edge(src_clk) then
      gray_src <= bin2gray(std_logic_vector(src_cnt));
    end if;
  end process;

  process (dst_clk)
  begin
    if rising_edge(dst_clk) then
      sync_r <= gray_src & sync_r(1 to STAGES - 1);
    end if;
  end process;
  dbg <= sync_r(STAGES);
  dst_cnt <= unsigned(gray2bin(dbg));
end architecture;
