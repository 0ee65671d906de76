-- Generic types, packages and subprograms.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifo_gpkg is
  generic (type elem_t; DEPTH : positive; function to_text(e : elem_t) return string);
  type store_t is array (0 to DEPTH - 1) of elem_t;
  function describe(s : store_t; n : natural) return string;
end package;

package body fifo_gpkg is
  function describe(s : store_t; n : natural) return string is
  begin
    if n = 0 then
      return "";
    end if;
    return to_text(s(0)) & "+" & integer'image(n - 1);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package byte_store is new work.fifo_gpkg
  generic map (elem_t => std_logic_vector(7 downto 0), DEPTH => 16, to_text => to_hstring);

library ieee;
use ieee.std_logic_1164.all;

entity gen_reg is
  generic (
    type data_t;
    RESET_VAL : data_t;
    function next_val(d : data_t) return data_t
  );
  port (clk, rst : in std_ulogic; q : out data_t);
end entity;

architecture rtl of gen_reg is
  signal r : data_t := RESET_VAL;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= RESET_VAL;
      else
        r <= next_val(r);
      end if;
    end if;
  end process;
  q <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.byte_store.all;

entity gen_top is
  port (clk, rst : in std_ulogic; q : out unsigned(3 downto 0); n : out integer);
end;

architecture rtl of gen_top is
  function inc(u : unsigned) return unsigned is
  begin
    return u + 1;
  end;
  function inc_i(i : integer) return integer is
  begin
    return i + 2;
  end;
  signal st : store_t := (others => x"00");
begin
  u0 : entity work.gen_reg
    generic map (data_t => unsigned(3 downto 0), RESET_VAL => "0000", next_val => inc)
    port map (clk => clk, rst => rst, q => q);
  u1 : entity work.gen_reg
    generic map (data_t => integer, RESET_VAL => 0, next_val => inc_i)
    port map (clk, rst, n);
  assert describe(st, 3) /= "";
end;
