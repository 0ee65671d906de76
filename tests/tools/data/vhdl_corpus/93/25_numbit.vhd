-- numeric_bit arithmetic on bit vectors.
library ieee;
use ieee.numeric_bit.all;

entity crc_bits is
  generic (POLY : bit_vector(15 downto 0) := x"1021");
  port (clk : in bit; d : in bit_vector(7 downto 0); crc : out bit_vector(15 downto 0); n : out natural);
end;
architecture rtl of crc_bits is
  signal c : unsigned(15 downto 0) := (others => '1');
  signal s : signed(7 downto 0);
begin
  process (clk)
    variable v : unsigned(15 downto 0);
  begin
    if clk'event and clk = '1' then
      v := c;
      for i in 7 downto 0 loop
        if (v(15) xor d(i)) = '1' then
          v := (v sll 1) xor unsigned(POLY);
        else
          v := shift_left(v, 1);
        end if;
      end loop;
      c <= v;
      s <= signed(d) - 3;
      n <= to_integer(c(7 downto 0)) + to_integer(unsigned(d));
    end if;
  end process;
  crc <= bit_vector(c);
end;
