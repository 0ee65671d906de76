library ieee;
use ieee.std_logic_1164.all;

library work;
use work.cpu_pkg.all;

entity cpu_top is
    generic (
        BOOT_ADDR : std_ulogic_vector(31 downto 0) := x"FFFF0000";
        EXT_M     : boolean := true
    );
    port (
        clk_i   : in  std_ulogic;
        rstn_i  : in  std_ulogic;
        instr_i : in  std_ulogic_vector(31 downto 0);
        wb_en_o : out std_ulogic;
        alu_o   : out std_ulogic_vector(2 downto 0);
        lsu_o   : out std_ulogic_vector(1 downto 0);
        pc_o    : out std_ulogic_vector(31 downto 0)
    );
end entity;

architecture cpu_top_rtl of cpu_top is
    signal ctrl : ctrl_bus_t;
begin
    cpu_control_inst : entity work.cpu_control
        generic map (
            CPU_EXTENSION_RISCV_M => EXT_M,
            CPU_BOOT_ADDR         => BOOT_ADDR
        )
        port map (
            clk_i     => clk_i,
            rstn_i    => rstn_i,
            instr_i   => instr_i,
            valid_i   => '1',
            ctrl_o    => ctrl,
            imm_o     => open,
            pc_o      => pc_o,
            illegal_o => open
        );
    wb_en_o <= ctrl.rf_wb_en;
    alu_o   <= ctrl.alu_op;
    lsu_o   <= ctrl.lsu_req & ctrl.lsu_rw;
end architecture;
