-- Types and declarations by chapter: a protected type of a package, records with unconstrained
-- elements constrained by name, arrays of them, the subtype and element attributes, loops over
-- enumeration types and over the ranges of arrays of arrays, attributes and groups.
package v01_p is
  type counter_t is protected

    procedure inc;
    impure function get return natural;
  end protected;
end;
library ieee;
use ieee.std_logic_1164.all;
package v03_p is
  type rec_t is record
    f : std_logic_vector;
    g : integer;
  end record;
  subtype rec8_t is rec_t(f(7 downto 0));
  type rec_arr_t is array (natural range <>) of rec_t;
  subtype rec_arr8_t is rec_arr_t(0 to 3)(f(7 downto 0));
end;
use work.v03_p.all;
entity v03 is end;
architecture a of v03 is
  signal s : rec8_t;
  signal t : s'subtype;
  signal u : rec_arr8_t;
  signal e : u'element;
  type mat_t is array (0 to 2) of bit_vector(0 to 3);
  signal m : mat_t;
begin
  process
    variable n : natural := 0;
  begin
    for i in m'range loop
      for j in m(i)'range loop
        n := n + 1;
      end loop;
    end loop;
    for c in character'('a') to 'z' loop
      null;
    end loop;
    for b in boolean loop
      null;
    end loop;
    wait;
  end process;
end;
library ieee;
use ieee.std_logic_1164.all;
package w05_p is
  type rec_t is record
    a : std_logic;
    b : std_logic_vector(3 downto 0);
  end record;
  type rec_arr_t is array (natural range <>) of rec_t;
  function init return rec_arr_t;
  constant c_default : rec_t := (a => '0', b => (others => '0'));
  alias rec_b is c_default.b;
end;
package body w05_p is
  function init return rec_arr_t is
    variable r : rec_arr_t(0 to 1) := (others => c_default);
  begin
    r(1).b := "1010";
    r(0) := (a => '1', others => (others => '1'));
    return r;
  end;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.w05_p.all;
entity w05 is port (x : out std_logic_vector(3 downto 0)); end;
architecture a of w05 is
  signal s : rec_arr_t(0 to 1) := init;
  attribute keep : boolean;
  attribute keep of s : signal is true;
  group pair is (signal, signal);
begin
  x <= s(1).b;
  blk : block is
    signal t : std_logic;
  begin
    t <= s(0).a;
  end block blk;
end architecture a;
