-- Math helpers used in generic defaults and port widths.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package olo_math_pkg is
    function log2ceil(arg : natural) return natural;
    function isPower2(arg : natural) return boolean;
    function max(a, b : integer) return integer;
    function min(a, b : integer) return integer;
    function choose(s : boolean; t, f : integer) return integer;
    function choose(s : boolean; t, f : std_logic_vector) return std_logic_vector;
    function choose(s : boolean; t, f : string) return string;
    constant ZeroVec_c : std_logic_vector(63 downto 0);
    constant DefaultDepth_c : positive;
    type StlvArray_t is array (natural range <>) of std_logic_vector;
end package;

package body olo_math_pkg is
    constant ZeroVec_c : std_logic_vector(63 downto 0) := (others => '0');
    constant DefaultDepth_c : positive := 16;

    function log2ceil(arg : natural) return natural is
        variable v : natural := 1;
        variable r : natural := 0;
    begin
        while v < arg loop
            v := v * 2;
            r := r + 1;
        end loop;
        return r;
    end function;

    function isPower2(arg : natural) return boolean is
    begin
        return 2 ** log2ceil(arg) = arg;
    end function;

    function max(a, b : integer) return integer is
    begin
        if a > b then return a; end if;
        return b;
    end function;

    function min(a, b : integer) return integer is
    begin
        if a < b then return a; end if;
        return b;
    end function;

    function choose(s : boolean; t, f : integer) return integer is
    begin
        if s then return t; end if;
        return f;
    end function;

    function choose(s : boolean; t, f : std_logic_vector) return std_logic_vector is
    begin
        if s then return t; end if;
        return f;
    end function;

    function choose(s : boolean; t, f : string) return string is
    begin
        if s then return t; end if;
        return f;
    end function;
end package body;
