-- Overloaded operators on records, universal arithmetic, 2008 predefined functions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package cplx_pkg is
  type cplx is record
    re, im : signed(15 downto 0);
  end record;
  function "+"(a, b : cplx) return cplx;
  function "*"(a, b : cplx) return cplx;
  function "="(a, b : cplx) return boolean;
  function conj(a : cplx) return cplx;
  constant C_ZERO : cplx := (re => (others => '0'), im => (others => '0'));
end;
package body cplx_pkg is
  function "+"(a, b : cplx) return cplx is
  begin
    return (re => a.re + b.re, im => a.im + b.im);
  end;
  function "*"(a, b : cplx) return cplx is
    variable r : cplx;
    variable t : signed(31 downto 0);
  begin
    t := a.re * b.re - a.im * b.im;
    r.re := t(30 downto 15);
    t := a.re * b.im + a.im * b.re;
    r.im := t(30 downto 15);
    return r;
  end;
  function "="(a, b : cplx) return boolean is
  begin
    return a.re = b.re and a.im = b.im;
  end;
  function conj(a : cplx) return cplx is
  begin
    return (a.re, -a.im);
  end;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.cplx_pkg.all;
entity cmac is
  generic (SCALE : real := 0.75);
  port (clk : in std_logic; a, b : in cplx; y : out cplx; mx : out integer; s : out std_logic_vector(7 downto 0));
end;
architecture rtl of cmac is
  constant K : integer := integer(SCALE * 2.0 ** 15);
  constant KS : signed(15 downto 0) := to_signed(K, 16);
  signal acc : cplx := C_ZERO;
  signal su : std_ulogic_vector(7 downto 0);
  signal v : std_logic_vector(7 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      acc <= acc + a * conj(b);
      if acc = C_ZERO then
        acc.re <= KS;
      end if;
    end if;
  end process;
  y <= acc;
  mx <= maximum(to_integer(acc.re), minimum(3, 4));
  su <= std_ulogic_vector(acc.re(7 downto 0)) sll 1;
  v <= su;
  s <= v xor (v'range => and v) when ?? (or su) else x"00";
  assert to_string(SCALE, 2) = "0.75" or true;
  assert to_ostring(std_logic_vector'(o"17")) /= "";
  assert real(K) / 2.0 ** 15 = SCALE;
  assert std_logic_vector'(8x"A") = "00001010" and bit_vector'(6sb"11") = "111111";
end;
