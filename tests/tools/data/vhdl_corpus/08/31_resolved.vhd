-- Resolved subtypes with element resolution and a custom resolution function (VHDL-2008).
library ieee;
use ieee.std_logic_1164.all;

package res_pkg is
  type u_arr is array (natural range <>) of std_ulogic;
  function wired_or(v : std_ulogic_vector) return std_ulogic;
  subtype wor_logic is wired_or std_ulogic;
  type wor_vector is array (natural range <>) of wor_logic;
  subtype res_vec8 is (resolved) std_ulogic_vector(7 downto 0);
  type int_arr is array (natural range <>) of integer;
  function sum(v : int_arr) return integer;
  subtype sum_int is sum integer;
  type rec_t is record
    a : std_ulogic;
    b : std_ulogic_vector(3 downto 0);
  end record;
  type rec_arr is array (natural range <>) of rec_t;
  function rec_res(v : rec_arr) return rec_t;
  subtype rrec_t is rec_res rec_t;
end;

package body res_pkg is
  function wired_or(v : std_ulogic_vector) return std_ulogic is
  begin
    for i in v'range loop
      if v(i) = '1' or v(i) = 'H' then return '1'; end if;
    end loop;
    return '0';
  end;
  function sum(v : int_arr) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop s := s + v(i); end loop;
    return s;
  end;
  function rec_res(v : rec_arr) return rec_t is
  begin
    if v'length = 0 then return ('Z', "ZZZZ"); end if;
    return v(v'low);
  end;
end;

library ieee;
use ieee.std_logic_1164.all;
use work.res_pkg.all;
entity res_user is
  port (a, b : in std_ulogic; y : out wor_logic; v : out res_vec8);
end;
architecture rtl of res_user is
  signal w : wor_logic;
  signal n : sum_int;
  signal wv : wor_vector(3 downto 0);
  signal rr : rrec_t;
begin
  w <= a;
  w <= b;
  n <= 3;
  n <= 4;
  wv <= (others => a);
  wv(0) <= b;
  rr <= (a, "0000");
  y <= w;
  v <= (others => 'Z');
  v <= x"0F";
end;
