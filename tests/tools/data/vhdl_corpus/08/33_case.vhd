-- Matching case, matching operators and condition operator (VHDL-2008).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity prio_dec is
  port (req : in std_ulogic_vector(3 downto 0); grant : out std_ulogic_vector(1 downto 0);
        any : out std_ulogic; eq : out std_ulogic; hit : out boolean);
end;
architecture rtl of prio_dec is
begin
  process (all)
  begin
    case? req is
      when "1---" => grant <= "11";
      when "01--" => grant <= "10";
      when "001-" => grant <= "01";
      when others => grant <= "00";
    end case?;
    any <= or req;
    eq <= req ?= "1010";
    if req(0) then
      hit <= true;
    elsif ?? (req(1) and req(2)) then
      hit <= true;
    else
      hit <= (req ?/= "0000") = '1';
    end if;
  end process;
end;

