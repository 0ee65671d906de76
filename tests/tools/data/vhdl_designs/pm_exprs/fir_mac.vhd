library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fir_mac is
  generic (TAPS : positive := 8; DW : positive := 8);
  port (clk, start : in std_logic; sample : in signed(DW - 1 downto 0); y : out signed(DW + 11 downto 0);
        tap : out unsigned(2 downto 0));
end entity;

architecture rtl of fir_mac is
  signal idx   : unsigned(2 downto 0) := (others => '0');
  signal coef  : std_logic_vector(DW - 1 downto 0);
  signal acc   : std_logic_vector(DW + 11 downto 0);
  type delay_t is array (0 to TAPS - 1) of signed(DW - 1 downto 0);
  signal delay : delay_t := (others => (others => '0'));
  signal cur   : signed(DW - 1 downto 0);
begin
  u_rom : entity work.coef_rom
    generic map (W => DW)
    port map (addr => std_logic_vector(idx), coef => coef);

  u_mac : entity work.mac
    generic map (A_W => DW, ACC_W => DW + 12)
    port map (clk => clk, clr => start and not idx(0),
              a => std_logic_vector(cur),
              b => coef,
              signed(acc) => y);

  process (clk)
  begin
    if rising_edge(clk) then
      if start = '1' then
        delay <= sample & delay(0 to TAPS - 2);
        idx <= (others => '0');
      else
        idx <= idx + 1;
      end if;
    end if;
  end process;
  cur <= delay(to_integer(idx));
  tap <= idx;
end architecture;
