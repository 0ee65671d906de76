-- A register-transfer design on the IEEE packages: records, arrays, unsigned and signed
-- arithmetic, conversions, overloads of the design's own package, generates and selections.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_util is
  type state_t is (idle, load, run, done);
  type reg_t is record
    count : unsigned(7 downto 0);
    flag  : std_logic;
    st    : state_t;
  end record;
  type mem_t is array (0 to 15) of std_logic_vector(7 downto 0);
  constant zero : reg_t := (count => (others => '0'), flag => '0', st => idle);
  function parity (v : std_logic_vector) return std_logic;
  function max (a, b : integer) return integer;
  function max (a, b : unsigned) return unsigned;
  function log2 (n : natural) return natural;
  procedure bump (signal c : inout unsigned; amount : in natural);
end;
package body rtl_util is
  function parity (v : std_logic_vector) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in v'range loop p := p xor v(i); end loop;
    return p;
  end;
  function max (a, b : integer) return integer is begin if a > b then return a; else return b; end if; end;
  function max (a, b : unsigned) return unsigned is begin if a > b then return a; end if; return b; end;
  function log2 (n : natural) return natural is
    variable r : natural := 0;
    variable x : natural := n;
  begin
    while x > 1 loop x := x / 2; r := r + 1; end loop;
    return r;
  end;
  procedure bump (signal c : inout unsigned; amount : in natural) is
  begin
    c <= c + amount;
  end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_util.all;
entity rtl_core is
  generic (W : positive := 8; DEPTH : natural := 16);
  port (clk, rst : in std_logic;
        din : in std_logic_vector(W - 1 downto 0);
        sel : in std_logic_vector(1 downto 0);
        addr : in unsigned(3 downto 0);
        dout : out std_logic_vector(W - 1 downto 0);
        cnt : out unsigned(7 downto 0);
        odd : out std_logic;
        big : out integer range 0 to 255);
end;
architecture rtl of rtl_core is
  signal r, rin : reg_t;
  signal mem : mem_t;
  signal acc : signed(W downto 0);
  signal sh : std_logic_vector(W - 1 downto 0);
  signal t : time := 1 ns;
  signal bits : bit_vector(3 downto 0);
  signal i_s : integer;
  constant K : integer := 2 ** 3 + DEPTH / 2 - 1;
  constant ratio : real := 1.5 * 2.0;
  alias hi : std_logic is din(W - 1);
begin
  comb : process (all)
    variable v : reg_t;
    variable tmp : unsigned(8 downto 0);
    variable idx : integer;
  begin
    v := r;
    case r.st is
      when idle => if din(0) = '1' and sel /= "00" then v.st := load; end if;
      when load => v.count := unsigned(din); v.st := run;
      when run =>
        tmp := ('0' & v.count) + 1;
        v.count := tmp(7 downto 0);
        if v.count = 255 or v.count > to_unsigned(200, 8) then v.st := done; end if;
      when done => v := zero;
    end case;
    idx := to_integer(addr);
    if idx < DEPTH and not (rst = '1') then v.flag := parity(mem(idx)) xor hi; end if;
    if r.st = done then v.flag := '1'; elsif r.st /= idle then v.flag := v.flag; end if;
    rin <= v;
  end process;
  seq : process (clk, rst)
  begin
    if rst = '1' then
      r <= zero;
      acc <= (others => '0');
    elsif rising_edge(clk) then
      r <= rin;
      acc <= acc + signed(resize(unsigned(din), W + 1)) - 3;
      mem(to_integer(addr)) <= din;
      sh <= std_logic_vector(shift_left(unsigned(din), 1)) or (sh(W - 2 downto 0) & '0');
    end if;
  end process;
  dout <= mem(to_integer(addr)) when sel = "01" else
          std_logic_vector(acc(W - 1 downto 0)) when sel(1) = '1' else sh;
  cnt <= r.count;
  odd <= '1' when (to_integer(r.count) mod 2) = 1 else '0';
  big <= max(to_integer(r.count), K);
  bits <= "1010" sll 1;
  i_s <= integer(ratio * 2.0) + integer(t / 1 ps) + log2(DEPTH) + bits'length;
  with sel select odd <= '0' when "00", '1' when others;
  g : for k in 0 to 3 generate
    gi : if k mod 2 = 0 generate
      assert din(k) = '0' or din(k) = '1' report "bad" & integer'image(k) severity note;
    end generate;
  end generate;
end;
