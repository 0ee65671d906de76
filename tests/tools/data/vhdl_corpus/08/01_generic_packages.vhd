-- Context declarations, generic packages and their instances, protected types.
context base_context is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
end context base_context;

library ieee;
use ieee.std_logic_1164.all;

package fifo_pkg is
  generic (type element_t; depth : positive := 4);
  type store_t is array (0 to depth - 1) of element_t;
  type fifo_t is protected
    procedure push (e : element_t);
    impure function pop return element_t;
    impure function size return natural;
  end protected fifo_t;
end package fifo_pkg;

package body fifo_pkg is
  type fifo_t is protected body
    variable store : store_t;
    variable count : natural := 0;
    procedure push (e : element_t) is
    begin
      store(count) := e;
      count := count + 1;
    end procedure;
    impure function pop return element_t is
    begin
      count := count - 1;
      return store(count);
    end function;
    impure function size return natural is
    begin
      return count;
    end function size;
  end protected body fifo_t;
end package body fifo_pkg;

package int_fifo is new work.fifo_pkg generic map (element_t => integer, depth => 8);

package user_pkg is
  generic (package fifo is new work.fifo_pkg generic map (<>));
  constant depth_seen : positive := 8;
end package user_pkg;

package user_inst is new work.user_pkg generic map (fifo => work.int_fifo);

library ieee;
use ieee.std_logic_1164.all;

package resolution_pkg is
  type pair_t is record
    a : std_ulogic;
    b : std_ulogic_vector;
  end record;
  subtype word_t is (resolved) std_ulogic_vector;
  type word_array is array (natural range <>) of std_ulogic_vector;
end package resolution_pkg;
