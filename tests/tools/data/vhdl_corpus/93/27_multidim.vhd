-- Two-dimensional arrays, matrices and their attributes (VHDL-93).
package mat_pkg is
  type matrix is array (natural range <>, natural range <>) of integer;
  subtype mat3 is matrix(0 to 2, 0 to 2);
  constant IDENT : mat3 := ((1, 0, 0), (0, 1, 0), (0, 0, 1));
  function "*"(a, b : matrix) return matrix;
  function transpose(a : matrix) return matrix;
  function trace(a : matrix) return integer;
  type bit_plane is array (0 to 7, 0 to 7) of bit;
end;
package body mat_pkg is
  function "*"(a, b : matrix) return matrix is
    variable r : matrix(a'range(1), b'range(2)) := (others => (others => 0));
  begin
    assert a'length(2) = b'length(1) report "size" severity failure;
    for i in a'range(1) loop
      for j in b'range(2) loop
        for k in a'range(2) loop
          r(i, j) := r(i, j) + a(i, k) * b(k + b'low(1) - a'low(2), j);
        end loop;
      end loop;
    end loop;
    return r;
  end;
  function transpose(a : matrix) return matrix is
    variable r : matrix(a'range(2), a'range(1));
  begin
    for i in a'range(1) loop
      for j in a'range(2) loop
        r(j, i) := a(i, j);
      end loop;
    end loop;
    return r;
  end;
  function trace(a : matrix) return integer is
    variable s : integer := 0;
  begin
    for i in a'range(1) loop
      s := s + a(i, i);
    end loop;
    return s;
  end;
end;

use work.mat_pkg.all;
entity tb_mat is end;
architecture sim of tb_mat is
  constant M : mat3 := ((1, 2, 3), (4, 5, 6), (7, 8, 9));
  signal plane : bit_plane := (others => (others => '0'));
begin
  process
    variable p : mat3;
  begin
    p := M * IDENT;
    assert p = M;
    assert trace(transpose(M)) = 15;
    assert M'left(1) = 0 and M'right(2) = 2 and M'ascending(1);
    assert plane'length(2) = 8;
    plane(3, 4) <= '1';
    wait;
  end process;
end;
