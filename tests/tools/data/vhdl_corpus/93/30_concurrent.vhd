-- Concurrent selected and conditional assignments, delays, loops with labels (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity alu4 is
  port (op : in std_logic_vector(1 downto 0); a, b : in std_logic_vector(3 downto 0);
        en : in std_logic; y : out std_logic_vector(3 downto 0); z, p : out std_logic;
        first_one : out integer range -1 to 3);
end;
architecture rtl of alu4 is
  signal r : std_logic_vector(3 downto 0);
  signal d : std_logic_vector(3 downto 0);
begin
  with op select
    r <= a and b when "00",
         a or b when "01" | "10",
         std_logic_vector(unsigned(a) + unsigned(b)) when "11",
         (others => 'X') when others;

  y <= r when en = '1' else
       (others => 'Z');
  d <= transport r after 1 ns;
  z <= reject 1 ns inertial '1' after 2 ns when r = "0000" else '0' after 2 ns;

  parity : process (r)
    variable acc : std_logic;
  begin
    acc := '0';
    for i in r'reverse_range loop
      acc := acc xor r(i);
    end loop;
    p <= acc;
  end process;

  find : process (d)
    variable pos : integer range -1 to 3;
  begin
    pos := -1;
    outer : for i in d'range loop
      inner : for j in 0 to 0 loop
        next outer when d(i) = '0';
        pos := i;
        exit outer;
      end loop inner;
    end loop outer;
    first_one <= pos;
  end process;
end;
