-- Overloads and their bodies: profiles apart by parameter or result type or kind, declarations
-- completed by their bodies in a package body and in an architecture, an explicit operator over
-- the predefined one, a function named like its package, and literals beside functions of
-- another profile.
package overloads is
  type level is (low, high);
  function overloads return integer;
  function f (a : integer) return bit;
  function f (a : bit) return bit;
  function f (a, b : integer) return bit;
  function f (a : integer) return integer;
  procedure f (a : integer);
  function "=" (l, r : level) return boolean;
  function low (a : bit) return level;
  function high return integer;
end package overloads;

package body overloads is
  function overloads return integer is begin return 1; end function;
  function f (a : integer) return bit is begin return '0'; end function;
  function f (a : bit) return bit is begin return a; end function;
  function f (a, b : integer) return bit is begin return '1'; end function;
  function f (a : integer) return integer is begin return a; end function;
  procedure f (a : integer) is begin end procedure;
  function "=" (l, r : level) return boolean is
  begin
    return level'pos(l) = level'pos(r);
  end function;
  function low (a : bit) return level is begin return high; end function;
  function high return integer is begin return 2; end function;
end package body overloads;

entity overload_user is
  port (a : in bit; v : in bit_vector(3 downto 0); y, z : out bit);
end entity overload_user;

architecture rtl of overload_user is
  function g (x : bit) return bit;
  function g (x : bit) return bit is begin return not x; end function;
  function g (x : bit_vector) return bit is begin return x(x'left); end function;
  function g (x : natural) return bit is begin return '0'; end function;
begin
  y <= g(a);
  z <= g(v);
end architecture rtl;
