-- Declarations of every kind in a package and its body.
library ieee;
use ieee.std_logic_1164.all;

package defs is
  type state_t is (idle, load, run, done);
  type bit_pair is ('0', '1', 'X');
  type small_int is range 0 to 255;
  type down_int is range 10 downto 0;
  type volts is range 0.0 to 5.0;
  type distance is range 0 to 1000000
    units
      um;
      mm = 1000 um;
      m = 1000 mm;
    end units;
  type word is array (15 downto 0) of std_logic;
  type memory is array (natural range <>) of word;
  type matrix is array (0 to 3, 0 to 3) of integer;
  type point is record
    x, y : integer;
    tag : character;
  end record;
  type cell;
  type cell_ptr is access cell;
  type cell is record
    value : integer;
    next_cell : cell_ptr;
  end record;
  type int_file is file of integer;
  subtype nibble is integer range 0 to 15;
  subtype byte is std_logic_vector(7 downto 0);
  subtype resolved_bit is resolved std_ulogic;
  subtype short_memory is memory(0 to 7);
  constant width : positive := 8;
  constant deferred : integer;
  constant table : matrix := ((1, 2, 3, 4), (5, 6, 7, 8), others => (others => 0));
  signal global_flag : boolean := false;
  shared variable counter : integer := 0;
  alias flag is global_flag;
  signal global_word : word;
  alias word_msb : std_logic is global_word(15);
  attribute encoding : string;
  attribute encoding of state_t : type is "one-hot";
  attribute keep : boolean;
  group pair_t is (signal, signal);
  group both : pair_t (global_flag, global_word);
  component adder is
    generic (n : positive := 4);
    port (a, b : in std_logic_vector(n - 1 downto 0);
          s : out std_logic_vector(n downto 0));
  end component adder;
  function max (a, b : integer) return integer;
  function "+" (l : point; r : point) return point;
  procedure swap (variable a, b : inout integer);
  impure function next_count return integer;
  pure function double (x : integer) return integer;
  function resize_to (v : std_logic_vector; n : natural) return std_logic_vector;
  procedure swap_signals (signal a, b : inout std_logic);
end package defs;

package body defs is
  constant deferred : integer := 42;
  function max (a, b : integer) return integer is
  begin
    if a > b then
      return a;
    end if;
    return b;
  end function max;
  function "+" (l : point; r : point) return point is
    variable result : point;
  begin
    result.x := l.x + r.x;
    result.y := l.y + r.y;
    result.tag := l.tag;
    return result;
  end "+";
  procedure swap (variable a, b : inout integer) is
    variable t : integer;
  begin
    t := a;
    a := b;
    b := t;
  end procedure swap;
  impure function next_count return integer is
  begin
    counter := counter + 1;
    return counter;
  end function;
  pure function double (x : integer) return integer is
  begin
    return 2 * x;
  end double;
  function resize_to (v : std_logic_vector; n : natural) return std_logic_vector is
    variable result : std_logic_vector(n - 1 downto 0) := (others => '0');
  begin
    for i in v'range loop
      if i < n then
        result(i) := v(i);
      end if;
    end loop;
    return result;
  end function resize_to;
  procedure swap_signals (signal a, b : inout std_logic) is
  begin
    a <= b;
    b <= a;
  end procedure;
end package body defs;
