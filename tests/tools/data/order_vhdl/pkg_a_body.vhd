package body pkg_a is
  function inc(x : integer) return integer is
  begin
    return x + 1;
  end function;
end package body;
