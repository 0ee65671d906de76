library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bus_width_conv is
  generic (
    IN_WIDTH  : positive := 32;
    OUT_WIDTH : positive := 8;
    BIG_END   : boolean  := false;
    LABEL_STR : string   := "conv"
  );
  port (
    clk    : in  std_logic;
    load   : in  std_logic;
    din    : in  std_logic_vector(IN_WIDTH - 1 downto 0);
    dout   : out std_logic_vector(OUT_WIDTH - 1 downto 0);
    last   : out std_logic
  );
end entity;

architecture rtl of bus_width_conv is
  constant RATIO : positive := IN_WIDTH / OUT_WIDTH;
  constant SEL_W : natural  := integer'value("4");
  constant BE_TXT : string   := boolean'image(BIG_END);
  signal   shreg : std_logic_vector(IN_WIDTH - 1 downto 0);
  signal   idx   : unsigned(SEL_W - 1 downto 0);
begin
  g_check_ratio : if IN_WIDTH mod OUT_WIDTH /= 0 generate
    assert false
      report LABEL_STR & ": IN_WIDTH " & integer'image(IN_WIDTH) & " is not a multiple of OUT_WIDTH "
             & integer'image(OUT_WIDTH)
      severity failure;
  end generate;

  g_check_sel : if RATIO > 2 ** SEL_W generate
    assert false report "ratio " & positive'image(RATIO) & " too large" severity failure;
  end generate;

  assert RATIO > 1 or BE_TXT = "false"
    report "big-endian needs a ratio above 1, BIG_END=" & BE_TXT
    severity warning;

  process (clk)
  begin
    if rising_edge(clk) then
      if load = '1' then
        shreg <= din;
        idx   <= (others => '0');
      else
        if BIG_END then
          shreg <= shreg(IN_WIDTH - OUT_WIDTH - 1 downto 0) & (OUT_WIDTH - 1 downto 0 => '0');
        else
          shreg <= (OUT_WIDTH - 1 downto 0 => '0') & shreg(IN_WIDTH - 1 downto OUT_WIDTH);
        end if;
        idx <= idx + 1;
      end if;
    end if;
  end process;

  dout <= shreg(IN_WIDTH - 1 downto IN_WIDTH - OUT_WIDTH) when BIG_END else shreg(OUT_WIDTH - 1 downto 0);
  last <= '1' when to_integer(idx) = RATIO - 1 else '0';
end architecture;
