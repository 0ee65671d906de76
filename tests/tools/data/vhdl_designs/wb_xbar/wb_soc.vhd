library ieee;
use ieee.std_logic_1164.all;
use work.wb_pkg.all;

entity wb_soc is
  generic (g_registered : boolean := true);
  port (clk, rst_n : in std_logic; host_i : in t_wishbone_slave_in; host_o : out t_wishbone_slave_out);
end wb_soc;

architecture rtl of wb_soc is
  constant c_slaves  : natural := 3;
  constant c_address : t_wishbone_address_array(c_slaves - 1 downto 0) := (0 => x"00000000", 1 => x"00001000", 2 => x"00002000");
  constant c_mask    : t_wishbone_address_array(c_slaves - 1 downto 0) := (others => x"0000f000");
  signal s_in  : t_wishbone_slave_in_array(c_slaves - 1 downto 0);
  signal s_out : t_wishbone_slave_out_array(c_slaves - 1 downto 0);
begin
  u_dec : entity work.wb_decoder
    generic map (g_num_slaves => c_slaves, g_address => c_address, g_mask => c_mask, g_registered => g_registered)
    port map (clk_sys_i => clk, rst_n_i => rst_n, slave_i => host_i, slave_o => host_o, master_i => s_out, master_o => s_in);

  g_rams : for i in 0 to c_slaves - 1 generate
    u_ram : entity work.wb_ram
      generic map (g_size => 64 * (i + 1), g_init => (others => '1'))
      port map (clk_sys_i => clk, rst_n_i => rst_n, slave_i => s_in(i), slave_o => s_out(i));
  end generate;
end rtl;
