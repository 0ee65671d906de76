-- Generics and interfaces by chapter: a generic type with a generic function on an entity, a
-- buffer port, physical generics, shared variables of a protected type, textio reads and writes.
library ieee;
use ieee.std_logic_1164.all;
entity v02 is
  generic (type data_t; function eq (a, b : data_t) return boolean; w : natural := 4);
  port (a, b : in data_t; same : out boolean);
end;
architecture rtl of v02 is
begin
  same <= eq(a, b);
end;
entity v08 is
  generic (delay : time := 5 ns; period : time := 10 ns);
  port (clk : buffer bit);
end;
architecture a of v08 is
  type pt is protected
    procedure set (v : integer);
    impure function get return integer;
  end protected;
  type pt is protected body
    variable x : integer := 0;
    procedure set (v : integer) is begin x := v; end;
    impure function get return integer is begin return x; end;
  end protected body;
  shared variable sv : pt;
begin
  clk <= not clk after period / 2;
  process (clk) begin
    sv.set(sv.get + 1);
  end process;
end;
use std.textio.all;
entity v07 is end;
architecture a of v07 is
begin
  process
    variable l : line;
    variable i : integer;
    variable b : bit;
    variable bv : bit_vector(3 downto 0);
    variable r : real;
    variable t : time;
    variable s : string(1 to 4);
    variable ok : boolean;
    file f : text open read_mode is "in.txt";
  begin
    readline(f, l);
    read(l, i);
    read(l, b, ok);
    read(l, bv);
    read(l, r);
    read(l, t);
    read(l, s);
    write(l, i);
    write(l, b, right, 2);
    write(l, bv);
    write(l, r, left, 8, 3);
    write(l, t, right, 0, ns);
    write(l, string'("x"));
    writeline(output, l);
    hwrite(l, bv);
    owrite(l, bv);
    swrite(l, "abc");
    tee(output, l);
    wait;
  end process;
end;
entity w04 is
  generic (t_setup : time := 2 ns; t_hold : time := 1.5 ns; big : time := 1 us);
  port (d : in bit; q : buffer bit; clk : in bit);
end;
architecture a of w04 is
  constant period : time := 10 ns;
begin
  q <= d after t_setup when clk'event and clk = '1' else q;
  assert t_hold < period report "hold too long" severity warning;
end;
