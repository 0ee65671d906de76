-- VHDL-2008 constructs that GHDL 2.0 does not accept: sequential selected signal and variable
-- assignments, force and release with a mode, conditional and selected forces, record element
-- resolution, generic subprograms with their instances (a procedure's instance called with the
-- formals of the procedure, also among overloads), interface subprogram defaults, attributes of
-- an entity and of a package given in their secondary units, an alias of an external signal
-- as a target.
library ieee;
use ieee.std_logic_1164.all;

package beyond is
  generic (type element_t; function to_text (e : element_t) return string is <>);
  type pair_t is record
    a : std_ulogic;
    b : std_ulogic_vector;
  end record;
  subtype resolved_pair is (a resolved, b (resolved)) pair_t;
  function identity generic (type t) parameter (x : t) return t;
  function int_identity is new identity generic map (t => integer);
end package beyond;

package body beyond is
  attribute revision : natural;
  attribute revision of beyond : package is 2;
  function identity generic (type t) parameter (x : t) return t is
  begin
    return x;
  end function identity;
end package body beyond;

library ieee;
use ieee.std_logic_1164.all;

entity beyond_user is
  port (sel : in std_logic_vector(1 downto 0); d : in std_logic_vector(3 downto 0);
        q : out std_logic_vector(3 downto 0));
end entity;

architecture rtl of beyond_user is
  attribute owner : string;
  attribute owner of beyond_user : entity is "rtl";
  procedure exchange generic (type t) parameter (a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a;
    a := b;
    b := tmp;
  end procedure exchange;
  procedure swap is new exchange generic map (t => bit_vector);
  procedure swap (a, b : inout bit) is
    variable tmp : bit;
  begin
    tmp := a;
    a := b;
    b := tmp;
  end procedure swap;
begin
  process (all)
    variable t : std_logic_vector(3 downto 0);
    variable v, w : bit_vector(3 downto 0);
  begin
    swap(v, w);
    swap(v(0), w(1));
    swap(a => w, b => v);
    with sel select t :=
      d when "00",
      not d when "01",
      (others => '0') when others;
    with sel select? t :=
      d when "1-",
      (others => '1') when others;
    with sel select q <= t when "00", d when others;
    with sel select? q <= transport t when "1-", d when others;
    q <= force in t;
    q <= release out;
    q <= force t when sel = "00" else d;
    with sel select q <= force t when "00", d when others;
    with sel select? q <= force out t when "1-", d when others;
  end process;
  b : block
    alias ext is <<signal .beyond_user.q : std_logic_vector(3 downto 0)>>;
  begin
    ext <= "0101";
  end block;
end architecture rtl;
