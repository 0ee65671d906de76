library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rom_pkg.all;

entity wave_gen is
  generic (AW : positive := 5; DW : positive := 8);
  port (clk : in std_logic; step : in unsigned(AW - 1 downto 0); wave : out unsigned(DW - 1 downto 0);
        cell : out std_logic_vector(7 downto 0); row, col : in natural range 0 to 3);
end entity;

architecture rtl of wave_gen is
  constant ROM : word_array(0 to 2 ** AW - 1)(DW - 1 downto 0) := tri_table(AW, DW);
  signal phase : unsigned(AW - 1 downto 0) := (others => '0');
  signal grid : grid_t(0 to 3, 0 to 3) := (others => (others => (others => '0')));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      phase <= phase + step;
      wave <= ROM(to_integer(phase));
      grid(row, col) <= std_logic_vector(ROM(to_integer(phase))(7 downto 0)) when DW >= 8 else (others => '1');
    end if;
  end process;
  cell <= grid(col, row);
end architecture;
