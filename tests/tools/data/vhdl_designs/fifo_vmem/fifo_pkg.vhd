-- Sizing helpers of the FIFO: the address width of a depth, and the geometry of a memory
-- returned as a record.
package fifo_pkg is
  type fifo_geom is record
    aw : natural;  -- address bits
    dw : natural;  -- data bits, rounded up to whole bytes
  end record;
  function clog2(n : positive) return natural;
  function geom(depth, width : positive) return fifo_geom;
end package;

package body fifo_pkg is
  function clog2(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;

  function geom(depth, width : positive) return fifo_geom is
  begin
    return (aw => clog2(depth), dw => ((width + 7) / 8) * 8);
  end function;
end package body;
