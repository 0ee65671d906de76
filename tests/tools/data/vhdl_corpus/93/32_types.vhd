-- Enumerations with character literals, subtypes of ranges, attributes of types (VHDL-93).
package types_pkg is
  type hex_digit is ('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
  type opcode_t is (NOP, LOAD, STORE, ADD, SUB, JMP, HALT);
  subtype alu_op_t is opcode_t range ADD to SUB;
  subtype byte_t is integer range 0 to 255;
  subtype small_t is byte_t range 0 to 15;
  type weekday is (MON, TUE, WED, THU, FRI, SAT, SUN);
  subtype workday is weekday range MON to FRI;
  type word_arr is array (opcode_t) of natural;
  constant CYCLES : word_arr := (NOP => 1, LOAD | STORE => 3, ADD to SUB => 2, others => 4);
  function to_digit(n : small_t) return hex_digit;
  function is_alu(o : opcode_t) return boolean;
end;
package body types_pkg is
  function to_digit(n : small_t) return hex_digit is
  begin
    return hex_digit'val(n);
  end;
  function is_alu(o : opcode_t) return boolean is
  begin
    return o >= alu_op_t'low and o <= alu_op_t'high;
  end;
end;

use work.types_pkg.all;
entity tb_types is end;
architecture sim of tb_types is
  signal op : opcode_t := NOP;
begin
  process
    variable d : hex_digit;
    variable total : natural := 0;
    variable b : byte_t;
  begin
    d := to_digit(12);
    assert d = 'C';
    case d is
      when '0' to '9' => report "decimal";
      when 'A' | 'B' | 'C' => report "low letter";
      when others => null;
    end case;
    for o in opcode_t loop
      total := total + CYCLES(o);
    end loop;
    for w in workday loop
      assert w /= SAT;
    end loop;
    assert total = 1 + 3 + 3 + 2 + 2 + 4 + 4;
    assert opcode_t'succ(LOAD) = STORE and opcode_t'pred(HALT) = JMP;
    assert alu_op_t'base'high = HALT;
    assert workday'pos(FRI) = 4 and weekday'leftof(TUE) = MON;
    assert small_t'high = 15 and byte_t'image(7) = "7";
    assert opcode_t'image(op) = "nop";
    assert opcode_t'value("halt") = HALT;
    b := byte_t'succ(10);
    assert is_alu(ADD) and not is_alu(JMP);
    op <= opcode_t'val(opcode_t'pos(op) + 1);
    wait;
  end process;
end;
