library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

library work;
use work.olo_math_pkg.all;

entity olo_fifo_sync is
    generic (
        Width_g       : positive;
        Depth_g       : positive := DefaultDepth_c;
        AlmFullLevel_g : natural := 0;
        RamStyle_g    : string := "auto"
    );
    port (
        Clk         : in  std_logic;
        Rst         : in  std_logic;
        In_Data     : in  std_logic_vector(Width_g - 1 downto 0);
        In_Valid    : in  std_logic := '1';
        In_Ready    : out std_logic;
        In_Level    : out std_logic_vector(log2ceil(Depth_g + 1) - 1 downto 0);
        Out_Data    : out std_logic_vector(Width_g - 1 downto 0);
        Out_Valid   : out std_logic;
        Out_Ready   : in  std_logic := '1';
        Full        : out std_logic;
        AlmFull     : out std_logic
    );
end entity;

architecture rtl of olo_fifo_sync is
    constant AddrBits_c : natural := max(log2ceil(Depth_g), 1);
    constant Style_c    : string := choose(Depth_g > 64, "block", RamStyle_g);
    type Mem_t is array (0 to 2 ** AddrBits_c - 1) of std_logic_vector(Width_g - 1 downto 0);
    signal Mem     : Mem_t;
    signal WrAddr  : unsigned(AddrBits_c - 1 downto 0) := (others => '0');
    signal RdAddr  : unsigned(AddrBits_c - 1 downto 0) := (others => '0');
    signal Level   : unsigned(In_Level'range) := (others => '0');
    attribute ram_style : string;
    attribute ram_style of Mem : signal is Style_c;
begin
    assert isPower2(Depth_g) or Depth_g > 2
        report "olo_fifo_sync: Depth_g " & integer'image(Depth_g) & " is too small"
        severity failure;

    In_Ready <= '1' when Level < Depth_g else '0';
    Full     <= '0' when Level < Depth_g else '1';
    AlmFull  <= '1' when Level >= choose(AlmFullLevel_g = 0, Depth_g - 1, AlmFullLevel_g) else '0';
    In_Level <= std_logic_vector(Level);
    Out_Valid <= '0' when Level = 0 else '1';
    Out_Data <= Mem(to_integer(RdAddr));

    p_seq : process (Clk)
        variable Wr, Rd : boolean;
    begin
        if rising_edge(Clk) then
            Wr := In_Valid = '1' and Level < Depth_g;
            Rd := Out_Ready = '1' and Level /= 0;
            if Wr then
                Mem(to_integer(WrAddr)) <= In_Data;
                WrAddr <= WrAddr + 1;
            end if;
            if Rd then
                RdAddr <= RdAddr + 1;
            end if;
            if Wr and not Rd then
                Level <= Level + 1;
            elsif Rd and not Wr then
                Level <= Level - 1;
            end if;
            if Rst = '1' then
                WrAddr <= (others => '0');
                RdAddr <= (others => '0');
                Level  <= (others => '0');
            end if;
        end if;
    end process;
end architecture;
