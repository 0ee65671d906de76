-- Records with unconstrained elements and arrays of unconstrained arrays (VHDL-2008).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package stream_pkg is
  type stream_t is record
    data  : std_logic_vector;
    keep  : std_logic_vector;
    valid : std_logic;
    last  : std_logic;
  end record;
  type slv_array_t is array (natural range <>) of std_logic_vector;
  subtype byte_stream_t is stream_t(data(7 downto 0), keep(0 downto 0));
  subtype word_array_t is slv_array_t(open)(31 downto 0);
  function all_valid(s : slv_array_t) return boolean;
end;
package body stream_pkg is
  function all_valid(s : slv_array_t) return boolean is
  begin
    for i in s'range loop
      if s(i) = (s(i)'range => '0') then return false; end if;
    end loop;
    return true;
  end;
end;

library ieee;
use ieee.std_logic_1164.all;
use work.stream_pkg.all;
entity stream_reg is
  port (clk : in std_logic; s_in : in stream_t; s_out : out stream_t);
end;
architecture rtl of stream_reg is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      s_out <= s_in;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use work.stream_pkg.all;
entity stream_top is
  port (clk : in std_logic; i : in byte_stream_t; o : out byte_stream_t; lanes : in word_array_t(0 to 3); ok : out boolean);
end;
architecture rtl of stream_top is
  signal mid : stream_t(data(7 downto 0), keep(0 downto 0));
  signal arr : slv_array_t(0 to 1)(3 downto 0);
begin
  u0 : entity work.stream_reg port map (clk, i, mid);
  u1 : entity work.stream_reg port map (clk => clk, s_in => mid, s_out => o);
  arr(0) <= lanes(0)(3 downto 0);
  arr(1) <= lanes(1)(7 downto 4);
  ok <= all_valid(lanes) and arr(0)'length = 4 and lanes'element'length = 32;
end;
