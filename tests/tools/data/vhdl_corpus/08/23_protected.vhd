-- A scoreboard queue and a random generator as protected types.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tb_prot is
  type rand_t is protected
    procedure seed(s : integer);
    impure function next_int(lo, hi : integer) return integer;
    impure function next_slv(n : positive) return std_logic_vector;
  end protected rand_t;

  type sb_t is protected
    procedure push(v : std_logic_vector(7 downto 0));
    procedure check(v : std_logic_vector(7 downto 0));
    impure function pending return natural;
    impure function mismatches return natural;
  end protected sb_t;
end package;

package body tb_prot is
  type rand_t is protected body
    variable state : integer := 12345;
    procedure seed(s : integer) is
    begin
      state := s;
    end procedure;
    impure function next_int(lo, hi : integer) return integer is
    begin
      state := (state * 1103 + 12345) mod 65536;
      return lo + state mod (hi - lo + 1);
    end function;
    impure function next_slv(n : positive) return std_logic_vector is
      variable r : std_logic_vector(n - 1 downto 0);
    begin
      for i in r'range loop
        if next_int(0, 1) = 1 then r(i) := '1'; else r(i) := '0'; end if;
      end loop;
      return r;
    end function;
  end protected body rand_t;

  type sb_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      data : std_logic_vector(7 downto 0);
      nxt  : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable count : natural := 0;
    variable bad : natural := 0;

    procedure push(v : std_logic_vector(7 downto 0)) is
      variable n : node_ptr;
    begin
      n := new node_t'(data => v, nxt => null);
      if tail = null then
        head := n;
      else
        tail.nxt := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    procedure check(v : std_logic_vector(7 downto 0)) is
      variable old : node_ptr;
    begin
      if head = null then
        report "check with empty scoreboard" severity error;
        bad := bad + 1;
        return;
      end if;
      if head.data /= v then
        report "mismatch: got " & to_hstring(v) & " want " & to_hstring(head.data) severity error;
        bad := bad + 1;
      end if;
      old := head;
      head := head.nxt;
      if head = null then tail := null; end if;
      deallocate(old);
      count := count - 1;
    end procedure;

    impure function pending return natural is
    begin
      return count;
    end;
    impure function mismatches return natural is
    begin
      return bad;
    end;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.tb_prot.all;

entity tb_sb is
end;

architecture sim of tb_sb is
  shared variable sb : sb_t;
  shared variable rng : rand_t;
  signal clk : std_logic := '0';
  signal d : std_logic_vector(7 downto 0);
begin
  clk <= not clk after 5 ns;
  stim : process
    variable v : std_logic_vector(7 downto 0);
  begin
    rng.seed(7);
    for i in 1 to 20 loop
      v := rng.next_slv(8);
      sb.push(v);
      d <= v;
      wait until rising_edge(clk);
    end loop;
    wait;
  end process;
  chk : process (clk)
  begin
    if rising_edge(clk) then
      if sb.pending > 0 then
        sb.check(d);
      end if;
    end if;
  end process;
end;
