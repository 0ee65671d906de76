library ieee;
use ieee.std_logic_1164.all;

library work;
use work.poc_utils.all;

entity bus_top is
    port (
        Clock : in  std_logic;
        A     : in  std_logic_vector(15 downto 0);
        B     : in  std_logic_vector(9 downto 0);
        Sel   : in  std_logic_vector(1 downto 0);
        OutA  : out std_logic_vector(7 downto 0);
        OutB  : out std_logic_vector(5 downto 0)
    );
end entity;

architecture rtl of bus_top is
    constant B_WIDTHS : T_NATVEC(0 to 2) := (0 => 2, 1 => 6, 2 => 2);
begin
    muxA : entity work.bus_mux
        generic map (PORTS => 2, WIDTHS => (8, 8), REGISTERED => (true, true))
        port map (Clock => Clock, In_Data => A, Sel => Sel(0 downto 0), Out_Data => OutA, Out_Reg => open);
    muxB : entity work.bus_mux
        generic map (PORTS => 3, WIDTHS => B_WIDTHS, REGISTERED => (true, false, true))
        port map (Clock => Clock, In_Data => B, Sel => Sel, Out_Data => OutB, Out_Reg => open);
end architecture;
