library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity uart_loop is
  generic (g_CLK_HZ : integer := 50000000; g_BAUD : integer := 115200);
  port (clk : in std_logic; rx : in std_logic; led : out std_logic_vector(7 downto 0); err : out std_logic);
end uart_loop;

architecture rtl of uart_loop is
  constant c_CLKS_PER_BIT : integer := g_CLK_HZ / g_BAUD;
  signal dv    : std_logic;
  signal byte  : std_logic_vector(7 downto 0);
  signal count : std_logic_vector(7 downto 0) := (others => '0');
begin
  u_rx : entity work.uart_rx
    generic map (CLKS_PER_BIT => c_CLKS_PER_BIT, DATA_BITS => 8, PARITY => "EVEN")
    port map (i_clk => clk, i_rx_serial => rx, o_rx_dv => dv, o_rx_byte => byte, o_par_err => err);

  process (clk)
  begin
    if clk'event and clk = '1' then
      if dv = '1' then
        count <= count + byte;
      end if;
    end if;
  end process;
  led <= count;
end rtl;
