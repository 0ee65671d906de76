-- The address width of a memory of at least n words.
package fifo_math is
  function clog2(n : positive) return natural;
end package;

package body fifo_math is
  function clog2(n : positive) return natural is
    variable w : natural := 0;
  begin
    while 2 ** w < n loop
      w := w + 1;
    end loop;
    return w;
  end function;
end package body;
