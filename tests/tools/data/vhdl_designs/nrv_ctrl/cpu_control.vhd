library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

library work;
use work.cpu_pkg.all;

entity cpu_control is
    generic (
        CPU_EXTENSION_RISCV_M : boolean := false;
        CPU_BOOT_ADDR         : std_ulogic_vector(31 downto 0) := x"00000000"
    );
    port (
        clk_i      : in  std_ulogic;
        rstn_i     : in  std_ulogic;
        instr_i    : in  std_ulogic_vector(XLEN - 1 downto 0);
        valid_i    : in  std_ulogic;
        ctrl_o     : out ctrl_bus_t;
        imm_o      : out std_ulogic_vector(XLEN - 1 downto 0);
        pc_o       : out std_ulogic_vector(XLEN - 1 downto 0);
        illegal_o  : out std_ulogic
    );
end entity;

architecture cpu_control_rtl of cpu_control is
    signal ctrl, ctrl_nxt : ctrl_bus_t;
    signal decode_aux     : decode_aux_t;
    signal pc             : std_ulogic_vector(XLEN - 1 downto 0);
    signal illegal        : std_ulogic;
    alias funct7 : std_ulogic_vector(6 downto 0) is instr_i(instr_funct7_msb_c downto instr_funct7_lsb_c);
begin
    decode_aux.opcode   <= instr_i(instr_opcode_msb_c downto instr_opcode_lsb_c);
    decode_aux.is_a_imm <= bool_to_ulogic_f(instr_i(instr_opcode_msb_c downto instr_opcode_lsb_c) = opcode_alui_c);
    decode_aux.rs1_zero <= not or_reduce_f(instr_i(instr_rs1_msb_c downto instr_rs1_lsb_c));
    decode_aux.rd_zero  <= not or_reduce_f(instr_i(instr_rd_msb_c downto instr_rd_lsb_c));

    imm_gen : process (instr_i, decode_aux)
    begin
        imm_o <= (others => instr_i(31));
        case decode_aux.opcode is
            when opcode_store_c =>
                imm_o(11 downto 5) <= instr_i(31 downto 25);
                imm_o(4 downto 0)  <= instr_i(11 downto 7);
            when opcode_branch_c =>
                imm_o(11)          <= instr_i(7);
                imm_o(10 downto 5) <= instr_i(30 downto 25);
                imm_o(4 downto 1)  <= instr_i(11 downto 8);
                imm_o(0)           <= '0';
            when opcode_lui_c =>
                imm_o(31 downto 12) <= instr_i(31 downto 12);
                imm_o(11 downto 0)  <= (others => '0');
            when others =>
                imm_o(10 downto 0) <= instr_i(30 downto 20);
        end case;
    end process;

    decode : process (instr_i, decode_aux, valid_i, funct7)
    begin
        ctrl_nxt <= ctrl_bus_zero_c;
        illegal  <= '0';
        ctrl_nxt.rf_rs1     <= instr_i(instr_rs1_msb_c downto instr_rs1_lsb_c);
        ctrl_nxt.rf_rs2     <= instr_i(instr_rs2_msb_c downto instr_rs2_lsb_c);
        ctrl_nxt.rf_rd      <= instr_i(instr_rd_msb_c downto instr_rd_lsb_c);
        ctrl_nxt.ir_funct3  <= instr_i(instr_funct3_msb_c downto instr_funct3_lsb_c);
        ctrl_nxt.ir_funct12 <= instr_i(instr_funct7_msb_c downto instr_rs2_lsb_c);
        ctrl_nxt.ir_opcode  <= decode_aux.opcode;
        if valid_i = '1' then
            case decode_aux.opcode is
                when opcode_alu_c | opcode_alui_c =>
                    ctrl_nxt.alu_opb_mux <= decode_aux.is_a_imm;
                    ctrl_nxt.rf_wb_en    <= not decode_aux.rd_zero;
                    case instr_i(instr_funct3_msb_c downto instr_funct3_lsb_c) is
                        when funct3_add_c =>
                            if decode_aux.opcode(5) = '1' and funct7(5) = '1' then
                                ctrl_nxt.alu_op <= alu_op_sub_c;
                            else
                                ctrl_nxt.alu_op <= alu_op_add_c;
                            end if;
                        when funct3_xor_c => ctrl_nxt.alu_op <= alu_op_xor_c;
                        when funct3_or_c  => ctrl_nxt.alu_op <= alu_op_or_c;
                        when funct3_and_c => ctrl_nxt.alu_op <= alu_op_and_c;
                        when funct3_slt_c => ctrl_nxt.alu_op <= alu_op_slt_c;
                        when funct3_sll_c | funct3_sr_c =>
                            ctrl_nxt.alu_cp_trig(0) <= '1';
                        when others =>
                            ctrl_nxt.alu_op <= alu_op_slt_c;
                            ctrl_nxt.alu_unsigned <= '1';
                    end case;
                    if CPU_EXTENSION_RISCV_M and decode_aux.opcode = opcode_alu_c and funct7 = "0000001" then
                        ctrl_nxt.alu_cp_trig(1) <= '1';
                    end if;
                when opcode_load_c | opcode_store_c =>
                    ctrl_nxt.lsu_req     <= '1';
                    ctrl_nxt.lsu_rw      <= decode_aux.opcode(5);
                    ctrl_nxt.alu_opb_mux <= '1';
                    ctrl_nxt.rf_wb_en    <= not decode_aux.opcode(5);
                when opcode_lui_c =>
                    ctrl_nxt.alu_op   <= alu_op_movb_c;
                    ctrl_nxt.rf_wb_en <= '1';
                when opcode_branch_c =>
                    ctrl_nxt.alu_opa_mux <= '1';
                when opcode_system_c =>
                    ctrl_nxt.cpu_sleep <= bool_to_ulogic_f(instr_i(instr_funct7_msb_c downto instr_rs2_lsb_c) = x"105");
                when others =>
                    illegal <= '1';
            end case;
        end if;
    end process;

    regs : process (rstn_i, clk_i)
    begin
        if rstn_i = '0' then
            ctrl <= ctrl_bus_zero_c;
            pc   <= CPU_BOOT_ADDR(XLEN - 1 downto 2) & "00";
        elsif rising_edge(clk_i) then
            ctrl <= ctrl_nxt;
            if valid_i = '1' then
                pc <= std_ulogic_vector(unsigned(pc) + 4);
            end if;
        end if;
    end process;

    ctrl_o    <= ctrl;
    pc_o      <= pc;
    illegal_o <= illegal;
end architecture;
