package pkg_a is
  constant W : integer := 8;
  function inc(x : integer) return integer;
end package;
