-- A testbench reading stimulus from a file and logging results.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb_file is
  generic (STIM : string := "stim.txt"; LOG : string := "out.txt");
end entity;

architecture sim of tb_file is
  signal a, b : std_logic_vector(7 downto 0) := (others => '0');
  signal s : unsigned(8 downto 0);
  constant T : time := 10 ns;
begin
  s <= resize(unsigned(a), 9) + unsigned(b);

  main : process
    file fin : text;
    file fout : text open write_mode is LOG;
    variable st : file_open_status;
    variable l, lo : line;
    variable va, vb : std_logic_vector(7 downto 0);
    variable n : integer;
    variable good : boolean;
    variable errors : natural := 0;
    variable ch : character;
  begin
    file_open(st, fin, STIM, read_mode);
    assert st = open_ok report "cannot open " & STIM severity failure;
    while not endfile(fin) loop
      readline(fin, l);
      next when l'length = 0;
      read(l, ch);
      next when ch = '#';
      hread(l, va, good);
      if not good then
        report "bad line" severity warning;
        next;
      end if;
      hread(l, vb);
      read(l, n);
      a <= va;
      b <= vb;
      wait for T;
      if to_integer(s) /= n then
        errors := errors + 1;
        write(lo, string'("FAIL "));
        write(lo, to_integer(s));
        write(lo, ' ');
        write(lo, n, right, 6);
        writeline(fout, lo);
      end if;
      write(lo, now, left, 12, ns);
      hwrite(lo, std_logic_vector(s));
      writeline(output, lo);
    end loop;
    file_close(fin);
    report "done, errors=" & integer'image(errors) & " at " & time'image(now) severity note;
    assert errors = 0 report "there were errors" severity error;
    wait;
  end process;
end architecture;
