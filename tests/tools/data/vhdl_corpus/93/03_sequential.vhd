-- Sequential statements, expressions, files, access values and aliases.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.defs.all;

entity bench is
end bench;

architecture test of bench is
  signal clk : bit := '0';
  signal data : bit_vector(7 downto 0);
  signal done_flag : boolean;
  alias high_nibble : bit_vector(3 downto 0) is data(7 downto 4);
  alias maximum is max [integer, integer return integer];
  function parity (v : bit_vector) return bit is
    variable p : bit := '0';
  begin
    for i in v'range loop
      p := p xor v(i);
    end loop;
    return p;
  end;
begin
  clk <= not clk after 5 ns when not done_flag else '0';

  stimulus : process
    file results : text open write_mode is "results.txt";
    file numbers : int_file;
    variable l : line;
    variable n : integer := 0;
    variable r : real := 1.5e3;
    variable d : distance := 3 mm;
    variable t : time := 2.5 ns;
    variable p : cell_ptr;
    variable pt : point := (x => 1, y => 2, tag => 'a');
    variable arr : matrix;
    variable b : boolean;
    variable s : string(1 to 5) := "hello";
  begin
    file_open(numbers, "numbers.bin", write_mode);
    write(numbers, 7);
    file_close(numbers);
    p := new cell'(value => 1, next_cell => null);
    p.next_cell := new cell;
    deallocate(p.next_cell);
    n := abs (-3) + 2 ** 3 - 7 mod 3 + 8 rem 3 - 10 / 2 * 1;
    b := (n = 3) and (n /= 4) and not (n < 0) and (n <= 9) and (n > -1) and (n >= 0);
    b := (b or false) xor true;
    b := b nand true;
    b := b nor false;
    b := b xnor b;
    data <= data sll 1;
    data <= data srl 1;
    data <= data sla 2;
    data <= data sra 2;
    data <= data rol 3;
    data <= data ror 3;
    data <= "1010" & high_nibble;
    data <= (others => '0'), (7 => '1', others => '0') after 1 ns;
    data <= transport x"FF" after 2 ns;
    data <= reject 1 ns inertial x"0F" after 3 ns;
    arr := (others => (others => maximum(1, 2)));
    arr(1, 2) := integer(r) + integer'high - integer'low;
    pt := pt + pt;
    r := real(n) * 0.5;
    t := t + 1 ns;
    d := d + 1 um;
    n := integer'value("12") + data'length + s'length + character'pos('a');
    write(l, string'("n = "));
    write(l, n);
    writeline(results, l);
    report "value " & integer'image(n) severity note;
    assert n > 0 report "negative" severity warning;
    outer : for i in 1 to 10 loop
      inner : while n < 100 loop
        n := n + i;
        next inner when n mod 2 = 0;
        exit outer when n > 50;
      end loop inner;
      next;
    end loop outer;
    loop
      n := n - 1;
      exit when n <= 0;
    end loop;
    if parity(data) = '1' then
      null;
    elsif data(0) = '1' then
      n := 1;
    else
      n := 2;
    end if;
    case n is
      when 0 => null;
      when 1 to 9 => n := 0;
      when 10 | 20 | 30 => n := 1;
      when others => n := 2;
    end case;
    done_flag <= true;
    wait for 100 ns;
    wait until clk = '1';
    wait on clk;
    wait;
  end process stimulus;
end architecture test;
