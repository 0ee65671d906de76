library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity wb_ram is
  generic (g_size : natural := 256; g_init : t_wb_data := (others => '0'));
  port (clk_sys_i, rst_n_i : in std_logic; slave_i : in t_wishbone_slave_in; slave_o : out t_wishbone_slave_out);
end wb_ram;

architecture syn of wb_ram is
  type t_mem is array (0 to g_size - 1) of t_wb_data;
  signal mem : t_mem := (others => g_init);
  signal ack : std_logic;
begin
  process (clk_sys_i)
    variable a : natural range 0 to g_size - 1;
  begin
    if rising_edge(clk_sys_i) then
      a := to_integer(unsigned(slave_i.adr(9 downto 2))) mod g_size;
      ack <= slave_i.cyc and slave_i.stb and not ack;
      if slave_i.cyc = '1' and slave_i.stb = '1' and slave_i.we = '1' then
        mem(a) <= slave_i.dat;
      end if;
      slave_o.dat <= mem(a);
    end if;
  end process;
  slave_o.ack   <= ack;
  slave_o.err   <= '0';
  slave_o.stall <= '0';
end syn;
