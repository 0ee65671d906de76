library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity cfg_regs is
  generic (
    NAME     : string := "regs";
    ENABLE   : boolean := true;
    RESET    : std_logic_vector(15 downto 0) := x"BEEF";
    COUNT    : natural range 1 to 16 := 4;
    POLARITY : std_logic := '1';
    SCALE    : real := 1.5;
    PERIOD   : time := 10 ns;
    KIND     : character := 'a'
  );
  port (clk : in std_logic; wr : in std_logic; d : in std_logic_vector(15 downto 0);
        q : out std_logic_vector(15 downto 0); id : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of cfg_regs is
  type regs_t is array (0 to COUNT - 1) of std_logic_vector(15 downto 0);
  signal regs : regs_t := (others => RESET);
  constant LEN : natural := NAME'length;
begin
  g_en : if ENABLE generate
    process (clk)
    begin
      if rising_edge(clk) then
        if wr = POLARITY then
          regs <= d & regs(0 to COUNT - 2) when COUNT > 1 else (0 => d);
        end if;
      end if;
    end process;
  end generate;
  q <= regs(COUNT - 1);
  id <= std_logic_vector(to_unsigned(LEN + character'pos(KIND), 8));
end architecture;
