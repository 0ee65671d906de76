use work.pkg_a.all;

package pkg_b is
  constant W2 : integer := W * 2;
  function twice(x : integer) return integer;
end package;

package body pkg_b is
  function twice(x : integer) return integer is
  begin
    return inc(x) + x - 1;
  end function;
end package body;
