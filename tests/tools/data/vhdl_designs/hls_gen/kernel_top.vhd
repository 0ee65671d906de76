library IEEE;
use IEEE.std_logic_1164.all;
use IEEE.numeric_std.all;

entity kernel_top is
    port (
        ap_clk    : in  std_logic;
        ap_rst_n  : in  std_logic;
        ap_start  : in  std_logic;
        ap_done   : out std_logic;
        x_V       : in  std_logic_vector(15 downto 0);
        k_V       : in  std_logic_vector(11 downto 0);
        y_V       : out std_logic_vector(27 downto 0);
        y_sat_V   : out std_logic_vector(15 downto 0)
    );
end entity;

architecture behav of kernel_top is
    constant ap_ST_fsm_state1 : std_logic_vector(2 downto 0) := "001";
    constant ap_ST_fsm_state2 : std_logic_vector(2 downto 0) := "010";
    constant ap_ST_fsm_state3 : std_logic_vector(2 downto 0) := "100";
    signal ap_CS_fsm : std_logic_vector(2 downto 0) := "001";
    signal ap_NS_fsm : std_logic_vector(2 downto 0);
    signal ap_rst    : std_logic;
    signal ap_ce     : std_logic;
    signal acc_V     : std_logic_vector(27 downto 0) := (others => '0');
    signal res_V     : std_logic_vector(27 downto 0);
begin
    ap_rst <= not ap_rst_n;
    ap_ce  <= ap_CS_fsm(1) or ap_CS_fsm(2);

    mul_add_U1 : entity work.mul_add_hls
        generic map (ID => 1, din0_WIDTH => 16, din1_WIDTH => 12, dout_WIDTH => 28)
        port map (ap_clk => ap_clk, ap_rst => ap_rst, ap_ce => ap_ce,
                  din0 => x_V, din1 => k_V, din2 => acc_V,
                  dout => res_V, dout_sat => y_sat_V);

    ap_CS_fsm_assign_proc : process (ap_clk)
    begin
        if (ap_clk'event and ap_clk = '1') then
            if (ap_rst = '1') then
                ap_CS_fsm <= ap_ST_fsm_state1;
            else
                ap_CS_fsm <= ap_NS_fsm;
            end if;
        end if;
    end process;

    acc_proc : process (ap_clk)
    begin
        if rising_edge(ap_clk) and ap_CS_fsm(2) = '1' then
            acc_V <= res_V;
        end if;
    end process;

    ap_NS_fsm_assign_proc : process (ap_start, ap_CS_fsm)
    begin
        case ap_CS_fsm is
            when ap_ST_fsm_state1 =>
                if ((ap_start = '1') and (ap_CS_fsm(0) = '1')) then
                    ap_NS_fsm <= ap_ST_fsm_state2;
                else
                    ap_NS_fsm <= ap_ST_fsm_state1;
                end if;
            when ap_ST_fsm_state2 =>
                ap_NS_fsm <= ap_ST_fsm_state3;
            when ap_ST_fsm_state3 =>
                ap_NS_fsm <= ap_ST_fsm_state1;
            when others =>
                ap_NS_fsm <= "XXX";
        end case;
    end process;

    ap_done <= ap_CS_fsm(2);
    y_V     <= res_V;
end architecture;
