-- A ROM initialised from a hex file by an impure function, plus a math_real sized address.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;

entity rom_file is
  generic (DEPTH : positive := 256; WIDTH : positive := 16; INIT_FILE : string := "");
  port (clk : in std_logic;
        addr : in std_logic_vector(integer(ceil(log2(real(DEPTH)))) - 1 downto 0);
        dout : out std_logic_vector(WIDTH - 1 downto 0));
end;

architecture rtl of rom_file is
  constant AW : natural := integer(ceil(log2(real(DEPTH))));
  type rom_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);

  impure function load(name : string) return rom_t is
    file f : text;
    variable l : line;
    variable r : rom_t := (others => (others => '0'));
    variable bv : bit_vector(WIDTH - 1 downto 0);
    variable st : file_open_status;
  begin
    if name = "" then
      for i in r'range loop
        r(i) := std_logic_vector(to_unsigned(i mod 2 ** WIDTH, WIDTH));
      end loop;
      return r;
    end if;
    file_open(st, f, name, read_mode);
    if st /= open_ok then
      report "cannot open " & name severity warning;
      return r;
    end if;
    for i in r'range loop
      exit when endfile(f);
      readline(f, l);
      read(l, bv);
      r(i) := to_stdlogicvector(bv);
    end loop;
    file_close(f);
    return r;
  end function;

  signal rom : rom_t := load(INIT_FILE);
  attribute rom_style : string;
  attribute rom_style of rom : signal is "block";
begin
  assert AW = addr'length;
  process (clk)
  begin
    if rising_edge(clk) then
      dout <= rom(to_integer(unsigned(addr)));
    end if;
  end process;
end;
