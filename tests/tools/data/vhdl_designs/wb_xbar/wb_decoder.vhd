library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity wb_decoder is
  generic (
    g_num_slaves : natural := 2;
    g_address    : t_wishbone_address_array;
    g_mask       : t_wishbone_address_array;
    g_registered : boolean := false
  );
  port (
    clk_sys_i : in  std_logic;
    rst_n_i   : in  std_logic;
    slave_i   : in  t_wishbone_slave_in;
    slave_o   : out t_wishbone_slave_out;
    master_i  : in  t_wishbone_slave_out_array(g_num_slaves - 1 downto 0);
    master_o  : out t_wishbone_slave_in_array(g_num_slaves - 1 downto 0)
  );
end wb_decoder;

architecture rtl of wb_decoder is
  signal hit : std_logic_vector(g_num_slaves - 1 downto 0);
begin
  assert g_address'length = g_num_slaves and g_mask'length = g_num_slaves
    report "wb_decoder: " & integer'image(g_address'length) & " addresses for " & integer'image(g_num_slaves) & " slaves"
    severity failure;

  g_hit : for i in 0 to g_num_slaves - 1 generate
    hit(i) <= '1' when (slave_i.adr and g_mask(i + g_mask'low)) = g_address(i + g_address'low) else '0';
    master_o(i).cyc <= slave_i.cyc and hit(i);
    master_o(i).stb <= slave_i.stb and hit(i);
    master_o(i).adr <= slave_i.adr and not g_mask(i + g_mask'low);
    master_o(i).sel <= slave_i.sel;
    master_o(i).we  <= slave_i.we;
    master_o(i).dat <= slave_i.dat;
  end generate;

  g_comb : if not g_registered generate
    process (master_i, hit)
      variable rsp : t_wishbone_slave_out;
    begin
      rsp := ('0', '0', '0', (others => '0'));
      for i in 0 to g_num_slaves - 1 loop
        if hit(i) = '1' then
          rsp.ack   := rsp.ack or master_i(i).ack;
          rsp.err   := rsp.err or master_i(i).err;
          rsp.stall := rsp.stall or master_i(i).stall;
          rsp.dat   := rsp.dat or master_i(i).dat;
        end if;
      end loop;
      if unsigned(hit) = 0 then
        rsp.err := slave_i.cyc and slave_i.stb;
      end if;
      slave_o <= rsp;
    end process;
  end generate;

  g_reg : if g_registered generate
    process (clk_sys_i)
    begin
      if rising_edge(clk_sys_i) then
        if rst_n_i = '0' then
          slave_o <= ('0', '0', '0', (others => '0'));
        else
          slave_o <= cc_dummy_slave_out;
          for i in 0 to g_num_slaves - 1 loop
            if hit(i) = '1' then
              slave_o <= master_i(i);
            end if;
          end loop;
        end if;
      end if;
    end process;
  end generate;
end rtl;
