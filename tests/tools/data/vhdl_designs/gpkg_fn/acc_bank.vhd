library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity acc_bank is
  generic (W : positive := 12; N : positive := 4);
  port (clk, clr : in std_logic; din : in signed(W - 1 downto 0); sel : in natural range 0 to N - 1;
        dout : out signed(W - 1 downto 0); flags : out std_logic_vector(N - 1 downto 0));
end entity;

architecture rtl of acc_bank is
  package sat is new work.sat_gpkg generic map (WIDTH => W, elem_t => std_logic, ZERO_V => '0');
  use sat.all;
  type acc_array is array (0 to N - 1) of word_t;
  signal acc : acc_array := (others => (others => '0'));
  signal hit : elem_array(0 to N - 1) := (others => ZERO_V);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if clr = '1' then
        acc <= (others => (others => '0'));
        hit <= (others => ZERO_V);
      else
        acc(sel) <= sat_add(acc(sel), din);
        hit(sel) <= '1' when sat_add(acc(sel), din) = MAX_V or sat_add(acc(sel), din) = MIN_V else '0';
      end if;
    end if;
  end process;
  dout <= acc(sel);
  flags_g : for i in 0 to N - 1 generate
    flags(i) <= hit(i);
  end generate;
end architecture;
