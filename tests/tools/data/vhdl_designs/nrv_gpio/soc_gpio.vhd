library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

library work;
use work.soc_pkg.all;

entity soc_gpio is
  generic (
    GPIO_NUM   : natural range 0 to 32 := 8;
    IRQ_EN     : boolean := true;
    RESET_VAL  : std_ulogic_vector(31 downto 0) := x"00000000";
    SYNC_STAGES: natural := 2
  );
  port (
    clk_i     : in  std_ulogic;
    rstn_i    : in  std_ulogic;
    bus_req_i : in  bus_req_t;
    bus_rsp_o : out bus_rsp_t;
    gpio_o    : out std_ulogic_vector(31 downto 0);
    gpio_i    : in  std_ulogic_vector(31 downto 0);
    irq_o     : out std_ulogic
  );
end soc_gpio;

architecture soc_gpio_rtl of soc_gpio is

  constant hi_abb_c : natural := index_size_f(gpio_size_c) - 1;
  constant lo_abb_c : natural := 2;

  signal port_in, port_in2, port_out, irq_en_r : std_ulogic_vector(31 downto 0);
  signal sync : std_ulogic_vector(31 downto 0);

begin

  assert is_power_of_two_f(gpio_size_c) report "gpio_size_c must be a power of two" severity failure;

  bus_access: process(rstn_i, clk_i)
  begin
    if (rstn_i = '0') then
      bus_rsp_o <= bus_rsp_terminate_c;
      port_out  <= RESET_VAL;
      irq_en_r  <= (others => '0');
    elsif rising_edge(clk_i) then
      bus_rsp_o.ack  <= bus_req_i.stb;
      bus_rsp_o.err  <= '0';
      bus_rsp_o.data <= (others => '0');
      if (bus_req_i.stb = '1') then
        if (bus_req_i.rw = '1') then
          case bus_req_i.addr(hi_abb_c downto lo_abb_c) is
            when "0010" => port_out <= bus_req_i.data;
            when "0011" => irq_en_r <= bus_req_i.data;
            when others => null;
          end case;
        else
          case bus_req_i.addr(hi_abb_c downto lo_abb_c) is
            when "0000" => bus_rsp_o.data <= port_in;
            when "0010" => bus_rsp_o.data <= port_out;
            when "0100" => bus_rsp_o.data <= hw_version_c;
            when others => bus_rsp_o.data <= (others => '0');
          end case;
        end if;
      end if;
    end if;
  end process bus_access;

  port_sync: process(clk_i)
  begin
    if rising_edge(clk_i) then
      sync     <= gpio_i;
      port_in  <= cond_sel_suv_f(SYNC_STAGES > 1, sync, gpio_i);
      port_in2 <= port_in;
    end if;
  end process port_sync;

  pin_mask: for i in 0 to 31 generate
    pin_en: if (i < GPIO_NUM) generate
      gpio_o(i) <= port_out(i);
    end generate;
    pin_off: if (i >= GPIO_NUM) generate
      gpio_o(i) <= def_rst_val_c;
    end generate;
  end generate;

  irq_gen: if IRQ_EN generate
    irq_o <= or_reduce_f(irq_en_r and (port_in xor port_in2));
  end generate;
  irq_none: if not IRQ_EN generate
    irq_o <= '0';
  end generate;

end soc_gpio_rtl;
