library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

library work;
use work.soc_pkg.all;

entity soc_top is
  generic (
    IO_GPIO_NUM : natural := 16;
    IO_GPIO_IRQ : boolean := false;
    BOOT_ADDR   : std_ulogic_vector(31 downto 0) := x"00000000"
  );
  port (
    clk_i  : in  std_ulogic;
    rstn_i : in  std_ulogic;
    stb_i  : in  std_ulogic;
    rw_i   : in  std_ulogic;
    addr_i : in  std_ulogic_vector(31 downto 0);
    data_i : in  std_ulogic_vector(31 downto 0);
    data_o : out std_ulogic_vector(31 downto 0);
    ack_o  : out std_ulogic;
    gpio_o : out std_ulogic_vector(31 downto 0);
    gpio_i : in  std_ulogic_vector(31 downto 0);
    irq_o  : out std_ulogic
  );
end soc_top;

architecture soc_top_rtl of soc_top is
  signal req : bus_req_t;
  signal rsp : bus_rsp_array_t(0 to 1);
begin
  req <= (addr => addr_i, data => data_i, ben => "1111", stb => stb_i, rw => rw_i, priv => '0');

  gpio_inst_true: if (IO_GPIO_NUM > 0) generate
    soc_gpio_inst: entity work.soc_gpio
    generic map (
      GPIO_NUM  => IO_GPIO_NUM,
      IRQ_EN    => IO_GPIO_IRQ,
      RESET_VAL => cond_sel_suv_f(BOOT_ADDR = x"00000000", x"0000ffff", BOOT_ADDR)
    )
    port map (
      clk_i => clk_i, rstn_i => rstn_i, bus_req_i => req, bus_rsp_o => rsp(0),
      gpio_o => gpio_o, gpio_i => gpio_i, irq_o => irq_o
    );
  end generate;
  gpio_inst_false: if (IO_GPIO_NUM = 0) generate
    rsp(0) <= bus_rsp_terminate_c;
    gpio_o <= (others => '0');
    irq_o  <= '0';
  end generate;

  rsp(1) <= bus_rsp_terminate_c;
  data_o <= rsp(0).data or rsp(1).data;
  ack_o  <= rsp(0).ack or rsp(1).ack;
end soc_top_rtl;
