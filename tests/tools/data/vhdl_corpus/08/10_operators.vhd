-- Operators, calls and conversions of every kind of type: predefined and implicitly declared
-- operators, overloads told apart by operand and result types, universal literals, physical
-- arithmetic, conversions between closely related types and conditions.
package ops_pkg is
  type color is (red, green, blue);
  type light is (red, amber, off);
  type word is array (7 downto 0) of bit;
  type matrix is array (0 to 1, 0 to 1) of integer;
  type point is record x, y : integer; end record;
  type int_ptr is access integer;
  type byte_count is range 0 to 255;
  type distance is range 0 to 1000000 units mm; m = 1000 mm; end units;
  subtype small is integer range 0 to 15;
  function "+" (l, r : point) return point;
  function "<" (l, r : point) return boolean;
  function scale (p : point; k : integer) return point;
  function scale (p : point; k : real) return point;
  function pick (c : color) return integer;
  function pick (c : light) return boolean;
  function width return natural;
  procedure swap (a, b : inout integer);
  constant origin : point := (0, 0);
end;

package body ops_pkg is
  function "+" (l, r : point) return point is begin return (l.x + r.x, l.y + r.y); end;
  function "<" (l, r : point) return boolean is begin return l.x < r.x or (l.x = r.x and l.y < r.y); end;
  function scale (p : point; k : integer) return point is begin return (p.x * k, p.y * k); end;
  function scale (p : point; k : real) return point is
  begin
    return (integer(real(p.x) * k), integer(real(p.y) * k));
  end;
  function pick (c : color) return integer is begin return color'pos(c); end;
  function pick (c : light) return boolean is begin return c = amber; end;
  function width return natural is begin return 8; end;
  procedure swap (a, b : inout integer) is
    variable t : integer;
  begin
    t := a; a := b; b := t;
  end;
end;

use work.ops_pkg.all;
entity ops is
  port (a, b : in bit; v : in bit_vector(3 downto 0); o : out bit; ov : out bit_vector(7 downto 0));
end;

architecture rtl of ops is
  type state is (idle, busy, done);
  type pair is record lo, hi : small; end record;
  signal st, nx : state;
  signal p, q : pair;
  signal w : word;
  signal cnt : byte_count;
  signal d : distance := 3 m;
  signal flag : boolean;
  signal t0 : time := 5 ns;
begin
  process (all)
    variable n, k : integer;
    variable r : real;
    variable pt : point;
    variable ptr : int_ptr;
    variable c : color;
    variable l : light;
    variable mx : matrix;
    variable s : string(1 to 5);
    variable bv : bit_vector(7 downto 0);
    variable ok : boolean;
  begin
    n := 2 ** 4 + 7 mod 3 - (-7 rem 3) + abs (-3) * (10 / 2);
    r := 1.5 * 2.0 + 2.0 ** 2 - real(n) / 4.0;
    r := r * 2.0 + 3.0 / 2.0;
    k := integer(r) + pick(red) + width - width / 2;
    pt := origin + (1, 2);
    pt := scale(pt, 2) + scale(pt, 0.5);
    ok := pt < origin or pt = origin or pick(amber);
    c := blue;
    l := off;
    ok := ok and c > red and l /= red and color'(red) < green;
    ptr := new integer'(n);
    ok := ok or ptr = null or ptr.all > 0;
    deallocate(ptr);
    mx := ((1, 2), (3, 4));
    ok := ok and mx(0, 1) = 2 and mx = ((1, 2), (3, 4));
    s := "ab" & 'c' & "de";
    ok := ok and s(1 to 2) = "ab" and s /= "xxxxx" and s > "aa";
    bv := v & v;
    bv := (bv sll 1) or (bv ror 2) or not bv;
    bv := bv and x"0f";
    ok := ok and bv(3 downto 0) = v and (bv(0) = '1' or a = b);
    ov <= bv xor (a & b & "000000");
    o <= (a and b) or (not a and v(0)) or bv(7);
    if ok then n := n + 1; elsif n > 3 then n := n - 1; end if;
    while n > 100 loop n := n / 2; end loop;
    swap(n, k);
    assert n >= 0 or k < 0 report "n " & integer'image(n) & " k " & integer'image(k) severity note;
    nx <= busy when st = idle else done when st = busy and a = '1' else idle;
    ok := p = q and p.lo < q.hi and (p.lo + q.hi) mod 2 = 0;
    ok := ok and cnt < 200 and cnt + 1 > cnt;
    ok := ok and d > 1 m and d / 1 mm > 10 and d * 2 < 10 m;
    ok := ok and t0 * 2 > t0 and t0 / 5 < 1 us and t0 / 1 ps > 1000;
    ok := ok and w = word'(others => '0') and (w and x"ff") /= x"00";
    ok := ok and bit_vector(w) = x"00" and word(bv) = w;
    ok := ok and (v ?= "0000") = '1' and (a ?= b) = '1' and (and v) = '0';
    if a then o <= '0'; end if;
    flag <= ok;
  end process;
end;
