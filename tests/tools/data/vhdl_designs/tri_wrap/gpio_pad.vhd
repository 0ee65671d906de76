library ieee;
use ieee.std_logic_1164.all;

entity gpio_pad is
  generic (WIDTH : natural := 8; USE_PRIM : boolean := false; PULLUP : boolean := true);
  port (
    pad   : inout std_logic_vector(WIDTH - 1 downto 0);
    oe    : in    std_logic_vector(WIDTH - 1 downto 0);
    dout  : in    std_logic_vector(WIDTH - 1 downto 0);
    din   : out   std_logic_vector(WIDTH - 1 downto 0)
  );
end entity;

architecture rtl of gpio_pad is
  component IOBUF
    generic (DRIVE : integer := 12; IOSTANDARD : string := "DEFAULT"; SLEW : string := "SLOW");
    port (O : out std_ulogic; IO : inout std_ulogic; I : in std_ulogic; T : in std_ulogic);
  end component;
  component PULLUP_PRIM
    port (O : out std_ulogic);
  end component;
begin
  g_prim : if USE_PRIM generate
    g_bit : for i in 0 to WIDTH - 1 generate
      signal t : std_ulogic;
    begin
      t <= not oe(i);
      u_iob : IOBUF
        generic map (DRIVE => 8, IOSTANDARD => "LVCMOS33", SLEW => "FAST")
        port map (O => din(i), IO => pad(i), I => dout(i), T => t);
      g_pu : if PULLUP generate
        u_pu : PULLUP_PRIM port map (O => pad(i));
      end generate;
    end generate;
  end generate;

  g_infer : if not USE_PRIM generate
    g_bit : for i in 0 to WIDTH - 1 generate
      pad(i) <= dout(i) when oe(i) = '1' else 'Z';
    end generate;
    din <= to_x01(pad);
  end generate;
end architecture;
