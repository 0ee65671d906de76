-- A VHDL-93 design set: a state machine, records and arrays, subprograms, blocks with guards,
-- waits and loops, groups, access and file types, components with configurations, numeric_std.
entity blk is port (a, b : in bit; y : out bit); end;
architecture rtl of blk is
  signal g : boolean;
begin
  b1 : block (g)
    signal t : bit;
  begin
    t <= guarded a and b;
    y <= t;
  end block b1;
  b2 : block
    generic (k : integer);
    generic map (k => 3);
    port (x : in bit);
    port map (x => a);
  begin
  end block;
  g <= a = '1';
  assert a = b report "differ" severity note;
  with a select y <= '1' when '1', '0' when others;
end;
entity add is generic (w : natural := 4); port (a, b : in bit_vector(w - 1 downto 0); s : out bit_vector(w - 1 downto 0)); end;
architecture rtl of add is begin s <= a xor b; end;
entity tp is port (a, b : in bit_vector(7 downto 0); s : out bit_vector(7 downto 0)); end;
architecture rtl of tp is
  component add generic (w : natural := 4); port (a, b : in bit_vector(w - 1 downto 0); s : out bit_vector(w - 1 downto 0)); end component;
  for u0 : add use entity work.add(rtl);
begin
  u0 : add generic map (w => 8) port map (a => a, b => b, s => s);
  u1 : entity work.add generic map (8) port map (a, b, open);
  u2 : add generic map (w => 4) port map (a => a(3 downto 0), b => b(7 downto 4), s => open);
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity fsm is
  port (clk, rst : in std_logic; go : in std_logic; cnt : out unsigned(3 downto 0); busy : out std_logic);
end fsm;
architecture rtl of fsm is
  type state_t is (s_idle, s_run, s_done);
  signal state, nxt : state_t;
  signal c : unsigned(3 downto 0);
begin
  seq : process (clk, rst)
  begin
    if rst = '1' then
      state <= s_idle;
      c <= (others => '0');
    elsif rising_edge(clk) then
      state <= nxt;
      if state = s_run then c <= c + 1; end if;
    end if;
  end process seq;
  comb : process (state, go, c)
  begin
    nxt <= state;
    case state is
      when s_idle => if go = '1' then nxt <= s_run; end if;
      when s_run => if c = 15 then nxt <= s_done; end if;
      when s_done => nxt <= s_idle;
    end case;
  end process comb;
  busy <= '1' when state = s_run else '0';
  cnt <= c;
end rtl;
package grp is
  group pin2pin is (signal, signal);
  signal a, b : bit;
  group path : pin2pin (a, b);
  attribute delay : time;
  attribute delay of path : group is 3 ns;
  type int_file is file of integer;
  type ptr is access integer;
  type node;
  type node_ptr is access node;
  type node is record
    v : integer;
    next_n : node_ptr;
  end record;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
entity nm is port (a, b : in signed(7 downto 0); p : out signed(15 downto 0); q : out unsigned(7 downto 0)); end;
architecture rtl of nm is
  constant k : integer := integer(round(2.5 ** 2));
begin
  p <= a * b;
  q <= unsigned(a) srl 2 when a(7) = '0' else shift_left(unsigned(b), 1);
end;
package recs is
  type pair is record
    a, b : integer range 0 to 255;
  end record;
  type pair_array is array (natural range <>) of pair;
  type matrix is array (0 to 3, 0 to 3) of bit;
  constant zero : pair := (a => 0, b => 0);
  constant ps : pair_array(0 to 1) := (0 => zero, 1 => (1, 2));
  constant m : matrix := (others => (others => '0'));
  function sum (p : pair) return integer;
end;
package body recs is
  function sum (p : pair) return integer is begin return p.a + p.b; end;
end;
package sp is
  function max (a, b : integer) return integer;
  procedure swap (variable a, b : inout integer);
  function "=" (l, r : bit_vector) return boolean;
  function parity (v : bit_vector) return bit;
  procedure drive (signal s : out bit; constant v : in bit);
end;
package body sp is
  function max (a, b : integer) return integer is begin if a > b then return a; else return b; end if; end;
  procedure swap (variable a, b : inout integer) is variable t : integer; begin t := a; a := b; b := t; end;
  function "=" (l, r : bit_vector) return boolean is begin return l'length = r'length; end;
  function parity (v : bit_vector) return bit is
    variable p : bit := '0';
  begin
    for i in v'range loop p := p xor v(i); end loop;
    return p;
  end parity;
  procedure drive (signal s : out bit; constant v : in bit) is begin s <= v; end;
end;
entity wt is end;
architecture sim of wt is
  signal clk : bit := '0';
  signal d : integer := 0;
begin
  clk <= not clk after 5 ns;
  process
  begin
    wait until clk = '1';
    wait on clk for 3 ns;
    wait for 1 ns;
    d <= d + 1 after 1 ns, d + 2 after 2 ns;
    d <= transport 4 after 3 ns;
    d <= reject 1 ns inertial 5 after 4 ns;
    loop
      exit when d > 10;
      next when d = 3;
      d <= d + 1;
      wait for 1 ns;
    end loop;
    report "done" severity note;
    wait;
  end process;
end;
