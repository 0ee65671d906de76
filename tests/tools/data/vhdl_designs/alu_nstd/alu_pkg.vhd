library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package alu_pkg is
  type alu_op_t is (op_add, op_sub, op_and, op_or, op_xor, op_sll, op_srl, op_sra, op_slt, op_sltu);
  function sat_add(a, b : signed; width : natural) return signed;
  function to_op(code : std_logic_vector(3 downto 0)) return alu_op_t;
  constant ZERO32 : std_logic_vector(31 downto 0) := (others => '0');
end package;

package body alu_pkg is
  function sat_add(a, b : signed; width : natural) return signed is
    variable sum : signed(width downto 0);
    variable maxv, minv : signed(width - 1 downto 0);
  begin
    maxv := (others => '1');
    maxv(width - 1) := '0';
    minv := not maxv;
    sum := resize(a, width + 1) + resize(b, width + 1);
    if sum(width) /= sum(width - 1) then
      if sum(width) = '1' then
        return minv;
      else
        return maxv;
      end if;
    end if;
    return sum(width - 1 downto 0);
  end function;

  function to_op(code : std_logic_vector(3 downto 0)) return alu_op_t is
    variable n : natural;
  begin
    n := to_integer(unsigned(code));
    if n > alu_op_t'pos(alu_op_t'high) then
      return op_add;
    end if;
    return alu_op_t'val(n);
  end function;
end package body;
