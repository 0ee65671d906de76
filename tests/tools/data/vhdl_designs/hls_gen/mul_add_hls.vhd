-- Generated-code style: flat signals, deep slices, numeric_std conversions.
library IEEE;
use IEEE.std_logic_1164.all;
use IEEE.numeric_std.all;

entity mul_add_hls is
    generic (
        ID         : integer := 1;
        din0_WIDTH : integer := 16;
        din1_WIDTH : integer := 12;
        dout_WIDTH : integer := 28
    );
    port (
        ap_clk    : in  std_logic;
        ap_rst    : in  std_logic;
        ap_ce     : in  std_logic;
        din0      : in  std_logic_vector(din0_WIDTH - 1 downto 0);
        din1      : in  std_logic_vector(din1_WIDTH - 1 downto 0);
        din2      : in  std_logic_vector(dout_WIDTH - 1 downto 0);
        dout      : out std_logic_vector(dout_WIDTH - 1 downto 0);
        dout_sat  : out std_logic_vector(15 downto 0)
    );
end entity;

architecture behav of mul_add_hls is
    constant ap_const_lv32_0  : std_logic_vector(31 downto 0) := "00000000000000000000000000000000";
    constant ap_const_lv32_F  : std_logic_vector(31 downto 0) := "00000000000000000000000000001111";
    constant ap_const_lv32_1B : std_logic_vector(31 downto 0) := "00000000000000000000000000011011";
    constant ap_const_logic_1 : std_logic := '1';
    constant ap_const_logic_0 : std_logic := '0';
    signal a_s      : signed(din0_WIDTH - 1 downto 0);
    signal b_s      : signed(din1_WIDTH - 1 downto 0);
    signal m_reg    : signed(din0_WIDTH + din1_WIDTH - 1 downto 0);
    signal c_reg    : signed(dout_WIDTH - 1 downto 0);
    signal p_reg    : signed(dout_WIDTH - 1 downto 0);
    signal tmp_1_fu_52_p3 : std_logic;
    signal tmp_2_fu_60_p4 : std_logic_vector(11 downto 0);
    signal shr_ln_fu_70_p2 : std_logic_vector(dout_WIDTH - 1 downto 0);
    signal zext_ln_fu_80_p1 : std_logic_vector(dout_WIDTH downto 0);
    signal add_ln_fu_86_p2 : unsigned(dout_WIDTH downto 0);
begin
    a_s <= signed(din0);
    b_s <= signed(din1);

    p_pipe : process (ap_clk)
    begin
        if (ap_clk'event and ap_clk = '1') then
            if (ap_ce = '1') then
                m_reg <= a_s * b_s;
                c_reg <= signed(resize(signed(din2), dout_WIDTH));
                p_reg <= resize(m_reg, dout_WIDTH) + c_reg;
            end if;
        end if;
    end process;

    dout <= std_logic_vector(p_reg);

    tmp_1_fu_52_p3 <= p_reg(to_integer(unsigned(ap_const_lv32_1B(4 downto 0))));
    tmp_2_fu_60_p4 <= std_logic_vector(p_reg(dout_WIDTH - 2 downto dout_WIDTH - 13));
    shr_ln_fu_70_p2 <= std_logic_vector(SHIFT_RIGHT(unsigned(std_logic_vector(p_reg)), to_integer(unsigned(ap_const_lv32_F(4 downto 0)))));
    zext_ln_fu_80_p1 <= std_logic_vector(unsigned'("0" & unsigned(shr_ln_fu_70_p2)));
    add_ln_fu_86_p2 <= unsigned(zext_ln_fu_80_p1) + unsigned(std_logic_vector(resize(unsigned(tmp_2_fu_60_p4), dout_WIDTH + 1)));

    dout_sat <= x"7FFF" when (tmp_1_fu_52_p3 = ap_const_logic_0 and tmp_2_fu_60_p4(11 downto 11) = "1") else
                x"8000" when (tmp_1_fu_52_p3 = ap_const_logic_1 and tmp_2_fu_60_p4(11) = '0') else
                std_logic_vector(add_ln_fu_86_p2(15 downto 0));
end architecture;
