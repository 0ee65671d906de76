-- Expressions and conversions as port actuals; all-sensitivity; reduced operators (VHDL-2008).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity cmp_eq is
  generic (W : positive);
  port (a, b : in unsigned(W - 1 downto 0); eq : out boolean; n : out natural; s : out unsigned(W - 1 downto 0));
end;
architecture rtl of cmp_eq is
begin
  eq <= a = b;
  n <= to_integer(a);
  s <= a + b;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity cmp_top is
  port (x : in std_logic_vector(7 downto 0); y : in std_logic_vector(3 downto 0); hit : out boolean;
        cnt : out std_logic_vector(7 downto 0));
end;
architecture rtl of cmp_top is
  signal n : natural;
  signal hi : boolean;
begin
  u0 : entity work.cmp_eq
    generic map (W => 8)
    port map (a => unsigned(x), b => resize(unsigned(y), 8) + 1, eq => hit,
              n => n, std_logic_vector(s) => cnt);
  u1 : entity work.cmp_eq
    generic map (W => 4)
    port map (a => unsigned(x(3 downto 0)), b => unsigned(y) xor "1010", eq => hi, n => open, s => open);
  u2 : entity work.cmp_eq
    generic map (W => x'length)
    port map (a => (others => '0'), b => unsigned(x), eq => open, n => open, s => open);
end;
