library ieee;
use ieee.std_logic_1164.all;

package isa_pkg is
  subtype opcode_t is std_logic_vector(5 downto 0);
  constant OP_RTYPE : opcode_t := "000000";
  constant OP_ADDI  : opcode_t := "001000";
  constant OP_LW    : opcode_t := "100011";
  constant OP_SW    : opcode_t := "101011";
  constant OP_BEQ   : opcode_t := "000100";
  type ctrl_t is record
    reg_write, mem_read, mem_write, branch, alu_src : std_logic;
    alu_op : std_logic_vector(1 downto 0);
  end record;
  constant CTRL_NOP : ctrl_t := (alu_op => "00", others => '0');
  function decode(op : opcode_t) return ctrl_t;
  procedure split(signal instr : in std_logic_vector(31 downto 0); variable rs, rt : out integer range 0 to 31);
end package;

package body isa_pkg is
  function decode(op : opcode_t) return ctrl_t is
    variable c : ctrl_t := CTRL_NOP;
  begin
    case op is
      when OP_RTYPE => c.reg_write := '1'; c.alu_op := "10";
      when OP_ADDI  => c.reg_write := '1'; c.alu_src := '1';
      when OP_LW    => c.reg_write := '1'; c.mem_read := '1'; c.alu_src := '1';
      when OP_SW    => c.mem_write := '1'; c.alu_src := '1';
      when OP_BEQ   => c.branch := '1'; c.alu_op := "01";
      when others   => null;
    end case;
    return c;
  end function;

  procedure split(signal instr : in std_logic_vector(31 downto 0); variable rs, rt : out integer range 0 to 31) is
    variable n : integer range 0 to 31;
  begin
    n := 0;
    for i in 25 downto 21 loop
      n := n * 2;
      if instr(i) = '1' then n := n + 1; end if;
    end loop;
    rs := n;
    n := 0;
    for i in 20 downto 16 loop
      n := n * 2;
      if instr(i) = '1' then n := n + 1; end if;
    end loop;
    rt := n;
  end procedure;
end package body;
