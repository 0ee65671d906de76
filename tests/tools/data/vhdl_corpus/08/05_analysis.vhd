-- Designs of every kind the reader meets: generic packages and their instances, protected types,
-- unconstrained element types, aliases, overloads, resolution functions, attributes, the three
-- generates, configurations, external names, matching case, context declarations, physical
-- types, file I/O, nested loops with labels, returns, assignment targets, case choices.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity al is port (x : in std_logic_vector(15 downto 0); y : out std_logic_vector(7 downto 0)); end;
architecture rtl of al is
  alias hi : std_logic_vector(7 downto 0) is x(15 downto 8);
  alias lo is x(7 downto 0);
  alias sl is ieee.std_logic_1164.std_logic;
  alias uadd is ieee.numeric_std."+"[unsigned, unsigned return unsigned];
  signal t : sl;
begin
  y <= std_logic_vector(uadd(unsigned(hi), unsigned(lo)));
  t <= hi(7);
end;
library ieee; use ieee.std_logic_1164.all;
entity at is
  generic (w : positive := 8);
  port (clk : in std_logic; d : in std_logic_vector(w - 1 downto 0); q : out std_logic_vector(w - 1 downto 0));
  attribute keep : boolean;
  attribute keep of q : signal is true;
end;
architecture rtl of at is
  attribute syn_encoding : string;
  type st is (idle, run, done);
  attribute syn_encoding of st : type is "onehot";
  signal s : st;
  signal r : std_logic_vector(d'range);
  attribute mark : integer;
  attribute mark of r : signal is 3;
  constant m : integer := r'mark;
  constant l : integer := d'length;
  constant h : integer := r'high + r'low + r'left + r'right;
  constant img : string := st'image(run);
  constant pos : integer := st'pos(done);
  constant v : st := st'val(1);
  constant sc : st := st'succ(idle);
  constant lc : st := st'rightof(idle);
begin
  process (clk) begin
    if rising_edge(clk) then r <= d; end if;
    if clk'event and clk = '1' then s <= run; end if;
  end process;
  q <= r when r'stable else (others => '0');
end;
entity leaf is port (a : in bit; y : out bit); end;
architecture one of leaf is begin y <= a; end;
architecture two of leaf is begin y <= not a; end;
entity top is port (a : in bit; y : out bit); end;
architecture rtl of top is
  component leaf is port (a : in bit; y : out bit); end component;
  signal m : bit;
begin
  u1 : leaf port map (a, m);
  u2 : leaf port map (a => m, y => y);
end;
configuration cfg of top is
  for rtl
    for u1 : leaf use entity work.leaf(one); end for;
    for others : leaf use entity work.leaf(two); end for;
  end for;
end configuration;
configuration cfg_leaf of leaf is for one end for; end;
configuration cfg2 of top is
  for rtl
    for all : leaf use configuration work.cfg_leaf; end for;
  end for;
end;
context my_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
end context;
context work.my_ctx;
entity ce is port (a : in unsigned(3 downto 0); y : out std_logic_vector(3 downto 0)); end;
architecture rtl of ce is begin y <= std_logic_vector(a + 1); end;
entity dut is end;
architecture a of dut is signal s : bit; begin s <= '1'; end;
entity ext_tb is end;
architecture a of ext_tb is
begin
  u : entity work.dut;
  process
    alias s is << signal .ext_tb.u.s : bit >>;
  begin
    wait for 1 ns;
    assert s = '1';
    wait;
  end process;
end;
use std.textio.all;
package fio is
  procedure dump (name : string; v : integer);
  impure function read_first (name : string) return integer;
end;
package body fio is
  procedure dump (name : string; v : integer) is
    file f : text open write_mode is name;
    variable l : line;
  begin
    write(l, v);
    writeline(f, l);
  end;
  impure function read_first (name : string) return integer is
    file f : text;
    variable l : line;
    variable v : integer;
    variable st : file_open_status;
  begin
    file_open(st, f, name, read_mode);
    if st /= open_ok then return -1; end if;
    readline(f, l);
    read(l, v);
    file_close(f);
    return v;
  end;
end;
entity gen is generic (n : natural := 4; mode : natural := 1); port (a : in bit_vector(n - 1 downto 0); y : out bit_vector(n - 1 downto 0)); end;
architecture rtl of gen is
begin
  g1 : for i in 0 to n - 1 generate
    signal t : bit;
  begin
    t <= a(i);
    y(i) <= t;
  end generate;
  g2 : if big : n > 8 generate
  begin
  end big;
  elsif small : n > 2 generate
  else other : generate
  end generate;
  g3 : case mode generate
    when zero : 0 =>
    when one : 1 | 2 =>
      signal z : bit;
    begin
      z <= '0';
    end one;
    when others =>
  end generate;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
entity ieee_user is port (a : in sfixed(3 downto -4); b : in float32; y : out sfixed(4 downto -4); u : in unsigned(7 downto 0); z : out signed(8 downto 0)); end;
architecture rtl of ieee_user is
  constant c : real := sqrt(2.0) * math_pi;
  constant n : integer := integer(ceil(log2(real(100))));
begin
  y <= a + a;
  z <= signed(resize(u, 9)) + to_signed(n, 9);
end;
library ieee; use ieee.std_logic_1164.all;
entity mc is port (sel : in std_logic_vector(2 downto 0); a, b : in std_logic; y, z : out std_logic); end;
architecture rtl of mc is
begin
  process (all)
    variable v : std_logic;
  begin
    case? sel is
      when "1--" => y <= a;
      when "01-" => y <= b;
      when others => y <= '0';
    end case?;
    v := a when sel(0) = '1' else b;
    z <= v;
    if sel ?= "111" then z <= '1'; end if;
  end process;
end;
package ov is
  type vec is array (natural range <>) of bit;
  function "+" (l, r : vec) return vec;
  function "+" (l : vec; r : integer) return vec;
  function "and" (l : vec; r : bit) return vec;
  function f (x : integer) return integer;
  function f (x : bit) return integer;
  procedure p (x : integer);
  procedure p (x : bit; y : integer := 0);
end;
package body ov is
  function "+" (l, r : vec) return vec is variable res : vec(l'range); begin res := l; return res; end;
  function "+" (l : vec; r : integer) return vec is begin return l; end;
  function "and" (l : vec; r : bit) return vec is variable res : vec(l'range); begin
    for i in l'range loop res(i) := l(i) and r; end loop; return res; end;
  function f (x : integer) return integer is begin return x; end;
  function f (x : bit) return integer is begin return 0; end;
  procedure p (x : integer) is begin null; end;
  procedure p (x : bit; y : integer := 0) is begin null; end;
end;
package ph is
  type distance is range 0 to 1e9 units
    um;
    mm = 1000 um;
    m = 1000 mm;
  end units;
  constant d : distance := 5 mm + 3 um;
  constant t : time := 10 ns * 3;
  constant r : real := real(d / um);
end;
package gp is
  generic (type t; n : natural := 4; function f (x : t) return t);
  type arr is array (0 to n - 1) of t;
  function apply (a : arr) return arr;
end package;
package body gp is
  function apply (a : arr) return arr is
    variable r : arr;
  begin
    for i in a'range loop r(i) := f(a(i)); end loop;
    return r;
  end function;
end package body;
package ip is
  function inc (x : integer) return integer;
end package;
package body ip is
  function inc (x : integer) return integer is begin return x + 1; end;
end package body;
use work.ip.all;
package gi is new work.gp generic map (t => integer, n => 3, f => inc);
package cnt is
  type counter is protected
    procedure incr (by : integer := 1);
    impure function get return integer;
  end protected counter;
end package;
package body cnt is
  type counter is protected body
    variable v : integer := 0;
    procedure incr (by : integer := 1) is begin v := v + by; end procedure;
    impure function get return integer is begin return v; end function;
  end protected body counter;
end package body;
use work.cnt.all;
entity tb_cnt is end;
architecture sim of tb_cnt is
  shared variable c : counter;
begin
  process begin c.incr; c.incr(2); assert c.get = 3; wait; end process;
end;
package rs is
  type tri is ('0', '1', 'Z', 'X');
  type tri_vector is array (natural range <>) of tri;
  function resolve (v : tri_vector) return tri;
  subtype rtri is resolve tri;
  type rtri_vector is array (natural range <>) of rtri;
  subtype rtv is (resolve) tri_vector;
end;
package body rs is
  function resolve (v : tri_vector) return tri is
    variable r : tri := 'Z';
  begin
    for i in v'range loop
      if v(i) /= 'Z' then
        if r = 'Z' then r := v(i); else r := 'X'; end if;
      end if;
    end loop;
    return r;
  end;
end;
use work.rs.all;
entity rse is end;
architecture a of rse is
  signal bus_s : rtri;
begin
  bus_s <= '1';
  bus_s <= 'Z';
end;
library ieee; use ieee.std_logic_1164.all;
package uc is
  type slv_array is array (natural range <>) of std_logic_vector;
  type rec is record
    a : std_logic_vector;
    b : integer;
  end record;
  subtype byte_array is slv_array(open)(7 downto 0);
  subtype rec8 is rec(a(7 downto 0));
  type rec_array is array (natural range <>) of rec;
end package;
use work.uc.all;
library ieee; use ieee.std_logic_1164.all;
entity uce is
  port (d : in slv_array(0 to 3)(7 downto 0); q : out std_logic_vector(7 downto 0); r : in rec8);
end;
architecture rtl of uce is
  signal s : byte_array(0 to 1);
begin
  s(0) <= d(0);
  s(1) <= r.a;
  q <= s(0) xor s(1);
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity reg_file is
  generic (depth : positive := 8; width : positive := 16; type elem_t);
  port (clk : in std_logic; we : in std_logic; waddr, raddr : in natural range 0 to depth - 1;
        wdata : in std_logic_vector(width - 1 downto 0); rdata : out std_logic_vector(width - 1 downto 0));
end entity;
architecture rtl of reg_file is
  type mem_t is array (0 to depth - 1) of std_logic_vector(width - 1 downto 0);
  signal mem : mem_t := (others => (others => '0'));
  function to_sl (b : boolean) return std_logic is begin if b then return '1'; else return '0'; end if; end;
  procedure clr (signal m : out mem_t) is begin m <= (others => (others => '0')); end procedure;
begin
  process (clk) is
    variable tmp : std_logic_vector(width - 1 downto 0);
  begin
    if rising_edge(clk) then
      if we = '1' then mem(waddr) <= wdata; end if;
      tmp := mem(raddr);
      rdata <= tmp;
    end if;
  end process;
end architecture rtl;
entity force_rel is end;
architecture a of force_rel is
  signal s : bit;
begin
  process begin
    s <= force '1';
    wait for 1 ns;
    s <= release;
    wait;
  end process;
end;
entity loops is end;
architecture a of loops is
begin
  process
    variable s : integer := 0;
  begin
    outer : for i in 0 to 3 loop
      inner : for j in 0 to 3 loop
        next outer when j = i;
        exit inner when j > 2;
        s := s + i * j;
      end loop inner;
      while s > 100 loop s := s - 1; end loop;
    end loop outer;
    l3 : loop
      exit;
    end loop;
    wait;
  end process;
end;
package p3 is
  function f (x : integer) return integer;
  procedure q (x : inout integer);
  constant c : integer;
  type pt is protected
    impure function get return integer;
  end protected;
end;
package body p3 is
  constant c : integer := 3;
  function f (x : integer) return integer is
    function g (y : integer) return integer is begin return y * 2; end;
  begin
    if x > 0 then return g(x); end if;
    return 0;
  end;
  procedure q (x : inout integer) is begin
    if x = 0 then return; end if;
    x := x - 1;
  end;
  type pt is protected body
    variable v : integer := 0;
    impure function get return integer is begin v := v + 1; return v; end;
  end protected body;
end;
library ieee; use ieee.std_logic_1164.all;
entity targets is port (o : out std_logic_vector(3 downto 0); b : buffer std_logic; io : inout std_logic); end;
architecture a of targets is
  type rec is record x : integer; y : std_logic; end record;
  signal r : rec;
  signal s1, s2 : std_logic;
  alias oa : std_logic is o(0);
begin
  (s1, s2) <= std_logic_vector'("10");
  r.y <= '1';
  oa <= '1';
  o(3 downto 1) <= "000";
  b <= not b;
  io <= 'Z';
  process
    variable v : rec;
    variable arr : std_logic_vector(1 downto 0);
    procedure setv (variable t : out integer) is begin t := 1; end;
    procedure sets (signal t : out std_logic) is begin t <= '1'; end;
  begin
    v.x := 1;
    (arr(1), arr(0)) := std_logic_vector'("01");
    setv(v.x);
    sets(s1);
    wait;
  end process;
end;
entity cases is port (s : in bit_vector(1 downto 0); c : in character; i : in integer); end;
architecture a of cases is
  type st is (a, b, c2);
  signal x : st;
begin
  process (s, c, i, x)
  begin
    case s is
      when "00" | "11" => null;
      when "01" => null;
      when others => null;
    end case;
    case c is
      when 'a' to 'z' => null;
      when 'A' | 'B' => null;
      when others => null;
    end case;
    case i is
      when 0 => null;
      when 1 to 5 => null;
      when integer'low to -1 => null;
      when others => null;
    end case;
    case x is
      when a => null;
      when b | c2 => null;
    end case;
  end process;
  with s select x <= a when "00", b when "01", c2 when others;
end;
package gpk is
  generic (w : natural);
  subtype word is bit_vector(w - 1 downto 0);
  constant zero : word := (others => '0');
end;
package gpk8 is new work.gpk generic map (w => 8);
use work.gpk8.all;
entity ug is port (d : in word; q : out word); end;
architecture a of ug is
  package local is new work.gpk generic map (w => 4);
begin
  q <= d when d /= zero else zero;
end;
entity ent_decl is
  port (a : in bit; y : out bit);
  constant k : integer := 3;
  function inv (x : bit) return bit;
  function inv (x : bit) return bit is begin return not x; end;
begin
  assert k > 0;
  chk : process (a) begin assert a = '0' or a = '1'; end process;
end;
architecture a of ent_decl is
begin
  y <= inv(a);
end;
library ieee;
use ieee.std_logic_1164.all;
entity tb2 is end;
architecture sim of tb2 is
  signal clk : std_logic := '0';
  signal done : boolean := false;
  constant period : time := 10 ns;
begin
  clk <= not clk after period / 2 when not done else '0';
  stim : process
    variable count : natural := 0;
    impure function next_count return natural is begin count := count + 1; return count; end;
  begin
    for k in 1 to 5 loop
      wait until rising_edge(clk);
      report "tick " & integer'image(next_count) severity note;
    end loop;
    done <= true;
    std.env.stop;
    wait;
  end process;
end;
package pkg_fn is
  function "??" (x : bit) return boolean;
  type int_vec is array (natural range <>) of integer;
  function sum (v : int_vec) return integer;
  function sum (v : int_vec; start : natural) return integer;
end;
package body pkg_fn is
  function "??" (x : bit) return boolean is begin return x = '1'; end;
  function sum (v : int_vec) return integer is begin return sum(v, 0); end;
  function sum (v : int_vec; start : natural) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop
      if i >= start then s := s + v(i); end if;
    end loop;
    return s;
  end;
end;
package tp is
  type word is array (7 downto 0) of bit;
  subtype nibble is bit_vector(3 downto 0);
  type cell;
  type cell_ptr is access cell;
  type cell is record
    value : word;
    next_cell : cell_ptr;
  end record;
  alias w is word;
  type pt is protected
    procedure set (x : word);
  end protected;
  function get_zero return word;
end;
package body tp is
  type pt is protected body
    variable v : w;
    procedure set (x : word) is begin v := x; end;
  end protected body;
  function get_zero return word is
    type local_t is range 0 to 3;
    variable l : local_t := 0;
    variable r : w;
  begin
    return r;
  end;
end;
use work.tp.word;
use work.tp.nibble;
entity te is
  generic (type gt; n : natural := 2);
  port (a : in word; b : out nibble; c : in gt);
  type ent_t is (x, y);
end;
architecture rtl of te is
  signal s : ent_t;
  signal g : gt;
  component cmp is port (p : in word); end component;
begin
  blk : block
    type blk_t is array (0 to n) of word;
    signal bs : blk_t;
  begin
  end block;
  gen : for i in 0 to 1 generate
    subtype gen_t is bit_vector(i downto 0);
    signal gs : gen_t;
  begin
  end generate;
  process
    use work.tp.all;
    variable shared_cell : cell;
    variable p : pt;
    variable z : w := get_zero;
  begin
    p.set(z);
    wait;
  end process;
end;
package gen_types is
  generic (type et);
  type et_vec is array (natural range <>) of et;
  constant none : integer := 0;
end;
package gpi is new work.gen_types generic map (et => bit);
use work.gpi.all;
entity ge is port (v : in et_vec(1 downto 0)); end;
architecture a of ge is begin end;
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
package mp is
  type rec is record a : std_logic; b : integer; end record;
  procedure setr (signal r : out rec);
  procedure getv (v : out integer; w : inout integer);
  constant deferred : integer;
  attribute mark : string;
  procedure dump (l : inout line);
end;
package body mp is
  constant deferred : integer := 4;
  procedure setr (signal r : out rec) is begin r.a <= '1'; r.b <= 2; end;
  procedure getv (v : out integer; w : inout integer) is
    alias wa : integer is w;
  begin
    v := 1;
    wa := wa + 1;
  end;
  procedure dump (l : inout line) is begin write(l, string'("x")); end;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.mp.all;
entity me is
  port (clk : in std_logic; q : out std_logic);
  attribute mark of clk : signal is "clock";
end;
architecture rtl of me is
  signal r : rec;
  alias ra : std_logic is r.a;
  attribute mark of u1 : label is "inst";
  constant k : integer := 1;
begin
  u1 : block begin end block;
  process (clk)
    variable n, m : integer := 0;
    alias na : integer is n;
  begin
    if rising_edge(clk) then
      outer : for i in 0 to 3 loop
        case i is
          when 0 => next outer;
          when 1 => exit outer when n > 2;
          when others =>
            inner : while m < 3 loop
              m := m + 1;
              if m = 2 then exit inner; end if;
              next;
            end loop inner;
        end case;
      end loop outer;
      getv(n, m);
      na := na + 1;
      ra <= '0';
    end if;
  end process;
  setr(r);
  q <= r.a;
end;
