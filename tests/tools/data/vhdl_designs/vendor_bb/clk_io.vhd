library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

library work;
use work.prims_pkg.all;

entity clk_io is
  generic (USE_DIFF : boolean := true; INIT_WORD : bit_vector(255 downto 0) := x"0000000000000000000000000000000000000000000000000000000000c0ffee");
  port (
    clk_p, clk_n : in  std_logic;
    clk_se       : in  std_logic;
    d            : in  std_logic_vector(1 downto 0);
    addr         : in  std_logic_vector(9 downto 0);
    wdata        : in  std_logic_vector(31 downto 0);
    we           : in  std_logic;
    rdata        : out std_logic_vector(31 downto 0);
    ddr_o        : out std_logic;
    clk_o        : out std_logic
  );
end entity;

architecture rtl of clk_io is
  signal clk_in, clk_g : std_ulogic;
  signal wea : std_logic_vector(3 downto 0);
  component CLK_DIV_BB is
    generic (DIVIDE : positive := 2);
    port (clk_in : in std_ulogic; clk_out : out std_ulogic);
  end component;
  signal clk_div : std_ulogic;
  attribute box_type : string;
  attribute box_type of CLK_DIV_BB : component is "black_box";
begin
  g_diff : if USE_DIFF generate
    u_ibuf : IBUFDS
      generic map (DIFF_TERM => true, IOSTANDARD => "LVDS_25")
      port map (O => clk_in, I => clk_p, IB => clk_n);
  end generate;
  g_se : if not USE_DIFF generate
    clk_in <= clk_se;
  end generate;

  u_bufg : BUFG port map (O => clk_g, I => clk_in);

  u_oddr : ODDR
    generic map (DDR_CLK_EDGE => "SAME_EDGE", SRTYPE => "ASYNC")
    port map (Q => ddr_o, C => clk_g, CE => '1', D1 => d(0), D2 => d(1));

  wea <= (others => we);
  u_ram : RAMB_TDP
    generic map (DATA_WIDTH => 32, INIT_00 => INIT_WORD)
    port map (CLKA => clk_g, ENA => '1', WEA => wea, ADDRA => addr, DIA => wdata, DOA => rdata);

  u_div : CLK_DIV_BB generic map (DIVIDE => 4) port map (clk_in => clk_g, clk_out => clk_div);
  clk_o <= clk_div;
end architecture;
