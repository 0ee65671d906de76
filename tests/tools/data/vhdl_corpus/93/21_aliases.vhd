-- Aliases of slices, record fields, subprograms and types.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity instr_dec is
  port (instr : in std_logic_vector(31 downto 0);
        opcode : out std_logic_vector(6 downto 0);
        rd, rs1 : out natural range 0 to 31;
        imm : out signed(11 downto 0));
end;

architecture rtl of instr_dec is
  alias op : std_logic_vector(6 downto 0) is instr(6 downto 0);
  alias rd_f : std_logic_vector(4 downto 0) is instr(11 downto 7);
  alias rs1_f is instr(19 downto 15);
  alias imm_f : std_logic_vector(0 to 11) is instr(31 downto 20);
  alias slv is std_logic_vector;
  alias to_n is to_integer [unsigned return natural];
  alias lsb : std_logic is instr(0);
  type regs_t is record
    pc : unsigned(31 downto 0);
    sp : unsigned(31 downto 0);
  end record;
  signal regs : regs_t;
  alias pc_hi is regs.pc(31 downto 16);
  subtype word is slv(31 downto 0);
  signal tmp : word;
begin
  opcode <= op;
  rd <= to_n(unsigned(rd_f));
  rs1 <= to_integer(unsigned(rs1_f));
  imm <= signed(imm_f);
  tmp <= instr when lsb = '1' else (others => '0');
  process (instr)
    alias b0 : std_logic_vector(7 downto 0) is tmp(7 downto 0);
  begin
    regs.pc <= unsigned(instr);
    regs.sp <= (others => b0(0));
  end process;
  assert pc_hi'length = 16;
end;
