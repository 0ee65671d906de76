-- Actuals of every kind against formals of every mode: ports, slices, record elements, conversions,
-- expressions for inputs, open, signal and variable parameters, protected-type methods.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package assoc_pk is
  type rec is record a : std_logic; b : std_logic_vector(3 downto 0); end record;
  constant k : std_logic := '1';
  signal gs : std_logic;
  procedure drive (signal s : out std_logic; v : in std_logic);
  procedure bump (variable n : inout integer; signal t : in std_logic);
  procedure fill (x : out unsigned(3 downto 0));
  type prot is protected
    procedure set (v : integer);
    impure function get return integer;
  end protected;
end;
package body assoc_pk is
  procedure drive (signal s : out std_logic; v : in std_logic) is begin s <= v; end;
  procedure bump (variable n : inout integer; signal t : in std_logic) is begin n := n + 1; end;
  procedure fill (x : out unsigned(3 downto 0)) is begin x := (others => '0'); end;
  type prot is protected body
    variable st : integer := 0;
    procedure set (v : integer) is begin st := v; end;
    impure function get return integer is begin return st; end;
  end protected body;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity assoc_sub is
  generic (w : integer := 4);
  port (a : in std_logic; b : in std_logic_vector(3 downto 0); c : out std_logic; d : inout std_logic_vector(3 downto 0); e : buffer std_logic);
end;
architecture rtl of assoc_sub is begin c <= a; e <= a; end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.assoc_pk.all;
entity assoc_top is port (i : in std_logic; o : out std_logic; io : inout std_logic_vector(3 downto 0); bu : buffer std_logic; iv : in std_logic_vector(3 downto 0)); end;
architecture rtl of assoc_top is
  signal r : rec;
  signal v : std_logic_vector(7 downto 0);
  signal u : unsigned(3 downto 0);
  signal x, y : std_logic;
  shared variable sv : prot;
begin
  u1 : entity work.assoc_sub generic map (w => 2 + 2) port map (a => i, b => v(3 downto 0), c => o, d => io, e => bu);
  u2 : entity work.assoc_sub port map (a => r.a, b => r.b, c => x, d => v(7 downto 4), e => y);
  u3 : entity work.assoc_sub port map (a => k, b => std_logic_vector(u), c => r.a, d => open, e => open);
  u4 : entity work.assoc_sub port map (a => i and x, b => "0101", c => open, d => r.b, e => x);
  u5 : entity work.assoc_sub port map (i, iv, open, io, bu);
  u6 : entity work.assoc_sub port map (a => bu, b => iv, c => y, d => io, e => bu);
  g : for n in 0 to 1 generate
    u : entity work.assoc_sub generic map (w => n) port map (a => v(n), b => iv, c => v(n + 2), d => open, e => open);
  end generate;
  process
    variable n : integer := 0;
    variable q : unsigned(3 downto 0);
  begin
    drive(x, i);
    drive(r.a, '1');
    drive(v(0), k);
    bump(n, i);
    bump(n, r.a);
    fill(q);
    sv.set(3);
    n := sv.get;
    drive(gs, to_01(i));
    wait;
  end process;
end;
