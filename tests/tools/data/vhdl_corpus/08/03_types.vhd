-- VHDL-2008 types and names: unconstrained record elements and arrays of unconstrained
-- elements, partially constrained subtypes, bit-string literals with a width and a sign,
-- the new predefined attributes, generic types of entities, interface subprograms and
-- packages, a block with a generic map, and a protected type used through a shared variable.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package kinds is
  type word_array is array (natural range <>) of std_logic_vector;
  type frame is record
    header : std_logic_vector;
    payload : word_array;
  end record;
  subtype byte_frame is frame(header(7 downto 0), payload(0 to 3)(7 downto 0));
  subtype row is word_array(open)(15 downto 0);
  type stats is protected
    procedure add (n : integer);
    impure function total return integer;
  end protected stats;
  function "??" (l : integer) return boolean;
  constant mask : std_logic_vector := 12sx"F0F" & 4uX"A" & 6D"17" & 3B"101";
end package kinds;

package body kinds is
  type stats is protected body
    variable sum : integer := 0;
    procedure add (n : integer) is
    begin
      sum := sum + n;
    end procedure;
    impure function total return integer is
    begin
      return sum;
    end function;
  end protected body stats;

  function "??" (l : integer) return boolean is
  begin
    return l /= 0;
  end function;
end package body kinds;

library ieee;
use ieee.std_logic_1164.all;
use work.kinds.all;

entity mux is
  generic (type element_t;
           function pick (a, b : element_t) return element_t;
           package nums is new work.fifo_pkg generic map (<>));
  port (a, b : in element_t; y : out element_t);
end entity mux;

architecture rtl of mux is
begin
  y <= pick(a, b);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.kinds.all;

entity users is
  port (f : in byte_frame; o : out std_logic_vector(7 downto 0); n : out integer);
end entity users;

architecture rtl of users is
  shared variable acc : stats;
  signal r : row(0 to 1);
  signal u : unsigned(7 downto 0);
  function smaller (a, b : integer) return integer is
  begin
    return minimum(a, b);
  end function;
begin
  inner : block
    generic (g : natural);
    generic map (g => 2);
    port (p : in std_logic_vector);
    port map (p => f.header);
  begin
    r(0) <= (others => p(g));
  end block inner;

  process (all)
    variable e : f.header'element;
    variable s : f'subtype;
  begin
    s := f;
    e := s.payload(0)(0);
    u <= unsigned(f.header) sll 1;
    o <= std_logic_vector(u) when ?? to_integer(u) else mask(0 to 7);
    acc.add(to_integer(u));
    n <= acc.total + f.payload'length + smaller(1, 2) + maximum(3, 4);
    report to_string(u) & to_hstring(f.header) & to_ostring(f.header) & integer'image(o'length);
    if e = '1' then
      r(1) <= (others => '0');
    end if;
  end process;
end architecture rtl;
