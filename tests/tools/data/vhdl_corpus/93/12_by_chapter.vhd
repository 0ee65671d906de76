-- VHDL-93 by chapter: physical, access, incomplete and file types, an operator and a procedure of
-- a package, entity statements, linkage and buffer ports, guards, delay mechanisms, configurations
-- of architectures and instances, nested configurations of generate and block statements and of
-- the architecture of a bound entity named as the top's, physical generics.
package x01_p is
  type distance is range 0 to 1e9 units
    um;
    mm = 1000 um;
    m = 1000 mm;
  end units;
  type int_ptr is access integer;
  type cell;
  type cell_ptr is access cell;
  type cell is record
    value : integer;
    next_cell : cell_ptr;
  end record;
  type int_file is file of integer;
  subtype byte is bit_vector(7 downto 0);
  type byte_arr is array (natural range <>) of byte;
  constant zero : byte := (others => '0');
  constant c_len : distance := 5 mm + 20 um;
  function "+" (a, b : byte) return byte;
  procedure clear (variable b : out byte);
  attribute dont_touch : boolean;
  alias lsb_of is zero(0);
end x01_p;
package body x01_p is
  function "+" (a, b : byte) return byte is
    variable r : byte;
    variable c : bit := '0';
  begin
    for i in r'reverse_range loop
      r(i) := a(i) xor b(i) xor c;
      c := (a(i) and b(i)) or (c and (a(i) xor b(i)));
    end loop;
    return r;
  end "+";
  procedure clear (variable b : out byte) is
  begin
    b := zero;
  end procedure clear;
end package body x01_p;
use work.x01_p.all;
entity x01 is
  generic (width : positive := 8; len : distance := 3 mm);
  port (a, b : in byte; s : buffer byte; l : linkage bit);
begin
  assert width > 0 report "bad width" severity failure;
end entity x01;
architecture rtl of x01 is
  signal t : byte;
  attribute dont_touch of t : signal is true;
begin
  t <= a + b;
  s <= t;
  p : process (t, s)
    variable v : byte;
    variable p : cell_ptr;
  begin
    clear(v);
    p := new cell'(value => 1, next_cell => null);
    deallocate(p);
    if s = t then
      v := not t;
    elsif s < t then
      v := t sll 1;
    else
      v := t ror 1;
    end if;
  end process p;
  gen : for i in 0 to width - 1 generate
    ok : if i mod 2 = 0 generate
      assert true;
    end generate ok;
  end generate gen;
end architecture rtl;
configuration x01_cfg of x01 is
  for rtl
  end for;
end configuration x01_cfg;
entity x02_leaf is
  generic (n : integer := 1);
  port (i : in bit; o : out bit);
end;
architecture a of x02_leaf is begin o <= i; end;
architecture b of x02_leaf is begin o <= not i; end;
entity x02 is end;
architecture s of x02 is
  component leaf
    generic (n : integer := 1);
    port (i : in bit; o : out bit);
  end component;
  signal x, y, z : bit;
  for u1 : leaf use entity work.x02_leaf(a);
begin
  u1 : leaf generic map (2) port map (x, y);
  u2 : leaf port map (i => y, o => z);
  b1 : block (x = '1')
    signal g : bit;
  begin
    g <= x when guard else y;
  end block;
  x <= transport y after 1 ns;
  z <= reject 1 ns inertial x after 2 ns;
end;
configuration x02_c of x02 is
  for s
    for u2 : leaf use entity work.x02_leaf(b) generic map (n => 3); end for;
  end for;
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
entity c01_leaf is port (i : in bit; o : out bit); end;
architecture a of c01_leaf is begin o <= i; end;
entity c01_mid is port (i : in bit; o : out bit); end;
architecture a of c01_mid is
  component c01_leaf port (i : in bit; o : out bit); end component;
  signal t : bit_vector(0 to 3);
begin
  m1 : c01_leaf port map (i, t(0));
  g : for k in 0 to 2 generate
    gl : c01_leaf port map (t(k), t(k + 1));
  end generate;
  b : block
  begin
    bl : c01_leaf port map (t(3), o);
  end block;
end;
entity c01 is end;
architecture a of c01 is
  component c01_mid port (i : in bit; o : out bit); end component;
  signal x, y : bit;
begin
  u : c01_mid port map (x, y);
end;
configuration c01_cfg of c01 is
  for a
    for u : c01_mid
      use entity work.c01_mid(a);
      for a
        for m1 : c01_leaf use entity work.c01_leaf(a); end for;
        for g(0 to 1)
          for gl : c01_leaf use entity work.c01_leaf(a); end for;
        end for;
        for g(2)
          for all : c01_leaf use entity work.c01_leaf(a); end for;
        end for;
        for b
          for bl : c01_leaf use entity work.c01_leaf(a); end for;
        end for;
      end for;
    end for;
  end for;
end;
configuration c01_mid_cfg of c01_mid is
  for a
    for m1 : c01_leaf use entity work.c01_leaf(a); end for;
    for g
      for gl : c01_leaf use entity work.c01_leaf(a); end for;
    end for;
  end for;
end;
