library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_pkg.all;

entity alu is
  generic (WIDTH : positive := 32; SATURATE : boolean := false);
  port (
    op   : in  std_logic_vector(3 downto 0);
    a, b : in  std_logic_vector(WIDTH - 1 downto 0);
    y    : out std_logic_vector(WIDTH - 1 downto 0);
    zero : out std_logic
  );
end entity;

architecture rtl of alu is
  signal res : std_logic_vector(WIDTH - 1 downto 0);
begin
  process (op, a, b)
    variable sh : natural range 0 to WIDTH - 1;
  begin
    sh := to_integer(unsigned(b(4 downto 0))) mod WIDTH;
    case to_op(op) is
      when op_add =>
        if SATURATE then
          res <= std_logic_vector(sat_add(signed(a), signed(b), WIDTH));
        else
          res <= std_logic_vector(unsigned(a) + unsigned(b));
        end if;
      when op_sub => res <= std_logic_vector(signed(a) - signed(b));
      when op_and => res <= a and b;
      when op_or  => res <= a or b;
      when op_xor => res <= a xor b;
      when op_sll => res <= std_logic_vector(shift_left(unsigned(a), sh));
      when op_srl => res <= std_logic_vector(shift_right(unsigned(a), sh));
      when op_sra => res <= std_logic_vector(shift_right(signed(a), sh));
      when op_slt =>
        res <= (others => '0');
        if signed(a) < signed(b) then res(0) <= '1'; end if;
      when op_sltu =>
        res <= (others => '0');
        if unsigned(a) < unsigned(b) then res <= std_logic_vector(to_unsigned(1, WIDTH)); end if;
    end case;
  end process;
  y <= res;
  zero <= '1' when unsigned(res) = 0 else '0';
end architecture;
