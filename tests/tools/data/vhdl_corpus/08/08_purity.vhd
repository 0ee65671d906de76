-- Functions that are pure: they read constants, generics, their own parameters (signal ones
-- too), their variables and functions nested in them; those that read a port or the variables of
-- a protected type are impure.
entity purity_ent is generic (gw : integer := 2); port (i : in bit); end;
architecture a of purity_ent is
  constant k : integer := 3;
  function f1 (x : integer) return integer is
    variable t : integer := x;
    function inner (y : integer) return integer is begin return y + k; end;
  begin
    t := t + k + gw;
    return inner(t);
  end;
  function f2 (signal s : bit) return bit is begin return s; end;
  impure function f3 return bit is begin return i; end;
  type pt is protected
    impure function get return integer;
  end protected;
  type pt is protected body
    variable v : integer := 0;
    impure function get return integer is begin return v; end;
  end protected body;
begin
  process
    variable pv : integer := 1;
    function f4 (x : integer) return integer is begin return x * 2; end;
  begin
    pv := f1(pv) + f4(pv);
    wait;
  end process;
end;
