library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package enc_pkg is
  type opcode_t is (NOP, LOAD, STORE, ADD, SUB, JUMP, HALT);
  subtype alu_opcode_t is opcode_t range ADD to SUB;
  type opcode_vec_t is array (opcode_t) of std_logic_vector(2 downto 0);
  function encode(op : opcode_t) return std_logic_vector;
  function decode(v : std_logic_vector(2 downto 0)) return opcode_t;
  function next_op(op : opcode_t) return opcode_t;
  function describe(op : opcode_t) return string;
  function log2ceil(n : positive) return natural;
  constant OP_COUNT : natural := opcode_t'pos(opcode_t'high) + 1;
end package;

package body enc_pkg is
  function encode(op : opcode_t) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(opcode_t'pos(op), 3));
  end function;

  function decode(v : std_logic_vector(2 downto 0)) return opcode_t is
    variable n : natural := to_integer(unsigned(v));
  begin
    if n > opcode_t'pos(opcode_t'high) then
      return NOP;
    end if;
    return opcode_t'val(n);
  end function;

  function next_op(op : opcode_t) return opcode_t is
  begin
    if op = opcode_t'high then
      return opcode_t'low;
    end if;
    return opcode_t'succ(op);
  end function;

  function describe(op : opcode_t) return string is
  begin
    return opcode_t'image(op) & "#" & integer'image(opcode_t'pos(op));
  end function;

  function log2ceil(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;
end package body;
