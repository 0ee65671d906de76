-- Users of generic packages: instances as library units, in package declarations, in an
-- architecture and in a process, used whole (use P.all), by single names and by selection;
-- generic types, constants and subprograms; records, enumerations, protected and physical types
-- and aliases of the generic package seen through an instance; an interface package used whole
-- in a generic package of its own.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifo_gen is
  generic (WIDTH : positive; DEPTH : positive := 8; type elem_t; INIT : elem_t);
  subtype word_t is std_logic_vector(WIDTH - 1 downto 0);
  type mem_t is array (0 to DEPTH - 1) of elem_t;
  type state_t is (empty, partial, full);
  constant C_DEPTH : natural := DEPTH;
  function next_ptr(p : natural) return natural;
  function state_of(count : natural) return state_t;
  procedure clear(signal m : out mem_t);
end package;

package body fifo_gen is
  function next_ptr(p : natural) return natural is
  begin
    if p = DEPTH - 1 then return 0; else return p + 1; end if;
  end function;
  function state_of(count : natural) return state_t is
  begin
    if count = 0 then return empty; elsif count = DEPTH then return full; else return partial; end if;
  end function;
  procedure clear(signal m : out mem_t) is
  begin
    m <= (others => INIT);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package byte_fifo is new work.fifo_gen generic map (WIDTH => 8, DEPTH => 16, elem_t => std_logic_vector(7 downto 0), INIT => x"00");

library ieee;
use ieee.std_logic_1164.all;
use work.byte_fifo.all;
entity fifo is
  port (clk, rst, wr, rd : in std_logic; d : in word_t; q : out word_t; st : out state_t);
end;
architecture rtl of fifo is
  signal mem : mem_t;
  signal wp, rp : natural range 0 to C_DEPTH - 1 := 0;
  signal cnt : natural range 0 to C_DEPTH := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= 0; rp <= 0; cnt <= 0;
        clear(mem);
      else
        if wr = '1' and state_of(cnt) /= full then
          mem(wp) <= d; wp <= next_ptr(wp);
        end if;
        if rd = '1' and state_of(cnt) /= empty then
          rp <= next_ptr(rp);
        end if;
      end if;
    end if;
  end process;
  q <= mem(rp);
  st <= state_of(cnt);
end;

library ieee;
use ieee.std_logic_1164.all;
entity two_fifos is
  port (clk : in std_logic; a : out std_logic_vector(3 downto 0); n : out integer);
end;
architecture rtl of two_fifos is
  package nib is new work.fifo_gen generic map (WIDTH => 4, elem_t => integer, INIT => 0);
  use nib.all;
  signal m : nib.mem_t;
  signal w : word_t;
  signal s : state_t := empty;
begin
  process (clk)
    variable p : natural := 0;
  begin
    if rising_edge(clk) then
      p := nib.next_ptr(p);
      if s = partial or state_of(p) = nib.full then
        w <= (others => '1');
      end if;
      n <= m(p) + C_DEPTH;
    end if;
  end process;
  a <= w;
end;

package sorter_gen is
  generic (type T; function less(l, r : T) return boolean; N : positive := 4);
  type vec_t is array (0 to N - 1) of T;
  function sort(v : vec_t) return vec_t;
  function min_of(v : vec_t) return T;
end package;
package body sorter_gen is
  function sort(v : vec_t) return vec_t is
    variable r : vec_t := v;
    variable tmp : T;
  begin
    for i in 0 to N - 2 loop
      for j in 0 to N - 2 - i loop
        if less(r(j + 1), r(j)) then
          tmp := r(j); r(j) := r(j + 1); r(j + 1) := tmp;
        end if;
      end loop;
    end loop;
    return r;
  end function;
  function min_of(v : vec_t) return T is
    variable s : vec_t;
  begin
    s := sort(v);
    return s(0);
  end function;
end package body;

package int_sorter is new work.sorter_gen generic map (T => integer, less => "<", N => 5);

package utils is
  package real_sorter is new work.sorter_gen generic map (T => real, less => "<");
  constant LIMIT : integer := 100;
end package;

use work.int_sorter.all;
use work.utils.all;
entity sorter_tb is
end;
architecture sim of sorter_tb is
  signal v : vec_t := (5, 3, 9, 1, 7);
  signal r : real_sorter.vec_t := (others => 0.0);
begin
  process
    variable sorted : vec_t;
  begin
    sorted := sort(v);
    assert sorted(0) = 1 and min_of(v) = 1 report "bad sort" severity error;
    assert real_sorter.min_of(r) <= 0.0;
    assert sorted(4) < LIMIT;
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package reg_gen is
  generic (ADDR_W : positive; DATA_W : positive; RESET_VAL : std_logic_vector);
  subtype addr_t is unsigned(ADDR_W - 1 downto 0);
  subtype data_t is std_logic_vector(DATA_W - 1 downto 0);
  type access_t is (rd, wr, rmw);
  type req_t is record
    addr : addr_t;
    data : data_t;
    kind : access_t;
  end record;
  constant REQ_IDLE : req_t := (addr => (others => '0'), data => RESET_VAL, kind => rd);
  type reg_file_t is array (natural range <>) of data_t;
  alias word_t is data_t;
  type counter_t is protected
    procedure incr(by : natural := 1);
    impure function value return natural;
  end protected;
  type delay_t is range 0 to 1000 units
    tick;
    burst = 8 tick;
  end units;
  function decode(r : req_t) return natural;
  procedure write(signal f : inout reg_file_t; r : in req_t);
  component reg_slice is
    port (clk : in std_logic; d : in data_t; q : out data_t);
  end component;
end package;

package body reg_gen is
  type counter_t is protected body
    variable n : natural := 0;
    procedure incr(by : natural := 1) is
    begin
      n := n + by;
    end procedure;
    impure function value return natural is
    begin
      return n;
    end function;
  end protected body;
  function decode(r : req_t) return natural is
  begin
    return to_integer(r.addr);
  end function;
  procedure write(signal f : inout reg_file_t; r : in req_t) is
  begin
    if r.kind /= rd then
      f(decode(r)) <= r.data;
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package regs8 is new work.reg_gen generic map (ADDR_W => 3, DATA_W => 8, RESET_VAL => x"A5");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regs8.all;
entity regbank is
  port (clk : in std_logic; req : in req_t; rdata : out data_t; hits : out natural);
end;

architecture rtl of regbank is
  signal file_r : reg_file_t(0 to 7) := (others => REQ_IDLE.data);
  shared variable count : counter_t;
  constant lat : delay_t := 2 burst + 3 tick;
  signal w : word_t;
begin
  process (clk)
    variable a : natural;
  begin
    if rising_edge(clk) then
      write(file_r, req);
      a := decode(req);
      if req.kind = rmw or req.kind = wr then
        count.incr;
        count.incr(2);
      end if;
      rdata <= file_r(a);
      hits <= count.value;
      w <= file_r(a) xor work.regs8.REQ_IDLE.data;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
package uses_gen is
  generic (package regs is new work.reg_gen generic map (<>));
  use regs.all;
  function parity(d : data_t) return std_logic;
  constant IDLE_PARITY : std_logic;
end package;
package body uses_gen is
  function parity(d : data_t) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in d'range loop
      p := p xor d(i);
    end loop;
    return p;
  end function;
  constant IDLE_PARITY : std_logic := parity(REQ_IDLE.data);
end package body;

package parity8 is new work.uses_gen generic map (regs => work.regs8);

library ieee;
use ieee.std_logic_1164.all;
use work.regs8.all;
use work.parity8.parity;
entity checker is
  port (d : in data_t; ok : out std_logic);
end;
architecture rtl of checker is
  package regs4 is new work.reg_gen generic map (ADDR_W => 2, DATA_W => 4, RESET_VAL => "0000");
  signal small : regs4.data_t;
  signal big : work.regs8.data_t;
begin
  small <= d(3 downto 0);
  big <= d;
  ok <= parity(big) xor work.parity8.IDLE_PARITY;
  process
    package local_regs is new work.reg_gen generic map (ADDR_W => 1, DATA_W => 2, RESET_VAL => "01");
    use local_regs.all;
    variable r : local_regs.req_t := local_regs.REQ_IDLE;
    variable k : local_regs.access_t := local_regs.wr;
  begin
    r.kind := k;
    wait for 1 ns;
  end process;
end;
