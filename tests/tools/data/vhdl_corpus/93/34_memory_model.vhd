-- A shared-variable memory model in VHDL-93 style with a procedure interface and based literals.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mem_model is
  generic (AW : positive := 8; DW : positive := 16; LAT : time := 3 ns);
  port (addr : in std_logic_vector(AW - 1 downto 0); din : in std_logic_vector(DW - 1 downto 0);
        we, re : in std_logic; dout : out std_logic_vector(DW - 1 downto 0));
end;
architecture beh of mem_model is
  type mem_t is array (natural range 0 to 2 ** AW - 1) of std_logic_vector(DW - 1 downto 0);
  constant MAGIC : integer := 16#BEEF#;
  constant MASK : integer := 2#1111_0000#;
  constant OCT : integer := 8#777#;
  constant R1 : real := 16#F.8#E1;
  constant R2 : real := 1.5e-3;
  constant MSG : string := "say ""hi""";
begin
  process (addr, din, we, re)
    variable mem : mem_t := (others => std_logic_vector(to_unsigned(MAGIC mod 2 ** DW, DW)));
    variable idx : natural;
  begin
    if not is_x(addr) then
      idx := to_integer(unsigned(addr));
      if we = '1' then
        mem(idx) := din;
      end if;
      if re = '1' then
        dout <= mem(idx) after LAT;
      else
        dout <= (others => 'Z');
      end if;
    end if;
  end process;
  assert MASK = 240 and OCT = 511 and R1 = 248.0 and R2 < 0.01 and MSG'length = 10;
end;
