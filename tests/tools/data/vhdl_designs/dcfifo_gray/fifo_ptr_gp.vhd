library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Pointers of a dual-clock FIFO of 2**AW words: a binary count one bit wider than the address
-- and its Gray code, which crosses the clock domains.
package fifo_ptr_gp is
  generic (AW : positive);
  subtype count_t is unsigned(AW downto 0);
  type ptr_t is record
    bin  : count_t;
    gray : count_t;
  end record;
  constant PTR_ZERO : ptr_t := (bin => (others => '0'), gray => (others => '0'));
  function addr_w return positive;
  function to_gray(b : count_t) return count_t;
  function next_ptr(p : ptr_t) return ptr_t;
end package;

package body fifo_ptr_gp is
  function addr_w return positive is
  begin
    return AW;
  end function;
  function to_gray(b : count_t) return count_t is
  begin
    return b xor shift_right(b, 1);
  end function;
  function next_ptr(p : ptr_t) return ptr_t is
    variable r : ptr_t;
  begin
    r.bin := p.bin + 1;
    r.gray := to_gray(r.bin);
    return r;
  end function;
end package body;
