-- Objects of the types their classes may hold: access and file types for variables of processes,
-- a protected type for a shared variable, access types inside a protected body.
package object_pkg is
  type ip is access integer;
  type tf is file of integer;
  type pt is protected
    procedure set (x : integer);
  end protected;
end;
package body object_pkg is
  type pt is protected body
    variable v : integer := 0;
    variable q : ip;
    procedure set (x : integer) is begin v := x; end;
  end protected body;
end;
use work.object_pkg.all;
entity object_ent is end;
architecture a of object_ent is
  shared variable sp : pt;
begin
  process
    variable p : ip := new integer'(3);
    file f : tf;
  begin
    sp.set(1);
    deallocate(p);
    wait;
  end process;
end;
