library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

library work;
use work.poc_utils.all;

entity bus_mux is
    generic (
        PORTS      : positive := 3;
        WIDTHS     : T_NATVEC := (8, 4, 12);
        REGISTERED : T_BOOLVEC := (false, true, false)
    );
    port (
        Clock   : in  std_logic;
        In_Data : in  std_logic_vector(isum(WIDTHS) - 1 downto 0);
        Sel     : in  std_logic_vector(log2ceilnz(PORTS) - 1 downto 0);
        Out_Data : out std_logic_vector(imax(WIDTHS) - 1 downto 0);
        Out_Reg  : out std_logic_vector(PORTS - 1 downto 0)
    );
end entity;

architecture rtl of bus_mux is
    constant MAXW : natural := imax(WIDTHS);
    type T_WORDS is array (0 to PORTS - 1) of std_logic_vector(MAXW - 1 downto 0);
    signal words : T_WORDS;
begin
    assert WIDTHS'length = PORTS and REGISTERED'length = PORTS
        report "bus_mux: " & integer'image(WIDTHS'length) & " widths for " & integer'image(PORTS) & " ports"
        severity failure;

    genPorts : for i in 0 to PORTS - 1 generate
        constant LOW  : natural := slice_low(WIDTHS, i);
        constant HIGH : natural := LOW + WIDTHS(i) - 1;
        signal word   : std_logic_vector(WIDTHS(i) - 1 downto 0);
    begin
        genReg : if REGISTERED(i) generate
            process (Clock)
            begin
                if rising_edge(Clock) then
                    word <= In_Data(HIGH downto LOW);
                end if;
            end process;
        end generate;
        genComb : if not REGISTERED(i) generate
            word <= In_Data(HIGH downto LOW);
        end generate;
        words(i) <= std_logic_vector(resize(unsigned(word), MAXW));
        Out_Reg(i) <= to_sl(REGISTERED(i));
    end generate;

    Out_Data <= words(to_integer(unsigned(Sel))) when to_integer(unsigned(Sel)) < PORTS else (others => '0');
end architecture;
