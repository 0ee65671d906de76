-- VHDL-2008 constructs as designs use them: a context, a generic package of a type, a constant and a
-- function instantiated twice, 'subtype and 'element, arrays of unconstrained vectors, matching case,
-- conditional variable assignments, to_string and to_hstring, PSL comments, blocks with guards,
-- ports and generics, and the if and case generates with alternatives.
context proj_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
end context proj_ctx;

library ieee;
use ieee.std_logic_1164.all;

package fifo_generic_pkg is
  generic (
    type element_t;
    DEPTH : positive;
    function to_text(e : element_t) return string);
  type storage_t is array (0 to DEPTH - 1) of element_t;
  type fifo_t is protected
    procedure put(e : element_t);
    impure function get return element_t;
    impure function count return natural;
    impure function show return string;
  end protected;
end package;

package body fifo_generic_pkg is
  type fifo_t is protected body
    variable mem : storage_t;
    variable rd, wr, n : natural := 0;
    procedure put(e : element_t) is
    begin
      mem(wr) := e;
      wr := (wr + 1) mod DEPTH;
      n := n + 1;
    end procedure;
    impure function get return element_t is
      variable e : element_t;
    begin
      e := mem(rd);
      rd := (rd + 1) mod DEPTH;
      n := n - 1;
      return e;
    end function;
    impure function count return natural is
    begin
      return n;
    end;
    impure function show return string is
    begin
      if n = 0 then return "<empty>"; end if;
      return to_text(mem(rd)) & " (+" & integer'image(n - 1) & ")";
    end;
  end protected body;
end package body;

library ieee;
context work.proj_ctx;

package int_fifo_pkg is new work.fifo_generic_pkg
  generic map (element_t => integer, DEPTH => 8, to_text => to_string);

context work.proj_ctx;
package slv_fifo_pkg is new work.fifo_generic_pkg
  generic map (element_t => std_ulogic_vector(7 downto 0), DEPTH => 4, to_text => to_hstring);

library ieee;
context work.proj_ctx;

package util08 is
  type slv_array_t is array (natural range <>) of std_ulogic_vector;
  type matrix_t is array (natural range <>, natural range <>) of integer;
  function reverse(v : std_ulogic_vector) return std_ulogic_vector;
  function widest(a : slv_array_t) return natural;
end package;

package body util08 is
  function reverse(v : std_ulogic_vector) return std_ulogic_vector is
    variable r : v'subtype;
    alias va : std_ulogic_vector(v'reverse_range) is v;
  begin
    for i in v'range loop
      r(i) := va(i);
    end loop;
    return r;
  end function;

  function widest(a : slv_array_t) return natural is
    variable w : natural := 0;
  begin
    for i in a'range loop
      w := a(i)'length when a(i)'length > w else w;
    end loop;
    return w;
  end function;

end package body;

library ieee;
context work.proj_ctx;
use work.util08.all;
use work.int_fifo_pkg.all;

entity feat08 is
  generic (W : positive := 8);
  port (
    clk   : in  std_ulogic;
    rst   : in  std_ulogic;
    sel   : in  std_ulogic_vector(2 downto 0);
    din   : in  slv_array_t(0 to 3)(W - 1 downto 0);
    dout  : out std_ulogic_vector(W - 1 downto 0);
    flag  : out std_ulogic;
    cnt_o : out unsigned(3 downto 0));
end entity;

architecture rtl of feat08 is
  signal q : std_ulogic_vector(W - 1 downto 0);
  signal cnt : unsigned(3 downto 0) := (others => '0');
  signal en : boolean := false;
  constant M : matrix_t(0 to 1, 0 to 2) := ((1, 2, 3), (4, 5, 6));
  subtype elem_t is din'element;
  signal hold : elem_t;
  signal guard_in : std_ulogic;
  signal mirror : std_ulogic_vector(W - 1 downto 0);
begin
  -- psl default clock is rising_edge(clk);
  -- psl assert always (rst -> next (cnt = 0));

  process (clk)
    variable v : std_ulogic_vector(W - 1 downto 0);
  begin
    if rising_edge(clk) then
      case? sel is
        when "1--" => v := din(3);
        when "01-" => v := din(2);
        when "001" => v := reverse(din(1));
        when others => v := din(0);
      end case?;
      v := not v when sel(0) = '1' else v;
      q <= v;
      cnt <= (others => '0') when rst else cnt + 1;
      report "q=" & to_hstring(v) & " cnt=" & to_string(cnt) & " m=" & to_string(M(1, 2)) &
             " max=" & integer'image(maximum(3, widest(din)));
    end if;
  end process;

  with sel select flag <=
    '1' when "110" | "111",
    '0' when others;

  hold <= din(0) when ?? sel(2) else din(1);
  dout <= q;
  cnt_o <= maximum(cnt, x"3");
  guard_in <= '1' when en else '0';

  b_guard : block (guard_in = '1')
    port (i : in std_ulogic_vector; o : out std_ulogic_vector);
    port map (i => q, o => mirror);
    signal gd : std_logic_vector(i'range) register;
  begin
    gd <= guarded i;
    o <= i;
  end block b_guard;

  b_plain : block
    generic (N : natural);
    generic map (N => 3);
    signal s : integer range 0 to N := N;
  begin
    en <= s = N;
  end block;

  g_if : if W > 16 generate
    assert false report "wide" severity note;
  elsif w8 : W = 8 generate
    assert true;
  else generate
    assert W > 0;
  end generate;

  g_case : case W generate
    when 8 | 16 =>
      assert true;
    when others =>
      assert false;
  end generate;
end architecture;

library ieee;
context work.proj_ctx;
use work.slv_fifo_pkg.all;

entity fifo_tb is end;

architecture tb of fifo_tb is
begin
  process
    variable f : fifo_t;
    variable e : std_ulogic_vector(7 downto 0);
    variable i : integer;
  begin
    f.put(x"AA");
    f.put(x"55");
    report f.show;
    e := f.get;
    i := to_integer(unsigned(e)) when f.count > 0 else -1;
    assert e = x"AA" report "got " & to_hstring(e) severity error;
    wait;
  end process;
end architecture;
