library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.enc_pkg.all;

entity decoder is
  generic (DEPTH : positive := 12);
  port (
    code    : in  std_logic_vector(2 downto 0);
    op      : out opcode_t;
    is_alu  : out boolean;
    nxt     : out std_logic_vector(2 downto 0);
    addr    : in  unsigned(log2ceil(DEPTH) - 1 downto 0);
    mirror  : out unsigned(log2ceil(DEPTH) - 1 downto 0);
    lowbit  : out std_logic
  );
end entity;

architecture rtl of decoder is
  signal op_i : opcode_t;
begin
  op_i <= decode(code);
  op <= op_i;
  is_alu <= op_i >= alu_opcode_t'low and op_i <= alu_opcode_t'high;
  nxt <= encode(next_op(op_i));
  process (addr)
    variable r : unsigned(addr'range);
  begin
    for i in addr'reverse_range loop
      r(addr'high - i + addr'low) := addr(i);
    end loop;
    mirror <= r;
  end process;
  lowbit <= addr(addr'low) when addr'length > 0 else '0';
  assert OP_COUNT = 7 report describe(HALT) severity note;
end architecture;
