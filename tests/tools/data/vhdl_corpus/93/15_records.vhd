-- Descriptor tables as arrays of records with aggregates and range loops.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package desc_pkg is
  type kind_t is (K_NONE, K_READ, K_WRITE, K_FLUSH);
  type desc_t is record
    kind  : kind_t;
    addr  : unsigned(15 downto 0);
    len   : natural range 0 to 255;
    valid : boolean;
    tag   : std_logic_vector(3 downto 0);
  end record;
  constant DESC_NULL : desc_t := (kind => K_NONE, addr => (others => '0'), len => 0, valid => false, tag => "0000");
  type desc_array_t is array (natural range <>) of desc_t;
  constant TABLE : desc_array_t(0 to 3) := (
    0 => (K_READ, x"1000", 4, true, "0001"),
    1 => (K_WRITE, x"2000", 16, true, "0010"),
    2 => (kind => K_FLUSH, addr => x"0000", len => 0, valid => true, tag => x"3"),
    others => DESC_NULL);
  function count_valid(t : desc_array_t) return natural;
  function find(t : desc_array_t; k : kind_t) return integer;
end package;

package body desc_pkg is
  function count_valid(t : desc_array_t) return natural is
    variable n : natural := 0;
  begin
    for i in t'range loop
      if t(i).valid then n := n + 1; end if;
    end loop;
    return n;
  end;
  function find(t : desc_array_t; k : kind_t) return integer is
  begin
    for i in t'range loop
      if t(i).kind = k then return i; end if;
    end loop;
    return -1;
  end;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.desc_pkg.all;

entity desc_queue is
  generic (N : positive := 4);
  port (clk : in std_logic; sel : in natural range 0 to N - 1; o : out desc_t; n_valid : out natural);
end;

architecture rtl of desc_queue is
  signal q : desc_array_t(0 to N - 1) := (others => DESC_NULL);
  constant NV : natural := count_valid(TABLE);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      for i in q'range loop
        if i < TABLE'length then
          q(i) <= TABLE(i);
        end if;
      end loop;
      q(sel).addr <= q(sel).addr + 1;
      q(sel).tag(0) <= not q(sel).tag(0);
      o <= q(sel);
    end if;
  end process;
  n_valid <= NV + find(TABLE, K_FLUSH);
end;
