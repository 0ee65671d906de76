library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cpu_pkg is
    constant XLEN : natural := 32;

    -- instruction word fields
    constant instr_opcode_lsb_c  : natural := 0;
    constant instr_opcode_msb_c  : natural := 6;
    constant instr_rd_lsb_c      : natural := 7;
    constant instr_rd_msb_c      : natural := 11;
    constant instr_funct3_lsb_c  : natural := 12;
    constant instr_funct3_msb_c  : natural := 14;
    constant instr_rs1_lsb_c     : natural := 15;
    constant instr_rs1_msb_c     : natural := 19;
    constant instr_rs2_lsb_c     : natural := 20;
    constant instr_rs2_msb_c     : natural := 24;
    constant instr_funct7_lsb_c  : natural := 25;
    constant instr_funct7_msb_c  : natural := 31;

    constant opcode_alu_c    : std_ulogic_vector(6 downto 0) := "0110011";
    constant opcode_alui_c   : std_ulogic_vector(6 downto 0) := "0010011";
    constant opcode_load_c   : std_ulogic_vector(6 downto 0) := "0000011";
    constant opcode_store_c  : std_ulogic_vector(6 downto 0) := "0100011";
    constant opcode_branch_c : std_ulogic_vector(6 downto 0) := "1100011";
    constant opcode_lui_c    : std_ulogic_vector(6 downto 0) := "0110111";
    constant opcode_system_c : std_ulogic_vector(6 downto 0) := "1110011";

    constant funct3_add_c : std_ulogic_vector(2 downto 0) := "000";
    constant funct3_sll_c : std_ulogic_vector(2 downto 0) := "001";
    constant funct3_slt_c : std_ulogic_vector(2 downto 0) := "010";
    constant funct3_xor_c : std_ulogic_vector(2 downto 0) := "100";
    constant funct3_sr_c  : std_ulogic_vector(2 downto 0) := "101";
    constant funct3_or_c  : std_ulogic_vector(2 downto 0) := "110";
    constant funct3_and_c : std_ulogic_vector(2 downto 0) := "111";

    constant alu_op_add_c  : std_ulogic_vector(2 downto 0) := "000";
    constant alu_op_sub_c  : std_ulogic_vector(2 downto 0) := "001";
    constant alu_op_xor_c  : std_ulogic_vector(2 downto 0) := "010";
    constant alu_op_or_c   : std_ulogic_vector(2 downto 0) := "011";
    constant alu_op_and_c  : std_ulogic_vector(2 downto 0) := "100";
    constant alu_op_slt_c  : std_ulogic_vector(2 downto 0) := "101";
    constant alu_op_movb_c : std_ulogic_vector(2 downto 0) := "110";

    type ctrl_bus_t is record
        rf_wb_en     : std_ulogic;
        rf_rs1       : std_ulogic_vector(4 downto 0);
        rf_rs2       : std_ulogic_vector(4 downto 0);
        rf_rd        : std_ulogic_vector(4 downto 0);
        rf_zero_we   : std_ulogic;
        alu_op       : std_ulogic_vector(2 downto 0);
        alu_opa_mux  : std_ulogic;
        alu_opb_mux  : std_ulogic;
        alu_unsigned : std_ulogic;
        alu_cp_trig  : std_ulogic_vector(4 downto 0);
        lsu_req      : std_ulogic;
        lsu_rw       : std_ulogic;
        lsu_mo_we    : std_ulogic;
        lsu_fence    : std_ulogic;
        ir_funct3    : std_ulogic_vector(2 downto 0);
        ir_funct12   : std_ulogic_vector(11 downto 0);
        ir_opcode    : std_ulogic_vector(6 downto 0);
        cpu_priv     : std_ulogic;
        cpu_sleep    : std_ulogic;
        cpu_trace    : std_ulogic;
        cpu_debug    : std_ulogic;
    end record;

    constant ctrl_bus_zero_c : ctrl_bus_t := (
        rf_wb_en     => '0',
        rf_rs1       => (others => '0'),
        rf_rs2       => (others => '0'),
        rf_rd        => (others => '0'),
        rf_zero_we   => '0',
        alu_op       => alu_op_add_c,
        alu_opa_mux  => '0',
        alu_opb_mux  => '0',
        alu_unsigned => '0',
        alu_cp_trig  => (others => '0'),
        lsu_req      => '0',
        lsu_rw       => '0',
        lsu_mo_we    => '0',
        lsu_fence    => '0',
        ir_funct3    => (others => '0'),
        ir_funct12   => (others => '0'),
        ir_opcode    => (others => '0'),
        cpu_priv     => '0',
        cpu_sleep    => '0',
        cpu_trace    => '0',
        cpu_debug    => '0'
    );

    type decode_aux_t is record
        opcode   : std_ulogic_vector(6 downto 0);
        is_a_imm : std_ulogic;
        rs1_zero : std_ulogic;
        rd_zero  : std_ulogic;
    end record;

    function bool_to_ulogic_f(cond : boolean) return std_ulogic;
    function or_reduce_f(a : std_ulogic_vector) return std_ulogic;
end package;

package body cpu_pkg is
    function bool_to_ulogic_f(cond : boolean) return std_ulogic is
    begin
        if cond then return '1'; else return '0'; end if;
    end function;

    function or_reduce_f(a : std_ulogic_vector) return std_ulogic is
        variable tmp_v : std_ulogic := '0';
    begin
        for i in a'range loop
            tmp_v := tmp_v or a(i);
        end loop;
        return tmp_v;
    end function;
end package body;
