library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sel_pkg.all;

entity shaper is
  generic (W : positive := 8);
  port (
    clk  : in  std_logic;
    mode : in  mode_t;
    sel  : in  std_logic_vector(1 downto 0);
    din  : in  std_logic_vector(W - 1 downto 0);
    dout : out std_logic_vector(W - 1 downto 0);
    hot  : out std_logic_vector(W - 1 downto 0)
  );
end entity;

architecture rtl of shaper is
begin
  process (clk)
    variable v : std_logic_vector(W - 1 downto 0);
    variable k : natural range 0 to 3;
  begin
    if rising_edge(clk) then
      v := din when mode = M_PASS else
           not din when mode = M_INV else
           swap_halves(din) when mode = M_SWAP else
           (others => '0');
      k := 3 when sel = "11" else 2 when sel = "10" else 1 when sel = "01" else 0;
      dout <= reverse(v) when k = 3 else v;
      hot <= onehot(k, W);
    end if;
  end process;
end architecture;
