-- Case statements that cover every value of their selector without 'others': enumerations of
-- a type, of a parameter and of a resolved subtype, integer subtypes with literal bounds covered by
-- ranges in either direction and by single values.
library ieee;
use ieee.std_logic_1164.all;
package case_pkg is
  type state is (s0, s1, s2);
  subtype early is state range s0 to s1;
  function next_of (x : state) return state;
  function code (c : character) return integer;
end;
package body case_pkg is
  function next_of (x : state) return state is
  begin
    case x is
      when s0 => return s1;
      when s1 => return s2;
      when s2 => return s0;
    end case;
  end;
  function code (c : character) return integer is
  begin
    case c is
      when 'a' => return 1;
      when others => return 0;
    end case;
  end;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.case_pkg.all;
entity case_ent is port (l : in std_logic; n : in natural range 0 to 3; b : in boolean; e : in early); end;
architecture a of case_ent is
  signal m : integer range 3 downto 0;
begin
  process (l, n, b, m, e)
    variable k : integer range 0 to 7;
  begin
    case l is
      when 'U' | 'X' | '0' | '1' | 'Z' | 'W' | 'L' | 'H' | '-' => null;
    end case;
    case n is
      when 0 to 1 => null;
      when 3 downto 2 => null;
    end case;
    case m is
      when 0 | 1 | 2 | 3 => null;
    end case;
    case b is
      when true => null;
      when false => null;
    end case;
    case e is
      when s0 => null;
      when s1 => null;
    end case;
    k := 0;
    case k is
      when 0 to 3 => null;
      when 4 | 5 => null;
      when 6 to 7 => null;
    end case;
  end process;
end;
