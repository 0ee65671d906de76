-- String handling: padding, case, search, integer parsing.
package str_pkg is
  function to_upper(s : string) return string;
  function pad_left(s : string; n : natural; c : character := ' ') return string;
  function index_of(s : string; c : character) return integer;
  function parse_int(s : string) return integer;
  function trim(s : string) return string;
  function str_eq(a, b : string) return boolean;
end;
package body str_pkg is
  function to_upper(s : string) return string is
    variable r : string(s'range);
  begin
    for i in s'range loop
      if s(i) >= 'a' and s(i) <= 'z' then
        r(i) := character'val(character'pos(s(i)) - 32);
      else
        r(i) := s(i);
      end if;
    end loop;
    return r;
  end;
  function pad_left(s : string; n : natural; c : character := ' ') return string is
    variable r : string(1 to n) := (others => c);
  begin
    if s'length >= n then return s; end if;
    r(n - s'length + 1 to n) := s;
    return r;
  end;
  function index_of(s : string; c : character) return integer is
  begin
    for i in s'range loop
      if s(i) = c then return i; end if;
    end loop;
    return 0;
  end;
  function parse_int(s : string) return integer is
    variable r : integer := 0;
    variable neg : boolean := false;
  begin
    for i in s'range loop
      case s(i) is
        when '-' => neg := true;
        when '0' to '9' => r := r * 10 + character'pos(s(i)) - character'pos('0');
        when others => null;
      end case;
    end loop;
    if neg then return -r; end if;
    return r;
  end;
  function trim(s : string) return string is
    variable lo : integer := s'left;
    variable hi : integer := s'right;
  begin
    while lo <= hi and s(lo) = ' ' loop lo := lo + 1; end loop;
    while hi >= lo and s(hi) = ' ' loop hi := hi - 1; end loop;
    return s(lo to hi);
  end;
  function str_eq(a, b : string) return boolean is
    alias aa : string(1 to a'length) is a;
    alias bb : string(1 to b'length) is b;
  begin
    if a'length /= b'length then return false; end if;
    for i in aa'range loop
      if aa(i) /= bb(i) then return false; end if;
    end loop;
    return true;
  end;
end;

use work.str_pkg.all;
entity tb_str is end;
architecture sim of tb_str is
  constant NAME : string := "core_" & integer'image(3);
begin
  process
  begin
    assert to_upper("abc") = "ABC";
    assert pad_left("7", 3, '0') = "007";
    assert index_of(NAME, '_') = 5;
    assert parse_int("-42") = -42;
    assert trim("  x  ") = "x";
    assert str_eq(NAME(1 to 4), "core");
    assert integer'value("17") = 17;
    assert NAME'length = 6 and NAME'left = 1;
    report NAME & " " & character'image(NAME(1)) & " " & boolean'image(true);
    wait;
  end process;
end;
