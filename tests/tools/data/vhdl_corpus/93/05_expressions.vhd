-- Names and expressions: literals of every form, operators of every level, qualified
-- expressions, type conversions, allocators, attributes with and without parameters, slices,
-- aggregates with ranges and choices, and a configuration with generic and port maps.
package shapes is
  type length is range 0 to 1000000000
    units
      nm;
      um = 1000 nm;
      mm = 1000 um;
    end units;
  type color is (red, green, blue);
  type color_map is array (color) of natural;
  type vec is array (natural range <>) of bit;
  type node;
  type node_ptr is access node;
  type node is record
    value : integer;
    link : node_ptr;
  end record;
  function "+" (l, r : color) return color;
  function weight (c : color) return natural;
  procedure walk (variable p : inout node_ptr; n : in natural);
  constant unit_length : length := 1 um;
end package shapes;

package body shapes is
  function "+" (l, r : color) return color is
  begin
    return color'val((color'pos(l) + color'pos(r)) mod 3);
  end function "+";

  function weight (c : color) return natural is
    constant weights : color_map := (red => 3, green | blue => 1);
  begin
    return weights(c);
  end;

  procedure walk (variable p : inout node_ptr; n : in natural) is
  begin
    for i in 1 to n loop
      exit when p = null;
      next when p.value < 0;
      p := p.link;
    end loop;
  end procedure;
end package body shapes;

use work.shapes.all;

entity calc is
  generic (depth : natural := 4);
  port (a, b : in integer range -128 to 127;
        s : in bit_vector(7 downto 0);
        y : out integer;
        z : out bit_vector(7 downto 0));
end entity calc;

architecture behaviour of calc is
  constant based : integer := 16#7F# + 2#1010_1010# - 8#17# + 1E2 + 16#F#E1;
  constant real_based : real := 16#F.8#E1 + 2.5E-3 + 1.0;
  constant text : string := "quote "" inside" & ' ' & "end";
  constant bits : bit_vector := B"1010_1010" & O"17" & X"F0";
  constant len : length := 3 mm + 250 um + nm;
  constant mix : color := red + blue;
  signal acc : integer := 0;
begin
  compute : process (a, b, s)
    variable t : integer;
    variable r : real;
    variable v : bit_vector(7 downto 0);
    variable p : node_ptr;
    variable ok : boolean;
  begin
    t := a + b * 2 - (a / 3) mod 4 + abs b - a rem 5 + 2 ** 3;
    t := -t;
    r := real(t) * 0.5;
    t := integer(r);
    v := s sll 1;
    v := v srl 2;
    v := v sla 1;
    v := v sra 1;
    v := v rol 3;
    v := v ror 3;
    v := (s and v) or (s xor v) or not s;
    v := (s nand v) nor s;
    v := s xnor v;
    ok := a = b or a /= b;
    ok := (a < b and a <= b) xor (a > b) xor (a >= b);
    v := s(3 downto 0) & s(7 downto 4);
    v := (0 => '1', 7 downto 4 => '0', others => '1');
    v := (others => s(s'left));
    t := s'length + s'high - s'low + s'right + color'pos(blue) + weight(color'succ(red));
    t := t + s'length + integer'(5) + length'pos(unit_length) / 1000;
    ok := s'ascending and color'image(mix) = "blue" and integer'value("12") = 12;
    p := new node'(value => t, link => null);
    p := new node;
    walk(p, depth);
    deallocate(p);
    if s = x"00" then
      t := 0;
    end if;
    y <= t;
    z <= v;
  end process compute;

  acc <= acc + 1 when acc'event and acc < 10 else acc;
  delayed : z <= s'delayed(1 ns) after 2 ns;
  stable_check : assert s'stable(5 ns) or s'quiet or not s'active report "moving" severity note;
end architecture behaviour;

entity calc_top is
end entity;

architecture wrap of calc_top is
  component calc is
    generic (depth : natural := 4);
    port (a, b : in integer range -128 to 127;
          s : in bit_vector(7 downto 0);
          y : out integer;
          z : out bit_vector(7 downto 0));
  end component;
  signal a, b, y : integer := 0;
  signal s, z : bit_vector(7 downto 0);
begin
  u0 : calc generic map (depth => 2) port map (a, b, s, y, z);
  u1 : calc port map (a => a, b => b, s => s, y => open, z => open);
end architecture wrap;

configuration calc_top_cfg of calc_top is
  for wrap
    for u0 : calc
      use entity work.calc(behaviour) generic map (depth => 3);
    end for;
    for others : calc
      use entity work.calc(behaviour);
    end for;
  end for;
end configuration calc_top_cfg;
