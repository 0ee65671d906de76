library ieee;
use ieee.std_logic_1164.all;

entity sys is
  generic (TAG : string := "sys"; ON_OFF : boolean := true; INIT : std_logic_vector(15 downto 0) := x"0000";
           DEPTH : positive := 2);
  port (clk, wr : in std_logic; d : in std_logic_vector(15 downto 0); q : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of sys is
  signal id : std_logic_vector(7 downto 0);
begin
  u : entity work.cfg_regs
    generic map (NAME => TAG & "_regs", ENABLE => ON_OFF, RESET => INIT, COUNT => DEPTH, SCALE => 2.0 * 1.25,
                 PERIOD => 5 ns * DEPTH, KIND => TAG(TAG'left))
    port map (clk => clk, wr => wr, d => d, q => q, id => id);
end architecture;
