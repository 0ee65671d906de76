-- Declarations designs lean on: a physical type, deferred constants computed from math_real, records
-- of records, two-dimensional constants, attributes, an overloaded operator, sized bit-string
-- literals, aliases of objects, case choices of ranges and waits with conditions and timeouts.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package misc_pkg is
  type mem_kind_t is (MK_SRAM, MK_BRAM, MK_LUT);
  type freq_t is range 0 to integer'high
    units
      Hz;
      kHz = 1000 Hz;
      MHz = 1000 kHz;
    end units;
  constant SYS_CLK : freq_t := 100 MHz;
  constant PERIOD : time := 1 sec / (SYS_CLK / 1 Hz);
  type point_t is record
    x, y : integer;
  end record;
  type seg_t is record
    a, b : point_t;
    tag : string(1 to 4);
  end record;
  type grid_t is array (0 to 2, 0 to 2) of natural;
  constant ID_GRID : grid_t := (0 => (1, 0, 0), 1 => (0, 1, 0), 2 => (0, 0, 1));
  constant ORIGIN : seg_t := (a => (0, 0), b => (x => 1, y => 1), tag => "zero");
  constant DEPTH : positive;
  constant ADDR_W : natural := natural(ceil(log2(real(1024))));
  attribute ram_style : string;
  attribute mark : mem_kind_t;
  function "+" (l, r : point_t) return point_t;
  function ones(n : natural) return std_logic_vector;
  procedure pulse(signal s : out std_logic; constant t : in time := 10 ns);
  subtype word_t is std_logic_vector(31 downto 0);
  alias slv_t is std_logic_vector;
  subtype nibble_t is std_logic_vector(3 downto 0);
  type nibble_array is array (natural range <>) of nibble_t;
end package;

package body misc_pkg is
  constant DEPTH : positive := 2 ** ADDR_W;
  function "+" (l, r : point_t) return point_t is
  begin
    return (x => l.x + r.x, y => l.y + r.y);
  end function;
  function ones(n : natural) return std_logic_vector is
    constant r : std_logic_vector(n - 1 downto 0) := (others => '1');
  begin
    return r;
  end;
  procedure pulse(signal s : out std_logic; constant t : in time := 10 ns) is
  begin
    s <= '1';
    wait for t;
    s <= '0';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.misc_pkg.all;

entity misc is
  generic (KIND : mem_kind_t := MK_BRAM; INIT : nibble_array := (x"1", x"2"));
  port (clk : in std_logic; a : in unsigned(7 downto 0); b : in signed(7 downto 0);
        sel : in integer range 0 to 15; q : out std_logic_vector(15 downto 0); pt : out point_t);
  attribute mark of misc : entity is MK_LUT;
end entity;

architecture rtl of misc is
  type ram_t is array (0 to DEPTH - 1) of word_t;
  signal ram : ram_t;
  attribute ram_style of ram : signal is "block";
  signal acc : signed(15 downto 0) := (others => '0');
  signal p : point_t := (0, 0);
  signal st : std_logic;
  alias acc_hi is acc(15 downto 8);
  alias ram_first : word_t is ram(0);
  constant C8 : std_logic_vector(7 downto 0) := 8x"A5";
  constant C12 : unsigned(11 downto 0) := 12d"100";
  constant CB : bit_vector := b"1010_1010";
  constant OCT : std_logic_vector(5 downto 0) := o"77";
  function pick(k : mem_kind_t) return natural is
  begin
    case k is
      when MK_SRAM => return 1;
      when MK_BRAM | MK_LUT => return 2;
    end case;
  end function;
begin
  process (clk)
    variable t : integer;
    variable r : real;
    variable d : time;
  begin
    if rising_edge(clk) then
      acc <= resize(acc + resize(signed('0' & a), 16) * b, 16) when sel < 4 else
             acc - resize(b, acc'length);
      case sel is
        when 0 to 3 | 7 => t := to_integer(a) + pick(KIND);
        when 8 => t := mem_kind_t'pos(KIND) + mem_kind_t'pos(mem_kind_t'high);
        when others => t := integer(real(sel) * 1.5);
      end case;
      r := real(to_integer(a)) / 3.0 + MATH_PI;
      d := PERIOD * 3 + 2.5 ns * t;
      p <= p + (x => t, y => -t);
      if std_match(std_logic_vector(a), "1--0----") then
        ram(to_integer(a(ADDR_W - 1 downto 0) and to_unsigned(DEPTH - 1, ADDR_W))) <= std_logic_vector(resize(acc, 32));
      end if;
      report "t=" & integer'image(t) & " r=" & real'image(r) & " d=" & time'image(d) & " k=" &
             mem_kind_t'image(mem_kind_t'succ(MK_SRAM)) & " p=" & rtl'path_name severity note;
    end if;
  end process;
  q <= std_logic_vector(acc) when KIND /= MK_LUT else ram_first(15 downto 0) xor (std_logic_vector(acc_hi) & C8);
  pt <= p;
  st <= '1' when (ID_GRID(1, 1) = 1 and ORIGIN.b.x = 1) or INIT(INIT'left) = x"1" else '0';

  stim : process
  begin
    pulse(st, PERIOD);
    wait until rising_edge(clk) for 1 us;
    wait on clk, a until a = 0;
    wait;
  end process;
end architecture;
