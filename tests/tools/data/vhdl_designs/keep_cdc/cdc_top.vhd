library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cdc_pkg.all;

entity cdc_top is
  generic (W : positive := 6);
  port (clk_a, clk_b, rst : in std_logic; cnt_b : out unsigned(W - 1 downto 0); lvl : out unsigned(W - 1 downto 0));
end entity;

architecture rtl of cdc_top is
  signal cnt_a : unsigned(W - 1 downto 0) := (others => '0');
  signal seen  : unsigned(W - 1 downto 0);
  attribute keep of cnt_a : signal is true;
  attribute keep of seen  : signal is false;
begin
  process (clk_a, rst)
  begin
    if rst = '1' then
      cnt_a <= (others => '0');
    elsif rising_edge(clk_a) then
      cnt_a <= cnt_a + 1;
    end if;
  end process;

  u_sync : entity work.gray_sync
    generic map (WIDTH => W, STAGES => 3)
    port map (src_clk => clk_a, dst_clk => clk_b, src_cnt => cnt_a, dst_cnt => seen);
  cnt_b <= seen;
  lvl   <= cnt_a - seen;
end architecture;
