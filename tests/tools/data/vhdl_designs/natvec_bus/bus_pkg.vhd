package bus_pkg is
  type nat_vec is array (natural range <>) of natural;
  function total(v : nat_vec) return natural;
  function widest(v : nat_vec) return natural;
  function offset(v : nat_vec; index : natural) return natural;
  function scaled(v : nat_vec; factor : positive) return nat_vec;
end package;

package body bus_pkg is
  function total(v : nat_vec) return natural is
    variable sum : natural := 0;
  begin
    for i in v'range loop sum := sum + v(i); end loop;
    return sum;
  end function;

  function widest(v : nat_vec) return natural is
    variable best : natural := 0;
  begin
    for i in v'reverse_range loop
      if v(i) > best then best := v(i); end if;
    end loop;
    return best;
  end function;

  -- Where field index starts in the concatenation of the fields, the first field lowest.
  function offset(v : nat_vec; index : natural) return natural is
    variable at : natural := 0;
  begin
    for i in v'low to index - 1 loop at := at + v(i); end loop;
    return at;
  end function;

  function scaled(v : nat_vec; factor : positive) return nat_vec is
    variable r : nat_vec(v'range);
  begin
    for i in v'range loop r(i) := v(i) * factor; end loop;
    return r;
  end function;
end package body;
