library ieee;
use ieee.std_logic_1164.all;

library work;
use work.olo_math_pkg.all;

entity olo_fifo_pair is
    generic (
        DataW_g  : positive := 12;
        Depth_g  : positive := 24;
        Wide_g   : boolean  := false
    );
    port (
        Clk      : in  std_logic;
        Rst      : in  std_logic;
        A_Data   : in  std_logic_vector(DataW_g - 1 downto 0);
        A_Valid  : in  std_logic;
        B_Data   : out std_logic_vector(choose(Wide_g, 2 * DataW_g, DataW_g) - 1 downto 0);
        B_Valid  : out std_logic;
        Level    : out std_logic_vector(log2ceil(Depth_g + 1) - 1 downto 0)
    );
end entity;

architecture struct of olo_fifo_pair is
    constant OutW_c : positive := choose(Wide_g, 2 * DataW_g, DataW_g);
    signal Mid       : std_logic_vector(DataW_g - 1 downto 0);
    signal MidValid  : std_logic;
    signal Wide      : std_logic_vector(OutW_c - 1 downto 0);
begin
    i_first : entity work.olo_fifo_sync
        generic map (Width_g => DataW_g, Depth_g => Depth_g)
        port map (
            Clk => Clk, Rst => Rst,
            In_Data => A_Data, In_Valid => A_Valid, In_Ready => open, In_Level => Level,
            Out_Data => Mid, Out_Valid => MidValid,
            Full => open, AlmFull => open);

    Wide <= choose(Wide_g, ZeroVec_c(OutW_c - DataW_g - 1 downto 0), "") & Mid when Wide_g else Mid;

    i_second : entity work.olo_fifo_sync
        generic map (Width_g => OutW_c, Depth_g => max(4, Depth_g / 4), AlmFullLevel_g => 2,
                     RamStyle_g => choose(Wide_g, "distributed", "registers"))
        port map (
            Clk => Clk, Rst => Rst,
            In_Data => Wide, In_Valid => MidValid, In_Ready => open, In_Level => open,
            Out_Data => B_Data, Out_Valid => B_Valid,
            Full => open, AlmFull => open);
end architecture;
